// The builders the family table shares: palettes, the generic botanical and panel
// families, and the pieces several families draw.
#include "families/builders.h"


namespace art::table {

// Parses each hex string into the palette's colour list in the order given, so index 0 is the
// first string passed. The dark leaf shade is not passed in: it is always the leaf colour darkened
// by 0.3.
Palette pal(std::initializer_list<const char*> cs, const char* leafC, const char* accent, const char* dark,
            const char* glow) {
  Palette p;
  for (auto c : cs) p.c.push_back(hex(c));
  p.leaf = hex(leafC);
  p.leafDark = darken(p.leaf, 0.3);
  p.accent = hex(accent);
  p.dark = hex(dark);
  p.glow = hex(glow);
  return p;
}

namespace {

// Points of a cluster: front-to-back order reversed so the main bloom is drawn last.
struct Spot {
  Pt p;
  double r;
  double angle;
};
// A corner gives six spots. Two small ones sit at 0.86 of the size, just inside each edge angle,
// and two middling ones sit at 0.6. One sits at 0.5 on a jittered bisector, and the largest, at
// 0.24 on the bisector, comes last. An edge anchor gives seven spots, outermost pairs first. For S
// = 100, k = ±3 lands at x ±90, 10 off the edge, radius 9.5; k = 0 sits at 16 off the edge with
// radius 20.
std::vector<Spot> clusterSpots(const Anchor& a, Rng& rng) {
  std::vector<Spot> s;
  double S = a.size;
  if (a.role == Role::Corner) {
    double bis = (a.a0 + a.a1) / 2;
    s.push_back({Pt{a.x, a.y} + polar(S * 0.86, a.a0 + 0.1), S * 0.09, a.a0});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.86, a.a1 - 0.1), S * 0.09, a.a1});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.6, a.a0 + 0.2), S * 0.15, a.a0});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.6, a.a1 - 0.2), S * 0.15, a.a1});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.5, bis + rng.range(-0.15, 0.15)), S * 0.13, bis});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.24, bis), S * 0.25, bis});
  } else {
    // A crown's spots are set at larger y than the anchor and every other role's at smaller y; the
    // angle points the same way.
    double dir = a.role == Role::Crown ? 1 : -1;
    for (int k : {-3, 3, -2, 2, -1, 1, 0}) {
      double ak = std::abs(k);
      Pt p{a.x + k * S * 0.3, a.y + dir * S * (0.16 - 0.02 * ak)};
      s.push_back({p, S * (0.2 - 0.035 * ak), dir > 0 ? kPi / 2 : -kPi / 2});
    }
  }
  return s;
}

// ---------------------------------------------------------------- generic botanical family

Pt inwardOf(Side s) { return s == Top ? Pt{0, 1} : s == Bottom ? Pt{0, -1} : s == Left ? Pt{1, 0} : Pt{-1, 0}; }

