// Landscapes seen through the frame: the savanna, the lake under its mountains, the winter wood.
#include "families/scenes.h"

#include <algorithm>
#include <cmath>

namespace art::table {

// Gives a run's weight at position `along` on its side (pixels from the left or top), between 0
// and 1. Only an end that stops short of a corner tapers over `taper` pixels; an end at a corner
// stays at 1. For example, a Top run with W = 1000, t0 = 0.2, t1 = 1 and taper 100, at along 250:
// v = 0.5, so 0.5 smoothed, or about 0.87 round.
static double envelope(const FrameCtx& F, const Seg& s, double along, double taper, bool round) {
  const bool horiz = s.side == Top || s.side == Bottom;
  const double len = horiz ? F.W : F.H;
  double lo, hi;
  bool cutLo, cutHi;
  switch (s.side) {
    case Top: lo = s.t0 * len; hi = s.t1 * len; cutLo = s.t0 > 0; cutHi = s.t1 < 1; break;
    case Right: lo = s.t0 * len; hi = s.t1 * len; cutLo = s.t0 > 0; cutHi = s.t1 < 1; break;
    // Bottom and Left: their t runs against x or y, so the two ends swap and the low end is cut
    // when t1 < 1.
    default: lo = (1 - s.t1) * len; hi = (1 - s.t0) * len; cutLo = s.t1 < 1; cutHi = s.t0 > 0; break;
  }
  auto ease = [round](double v) {
    v = std::clamp(v, 0.0, 1.0);
    // Round eases out like a quarter circle, steep at the run's end; the other eases in and out,
    // flat at both.
    return round ? std::sqrt(1 - (1 - v) * (1 - v)) : v * v * (3 - 2 * v);
  };
  double e = 1;
  // Before `lo` the value clamps to 0, so nothing is drawn past a cut end.
  if (cutLo) e *= ease((along - lo) / taper);
  if (cutHi) e *= ease((hi - along) / taper);
  return e;
}

double runEnvelope(const FrameCtx& F, const Seg& s, double along, double taper) {
  return envelope(F, s, along, taper, false);
}
double runEnvelopeRound(const FrameCtx& F, const Seg& s, double along, double taper) {
  return envelope(F, s, along, taper, true);
}

// All n birds go into one path and are stroked once in `ink`. Each bird is two curves meeting at
// (bx, by), with its wingtips raised by `flap`.
void birds(cairo_t* cr, Rng& r, Pt c, double spread, double size, int n, Col ink) {
  for (int i = 0; i < n; ++i) {
    double bx = c.x + r.range(-1, 1) * spread, by = c.y + r.range(-0.5, 0.5) * spread * 0.6, bs = size * r.range(0.7, 1.2);
    double flap = r.range(0.3, 0.8);
    cairo_move_to(cr, bx - bs, by - bs * 0.1);
    cairo_curve_to(cr, bx - bs * 0.5, by - bs * flap, bx - bs * 0.15, by - bs * 0.3, bx, by);
    cairo_curve_to(cr, bx + bs * 0.15, by - bs * 0.3, bx + bs * 0.5, by - bs * flap, bx + bs, by - bs * 0.1);
  }
  setCol(cr, ink);
  cairo_set_line_width(cr, std::max(1.2, size * 0.2));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The sunset sky along a run from x0 to x1, `deep` at most, ending in a bank of cloud.
void skyBand(FrameCtx& F, Rng& r, double x0, double x1, double deep, const std::function<double(double)>& env,
             const SkyColours& k) {
  (void)k.rim;
  cairo_t* cr = F.cr;
  struct Bump {
    double c, rx, ry;
  };
  std::vector<Bump> bumps;
  // The bumps reach 0.3 D before x0 and 0.5 D past x1, so the cloud edge covers the whole run.
  for (double cx = x0 - F.D * 0.3; cx < x1 + F.D * 0.5;) {
    // Long, low billows: evening clouds lie in banks.
    double rx = F.D * r.range(0.35, 0.8);
    bumps.push_back({cx + rx * 0.8, rx, F.D * r.range(0.06, 0.16)});
    cx += rx * r.range(0.9, 1.4);
  }
  auto edge = [&](double x, double base, double lift) {
    double e = 0;
    for (auto& b : bumps) {
      double u = (x - b.c) / b.rx;
      // The edge follows the tallest half-ellipse at x, flattened by `lift`. Multiplying by env
      // brings it to 0 where the run tapers.
      if (std::abs(u) < 1) e = std::max(e, b.ry * (1 - lift) * std::sqrt(1 - u * u));
    }
    return (base + e) * env(x);
  };
  auto path = [&](double base, double lift) {
    cairo_move_to(cr, x0 - 4, -2);
    for (double x = x0 - 4; x <= x1 + 4; x += 3) cairo_line_to(cr, x, edge(x, base, lift));
    cairo_line_to(cr, x1 + 4, -2);
    cairo_close_path(cr);
  };
  path(deep * 0.7, 0);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, deep);
  cairo_pattern_add_color_stop_rgb(g, 0, k.outer.r, k.outer.g, k.outer.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, k.middle.r, k.middle.g, k.middle.b);
  cairo_pattern_add_color_stop_rgb(g, 1, k.inner.r, k.inner.g, k.inner.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The cloud bank: a paler layer along the lower edge, its rims lit.
  cairo_save(cr);
  // Clipped to the sky, the paler layer shows only below a line that has a shallower base and
  // flatter bumps.
  path(deep * 0.7, 0);
  cairo_clip(cr);
  cairo_move_to(cr, x0 - 4, deep * 2);
  for (double x = x0 - 4; x <= x1 + 4; x += 3) cairo_line_to(cr, x, edge(x, deep * 0.5, 0.35) - deep * 0.12 * env(x));
  cairo_line_to(cr, x1 + 4, deep * 2);
  cairo_close_path(cr);
  setCol(cr, k.cloud, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  // One try per 2.2 D, plus one more. Tries where env is under 0.8 are skipped, which keeps birds
  // out of the fading ends.
  for (int i = 0; i < int((x1 - x0) / (F.D * 2.2)) + 1; ++i) {
    double bx = x0 + r.uni() * (x1 - x0);
    if (env(bx) < 0.8) continue;
    birds(cr, r, {bx, deep * r.range(0.25, 0.42)}, F.D * 0.2, F.D * 0.06, r.irange(1, 3), k.bird);
  }
}

void cloudCluster(FrameCtx& F, Rng& r, double cx, double cy, double w, Col c) {
  // A heap of fluffy clouds, the big ones at its middle and a little higher, smaller ones
  // trailing off to its ends and below.
  int n = std::max(3, int(w / (F.D * 0.45)));
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      double t = (i + r.range(0.2, 0.8)) / n * 2 - 1;
      // k is 1 at the middle and 0.45 at the ends. For example, with n = 4, i = 0 and draw 0.5, t
      // is -0.75 and k is about 0.69.
      double k = 1 - 0.55 * t * t;
      double rad = F.D * r.range(0.28, 0.4) * k * (pass ? 0.75 : 1.0);
      // The second pass draws smaller, lighter clouds 0.22 D lower, over the first.
      cloudBank(F.cr, r, cx + t * w * 0.5, cy + (pass ? F.D * 0.22 : -F.D * 0.05 * k), rad, pass ? lighten(c, 0.05) : c);
    }
}

}  // namespace art::table
