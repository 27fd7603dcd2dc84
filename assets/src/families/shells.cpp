// Shells ("coquillages"), as the tide leaves them.
//
// A strip of pale sand round the photo, wetter and darker towards the water, ending where
// the last wave stopped: a meandering edge of broken, lacy foam over a film of water, never
// a straight rule. Along each run the finds lie in little groups and alone with bare sand
// between, six kinds (scallop, cowrie, conch, auger, sand dollar, starfish) with strands of
// wrack and pebbles, and one or two large shells drawn in the round (a banded cockle, a
// glossy moon snail, a conch) each in its own soft shadow. The corners gather the biggest
// finds in a heap laid along the two arms of sand that meet there, so that it stays on the
// beach; where a run stops short, its sand ends in the same foam. Coins doux is a cove in
// each corner instead: a round bay of sand whose shore tapers away along both edges.
// Palette: bleached pinks and creams on warm sand, coral starfish, olive wrack, white foam.
// The ten variants follow the layouts.
#include "families/builders.h"
#include "families/sides.h"
#include "motifs/beach.h"
#include "motifs/tideshells.h"

#include <algorithm>

namespace art::table {

namespace {

constexpr double kReach = 0.64;  // the wave's reach on the sand, in band depths

// A find lying on the sand: its shadow first, down and to the right of it.
void shadowUnder(cairo_t* cr, Pt c, double r, double squash = 1.0) {
  sandShadow(cr, c.x + r * 0.12, c.y + r * 0.16, r * 1.08, r * 1.0 * squash, 0, 0.3);
}

// One of the small finds of a run, `kind` 0-5, lying with `alongA` along the band.
void smallFind(cairo_t* cr, Rng& r, const FrameCtx& F, int kind, Pt c, double rr, double tilt, double alongA, Pt in) {
  Col sc = F.pal.at(size_t(r.irange(0, 3)));
  switch (kind) {
    case 0:
      shadowUnder(cr, c, rr * 0.95);
      scallopShell(cr, c.x, c.y, rr, tilt * 0.4 + std::atan2(-in.y, -in.x) + kPi / 2, sc);
      break;
    case 1:
      shadowUnder(cr, c, rr * 0.75, 0.7);
      cowrie(cr, r, c.x, c.y, rr * 0.75, tilt, mix(hex("#b98258"), sc, 0.3));
      break;
    case 2:
      shadowUnder(cr, c, rr * 0.85, 0.7);
      conch(cr, c.x, c.y, rr * 0.95, alongA, hex("#f0caa6"));
      break;
    case 3:
      shadowUnder(cr, c, rr * 0.6, 0.5);
      augerShell(cr, c.x, c.y, rr * 1.0, alongA, mix(hex("#c99a72"), sc, 0.4));
      break;
    case 4:
      shadowUnder(cr, c, rr * 0.8);
      sandDollar(cr, c.x, c.y, rr * 0.8, tilt, hex("#efe2c6"));
      break;
    default:
      shadowUnder(cr, c, rr * 0.75);
      starfish(cr, c.x, c.y, rr * 0.85, tilt, r.chance(0.6) ? hex("#e07a5f") : hex("#e9a15a"));
      break;
  }
}

// A large shell drawn in the round, `rr` its radius.
void bigFind(cairo_t* cr, Rng& r, const FrameCtx& F, int kind, Pt c, double rr, double alongA, Pt in) {
  switch (kind % 3) {
    case 0: {
      shadowUnder(cr, c, rr);
      Col cc = r.chance(0.5) ? F.pal.at(1) : mix(F.pal.at(0), F.pal.at(3), r.range(0.2, 0.5));
      // The hinge towards the frame's edge, give or take, as a shell washed up lies.
      modelledCockle(cr, r, c.x, c.y, rr, std::atan2(-in.y, -in.x) - kPi / 2 + r.range(-0.5, 0.5), cc);
      break;
    }
    case 1:
      shadowUnder(cr, c, rr * 0.95, 0.95);
      moonSnail(cr, r, c.x, c.y, rr * 0.9, r.range(-0.6, 0.6), r.chance(0.5) ? hex("#e9cfae") : hex("#dcb79a"));
      break;
    default:
      shadowUnder(cr, c, rr * 0.9, 0.65);
      conch(cr, c.x, c.y, rr * 1.15, alongA, hex("#f2c7a2"));
      break;
  }
}

void sandRun(FrameCtx& F, const Seg& s, Rng& r) {
  if (F.L->soft) return;  // the coves draw soft corners whole
  cairo_t* cr = F.cr;
  const double D = F.D, L = sideLen(F, s.side);
  double ua, ub;
  bool ra, rb;
  readingSpan(F, s, ua, ub, ra, rb);
  const Pt in = s.side == Top ? Pt{0, 1} : s.side == Bottom ? Pt{0, -1} : s.side == Left ? Pt{1, 0} : Pt{-1, 0};
  const Pt along{in.y, -in.x};
  // The wave's reach meanders, coming back to the same depth at the frame's corners so that
  // two sides meeting there join.
  Rng wr = r.sub("wave");
  const double p1 = wr.range(0, 2 * kPi), p2 = wr.range(0, 2 * kPi), l1 = D * wr.range(0.35, 0.5), l2 = D * wr.range(0.14, 0.2);
  auto reach = [&](double u) {
    double f = std::clamp(std::min(u, L - u) / (D * 1.3), 0.0, 1.0);
    f = f * f * (3 - 2 * f);
    return D * (kReach + f * (0.065 * std::sin(u / l1 + p1) + 0.022 * std::sin(u / l2 + p2)));
  };
  std::vector<Pt> edge;
  const double u0 = ua - D * 0.5, u1 = ub + D * 0.5;
  for (double u = u0; u < u1 + D * 0.03; u += D * 0.03) edge.push_back(sidePt(F, s.side, u, reach(u)));
  auto sand = [&]() {
    Pt p = sidePt(F, s.side, u0, -2);
    cairo_move_to(cr, p.x, p.y);
    p = sidePt(F, s.side, u1, -2);
    cairo_line_to(cr, p.x, p.y);
    for (size_t i = edge.size(); i-- > 0;) cairo_line_to(cr, edge[i].x, edge[i].y);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  sand();
  cairo_clip(cr);
  double x, y, w, h;
  F.segRect(s, D * 0.72, x, y, w, h);
  setCol(cr, hex("#eedcbc"));
  cairo_paint(cr);
  for (int i = 0; i < int(w * h / (60 * F.u * F.u)); ++i) {
    cairo_arc(cr, x + r.uni() * w, y + r.uni() * h, F.u * r.range(0.6, 1.4), 0, 2 * kPi);
    setCol(cr, hex("#c8a878"), 0.6);
    cairo_fill(cr);
  }
  {
    // Wet sand, a shade darker and smoother, towards the water.
    Pt o = sidePt(F, s.side, (ua + ub) / 2, 0), e = sidePt(F, s.side, (ua + ub) / 2, D * (kReach + 0.07));
    cairo_pattern_t* g = cairo_pattern_create_linear(o.x, o.y, e.x, e.y);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.8, 0.68, 0.5, 0.42);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.74, 0.63, 0.48, 0.6);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
  foamLace(cr, wr, edge, in, D * 0.3);

  // Where the corner clusters lie the run leaves the sand to them.
  auto nearCluster = [&](Pt p, double reachPx) {
    for (auto& a : F.L->anchors)
      if (a.role == Role::Corner && std::hypot(p.x - a.x, p.y - a.y) < a.size * 0.8 + reachPx) return true;
    return false;
  };
  // One or two large shells per run, in the round.
  std::vector<double> feats;
  const double runLen = ub - ua;
  const int nf = runLen > D * 6 ? 2 : runLen > D * 2.6 ? 1 : 0;
  // Cockles most often, a moon snail or a conch now and then.
  auto pickBig = [&]() { double u = r.uni(); return u < 0.5 ? 0 : u < 0.75 ? 1 : 2; };
  for (int k = 0; k < nf; ++k) {
    double fu = ua + runLen * (nf == 1 ? r.range(0.35, 0.65) : k == 0 ? r.range(0.22, 0.4) : r.range(0.6, 0.78));
    double rr = D * r.range(0.37, 0.43);
    Pt c = sidePt(F, s.side, fu, D * r.range(0.37, 0.41));
    if (nearCluster(c, rr)) continue;
    feats.push_back(fu);
    double alongA = std::atan2(along.y, along.x) + (r.chance(0.5) ? 0 : kPi) + r.range(-0.3, 0.3);
    bigFind(cr, r, F, pickBig(), c, rr, alongA, in);
  }
  // The small finds at uneven gaps, in little groups and alone.
  const double step = D * 0.1;
  double next = ua + D * r.range(0.2, 0.8);
  int last = -1;
  for (double at = ua; at < ub; at += step) {
    if (at < next) continue;
    // Now and then a bare stretch of sand, so that the big shells have room.
    next = at + D * (r.chance(0.14) ? r.range(2.0, 2.8) : r.range(0.7, 1.45));
    bool clear = true;
    for (double fu : feats)
      if (std::abs(fu - at) < D * 0.85) clear = false;
    if (!clear) continue;
    Pt c = sidePt(F, s.side, at, D * (0.34 + r.range(-0.06, 0.06)));
    if (r.chance(0.4)) {
      double sa = std::atan2(along.y, along.x) + (r.chance(0.5) ? 0 : kPi) + r.range(-0.35, 0.35);
      Pt b = c - polar(D * 0.35, sa);
      seaweed(cr, r, b.x, b.y, D * r.range(0.6, 1.0), sa, r.chance(0.5) ? hex("#4f6b3a") : hex("#6e5e30"));
    }
    int kind = r.irange(0, 5);
    if (kind == last) kind = (kind + 1 + r.irange(0, 3)) % 6;
    last = kind;
    double rr = D * r.range(0.26, 0.36), tilt = r.range(-kPi, kPi);
    double alongA = std::atan2(along.y, along.x) + (r.chance(0.5) ? 0 : kPi) + r.range(-0.35, 0.35);
    smallFind(cr, r, F, kind, c, rr, tilt, alongA, in);
    // A smaller find beside it, or a pebble or two.
    int extra = r.irange(0, 2);
    for (int k = 0; k < extra; ++k) {
      Pt q = c + along * (D * r.range(0.3, 0.5) * (r.chance(0.5) ? 1 : -1)) + in * (D * r.range(-0.1, 0.1));
      double qr = D * r.range(0.08, 0.14);
      switch (r.irange(0, 3)) {
        case 0: pebble(cr, r, q.x, q.y, qr, r.chance(0.5) ? hex("#b7b0a4") : hex("#9aa3a6")); break;
        case 1:
          shadowUnder(cr, q, qr, 0.7);
          cowrie(cr, r, q.x, q.y, qr, r.range(0, kPi), hex("#d9a07a"));
          break;
        case 2:
          shadowUnder(cr, q, qr * 1.1);
          scallopShell(cr, q.x, q.y, qr * 1.2, r.range(-kPi, kPi), F.pal.at(size_t(r.irange(0, 4))));
          break;
        default: augerShell(cr, q.x, q.y, qr * 1.3, alongA + r.range(-0.3, 0.3), hex("#d7b08a")); break;
      }
    }
  }
}

// How far from corner k the sand of `side` runs at its full depth (0 when no run reaches k).
double sandFrom(const FrameCtx& F, Side side, int k) {
  double best = 0;
  for (auto& o : F.L->segs) {
    if (o.side != side) continue;
    double ua, ub;
    bool ra, rb;
    readingSpan(F, o, ua, ub, ra, rb);
    if (!((ra && cornerAt(side, false) == k) || (rb && cornerAt(side, true) == k))) continue;
    double len = ub - ua;
    bool whole = ra && rb;
    best = std::max(best, whole ? len : F.L->soft ? len * 0.5 : len - F.D * 0.35);
  }
  return best;
}

// A soft corner is a cove: a round bay of sand in the corner whose shore tapers away along
// both edges, the lacy foam following the shore, the finds set along it and thinning out
// with the sand, a cockle and a starfish in the corner. It is drawn whole here; the soft
// runs under it leave the sand to it.
void sandCove(FrameCtx& F, const Anchor& a, Rng& r, int k) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  const Pt O{k == 1 || k == 2 ? double(F.W) : 0.0, k >= 2 ? double(F.H) : 0.0};
  const Pt ex{k == 1 || k == 2 ? -1.0 : 1.0, 0}, ey{0, k >= 2 ? -1.0 : 1.0};
  const double R2 = F.W * r.range(0.38, 0.42), R1 = F.W * (a.main ? 0.19 : 0.17), p = 0.74;
  const double ph1 = r.range(0, 2 * kPi), ph2 = r.range(0, 2 * kPi);
  // The shore: round near the corner, running out along each edge.
  std::vector<Pt> shore, seas;
  std::vector<double> thick;
  const int n = 160;
  for (int i = 0; i <= n; ++i) {
    double th = kPi / 2 * i / n;
    double c = std::cos(th), s = std::sin(th);
    double rho = std::max(R1, R2 / std::pow(std::pow(c, p) + std::pow(s, p), 1 / p));
    rho *= 1 + 0.03 * std::sin(5 * th + ph1) * std::sin(2 * th) + 0.015 * std::sin(13 * th + ph2);
    shore.push_back(O + ex * (rho * c) + ey * (rho * s));
    thick.push_back(std::min(rho * c, rho * s));
  }
  for (size_t i = 0; i < shore.size(); ++i) {
    Pt q0 = shore[i > 0 ? i - 1 : 0], q1 = shore[std::min(i + 1, shore.size() - 1)];
    Pt t{q1.x - q0.x, q1.y - q0.y};
    double l = std::max(1e-9, std::hypot(t.x, t.y));
    Pt nrm{-t.y / l, t.x / l};
    Pt away = shore[i] - O;
    if (nrm.x * away.x + nrm.y * away.y < 0) nrm = nrm * -1;
    seas.push_back(nrm);
  }
  auto bay = [&]() {
    cairo_move_to(cr, O.x, O.y);
    for (auto& q : shore) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  bay();
  cairo_clip(cr);
  setCol(cr, hex("#eedcbc"));
  cairo_paint(cr);
  for (int i = 0; i < int(R2 * R2 * 0.5 / (60 * F.u * F.u)); ++i) {
    Pt q = O + ex * (r.uni() * R2) + ey * (r.uni() * R2);
    cairo_arc(cr, q.x, q.y, F.u * r.range(0.6, 1.4), 0, 2 * kPi);
    setCol(cr, hex("#c8a878"), 0.6);
    cairo_fill(cr);
  }
  // Wet sand along the shore, lighter towards the water so that the shore is no contour.
  for (int w = 0; w < 2; ++w) {
    for (size_t i = 0; i < shore.size(); ++i) {
      if (i) cairo_line_to(cr, shore[i].x, shore[i].y);
      else cairo_move_to(cr, shore[i].x, shore[i].y);
    }
    // A wide band of wet sand, and by the water a pale sheen where it mirrors the sky.
    if (w) cairo_set_source_rgba(cr, 0.9, 0.88, 0.84, 0.55);
    else cairo_set_source_rgba(cr, 0.8, 0.69, 0.53, 0.18);
    cairo_set_line_width(cr, D * (w ? 0.24 : 0.95));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  foamLace(cr, r, shore, seas, D * 0.3);
  // Finds along the shore, in from it, smaller as the sand thins.
  size_t i = size_t(r.irange(4, 10));
  int kind = r.irange(0, 5);
  while (i < shore.size()) {
    double t = thick[i];
    double rr = std::min(D * r.range(0.24, 0.34), t * 0.3);
    Pt dirIn = seas[i] * -1;
    Pt c = shore[i] + dirIn * (std::min(t * 0.5, D * 0.42) + rr * 0.2);
    // The corner's own middle is the cockle's.
    double fromO = std::hypot(c.x - O.x, c.y - O.y);
    const size_t mid = shore.size() / 2;
    const bool byBig = (i > mid ? i - mid : mid - i) < shore.size() / 9;
    if (rr > D * 0.07 && fromO > R1 * 0.75 && !byBig) {
      double alongA = std::atan2(seas[i].x, -seas[i].y) + r.range(-0.3, 0.3);
      if (r.chance(0.25)) pebble(cr, r, c.x, c.y, rr * 0.45, r.chance(0.5) ? hex("#b7b0a4") : hex("#9aa3a6"));
      else smallFind(cr, r, F, kind++ % 6, c, rr, r.range(-kPi, kPi), alongA, dirIn);
    }
    i += size_t(std::max(3.0, (rr * 2.1 + D * r.range(0.05, 0.35)) / (R2 * kPi / 2 / n)));
  }
  const double rr = D * (a.main ? 0.5 : 0.44);
  Pt c = O + (ex + ey) * (R1 * 0.36);
  // A large find on the bay's widest sand, by the shore.
  {
    size_t m = shore.size() / 2 + size_t(r.irange(-12, 12));
    double br = D * r.range(0.4, 0.46);
    Pt bc = shore[m] - seas[m] * (br * 1.25);
    bigFind(cr, r, F, r.chance(0.5) ? 1 : 2, bc, br, std::atan2(seas[m].x, -seas[m].y), seas[m] * -1);
  }
  shadowUnder(cr, c, rr);
  modelledCockle(cr, r, c.x, c.y, rr, std::atan2(-(ex.y + ey.y), -(ex.x + ey.x)) - kPi / 2 + r.range(-0.3, 0.3),
                 a.main ? F.pal.at(1) : mix(F.pal.at(0), F.pal.at(3), r.range(0.2, 0.5)));
  Pt st = c + ex * (R1 * 0.55) + ey * (R1 * 0.12);
  shadowUnder(cr, st, rr * 0.5);
  starfish(cr, st.x, st.y, rr * 0.5, r.range(0, 1), r.chance(0.5) ? hex("#e07a5f") : hex("#e9a15a"));
}

// A corner's heap, laid along the two arms of sand that meet there: the biggest find in the
// corner, the others going out along both edges, smaller as they go, wrack under them.
void sandHeap(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
  const Side hs = k <= 1 ? Top : Bottom, vs = (k == 0 || k == 3) ? Left : Right;
  if (a.role != Role::Corner) return;
  if (F.L->soft) {
    sandCove(F, a, r, k);
    return;
  }
  const double Dh = F.sideD(hs), Dv = F.sideD(vs), S = a.size;
  const Pt O{k == 1 || k == 2 ? double(F.W) : 0.0, k >= 2 ? double(F.H) : 0.0};
  const Pt ex{k == 1 || k == 2 ? -1.0 : 1.0, 0}, ey{0, k >= 2 ? -1.0 : 1.0};
  auto pos = [&](double x, double y) { return O + ex * x + ey * y; };
  // Wrack along both arms from the corner.
  for (int arm = 0; arm < 2; ++arm) {
    Pt dir = arm ? ey : ex;
    double da = arm ? Dv : Dh;
    Pt b = pos(Dv * 0.3, Dh * 0.3) + (arm ? ex : ey) * (da * r.range(-0.05, 0.1));
    seaweed(cr, r, b.x, b.y, S * r.range(0.45, 0.6), std::atan2(dir.y, dir.x) + r.range(-0.12, 0.12), arm ? hex("#4f6b3a") : hex("#6e5e30"));
  }
  // Out along each arm, the finds get smaller.
  struct Item {
    Pt c;
    double rr, alongA;
    int kind;
    bool big;
    Pt in;
  };
  std::vector<Item> items;
  int kinds[2][5] = {{2, 4, 5, 1, 3}, {3, 0, 5, 4, 1}};
  if (r.chance(0.5)) std::swap(kinds[0], kinds[1]);
  for (int arm = 0; arm < 2; ++arm) {
    const Pt dir = arm ? ey : ex, inn = arm ? ex : ey;
    const double da = arm ? Dv : Dh, start = arm ? Dh : Dv;
    // Not past the end of the sand along this edge.
    const double sand = sandFrom(F, arm ? vs : hs, k), end = std::min(S * 0.9, sand > 0 ? sand : S * 0.5);
    double d = start * 0.95;
    int i = 0;
    bool firstBig = a.main || S > F.W * 0.2;
    while (d < end && i < (a.main ? 5 : 4)) {
      double fall = 1.0 - 0.45 * std::clamp((d - start) / std::max(da, end - start), 0.0, 1.0);
      bool big = i == 0 && firstBig;
      double rr = da * (big ? r.range(0.36, 0.42) : r.range(0.25, 0.31)) * fall;
      if (d + rr * 1.6 > end) break;
      Pt c = pos(0, 0) + dir * (d + rr) + inn * (da * r.range(0.33, 0.38));
      double alongA = std::atan2(dir.y, dir.x) + (r.chance(0.5) ? 0 : kPi) + r.range(-0.25, 0.25);
      items.push_back({c, rr, alongA, big ? (r.chance(0.6) ? 2 : 1) : kinds[arm][i], big, inn});
      d += rr * 2 + da * r.range(0.05, 0.3);
      ++i;
    }
  }
  // Pebbles between them.
  const double reachH = std::min(S * 0.7, std::max(Dv, sandFrom(F, hs, k) - Dh * 0.3));
  const double reachV = std::min(S * 0.7, std::max(Dh, sandFrom(F, vs, k) - Dv * 0.3));
  for (int p = 0; p < 3; ++p) {
    Pt q = p % 2 ? pos(Dv * r.range(0.2, 0.5), reachV * r.range(0.45, 1.0)) : pos(reachH * r.range(0.45, 1.0), Dh * r.range(0.2, 0.5));
    pebble(cr, r, q.x, q.y, std::min(Dh, Dv) * r.range(0.07, 0.1), hex("#b7b0a4"));
  }
  // Drawn from the far ends in, so that the corner's shell lies over the others.
  std::sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.rr < y.rr; });
  for (auto& it : items) {
    if (it.big) bigFind(cr, r, F, it.kind, it.c, it.rr, it.alongA, it.in);
    else smallFind(cr, r, F, it.kind, it.c, it.rr, r.range(-kPi, kPi), it.alongA, it.in);
  }
  // The corner's own shell, the biggest of the heap, on the square where the arms meet.
  double rr = std::min(Dh, Dv) * (a.main && S > F.W * 0.3 ? 0.56 : S > F.W * 0.2 ? 0.47 : 0.4);
  Pt c = pos(Dv * 0.45, Dh * 0.45);
  shadowUnder(cr, c, rr);
  modelledCockle(cr, r, c.x, c.y, rr, std::atan2(-(ex.y + ey.y), -(ex.x + ey.x)) - kPi / 2 + r.range(-0.3, 0.3),
                 a.main ? F.pal.at(1) : mix(F.pal.at(0), F.pal.at(3), 0.4));
}

// Where a run stops short of a corner the band comes back to the edge along a curve (short
// and round, or long for Coins doux): the water comes in over that end of the sand too, so
// its foam follows the curve. The curve is the one the band is clipped to.
void sandEnd(FrameCtx& F, const Seg& s, Pt at, double out, Rng& r) {
  const bool soft = F.L && F.L->soft;
  if (soft) return;
  const double D = F.D, len = sideLen(F, s.side) * (s.t1 - s.t0);
  const double Lt = soft ? std::max(D, len - D * 0.9) : std::min(D * 0.9, len * 0.5);
  const Pt in = s.side == Top ? Pt{0, 1} : s.side == Bottom ? Pt{0, -1} : s.side == Left ? Pt{1, 0} : Pt{-1, 0};
  const Pt dir = polar(1, out), tip = at - in * (D * 0.4);
  auto profile = [&](double x) { return soft ? x * x * (3 - 2 * x) : std::sqrt(1 - (1 - x) * (1 - x)); };
  auto curve = [&](double x) { return tip - dir * (Lt * x) + in * (D * profile(x)); };
  std::vector<Pt> edge, seas;
  const int n = 40;
  for (int i = 0; i <= n; ++i) {
    double x = double(i) / n;
    if (D * profile(x) > D * (kReach + 0.02)) break;
    Pt p = curve(x), a = curve(std::max(0.0, x - 0.01)), b = curve(std::min(1.0, x + 0.01));
    // Away from the sand: the normal of the curve on the side the run is not.
    Pt t{b.x - a.x, b.y - a.y};
    double l = std::max(1e-9, std::hypot(t.x, t.y));
    Pt nrm{-t.y / l, t.x / l};
    if (nrm.x * dir.x + nrm.y * dir.y + (nrm.x * in.x + nrm.y * in.y) * 0.2 < 0) nrm = nrm * -1;
    edge.push_back(p);
    seas.push_back(nrm);
  }
  foamLace(F.cr, r, edge, seas, D * 0.3);
}

}  // namespace

Family tideShells() {
  Family f;
  f.prefix = "coquillages";
  f.clipRuns = true;
  f.pal = pal({"#f3d9c4", "#e8b4a0", "#f7e8d0", "#d98c6c", "#a7d4d8"}, "#8ab7a0", "#e2c49a", "#5a3a2a");
  f.depth = 0.12;
  f.seg = sandRun;
  f.anchor = sandHeap;
  f.cap = sandEnd;
  return f;
}

}  // namespace art::table
