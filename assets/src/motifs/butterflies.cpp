// Butterflies.
#include "motifs.h"

#include <algorithm>

namespace art {

void butterfly(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col a, Col b) {
  Placed local(cr, cx, cy, angle);
  double open = rng.range(0.75, 1.0);  // wings seen slightly from the side
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, side * open, 1);
    // Fore wing
    cairo_move_to(cr, 0, -s * 0.05);
    cairo_curve_to(cr, s * 0.3, -s * 0.75, s * 1.05, -s * 0.85, s * 0.95, -s * 0.35);
    cairo_curve_to(cr, s * 0.9, -s * 0.05, s * 0.4, s * 0.05, 0, s * 0.05);
    cairo_close_path(cr);
    fillRadial(cr, a, s * 0.45, -s * 0.4, s * 0.7, 0.25, 0.35);
    cairo_fill_preserve(cr);
    setCol(cr, darken(a, 0.7));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    // Hind wing
    cairo_move_to(cr, 0, s * 0.05);
    cairo_curve_to(cr, s * 0.6, s * 0.0, s * 0.8, s * 0.45, s * 0.55, s * 0.7);
    cairo_curve_to(cr, s * 0.35, s * 0.9, s * 0.1, s * 0.5, 0, s * 0.15);
    cairo_close_path(cr);
    fillRadial(cr, b, s * 0.35, s * 0.35, s * 0.5, 0.25, 0.35);
    cairo_fill_preserve(cr);
    setCol(cr, darken(b, 0.7));
    cairo_stroke(cr);
    // Vein lines and edge spots
    setCol(cr, darken(a, 0.6), 0.6);
    cairo_set_line_width(cr, s * 0.015);
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, s * 0.05, -s * 0.02);
      Pt e = polar(s * 0.8, -1.35 + i * 0.3);
      cairo_line_to(cr, e.x, e.y);
    }
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
      Pt p = polar(s * 0.82, -1.1 + i * 0.2);
      cairo_arc(cr, p.x, p.y + s * 0.1, s * 0.045, 0, 2 * kPi);
      setCol(cr, hex("#fdf8ef"), 0.9);
      cairo_fill(cr);
    }
    cairo_arc(cr, s * 0.42, s * 0.42, s * 0.09, 0, 2 * kPi);
    setCol(cr, lighten(b, 0.6));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Body and antennae
  cairo_save(cr);
  cairo_scale(cr, 0.22, 1);
  cairo_arc(cr, 0, s * 0.1, s * 0.35, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#2c2220"));
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 0, -s * 0.2);
    cairo_curve_to(cr, side * s * 0.08, -s * 0.45, side * s * 0.2, -s * 0.55, side * s * 0.25, -s * 0.6);
    cairo_set_line_width(cr, s * 0.02);
    cairo_stroke(cr);
    cairo_arc(cr, side * s * 0.25, -s * 0.6, s * 0.03, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

}  // namespace art
