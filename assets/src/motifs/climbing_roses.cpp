// Climbing roses as they grow on a cane: open blooms seen from the front and turned aside,
// half-open cups and buds on short stalks, and rose leaves of three serrated leaflets.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// One serrated leaflet: a pointed oval with small teeth along both edges and a midrib.
void roseLeaflet(cairo_t* cr, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  const int teeth = 14;
  const double wd = len * 0.3;
  auto half = [&](double t) { return wd * std::sin(kPi * std::pow(t, 0.8)); };
  // Up one edge and back down the other, every other point pushed out a little: the teeth.
  cairo_move_to(cr, 0, 0);
  for (int i = 1; i <= teeth; ++i) {
    double t = double(i) / teeth;
    cairo_line_to(cr, len * t, -half(t) * (i % 2 ? 1.07 : 0.95));
  }
  for (int i = teeth - 1; i >= 1; --i) {
    double t = double(i) / teeth;
    cairo_line_to(cr, len * t, half(t) * (i % 2 ? 1.07 : 0.95));
  }
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.12), darken(c, 0.18), 0, -wd, 0, wd);
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.35), 0.5);
  cairo_set_line_width(cr, std::max(0.5, len * 0.02));
  cairo_stroke(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, len * 0.88, 0);
  setCol(cr, lighten(c, 0.25), 0.7);
  cairo_set_line_width(cr, std::max(0.5, len * 0.025));
  cairo_stroke(cr);
}

}  // namespace

void roseLeafSpray(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  // A short stalk carrying a tip leaflet and one or two pairs below it, each pair smaller.
  Pt tip = Pt{x, y} + polar(len * 0.55, angle);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, tip.x, tip.y);
  setCol(cr, darken(c, 0.3));
  cairo_set_line_width(cr, std::max(0.7, len * 0.03));
  cairo_stroke(cr);
  int pairs = rng.chance(0.5) ? 2 : 1;
  for (int k = pairs; k >= 1; --k) {
    Pt at = Pt{x, y} + polar(len * (0.55 - 0.22 * k), angle);
    double l = len * (0.5 - 0.08 * k) * rng.range(0.9, 1.1);
    for (int s = -1; s <= 1; s += 2)
      roseLeaflet(cr, at.x, at.y, l, angle + s * rng.range(0.7, 1.0), mix(c, lighten(c, 0.15), rng.uni()));
  }
  roseLeaflet(cr, tip.x, tip.y, len * 0.5 * rng.range(0.9, 1.15), angle + rng.range(-0.2, 0.2), c);
}

void climbingRose(cairo_t* cr, Rng& rng, double x, double y, double r, Col c, Col leafC, int kind) {
  if (kind == 0) {
    // Open, seen from the front.
    rose(cr, rng, x, y, r, c, rng.chance(0.5) ? 0 : 1);
  } else if (kind == 1) {
    // Turned aside: the same bloom foreshortened along a random direction, a calyx under it.
    double a = rng.range(0, 2 * kPi);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_scale(cr, 1.0, rng.range(0.58, 0.74));
    cairo_rotate(cr, -a);
    rose(cr, rng, 0, 0, r, c, 2);
    cairo_restore(cr);
  } else {
    // A half-open cup: a deep bowl of petals with the heart just showing.
    double a = rng.range(-0.5, 0.5);
    Placed local(cr, x, y, a);
    Col deep = darken(c, 0.3), light = lighten(c, 0.25);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, 0, r * 0.55);
      cairo_curve_to(cr, s * r * 0.95, r * 0.45, s * r * 0.95, -r * 0.35, s * r * 0.45, -r * 0.55);
      cairo_curve_to(cr, s * r * 0.2, -r * 0.2, 0, -r * 0.1, 0, r * 0.1);
      cairo_close_path(cr);
      fillLinear(cr, light, c, 0, -r * 0.6, 0, r * 0.6);
      cairo_fill_preserve(cr);
      setCol(cr, deep, 0.45);
      cairo_set_line_width(cr, std::max(0.5, r * 0.03));
      cairo_stroke(cr);
    }
    cairo_move_to(cr, -r * 0.42, -r * 0.35);
    cairo_curve_to(cr, -r * 0.2, -r * 0.75, r * 0.2, -r * 0.75, r * 0.42, -r * 0.35);
    cairo_curve_to(cr, r * 0.2, -r * 0.15, -r * 0.2, -r * 0.15, -r * 0.42, -r * 0.35);
    setCol(cr, deep);
    cairo_fill(cr);
    cairo_move_to(cr, 0, r * 0.7);
    cairo_curve_to(cr, -r * 0.55, r * 0.55, -r * 0.5, r * 0.2, -r * 0.1, r * 0.35);
    cairo_curve_to(cr, r * 0.3, r * 0.2, r * 0.55, r * 0.55, 0, r * 0.7);
    setCol(cr, leafC);
    cairo_fill(cr);
    cairo_move_to(cr, -r * 0.18, -r * 0.48);
    cairo_curve_to(cr, -r * 0.05, -r * 0.6, r * 0.1, -r * 0.6, r * 0.2, -r * 0.46);
    setCol(cr, light, 0.8);
    cairo_set_line_width(cr, std::max(0.5, r * 0.04));
    cairo_stroke(cr);
  }
}

}  // namespace art
