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

// An old garden rose seen from the front: rings of rounded, overlapping petals, each ring
// smaller, turned and deeper in colour, every petal lit along its rim and shaded at its base,
// round a cupped heart of folded petals.
void cabbageRose(cairo_t* cr, Rng& rng, double x, double y, double r, Col c) {
  double rot = rng.range(0, 2 * kPi);
  const int rings = 4;
  for (int k = 0; k < rings; ++k) {
    double rr = r * (1.0 - 0.2 * k);
    int n = 6 - k / 2 + rng.irange(0, 1);
    Col pc = mix(c, darken(c, 0.35), k * 0.16);
    for (int i = 0; i < n; ++i) {
      double a = rot + k * 0.5 + i * 2 * kPi / n + rng.range(-0.12, 0.12);
      double pr = rr * rng.range(0.42, 0.5);
      Pt m = Pt{x, y} + polar(rr - pr * 1.05, a);
      {
        // A round petal, a little broader than deep; the path outlives the placement.
        Placed local(cr, m.x, m.y, a);
        cairo_scale(cr, 1.0, rng.range(1.05, 1.3));
        cairo_arc(cr, 0, 0, pr, 0, 2 * kPi);
      }
      cairo_pattern_t* g = cairo_pattern_create_radial(x, y, rr * 0.2, x, y, rr);
      Col in = darken(pc, 0.28), out = lighten(pc, 0.22);
      cairo_pattern_add_color_stop_rgba(g, 0, in.r, in.g, in.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 0.75, pc.r, pc.g, pc.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, out.r, out.g, out.b, 1);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      // The rim catches the light.
      cairo_arc(cr, x, y, rr * 0.97, a - 0.45, a + 0.45);
      setCol(cr, lighten(pc, 0.4), 0.55);
      cairo_set_line_width(cr, std::max(0.6, r * 0.03));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  // The heart: short folded crescents turning inwards.
  for (int i = 0; i < 4; ++i) {
    double a = rot + i * 1.7;
    double rr = r * (0.2 - 0.04 * i);
    cairo_arc(cr, x, y, rr, a, a + 2.4);
    setCol(cr, darken(c, 0.45), 0.7);
    cairo_set_line_width(cr, std::max(0.6, r * 0.05));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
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
    cabbageRose(cr, rng, x, y, r, c);
  } else if (kind == 1) {
    // Turned aside: the same bloom foreshortened along a random direction, a calyx under it.
    double a = rng.range(0, 2 * kPi);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_scale(cr, 1.0, rng.range(0.58, 0.74));
    cairo_rotate(cr, -a);
    cabbageRose(cr, rng, 0, 0, r, c);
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
