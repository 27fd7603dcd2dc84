// Halftone: round dots on a lattice sized by an ink field, and pop-art discs shaded with them.
#include "motifs.h"

#include <algorithm>

namespace art {

void halftoneDots(cairo_t* cr, double x0, double y0, double x1, double y1, double sx, double sy,
                  const std::function<double(Pt, int i, int j)>& ink, const std::function<Col(Pt, int i, int j)>& colour,
                  double full) {
  const double step = std::min(sx, sy);
  for (int j = int(std::floor(y0 / sy)); (j + 0.5) * sy < y1; ++j)
    for (int i = int(std::floor(x0 / sx)); (i + 0.5) * sx < x1; ++i) {
      Pt c{(i + 0.5) * sx, (j + 0.5) * sy};
      if (c.x < x0 || c.y < y0) continue;
      double k = ink(c, i, j);
      // The radius follows the square root, so that the
      // inked area falls evenly with the ink.
      double r = step * full * std::sqrt(std::clamp(k, 0.0, 1.0));
      if (r < 0.9) continue;
      Col col = colour(c, i, j);
      // Flat printed dots.
      cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
      setCol(cr, col);
      cairo_fill(cr);
    }
}

void popDisc(cairo_t* cr, double cx, double cy, double r, Col base, Col dots, Col ring, double light) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, base);
  cairo_fill(cr);
  // Printed shading: dots of the second colour growing away from the light.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r * 0.97, 0, 2 * kPi);
  cairo_clip(cr);
  const double step = r / 4.2, ca = std::cos(light), sa = std::sin(light);
  for (int j = -6; j <= 6; ++j)
    for (int i = -6; i <= 6; ++i) {
      // A lattice turned by 45 degrees, as screens are.
      double u = (i + 0.5 * (j & 1)) * step, v = j * step * 0.866;
      Pt p{cx + u * 0.7071 - v * 0.7071, cy + u * 0.7071 + v * 0.7071};
      double along = ((p.x - cx) * ca + (p.y - cy) * sa) / r;  // -1 towards the light, +1 away
      if (std::hypot(p.x - cx, p.y - cy) > r * 1.05) continue;
      double k = std::clamp((along + 0.55) / 1.5, 0.0, 1.0);
      double rr = step * 0.5 * std::sqrt(k) * 0.95;
      if (rr < 0.7) continue;
      cairo_arc(cr, p.x, p.y, rr, 0, 2 * kPi);
      setCol(cr, dots);
      cairo_fill(cr);
    }
  cairo_restore(cr);
  // The printed outline round it.
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, ring);
  cairo_set_line_width(cr, std::max(1.4, r * 0.1));
  cairo_stroke(cr);
}

}  // namespace art
