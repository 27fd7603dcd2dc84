// Food and pastimes: pastry, citrus, the Parisian café, sport, music.
#include "families/builders.h"
#include "families/sides.h"
#include "motifs/boots.h"

namespace art::table {

constexpr double kSoftReach = 0.7;  // how deep sport's Coins doux arms reach, in band depths

namespace {

// ---------------------------------------------------------------- the score band

void musicRun(FrameCtx& F, const Seg& s, Rng& r) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  const Col paper = hex("#f3ead4"), foxed = hex("#dcc592"), ink = hex("#2b211c"), gold = F.pal.accent,
            binding = F.pal.at(0);
  double ua, ub;
  bool ra, rb;
  readingSpan(F, s, ua, ub, ra, rb);
  enum class End { Cut, Edge, Mitre };
  auto endOf = [&](bool atEnd) {
    bool reaches = atEnd ? rb : ra;
    if (!reaches) return End::Cut;
    return runReachesCorner(F, otherSideAt(s.side, atEnd), cornerAt(s.side, atEnd)) ? End::Mitre : End::Edge;
  };
  const End ea = endOf(false), eb = endOf(true);
  const double Da = F.sideD(otherSideAt(s.side, false)), Db = F.sideD(otherSideAt(s.side, true));
  const bool soft = F.L && F.L->soft;
  const double runLen = ub - ua;
  const double Lt = soft ? runLen * 0.62 : std::min(D * 1.2, runLen * 0.4);
  auto ease = [](double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
  };
  auto depthAt = [&](double u) {
    double k = 1;
    if (ea == End::Cut) k = std::min(k, ease((u - ua) / Lt));
    if (eb == End::Cut) k = std::min(k, ease((ub - u) / Lt));
    return D * k;
  };
  auto moveTo = [&](double u, double v) {
    Pt p = sidePt(F, s.side, u, v);
    cairo_move_to(cr, p.x, p.y);
  };
  auto lineTo = [&](double u, double v) {
    Pt p = sidePt(F, s.side, u, v);
    cairo_line_to(cr, p.x, p.y);
  };
  // Where two runs meet, each keeps its side of the corner's diagonal.
  cairo_save(cr);
  {
    const double e = 0.4, pad = D * 0.4;
    if (ea == End::Mitre) moveTo(ua - Da * e, -D * e), lineTo(ua + Da * (1 + e), D * (1 + e));
    else moveTo(ua - pad, -pad), lineTo(ua - pad, D + pad);
    if (eb == End::Mitre) lineTo(ub - Db * (1 + e), D * (1 + e)), lineTo(ub + Db * e, -D * e);
    else lineTo(ub + pad, D + pad), lineTo(ub + pad, -pad);
    cairo_close_path(cr);
    cairo_clip(cr);
  }
  const int n = std::max(8, int(runLen / (D * 0.05)));
  auto edgePath = [&](double frac, double at0) {
    // The line at `frac` of the band's local depth (at0 outside it), from ua to ub.
    for (int i = 0; i <= n; ++i) {
      double u = ua + runLen * i / n;
      if (i == 0) moveTo(u, depthAt(u) * frac + at0);
      else lineTo(u, depthAt(u) * frac + at0);
    }
  };
  // The paper, foxed towards the outer edge.
  edgePath(1, 0);
  lineTo(ub + D, -D);
  lineTo(ua - D, -D);
  cairo_close_path(cr);
  {
    Pt o = sidePt(F, s.side, ua, 0), i = sidePt(F, s.side, ua, D);
    cairo_pattern_t* g = cairo_pattern_create_linear(o.x, o.y, i.x, i.y);
    cairo_pattern_add_color_stop_rgb(g, 0, foxed.r, foxed.g, foxed.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, paper.r, paper.g, paper.b);
    Col li = lighten(paper, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, li.r, li.g, li.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    Rng fr = r.sub("foxing");
    int spots = int(runLen / D * 1.5);
    for (int k = 0; k < spots; ++k) {
      double u = ua + fr.uni() * runLen, v = D * fr.range(0.05, 0.6), rad = D * fr.range(0.12, 0.35);
      Pt p = sidePt(F, s.side, u, v);
      cairo_pattern_t* b = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, rad);
      cairo_pattern_add_color_stop_rgba(b, 0, 0.62, 0.45, 0.22, fr.range(0.06, 0.14));
      cairo_pattern_add_color_stop_rgba(b, 1, 0.62, 0.45, 0.22, 0);
      cairo_set_source(cr, b);
      cairo_arc(cr, p.x, p.y, rad, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(b);
    }
    cairo_restore(cr);
  }
  // The binding along the outer edge, with a gold line inside it.
  edgePath(0.075, 0);
  lineTo(ub + D, -D);
  lineTo(ua - D, -D);
  cairo_close_path(cr);
  setCol(cr, binding);
  cairo_fill(cr);
  edgePath(0.095, 0);
  setCol(cr, gold);
  cairo_set_line_width(cr, std::max(1.0, D * 0.014));
  cairo_stroke(cr);
  // The staff, its lines following the paper where it sweeps away.
  const double vc = 0.52, spf = 0.078, sp = D * spf;
  for (int k = -2; k <= 2; ++k) {
    edgePath(vc + k * spf, 0);
    setCol(cr, ink, 0.85);
    cairo_set_line_width(cr, std::max(0.8, sp * 0.1));
    cairo_stroke(cr);
  }
  // The notation, where the paper has its whole depth.
  double a0 = ua + (ea == End::Mitre ? Da + D * 0.25 : ea == End::Cut ? Lt : D * 0.35);
  double b0 = ub - (eb == End::Mitre ? Db + D * 0.25 : eb == End::Cut ? Lt : D * 0.35);
  if (b0 - a0 > sp * 8) {
    cairo_save(cr);
    Pt o = sidePt(F, s.side, a0, D * vc);
    cairo_translate(cr, o.x, o.y);
    cairo_rotate(cr, s.side == Right ? kPi / 2 : s.side == Left ? -kPi / 2 : 0);
    Rng nr = r.sub("notes");
    // Where a roundel with its clef stands on the corner the staff starts from, the staff
    // needs no clef of its own.
    bool roundel = false;
    if (ea == End::Mitre)
      for (auto& an : F.L->anchors)
        if (an.role == Role::Corner && an.size < F.W * 0.2 && int(std::lround(an.a0 / (kPi / 2))) % 4 == cornerAt(s.side, false))
          roundel = true;
    staffMusic(cr, nr, b0 - a0, sp, ink, paper, !roundel, true);
    cairo_restore(cr);
  }
  // The gold fillet along the photo, following the sweep to the edge.
  edgePath(1, 0);
  setCol(cr, gold);
  cairo_set_line_width(cr, std::max(1.5, D * 0.05));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  edgePath(1, -D * 0.025);
  setCol(cr, darken(gold, 0.4));
  cairo_set_line_width(cr, std::max(0.6, D * 0.01));
  cairo_stroke(cr);
  edgePath(1, D * 0.025);
  setCol(cr, darken(gold, 0.3));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A corner of the score: loose pages under a violin and its bow, or under a trumpet; a small
// corner gets a gold roundel over the band's turn.
void musicCorner(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const Col paper = hex("#f3ead4"), ink = hex("#2b211c");
  if (a.role != Role::Corner || a.size < F.W * 0.2) {
    Pt c;
    double rad;
    if (a.role == Role::Corner) {
      int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
      double dv = F.sideD(k == 0 || k == 3 ? Left : Right), dh = F.sideD(k <= 1 ? Top : Bottom);
      c = {k == 1 || k == 2 ? F.W - dv * 0.5 : dv * 0.5, k >= 2 ? F.H - dh * 0.5 : dh * 0.5};
      rad = std::min(dv, dh) * 0.56;
    } else {
      c = medalCentre(F, a, F.D * 0.5);
      rad = F.D * 0.6;
    }
    scoreMedallion(cr, c.x, c.y, rad, paper, ink, F.pal.accent, F.pal.at(0));
    return;
  }
  // Violin or trumpet, by turns among the large corners of the layout.
  int index = 0;
  for (auto& o : F.L->anchors) {
    if (&o == &a || (o.x == a.x && o.y == a.y)) break;
    if (o.role == Role::Corner && o.size >= F.W * 0.2) ++index;
  }
  const double S = a.size, bis = (a.a0 + a.a1) / 2;
  const Pt at{a.x, a.y};
  // Across the corner, the end that points upwards.
  double chord = bis - kPi / 2;
  if (std::sin(chord) > 0) chord += kPi;
  Pt c = at + polar(S * 0.45, bis);
  for (int k = 0; k < 3; ++k) {
    double ang = chord + kPi / 2 + (k - 1) * 0.32 + r.range(-0.1, 0.1);
    Pt p = at + polar(S * r.range(0.46, 0.54), bis + (k - 1) * 0.28);
    scorePage(cr, r, p.x, p.y, S * 0.4, S * 0.52, ang, lighten(paper, 0.1 * k), ink);
  }
  if (index % 4 == 2 || index % 4 == 3) {
    // A flute or a clarinet across the corner, a sprig of loose notes beside it.
    double len = S * (index % 4 == 2 ? 0.95 : 0.85);
    woodwind(cr, c.x, c.y, len, chord + r.range(-0.1, 0.1), index % 4 == 3);
    return;
  }
  if (index % 2 == 0) {
    double len = S * 0.84;
    Pt neck = polar(1, chord);
    Pt vc = c - neck * (len * 0.18);
    violinBow(cr, c.x + std::cos(bis) * S * 0.05, c.y + std::sin(bis) * S * 0.05, len * 1.05, chord + 0.5 * (std::cos(chord) > 0 ? 1 : -1) + r.range(-0.08, 0.08));
    violin(cr, vc.x, vc.y, len, chord + kPi / 2 + r.range(-0.08, 0.08));
  } else {
    double len = S * 0.88;
    // The bell towards the frame's edge on its side.
    trumpet(cr, c.x, c.y, len, chord + r.range(-0.08, 0.08));
  }
}

// ---------------------------------------------------------------- the pitch band

// The direction a run is drawn in along its side (clockwise).
double runDirection(Side s) { return s == Top ? 0 : s == Right ? kPi / 2 : s == Bottom ? kPi : -kPi / 2; }
constexpr double kTouch = 0.2;  // the touchline's depth in the band
Pt touchCorner(const FrameCtx& F, int k) {
  return {k == 0 || k == 3 ? kTouch * F.sideD(Left) : F.W - kTouch * F.sideD(Right),
          k <= 1 ? kTouch * F.sideD(Top) : F.H - kTouch * F.sideD(Bottom)};
}
// A point `u` along a run's side in the direction runs are drawn (clockwise), `v` in from the edge.
Pt runPt(const FrameCtx& F, Side s, double u, double v) {
  switch (s) {
    case Top: return {u, v};
    case Right: return {F.W - v, u};
    case Bottom: return {F.W - u, F.H - v};
    default: return {v, F.H - u};
  }
}

void sportRun(FrameCtx& F, const Seg& s, Rng& r) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  double x, y, w, h;
  F.segRect(s, D, x, y, w, h);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Mown across the band, an odd number of stripes so that both ends match round the mitre;
  // laid over a ground of the lighter green so no hairline shows between two stripes.
  cairo_rectangle(cr, x, y, w, h);
  setCol(cr, F.pal.at(1));
  cairo_fill(cr);
  bandStripes(cr, x, y, w, h, s.side, D * 0.55, [&](int i) { return i % 2 ? F.pal.at(0) : F.pal.at(1); });
  // The touchline along this side; the mitre keeps the part on this side of the diagonal.
  const double lw = std::max(1.2, D * 0.035);
  const double ti = kTouch * D;
  switch (s.side) {
    case Top: cairo_move_to(cr, 0, ti); cairo_line_to(cr, F.W, ti); break;
    case Bottom: cairo_move_to(cr, 0, F.H - ti); cairo_line_to(cr, F.W, F.H - ti); break;
    case Left: cairo_move_to(cr, ti, 0); cairo_line_to(cr, ti, F.H); break;
    default: cairo_move_to(cr, F.W - ti, 0); cairo_line_to(cr, F.W - ti, F.H); break;
  }
  setCol(cr, hex("#f8f8f2"));
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // Where the two mowing directions meet, a darker cut along the diagonal makes the join a clean line.
  for (int k = 0; k < 4; ++k) {
    if (!cornerMeets(F, k)) continue;
    const double dl = F.sideD(k == 0 || k == 3 ? Left : Right), dv = F.sideD(k <= 1 ? Top : Bottom);
    const double ox = k == 0 || k == 3 ? 0 : F.W, oy = k <= 1 ? 0 : F.H;
    const double ix = k == 0 || k == 3 ? dl : F.W - dl, iy = k <= 1 ? dv : F.H - dv;
    cairo_move_to(cr, ox, oy);
    cairo_line_to(cr, ix, iy);
    setCol(cr, mix(F.pal.at(0), hex("#0e2a14"), 0.45));
    cairo_set_line_width(cr, std::max(1.5, D * 0.06));
    cairo_stroke(cr);
  }
  for (int k = 0; k < 4; ++k) {
    if (!cornerMeets(F, k)) continue;
    Pt c = touchCorner(F, k);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, D * 0.42, k * kPi / 2, (k + 1) * kPi / 2);
    setCol(cr, hex("#f8f8f2"));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  }
  // The band's depth along the run where it rounds off towards a cut end, as the run is
  // clipped: a motif must fit whole inside it.
  const double L = (s.side == Top || s.side == Bottom) ? F.W : F.H;
  const double ua = s.t0 * L, ub = s.t1 * L;
  const bool soft = F.L && F.L->soft;
  const double Lt = soft ? std::max(D, ub - ua - D * 0.9) : std::min(D * 0.9, (ub - ua) * 0.5);
  auto profile = [&](double t) {
    t = std::clamp(t, 0.0, 1.0);
    return soft ? t * t * (3 - 2 * t) : std::sqrt(1 - (1 - t) * (1 - t));
  };
  // Coins doux's arms run out thinner along the edges (see fraySoftDepth).
  const double reachK = soft ? kSoftReach : 1.0;
  auto depthAt = [&](double u) {
    double k = reachK;
    if (s.t0 > 0) k = std::min(k, reachK * profile((u - ua) / Lt));
    if (s.t1 < 1) k = std::min(k, reachK * profile((ub - u) / Lt));
    return D * k;
  };
  auto fits = [&](double u, double v, double rad) {
    // Where the band rounds off, its grass edge wanders in a little, and a little beyond.
    for (double du : {-rad, 0.0, rad}) {
      const double w = u + du;
      const bool near = (s.t0 > 0 && w - ua < Lt + D * 0.35) || (s.t1 < 1 && ub - w < Lt + D * 0.35);
      if (v + rad > 0.96 * depthAt(w) - (near ? D * 0.2 : 0)) return false;
    }
    return true;
  };
  static const Side before[4] = {Left, Top, Right, Bottom}, after[4] = {Right, Bottom, Left, Top};
  double u0 = s.t0 <= 0 ? F.sideD(before[s.side]) + D * 0.5 : ua + D * 0.3;
  double u1 = s.t1 >= 1 ? L - F.sideD(after[s.side]) - D * 0.5 : ub - D * 0.3;
  const double along = runDirection(s.side);
  // Groups of equipment with open turf between them: a ball in flight, a racket and its
  // ball, a ball resting against the line, never the same twice running.
  Rng br = r.sub("balls");
  double u = u0 + D * br.range(0.2, 1.2);
  int last = -1;
  while (u < u1) {
    int kind = br.irange(0, 6);
    if (kind == last) kind = (kind + 1 + br.irange(0, 5)) % 7;
    double rad = D * (kind == 0 ? 0.27 : kind == 1 ? 0.42 : kind == 2 ? 0.31 : kind == 3 ? 0.33 : kind == 4 ? 0.27 : kind == 5 ? 0.4 : 0.19) *
                 br.range(0.92, 1.1);
    // A ball crossing the line sits on it; one resting against it lies just inside.
    double v = kind == 2 ? kTouch * D + rad + lw * 0.5 : kind == 6 ? std::max(kTouch * D, rad + D * 0.03) : kind == 5 ? D * 0.56 : D * br.range(0.52, 0.6);
    double cu = u + rad;
    if (cu + rad > u1) break;
    if (!fits(cu, v, rad)) {
      u += D * 0.3;
      continue;
    }
    last = kind;
    Pt p = runPt(F, s.side, cu, v);
    double tilt = br.range(-0.35, 0.35) * (br.chance(0.5) ? 1 : -1);
    if (kind == 0) {
      double dir = along + (br.chance(0.5) ? 0 : kPi) + br.range(-0.3, 0.3);
      motionLines(cr, p.x, p.y, rad, dir, hex("#f4f4ec"));
      sportBall(cr, p.x, p.y, rad, br.range(0, 2 * kPi), 0);
    } else if (kind == 1) {
      // The racket lies across the band, its ball beside the head.
      double ang = along + kPi / 2 + br.range(-0.7, 0.7);
      tennisRacket(cr, p.x, p.y, rad * 2.2, ang, br.chance(0.5) ? F.pal.at(3) : F.pal.at(4));
      Pt q = p + polar(rad * 0.95, along + (br.chance(0.5) ? 0 : kPi));
      sportBall(cr, q.x, q.y, D * 0.11, br.range(0, 2 * kPi), 2);
    } else if (kind == 2) {
      sportBall(cr, p.x, p.y, rad, br.range(0, 2 * kPi), br.chance(0.5) ? 1 : 3);
    } else if (kind == 3) {
      double dir = along + (br.chance(0.5) ? 0 : kPi) + tilt;
      motionLines(cr, p.x, p.y, rad * 0.6, dir, hex("#f4f4ec"));
      rugbyBall(cr, p.x, p.y, rad * 2, dir + br.range(-0.3, 0.3));
    } else if (kind == 4) {
      sportBall(cr, p.x, p.y, rad, br.range(0, 2 * kPi), 3);
    } else if (kind == 5) {
      // A pair of boots standing on the turf, a football at their toes.
      // Upright on the bottom band, their soles towards the picture on the others.
      const bool flip = br.chance(0.5);
      cairo_save(cr);
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, s.side == Bottom ? 0 : along);
      if (flip) cairo_scale(cr, -1, 1);
      footballBoots(cr, -rad * 0.25, rad * 0.1, rad * 1.5, br.range(-0.15, 0.15), F.pal.at(br.chance(0.5) ? 3 : 4), hex("#f4f4ec"));
      sportBall(cr, rad * 0.8, rad * 0.22, D * 0.13, br.range(0, 2 * kPi), 0);
      cairo_restore(cr);
    } else {
      // Crossing the touchline, out of play, its trail running back onto the pitch.
      double dir = along - kPi / 2 + br.range(-0.4, 0.4);
      motionLines(cr, p.x, p.y, rad, dir, hex("#f4f4ec"));
      sportBall(cr, p.x, p.y, rad, br.range(0, 2 * kPi), 0);
    }
    // Items come in knots of two or three with bare turf between the knots.
    u = cu + rad + D * (br.chance(0.55) ? br.range(0.08, 0.3) : br.range(1.3, 2.3));
  }
  // A run that stops short of a corner ends in a ball resting at its tip.
  for (int e = 0; e < 2; ++e) {
    if (e ? s.t1 >= 1 : s.t0 <= 0) continue;
    double rad = D * 0.22, v = D * 0.45;
    for (double d = rad; d < D * 3; d += D * 0.08) {
      double cu = e ? ub - d : ua + d;
      if (!fits(cu, v, rad * 1.05)) continue;
      Pt p = runPt(F, s.side, cu, v);
      sportBall(cr, p.x, p.y, rad, br.range(0, 2 * kPi), e ? 0 : 1);
      break;
    }
  }
  cairo_restore(cr);
  innerEdgeLine(F, s, hex("#f8f8f2"), std::max(1.5, D * 0.05));
  innerEdgeLine(F, s, hex("#1f5e2a"), std::max(0.6, D * 0.01));
}

