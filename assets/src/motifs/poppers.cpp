// Party poppers that have just gone off, and the large flat confetti they throw.
#include "poppers.h"

#include <algorithm>

namespace art {

void paperPopper(cairo_t* cr, Rng& rng, double cx, double cy, double len, double angle, Col stripe, Col ground) {
  // Drawn along +x, its closed tip at -0.5 and its open mouth at +0.32 (units of `len`).
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, len, len);
  const double mouth = 0.32, half = 0.24, tip = -0.5;
  auto cone = [&] {
    cairo_move_to(cr, tip, -0.035);
    cairo_line_to(cr, mouth, -half);
    cairo_line_to(cr, mouth, half);
    cairo_line_to(cr, tip, 0.035);
    cairo_close_path(cr);
  };
  // The pull string hangs from the tip with its tab.
  cairo_move_to(cr, tip, 0);
  cairo_curve_to(cr, tip - 0.12, 0.05, tip - 0.14, 0.18, tip - 0.08, 0.26);
  setCol(cr, hex("#f4f0e6"));
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  cairo_arc(cr, tip - 0.08, 0.29, 0.04, 0, 2 * kPi);
  setCol(cr, hex("#e63946"));
  cairo_fill(cr);
  // The card cone with slanted stripes, shaded as a cone: light along its top, dark below.
  cone();
  setCol(cr, ground);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  setCol(cr, stripe);
  for (double x = tip - 0.3; x < mouth + 0.3; x += 0.16) {
    cairo_move_to(cr, x, -0.3);
    cairo_line_to(cr, x + 0.07, -0.3);
    cairo_line_to(cr, x - 0.05, 0.3);
    cairo_line_to(cr, x - 0.12, 0.3);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_pattern_t* sh = cairo_pattern_create_linear(0, -half, 0, half);
  cairo_pattern_add_color_stop_rgba(sh, 0, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(sh, 0.35, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(sh, 1, 0, 0, 0, 0.3);
  cairo_set_source(cr, sh);
  cairo_paint(cr);
  cairo_pattern_destroy(sh);
  cairo_restore(cr);
  cone();
  setCol(cr, darken(ground, 0.45));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  // The torn paper of its mouth: a ragged fringe of foil standing out round the rim.
  cairo_move_to(cr, mouth, -half - 0.02);
  const int teeth = 9;
  for (int i = 0; i <= teeth; ++i) {
    double y = -half + 2 * half * i / teeth;
    double out = mouth + rng.range(0.05, 0.11);
    cairo_line_to(cr, out, y - half / teeth * rng.range(0.3, 0.7));
    cairo_line_to(cr, mouth + 0.01, y);
  }
  cairo_line_to(cr, mouth, half + 0.02);
  cairo_close_path(cr);
  fillLinear(cr, hex("#fff4c4"), hex("#d9a520"), mouth, -half, mouth, half);
  cairo_fill_preserve(cr);
  setCol(cr, hex("#a87a10"));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  // The dark inside of the mouth showing between the fringe.
  cairo_save(cr);
  cairo_translate(cr, mouth + 0.005, 0);
  cairo_scale(cr, 0.05, half * 0.8);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, darken(ground, 0.6));
  cairo_fill(cr);
}

void flatConfetti(cairo_t* cr, Rng& rng, double x, double y, double s, Col c) {
  // A disc or a slip of paper caught at an angle: foreshortened, its face lit or in shade,
  // a fine darker rim so that it holds over a dark photo.
  Placed local(cr, x, y, rng.range(0, 2 * kPi));
  cairo_scale(cr, 1.0, rng.range(0.35, 1.0));
  if (rng.chance(0.5)) cairo_arc(cr, 0, 0, s * 0.5, 0, 2 * kPi);
  else cairo_rectangle(cr, -s * 0.55, -s * 0.32, s * 1.1, s * 0.64);
  Col face = rng.chance(0.5) ? lighten(c, 0.18) : darken(c, 0.12);
  fillLinear(cr, lighten(face, 0.15), face, -s * 0.5, -s * 0.5, s * 0.5, s * 0.5);
  cairo_fill_preserve(cr);
  cairo_identity_matrix(cr);
  setCol(cr, darken(c, 0.4), 0.7);
  cairo_set_line_width(cr, std::max(0.6, s * 0.05));
  cairo_stroke(cr);
}

}  // namespace art
