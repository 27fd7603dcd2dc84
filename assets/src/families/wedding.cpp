// Wedding garden ("mariage"): the bridal bouquet of a garden wedding. Each corner holds a
// bouquet that cascades down its side, longer down the side than along the top or the
// bottom: white and blush roses, some open to the viewer and some seen from the side as
// cups, and a peony at its heart, eucalyptus, ruscus and baby's breath trailing out of it.
// Along the sides runs a full garland of the same greenery, blooms gathered in little
// posies between it, each bloom seated on a soft shadow, with a blush satin ribbon wound
// through the whole and cut in a swallowtail inside the corner bouquets; where a garland
// stops short of a corner it ends in a bow or in greenery trailing on, by turns. The gold
// rings rest in the main bouquet, hooked on a eucalyptus stem; the dove with its olive
// sprig perches on the crown. Cream, blush and sage with a little gold. The ten variants
// keep the layouts' own weights, corners and treatments.
#include "families/builders.h"

#include <algorithm>

namespace art::table {

namespace {

const Col kRibbon = hex("#ecc9c0");

Pt inwardOf(Side s) { return s == Top ? Pt{0, 1} : s == Bottom ? Pt{0, -1} : s == Left ? Pt{1, 0} : Pt{-1, 0}; }

Col sage(const Palette&, Rng& r) { return mix(hex("#7f9e98"), hex("#b2c6c0"), r.uni()); }

// A filler in the bouquet's second colour: a sprig of small dusty-blue florets.
void blueSprig(cairo_t* cr, Rng& r, double x, double y, double len, double a) {
  Pt tip = Pt{x, y} + polar(len, a);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, tip.x, tip.y);
  setCol(cr, hex("#7d8f78"));
  cairo_set_line_width(cr, std::max(0.5, len * 0.03));
  cairo_stroke(cr);
  int n = r.irange(5, 7);
  for (int k = 0; k < n; ++k) {
    double t = 0.45 + 0.55 * k / (n - 1);
    Pt q = Pt{x, y} + polar(len * t, a) + polar(len * r.range(-0.12, 0.12), a + kPi / 2);
    flower(cr, r, q.x, q.y, len * r.range(0.14, 0.2), 5, mix(hex("#7f96bb"), hex("#aab9d4"), r.uni()), hex("#f3ead2"), 0.8);
  }
}

// A soft contact shadow under a bloom, so that it sits on the greenery and the photo
// rather than floating over them.
void seat(cairo_t* cr, double x, double y, double rad) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x + rad * 0.1, y + rad * 0.2, rad * 0.5, x + rad * 0.1, y + rad * 0.2, rad * 1.18);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.13, 0.11, 0.32);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 0.2, 0.13, 0.11, 0.14);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.13, 0.11, 0.0);
  cairo_set_source(cr, g);
  cairo_arc(cr, x + rad * 0.1, y + rad * 0.2, rad * 1.18, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void bloom(FrameCtx& F, Rng& r, double x, double y, double rad, int i) {
  cairo_t* cr = F.cr;
  const Palette& p = F.pal;
  // Against the light the blooms are lit from behind: no shadow there.
  if (!F.L->silhouette) seat(cr, x, y, rad);
  // Every other bloom seen from the side, so that the garland has depth.
  if (i % 2 == 1) sideRose(cr, r, x, y, rad, r.range(-0.6, 0.6), p.at(size_t(i % 8 == 3 ? 0 : 2)), p.leaf);
  else if (i % 3 == 1) peony(cr, r, x, y, rad, p.at(1));
  else rose(cr, r, x, y, rad, p.at(size_t(i % 3 == 0 ? 0 : 2)), r.irange(0, 1));
}

// One piece of greenery of the bouquet, chosen by `kind`.
void green(cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p, int kind) {
  switch (kind % 4) {
    case 0: silverDollar(cr, r, x, y, len * 1.25, a, sage(p, r)); break;
    case 1: ruscusSprig(cr, r, x, y, len, a, mix(p.leaf, hex("#5f7d5e"), r.uni())); break;
    case 2: silverDollar(cr, r, x, y, len * 1.05, a, sage(p, r)); break;
    default: leaf(cr, x, y, len * 0.7, a, hex("#d4b264"), 0.3); break;
  }
}

// The part of a path from `from` along it to `cut` before its end.
std::vector<Pt> trimmed(const std::vector<Pt>& pts, double from, double cut) {
  std::vector<double> at(pts.size(), 0);
  for (size_t i = 1; i < pts.size(); ++i) at[i] = at[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  const double to = at.back() - cut;
  std::vector<Pt> out;
  if (to <= from + 1) return out;
  auto point = [&](double d) {
    size_t i = 1;
    while (i + 1 < pts.size() && at[i] < d) ++i;
    double u = (d - at[i - 1]) / std::max(1e-9, at[i] - at[i - 1]);
    return pts[i - 1] + (pts[i] - pts[i - 1]) * std::clamp(u, 0.0, 1.0);
  };
  out.push_back(point(from));
  for (size_t i = 0; i < pts.size(); ++i)
    if (at[i] > from && at[i] < to) out.push_back(pts[i]);
  out.push_back(point(to));
  return out;
}

// The cut end of a ribbon drawn by satinRibbon along `pts`: a short tail beyond its first
// (or last) point, notched in a swallowtail, as wide as the satin is there.
void ribbonTail(cairo_t* cr, const std::vector<Pt>& pts, bool atStart, double width, Col c) {
  if (pts.size() < 2) return;
  double run = 0;
  for (size_t i = 1; i < pts.size(); ++i) run += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  Pt p = atStart ? pts.front() : pts.back(), q = atStart ? pts[1] : pts[pts.size() - 2];
  double tw = std::cos((atStart ? 0.0 : run) / (width * 2.5));
  double hw = width * (0.18 + 0.82 * std::abs(tw)) / 2;
  Pt d = p - q;
  double l = std::max(1e-6, std::hypot(d.x, d.y));
  d = d * (1 / l);
  Pt n{-d.y, d.x};
  const double len = width * 1.3;
  // The tail turns a little as it leaves the satin, as a cut end lies.
  Pt e = p + d * len + n * (width * 0.25);
  cairo_move_to(cr, (p + n * hw).x, (p + n * hw).y);
  cairo_line_to(cr, (e + n * hw).x, (e + n * hw).y);
  cairo_line_to(cr, (e - d * (hw * 1.1)).x, (e - d * (hw * 1.1)).y);
  cairo_line_to(cr, (e - n * hw).x, (e - n * hw).y);
  cairo_line_to(cr, (p - n * hw).x, (p - n * hw).y);
  cairo_close_path(cr);
  setCol(cr, tw > 0 ? mix(c, hex("#fffaf4"), 0.3 * tw * tw) : mix(c, hex("#b27a7c"), -0.6 * tw));
  cairo_fill_preserve(cr);
  setCol(cr, hex("#c4928f"), 0.5);
  cairo_set_line_width(cr, std::max(0.5, width * 0.05));
  cairo_stroke(cr);
}

void weddingRun(FrameCtx& F, const Seg& s, Rng& rng) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  const Pt in = inwardOf(s.side);
  auto pts = F.sideLine(s, D * 0.4, rng, D * 0.08);
  // The ribbon winds through the garland: under it by the edge, over it towards the photo.
  Rng rr = rng.sub("ribbon");
  std::vector<Pt> rib;
  double run = 0, ph = rr.range(0, 2 * kPi);
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i) run += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    rib.push_back(pts[i] + in * (D * 0.16 * std::sin(run / (D * 0.9) + ph)));
  }
  // Where the run reaches a corner the ribbon goes no further than into its bouquet, and is
  // cut there in a swallowtail: it never runs off the card.
  auto cornerReach = [&](int k) {
    for (auto& a : F.L->anchors)
      if (a.role == Role::Corner && int(std::lround(a.a0 / (kPi / 2))) % 4 == k) return std::max(D * 0.8, a.size * 0.55);
    return D * 1.2;
  };
  const double e0 = s.t0 <= 0 ? cornerReach(int(s.side)) : 0, e1 = s.t1 >= 1 ? cornerReach((int(s.side) + 1) % 4) : 0;
  rib = trimmed(rib, e0, e1);
  auto drawRibbon = [&]() {
    satinRibbon(cr, rib, D * 0.11, kRibbon);
    if (e0 > 0) ribbonTail(cr, rib, true, D * 0.11, kRibbon);
    if (e1 > 0) ribbonTail(cr, rib, false, D * 0.11, kRibbon);
  };
  drawRibbon();
  // Greenery laid along the run both ways, overlapping, so that no stem shows bare.
  Rng lr = rng.sub("leaves");
  alongPath(pts, D * 0.3, D * 0.05, [&](Pt p, double ang, int i) {
    double dir = (i % 2) ? 0 : kPi;
    Pt q = p + in * (D * lr.range(-0.14, 0.14));
    green(cr, lr, q.x, q.y, D * lr.range(0.5, 0.7), ang + dir + lr.range(-0.45, 0.45), F.pal, i % 3 == 2 ? 1 : (i % 5 == 4 ? 3 : 0));
  });
  // Where the ribbon swings out towards the photo it comes over the greenery: the same
  // ribbon drawn again there, so that it winds over and under the stems.
  {
    cairo_save(cr);
    bool any = false;
    double run = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
      if (i) run += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
      if (std::sin(run / (D * 0.9) + ph) < 0.6) continue;
      cairo_new_sub_path(cr);
      cairo_arc(cr, pts[i].x + in.x * D * 0.16, pts[i].y + in.y * D * 0.16, D * 0.2, 0, 2 * kPi);
      any = true;
    }
    if (any) {
      cairo_clip(cr);
      drawRibbon();
    }
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  // A second string of greenery along the strand, ruscus and eucalyptus laid the other way
  // and a little off the first, so that the garland has body between its posies.
  Rng sr2 = rng.sub("second");
  alongPath(pts, D * 0.4, D * sr2.range(0.1, 0.3), [&](Pt p, double ang, int i) {
    double off = (i % 2 ? 1 : -1) * sr2.range(0.08, 0.16);
    Pt q = p + in * (D * off);
    double dir = (i % 2) ? kPi : 0;
    if (i % 3 == 0) ruscusSprig(cr, sr2, q.x, q.y, D * sr2.range(0.5, 0.65), ang + dir + sr2.range(-0.5, 0.5), mix(F.pal.leaf, hex("#5f7d5e"), sr2.uni()));
    else silverDollar(cr, sr2, q.x, q.y, D * sr2.range(0.45, 0.6), ang + dir + sr2.range(-0.5, 0.5), sage(F.pal, sr2));
  });
  Rng gr = rng.sub("gyps");
  alongPath(pts, D * 0.4, D * 0.2, [&](Pt p, double ang, int i) {
    double side = (i % 2) ? 1 : -1;
    Pt q = p + in * (D * side * 0.05);
    gypsophila(cr, gr, q.x, q.y, D * 0.24, ang + side * kPi / 2 + gr.range(-0.6, 0.6), hex("#fbf7f0"));
  });
  // Posies of two or three blooms with a bud, tied in at uneven gaps with leafy stretches
  // between them, as a hand-tied garland.
  Rng br = rng.sub("blooms");
  int i = 0;
  std::vector<Pt> posies;
  // A full side swells into one large posy a third of the way down, the base into one at
  // its middle; the strand runs thinner between.
  const bool whole = s.t0 <= 0 && s.t1 >= 1 && s.side != Top;
  const double swellAt = s.side == Left ? 0.64 : s.side == Right ? 0.36 : 0.5;
  size_t swellK = std::min(pts.size() - 1, size_t(std::lround(swellAt * double(pts.size() - 1))));
  const Pt swell = pts[swellK];
  walkAlong(pts, D * br.range(0.3, 1.0), [&]() { return D * br.range(1.3, 3.3); }, [&](Pt p, double ang) {
    if (whole && std::hypot(p.x - swell.x, p.y - swell.y) < D * 1.7) return;
    double side = br.chance(0.5) ? 1 : -1;
    int n = br.chance(0.45) ? 3 : 2;
    Pt b = p + polar(D * side * br.range(0.22, 0.32), ang) + in * (D * br.range(-0.1, 0.06));
    bloom(F, br, b.x, b.y, D * br.range(0.15, 0.19), i + 1);
    if (n == 3) {
      Pt c = p - polar(D * side * br.range(0.26, 0.34), ang) + in * (D * br.range(-0.06, 0.1));
      bloom(F, br, c.x, c.y, D * br.range(0.13, 0.17), i + 2);
    }
    Pt u = p - polar(D * side * (n == 3 ? 0.55 : 0.4), ang) - in * (D * 0.1);
    bud(cr, br, u.x, u.y, D * 0.09, ang + (side > 0 ? kPi : 0) + kPi / 2, F.pal.at(size_t(i % 2 ? 1 : 0)), F.pal.leaf);
    Rng fr = br.sub("filler");
    for (int k = 0; k < 2; ++k)
      blueSprig(cr, fr, p.x, p.y, D * fr.range(0.34, 0.44), ang + ((side > 0) != (k == 1) ? kPi : 0) + fr.range(-0.5, 0.5));
    bloom(F, br, p.x, p.y, D * br.range(0.23, 0.29), i);
    posies.push_back(p);
    i += n;
  });
  if (whole) {
    Rng sr = rng.sub("swell");
    double ang = std::atan2(pts[std::min(swellK + 1, pts.size() - 1)].y - pts[swellK > 0 ? swellK - 1 : 0].y,
                            pts[std::min(swellK + 1, pts.size() - 1)].x - pts[swellK > 0 ? swellK - 1 : 0].x);
    const Pt c = swell + in * (D * 0.08);
    for (int k = 0; k < 8; ++k) {
      double a = ang + (k % 2 ? 0 : kPi) + sr.range(-0.6, 0.6);
      green(cr, sr, c.x, c.y, D * sr.range(0.6, 0.85), a, F.pal, k);
    }
    for (int k = 0; k < 3; ++k) gypsophila(cr, sr, c.x, c.y, D * 0.4, ang + kPi / 2 * (k - 1) * 1.2 + sr.range(-0.3, 0.3), hex("#fbf7f0"));
    for (int k = 0; k < 5; ++k) blueSprig(cr, sr, c.x, c.y, D * sr.range(0.45, 0.6), ang + (k % 2 ? kPi : 0) + (k / 2 - 1) * 0.6 + sr.range(-0.2, 0.2));
    for (int j = -1; j <= 1; j += 2) {
      Pt u = c + polar(D * 0.62, ang + (j > 0 ? 0 : kPi)) + in * (D * sr.range(-0.08, 0.08));
      bud(cr, sr, u.x, u.y, D * 0.1, ang + (j > 0 ? 0 : kPi) + kPi / 2, F.pal.at(size_t(j > 0 ? 1 : 0)), F.pal.leaf);
    }
    const double spots[][3] = {{-0.42, -0.06, 0.19}, {0.44, 0.04, 0.18}, {-0.2, 0.2, 0.16}, {0.18, -0.2, 0.17}};
    for (auto& sp : spots) {
      Pt q = c + polar(D * sp[0], ang) + in * (D * sp[1]);
      bloom(F, sr, q.x, q.y, D * sp[2] * sr.range(0.92, 1.08), i++);
    }
    // The focal bloom: a large rose seen from the side, the largest of the run.
    bloom(F, sr, c.x, c.y, D * 0.36, 1);
    posies.push_back(c);
  }
  // Where the ribbon swings furthest out over the photo, away from a posy, a small posy is
  // tied over it, so that no long bare stretch of ribbon lies on the picture.
  Rng tr = rng.sub("ties");
  std::vector<double> at(pts.size(), 0);
  for (size_t k = 1; k < pts.size(); ++k) at[k] = at[k - 1] + std::hypot(pts[k].x - pts[k - 1].x, pts[k].y - pts[k - 1].y);
  for (double d = (kPi / 2 - ph) * D * 0.9; d < at.back(); d += 2 * kPi * D * 0.9) {
    if (d < e0 + D * 0.5 || d > at.back() - e1 - D * 0.5) continue;
    size_t k = 1;
    while (k + 1 < pts.size() && at[k] < d) ++k;
    Pt p = pts[k] + in * (D * 0.14);
    bool near = false;
    for (Pt q : posies) near = near || std::hypot(p.x - q.x, p.y - q.y) < D * 0.7;
    near = near || (whole && std::hypot(p.x - swell.x, p.y - swell.y) < D * 1.7);
    if (near) continue;
    double ang = std::atan2(pts[k].y - pts[k - 1].y, pts[k].x - pts[k - 1].x);
    for (int j = -1; j <= 1; j += 2) silverDollar(cr, tr, p.x, p.y, D * tr.range(0.4, 0.5), ang + (j > 0 ? 0 : kPi) + tr.range(-0.3, 0.3), sage(F.pal, tr));
    gypsophila(cr, tr, p.x, p.y, D * 0.22, ang + kPi / 2 + tr.range(-0.5, 0.5), hex("#fbf7f0"));
    bloom(F, tr, p.x, p.y, D * tr.range(0.16, 0.2), i++);
  }
}

