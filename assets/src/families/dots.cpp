// The halftone frame of the round dots: one field of ink over the whole frame, made of the
// layout's runs (bands that thin out where they stop) and, in the corner variants, quarter
// circles radiating from the corners. Each dot is drawn once, by the run whose ink is the
// strongest there, so that bands meet in a corner without a seam.
#include "families/builders.h"

#include <algorithm>

namespace art::table {

namespace {

double sideLen(const FrameCtx& F, Side s) { return (s == Top || s == Bottom) ? F.W : F.H; }

// A point in a side's own terms: u along it in the direction its runs are drawn, v in from its edge.
Pt toSide(const FrameCtx& F, Side s, Pt p) {
  switch (s) {
    case Top: return {p.x, p.y};
    case Right: return {p.y, F.W - p.x};
    case Bottom: return {F.W - p.x, F.H - p.y};
    default: return {F.H - p.y, p.x};
  }
}
Pt fromSide(const FrameCtx& F, Side s, double u, double v) {
  switch (s) {
    case Top: return {u, v};
    case Right: return {F.W - v, u};
    case Bottom: return {F.W - u, F.H - v};
    default: return {v, F.H - u};
  }
}

bool fansOnly(const Layout& L) { return L.variant == "Quatre coins" || L.variant == "Coins fleuris"; }
bool hasFans(const Layout& L) { return fansOnly(L) || L.variant == "Coins opposés"; }
double fanRadius(const FrameCtx& F) {
  return F.L->variant == "Coins opposés" ? F.W * 0.32 : F.W * 0.3;
}
bool crownSun(const Layout& L) { return L.variant == "Couronne et base"; }

// How far the band of a run reaches at u along its side, against its whole depth: 1 along the
// run, coming back to 0 where it stops short of a corner.
double runReach(const FrameCtx& F, const Seg& s, double u) {
  const double len = sideLen(F, s.side), u0 = s.t0 * len, u1 = s.t1 * len;
  if ((s.t0 > 0 && u < u0) || (s.t1 < 1 && u > u1)) return 0;
  const bool soft = F.L->soft;
  const double Lt = soft ? std::max(F.sideD(s.side), (u1 - u0) - F.sideD(s.side) * 0.9)
                         : std::min(F.sideD(s.side) * 1.7, (u1 - u0) * 0.5);
  double k = 1;
  if (s.t0 > 0) k = std::min(k, (u - u0) / Lt);
  if (s.t1 < 1) k = std::min(k, (u1 - u) / Lt);
  k = std::clamp(k, 0.0, 1.0);
  return soft ? std::sin(k * kPi / 2) : std::sqrt(1 - (1 - k) * (1 - k));
}

double bandInk(const FrameCtx& F, const Seg& s, Pt p) {
  Pt q = toSide(F, s.side, p);
  double reach = runReach(F, s, q.x);
  if (reach <= 0 || q.y < 0) return 0;
  double D = F.sideD(s.side) * 1.08 * reach;
  return std::max(0.0, 1 - q.y / D) * (0.25 + 0.75 * reach);
}

Pt cornerPoint(const FrameCtx& F, int k) { return {k == 1 || k == 2 ? double(F.W) : 0.0, k >= 2 ? double(F.H) : 0.0}; }

// The run that draws corner k's fan: the top or bottom one reaching it, else the side one.
int fanOwner(const Layout& L, int k) {
  const Side hs = k <= 1 ? Top : Bottom, vs = (k == 0 || k == 3) ? Left : Right;
  // Corner k is where side k starts and side k - 1 ends.
  auto reaches = [&](Side s) {
    for (size_t i = 0; i < L.segs.size(); ++i) {
      const Seg& g = L.segs[i];
      if (g.side != s) continue;
      if (int(s) == k && g.t0 <= 0) return int(i);
      if ((int(s) + 1) % 4 == k && g.t1 >= 1) return int(i);
    }
    return -1;
  };
  int h = reaches(hs);
  return h >= 0 ? h : reaches(vs);
}

// The ink at p and the index of the run that draws it.
double inkAt(const FrameCtx& F, Pt p, int& owner) {
  const Layout& L = *F.L;
  double best = 0;
  owner = -1;
  if (!fansOnly(L))
    for (size_t i = 0; i < L.segs.size(); ++i) {
      double k = bandInk(F, L.segs[i], p);
      if (k > best) best = k, owner = int(i);
    }
  if (hasFans(L)) {
    const double R = fanRadius(F);
    for (int c = 0; c < 4; ++c) {
      int o = fanOwner(L, c);
      if (o < 0) continue;
      Pt O = cornerPoint(F, c);
      double rho = std::hypot(p.x - O.x, p.y - O.y) / R;
      double k = rho < 1 ? std::min(1.0, 1.3 * (1 - rho)) : 0;
      if (k > best) best = k, owner = o;
    }
  }
  if (crownSun(L)) {
    // A half sun of dots over the middle of the top, and a smaller one under the picture.
    for (int c = 0; c < 2; ++c) {
      Side sd = c ? Bottom : Top;
      for (size_t i = 0; i < L.segs.size(); ++i) {
        if (L.segs[i].side != sd) continue;
        Pt O{F.W / 2.0, c ? double(F.H) : 0.0};
        double R = F.H * (c ? 0.085 : 0.1);
        double rho = std::hypot(p.x - O.x, (p.y - O.y) * 1.15) / R;
        double k = rho < 1 ? std::pow(1 - rho, 0.9) : 0;
        if (k > best) best = k, owner = int(i);
      }
    }
  }
  return best;
}

// The paper the dots are printed on: where the ink passes kGround, a solid ground with a
// rule along the frame's edge. It follows the same field, so it thins out where the band
// does and turns the corners with it.
constexpr double kGround = 0.3;

bool negative(const Layout& L) { return L.variant == "Inversé"; }

void groundPath(FrameCtx& F, const Seg& s) {
  cairo_t* cr = F.cr;
  const Layout& L = *F.L;
  const double len = sideLen(F, s.side), D = F.sideD(s.side);
  int self = -1;
  for (size_t i = 0; i < L.segs.size(); ++i)
    if (&L.segs[i] == &s) self = int(i);
  if (!fansOnly(L)) {
    // Along the run, into the corner squares where it turns one.
    const double from = s.t0 <= 0 ? -D : s.t0 * len, to = s.t1 >= 1 ? len + D : s.t1 * len;
    const int n = 96;
    Pt p0 = fromSide(F, s.side, from, -2);
    cairo_move_to(cr, p0.x, p0.y);
    for (int i = 0; i <= n; ++i) {
      double u = from + (to - from) * i / n;
      double reach = runReach(F, s, std::clamp(u, 0.0, len));
      double k = 0.25 + 0.75 * reach, v = k > kGround && reach > 0 ? D * 1.08 * reach * (1 - kGround / k) : 0;
      Pt q = fromSide(F, s.side, u, v);
      cairo_line_to(cr, q.x, q.y);
    }
    Pt p1 = fromSide(F, s.side, to, -2);
    cairo_line_to(cr, p1.x, p1.y);
    cairo_close_path(cr);
  }
  if (hasFans(L)) {
    const double R = fanRadius(F) * (1 - kGround / 1.3);
    for (int c = 0; c < 4; ++c) {
      if (fanOwner(L, c) != self) continue;
      Pt O = cornerPoint(F, c);
      cairo_new_sub_path(cr);
      cairo_arc(cr, O.x, O.y, R, 0, 2 * kPi);
    }
  }
}

void ground(FrameCtx& F, const Seg& s) {
  cairo_t* cr = F.cr;
  const bool neg = negative(*F.L);
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  groundPath(F, s);
  setCol(cr, neg ? F.pal.dark : hex("#fff4e0"));
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  // The rule along the edge, a fine line inside it.
  const double D = F.sideD(s.side), rw = D * 0.07;
  double x, y, w, h;
  F.segRect(s, rw, x, y, w, h);
  for (Side sd : {Top, Right, Bottom, Left}) {
    Seg edge{sd, 0, 1};
    F.segRect(edge, F.sideD(sd) * 0.07, x, y, w, h);
    cairo_rectangle(cr, x, y, w, h);
  }
  setCol(cr, neg ? F.pal.at(1) : F.pal.dark);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void dotsRun(FrameCtx& F, const Seg& s) {
  int self = -1;
  for (size_t i = 0; i < F.L->segs.size(); ++i)
    if (&F.L->segs[i] == &s) self = int(i);
  // The paper under every run first, so that no run's ground covers another's dots.
  if (self == 0)
    for (auto& g : F.L->segs) ground(F, g);
  const double mean = (F.sideD(Top) + F.sideD(Right) + F.sideD(Bottom) + F.sideD(Left)) / 4;
  // Whole steps across the frame, so the lattice sits the same way at every edge.
  const double step = mean / 4.6;
  const double sx = F.W / std::round(F.W / step), sy = F.H / std::round(F.H / step);
  halftoneDots(
      F.cr, 0, 0, F.W, F.H, sx, sy,
      [&](Pt p, int, int) {
        int owner;
        double k = inkAt(F, p, owner);
        return owner == self ? k : 0.0;
      },
      [&](Pt, int, int) { return negative(*F.L) ? F.pal.at(2) : F.pal.at(1); },
      // The negative's dots stay apart, so that its dark ground shows all through the ramp.
      negative(*F.L) ? 0.5 : 0.68);
}

void dotsCluster(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const double light = kPi / 4;  // lit from the upper left: the dots gather to the lower right
  const double S = a.size;
  const int shift = r.irange(0, 4);
  auto colour = [&](int k) { return F.pal.at(size_t(k + shift)); };
  auto disc = [&](Pt c, double rad, int k) { popDisc(cr, c.x, c.y, rad, colour(k), colour(k + 2), F.pal.dark, light); };
  if (a.role == Role::Corner) {
    Pt c = medalCentre(F, a, S * 0.3);
    if (a.main) {
      // A burst, a big disc on it and a medium one overlapping it along the edge.
      // A pop-art burst behind the big disc.
      const int n = 18;
      for (int i = 0; i < 2 * n; ++i) {
        Pt q = c + polar(S * (i % 2 ? 0.27 : 0.36) * (i % 4 == 0 ? 1.06 : 1.0), r.range(-0.01, 0.01) + i * kPi / n);
        if (i) cairo_line_to(cr, q.x, q.y);
        else cairo_move_to(cr, q.x, q.y);
      }
      cairo_close_path(cr);
      setCol(cr, negative(*F.L) ? F.pal.at(1) : F.pal.at(2));
      cairo_fill_preserve(cr);
      setCol(cr, F.pal.dark);
      cairo_set_line_width(cr, std::max(1.2, S * 0.012));
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
      cairo_stroke(cr);
      disc(c, S * 0.24, 0);
      disc(c + polar(S * 0.27, a.a0 + 0.35), S * 0.12, 1);
    } else {
      disc(c, S * 0.22, 4);
    }
  } else {
    // A row of discs, largest in the middle.
    double dir = a.role == Role::Crown ? 1 : -1;
    Pt c = medalCentre(F, a, S * 0.2);
    for (int k : {-1, 1}) disc({c.x + k * S * 0.18, c.y - dir * S * 0.03}, S * 0.08, k + 3);
    disc(c, S * 0.13, 0);
  }
}

}  // namespace art::table