// Blades of grass standing out along a frayed end, each its own length, lean and shade.
void sportGrassEdge(FrameCtx& F, const Seg& s, const std::vector<EdgePt>& edge, Rng& r) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  auto depthOf = [&](Pt p) {
    return s.side == Top ? p.y : s.side == Bottom ? F.H - p.y : s.side == Left ? p.x : F.W - p.x;
  };
  double run = 0, next = 0;
  for (size_t i = 0; i < edge.size(); ++i) {
    if (i) run += std::hypot(edge[i].p.x - edge[i - 1].p.x, edge[i].p.y - edge[i - 1].p.y);
    if (run < next) continue;
    next = run + D * r.range(0.025, 0.05);
    if (depthOf(edge[i].p) < D * 0.05) continue;
    const Pt o = edge[i].out, t{-o.y, o.x};
    const double len = D * r.range(0.05, 0.13), wid = D * r.range(0.022, 0.035), lean = r.range(-0.5, 0.5);
    const Pt b = edge[i].p - o * (D * 0.07), tip = edge[i].p + o * len + t * (len * lean);
    cairo_move_to(cr, b.x - t.x * wid, b.y - t.y * wid);
    const Pt m0 = b + o * (len * 0.6) - t * (wid * 0.5), m1 = b + o * (len * 0.6) + t * (wid * 0.5);
    cairo_curve_to(cr, m0.x, m0.y, m0.x, m0.y, tip.x, tip.y);
    cairo_curve_to(cr, m1.x, m1.y, m1.x, m1.y, b.x + t.x * wid, b.y + t.y * wid);
    cairo_close_path(cr);
    setCol(cr, mix(F.pal.at(r.chance(0.5) ? 0 : 1), hex(r.chance(0.3) ? "#0e2a14" : "#8fd07a"), r.range(0.05, 0.3)));
    cairo_fill(cr);
  }
}

