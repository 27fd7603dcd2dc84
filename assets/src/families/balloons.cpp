// Hot-air balloons ("montgolfieres"): a festival morning over the photo.
//
// The band is open sky: balloons of five makes (broad stripes, a chequered band, harlequin
// diamonds, rings of colour, flame points) on teardrop, round and tall envelopes, under
// wicker boxes, round tubs and deep baskets, fly in little groups of two or three, one near
// and large, the others smaller and paler further off, with open sky between the groups.
// They keep close to the frame's outer edge, clouds of many shapes at their feet. In a
// corner one cloud wraps round along both edges, billowing, biggest where they meet, and a
// large balloon rises out of it with a smaller one behind; a run that stops trails off in
// a wisp of the same cloud.
// Palette: festival red, apricot, teal, saffron and slate blue, cream trim, white clouds.
// The ten variants follow the layouts; Quatre coins gathers the sky into its four corners,
// Bords latéraux and Haut et bas keep the groups to two sides.
#include "families/builders.h"
#include "families/sides.h"
#include "motifs/balloons.h"

#include <algorithm>

namespace art::table {

namespace {

const Col kCloud = hex("#eef4fa"), kCloudWarm = hex("#f6f2ec"), kCloudCool = hex("#e6edf5"), kTrim = hex("#f6e7c8");

// A cloud heap stretched to `sx` and squashed to `sy` about its foot.
void cloudAt(cairo_t* cr, Rng& r, double x, double y, double rad, double sx, double sy, Col c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, r.range(-0.08, 0.08));
  cairo_scale(cr, sx, sy);
  cloudBank(cr, r, 0, 0, rad, c);
  cairo_restore(cr);
}

// A cloud drawn as one body of puffs.
struct Puff {
  Pt c;
  double rad;
};

// Puffs along an edge from O in `dir`, `inn` pointing off the edge: big at O and smaller
// out along it, with a billow further in now and then.
void cloudArm(std::vector<Puff>& puffs, Rng& r, Pt O, Pt dir, Pt inn, double len, double R0) {
  double d = R0 * r.range(0.2, 0.5);
  bool big = true;
  while (d < len) {
    // A few big lobes swelling off the edge, smaller puffs between them.
    double f = 1.0 - 0.6 * d / len;
    double rad = R0 * f * (big ? r.range(0.95, 1.25) : r.range(0.45, 0.7));
    puffs.push_back({O + dir * d + inn * (rad * (big ? r.range(0.75, 1.05) : r.range(0.4, 0.8))), rad});
    if (big && r.chance(0.6)) {
      double br = rad * r.range(0.4, 0.6);
      puffs.push_back({O + dir * (d + rad * r.range(-0.4, 0.4)) + inn * (rad * r.range(1.2, 1.5) + br * 0.2), br});
    }
    d += rad * (big ? r.range(0.8, 1.05) : r.range(0.7, 1.0));
    big = !big || r.chance(0.2);
  }
}

// The puffs filled as one body lit from above, light on the top of each puff.
void cloudBody(cairo_t* cr, const std::vector<Puff>& puffs, Pt belly = {0, 0}, double bellyW = 0, double bellyH = 0) {
  if (puffs.empty()) return;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (auto& p : puffs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.c.x, p.c.y, p.rad, 0, 2 * kPi);
  }
  if (bellyW > 0) {
    // A flat belly under the lobes.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, belly.x, belly.y);
    cairo_scale(cr, bellyW, bellyH);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  }
  double top = 1e9, bottom = -1e9;
  for (auto& p : puffs) top = std::min(top, p.c.y - p.rad), bottom = std::max(bottom, p.c.y + p.rad);
  if (bellyW > 0) bottom = std::max(bottom, belly.y + bellyH);
  cairo_path_t* body = cairo_copy_path(cr);
  fillLinear(cr, hex("#ffffff"), mix(kCloud, hex("#9fb3cc"), 0.22), 0, top + (bottom - top) * 0.2, 0, bottom);
  cairo_fill(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  for (auto& p : puffs) {
    cairo_arc(cr, p.c.x - p.rad * 0.12, p.c.y - p.rad * 0.16, p.rad * 0.72, kPi * 1.05, kPi * 1.75);
    setCol(cr, hex("#ffffff"), 0.75);
    cairo_set_line_width(cr, p.rad * 0.13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_path_destroy(body);
  cairo_restore(cr);
}

// A small cumulus standing on `foot`, `w` wide: lobes of uneven sizes, the biggest swelling
// up from its middle, on a flat belly.
void cumulus(cairo_t* cr, Rng& r, Pt foot, double w) {
  std::vector<Puff> puffs;
  int n = r.irange(3, 5);
  for (int i = 0; i < n; ++i) {
    double t = -1 + 2.0 * (i + r.range(0.3, 0.7)) / n;
    double rad = w * (0.16 + 0.14 * (1 - t * t)) * r.range(0.75, 1.25);
    puffs.push_back({foot + Pt{t * w * 0.4, -rad * r.range(0.45, 0.7)}, rad});
  }
  if (r.chance(0.6)) {
    double rad = w * r.range(0.14, 0.2);
    puffs.push_back({foot + Pt{w * r.range(-0.15, 0.15), -w * r.range(0.3, 0.4)}, rad});
  }
  cloudBody(cr, puffs, foot, w * 0.52, w * 0.09);
}

// A low, long cloud, `len` long, seen a little from below.
void wisp(cairo_t* cr, Rng& r, Pt c, double len) {
  std::vector<Puff> puffs;
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, 1.0, r.range(0.5, 0.6));
  // Thickest in the middle, thinning to both ends, its top lumpy and its base flat.
  int n = r.irange(4, 5);
  for (int i = 0; i < n; ++i) {
    double t = -1 + 2.0 * i / (n - 1), rad = len * 0.2 * (1 - 0.55 * t * t) * r.range(0.85, 1.15);
    puffs.push_back({Pt{t * len * 0.36, -rad * 0.5}, rad});
  }
  cloudBody(cr, puffs, {0, 0}, len * 0.42, len * 0.06);
  cairo_restore(cr);
}

// One cloud wrapping a corner O, out along both edges, biggest where they meet.
void cornerCloud(cairo_t* cr, Rng& r, Pt O, Pt ex, Pt ey, double lenH, double lenV, double R0) {
  std::vector<Puff> puffs;
  cloudArm(puffs, r, O, ex, ey, lenH, R0);
  cloudArm(puffs, r, O, ey, ex, lenV, R0 * 0.9);
  puffs.push_back({O + (ex + ey) * (R0 * 0.7), R0 * r.range(1.05, 1.2)});
  cloudBody(cr, puffs);
}

// A make for balloon `i` of a run: the pattern turns with i so that neighbours differ, the
// shape, the basket and the colours are drawn each time. `haze` pales it with distance.
BalloonMake makeFor(const FrameCtx& F, Rng& r, int i, double haze) {
  BalloonMake m;
  m.pattern = BalloonMake::Pattern(((i % BalloonMake::kPatterns) + BalloonMake::kPatterns) % BalloonMake::kPatterns);
  double u = r.uni();
  m.shape = u < 0.5 ? BalloonMake::Teardrop : u < 0.75 ? BalloonMake::Round : BalloonMake::Tall;
  m.basket = BalloonMake::Basket(r.irange(0, BalloonMake::kBaskets - 1));
  int ia = r.irange(0, 4), ib = (ia + r.irange(1, 4)) % 5;
  Col trim = r.chance(0.6) ? kTrim : F.pal.at(size_t((ib + 1 + r.irange(0, 2)) % 5));
  if (m.pattern == BalloonMake::Harlequin || m.pattern == BalloonMake::ChequerBand) trim = r.chance(0.7) ? kTrim : hex("#fbfaf5");
  m.a = mix(F.pal.at(size_t(ia)), hex("#dfe8f2"), haze);
  m.b = mix(F.pal.at(size_t(ib)), hex("#dfe8f2"), haze);
  m.c = mix(trim, hex("#eef2f7"), haze * 0.6);
  // Two colours close in tone would hide the pattern: the second is lightened.
  auto lum = [](Col x) { return 0.3 * x.r + 0.59 * x.g + 0.11 * x.b; };
  if (std::abs(lum(m.a) - lum(m.b)) < 0.15) m.b = lighten(m.b, 0.5);
  return m;
}

// A balloon swung about its basket's ropes.
void balloonAt(cairo_t* cr, Rng& r, double x, double y, double rad, double tilt, const BalloonMake& m) {
  cairo_save(cr);
  cairo_translate(cr, x, y + rad * 1.4);
  cairo_rotate(cr, tilt);
  madeBalloon(cr, r, 0, -rad * 1.4, rad, m);
  cairo_restore(cr);
}

// Keeps a balloon of radius rr whole inside the frame's outer edge.
Pt keepIn(const FrameCtx& F, Pt q, double rr, const BalloonMake& m) {
  const double e = F.D * 0.05;
  q.y = std::clamp(q.y, rr * (balloonTop(m) + 0.05) + e, F.H - rr * (balloonFoot(m) + 0.05) - e);
  q.x = std::clamp(q.x, rr * 1.1 + e, F.W - rr * 1.1 - e);
  return q;
}

void balloonRun(FrameCtx& F, const Seg& s, Rng& r) {
  cairo_t* cr = F.cr;
  const bool side = s.side == Left || s.side == Right;
  double ua, ub;
  bool ra, rb;
  readingSpan(F, s, ua, ub, ra, rb);
  const double D = F.D;
  auto at = [&](double u, double v) { return sidePt(F, s.side, u, v); };
  // Open sky round a corner cluster: the cluster is that corner's group.
  auto nearCluster = [&](Pt p, double reach) {
    for (auto& a : F.L->anchors)
      if (a.role == Role::Corner && std::hypot(p.x - a.x, p.y - a.y) < a.size * 0.85 + reach) return true;
    return false;
  };
  Rng cl = r.sub("clouds"), fr = r.sub("far");
  int make = r.irange(0, 4);
  double u = ua + D * r.range(0.3, 1.2);
  while (u < ub - D * 0.4) {
    const int n = r.chance(0.55) ? 2 : 3;
    const double span = D * (n == 2 ? r.range(0.9, 1.3) : r.range(1.5, 2.0));
    const double mid = std::min(u + span / 2, ub - D * 0.5);
    if (nearCluster(at(mid, D * 0.5), span * 0.4)) {
      u += D * 0.5;
      continue;
    }
    // A cloud at the group's feet, near the edge: a heap along the sides, a heap or a flat
    // bank along the top and the bottom.
    {
      double cu = mid + D * cl.range(-0.5, 0.5), cv = D * cl.range(0.12, 0.28);
      Pt q = at(cu, cv);
      if (s.side == Top) q.y += D * 0.2;
      double w = cl.uni();
      if (w < 0.55) cumulus(cr, cl, q + Pt{0, D * 0.12}, D * cl.range(0.8, 1.15));
      else if (!side && w < 0.8) wisp(cr, cl, q, D * cl.range(0.8, 1.2));
      else if (!side)
        cloudAt(cr, cl, q.x, q.y, D * cl.range(0.26, 0.34), cl.range(1.4, 1.8), cl.range(0.65, 0.8), cl.chance(0.5) ? kCloud : kCloudWarm);
      else
        cloudAt(cr, cl, q.x, q.y, D * cl.range(0.26, 0.36), cl.range(0.85, 1.1), cl.range(0.95, 1.25), cl.chance(0.5) ? kCloud : kCloudCool);
    }
    // The group: one near balloon, one or two further off, small ones drawn first.
    struct B {
      double du, v, rr, haze;
    };
    std::vector<B> group;
    const double lead = r.range(-0.15, 0.15) * span;
    group.push_back({lead, D * r.range(0.38, 0.46), D * r.range(0.31, 0.37), 0.0});
    const double flip = r.chance(0.5) ? 1 : -1;
    for (int k = 1; k < n; ++k) {
      // Beside the near one, overlapping it a little at most, higher or lower.
      double rr = D * (k == 1 ? r.range(0.17, 0.23) : r.range(0.11, 0.15));
      double gap = (group[0].rr + rr) * r.range(1.0, 1.3) + (k == 2 ? D * 0.35 : 0.0);
      double du = lead + flip * (k == 1 ? 1 : -1) * gap;
      group.push_back({du, D * r.range(0.26, 0.58), rr, k == 1 ? 0.25 : 0.42});
    }
    std::sort(group.begin(), group.end(), [](const B& x, const B& y) { return x.rr < y.rr; });
    for (auto& b : group) {
      BalloonMake m = makeFor(F, b.haze > 0 ? fr : r, make++, b.haze);
      double uu = std::clamp(mid + b.du, ua + b.rr * 1.2, ub - b.rr * 1.2);
      Pt q = at(uu, b.v);
      // Along the top and the bottom the small ones ride higher, as further off.
      if (!side) q.y -= D * (b.haze > 0 ? 0.18 : 0.06);
      q = keepIn(F, q, b.rr, m);
      balloonAt(cr, b.haze > 0 ? fr : r, q.x, q.y, b.rr, r.range(-0.13, 0.13), m);
    }
    // Now and then a wisp crossing in front of the near balloon's basket.
    if (cl.chance(0.35)) {
      Pt q = at(mid + group.back().du + D * cl.range(-0.3, 0.3), D * cl.range(0.1, 0.2));
      if (s.side == Top) q.y += D * 0.25;
      wisp(cr, cl, q, D * cl.range(0.4, 0.55));
    }
    u += span + D * (side ? r.range(1.5, 2.8) : r.range(1.1, 2.0));
    // In the open sky between groups, sometimes one small cloud or a tiny far balloon.
    if (u < ub - D * 0.4) {
      double gu = u - D * r.range(0.6, 1.0);
      double w = cl.uni();
      if (w < 0.5) {
        Pt q = at(gu, D * cl.range(0.1, 0.2));
        if (s.side == Top) q.y += D * 0.15;
        if (cl.chance(0.5)) wisp(cr, cl, q, D * cl.range(0.55, 0.8));
        else cumulus(cr, cl, q + Pt{0, D * 0.08}, D * cl.range(0.5, 0.7));
      } else if (w < 0.7 && !nearCluster(at(gu, D * 0.3), D * 0.3)) {
        BalloonMake m = makeFor(F, fr, make++, 0.5);
        double rr = D * fr.range(0.08, 0.11);
        Pt q = keepIn(F, at(gu, D * fr.range(0.2, 0.3)), rr, m);
        balloonAt(cr, fr, q.x, q.y, rr, fr.range(-0.1, 0.1), m);
      }
    }
  }
}

// A corner: one cloud wrapping it and a large balloon rising out of it.
void balloonCorner(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
  Pt c = medalCentre(F, a, S * 0.3);
  double rr = std::min(S * 0.3, F.D * (a.main ? 0.48 : 0.4));
  double tilt = r.range(-0.1, 0.1);
  Pt bc{c.x, c.y - rr * 0.35};
  int first = r.irange(0, 4);
  if (a.role == Role::Corner) {
    const double bis = (a.a0 + a.a1) / 2;
    const bool top = a.y < F.H / 2;
    const int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
    const Pt O{k == 1 || k == 2 ? double(F.W) : 0.0, k >= 2 ? double(F.H) : 0.0};
    const Pt ex{k == 1 || k == 2 ? -1.0 : 1.0, 0}, ey{0, k >= 2 ? -1.0 : 1.0};
    cornerCloud(cr, r, O, ex, ey, S * r.range(0.75, 0.95), S * r.range(0.95, 1.2), F.D * (a.main ? 0.4 : 0.33));
    // The whole balloon inside the frame, its crown and basket clear of the edge.
    const double m = F.D * 0.1;
    bc.x = std::clamp(bc.x, rr * 1.2 + m, F.W - rr * 1.2 - m);
    bc.y = top ? std::max(bc.y, rr * 1.15 + m) : std::min(bc.y, F.H - rr * 1.85 - m);
    // A smaller, paler one further off beside it.
    Pt o = bc + polar(rr * 1.9, bis + (a.x < F.W / 2 ? -0.7 : 0.7));
    BalloonMake fm = makeFor(F, r, first + 2, 0.35);
    o.y = std::clamp(o.y, rr * 0.5 + m, F.H - rr * 0.9 - m);
    o.x = std::clamp(o.x, rr * 0.6 + m, F.W - rr * 0.6 - m);
    balloonAt(cr, r, o.x, o.y, rr * 0.42, -tilt * 2, fm);
  }
  Pt low = bc + Pt{0, rr * 1.85};
  if (a.role != Role::Corner) cloudAt(cr, r, low.x - rr * 0.9, low.y, rr * 0.8, r.range(1.2, 1.5), r.range(0.7, 0.85), kCloud);
  BalloonMake mm = makeFor(F, r, first, 0);
  mm.hero = a.main;
  balloonAt(cr, r, bc.x, bc.y, rr, tilt, mm);
  cloudAt(cr, r, low.x + rr * 0.35, low.y + rr * 0.12, rr * 0.5, r.range(0.9, 1.1), r.range(0.9, 1.1), kCloudWarm);
}

}  // namespace

Family hotAirBalloons() {
  Family f;
  f.prefix = "montgolfieres";
  f.pal = pal({"#e63946", "#f4a261", "#2a9d8f", "#e9c46a", "#457b9d"}, "#8ab17d", "#ffffff", "#1d3557");
  f.depth = 0.14;
  f.seg = balloonRun;
  f.anchor = balloonCorner;
  // A run that stops ends in a trail of cloud thinning out past its end.
  f.cap = [](FrameCtx& F, const Seg& s, Pt at, double out, Rng& r) {
    const Pt in = s.side == Top ? Pt{0, 1} : s.side == Bottom ? Pt{0, -1} : s.side == Left ? Pt{1, 0} : Pt{-1, 0};
    // From the edge, a little back into the run.
    Pt O = at - in * (F.D * 0.4) - polar(F.D * 0.3, out);
    std::vector<Puff> puffs;
    cloudArm(puffs, r, O, polar(1, out), in, F.D * r.range(0.9, 1.2), F.D * r.range(0.26, 0.32));
    cloudBody(F.cr, puffs);
  };
  f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
    for (int k = 0; k < 3; ++k) {
      double ang = a.a0 + (a.a1 - a.a0) * (0.2 + 0.3 * k);
      Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.55, 0.8), ang);
      balloonAt(F.cr, r, p.x, p.y, a.size * r.range(0.045, 0.075), r.range(-0.15, 0.15), makeFor(F, r, k + 1, 0.2));
    }
  };
  return f;
}

}  // namespace art::table
