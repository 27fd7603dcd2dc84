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
  return soft ? k * k * (3 - 2 * k) : std::sqrt(1 - (1 - k) * (1 - k));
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

// The stretch of the navy ribbon along a run, in u: from a corner, or from a little way in
// from a cut end, where it ends round.
void ribbon(FrameCtx& F, const Seg& s) {
  cairo_t* cr = F.cr;
  const double len = sideLen(F, s.side), D = F.sideD(s.side);
  const double rd = D * 0.1;
  double u0 = s.t0 * len, u1 = s.t1 * len;
  const bool cut0 = s.t0 > 0, cut1 = s.t1 < 1;
  const double R = fanRadius(F);
  if (fansOnly(*F.L)) {
    // Round each corner, only as far as its fan.
    if (!cut0) u1 = std::min(u1, R * 0.72);
    if (!cut1) u0 = std::max(u0, len - R * 0.72);
  } else {
    const double Lt = F.L->soft ? (u1 - u0) * 0.55 : std::min(D * 1.7, (u1 - u0) * 0.5);
    if (cut0) u0 += Lt * 0.45;
    if (cut1) u1 -= Lt * 0.45;
  }
  if (u1 - u0 < rd) return;
  // Where the run turns a corner the ribbon keeps to its side of the corner's diagonal.
  const Side prev = Side((int(s.side) + 3) % 4), next = Side((int(s.side) + 1) % 4);
  const double big = 4.0 * std::max(F.W, F.H);
  std::vector<Pt> own;
  if (!cut0 && u0 <= 0) {
    own.push_back(fromSide(F, s.side, -F.sideD(prev) * 0.1, -D * 0.1));
    own.push_back(fromSide(F, s.side, F.sideD(prev), D));
  } else {
    own.push_back(fromSide(F, s.side, -big, -D * 0.1));
    own.push_back(fromSide(F, s.side, -big, D));
  }
  if (!cut1 && u1 >= len) {
    own.push_back(fromSide(F, s.side, len - F.sideD(next), D));
    own.push_back(fromSide(F, s.side, len + F.sideD(next) * 0.1, -D * 0.1));
  } else {
    own.push_back(fromSide(F, s.side, big, D));
    own.push_back(fromSide(F, s.side, big, -D * 0.1));
  }
  cairo_save(cr);
  cairo_move_to(cr, own[0].x, own[0].y);
  for (auto& q : own) cairo_line_to(cr, q.x, q.y);
  cairo_close_path(cr);
  cairo_clip(cr);
  // The ribbon's outline: straight on, past the frame's corner where it turns one, and a half
  // disc where it ends.
  const double a0 = u0 <= 0 ? -rd * 3 : u0, a1 = u1 >= len ? len + rd * 3 : u1;
  auto outline = [&](double inset) {
    double h = rd - inset;
    Pt p0 = fromSide(F, s.side, a0, -rd), p1 = fromSide(F, s.side, a1, -rd);
    cairo_move_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p1.x, p1.y);
    const int n = 12;
    // Along the inner edge, rounding the cut ends.
    std::vector<Pt> edge;
    if (a1 < len)
      for (int i = 0; i <= n; ++i) {
        double t = -kPi / 2 + kPi * i / n;  // from the edge round to the inner side
        edge.push_back(fromSide(F, s.side, a1 + std::cos(t) * h * 0.5, h * 0.5 + std::sin(t) * h * 0.5));
      }
    else edge.push_back(fromSide(F, s.side, a1, h));
    if (a0 > 0)
      for (int i = 0; i <= n; ++i) {
        double t = kPi / 2 + kPi * i / n;
        edge.push_back(fromSide(F, s.side, a0 + std::cos(t) * h * 0.5, h * 0.5 + std::sin(t) * h * 0.5));
      }
    else edge.push_back(fromSide(F, s.side, a0, h));
    for (auto& q : edge) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
  };
  outline(0);
  setCol(cr, F.pal.dark);
  cairo_fill(cr);
  // The fine white line along it, a little in from its inner edge.
  const double lw = std::max(1.0, D * 0.022);
  outline(lw * 2.2);
  setCol(cr, hex("#ffffff"), 0.95);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void dotsRun(FrameCtx& F, const Seg& s) {
  int self = -1;
  for (size_t i = 0; i < F.L->segs.size(); ++i)
    if (&F.L->segs[i] == &s) self = int(i);
  const double mean = (F.sideD(Top) + F.sideD(Right) + F.sideD(Bottom) + F.sideD(Left)) / 4;
  // Whole steps across the frame, so the lattice sits the same way at every edge.
  const double step = mean / 4.6;
  const double sx = F.W / std::round(F.W / step), sy = F.H / std::round(F.H / step);
  const size_t n = F.pal.c.size();
  halftoneDots(
      F.cr, 0, 0, F.W, F.H, sx, sy,
      [&](Pt p, int, int) {
        int owner;
        double k = inkAt(F, p, owner);
        return owner == self ? k : 0.0;
      },
      [&](Pt p, int, int) {
        // Rows of one colour each, following the band round its corners and ends.
        int owner;
        double k = inkAt(F, p, owner);
        return F.pal.at(size_t(std::clamp(int((1 - k) * n), 0, int(n) - 1)));
      });
  // The ribbon along the edge, the dots spilling out of it.
  ribbon(F, s);
}

void dotsCluster(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const double light = kPi / 4;  // lit from the upper left: the dots gather to the lower right
  const double S = a.size;
  const int shift = r.irange(0, 4);
  auto colour = [&](int k) { return F.pal.at(size_t(k + shift)); };
  auto disc = [&](Pt c, double rad, int k) { popDisc(cr, c.x, c.y, rad, colour(k), colour(k + 2), F.pal.dark, light); };
  if (a.role == Role::Corner) {
    Pt O{a.x, a.y};
    Pt c = medalCentre(F, a, S * 0.3);
    if (a.main) {
      // A big disc and two smaller ones rolling out along the edges.
      disc(O + polar(S * 0.66, a.a0 + 0.14), S * 0.1, 1);
      disc(O + polar(S * 0.6, a.a1 - 0.16), S * 0.075, 3);
      disc(O + polar(S * 0.84, a.a0 + 0.08), S * 0.05, 2);
      disc(c, S * 0.24, 0);
    } else {
      disc(O + polar(S * 0.62, a.a0 + 0.2), S * 0.11, 2);
      disc(c, S * 0.22, 4);
    }
  } else {
    // A row of discs, largest in the middle.
    double dir = a.role == Role::Crown ? 1 : -1;
    Pt c = medalCentre(F, a, S * 0.2);
    for (int k : {-2, 2, -1, 1}) {
      double ak = std::abs(k);
      disc({c.x + k * S * (ak > 1 ? 0.27 : 0.16), c.y - dir * S * 0.03 * ak}, S * (ak > 1 ? 0.05 : 0.08), k + 3);
    }
    disc(c, S * 0.13, 0);
  }
}

}  // namespace art::table