void sportCorner(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
  if (a.role == Role::Corner && F.L->soft) {
    // Coins doux's thin arms of turf: only the corner flag and a ball by it, within the grass.
    Pt c = touchCorner(F, k);
    const double dh = F.sideD(k <= 1 ? Top : Bottom), sx = (k == 0 || k == 3) ? 1 : -1;
    if (k <= 1) c.y = dh * 0.58;
    cairo_save(cr);
    if (k == 1 || k == 2) {
      cairo_translate(cr, c.x, 0);
      cairo_scale(cr, -1, 1);
      cairo_translate(cr, -c.x, 0);
    }
    cornerFlag(cr, c.x, c.y, dh * 0.45, 0.1, hex("#f2c230"), hex("#d6302f"));
    cairo_restore(cr);
    static const int kinds[4] = {0, 1, 3, 2};
    sportBall(cr, c.x + sx * dh * 0.3, k <= 1 ? dh * 0.44 : F.H - dh * 0.34, dh * 0.13, r.range(0, 2 * kPi), kinds[k]);
    return;
  }
  if (a.role == Role::Corner && a.size < F.W * 0.2) {
    // A small corner: its flag, at the touchline's corner at the bottom, standing in the band
    // at the top, always blowing in towards the picture.
    Pt c = touchCorner(F, k);
    double dh = F.sideD(k <= 1 ? Top : Bottom);
    double hgt = std::min(dh * 0.78, a.size * 0.7);
    if (k <= 1) c.y = dh * 0.9;
    cairo_save(cr);
    if (k == 1 || k == 2) {
      cairo_translate(cr, c.x, 0);
      cairo_scale(cr, -1, 1);
      cairo_translate(cr, -c.x, 0);
    }
    cornerFlag(cr, c.x, c.y, hgt, 0.1, hex("#f2c230"), hex("#d6302f"));
    cairo_restore(cr);
    return;
  }
  int index = 0;
  for (auto& o : F.L->anchors) {
    if (&o == &a || (o.x == a.x && o.y == a.y)) break;
    if (o.role == Role::Corner && o.size >= F.W * 0.2) ++index;
  }
  const double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.2);
  const double dir = a.role == Role::Corner ? ((k == 0 || k == 3) ? 1 : -1) : 1;
  Pt c = medalCentre(F, a, S * 0.3);
  switch (index % 4) {
    case 0:
      // The trophy, a medal hung on its outer handle (clear of the picture), a football at its foot.
      trophy(cr, c.x, c.y, S * 0.46);
      medal(cr, c.x - dir * S * 0.19, c.y - S * 0.02, S * r.range(0.22, 0.26), 0.3 * dir, F.pal.at(3));
      sportBall(cr, c.x - dir * S * 0.15, c.y + S * 0.16, S * r.range(0.07, 0.085), r.range(0, 2 * kPi), 0);
      break;
    case 1:
      // A goal with the ball in its net.
      goalNet(cr, c.x, c.y + S * 0.2, S * 0.62, S * 0.36);
      sportBall(cr, c.x + dir * S * 0.08, c.y + S * 0.12, S * 0.075, r.range(0, 2 * kPi), 0);
      break;
    case 2:
      // A heap of balls: the big ones behind, the small ones in front.
      sportBall(cr, c.x + S * 0.06, c.y - S * 0.1, S * 0.1, r.range(0, 2 * kPi), 3);
      sportBall(cr, c.x - S * 0.09, c.y + S * 0.02, S * 0.13, r.range(0, 2 * kPi), 1);
      rugbyBall(cr, c.x + S * 0.14, c.y + S * 0.02, S * 0.24, r.range(-0.9, -0.5));
      sportBall(cr, c.x + S * 0.05, c.y + S * 0.12, S * 0.1, r.range(0, 2 * kPi), 0);
      for (int i = 0; i < 2; ++i)
        sportBall(cr, c.x - S * (0.2 - i * 0.09), c.y + S * (0.15 + 0.02 * i), S * 0.045, r.range(0, 2 * kPi), 2);
      break;
    default:
      // Two rackets crossed over a basketball, tennis balls at their feet.
      sportBall(cr, c.x, c.y - S * 0.04, S * 0.12, r.range(0, 2 * kPi), 1);
      tennisRacket(cr, c.x - S * 0.05, c.y, S * 0.5, -0.5, F.pal.at(3));
      tennisRacket(cr, c.x + S * 0.05, c.y, S * 0.5, 0.5, F.pal.at(4));
      for (int i = 0; i < 3; ++i)
        sportBall(cr, c.x + S * (i - 1) * 0.09, c.y + S * 0.2, S * 0.045, r.range(0, 2 * kPi), 2);
      break;
  }
}