void weddingCap(FrameCtx& F, const Seg& s, Pt at, double out, Rng& r) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  // Round the card the ends take turns: the ribbon tied off in a bow clear of the last bloom,
  // or the greenery trailing on past it and the ribbon cut short among it. Bows differ in
  // size and tilt, as tied by hand.
  const bool atEnd = std::abs(std::remainder(out - (s.side == Top ? 0 : s.side == Right ? kPi / 2 : s.side == Bottom ? kPi : -kPi / 2), 2 * kPi)) < 1;
  const bool bow = atEnd;  // one bow to a corner, on the arm that leaves it clockwise
  const Pt in = inwardOf(s.side);
  if (bow) {
    Pt b = at + polar(D * r.range(0.55, 0.7), out) + in * (D * r.range(-0.08, 0.08));
    satinRibbon(cr, {at, at + polar(D * 0.3, out), b}, D * 0.11, kRibbon);
    for (int k = -2; k <= 2; ++k) green(cr, r, at.x, at.y, D * r.range(0.45, 0.6), out + k * 0.45 + r.range(-0.1, 0.1), F.pal, k + 2);
    gypsophila(cr, r, at.x, at.y, D * 0.4, out + r.range(-0.3, 0.3), hex("#fbf7f0"));
    bloom(F, r, at.x, at.y, D * 0.22, 0);
    satinBow(cr, r, b.x, b.y, D * r.range(0.26, 0.4), r.range(-0.35, 0.35), kRibbon);
    return;
  }
  // A trailing end: two long sprigs of eucalyptus and a ruscus reaching on along the edge,
  // a bud at the tip, the ribbon's cut tail tucked under the bloom.
  std::vector<Pt> rib{at - polar(D * 0.2, out), at + polar(D * 0.25, out) + in * (D * 0.05)};
  satinRibbon(cr, rib, D * 0.11, kRibbon);
  ribbonTail(cr, rib, false, D * 0.11, kRibbon);
  double lean = r.chance(0.5) ? 1 : -1;
  silverDollar(cr, r, at.x, at.y, D * r.range(0.9, 1.05), out + lean * r.range(0.08, 0.2), sage(F.pal, r));
  ruscusSprig(cr, r, at.x, at.y, D * r.range(0.7, 0.85), out - lean * r.range(0.15, 0.3), mix(F.pal.leaf, hex("#5f7d5e"), r.uni()));
  silverDollar(cr, r, at.x, at.y, D * r.range(0.55, 0.7), out - lean * r.range(0.4, 0.6), sage(F.pal, r));
  gypsophila(cr, r, at.x, at.y, D * 0.5, out + lean * 0.3, hex("#fbf7f0"));
  Pt tip = at + polar(D * 0.75, out + lean * 0.12);
  bud(cr, r, tip.x, tip.y, D * 0.08, out + lean * 0.12 + kPi / 2, F.pal.at(1), F.pal.leaf);
  bloom(F, r, at.x, at.y, D * 0.22, 3);
}

