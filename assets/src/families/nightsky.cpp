// Night skies: the starry universe (espace) and the constellations (etoiles).
#include "families/nightsky.h"
#include "motifs/lettering.h"
#include "motifs/space.h"

#include <algorithm>

namespace art::table {

namespace {

// The nebulae and stars of the whole band of an espace frame, the same for every run: each
// run draws those in its rectangle (x, y, w, h). Backlit, the nebula is a dawn glow.
void spaceField(FrameCtx& F, double x, double y, double w, double h, bool backlit, double deeper = 1) {
  cairo_t* cr = F.cr;
  Rng r("espace", "field");
  const double perim = 2.0 * (F.W + F.H), deep = deeper * std::max({F.sideD(Top), F.sideD(Right), F.sideD(Bottom), F.sideD(Left)});
  // A point `d` in from the edge at `t` along the perimeter.
  auto at = [&](double t, double d) -> Pt {
    if (t < F.W) return {t, d};
    t -= F.W;
    if (t < F.H) return {F.W - d, t};
    t -= F.H;
    if (t < F.W) return {F.W - t, F.H - d};
    t -= F.W;
    return {d, F.H - t};
  };
  auto near = [&](Pt p, double m) { return p.x > x - m && p.x < x + w + m && p.y > y - m && p.y < y + h + m; };
  const int blobs = int(perim / (F.D * (backlit ? 0.5 : 0.6)));
  for (int i = 0; i < blobs; ++i) {
    Pt c = at(r.uni() * perim, r.uni() * deep);
    double rr = F.D * (backlit ? r.range(0.35, 0.8) : r.range(0.35, 0.7));
    if (!near(c, rr)) continue;
    cairo_pattern_t* n = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, rr);
    Col nc = backlit ? (i % 3 == 0 ? hex("#ffd9a8") : i % 3 == 1 ? F.pal.glow : hex("#e7a8d8"))
                     : (i % 3 == 0 ? hex("#3f7fbf") : F.pal.at(2));
    double al = backlit ? 0.55 : 0.45;
    cairo_pattern_add_color_stop_rgba(n, 0, nc.r, nc.g, nc.b, al);
    cairo_pattern_add_color_stop_rgba(n, 1, nc.r, nc.g, nc.b, 0);
    cairo_set_source(cr, n);
    cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(n);
  }
  const int stars = int(perim * deep * (backlit ? 0.003 : 0.004) / (F.u * F.u));
  Col sc = hex("#ffffff");
  for (int i = 0; i < stars; ++i) {
    Pt p = at(r.uni() * perim, r.uni() * deep * 1.05);
    double rad = r.chance(0.9) ? r.range(0.6, 1.6) : r.range(2.0, 3.2);
    Col c = mix(sc, hex("#fff3c4"), r.uni());
    double al = r.range(0.5, 1.0);
    if (!near(p, rad)) continue;
    cairo_arc(cr, p.x, p.y, rad, 0, 2 * kPi);
    setCol(cr, c, al);
    cairo_fill(cr);
  }
  const int glints = int(perim / (F.D * (backlit ? 0.8 : 0.7)));
  for (int i = 0; i < glints; ++i) {
    Pt p = at(r.uni() * perim, r.uni() * deep);
    double rad = F.D * r.range(0.05, 0.11);
    if (near(p, rad)) sparkle(cr, p.x, p.y, rad, hex(backlit ? "#ffffff" : "#fff4c8"));
  }
}

// Stars round the whole band of a frame, the same for every run: each run draws those in its
// rectangle (x, y, w, h).
void bandStars(FrameCtx& F, double x, double y, double w, double h, double density, Col c, double deeper = 1) {
  Rng r("etoiles", "field");
  const double perim = 2.0 * (F.W + F.H), deep = deeper * std::max({F.sideD(Top), F.sideD(Right), F.sideD(Bottom), F.sideD(Left)});
  const int n = int(perim * deep * density);
  for (int i = 0; i < n; ++i) {
    double t = r.uni() * perim, d = r.uni() * deep * 1.05;
    Pt p;
    if (t < F.W) p = {t, d};
    else if ((t -= F.W) < F.H) p = {F.W - d, t};
    else if ((t -= F.H) < F.W) p = {F.W - t, F.H - d};
    else p = {d, F.H - (t - F.W)};
    double rad = r.chance(0.9) ? r.range(0.6, 1.6) : r.range(2.0, 3.2);
    Col sc = mix(c, hex("#fff3c4"), r.uni());
    double al = r.range(0.5, 1.0);
    if (p.x < x - rad || p.x > x + w + rad || p.y < y - rad || p.y > y + h + rad) continue;
    cairo_arc(F.cr, p.x, p.y, rad, 0, 2 * kPi);
    setCol(F.cr, sc, al);
    cairo_fill(F.cr);
  }
}


// A short run of night sky is drawn deeper than the band, so that as it thins out (see
// Family::fray) its soft edge stays inside the sky.
constexpr double kFrayDeeper = 1.45, kFrayLonger = 0.5, kFrayLongerSoft = 1.1;
// Coins doux's arms are thin ribbons of night running along the edges.
constexpr double kFraySoftDepth = 1.0;
bool partialRun(const Seg& s) { return s.t0 > 0 || s.t1 < 1; }
// How deep a run's sky is drawn, in band depths.
double skyDepth(const FrameCtx& F, const Seg& s) {
  return partialRun(s) ? (F.L->soft ? kFraySoftDepth : kFrayDeeper) : 1.0;
}
// Short runs thin out in soft lobes of sky, drawn deeper and longer so that what they hold
// stays inside them; `Family::frayEdge` paints along the lobes.
void frayLikeTheNight(Family& f) {
  f.fray = 0.32;
  f.frayInner = true;
  f.frayTaper = 1.5;
  f.runDepth = kFrayDeeper;
  f.frayLonger = kFrayLonger;
  f.frayLongerSoft = kFrayLongerSoft;
  f.fraySoftDepth = kFraySoftDepth;
}
// The rectangle a run draws its sky in: a short run's deeper and longer (see kFrayDeeper).
void skyRect(const FrameCtx& F, const Seg& s, double& x, double& y, double& w, double& h) {
  if (!partialRun(s)) return F.segRect(s, F.D, x, y, w, h);
  const double len = (s.side == Top || s.side == Bottom) ? F.W : F.H,
               more = F.D * (F.L->soft ? kFrayLongerSoft : kFrayLonger) / len;
  Seg longer{s.side, s.t0 > 0 ? s.t0 - more : s.t0, s.t1 < 1 ? s.t1 + more : s.t1};
  F.segRect(longer, F.D * skyDepth(F, s), x, y, w, h);
}

// Where two runs of sky meet in a corner they are blended across its diagonal, and the blend
// reaches a little past the corner's square into each band: each run paints its sky over
// that stretch of the other's band as well, so that the night is whole up to the window's
// corner. Adds the run's rectangle and those stretches to the path; (bx, by, bw, bh) is
// their bounding box.
void skyArea(const FrameCtx& F, const Seg& s, double deeper, double x, double y, double w, double h, double& bx,
             double& by, double& bw, double& bh) {
  cairo_t* cr = F.cr;
  cairo_rectangle(cr, x, y, w, h);
  double x0 = x, y0 = y, x1 = x + w, y1 = y + h;
  auto meets = [&](Side other, bool atItsEnd) {
    for (auto& o : F.L->segs)
      if (o.side == other && (atItsEnd ? o.t1 >= 1 : o.t0 <= 0)) return true;
    return false;
  };
  const double e = 0.6 * std::max({F.sideD(Top), F.sideD(Right), F.sideD(Bottom), F.sideD(Left)}) * deeper, W = F.W, H = F.H;
  const double Dt = F.sideD(Top) * deeper, Dr = F.sideD(Right) * deeper, Db = F.sideD(Bottom) * deeper,
               Dl = F.sideD(Left) * deeper;
  auto add = [&](double rx, double ry, double rw, double rh) {
    cairo_rectangle(cr, rx, ry, rw, rh);
    x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx + rw), y1 = std::max(y1, ry + rh);
  };
  // Sides run clockwise: a side starts where the one before it ends.
  const Side prev = Side((s.side + 3) % 4), next = Side((s.side + 1) % 4);
  const bool start = s.t0 <= 0 && meets(prev, true), end = s.t1 >= 1 && meets(next, false);
  switch (s.side) {
    case Top:
      if (start) add(0, Dt, Dl, e);
      if (end) add(W - Dr, Dt, Dr, e);
      break;
    case Right:
      if (start) add(W - Dr - e, 0, e, Dt);
      if (end) add(W - Dr - e, H - Db, e, Db);
      break;
    case Bottom:
      if (start) add(W - Dr, H - Db - e, Dr, e);
      if (end) add(0, H - Db - e, Dl, e);
      break;
    default:
      if (start) add(Dl, H - Db, e, Db);
      if (end) add(Dl, 0, e, Dt);
      break;
  }
  bx = x0, by = y0, bw = x1 - x0, bh = y1 - y0;
}