// Draws in layers, each from its own named sub-stream of the run's Rng: underlay, line, leaves,
// blooms, swag knots, then sprinkles, so later layers overlap earlier ones.
void botanicalSeg(const Botanical& b, FrameCtx& F, const Seg& s, Rng& rng) {
  cairo_t* cr = F.cr;
  double D = F.D;
  // Backlit, the family's own light stands behind the run instead.
  if (b.underlay && !F.L->silhouette) {
    Rng ur = rng.sub("underlay");
    b.underlay(F, s, ur);
  }
  // A swag's line starts nearer the edge, at 0.22 of the depth, because the hanging below then
  // pushes it up to 0.55 of the depth further in.
  auto pts = F.sideLine(s, D * (b.drape == Botanical::Drape::Swag ? 0.22 : 0.4), rng, D * 0.12);
  std::vector<Pt> knots;
  if (b.drape == Botanical::Drape::Swag) {
    // Hang the line in swags: it dips towards the photo between knots a few depths apart.
    double period = D * 2.6, run = 0;
    Pt in = inwardOf(s.side);
    std::vector<Pt> hung;
    for (size_t i = 0; i < pts.size(); ++i) {
      if (i) run += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
      // ph is how far through the current swag the point is, by arc length. sin(pi * ph) is zero
      // at each knot and peaks mid-swag: with D = 40 the period is 104, and at run 52 the dip is
      // the full 22.
      double ph = std::fmod(run, period) / period;
      hung.push_back(pts[i] + in * (D * 0.55 * std::sin(kPi * ph)));
    }
    // Knots are taken from the straight line before it is replaced; the dip is zero at every
    // multiple of the period, so they also lie on the hung curve.
    alongPath(pts, period, 0, [&](Pt p, double, int) { knots.push_back(p); });
    pts = hung;
  }
  if (b.drape == Botanical::Drape::Scatter) {
    // Loose sprays: leaves and blooms set about the band, no stem joining them.
    Pt in = inwardOf(s.side);
    Rng lr = rng.sub("leaves");
    // Scatter spaces leaves at 1.6 times the usual step and shifts each from 0.3 of the depth
    // outward to 0.25 inward. Odd and even indices lean to opposite sides.
    alongPath(pts, D * b.leafEvery * 1.6, D * 0.1, [&](Pt p, double ang, int i) {
      Pt q = p + in * (D * lr.range(-0.3, 0.25));
      double side = (i % 2) ? 1 : -1;
      b.leafFn(cr, lr, q.x, q.y, D * lr.range(0.3, 0.5), ang + side * lr.range(0.4, 1.3), F.pal);
    });
    Rng br = rng.sub("blooms");
    alongPath(pts, D * b.bloomEvery, D * br.range(0.3, 0.7), [&](Pt p, double, int i) {
      Pt q = p + in * (D * br.range(-0.2, 0.2));
      b.bloom(cr, br, q.x, q.y, D * br.range(0.16, 0.32), F.pal, i);
    });
  } else {
    // The vine's stroke never falls below 1.2 units, however shallow the frame.
    if (b.vine) vinePath(cr, pts, std::max(1.2, D * 0.035), F.pal.leafDark);
    Rng lr = rng.sub("leaves");
    alongPath(pts, D * b.leafEvery, D * 0.1, [&](Pt p, double ang, int i) {
      double side = (i % 2) ? 1 : -1;
      b.leafFn(cr, lr, p.x, p.y, D * lr.range(0.28, 0.42), ang + side * lr.range(0.6, 1.1), F.pal);
    });
    Rng br = rng.sub("blooms");
    // Gaps are drawn afresh for each bloom within bloomEvery times (1 ± bloomJitter) depths. The
    // local counter keeps the bloom index rising as alongPath's index would.
    if (b.bloomJitter > 0) {
      // An uneven rhythm, the way a cane flowers: long bare stretches, then blooms close together.
      int i = 0;
      walkAlong(pts, D * br.range(0.3, 0.9), [&] { return D * b.bloomEvery * br.range(1 - b.bloomJitter, 1 + b.bloomJitter); },
                [&](Pt p, double) { b.bloom(cr, br, p.x, p.y, D * br.range(0.17, 0.33), F.pal, i++); });
    } else {
      alongPath(pts, D * b.bloomEvery, D * br.range(0.3, 0.7), [&](Pt p, double ang, int i) {
        b.bloom(cr, br, p.x, p.y, D * br.range(0.2, 0.3), F.pal, i);
        (void)ang;
      });
    }
  }
  // Each knot of a swag: a bow with a small posy over it.
  Rng kr = rng.sub("knots");
  for (size_t k = 0; k < knots.size(); ++k) {
    Pt p = knots[k];
    // Two leaves per knot, each at a random full-turn angle, then the bloom over them and the bow
    // just above, drawn last.
    for (int j = -1; j <= 1; j += 2) b.leafFn(cr, kr, p.x, p.y, D * 0.32, kr.range(0, 2 * kPi), F.pal);
    b.bloom(cr, kr, p.x, p.y, D * 0.22, F.pal, int(k));
    ribbonBow(cr, p.x, p.y - D * 0.02, D * 0.2, 0, b.bow);
  }
  if (b.sprinkle && b.sprinkleChance > 0) {
    Rng sr = rng.sub("sprinkle");
    // One chance per 1.7 depths, starting 1.2 depths in. A sprinkle that passes lands 0.35 of the
    // depth off the line, on a random side of it.
    alongPath(pts, D * 1.7, D * 1.2, [&](Pt p, double ang, int) {
      if (!sr.chance(b.sprinkleChance)) return;
      double side = sr.chance(0.5) ? 1 : -1;
      Pt q = p + polar(D * 0.35, ang + side * kPi / 2);
      b.sprinkle(F, sr, q.x, q.y, D * 0.36, ang);
    });
  }
}