void weddingAnchor(FrameCtx& F, const Anchor& a, Rng& rng) {
  cairo_t* cr = F.cr;
  const double S = a.size;
  const Pt at{a.x, a.y};
  if (a.role != Role::Corner) {
    // A long low posy along the edge; the dove on the crown, the rings at the base's heart.
    double dir = a.role == Role::Crown ? 1 : -1;
    Rng lr = rng.sub("leaves");
    for (int i = 0; i < 16; ++i) {
      double t = (i - 7.5) / 7.5;
      double ang = dir > 0 ? (t < 0 ? kPi - 0.3 + t * 0.2 : 0.3 + t * 0.2) : (t < 0 ? -kPi + 0.3 - t * 0.2 : -0.3 - t * 0.2);
      green(cr, lr, a.x + t * S * 0.95, a.y + dir * S * 0.07, S * lr.range(0.22, 0.32), ang + lr.range(-0.25, 0.25), F.pal, i);
    }
    Rng gr = rng.sub("gyps");
    for (int i = 0; i < 6; ++i)
      gypsophila(cr, gr, a.x + (i - 2.5) * S * 0.3, a.y + dir * S * 0.1, S * 0.14, dir > 0 ? kPi / 2 + gr.range(-0.8, 0.8) : -kPi / 2 + gr.range(-0.8, 0.8), hex("#fbf7f0"));
    Rng br = rng.sub("blooms");
    int n = 0;
    for (int k : {-3, 3, -2, 2, -1, 1}) {
      double ak = std::abs(k);
      bloom(F, br, a.x + k * S * 0.27, a.y + dir * S * (0.15 - 0.02 * ak), S * (0.17 - 0.028 * ak), n++);
    }
    if (dir > 0) {
      // The dove perches in a nest of eucalyptus at the middle, not on a white rose.
      for (int j = -1; j <= 1; j += 2) silverDollar(cr, br, a.x, a.y + S * 0.12, S * 0.22, kPi / 2 + j * 1.15, sage(F.pal, br));
      dove(cr, a.x, a.y + S * 0.15, S * 0.3, br.chance(0.5));
    } else {
      weddingRings(cr, a.x, a.y - S * 0.2, S * 0.2, br.range(-0.25, 0.25));
      bloom(F, br, a.x - S * 0.12, a.y - S * 0.1, S * 0.13, 0);
      bloom(F, br, a.x + S * 0.13, a.y - S * 0.09, S * 0.12, 2);
    }
    return;
  }
  // A corner bouquet cascading down its side: the arm down the side the longer.
  int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
  double down = k % 2 == 0 ? a.a1 : a.a0, across = k % 2 == 0 ? a.a0 : a.a1;
  double bis = (a.a0 + a.a1) / 2;
  auto towards = [&](double t) { return across + (down - across) * t; };  // 0 across .. 1 down
  Rng lr = rng.sub("leaves");
  for (int i = 0; i < 13; ++i) {
    double t = -0.08 + 1.16 * i / 12.0, ang = towards(t) + lr.range(-0.08, 0.08);
    double len = S * (0.45 + 0.45 * std::max(0.0, t)) * lr.range(0.85, 1.1);
    green(cr, lr, at.x, at.y, len, ang, F.pal, i);
  }
  // A long trail down the side, past the blooms.
  for (int j = 0; j < 3; ++j) {
    Pt p = at + polar(S * (0.55 + 0.2 * j), down + (across < down ? -1 : 1) * 0.06);
    green(cr, lr, p.x, p.y, S * 0.35, down + lr.range(-0.25, 0.25), F.pal, j * 2);
  }
  Rng gr = rng.sub("gyps");
  for (int i = 0; i < 6; ++i) {
    double t = 0.1 + 0.8 * i / 5.0;
    gypsophila(cr, gr, at.x, at.y, S * (0.5 + 0.25 * t) * gr.range(0.9, 1.1), towards(t) + gr.range(-0.1, 0.1), hex("#fbf7f0"));
  }
  Rng fr = rng.sub("filler");
  for (int j = 0; j < 4; ++j) blueSprig(cr, fr, at.x, at.y, S * fr.range(0.5, 0.7), towards(0.1 + 0.27 * j) + fr.range(-0.1, 0.1));
  Rng br = rng.sub("blooms");
  struct Spot {
    double t, dist, rad;
  };
  const Spot spots[] = {{0.96, 0.9, 0.075}, {0.05, 0.66, 0.085}, {0.88, 0.7, 0.11}, {0.2, 0.5, 0.13},
                        {0.72, 0.48, 0.16}, {0.42, 0.34, 0.19}};
  int n = 0;
  for (auto& sp : spots) {
    Pt p = at + polar(S * sp.dist, towards(sp.t) + br.range(-0.05, 0.05));
    bloom(F, br, p.x, p.y, S * sp.rad * br.range(0.92, 1.08), n++);
  }
  if (a.main) {
    // The rings rest between the blooms, hooked on a eucalyptus stem laid over them.
    Pt rp = at + polar(S * 0.62, towards(0.5));
    weddingRings(cr, rp.x, rp.y, S * 0.17, br.range(-0.3, 0.3));
    Pt sp = rp + polar(S * 0.12, bis + kPi * 0.85);
    silverDollar(cr, br, sp.x, sp.y, S * 0.3, bis + 0.35, sage(F.pal, br));
  }
  Pt c = at + polar(S * 0.17, bis);
  bloom(F, br, c.x, c.y, S * 0.21, 0);
}

