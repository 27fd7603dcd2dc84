// The savanna's trees and its low sun.
#include "motifs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

void umbrellaAcacia(cairo_t* cr, Rng& rng, double x, double base, double h, double spread, Col c, double clump) {
  // The trunk forks low into a few limbs fanning out under a wide, flat crown; the crown is
  // a layer of leafy clumps with a flat underside, lighter on top where the evening light
  // falls on it.
  const double cs = std::min(h, clump / 0.14);  // the size the clumps are drawn for
  const double lean = rng.range(-0.12, 0.12) * cs, crownY = base - h * rng.range(0.72, 0.8);
  const double half = h * spread * rng.range(0.45, 0.55), thick = std::min(h * rng.range(0.13, 0.18), clump * 1.2);
  const Pt fork{x + lean * 0.4, base - h * rng.range(0.3, 0.42)};
  setCol(cr, c);
  cairo_move_to(cr, x - h * 0.035, base + 1);
  cairo_curve_to(cr, x - h * 0.02, base - h * 0.15, fork.x - h * 0.03, fork.y + h * 0.08, fork.x - h * 0.02, fork.y);
  cairo_line_to(cr, fork.x + h * 0.02, fork.y);
  cairo_curve_to(cr, fork.x + h * 0.02, fork.y + h * 0.1, x + h * 0.03, base - h * 0.15, x + h * 0.04, base + 1);
  cairo_close_path(cr);
  cairo_fill(cr);
  int limbs = rng.irange(3, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < limbs; ++i) {
    double t = limbs == 1 ? 0.5 : double(i) / (limbs - 1);
    double ex = x + lean + (t * 2 - 1) * half * rng.range(0.55, 0.8);
    double ey = crownY + thick * rng.range(0.15, 0.4);
    cairo_move_to(cr, fork.x, fork.y);
    cairo_curve_to(cr, fork.x + (ex - fork.x) * 0.2, fork.y - (fork.y - ey) * 0.5, ex - (ex - fork.x) * 0.2,
                   ey + (fork.y - ey) * 0.25, ex, ey);
    cairo_set_line_width(cr, h * rng.range(0.022, 0.032));
    cairo_stroke(cr);
    // A twig or two off each limb.
    Pt m{fork.x + (ex - fork.x) * 0.65, fork.y - (fork.y - ey) * 0.7};
    cairo_move_to(cr, m.x, m.y);
    cairo_line_to(cr, m.x + (ex - fork.x) * 0.25 + rng.range(-0.05, 0.05) * h, ey + thick * 0.2);
    cairo_set_line_width(cr, h * 0.012);
    cairo_stroke(cr);
  }
  // The crown: clumps along a flat layer, some overlapping in a second, higher tier.
  int n = std::max(7, int(half * 2 / (cs * 0.09)));
  std::vector<std::array<double, 4>> clumps;
  for (int i = 0; i < n; ++i) {
    double t = (i + rng.range(0.1, 0.9)) / n;
    double cx = x + lean - half + 2 * half * t;
    double edge = 1 - std::pow(std::abs(t * 2 - 1), 2.5);
    double rx = cs * rng.range(0.09, 0.14), ry = thick * (0.35 + 0.45 * edge) * rng.range(0.8, 1.1);
    clumps.push_back({cx, crownY - ry * 0.1 - thick * 0.45 * edge * rng.range(0.5, 1.0), rx, ry});
  }
  auto clumpPath = [&](const std::array<double, 4>& k, double grow) {
    cairo_save(cr);
    cairo_translate(cr, k[0], k[1]);
    cairo_scale(cr, k[2] * grow, k[3] * grow);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  };
  Col under = darken(c, 0.12), top = mix(c, hex("#6f6a2e"), 0.22);
  // The shaded underside, cut flat.
  cairo_save(cr);
  cairo_rectangle(cr, x + lean - half - cs * 0.3, crownY - thick * 2, 2 * half + cs * 0.6, thick * 2 + thick * 0.28);
  cairo_clip(cr);
  for (auto& k : clumps) clumpPath(k, 1.0);
  setCol(cr, under);
  cairo_fill(cr);
  cairo_restore(cr);
  // The lit top, a little smaller and higher, in ragged clumps of leaves.
  for (auto& k : clumps) {
    auto k2 = k;
    k2[1] -= k[3] * 0.25;
    cairo_save(cr);
    cairo_rectangle(cr, k[0] - k[2] * 2, k[1] - k[3] * 3, k[2] * 4, k[3] * 2.9);
    cairo_clip(cr);
    clumpPath(k2, 0.82);
    setCol(cr, top);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Specks of leaves off the crown's edge, so that it is not a cut-out.
  for (int i = 0; i < n * 3; ++i) {
    double t = rng.uni();
    double cx = x + lean - half * 1.05 + 2.1 * half * t, cy = crownY - thick * rng.range(-0.1, 0.6) * (1 - std::abs(t * 2 - 1));
    cairo_arc(cr, cx, cy, cs * rng.range(0.008, 0.016), 0, 2 * kPi);
    setCol(cr, rng.chance(0.5) ? under : top);
    cairo_fill(cr);
  }
}

void lowSun(cairo_t* cr, double cx, double cy, double r, Col c) {
  // A low sun: a disc warm at its rim, wrapped in two close rings of light.
  for (int k = 2; k >= 1; --k) {
    cairo_arc(cr, cx, cy, r * (1 + 0.16 * k), 0, 2 * kPi);
    setCol(cr, lighten(c, 0.25), k == 2 ? 0.25 : 0.45);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.3, r * 0.1, cx, cy, r);
  Col a = lighten(c, 0.45), b = darken(c, 0.08);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace art