// ---------------------------------------------------------------- the café terrace

// A bottom run lies under x: the kerb is there to stand on.
bool kerbUnder(FrameCtx& F, double x) {
  for (auto& sg : F.L->segs) {
    if (sg.side != Bottom) continue;
    double sx, sy, sw, sh;
    F.segRect(sg, F.sideD(Bottom), sx, sy, sw, sh);
    if (x >= sx && x <= sx + sw) return true;
  }
  return false;
}

// A pot of geraniums on the ground at x: on the kerb where there is one, else on a slab of its own.
void potOnGround(FrameCtx& F, Rng& r, double x, double s) {
  const double Db = F.sideD(Bottom), kh = std::max(2.0, Db * 0.2);
  if (!kerbUnder(F, x)) stoneKerb(F.cr, x - s * 0.42, F.H - kh, s * 0.84, kh, s);
  geraniumPot(F.cr, r, x, F.H - kh * 0.72, s, hex("#d9303a"), F.pal.leaf);
}

// The street lamp on its bracket out from a pole at (poleX, armY), towards `dir`.
void bracketLamp(FrameCtx& F, double poleX, double armY, double S, double dir) {
  const Col iron = F.pal.at(2), glow = hex("#ffd27a");
  const double len = S * 0.6, rim = std::max(0.8, F.D * 0.02);
  const double bx = std::min(poleX, poleX + dir * (len + S * 0.25)), bw = len + S * 0.3;
  withPaleRim(F.cr, bx, armY - S * 0.05, bw, S * 0.8, rim, hex("#f4ecdc"), 0.5, [&] {
    lampBracket(F.cr, poleX, armY, len, dir, iron);
    cafeLamp(F.cr, poleX + dir * len, armY + len * 0.02, S * 0.42, iron, glow);
  });
}