// The real figures of the night sky, each in a unit box: its stars, the lines between
// them and its brightest.
struct Figure {
  std::vector<Pt> stars;  // in a unit box
  std::vector<std::pair<int, int>> lines;
  std::vector<int> bright;
};
const std::vector<Figure>& skyFigures() {
  static const std::vector<Figure> figures = {
      // The Plough
      {{{0, 0.35}, {0.22, 0.3}, {0.4, 0.38}, {0.55, 0.45}, {0.62, 0.7}, {0.9, 0.75}, {0.95, 0.45}},
       {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 3}},
       {3, 5, 6}},
      // Cassiopeia
      {{{0, 0.3}, {0.25, 0.7}, {0.5, 0.4}, {0.72, 0.75}, {1, 0.35}}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, {1, 2}},
      // Orion
      {{{0.2, 0}, {0.75, 0.05}, {0.38, 0.45}, {0.5, 0.48}, {0.62, 0.51}, {0.15, 0.95}, {0.85, 1}},
       {{0, 2}, {1, 4}, {2, 3}, {3, 4}, {2, 5}, {4, 6}, {0, 1}},
       {0, 6, 3}},
      // The Southern Cross
      {{{0.5, 0}, {0.5, 1}, {0.15, 0.45}, {0.8, 0.4}, {0.62, 0.68}}, {{0, 1}, {2, 3}}, {0, 1, 3}},
      // Leo
      {{{0.05, 0.75}, {0.35, 0.6}, {0.3, 0.3}, {0.15, 0.15}, {0.2, 0.0}, {0.7, 0.55}, {0.95, 0.8}, {0.65, 0.85}},
       {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 5}, {5, 6}, {6, 7}, {7, 0}},
       {0, 6}},
  };
  return figures;
}

