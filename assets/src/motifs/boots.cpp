// Sport: a pair of football boots, drawn in ink and flat colour like the balls.
#include "motifs/boots.h"
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// One boot seen from the side, toe to +x, its sole on y = 0, `len` long.
void boot(cairo_t* cr, double len, Col upper, Col stripe) {
  const double L = len;
  const double ink = std::max(0.8, L * 0.025);
  auto outline = [&] {
    cairo_move_to(cr, -0.48 * L, 0);
    cairo_curve_to(cr, -0.54 * L, -0.14 * L, -0.52 * L, -0.3 * L, -0.44 * L, -0.4 * L);
    cairo_curve_to(cr, -0.36 * L, -0.44 * L, -0.24 * L, -0.38 * L, -0.16 * L, -0.34 * L);
    cairo_curve_to(cr, 0.02 * L, -0.28 * L, 0.24 * L, -0.2 * L, 0.4 * L, -0.14 * L);
    cairo_curve_to(cr, 0.52 * L, -0.1 * L, 0.54 * L, -0.02 * L, 0.5 * L, 0);
    cairo_close_path(cr);
  };
  // The studded sole first, the upper over it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double sx : {-0.38, -0.24, 0.04, 0.18, 0.32, 0.44}) {
    cairo_move_to(cr, sx * L, 0);
    cairo_line_to(cr, sx * L, 0.07 * L);
  }
  setCol(cr, hex("#2a2a2a"));
  cairo_set_line_width(cr, L * 0.055);
  cairo_stroke(cr);
  cairo_rectangle(cr, -0.49 * L, -0.02 * L, 1.0 * L, 0.05 * L);
  setCol(cr, hex("#2a2a2a"));
  cairo_fill(cr);
  outline();
  setCol(cr, upper);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // A shaded heel and a lit instep, then the side stripe sweeping from the heel to the toe.
  cairo_new_path(cr);
  cairo_arc(cr, -0.46 * L, -0.12 * L, 0.2 * L, 0, 2 * kPi);
  setCol(cr, hex("#000000"), 0.18);
  cairo_fill(cr);
  cairo_move_to(cr, -0.4 * L, -0.06 * L);
  cairo_curve_to(cr, -0.1 * L, -0.24 * L, 0.2 * L, -0.1 * L, 0.46 * L, -0.06 * L);
  cairo_curve_to(cr, 0.2 * L, -0.02 * L, -0.1 * L, -0.14 * L, -0.4 * L, -0.06 * L);
  setCol(cr, stripe);
  cairo_fill(cr);
  cairo_restore(cr);
  setCol(cr, hex("#1a1a1a"));
  cairo_set_line_width(cr, ink);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Laces crossing the instep.
  for (int k = 0; k < 4; ++k) {
    double t = -0.14 + 0.1 * k;
    double y = -0.34 * L + (t + 0.16) * 0.42 * L;
    cairo_move_to(cr, (t - 0.03) * L, y - 0.03 * L);
    cairo_line_to(cr, (t + 0.04) * L, y + 0.03 * L);
  }
  setCol(cr, hex("#f8f8f2"));
  cairo_set_line_width(cr, std::max(0.8, L * 0.03));
  cairo_stroke(cr);
}

}  // namespace

void footballBoots(cairo_t* cr, double cx, double cy, double len, double angle, Col upper, Col stripe) {
  Placed local(cr, cx, cy, angle);
  // The far boot a little behind and turned, so that the pair reads as two.
  cairo_save(cr);
  cairo_translate(cr, len * 0.16, -len * 0.12);
  cairo_rotate(cr, -0.12);
  boot(cr, len * 0.94, mix(upper, hex("#000000"), 0.2), mix(stripe, hex("#000000"), 0.2));
  cairo_restore(cr);
  cairo_translate(cr, 0, len * 0.1);
  boot(cr, len, upper, stripe);
}

}  // namespace art