void cafeRun(FrameCtx& F, const Seg& s, Rng& r) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  const bool soft = F.L && F.L->soft;
  const Col iron = F.pal.at(2), rimC = hex("#f4ecdc");
  const double rimR = std::max(0.8, D * 0.02);
  double x, y, w, h;
  F.segRect(s, D, x, y, w, h);
  if (s.side == Top) {
    const int n = std::max(3, int(std::lround(w / (D * 1.1 * 0.45))));
    const int taper = soft ? std::max(2, n * 2 / 5) : 2;
    cafeAwning(cr, x, 0, w, D * 1.1, F.pal.at(0), F.pal.at(1), s.t0 > 0 ? taper : 0, s.t1 < 1 ? taper : 0);
    return;
  }
  const bool cutStart = s.t0 > 0, cutEnd = s.t1 < 1;
  if (s.side == Left || s.side == Right) {
    // Up each side a slim iron pole with ivy and geraniums climbing it, from the balcony
    // rail's corner post to under the awning.
    const int top = s.side == Left ? 0 : 1, bottom = s.side == Left ? 3 : 2;
    const bool reachesTop = s.side == Left ? s.t1 >= 1 : s.t0 <= 0, reachesBottom = s.side == Left ? s.t0 <= 0 : s.t1 >= 1;
    double ya = y, yb = y + h;
    if (reachesTop && runReachesCorner(F, Top, top)) ya = F.sideD(Top) * 0.9;
    const bool onRail = reachesBottom && cornerMeets(F, bottom);
    if (onRail) yb = F.H - F.sideD(Bottom) * 0.9;
    const bool capTop = s.side == Left ? cutEnd : cutStart, capBottom = s.side == Left ? cutStart : cutEnd;
    const double px = s.side == Left ? D * 0.42 : F.W - D * 0.42;
    const double pw = std::max(1.5, D * 0.06);
    const double y0 = ya + (capTop ? D * 0.2 : 0), y1 = yb - (capBottom ? D * 0.2 : 0);
    // With nothing at the corners (the sides alone) the poles carry the café themselves: the
    // lamp out from the left one, a pot of geraniums at the foot of the right one, each pole
    // standing on a stone block.
    const bool alone = F.L->anchors.empty() && !runReachesCorner(F, Top, top) && !onRail;
    const bool footed = reachesBottom && !capBottom && !onRail;
    if (footed) stoneKerb(cr, px - D * 0.22, F.H - D * 0.16, D * 0.44, D * 0.16, D);
    withPaleRim(cr, px - pw * 1.5, y0 - pw * 1.5, pw * 3, y1 - y0 + pw * 3, rimR, rimC, 0.5, [&] {
      cairo_rectangle(cr, px - pw / 2, y0, pw, y1 - y0 - (footed ? D * 0.15 : 0));
      fillLinear(cr, lighten(iron, 0.35), darken(iron, 0.2), px - pw / 2, 0, px + pw / 2, 0);
      cairo_fill(cr);
      for (double fy : {y0, y1}) {
        if ((fy == y0 && !capTop) || (fy == y1 && !capBottom)) continue;
        cairo_arc(cr, px, fy, pw * 1.3, 0, 2 * kPi);
        fillRadial(cr, iron, px, fy, pw * 1.3, 0.5, 0.2);
        cairo_fill(cr);
      }
    });
    // The ivy climbs unevenly: its turns round the pole come at uneven heights and widths, it
    // grows thick low down and thins out upwards, and a few strands hang free.
    const double len = y1 - y0, taperLen = soft ? len * 0.5 : D * 1.2;
    auto fade = [&](double yy) {
      double k = 1;
      if (capTop) k = std::min(k, (yy - y0) / taperLen);
      if (capBottom) k = std::min(k, (y1 - yy) / taperLen);
      return std::clamp(k, 0.0, 1.0);
    };
    auto thick = [&](double yy) { return 1 - 0.65 * std::clamp((y1 - yy) / std::max(1.0, len), 0.0, 1.0); };
    Rng vr = r.sub("winding");
    std::vector<Pt> turns;
    double sg = vr.chance(0.5) ? 1 : -1;
    for (double yy = y0 - D * vr.range(0.1, 0.8);; yy += D * vr.range(0.45, 1.15), sg = -sg) {
      turns.push_back({sg * D * vr.range(0.08, 0.28), yy});
      if (yy > y1) break;
    }
    auto wind = [&](double yy) {
      size_t k = 0;
      while (k + 2 < turns.size() && turns[k + 1].y <= yy) ++k;
      const Pt a = turns[k], b = turns[k + 1];
      double t = std::clamp((yy - a.y) / (b.y - a.y), 0.0, 1.0);
      t = (1 - std::cos(kPi * t)) / 2;
      return a.x + (b.x - a.x) * t;
    };
    // A second shoot winds the other way round the lower part.
    const double shootTop = y1 - len * vr.range(0.3, 0.5);
    auto shoot = [&](double yy) { return -wind(yy) * 0.75 + D * 0.03 * std::sin(yy / D * 3.1); };
    std::vector<Pt> vine, vine2;
    for (double yy = y0; yy <= y1; yy += D * 0.08) {
      vine.push_back({px + wind(yy) * fade(yy), yy});
      if (yy >= shootTop) vine2.push_back({px + shoot(yy) * fade(yy), yy});
    }
    vinePath(cr, vine, std::max(1.0, D * 0.03), hex("#5a4a2a"));
    if (vine2.size() > 2) vinePath(cr, vine2, std::max(0.8, D * 0.022), hex("#5a4a2a"));
    auto leafCol = [&](Rng& q) { return mix(F.pal.leaf, hex("#2f5a22"), q.uni() * 0.6); };
    // Free strands from the upper stem, hanging with a little sway.
    Rng tr = r.sub("tendrils");
    const int strands = tr.irange(2, 3);
    for (int i = 0; i < strands; ++i) {
      double sy = y0 + len * tr.range(0.08, 0.55);
      if (fade(sy) < 0.6) continue;
      const double hang = D * tr.range(0.7, 1.5), drift = D * tr.range(-0.3, 0.3), ph = tr.range(0, kPi);
      Pt st{px + wind(sy) * fade(sy), sy};
      std::vector<Pt> strand;
      for (int j = 0; j <= 14; ++j) {
        double t = j / 14.0;
        strand.push_back({st.x + drift * t * t + D * 0.06 * std::sin(ph + t * 5), st.y + hang * t});
      }
      vinePath(cr, strand, std::max(0.7, D * 0.016), hex("#5a4a2a"));
      for (int j = 3; j <= 14; j += tr.irange(2, 4)) {
        double t = j / 14.0, side = tr.chance(0.5) ? 1 : -1;
        ivyLeaf(cr, strand[size_t(j)].x, strand[size_t(j)].y, D * (0.2 - 0.08 * t) * tr.range(0.85, 1.15),
                kPi / 2 + side * tr.range(0.5, 1.1), leafCol(tr));
      }
    }
    // The leaves, from the foot upwards: close and large low down, sparse and small above.
    Rng lr = r.sub("ivy");
    for (double yy = y1 - D * lr.range(0.02, 0.1); yy > y0; yy -= D * lr.range(0.12, 0.24) / thick(yy)) {
      const double k = fade(yy), th = thick(yy);
      if (k < 0.15) continue;
      const int n = th > 0.8 && lr.chance(0.45) ? lr.irange(2, 3) : 1;
      for (int j = 0; j < n; ++j) {
        const bool second = yy >= shootTop && lr.chance(0.4);
        double vx = px + (second ? shoot(yy) : wind(yy)) * k;
        double side = lr.chance(0.5) ? 1 : -1;
        double ang = (side > 0 ? 0 : kPi) + side * lr.range(-0.9, 0.6);
        ivyLeaf(cr, vx, yy + D * lr.range(-0.06, 0.06), D * lr.range(0.2, 0.32) * (0.7 + 0.4 * th) * (0.5 + 0.5 * k), ang,
                leafCol(lr));
      }
    }
    // One to three heads of geranium tucked in among the leaves, more likely low down.
    Rng fr = r.sub("geraniums");
    const int heads = fr.irange(1, 3);
    std::vector<double> taken;
    for (int i = 0; i < heads * 3 && int(taken.size()) < heads; ++i) {
      double yy = y1 - D * 0.7 - (len - D * 1.4) * std::pow(fr.uni(), 1.5);
      if (fade(yy) < 0.8 || yy < y0 + D * 0.6) continue;
      if (std::any_of(taken.begin(), taken.end(), [&](double t) { return std::abs(t - yy) < D * 1.6; })) continue;
      taken.push_back(yy);
      Pt c{px + wind(yy) * 0.6 + fr.range(-0.1, 0.1) * D, yy};
      const int florets = fr.irange(5, 9);
      const double spread = D * fr.range(0.09, 0.15);
      for (int k = 0; k < florets; ++k) {
        Pt q = c + polar(spread * fr.range(0.2, 1.0), k * 2 * kPi / florets + fr.range(0, 0.6));
        flower(cr, fr, q.x, q.y, D * fr.range(0.06, 0.09), 5, mix(F.pal.at(0), hex("#ff5a5a"), fr.uni() * 0.5), hex("#f2c14e"), 0.8);
      }
    }
    if (alone && s.side == Left) bracketLamp(F, px, D * 0.9, D * 2.0, 1);
    if (alone && s.side == Right) potOnGround(F, fr, px - D * 0.62, D * 1.05);
    return;
  }
  // The balcony rail along the bottom, upright, its handrail towards the photo, on a pale
  // stone kerb; corner posts where the poles come down, a few pots of geraniums standing on
  // the kerb in front of it.
  const double kh = std::max(2.0, D * 0.2);
  stoneKerb(cr, x, F.H - kh, w, kh, D * 0.9);
  withPaleRim(cr, x - D, y, w + 2 * D, h, rimR, rimC, 0.5, [&] {
    ironRailing(cr, x, y, w, h, 0, iron);
    if (cutStart) railingEnd(cr, x, y, w, h, 0, true, iron, soft);
    if (cutEnd) railingEnd(cr, x, y, w, h, 0, false, iron, soft);
    for (int k : {2, 3}) {
      bool reaches = k == 3 ? s.t1 >= 1 : s.t0 <= 0;
      if (!reaches || !cornerMeets(F, k)) continue;
      double cx = k == 3 ? F.sideD(Left) * 0.42 : F.W - F.sideD(Right) * 0.42;
      cornerPost(cr, cx, F.H - D * 0.04, D * 0.98, iron);
    }
  });
  Rng pr = r.sub("pots");
  for (double px = x + D * pr.range(1.5, 3.0); px < x + w - D * 1.5; px += D * pr.range(3.0, 5.5)) {
    if (px < F.sideD(Left) + D * 0.6 || px > F.W - F.sideD(Right) - D * 0.6) continue;
    geraniumPot(cr, pr, px, F.H - kh * 0.72, D * pr.range(0.62, 0.75), hex("#d9303a"), F.pal.leaf);
  }
}

