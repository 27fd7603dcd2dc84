// Acorns and the oak twigs that carry them.
#include "acorns.h"

#include <algorithm>
#include <cmath>

namespace art {

// Every coordinate below is in the acorn's own frame, where +x runs from the stalk at the origin
// out towards the nut's tip, as the section comments describe.
void acorn(cairo_t* cr, double x, double y, double len, double angle) {
  Placed local(cr, x, y, angle);
  // r is the nut's half-height and sets every other size; for len 20, r is 6 and the nut's ellipse
  // spans 11 ± 7.8 along x, ending just short of the tip dot at 19.
  double r = len * 0.3;
  // The nut, hanging below the cup along +x.
  cairo_save(cr);
  // The matrix is saved and restored around the arc, so the path keeps its 1.3× stretch but the
  // gradient and the strokes after it are not stretched.
  cairo_translate(cr, len * 0.55, 0);
  cairo_scale(cr, 1.3, 1.0);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  // The gradient runs across the nut from its top edge (-r) to its bottom edge (r).
  fillLinear(cr, hex("#d39a4a"), hex("#8a5524"), 0, -r, 0, r);
  cairo_fill(cr);
  cairo_arc(cr, len * 0.95, 0, r * 0.12, 0, 2 * kPi);
  setCol(cr, hex("#5a3416"));
  cairo_fill(cr);
  cairo_move_to(cr, len * 0.42, -r * 0.55);
  cairo_curve_to(cr, len * 0.6, -r * 0.7, len * 0.8, -r * 0.5, len * 0.85, -r * 0.3);
  setCol(cr, hex("#fff2d6"), 0.55);
  cairo_set_line_width(cr, r * 0.18);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The cup with its scales.
  cairo_move_to(cr, len * 0.42, -r * 1.12);
  cairo_curve_to(cr, len * 0.1, -r * 1.05, len * 0.08, r * 1.05, len * 0.42, r * 1.12);
  cairo_curve_to(cr, len * 0.47, r * 0.4, len * 0.47, -r * 0.4, len * 0.42, -r * 1.12);
  cairo_close_path(cr);
  setCol(cr, hex("#8a6a3a"));
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k)
    for (int j = -2; j <= 2; ++j) {
      // Odd rows are shifted by half a step (0.19r), and each row's limit widens with k, so rows
      // keep 3, 4 and 5 scales: at k=0, j=±2 gives |py|=0.76r > 0.7r and is skipped.
      double px = len * (0.2 + 0.08 * k), py = r * (0.38 * j + (k % 2) * 0.19);
      if (std::abs(py) > r * (0.7 + 0.15 * k)) continue;
      // The arc from π/2 to 3π/2 is the half circle bulging towards the stalk.
      cairo_arc(cr, px, py, r * 0.14, kPi * 0.5, kPi * 1.5);
      setCol(cr, hex("#5e4424"), 0.8);
      cairo_set_line_width(cr, r * 0.08);
      cairo_stroke(cr);
    }
  // The stalk.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, len * 0.16, 0);
  setCol(cr, hex("#5a3a20"));
  cairo_set_line_width(cr, r * 0.22);
  cairo_stroke(cr);
}

void acornSprig(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col leafC) {
  // mid is half-way along the twig and pushed sideways by 0.08 len; it serves as both control
  // points, so the twig bows.
  Pt a{x, y}, b = a + polar(len, angle);
  Pt mid = a + polar(len * 0.5, angle) + polar(len * 0.08, angle + kPi / 2);
  oakLeaf(cr, mid.x, mid.y, len * 0.75, angle - 0.9 + rng.range(-0.2, 0.2), leafC);
  // Six times in ten, a smaller second leaf grows at the tip, its colour blended with amber.
  if (rng.chance(0.6)) oakLeaf(cr, b.x, b.y, len * 0.55, angle + 0.7 + rng.range(-0.2, 0.2), mix(leafC, hex("#c88a2e"), 0.5));
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, b.x, b.y);
  setCol(cr, hex("#5a3a20"));
  cairo_set_line_width(cr, std::max(1.0, len * 0.04));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The spread centres the acorns about π/2: three give -0.55, 0 and 0.55 rad, two give ±0.275,
  // each with a little jitter.
  int n = rng.irange(2, 3);
  for (int k = 0; k < n; ++k) {
    double spread = (k - (n - 1) / 2.0) * 0.55 + rng.range(-0.1, 0.1);
    // The acorns are drawn last, so they lie over the leaves and the twig.
    acorn(cr, b.x, b.y, len * rng.range(0.42, 0.52), kPi / 2 + spread);
  }
}

}  // namespace art