// Draws a figure `size` across round c, turned by `turn`, its stars `starK` of their usual size,
// on fine threads of starlight.
void drawFigure(FrameCtx& F, const Figure& fg, Pt c, double size, double turn, double starK) {
  cairo_t* cr = F.cr;
  std::vector<Pt> at;
  for (auto& q : fg.stars) {
    Pt d{(q.x - 0.5) * size, (q.y - 0.5) * size};
    at.push_back(c + Pt{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)});
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (auto& l : fg.lines) {
    cairo_move_to(cr, at[size_t(l.first)].x, at[size_t(l.first)].y);
    cairo_line_to(cr, at[size_t(l.second)].x, at[size_t(l.second)].y);
  }
  setCol(cr, F.pal.at(3), 0.8);
  cairo_set_line_width(cr, std::max(1.2, F.D * 0.014));
  cairo_stroke(cr);
  for (size_t k = 0; k < at.size(); ++k) {
    bool bright = std::count(fg.bright.begin(), fg.bright.end(), int(k)) > 0;
    star(cr, at[k].x, at[k].y, F.D * (bright ? 0.075 : 0.048) * starK, 4, 0.35, 0, F.pal.at(2));
  }
}

// Which corner an anchor stands in: 0 top left, 1 top right, 2 bottom right, 3 bottom left.
int cornerOf(const FrameCtx& F, const Anchor& a) {
  bool right = a.x > F.W / 2.0, low = a.y > F.H / 2.0;
  return low ? (right ? 2 : 3) : (right ? 1 : 0);
}

// What stands in an espace corner: the ringed planet in the main one, and in the others a
// gibbous moon with its craters, a crescent, a banded giant, so that no two corners of a
// card hold the same body.
enum class Body { Ringed, Gibbous, Crescent, Giant, BluePlanet };
struct Placing {
  Body body;
  Pt c;
  double r;  // the body's radius
};
Placing spaceBody(const FrameCtx& F, const Anchor& a) {
  const int k = cornerOf(F, a);
  double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
  Pt c = a.role == Role::Corner ? medalCentre(F, a, S * 0.3) : Pt{a.x, a.y + (a.role == Role::Crown ? 1 : -1) * F.D * 0.55};
  double rr = a.role == Role::Corner ? std::min(S * 0.24, F.D * 0.75) : F.D * 0.36;
  // A crown's or a base's body sits down inside its lobe of sky.
  if (a.role != Role::Corner) c.y = a.role == Role::Crown ? F.D * 0.5 : F.H - F.D * 0.5;
  bool mainAtTopLeft = false;
  for (auto& o : F.L->anchors)
    if (o.main && o.role == Role::Corner && cornerOf(F, o) == 0) mainAtTopLeft = true;
  Body b;
  if (a.role == Role::Crown) b = Body::Ringed;
  else if (a.role == Role::Base) b = Body::Gibbous;
  else if (a.main) b = (k == 0 || !mainAtTopLeft) ? Body::Ringed : Body::Giant;
  else b = k == 2 ? Body::Gibbous : k == 1 ? Body::Crescent : Body::BluePlanet;
  if (b == Body::Ringed && a.role == Role::Corner) {
    // A ringed planet stays whole inside the frame, its ring clear of the edges.
    rr = std::min(rr, F.D * 0.46);
    c.x = a.x < F.W / 2 ? std::max(c.x, rr * 1.85) : std::min(c.x, F.W - rr * 1.85);
    c.y = a.y < F.H / 2 ? std::max(c.y, rr * 1.15) : std::min(c.y, F.H - rr * 1.15);
  }
  // Where the sky round a corner is a short run thinning out, the body keeps well inside it.
  bool shortRuns = false;
  for (auto& sg : F.L->segs) shortRuns = shortRuns || partialRun(sg);
  if (shortRuns && a.role == Role::Corner) {
    rr = std::min(rr, F.D * (b == Body::Ringed ? 0.34 : 0.4));
    Pt in{a.x < F.W / 2 ? 1.0 : -1.0, a.y < F.H / 2 ? 1.0 : -1.0};
    c = Pt{a.x < F.W / 2 ? 0.0 : double(F.W), a.y < F.H / 2 ? 0.0 : double(F.H)} +
        Pt{in.x * F.D * (b == Body::Ringed ? 0.72 : 0.62), in.y * F.D * 0.58};
  }
  if (b == Body::Giant) rr = std::min(rr, F.D * 0.42);
  if (b == Body::Gibbous && a.role == Role::Corner) rr *= 0.85;
  if (b == Body::Crescent) rr *= 0.7;
  if (b == Body::BluePlanet) rr *= 0.55;
  if (b != Body::Ringed && a.role == Role::Corner) {
    // A moon or a planet without a ring lies whole in its corner's square of sky, clear of
    // the gold line.
    const bool left = a.x < F.W / 2, top = a.y < F.H / 2;
    const double dx = F.sideD(left ? Left : Right), dy = F.sideD(top ? Top : Bottom);
    rr = std::min(rr, 0.4 * std::min(dx, dy));
    const double lx = std::min(c.x, F.W - c.x), ly = std::min(c.y, F.H - c.y);
    const double kx = std::clamp(lx, rr * 1.15, std::max(rr * 1.15, dx - rr * 1.15)),
                 ky = std::clamp(ly, rr * 1.15, std::max(rr * 1.15, dy - rr * 1.15));
    c = {left ? kx : F.W - kx, top ? ky : F.H - ky};
  }
  return {b, c, rr};
}

// Where the light comes from in an espace frame: from the picture, towards the corner.
double lightFrom(const FrameCtx& F, Pt c) { return std::atan2(F.H / 2.0 - c.y, F.W / 2.0 - c.x); }

}  // namespace