void cafeCorner(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const Col iron = F.pal.at(2), glow = hex("#ffd27a"), rimC = hex("#f4ecdc");
  const int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
  const bool left = a.role == Role::Corner ? (k == 0 || k == 3) : r.chance(0.5);
  const bool top = a.y < F.H / 2;
  const bool big = a.role != Role::Corner || a.size >= F.W * 0.2;
  const double dir = left ? 1 : -1, S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.4);
  const double Dside = F.sideD(left ? Left : Right), Dt = F.sideD(Top), Db = F.sideD(Bottom);
  const double edgeX = left ? 0.0 : double(F.W);
  const double poleX = edgeX + dir * Dside * 0.42, rimR = std::max(0.8, F.D * 0.02);
  if (top) {
    if (big) {
      // The street lamp on its bracket, out from the pole under the awning's end.
      bracketLamp(F, poleX, Dt * 1.3, S, dir);
    } else if (F.L->thin < 1 && k == 0) {
      // On the thin band the lamp still stands out on its bracket, smaller.
      bracketLamp(F, poleX, Dt * 1.3, a.size * 1.7, dir);
    } else {
      // A small lantern hanging from the awning.
      double x0 = edgeX + dir * Dside * 0.75;
      withPaleRim(cr, x0 - S * 0.15, Dt * 0.85, S * 0.3, S * 0.45, rimR, rimC, 0.5, [&] {
        cairo_move_to(cr, x0, Dt * 0.9);
        cairo_line_to(cr, x0, Dt * 1.02);
        setCol(cr, iron);
        cairo_set_line_width(cr, std::max(1.0, S * 0.012));
        cairo_stroke(cr);
        cafeLamp(cr, x0, Dt * 1.0, S * 0.5, iron, glow);
      });
    }
    return;
  }
  const double railTop = F.H - Db;
  if (big) {
    // The bistro table in front of the rail, a coffee and a croissant on it; one frame in
    // two sees the tower far off behind the rail, where there is a rail to see it over.
    double cx = edgeX + dir * (Dside * 0.5 + S * 0.34), ts = S * 0.5, base = F.H - Db * 0.1, topY = base - ts * 0.76;
    bool first = true;
    for (auto& o : F.L->anchors) {
      if (&o == &a || (o.x == a.x && o.y == a.y)) break;
      if (o.y > F.H / 2 && (o.role != Role::Corner || o.size >= F.W * 0.2)) first = false;
    }
    const double tx = cx + dir * S * 0.45, th = S * 0.7;
    if (first && kerbUnder(F, tx - th * 0.3) && kerbUnder(F, tx + th * 0.3)) {
      // Warm grey in a pale haze that hugs it, drawn behind everything already there.
      const double tb = railTop + Db * 0.5, hazeR = std::max(2.0, th * 0.05);
      withPaleRim(cr, tx - th * 0.4, tb - th * 1.05, th * 0.8, th * 1.1, hazeR, hex("#fff7e6"), 0.35, [&] {
        withPaleRim(cr, tx - th * 0.32, tb - th * 1.02, th * 0.64, th * 1.04, rimR, rimC, 0.6,
                    [&] { eiffelTower(cr, tx, tb, th, hex("#76695d")); });
      }, true);
    } else {
      potOnGround(F, r, cx + dir * S * 0.42, S * 0.42);
    }
    withPaleRim(cr, cx - ts * 0.55, topY - ts * 0.12, ts * 1.1, ts * 0.9, rimR, rimC, 0.5, [&] { bistroTable(cr, cx, topY, ts, iron); });
    bistroCup(cr, cx - dir * ts * 0.18, topY - ts * 0.13, ts * 0.46, true);
    croissant(cr, cx + dir * ts * 0.2, topY - ts * 0.08, ts * 0.42, r.range(-0.2, 0.2));
  } else if (F.L->thin < 1 && k == 2) {
    // On the thin band a small bistro table with its coffee, in front of the rail.
    const double ts = a.size * 0.95, cx = edgeX + dir * (Dside * 0.5 + ts * 0.75), topY = F.H - Db * 0.1 - ts * 0.76;
    withPaleRim(cr, cx - ts * 0.55, topY - ts * 0.12, ts * 1.1, ts * 0.9, rimR, rimC, 0.5, [&] { bistroTable(cr, cx, topY, ts, iron); });
    bistroCup(cr, cx - dir * ts * 0.12, topY - ts * 0.13, ts * 0.5, true);
  } else {
    // A pot of geraniums on the ground beside the corner post.
    potOnGround(F, r, poleX + dir * F.D * 0.62, S * 0.55);
  }
}

// ---------------------------------------------------------------- the pastry box

struct Flavour {
  const char* shell;
  const char* filling;
};
const Flavour kFlavours[] = {{"#f4a6b8", "#fff3f0"}, {"#b9d9a0", "#f5f0d8"}, {"#f6e08a", "#fff6d0"}, {"#c9b6e4", "#f4eefa"},
                             {"#8a5a44", "#4a2a1c"}, {"#e0607a", "#b8102a"}, {"#e6b87a", "#9a5a2a"}};

// One pastry about `size` across centred at p; returns nothing, draws one of the shop's kinds.
void pastry(cairo_t* cr, Rng& r, int kind, Pt p, double size) {
  auto fl = [&]() { return kFlavours[r.irange(0, 6)]; };
  switch (kind) {
    case 0: {
      auto f = fl();
      macaronPose(cr, r, p.x, p.y, size * 0.5, r.range(-0.45, 0.45), hex(f.shell), hex(f.filling), r.chance(0.6) ? 0 : 1);
      break;
    }
    case 1: {
      // A stack of two or three, each turned a little on the one below.
      int n = r.irange(2, 3);
      for (int i = 0; i < n; ++i) {
        auto f = fl();
        macaronPose(cr, r, p.x + r.range(-0.05, 0.05) * size, p.y + size * (0.28 * (n - 1) / 2.0 - 0.28 * i), size * 0.42,
                    r.range(-0.15, 0.15), hex(f.shell), hex(f.filling), 0);
      }
      break;
    }
    case 2: {
      for (int i = 0; i < 2; ++i) {
        auto f = fl();
        macaronPose(cr, r, p.x + (i - 0.5) * size * 0.55, p.y + (i - 0.5) * size * 0.2, size * (i ? 0.3 : 0.36), 0, hex(f.shell),
                    hex(f.filling), 2);
      }
      break;
    }
    case 3: tartlet(cr, r, p.x, p.y + size * 0.05, size * 1.05); break;
    case 4: eclair(cr, p.x, p.y, size * 1.5, r.range(-0.35, 0.35), r.chance(0.5) ? hex("#5a3020") : hex("#f0a0b8")); break;
    case 5: meringueKiss(cr, p.x, p.y + size * 0.3, size * 0.8, r.chance(0.5) ? hex("#fbe4ea") : hex("#e6f3ec")); break;
    default: cherryPair(cr, p.x, p.y, size * 0.9, r.range(-0.3, 0.3)); break;
  }
}

