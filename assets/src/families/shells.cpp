// Shells ("coquillages"), as the tide leaves them.
//
// A strip of pale sand round the photo, wetter and darker towards the water, ending where
// the last wave stopped: a meandering edge of broken, lacy foam over a film of water, never
// a straight rule. Along each run the finds lie in little groups and alone with bare sand
// between, six kinds (scallop, cowrie, conch, auger, sand dollar, starfish) with strands of
// wrack and pebbles, and one or two large shells drawn in the round (a banded cockle, a
// glossy moon snail, a conch) each in its own soft shadow. The corners gather the biggest
// finds in a heap laid along the two arms of sand that meet there, so that it stays on the
// beach. Palette: bleached pinks and creams on warm sand, coral starfish, olive wrack,
// white foam. The ten variants follow the layouts.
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
    next = at + D * r.range(0.7, 1.45);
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

// A corner's heap, laid along the two arms of sand that meet there: the biggest find in the
// corner, the others going out along both edges, smaller as they go, wrack under them.
void sandHeap(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
  const Side hs = k <= 1 ? Top : Bottom, vs = (k == 0 || k == 3) ? Left : Right;
  if (a.role != Role::Corner) return;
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
    const double da = arm ? Dv : Dh, start = arm ? Dh : Dv, end = S * 0.9;
    double d = start * 0.95;
    int i = 0;
    bool firstBig = a.main || S > F.W * 0.2;
    while (d < end && i < (a.main ? 5 : 4)) {
      double fall = 1.0 - 0.45 * std::clamp((d - start) / std::max(da, end - start), 0.0, 1.0);
      bool big = i == 0 && firstBig;
      double rr = da * (big ? r.range(0.36, 0.42) : r.range(0.25, 0.31)) * fall;
      Pt c = pos(0, 0) + dir * (d + rr) + inn * (da * r.range(0.33, 0.38));
      double alongA = std::atan2(dir.y, dir.x) + (r.chance(0.5) ? 0 : kPi) + r.range(-0.25, 0.25);
      items.push_back({c, rr, alongA, big ? (r.chance(0.6) ? 2 : 1) : kinds[arm][i], big, inn});
      d += rr * 2 + da * r.range(0.05, 0.3);
      ++i;
    }
  }
  // Pebbles between them.
  for (int p = 0; p < 3; ++p) {
    Pt q = p % 2 ? pos(Dv * r.range(0.2, 0.5), S * r.range(0.3, 0.7)) : pos(S * r.range(0.3, 0.7), Dh * r.range(0.2, 0.5));
    pebble(cr, r, q.x, q.y, std::min(Dh, Dv) * r.range(0.07, 0.1), hex("#b7b0a4"));
  }
  // Drawn from the far ends in, so that the corner's shell lies over the others.
  std::sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.rr < y.rr; });
  for (auto& it : items) {
    if (it.big) bigFind(cr, r, F, it.kind, it.c, it.rr, it.alongA, it.in);
    else smallFind(cr, r, F, it.kind, it.c, it.rr, r.range(-kPi, kPi), it.alongA, it.in);
  }
  // The corner's own shell, the biggest of the heap, on the square where the arms meet.
  double rr = std::min(Dh, Dv) * (a.main ? 0.56 : S > F.W * 0.2 ? 0.48 : 0.4);
  Pt c = pos(Dv * 0.45, Dh * 0.45);
  shadowUnder(cr, c, rr);
  modelledCockle(cr, r, c.x, c.y, rr, std::atan2(-(ex.y + ey.y), -(ex.x + ey.x)) - kPi / 2 + r.range(-0.3, 0.3),
                 a.main ? F.pal.at(1) : mix(F.pal.at(0), F.pal.at(3), 0.4));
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
  return f;
}

}  // namespace art::table