// Starry universe. A deep-space band, one night round the whole frame: nebulae in violet and
// blue, a dust of stars, gold glints. The main corner holds a ringed planet; the other corners
// a gibbous moon with craters, a cratered crescent, a banded giant or a small blue world, so
// that no two corners of a card are alike. Along the sides, now a small planet, now a comet
// (each its own length, heading its own way), now a constellation in gold. Where a variant
// stops the band short of a corner, the sky does not end in a cut: it thins out in soft
// nebula lobes, its stars drifting beyond. Backlit, the nebula turns to a dawn glow and the
// bodies stand against it dark, their rims caught by the light. Palette: ink, indigo,
// violet, gold.
Family spaceFamily() {
  Family f;
  f.prefix = "espace";
  f.pal = pal({"#1b1840", "#3a2a74", "#7b3fa0", "#e0b84a"}, "#2e2a5a", "#e8c45a", "#0b0a1e", "#9ad0ff");
  f.depth = 0.13;
  f.shadow = 0.0;
  f.clipRuns = true;
  f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
    cairo_t* cr = F.cr;
    double x, y, w, h;
    const double deeper = skyDepth(F, s);
    skyRect(F, s, x, y, w, h);
    if (F.L->silhouette) {
      // Backlit: the sky is the light behind (see backlight); here only what stands in
      // front of it, turned to silhouettes: small moons, planets and stars along the run.
      auto pts = F.sideLine(s, F.D * 0.45, r, F.D * 0.18);
      alongPath(pts, F.D * 2.2, F.D * r.range(0.8, 1.6), [&](Pt p, double, int i) {
        double k = F.D * r.range(0.13, 0.2);
        // The corners belong to the clusters.
        double cx = std::min(p.x, F.W - p.x), cy = std::min(p.y, F.H - p.y);
        if (cx < F.D * 2.2 && cy < F.D * 2.2) return;
        if (i % 3 == 0) moon(cr, p.x, p.y, k, hex("#f6e7b0"));
        else if (i % 3 == 1) planet(cr, p.x, p.y, k * 0.8, hex("#6f9fe6"), hex("#c7def8"));
        else star(cr, p.x, p.y, k * 0.8, 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
      });
      innerEdgeLine(F, s, F.pal.accent, std::max(1.5, F.D * 0.035));
      return;
    }
    // Deep space, opaque to a crisp inner edge: darkest at the outer edge.
    // Nebulae and stars belong to the whole frame, not to each run, so that where two
    // runs meet in a corner they go on across the join.
    double bx, by, bw, bh;
    cairo_save(cr);
    skyArea(F, s, deeper, x, y, w, h, bx, by, bw, bh);
    cairo_clip(cr);
    {
      cairo_pattern_t* g = skyGradient(x, y, w, h, s.side, F.pal.dark, 0.55, F.pal.at(0), F.pal.at(1));
      cairo_set_source(cr, g);
      cairo_paint(cr);
      cairo_pattern_destroy(g);
    }
    spaceField(F, bx, by, bw, bh, false, deeper);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Along the run, away from the corners' clusters: now a small planet, now a comet,
    // now a constellation in gold.
    {
      auto pts = F.sideLine(s, F.D * 0.5, r, F.D * 0.12);
      alongPath(pts, F.D * 2.6, F.D * r.range(1.0, 1.8), [&](Pt p, double ang, int i) {
        double cx = std::min(p.x, F.W - p.x), cy = std::min(p.y, F.H - p.y);
        if (cx < F.D * 2.4 && cy < F.D * 2.4) return;
        double k = F.D * r.range(0.14, 0.2);
        switch (i % 3) {
          case 0: {
            Col pc = r.chance(0.5) ? hex("#6f9fe6") : hex("#d9725a");
            cairo_arc(cr, p.x, p.y, k, 0, 2 * kPi);
            fillRadial(cr, pc, p.x, p.y, k, 0.35, 0.45);
            cairo_fill(cr);
            break;
          }
          case 1: {
            // Each comet its own size, flying its own way along the band.
            double len = F.D * r.range(0.35, 0.8);
            double dir = ang + (r.chance(0.5) ? kPi : 0) + r.range(-0.45, 0.45);
            comet(cr, p.x, p.y, len, dir, r.range(-0.5, 0.5), hex("#cfe0ff"));
            break;
          }
          default: {
            std::vector<Pt> c{p};
            for (int j = 0; j < 4; ++j) {
              Pt q = c.back() + polar(F.D * r.range(0.14, 0.24), r.range(0, 2 * kPi));
              q.x = std::clamp(q.x, x + 6, x + w - 6);
              q.y = std::clamp(q.y, y + 6, y + h - 6);
              c.push_back(q);
            }
            cairo_move_to(cr, c[0].x, c[0].y);
            for (auto& q : c) cairo_line_to(cr, q.x, q.y);
            setCol(cr, hex("#e8c45a"), 0.85);
            cairo_set_line_width(cr, std::max(1.2, F.D * 0.018));
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            for (auto& q : c) star(cr, q.x, q.y, F.D * 0.045, 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
          }
        }
      });
    }
    cairo_restore(cr);
    // A fine gold line closes the inner edge; a run that dissolves at its ends has none.
    if (s.t0 <= 0 && s.t1 >= 1) innerEdgeLine(F, s, F.pal.accent, std::max(1.5, F.D * 0.035));
  };
  // Short runs thin out in nebula lobes: a violet glow along their edge, stars beyond it.
  frayLikeTheNight(f);
  f.frayEdge = [](FrameCtx& F, const Seg&, const std::vector<EdgePt>& edge, bool inside, Rng& r) {
    cairo_t* cr = F.cr;
    double next = 0, run = 0;
    for (size_t i = 0; i < edge.size(); ++i) {
      if (i) run += std::hypot(edge[i].p.x - edge[i - 1].p.x, edge[i].p.y - edge[i - 1].p.y);
      if (run < next) continue;
      const Pt p = edge[i].p, o = edge[i].out;
      if (inside) {
        next = run + F.D * r.range(0.2, 0.4);
        Pt c = p - o * (F.D * r.range(0.05, 0.3));
        double rr = F.D * r.range(0.2, 0.42);
        Col nc = r.chance(0.4) ? hex("#6a8fd8") : r.chance(0.5) ? hex("#a05cc0") : hex("#d28ad0");
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, rr);
        cairo_pattern_add_color_stop_rgba(g, 0, nc.r, nc.g, nc.b, r.range(0.35, 0.55));
        cairo_pattern_add_color_stop_rgba(g, 1, nc.r, nc.g, nc.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
      } else {
        // A few soft sparkles thinning out beyond the edge, none far out.
        next = run + F.D * r.range(0.35, 0.7);
        double d = F.D * (0.05 + 0.25 * r.uni() * r.uni());
        Pt q = p + o * d + polar(F.D * r.range(0, 0.06), r.range(0, 2 * kPi));
        sparkle(cr, q.x, q.y, F.D * r.range(0.035, 0.065), hex("#fff4c8"));
      }
    }
  };
  // À contre-jour: a glowing dawn nebula behind the planets, brightest at the inner edge,
  // so that they stand against it as dark discs with a rim of light.
  f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
    cairo_t* cr = F.cr;
    double x, y, w, h;
    F.segRect(s, F.D, x, y, w, h);
    double bx, by, bw, bh;
    cairo_save(cr);
    skyArea(F, s, 1.0, x, y, w, h, bx, by, bw, bh);
    cairo_clip(cr);
    cairo_pattern_t* g = skyGradient(x, y, w, h, s.side, hex("#34337e"), 0.5, hex("#7f74c8"), hex("#e4cdee"));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    spaceField(F, bx, by, bw, bh, true);
    cairo_restore(cr);
    (void)r;
  };
  f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
    cairo_t* cr = F.cr;
    if (F.L->segs.empty()) {
      // A corner piece on its own carries its own patch of night: a nebula spreading from
      // the corner and fading out, full of stars, round the planet.
      double R = a.size * 1.22;
      cairo_save(cr);
      cairo_arc(cr, a.x, a.y, R, 0, 2 * kPi);
      cairo_clip(cr);
      cairo_pattern_t* g = cairo_pattern_create_radial(a.x, a.y, 0, a.x, a.y, R);
      Col d = F.pal.dark, m = F.pal.at(1);
      cairo_pattern_add_color_stop_rgba(g, 0, d.r, d.g, d.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 0.55, m.r, m.g, m.b, 0.9);
      cairo_pattern_add_color_stop_rgba(g, 1, m.r, m.g, m.b, 0);
      cairo_set_source(cr, g);
      cairo_paint(cr);
      cairo_pattern_destroy(g);
      for (int i = 0; i < 14; ++i) {
        Pt q = Pt{a.x, a.y} + polar(R * r.range(0.15, 0.8), r.range(a.a0, a.a1));
        double rr = R * r.range(0.15, 0.32);
        cairo_pattern_t* n = cairo_pattern_create_radial(q.x, q.y, 0, q.x, q.y, rr);
        Col nc = i % 3 == 0 ? hex("#3f7fbf") : F.pal.at(2);
        cairo_pattern_add_color_stop_rgba(n, 0, nc.r, nc.g, nc.b, 0.5);
        cairo_pattern_add_color_stop_rgba(n, 1, nc.r, nc.g, nc.b, 0);
        cairo_set_source(cr, n);
        cairo_paint(cr);
        cairo_pattern_destroy(n);
      }
      for (int i = 0; i < 260; ++i) {
        double t = std::sqrt(r.uni());
        Pt q = Pt{a.x, a.y} + polar(R * 0.9 * t, r.range(a.a0, a.a1));
        cairo_arc(cr, q.x, q.y, R * r.range(0.003, 0.008), 0, 2 * kPi);
        setCol(cr, hex("#ffffff"), r.range(0.5, 1.0));
        cairo_fill(cr);
      }
      for (int i = 0; i < 16; ++i) {
        Pt q = Pt{a.x, a.y} + polar(R * r.range(0.2, 0.85), r.range(a.a0, a.a1));
        sparkle(cr, q.x, q.y, R * r.range(0.02, 0.045), hex("#fff4c8"));
      }
      // A small constellation joined by threads of light, and a comet with its tail.
      {
        Pt c0 = Pt{a.x, a.y} + polar(R * 0.62, (a.a0 + a.a1) / 2 + 0.25);
        std::vector<Pt> pts{c0};
        for (int i = 0; i < 4; ++i) pts.push_back(pts.back() + polar(R * r.range(0.07, 0.12), r.range(0, 2 * kPi)));
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (auto& q : pts) cairo_line_to(cr, q.x, q.y);
        setCol(cr, hex("#cfe0ff"), 0.85);
        cairo_set_line_width(cr, std::max(1.5, R * 0.006));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        for (auto& q : pts) star(cr, q.x, q.y, R * 0.018, 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
        Pt head = Pt{a.x, a.y} + polar(R * 0.5, a.a0 + 0.35);
        double dir = (a.a0 + a.a1) / 2 + kPi;
        Pt tail = head + polar(R * 0.26, dir - 0.5);
        cairo_pattern_t* g = cairo_pattern_create_linear(head.x, head.y, tail.x, tail.y);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.85, 1, 0);
        Pt n = polar(R * 0.022, dir - 0.5 + kPi / 2);
        cairo_move_to(cr, head.x + n.x, head.y + n.y);
        cairo_line_to(cr, tail.x, tail.y);
        cairo_line_to(cr, head.x - n.x, head.y - n.y);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_arc(cr, head.x, head.y, R * 0.022, 0, 2 * kPi);
        setCol(cr, hex("#ffffff"));
        cairo_fill(cr);
      }
      cairo_restore(cr);
      double bis = (a.a0 + a.a1) / 2;
      Pt pc = Pt{a.x, a.y} + polar(R * 0.38, bis - 0.2);
      planet(cr, pc.x, pc.y, R * 0.16, hex("#e0a862"), hex("#f6e2b0"));
      Pt mc = Pt{a.x, a.y} + polar(R * 0.72, a.a0 + 0.14);
      moon(cr, mc.x, mc.y, R * 0.08, hex("#f6e7b0"));
      Pt rc = Pt{a.x, a.y} + polar(R * 0.6, a.a1 - 0.35);
      rocket(cr, rc.x, rc.y, R * 0.26, bis - kPi / 2 - 0.4);
      Pt bc = Pt{a.x, a.y} + polar(R * 0.18, bis + 0.6);
      planet(cr, bc.x, bc.y, R * 0.06, hex("#6f9fe6"), hex("#c7def8"));
      return;
    }
    const Placing pl = spaceBody(F, a);
    const Pt c = pl.c;
    const double rr = pl.r, light = lightFrom(F, c);
    switch (pl.body) {
      case Body::Ringed: planet(cr, c.x, c.y, rr, hex("#e0a862"), hex("#f6e2b0")); break;
      case Body::Gibbous: phasedMoon(cr, r, c.x, c.y, rr, 0.86, light + 0.5, hex("#f3e6c0")); break;
      case Body::Crescent: phasedMoon(cr, r, c.x, c.y, rr, 0.28, light, hex("#f6e7b0")); break;
      case Body::Giant: {
        bandedPlanet(cr, r, c.x, c.y, rr, r.range(-0.35, 0.35), hex("#e9c9a0"), hex("#b8744a"));
        // A little moon of its own.
        Pt m = c + polar(rr * 1.45, light + kPi * 0.6);
        phasedMoon(cr, r, m.x, m.y, rr * 0.2, 0.6, light, hex("#e8e2d4"));
        break;
      }
      case Body::BluePlanet: {
        bandedPlanet(cr, r, c.x, c.y, rr, r.range(-0.5, 0.5), hex("#8fb8f0"), hex("#3f6fbf"));
        break;
      }
    }
    for (int i = 0; i < 6; ++i) {
      Pt p = c + polar(rr * r.range(1.2, 1.8), r.range(0, 2 * kPi));
      star(cr, p.x, p.y, rr * r.range(0.08, 0.16), 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
    }
  };
  // Backlit, the light behind the corners' bodies catches their rims.
  f.backlitRim = [](FrameCtx& F, const Anchor& a, Rng&) {
    if (F.L->segs.empty()) return;
    const Placing pl = spaceBody(F, a);
    const double light = lightFrom(F, pl.c);
    double r = pl.r * (pl.body == Body::Crescent ? 1.0 : 1.0);
    litRim(F.cr, pl.c.x, pl.c.y, r, light, hex("#fff0c8"));
    if (pl.body == Body::Ringed) {
      // The near half of the ring lit along its edge.
      cairo_save(F.cr);
      cairo_translate(F.cr, pl.c.x, pl.c.y);
      cairo_rotate(F.cr, -0.35);
      cairo_scale(F.cr, 1.0, 0.28);
      cairo_arc(F.cr, 0, 0, r * 1.7 + r * 0.07, 0.05 * kPi, 0.95 * kPi);
      cairo_restore(F.cr);
      setCol(F.cr, hex("#fff0c8"), 0.9);
      cairo_set_line_width(F.cr, std::max(1.0, r * 0.05));
      cairo_stroke(F.cr);
    }
  };
  f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
    // A corner piece has its own stars round its planet.
    if (F.L->segs.empty()) return;
    // Clusters of stars, each a small constellation joined by a thread of light.
    // One along each arm, clear of the corner's body and inside the sky as it thins.
    for (int k = 0; k < 2; ++k) {
      double ang = a.a0 + (a.a1 - a.a0) * (k ? 0.86 : 0.14) + r.range(-0.05, 0.05);
      Pt c = Pt{a.x, a.y} + polar(a.size * r.range(0.4, 0.48), ang);
      std::vector<Pt> pts;
      for (int i = 0; i < 5; ++i) pts.push_back(c + polar(a.size * r.range(0.03, 0.08), r.range(0, 2 * kPi)));
      cairo_move_to(F.cr, pts[0].x, pts[0].y);
      for (auto& q : pts) cairo_line_to(F.cr, q.x, q.y);
      setCol(F.cr, hex("#cfe0ff"), 0.9);
      cairo_set_line_width(F.cr, std::max(2.0, F.D * 0.028));
      cairo_set_line_join(F.cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(F.cr);
      for (auto& q : pts) star(F.cr, q.x, q.y, a.size * r.range(0.025, 0.04), 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
      sparkle(F.cr, c.x, c.y, a.size * 0.05, hex("#ffffff"));
    }
  };
  return f;
}

// Constellations. A calm night band, one tone round the whole frame, finely dusted with stars,
// its inner edge a gold hairline. Along it the real figures of the sky on fine threads, their
// brightest stars larger: a large one at the middle of each side (Orion down the long sides,
// the Plough or Cassiopeia across the top and the bottom), smaller ones towards the corners.
// The corners each hold their own body in gold: a cratered crescent moon, a small ringed
// planet, a full moon, a shooting star. Where a variant stops the band short of a corner, the
// night thins out in soft lobes instead of ending in a rimmed tab. Palette: midnight blue,
// pale starlight, gold.
Family constellationFamily() {
  Family f;
  f.prefix = "etoiles";
  f.clipRuns = true;
  f.pal = pal({"#0f1a3c", "#22356b", "#f5d76e", "#cfe0ff"}, "#22356b", "#f5d76e", "#070b1c", "#a8c8ff");
  f.depth = 0.12;
  f.shadow = 0.15;
  f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
    cairo_t* cr = F.cr;
    double x, y, w, h;
    const double deeper = skyDepth(F, s);
    skyRect(F, s, x, y, w, h);
    // One night round the whole band: its tone runs across the frame, and the stars are laid
    // out once, so that two runs meeting in a corner go on across the join.
    double bx, by, bw, bh;
    cairo_save(cr);
    skyArea(F, s, deeper, x, y, w, h, bx, by, bw, bh);
    cairo_clip(cr);
    cairo_rectangle(cr, bx, by, bw, bh);
    fillLinear(cr, F.pal.at(0), F.pal.at(1), 0, 0, F.W, F.H);
    cairo_fill(cr);
    bandStars(F, bx, by, bw, bh, 0.003 / (F.u * F.u), F.pal.at(3), deeper);
    cairo_restore(cr);
    const bool whole = s.t0 <= 0 && s.t1 >= 1;
    // A run that dissolves at its ends has no hairline.
    if (whole) innerEdgeLine(F, s, withAlpha(F.pal.at(2), 0.85), std::max(1.2, F.D * 0.025));
    // Constellations: the real figures of the night sky, turned a little, one after another
    // along the run, their brightest stars drawn larger.
    const auto& figures = skyFigures();
    auto pts = F.sideLine(s, F.D * 0.5, r, F.D * 0.08);
    int first = r.irange(0, int(figures.size()) - 1);
    const bool vertical = s.side == Left || s.side == Right;
    double pathLen = 0;
    for (size_t k = 1; k < pts.size(); ++k) pathLen += std::hypot(pts[k].x - pts[k - 1].x, pts[k].y - pts[k - 1].y);
    // Whole sides: a large figure at the middle, smaller ones towards the corners. Short runs:
    // small figures, clear of the ends where the night thins out.
    const double step = F.D * 1.75;
    const int n = std::max(1, int(pathLen / step));
    const int mid = n / 2;
    // Orion down the left, the Southern Cross down the right, the Plough across the top and
    // Cassiopeia across the bottom; the two best known carry their names.
    const int midFigure = s.side == Left ? 2 : s.side == Right ? 3 : s.side == Top ? 0 : 1;
    // Classique is also shipped flipped (Miroir), where a name would read backwards.
    const bool named = F.L->variant != "Classique";
    const char* midName = !named ? nullptr : s.side == Left ? "Orion" : s.side == Bottom ? "Cassiopée" : nullptr;
    const double start = whole ? 0 : F.D * r.range(0.5, 0.9);
    const double cutStart = s.t0 > 0 ? F.D * 0.7 : -1, cutEnd = s.t1 < 1 ? pathLen - F.D * 0.75 : pathLen + 1;
    int cycle = 0;
    alongPath(pts, whole ? pathLen / n : step, whole ? pathLen / n * 0.5 : start, [&](Pt p, double, int i) {
      double at_ = whole ? (i + 0.5) * pathLen / n : start + i * step;
      if (!whole && (at_ < cutStart || at_ > cutEnd)) return;
      // The corners belong to their moons and planets.
      for (auto& a : F.L->anchors)
        if (a.role == Role::Corner && std::abs(p.x - a.x) < F.D * 1.25 && std::abs(p.y - a.y) < F.D * 1.25) return;
      const bool big = whole && i == mid && n >= 3;
      int idx = big ? midFigure : (first + cycle++) % int(figures.size());
      if (!big && whole && idx == midFigure) idx = (idx + 1) % int(figures.size());
      const Figure& fg = figures[size_t(idx)];
      double m = whole ? std::abs(at_ / pathLen - 0.5) * 2 : 1.0;
      // A named figure across the bottom sits lower, its name over it.
      if (big && midName && !vertical) p.y += F.D * 0.12;
      double size = big ? F.D * (vertical ? 1.05 : 1.25) : F.D * (0.82 - 0.3 * m) * r.range(0.92, 1.05);
      double turn = big ? r.range(-0.15, 0.15) : r.range(-0.5, 0.5);
      std::vector<Pt> at;
      for (auto& q : fg.stars) {
        // The Plough and Cassiopeia lie across the top and the bottom, Orion stands down a side.
        Pt d{(q.x - 0.5) * size, (q.y - 0.5) * size * (big && !vertical ? (midName ? 0.68 : 0.85) : 1.0)};
        Pt e{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
        Pt c = p + e;
        c.x = std::clamp(c.x, x + 5, x + w - 5);
        c.y = std::clamp(c.y, y + 5, y + h - 5);
        at.push_back(c);
      }
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (auto& l : fg.lines) {
        cairo_move_to(cr, at[size_t(l.first)].x, at[size_t(l.first)].y);
        cairo_line_to(cr, at[size_t(l.second)].x, at[size_t(l.second)].y);
      }
      setCol(cr, F.pal.at(3), 0.8);
      cairo_set_line_width(cr, std::max(1.5, F.D * 0.016));
      cairo_stroke(cr);
      for (size_t k = 0; k < at.size(); ++k) {
        bool bright = std::count(fg.bright.begin(), fg.bright.end(), int(k)) > 0;
        double k_ = big ? 1.15 : 0.8 + 0.25 * (1 - m);
        star(cr, at[k].x, at[k].y, F.D * (bright ? 0.075 : 0.048) * k_, 4, 0.35, 0, F.pal.at(2));
      }
      if (big && midName) {
        // The name in a fine hand under the figure, or over it where the band has no room.
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (auto& q : at) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        const double cap = F.D * 0.15, width = hairlineWidth(midName, cap);
        double cx = std::clamp((x0 + x1) / 2, x + width / 2 + F.D * 0.08, x + w - width / 2 - F.D * 0.08);
        double below = y1 + F.D * 0.1 + cap, above = y0 - F.D * 0.12;
        double base = below < y + h - F.D * 0.08 ? below : above - cap > y + F.D * 0.08 ? above : -1;
        if (base > 0) hairlineText(cr, midName, cx, base, cap, withAlpha(F.pal.at(3), 0.9));
      }
    });
  };
  f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
    Pt c = medalCentre(F, a, a.size * 0.25);
    const int k = cornerOf(F, a);
    const double light = lightFrom(F, c);
    const Col gold = F.pal.at(2);
    bool shortRuns = false;
    for (auto& sg : F.L->segs) shortRuns = shortRuns || partialRun(sg);
    const auto& figs = skyFigures();
    if (shortRuns && a.role == Role::Corner) {
      // Each lobe of night carries a small figure of its own, down its longer arm.
      const bool left = a.x < F.W / 2, top = a.y < F.H / 2;
      Pt q{left ? F.sideD(Left) * 0.5 : F.W - F.sideD(Right) * 0.5, top ? F.D * 1.5 : F.H - F.D * 1.5};
      drawFigure(F, figs[size_t((k + 1) % int(figs.size()))], q, F.D * 0.55, r.range(-0.4, 0.4), 0.75);
      // Coins doux: its long arms keep two bodies only, on the other diagonal than Quatre
      // coins' crescent and full moon: the crescent top right, the full moon bottom left.
      if (F.L->soft && (k == 0 || k == 2)) {
        Pt g = Pt{left ? F.D * 0.55 : F.W - F.D * 0.55, top ? F.D * 0.5 : F.H - F.D * 0.5};
        drawFigure(F, figs[size_t((k + 3) % int(figs.size()))], g, F.D * 0.6, r.range(-0.3, 0.3), 0.9);
        return;
      }
    }
    if (F.L->soft && a.role == Role::Corner) {
      phasedMoon(F.cr, r, c.x, c.y, std::min(a.size * (k == 1 ? 0.2 : 0.16), F.D * 0.42), k == 1 ? 0.3 : 0.97, light,
                 k == 1 ? gold : lighten(gold, 0.35));
    } else if (a.role != Role::Corner || k == 0) {
      phasedMoon(F.cr, r, c.x, c.y, a.size * 0.22, 0.3, light, gold);
    } else if (k == 1) {
      // Whole in its corner's square, its ring clear of the window's corner.
      double pr = std::min(a.size * 0.1, F.D * 0.22);
      Pt q{std::clamp(c.x, F.W - F.sideD(Right) + pr * 2.0, F.W - pr * 1.9), std::clamp(c.y, pr * 1.2, F.sideD(Top) - pr * 1.4)};
      planet(F.cr, q.x, q.y, pr, mix(gold, hex("#e8a05a"), 0.35), lighten(gold, 0.4));
    } else if (k == 2) {
      phasedMoon(F.cr, r, c.x, c.y, std::min(a.size * 0.17, F.D * 0.42), 0.97, light, lighten(gold, 0.35));
    } else {
      // A shooting star streaking down into the corner along the bottom of the band.
      Pt h{F.sideD(Left) * 0.45, F.H - F.sideD(Bottom) * 0.3};
      shootingStar(F.cr, h.x, h.y, std::min(a.size * 0.75, F.D * 1.35), kPi - r.range(0.25, 0.4), gold);
    }
    sparkle(F.cr, c.x + a.size * 0.3, c.y - a.size * 0.1, a.size * 0.06, hex("#ffffff"));
  };
  // Short runs thin out in soft lobes of night, a few stars beyond.
  frayLikeTheNight(f);
  f.frayEdge = [](FrameCtx& F, const Seg&, const std::vector<EdgePt>& edge, bool inside, Rng& r) {
    cairo_t* cr = F.cr;
    double next = 0, run = 0;
    for (size_t i = 0; i < edge.size(); ++i) {
      if (i) run += std::hypot(edge[i].p.x - edge[i - 1].p.x, edge[i].p.y - edge[i - 1].p.y);
      if (run < next) continue;
      const Pt p = edge[i].p, o = edge[i].out;
      if (inside) {
        // The night a little lighter where it thins, like the sky near the horizon.
        next = run + F.D * r.range(0.25, 0.45);
        Pt c = p - o * (F.D * r.range(0.05, 0.25));
        double rr = F.D * r.range(0.2, 0.38);
        Col nc = hex("#3d5aa0");
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, rr);
        cairo_pattern_add_color_stop_rgba(g, 0, nc.r, nc.g, nc.b, r.range(0.3, 0.5));
        cairo_pattern_add_color_stop_rgba(g, 1, nc.r, nc.g, nc.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
      } else {
        next = run + F.D * r.range(0.14, 0.3);
        double d = F.D * 0.1 + F.D * 0.4 * r.uni() * r.uni();
        Pt q = p + o * d + polar(F.D * r.range(0, 0.08), r.range(0, 2 * kPi));
        if (r.chance(0.25)) star(cr, q.x, q.y, F.D * r.range(0.03, 0.05), 4, 0.35, 0, F.pal.at(2));
        else {
          cairo_arc(cr, q.x, q.y, std::max(1.2, F.D * r.range(0.012, 0.02)), 0, 2 * kPi);
          setCol(cr, mix(F.pal.at(3), hex("#fff3c4"), r.uni()));
          cairo_fill(cr);
        }
      }
    }
  };
  return f;
}

}  // namespace art::table