void pastryStrip(FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  const bool vert = s == Left || s == Right;
  const Col cream = hex("#fff8f2"), rose = lighten(F.pal.at(0), 0.35);
  // Cream paper first, the rose stripes printed on it: stripes laid edge to edge leave a
  // faint seam of lower alpha on every shared, anti-aliased boundary.
  cairo_rectangle(cr, x, y, w, h);
  setCol(cr, cream);
  cairo_fill(cr);
  bandStripes(cr, x, y, w, h, s, D * 0.2, [&](int i) { return (i % 2) ? cream : rose; });
  // The doily along the inner edge, its scallops reaching out over the stripes.
  const double dd = D * 0.24;
  cairo_save(cr);
  switch (s) {
    case Top: doilyEdge(cr, x, y + h, w, dd, false, hex("#fffdf9"), rose); break;
    case Bottom: doilyEdge(cr, x, y, w, dd, true, hex("#fffdf9"), rose); break;
    case Left:
      cairo_translate(cr, x + w, y);
      cairo_rotate(cr, kPi / 2);
      doilyEdge(cr, 0, 0, h, dd, true, hex("#fffdf9"), rose);
      break;
    default:
      cairo_translate(cr, x, y);
      cairo_rotate(cr, kPi / 2);
      doilyEdge(cr, 0, 0, h, dd, false, hex("#fffdf9"), rose);
      break;
  }
  cairo_restore(cr);
  // Pastries along the band, clear of the corner squares and of a rounded end.
  const double L = vert ? h : w, a0 = vert ? y : x;
  const double lim = vert ? F.H : F.W;
  const double ma = (a0 <= 0.5) ? F.sideD(vert ? Top : Left) + D * 0.3 : D * 0.95;
  const double mb = (a0 + L >= lim - 0.5) ? F.sideD(vert ? Bottom : Right) + D * 0.3 : D * 0.95;
  // Where the run stops short of a corner the renderer rounds its end off (along a long
  // curve for soft corners): a pastry must fit whole inside that shape.
  const bool cutA = a0 > 0.5, cutB = a0 + L < lim - 0.5, soft = F.L && F.L->soft;
  const double Lt = soft ? std::max(D, L - D * 0.9) : std::min(D * 0.9, L * 0.5);
  auto depthAt = [&](double q) {
    auto prof = [&](double t) {
      t = std::clamp(t, 0.0, 1.0);
      return soft ? t * t * (3 - 2 * t) : std::sqrt(1 - (1 - t) * (1 - t));
    };
    double k = 1;
    if (cutA) k = std::min(k, prof((q - a0) / Lt));
    if (cutB) k = std::min(k, prof((a0 + L - q) / Lt));
    return D * k;
  };
  // The pastries stand in small still lifes, as set out on a shop counter: two or three
  // pieces leaning on each other (a stack against a tartlet with a cherry at its foot, two
  // éclairs crossed, a kiss between macarons), with a stretch of bare stripes between groups.
  static const int kGroups[][3] = {{1, 3, 6}, {4, 4, -1}, {0, 5, 0}, {3, 0, -1}, {2, 1, 6},
                                   {5, 3, -1}, {0, 1, 5}, {6, 4, 0}};
  double at = a0 + ma + D * r.range(0.0, 0.3);
  // Each side walks the groups in its own order, so that no group comes twice on it.
  int g = r.irange(0, 7);
  const int stride = r.chance(0.5) ? 3 : 5;
  while (true) {
    g = (g + stride) % 8;
    const int* kinds = kGroups[g];
    const int n = kinds[2] < 0 ? 2 : 3;
    // Lay the group out first, then place it only where all of it fits the band.
    struct Piece {
      int kind;
      double c, depthIn, size, tilt;
    };
    std::vector<Piece> group;
    double u = at;
    for (int i = 0; i < n; ++i) {
      int kind = kinds[i];
      double size = D * (kind == 4 ? 0.47 : kind == 1 ? 0.6 : kind == 6 ? 0.58 : 0.7) * r.range(0.88, 1.04);
      double extent = kind == 4 ? size * 0.8 : size * 0.55;
      // Crossed éclairs share a centre; other pieces lean on their neighbour.
      double c = (kind == 4 && i > 0 && kinds[i - 1] == 4) ? group.back().c + D * 0.08 : u + extent;
      // On the deep side bands the pieces of a group also step across the band.
      double depthIn = vert && D > F.sideD(Top) * 1.15 ? D * (i % 2 ? r.range(0.5, 0.56) : r.range(0.34, 0.4)) : D * r.range(0.4, 0.46);
      double tilt = (kind == 4 && i > 0 && kinds[i - 1] == 4) ? -group.back().tilt : r.range(0.3, 0.5) * (r.chance(0.5) ? 1 : -1);
      group.push_back({kind, c, depthIn, size, tilt});
      u = std::max(u, c + extent - D * r.range(0.08, 0.18));
    }
    const double end = u + D * 0.13;
    if (end > a0 + L - mb) break;
    bool fits = true;
    for (auto& pc : group) {
      double extent = pc.kind == 4 ? pc.size * 0.8 : pc.size * 0.55;
      if (pc.depthIn + extent > 0.95 * std::min({depthAt(pc.c - extent), depthAt(pc.c), depthAt(pc.c + extent)})) fits = false;
    }
    if (!fits) {
      at += D * 0.2;
      continue;
    }
    for (auto& pc : group) {
      Pt p;
      switch (s) {
        case Top: p = {pc.c, pc.depthIn}; break;
        case Bottom: p = {pc.c, F.H - pc.depthIn}; break;
        case Left: p = {pc.depthIn, pc.c}; break;
        default: p = {F.W - pc.depthIn, pc.c}; break;
      }
      if (pc.kind == 4) eclair(cr, p.x, p.y, pc.size * 1.5, pc.tilt, r.chance(0.5) ? hex("#5a3020") : hex("#f0a0b8"));
      else pastry(cr, r, pc.kind, p, pc.size);
    }
    at = end + D * r.range(0.9, 1.6);
  }
}

void pastryCorner(FrameCtx& F, Rng& r, const Anchor& a) {
  cairo_t* cr = F.cr;
  // A run from this corner that stops short of the next is tied off with the box's ribbon
  // in a bow, on the band where it still has most of its depth rather than on its tip.
  if (a.role == Role::Corner) {
    const int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
    const bool soft = F.L && F.L->soft;
    for (auto& sg : F.L->segs) {
      double ua, ub;
      bool ra, rb;
      readingSpan(F, sg, ua, ub, ra, rb);
      double cut;
      if (ra && !rb && cornerAt(sg.side, false) == k) cut = ub;
      else if (rb && !ra && cornerAt(sg.side, true) == k) cut = ua;
      else continue;
      const double D = F.sideD(sg.side), len = ub - ua;
      const double Lt = soft ? std::max(D, len - D * 0.9) : std::min(D * 0.9, len * 0.5);
      // Far enough back from the tip that the whole bow, loops and tails, lies on the band.
      const double in = Lt * (soft ? 0.74 : 0.55) * (cut == ub ? -1 : 1);
      Pt p = sidePt(F, sg.side, cut + in, D * 0.42);
      ribbonBow(cr, p.x, p.y - D * 0.05, D * 0.4, r.range(-0.15, 0.15), hex("#e07a94"));
    }
  }
  if (a.role == Role::Corner && a.size < F.W * 0.2) {
    Pt c = medalCentre(F, a, a.size * 0.3);
    meringueKiss(cr, c.x - a.size * 0.1, c.y + a.size * 0.12, a.size * 0.28, hex("#fbe4ea"));
    cherryPair(cr, c.x + a.size * 0.12, c.y, a.size * 0.36, r.range(-0.3, 0.3));
    return;
  }
  int index = 0;
  for (auto& o : F.L->anchors) {
    if (&o == &a || (o.x == a.x && o.y == a.y)) break;
    if (o.role == Role::Corner && o.size >= F.W * 0.2) ++index;
  }
  const double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.4);
  Pt c = medalCentre(F, a, S * 0.3);
  // The large corners set their still life down on the top or bottom band beside the
  // corner, within that band's depth, so that nothing stands over the photo.
  const bool top = a.y < F.H / 2, left = a.x < F.W / 2;
  const double Dh = F.sideD(top ? Top : Bottom), Dv = F.sideD(left ? Left : Right), dx = left ? 1 : -1;
  if (index % 2 == 0) {
    // The cake stand, a row of macarons on each plate.
    double st = std::min(S * 0.58, Dh * 0.82), base = top ? Dh * 0.9 : F.H - Dh * 0.07;
    c.x = (left ? 0.0 : double(F.W)) + dx * (st * 0.54 + Dv * 0.1);
    // Its lower plate stays inside the frame.
    c.x = std::clamp(c.x, st * 0.56 + F.W * 0.01, F.W - st * 0.56 - F.W * 0.01);
    cakeStand(cr, c.x, base, st, hex("#f3ece6"));
    const int per[2] = {3, 2};
    const double top[2] = {0.06, 0.56}, half[2] = {0.4, 0.24};
    for (int t = 1; t >= 0; --t) {
      double rad = st * (t ? 0.11 : 0.13);
      for (int i = 0; i < per[t]; ++i) {
        auto f = kFlavours[size_t((i + t * 3 + r.irange(0, 6)) % 7)];
        double x = c.x - st * half[t] + st * half[t] * 2 * (i + 0.5) / per[t];
        macaronPose(cr, r, x, base - st * top[t] - rad * 0.5, rad, r.range(-0.12, 0.12), hex(f.shell), hex(f.filling), 0);
      }
    }
  } else {
    const double S2 = std::min(S, Dh * 1.5);
    c = {(left ? 0.0 : double(F.W)) + dx * (S2 * 0.42 + Dv * 0.1), top ? Dh * 0.42 : F.H - Dh * 0.55};
    const double S = S2;
    cupcake(cr, r, c.x - S * 0.08, c.y, S * 0.42, F.pal.at(size_t(r.irange(0, 4))), F.pal.at(size_t(r.irange(1, 3))));
    tartlet(cr, r, c.x + S * 0.16, c.y + S * 0.15, S * 0.28);
    for (int i = 0; i < 2; ++i) {
      auto f = kFlavours[size_t(r.irange(0, 6))];
      macaronPose(cr, r, c.x - S * 0.24, c.y + S * (0.2 - 0.07 * i), S * 0.07, r.range(-0.15, 0.15), hex(f.shell), hex(f.filling), 0);
    }
  }
}

}  // namespace

