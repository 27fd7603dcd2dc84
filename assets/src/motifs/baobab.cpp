// The baobab of Madagascar's western plains: a swollen, bottle-shaped trunk carrying a flat
// crown of short stubby branches with tufts of leaves at their tips.
#include "motifs.h"

#include <algorithm>

namespace art {

void baobab(cairo_t* cr, Rng& rng, double x, double base, double h, Col bark, Col leaves) {
  cairo_save(cr);
  const double top = base - h * 0.72, wb = h * 0.16, wt = h * 0.075;
  // The trunk: wide at the foot, swelling a little, narrowing to the crown.
  cairo_move_to(cr, x - wb, base);
  cairo_curve_to(cr, x - wb * 1.05, base - h * 0.3, x - wt * 1.3, top + h * 0.2, x - wt, top);
  cairo_line_to(cr, x + wt, top);
  cairo_curve_to(cr, x + wt * 1.3, top + h * 0.2, x + wb * 1.05, base - h * 0.3, x + wb, base);
  cairo_close_path(cr);
  fillLinear(cr, lighten(bark, 0.18), darken(bark, 0.25), x - wb, 0, x + wb, 0);
  cairo_fill(cr);
  // Bark furrows running up the trunk.
  for (int k = -2; k <= 2; ++k) {
    cairo_move_to(cr, x + k * wb * 0.35, base - h * 0.02);
    cairo_curve_to(cr, x + k * wb * 0.33, base - h * 0.3, x + k * wt * 0.4, top + h * 0.2, x + k * wt * 0.35, top + h * 0.04);
  }
  setCol(cr, darken(bark, 0.35), 0.45);
  cairo_set_line_width(cr, std::max(0.6, h * 0.008));
  cairo_stroke(cr);
  // Short crooked branches, each ending in a round tuft of leaves.
  const int n = 7;
  std::vector<Pt> tips;
  for (int i = 0; i < n; ++i) {
    double t = (i - (n - 1) / 2.0) / ((n - 1) / 2.0);
    Pt p0{x + t * wt * 0.8, top + h * 0.02};
    Pt p1{x + t * h * 0.3 + rng.range(-0.02, 0.02) * h, top - h * (0.1 + 0.06 * (1 - std::abs(t))) + rng.range(-0.02, 0.02) * h};
    Pt m{(p0.x + p1.x) / 2 + t * h * 0.04, p0.y - h * 0.04};
    cairo_move_to(cr, p0.x, p0.y);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, p1.x, p1.y);
    setCol(cr, darken(bark, 0.12));
    cairo_set_line_width(cr, h * (0.035 - 0.012 * std::abs(t)));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    tips.push_back(p1);
  }
  for (auto& p : tips)
    for (int k = 0; k < 3; ++k) {
      Pt q = p + Pt{rng.range(-0.04, 0.04) * h, rng.range(-0.03, 0.01) * h};
      cairo_arc(cr, q.x, q.y, h * rng.range(0.035, 0.055), 0, 2 * kPi);
      setCol(cr, mix(leaves, darken(leaves, 0.25), rng.uni()));
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

}  // namespace art