// Leaves first, then blooms, then a sprinkle, so blooms cover leaf bases. A corner fans 11 leaves
// from the anchor, or from a point moved fanInset of the size along the bisector. The fan is
// widened by fanOver past each edge angle.
void botanicalAnchor(const Botanical& b, FrameCtx& F, const Anchor& a, Rng& rng) {
  cairo_t* cr = F.cr;
  double S = a.size;
  Rng lr = rng.sub("leaves");
  if (a.role == Role::Corner) {
    Pt from = b.fanInset != 0 ? Pt{a.x, a.y} + polar(S * b.fanInset, (a.a0 + a.a1) / 2) : Pt{a.x, a.y};
    leafFan(F, lr, b.leafFn, from, a.a0 - b.fanOver, a.a1 - a.a0 + 2 * b.fanOver, 11, S, 0.45, 0.7, 0.08);
  } else {
    double dir = a.role == Role::Crown ? 1 : -1;
    for (int i = 0; i < 14; ++i) {
      // t runs from -1 at i = 0 to 1 at i = 13 and never hits 0, so seven leaves fall on each side
      // of the middle. For a crown the end leaves point at pi - 0.55 and 0.55 radians, tipping
      // outwards.
      double t = (i - 6.5) / 6.5;
      double x = a.x + t * S * 1.05;
      // Leaves fan outwards along the edge, away from the middle of the crown or base.
      double ang = dir > 0 ? (t < 0 ? kPi - 0.35 + t * 0.2 : 0.35 + t * 0.2) : (t < 0 ? -kPi + 0.35 - t * 0.2 : -0.35 - t * 0.2);
      b.leafFn(cr, lr, x, a.y + dir * S * 0.08, S * lr.range(0.25, 0.36), ang + lr.range(-0.3, 0.3), F.pal);
    }
  }
  Rng br = rng.sub("blooms");
  // The blooms of a heavier bouquet grow; its leaves keep their size.
  Anchor big = a;
  // Only the copy used for bloom spots is scaled, so corner leaves keep the anchor's own size.
  if (a.role == Role::Corner) big.size *= b.clusterScale;
  auto spots = clusterSpots(big, br);
  int i = 0;
  for (auto& sp : spots) b.bloom(cr, br, sp.p.x, sp.p.y, sp.r, F.pal, i++);
  if (b.sprinkle) {
    Rng sr = rng.sub("sprinkle");
    double bis = (a.a0 + a.a1) / 2;
    Pt q = a.role == Role::Corner ? Pt{a.x, a.y} + polar(S * 0.75, bis + sr.range(-0.2, 0.2))
                                  : Pt{a.x + S * 0.75, a.y + (a.role == Role::Crown ? 1 : -1) * S * 0.2};
    // At corners only the main anchor gets a sprinkle; crowns and bases always do, 0.75 of the
    // size to the right of centre.
    if (a.main || a.role != Role::Corner) b.sprinkle(F, sr, q.x, q.y, S * 0.3, bis);
  }
}

