// A rose seen from the side for the wedding garland: the open rose foreshortened into a cup
// over its sepals, so that not every bloom faces the viewer.
#include "motifs.h"

namespace art {

void sideRose(cairo_t* cr, Rng& rng, double cx, double cy, double r, double tilt, Col c, Col leafC) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  for (int k = -2; k <= 2; ++k) leaf(cr, 0, r * 0.3, r * 0.6, kPi / 2 + k * 0.42, darken(leafC, 0.05 * std::abs(k)), 0.28, false);
  cairo_scale(cr, 1, rng.range(0.55, 0.68));
  rose(cr, rng, 0, 0, r, c, rng.irange(0, 1));
  cairo_restore(cr);
}

}  // namespace art