std::vector<Family> tasteFamilies() {
  std::vector<Family> T;

  // Pastry: the paper of a pastry shop's box, rose and cream stripes across each band that
  // meet on the mitre, a scalloped paper doily along the photo's edge. Along it stand the
  // shop's pastries at their own sizes and tilts: macarons in seven flavours, side on, tipped
  // towards the eye or seen from above, alone or stacked; strawberry tartlets, éclairs,
  // meringue kisses and cherries. The main corner holds a cake stand of macarons, the other
  // large corner a cupcake beside a tartlet and a stack; small corners cherries and a kiss.
  // A run that stops is tied off with the box's ribbon in a bow.
  {
    Family f = panel(
        "patisserie", pal({"#f6c1cc", "#bfe3d0", "#f9e3a3", "#c9b6e4", "#f4a6a6"}, "#8fc1a9", "#f7f0e6", "#6b3e3e"),
        [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) { pastryStrip(F, r, x, y, w, h, s); },
        [](FrameCtx& F, Rng& r, const Anchor& a) { pastryCorner(F, r, a); }, 0.11, 0.4);
    f.pal.accent = hex("#e9c7a4");
    // The bows are tied on by the corners, over the runs (see pastryCorner).
    f.cap = [](FrameCtx&, const Seg&, Pt, double, Rng&) {};
    T.push_back(f);
  }

  // Sport: the edge of a pitch seen from above. The band is turf mown in stripes laid across
  // the whole frame, so that they run on unbroken round its corners, with a faint chequer of
  // the second mowing; a white touchline at the same depth on every side meets itself on
  // each corner's diagonal, where a corner arc is marked and a corner flag stands. Balls of
  // five sports lie along the band at their own sizes (a tennis ball beside a basketball),
  // turned every way. The main corner holds a trophy with a medal and a ball at its foot,
  // the other large one a heap of balls; Classique weights its top left and bottom right.
  {
    Family f;
    f.prefix = "sport";
    f.pal = pal({"#2e8b3e", "#3aa04c", "#ffffff", "#1d5fa8", "#e63946"}, "#2e8b3e", "#ffffff", "#0e2a14");
    f.depth = 0.12;
    f.shadow = 0.3;
    f.clipRuns = true;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) { sportRun(F, s, r); };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) { sportCorner(F, a, r); };
    // A piece of pitch that stops short ends in a ragged edge of grass, not a cut.
    f.fray = 0.1;
    f.fraySoftDepth = kSoftReach;
    f.frayEdge = [](FrameCtx& F, const Seg& s, const std::vector<EdgePt>& edge, bool inside, Rng& r) {
      if (inside || F.L->silhouette) return;
      sportGrassEdge(F, s, edge, r);
    };
    T.push_back(f);
  }

  // Music: an engraved score. The band is a strip of old sheet music, ivory foxed towards a
  // burgundy binding at the outer edge, a gold fillet along the photo; a five-line staff runs
  // round it at a fixed depth, so that its lines turn each corner on the mitre like a
  // moulding, and carries real notation: a clef where each side starts, bars of crotchets,
  // beamed quavers and minims, rests and slurs, a final double bar where it ends. A run that
  // stops short of a corner sweeps its staff off the paper along a curve. The corners hold
  // still lifes of loose score pages under a violin with its bow, or a trumpet; the small
  // corners a gold roundel with a clef. Classique leans its weight to the top left (the
  // violin) and the bottom right (the trumpet), so its mirror and its reversal are other cards.
  {
    Family f;
    f.prefix = "musique";
    f.pal = pal({"#6e2233", "#c9a14a", "#f3ead4", "#2b211c"}, "#3b4a7a", "#c9a14a", "#0c0c12", "#ffe8b0");
    f.depth = 0.13;
    f.shadow = 0.3;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) { musicRun(F, s, r); };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) { musicCorner(F, a, r); };
    T.push_back(f);
  }

  // Citrus: lemons, oranges and limes cut every way (wheels face-on and tilted, half
  // wheels, wedges) with a few whole fruits among glossy leaves and orange blossom, set at
  // uneven sizes and offsets so that the vine reads as a heap rather than a chain; the
  // whole fruits stay inside the band.
  T.push_back(botanical(
      "agrumes", pal({"#f7c948", "#f29e38", "#8cc84b", "#f6e27a"}, "#2f7d32", "#f2c14e", "#3a2a0a"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         Rng cr2(r.next());
         Pt at = Pt{x, y} + polar(rad * cr2.range(0, 0.35), cr2.range(0, 2 * kPi));
         double rr = rad * cr2.range(0.75, 1.2);
         if (i % 4 == 3) {
           flower(cr, cr2, at.x, at.y, rr * 0.6, 5, hex("#fffdf5"), hex("#f6d155"), 0.7);
           if (cr2.chance(0.5)) flower(cr, cr2, at.x + rr * 0.7, at.y + rr * 0.3, rr * 0.38, 5, hex("#fffdf5"), hex("#f6d155"), 0.7);
           return;
         }
         // Every third spot of the vine is left to its leaves; others hold two or three
         // pieces heaped together, so that the fruit comes in groups along a branch.
         if (i % 4 == 2 && cr2.chance(0.6)) return;
         int n = cr2.chance(0.55) ? cr2.irange(2, 3) : 1;
         for (int k = 0; k < n; ++k) {
           Pt q = k ? at + polar(rr * cr2.range(0.7, 0.95), cr2.range(0, 2 * kPi)) : at;
           double rk = k ? rr * cr2.range(0.6, 0.8) : rr;
           Col c = p.at(size_t((i + k + cr2.irange(0, 2)) % 3));
           double u = cr2.uni();
           if (u < 0.14) wholeCitrus(cr, q.x, q.y, rk * 0.72, cr2.range(-0.8, 0.8), c, p.leaf);
           else citrusPiece(cr, cr2, q.x, q.y, rk, cr2.range(-kPi, kPi), u < 0.38 ? 0 : u < 0.62 ? 1 : u < 0.82 ? 2 : 3,
                            darken(c, 0.08), c);
         }
       },
       // Glossy citrus leaves: a dark leaf with a lighter sheen along one half.
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         Col c = mix(p.leaf, p.leafDark, r.uni() * 0.7);
         leaf(cr, x, y, len, a, c, 0.42);
         Pt o = Pt{x, y} + polar(len * 0.06, a - kPi / 2);
         leaf(cr, o.x, o.y, len * 0.88, a - 0.04, lighten(c, 0.28), 0.16, false);
       },
       nullptr, 0.9, 0.35, 0.0}));

  // Parisian café: the terrace of a café seen from the street. A red and cream awning runs
  // along the top; slim iron poles up the sides, the ivy climbing them thick low down and thin
  // above, a few strands hanging free, geraniums tucked in; along the bottom a wrought-iron
  // balustrade on a pale stone kerb, geranium pots standing on it. The ironwork is edged with a
  // faint pale rim so that it holds over a dark photo. Classique has a direction: a street lamp
  // on its bracket in the top left, a bistro table with coffee and a croissant in the bottom
  // right and the Eiffel tower far off behind the rail in a pale haze, a small lantern and a pot
  // in the other corners. The sides alone keep the café: the lamp on the left pole, a pot at the
  // foot of the right one. Where the awning stops short its stripes shorten as it rolls away;
  // where the balustrade stops it ends in a post and a scroll.
  {
    Family f;
    f.prefix = "cafe";
    f.pal = pal({"#b22234", "#f5efe6", "#2b2b2b", "#6f4e37"}, "#4a6b3a", "#c9a14a", "#1a1a1a");
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) { cafeRun(F, s, r); };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) { cafeCorner(F, a, r); };
    T.push_back(f);
  }
  return T;
}

}  // namespace art::table