// The end of a garland that stops short of a corner: leaves fanned past the vine's tip,
// a bloom over it and a smaller one beside.
void botanicalCap(const Botanical& b, FrameCtx& F, Pt at, double out, Rng& rng) {
  // Five leaves fan half a radian apart about the outward direction, the middle one 15% longer.
  // The small side bloom sits 0.9 rad off to one side, and the main bloom at the tip comes last so
  // it covers the leaf bases.
  cairo_t* cr = F.cr;
  double D = F.D;
  for (int k = -2; k <= 2; ++k)
    b.leafFn(cr, rng, at.x, at.y, D * rng.range(0.34, 0.46) * (k == 0 ? 1.15 : 1.0), out + k * 0.5 + rng.range(-0.12, 0.12),
             F.pal);
  Pt side = at + polar(D * 0.3, out + (rng.chance(0.5) ? 0.9 : -0.9));
  b.bloom(cr, rng, side.x, side.y, D * 0.15, F.pal, 1);
  b.bloom(cr, rng, at.x, at.y, D * 0.26, F.pal, 0);
}

// Coins fleuris: more of the family's own blooms and leaves round a corner cluster.
void botanicalSpray(const Botanical& b, FrameCtx& F, const Anchor& a, Rng& rng) {
  cairo_t* cr = F.cr;
  // Leaves are evenly spaced between 0.12 rad inside each edge angle, alternating between 0.62 and
  // 0.85 of the size out. Blooms each take one of six equal slots of a slightly narrower arc,
  // jittered within it, with indices 1 to 6.
  for (int i = 0; i < 7; ++i) {
    double ang = a.a0 + 0.12 + (a.a1 - a.a0 - 0.24) * i / 6.0;
    Pt p = Pt{a.x, a.y} + polar(a.size * (i % 2 ? 0.62 : 0.85), ang);
    b.leafFn(cr, rng, p.x, p.y, a.size * 0.2, ang + rng.range(-0.6, 0.6), F.pal);
  }
  for (int i = 0; i < 6; ++i) {
    double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + rng.range(0.1, 0.9)) / 6.0;
    Pt p = Pt{a.x, a.y} + polar(a.size * rng.range(0.45, 0.9), ang);
    b.bloom(cr, rng, p.x, p.y, a.size * rng.range(0.07, 0.11), F.pal, i + 1);
  }
}

}  // namespace

Family botanical(const std::string& prefix, Palette p, Botanical b, double depth) {
  Family f;
  f.prefix = prefix;
  f.pal = p;
  f.depth = depth;
  // Each lambda captures its own copy of the Botanical, so the returned family does not depend on
  // the caller's object.
  f.seg = [b](FrameCtx& F, const Seg& s, Rng& r) { botanicalSeg(b, F, s, r); };
  f.anchor = [b](FrameCtx& F, const Anchor& a, Rng& r) { botanicalAnchor(b, F, a, r); };
  f.cap = [b](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) { botanicalCap(b, F, at, out, r); };
  f.spray = [b](FrameCtx& F, const Anchor& a, Rng& r) { botanicalSpray(b, F, a, r); };
  return f;
}

void walkAlong(const std::vector<Pt>& pts, double start, const std::function<double()>& gap,
               const std::function<void(Pt, double)>& visit) {
  // d is the arc position of the next visit and at is the arc length where the current segment
  // starts. A point falling exactly on a joint is visited on the earlier segment. With start 5, a
  // constant gap of 10, and segments of 8 then 12, visits fall at u = 0.625 on the first and u =
  // 7/12 on the second. Fewer than two points visit nothing.
  double d = start, at = 0;
  for (size_t i = 1; i < pts.size(); ++i) {
    Pt a = pts[i - 1], b = pts[i];
    double l = std::hypot(b.x - a.x, b.y - a.y);
    while (d <= at + l) {
      double u = l > 0 ? (d - at) / l : 0;
      visit(a + (b - a) * u, std::atan2(b.y - a.y, b.x - a.x));
      // The gap is floored at one unit so a zero or negative gap cannot loop forever on one
      // segment.
      d += std::max(1.0, gap());
    }
    at += l;
  }
}