void weddingSpray(FrameCtx& F, const Anchor& a, Rng& rng) {
  cairo_t* cr = F.cr;
  for (int i = 0; i < 7; ++i) {
    double ang = a.a0 + 0.12 + (a.a1 - a.a0 - 0.24) * i / 6.0;
    Pt p = Pt{a.x, a.y} + polar(a.size * (i % 2 ? 0.62 : 0.85), ang);
    green(cr, rng, p.x, p.y, a.size * 0.2, ang + rng.range(-0.6, 0.6), F.pal, i);
    gypsophila(cr, rng, p.x, p.y, a.size * 0.12, ang + rng.range(-0.6, 0.6), hex("#fbf7f0"));
  }
  for (int i = 0; i < 6; ++i) {
    double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + rng.range(0.1, 0.9)) / 6.0;
    Pt p = Pt{a.x, a.y} + polar(a.size * rng.range(0.45, 0.8), ang);
    // Each on a sprig of its own reaching back into the bouquet, never loose.
    ruscusSprig(cr, rng, p.x, p.y, a.size * 0.22, ang + kPi + rng.range(-0.4, 0.4), mix(F.pal.leaf, hex("#5f7d5e"), rng.uni()));
    bloom(F, rng, p.x, p.y, a.size * rng.range(0.07, 0.11), i + 1);
  }
}

}  // namespace

Family weddingGarden(Palette p) {
  Family f;
  f.prefix = "mariage";
  f.pal = p;
  f.depth = 0.14;
  f.shadow = 0.45;  // a deeper shadow seats the garland on the photo
  // Against the light a thin rim lit from above only, the glow under it kept low, so that
  // the garland does not read as cut out with a pale edge.
  f.rim.width = 1.5;
  f.rim.around = 0.0;
  f.rim.ambient = 0.0;
  f.rim.slope = 1.0;
  f.rim.glow = 0.25;
  // A deeper apricot cast than the other backlit families, so that 04 is its own card.
  f.rim.tint[0] = 0.96;
  f.rim.tint[1] = 0.77;
  f.rim.tint[2] = 0.58;
  // The greenery keeps its green under that light.
  f.rim.greens = true;
  f.seg = weddingRun;
  f.anchor = weddingAnchor;
  f.cap = weddingCap;
  f.spray = weddingSpray;
  return f;
}

}  // namespace art::table
