// The reef and the rock pool: branching coral and a shore crab.
#include "reef.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

void coralBranch(cairo_t* cr, Rng& rng, Pt from, double len, double angle, double width, int depth,
                 std::vector<std::pair<Pt, double>>& tips, Col c) {
  // A branch bends a little as it grows; the shorter ones fork off it.
  Pt mid = from + polar(len * 0.5, angle + rng.range(-0.2, 0.2));
  Pt to = from + polar(len, angle + rng.range(-0.25, 0.25));
  cairo_move_to(cr, from.x, from.y);
  cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, to.x, to.y);
  setCol(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (depth == 0) {
    tips.push_back({to, width});
    return;
  }
  int kids = rng.irange(2, 3);
  for (int k = 0; k < kids; ++k) {
    double a = angle + (k - (kids - 1) / 2.0) * rng.range(0.55, 0.85);
    Pt at = from + (to - from) * rng.range(0.75, 1.0);
    coralBranch(cr, rng, at, len * rng.range(0.7, 0.9), a, width * 0.75, depth - 1, tips, c);
  }
}

}  // namespace

void coral(cairo_t* cr, Rng& rng, double x, double y, double size, double angle, Col c) {
  std::vector<std::pair<Pt, double>> tips;
  // A darker shade behind for depth, the coral itself, then pale polyp tips.
  Rng shade = rng;
  cairo_save(cr);
  cairo_translate(cr, size * 0.03, size * 0.03);
  coralBranch(cr, shade, {x, y}, size * 0.3, angle, size * 0.1, 3, tips, darken(c, 0.3));
  cairo_restore(cr);
  tips.clear();
  coralBranch(cr, rng, {x, y}, size * 0.3, angle, size * 0.1, 3, tips, c);
  for (auto& t : tips) {
    cairo_arc(cr, t.first.x, t.first.y, t.second * 0.55, 0, 2 * kPi);
    setCol(cr, lighten(c, 0.45));
    cairo_fill(cr);
  }
}

void crab(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle + kPi / 2);
  // In the local frame the crab faces −y.
  Col dark = darken(c, 0.35);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Three jointed legs each side.
  for (int sd = -1; sd <= 1; sd += 2)
    for (int k = 0; k < 3; ++k) {
      double y0 = r * (-0.05 + 0.2 * k);
      Pt a{sd * r * 0.6, y0}, knee{sd * r * (1.05 + 0.05 * k), y0 - r * 0.15 + k * r * 0.12},
          foot{sd * r * (1.2 + 0.02 * k), y0 + r * (0.2 + 0.12 * k)};
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, knee.x, knee.y);
      cairo_line_to(cr, foot.x, foot.y);
    }
  setCol(cr, dark);
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  // The arms and their claws.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, sd * r * 0.45, -r * 0.35);
    cairo_curve_to(cr, sd * r * 0.8, -r * 0.55, sd * r * 0.85, -r * 0.8, sd * r * 0.7, -r * 0.95);
    setCol(cr, c);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
    Placed claw(cr, sd * r * 0.66, -r * 1.08, sd * 0.5);
    cairo_move_to(cr, 0, r * 0.2);
    cairo_curve_to(cr, -r * 0.28, r * 0.05, -r * 0.25, -r * 0.35, -r * 0.02, -r * 0.38);
    cairo_line_to(cr, 0, -r * 0.08);
    cairo_line_to(cr, r * 0.14, -r * 0.3);
    cairo_curve_to(cr, r * 0.26, -r * 0.1, r * 0.22, r * 0.12, 0, r * 0.2);
    cairo_close_path(cr);
    fillRadial(cr, c, -r * 0.05, -r * 0.1, r * 0.35, 0.35, 0.25);
    cairo_fill(cr);
  }
  // The shell: wider than long, with a scalloped front.
  cairo_move_to(cr, -r * 0.75, -r * 0.1);
  cairo_curve_to(cr, -r * 0.7, -r * 0.55, -r * 0.3, -r * 0.62, 0, -r * 0.6);
  cairo_curve_to(cr, r * 0.3, -r * 0.62, r * 0.7, -r * 0.55, r * 0.75, -r * 0.1);
  cairo_curve_to(cr, r * 0.7, r * 0.35, r * 0.35, r * 0.55, 0, r * 0.55);
  cairo_curve_to(cr, -r * 0.35, r * 0.55, -r * 0.7, r * 0.35, -r * 0.75, -r * 0.1);
  cairo_close_path(cr);
  fillRadial(cr, c, -r * 0.2, -r * 0.25, r * 0.9, 0.35, 0.3);
  cairo_fill_preserve(cr);
  setCol(cr, dark, 0.6);
  cairo_set_line_width(cr, r * 0.04);
  cairo_stroke(cr);
  // Eyes on their stalks, and a few pale speckles on the shell.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, sd * r * 0.15, -r * 0.55);
    cairo_line_to(cr, sd * r * 0.2, -r * 0.72);
    setCol(cr, dark);
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    cairo_arc(cr, sd * r * 0.2, -r * 0.75, r * 0.07, 0, 2 * kPi);
    setCol(cr, hex("#1a1a1a"));
    cairo_fill(cr);
    cairo_arc(cr, sd * r * 0.32, -r * 0.05, r * 0.06, 0, 2 * kPi);
    setCol(cr, lighten(c, 0.4), 0.7);
    cairo_fill(cr);
  }
}

}  // namespace art