// ---------------------------------------------------------------- generic panel family

std::vector<Pt> glowBand(FrameCtx& F, const Seg& s, Rng& r, double innerDepth, double wobble, double rectDepth,
                         Col outer, double midAt, Col middle, Col inner) {
  // The band is closed by running along the frame edge, with no wobble, then back along the wobbly
  // inner line reversed. The gradient spans the segment rectangle at rectDepth. The inner line is
  // returned for callers to draw along it.
  cairo_t* cr = F.cr;
  auto edge = F.sideLine(s, 0, r, 0);
  auto line = F.sideLine(s, innerDepth, r, wobble);
  double x, y, w, h;
  F.segRect(s, rectDepth, x, y, w, h);
  cairo_pattern_t* g = skyGradient(x, y, w, h, s.side, outer, midAt, middle, inner);
  cairo_move_to(cr, edge[0].x, edge[0].y);
  for (auto& q : edge) cairo_line_to(cr, q.x, q.y);
  for (auto it = line.rbegin(); it != line.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cairo_close_path(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  return line;
}

cairo_pattern_t* skyGradient(double x, double y, double w, double h, Side side, Col outer, double midAt, Col middle,
                             Col inner) {
  // Orients the gradient so offset 0 is always at the frame's outer edge and 1 towards the photo,
  // whichever side it is. midAt places the middle stop. The caller owns the returned pattern and
  // must destroy it.
  cairo_pattern_t* g;
  switch (side) {
    case Top: g = cairo_pattern_create_linear(0, y, 0, y + h); break;
    case Bottom: g = cairo_pattern_create_linear(0, y + h, 0, y); break;
    case Left: g = cairo_pattern_create_linear(x, 0, x + w, 0); break;
    default: g = cairo_pattern_create_linear(x + w, 0, x, 0); break;
  }
  cairo_pattern_add_color_stop_rgb(g, 0, outer.r, outer.g, outer.b);
  cairo_pattern_add_color_stop_rgb(g, midAt, middle.r, middle.g, middle.b);
  cairo_pattern_add_color_stop_rgb(g, 1, inner.r, inner.g, inner.b);
  return g;
}

void fillSky(cairo_t* cr, double x, double y, double w, double h, Side side, Col outer, double midAt, Col middle,
             Col inner) {
  cairo_pattern_t* g = skyGradient(x, y, w, h, side, outer, midAt, middle, inner);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void bandStripes(cairo_t* cr, double x, double y, double w, double h, Side side, double step,
                 const std::function<Col(int)>& colour) {
  const bool vert = side == Left || side == Right;
  // An odd number of stripes fitted to the run: it starts and ends in the same colour, so
  // that stripes meeting in a corner match across its mitre.
  const double L = vert ? h : w;
  // For L = 500 and step 50, 10 becomes 9 stripes of 55.6. For L = 520, the ratio 10.4 rounds to
  // 10, which is below the ratio, so it becomes 11 stripes of 47.3. Odd counts stay as rounded.
  int n = std::max(1, int(std::lround(L / step)));
  if (n % 2 == 0) n += L / step > n ? 1 : -1;
  const double st = L / n;
  for (int i = 0; i < n; ++i) {
    if (vert) cairo_rectangle(cr, x, y + i * st, w, st);
    else cairo_rectangle(cr, x + i * st, y, st, h);
    setCol(cr, colour(i));
    cairo_fill(cr);
  }
}

void trimLine(FrameCtx& F, double x, double y, double w, double h, Side side, Col c, double width) {
  cairo_t* cr = F.cr;
  setCol(cr, c);
  cairo_set_line_width(cr, width);
  // The line follows the rectangle's long side facing the photo: its bottom for a top band, its
  // top for a bottom band, and so on.
  switch (side) {
    case Top: cairo_move_to(cr, x, y + h); cairo_line_to(cr, x + w, y + h); break;
    case Bottom: cairo_move_to(cr, x, y); cairo_line_to(cr, x + w, y); break;
    case Left: cairo_move_to(cr, x + w, y); cairo_line_to(cr, x + w, y + h); break;
    default: cairo_move_to(cr, x, y); cairo_line_to(cr, x, y + h); break;
  }
  cairo_stroke(cr);
}

void innerEdgeLine(FrameCtx& F, const Seg& s, Col c, double width) {
  // Sides run clockwise: a side's start meets the end of the side before it.
  auto reaches = [&](int side, bool atEnd) {
    for (auto& o : F.L->segs)
      if (int(o.side) == side && (atEnd ? o.t1 >= 1 : o.t0 <= 0)) return true;
    return false;
  };
  // An end is cut only when it touches the corner and the neighbouring side has a run touching the
  // same corner. The line then stops at the neighbour's depth instead of crossing its band. For W
  // = 1000 with full runs on all sides, a top line spans from sideD(Left) to 1000 minus
  // sideD(Right).
  bool cutStart = s.t0 <= 0 && reaches((int(s.side) + 3) % 4, true);
  bool cutEnd = s.t1 >= 1 && reaches((int(s.side) + 1) % 4, false);
  double D = F.D, W = F.W, H = F.H;
  double len = (s.side == Top || s.side == Bottom) ? W : H;
  double a = s.t0 * len + (cutStart ? F.sideD(Side((int(s.side) + 3) % 4)) : 0);
  double b = s.t1 * len - (cutEnd ? F.sideD(Side((int(s.side) + 1) % 4)) : 0);
  Pt p0, p1;
  switch (s.side) {
    case Top: p0 = {a, D}; p1 = {b, D}; break;
    case Right: p0 = {W - D, a}; p1 = {W - D, b}; break;
    // Bottom and left are measured from their far ends, W - a and H - a, since each side runs
    // clockwise.
    case Bottom: p0 = {W - a, H - D}; p1 = {W - b, H - D}; break;
    default: p0 = {D, H - a}; p1 = {D, H - b}; break;
  }
  cairo_move_to(F.cr, p0.x, p0.y);
  cairo_line_to(F.cr, p1.x, p1.y);
  setCol(F.cr, c);
  cairo_set_line_width(F.cr, width);
  cairo_set_line_cap(F.cr, CAIRO_LINE_CAP_SQUARE);
  cairo_stroke(F.cr);
}

Family panel(const std::string& prefix, Palette p, StripFn strip, MedalFn medal, double depth,
             double trim) {
  Family f;
  f.prefix = prefix;
  f.pal = p;
  f.depth = depth;
  f.shadow = 0.3;
  f.seg = [strip, trim](FrameCtx& F, const Seg& s, Rng& r) {
    double x, y, w, h;
    // The strip is clipped to its own rectangle, so patterns may overdraw freely. The wide accent
    // trim goes first and a thin darker line over it, at least 1.5 and 0.6 units wide.
    F.segRect(s, F.D, x, y, w, h);
    cairo_save(F.cr);
    cairo_rectangle(F.cr, x, y, w, h);
    cairo_clip(F.cr);
    strip(F, r, x, y, w, h, s.side);
    cairo_restore(F.cr);
    if (trim > 0) {
      trimLine(F, x, y, w, h, s.side, F.pal.accent, std::max(1.5, F.D * 0.06 * trim));
      trimLine(F, x, y, w, h, s.side, darken(F.pal.accent, 0.35), std::max(0.6, F.D * 0.012));
    }
  };
  f.anchor = [medal](FrameCtx& F, const Anchor& a, Rng& r) { medal(F, r, a); };
  f.clipRuns = true;
  // A trim above 1 still gives an end edge of only 1; zero trim gives none.
  f.endEdge = std::min(1.0, trim);
  return f;
}

void snapToGrid(const FrameCtx& F, const BandGrid& g, double& x, double& y, double& w, double& h) {
  // Returns the nearest cut, the first one found on a tie, or the value itself when the list is
  // empty.
  auto nearest = [](const std::vector<double>& cuts, double v) {
    double best = v, d = 1e18;
    for (double c : cuts)
      if (std::abs(c - v) < d) d = std::abs(c - v), best = c;
    return best;
  };
  double x0 = x, x1 = x + w, y0 = y, y1 = y + h;
  // A wider-than-tall rectangle moves its x ends, a taller one its y ends. Ends within half a unit
  // of the frame border stay put so runs still reach the edge.
  if (w > h) {
    if (x0 > 0.5) x0 = nearest(g.xs, x0);
    if (x1 < F.W - 0.5) x1 = nearest(g.xs, x1);
  } else {
    if (y0 > 0.5) y0 = nearest(g.ys, y0);
    if (y1 < F.H - 0.5) y1 = nearest(g.ys, y1);
  }
  x = x0, y = y0, w = x1 - x0, h = y1 - y0;
}

// Where a medallion sits for an anchor: a little inside the corner, or at the middle of the edge.
Pt medalCentre(const FrameCtx& F, const Anchor& a, double r) {
  // The distance is never less than 0.7 of the depth at a corner or 0.55 at an edge. With r = 50
  // and D = 40, a corner medallion sits 45 along the bisector and a crown's sits 40 below the
  // anchor.
  if (a.role == Role::Corner) {
    double bis = (a.a0 + a.a1) / 2;
    return Pt{a.x, a.y} + polar(std::max(r * 0.9, F.D * 0.7), bis);
  }
  return {a.x, a.y + (a.role == Role::Crown ? 1 : -1) * std::max(r * 0.75, F.D * 0.55)};
}

// ---------------------------------------------------------------- shared pieces

void leafFan(FrameCtx& F, Rng& rng, const LeafFn& leafFn, Pt at, double start, double spread, int n, double size,
             double lenLo, double lenHi, double jitter) {
  for (int i = 0; i < n; ++i) {
    // The n leaves span start to start plus spread inclusive, one step apart, each nudged by up to
    // ±jitter radians.
    double ang = start + spread * i / double(n - 1) + rng.range(-jitter, jitter);
    leafFn(F.cr, rng, at.x, at.y, size * rng.range(lenLo, lenHi), ang, F.pal);
  }
}

BloomFn roseBloom(std::vector<int> styles) {
  return [styles](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
    // Every third bloom (i = 2, 5, …) takes the second palette colour, the rest the first. Each is
    // then blended by up to 30% towards the third colour.
    Col c = p.at(size_t(i % 3 == 2 ? 1 : 0));
    c = mix(c, p.at(2), r.uni() * 0.3);
    // Blooms under 12 units become buds half the time. A rose picks one of the given styles at
    // random, so styles needs at least one entry.
    if (rad < 12 && r.chance(0.5)) bud(cr, r, x, y, rad * 0.9, r.range(-0.6, 0.6), c, p.leaf);
    else rose(cr, r, x, y, rad, c, styles[size_t(r.irange(0, int(styles.size()) - 1))]);
  };
}
LeafFn plainLeaf(double width) {
  return [width](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
    // Each leaf's colour falls between the leaf colour and 60% of the way to its dark shade. width
    // is fixed when the function is built.
    leaf(cr, x, y, len, a, mix(p.leaf, p.leafDark, r.uni() * 0.6), width);
  };
}

}  // namespace art::table
