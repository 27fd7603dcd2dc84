// Ceremony ribbons: a satin bow with long swallow-tailed tails, and a pleated rosette.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// Satin across a band from `a` to `b`: dark at both edges, a bright sheen a third of the way.
cairo_pattern_t* satin(Pt a, Pt b, Col c) {
  cairo_pattern_t* g = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
  Col d = darken(c, 0.28), l = lighten(c, 0.55), m = darken(c, 0.05);
  cairo_pattern_add_color_stop_rgb(g, 0, d.r, d.g, d.b);
  cairo_pattern_add_color_stop_rgb(g, 0.3, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 0.85, m.r, m.g, m.b);
  cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
  return g;
}

}  // namespace

void satinBow(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The tails first: long, curving out and down, each cut in a swallowtail.
  for (int sd = -1; sd <= 1; sd += 2) {
    double sway = rng.range(0.85, 1.15), len = s * rng.range(0.95, 1.15);
    Pt a{sd * s * 0.04, s * 0.04}, e{sd * s * 0.42 * sway, len};
    double w = s * 0.15;
    Pt c1{sd * s * 0.22, s * 0.3}, c2{sd * s * 0.12 * sway, len * 0.7};
    cairo_move_to(cr, a.x - w * 0.5, a.y);
    cairo_curve_to(cr, c1.x - w * 0.5, c1.y, c2.x - w * 0.5, c2.y, e.x - w * 0.5, e.y);
    cairo_line_to(cr, e.x, e.y - w * 0.55);
    cairo_line_to(cr, e.x + w * 0.5, e.y);
    cairo_curve_to(cr, c2.x + w * 0.5, c2.y, c1.x + w * 0.5, c1.y, a.x + w * 0.5, a.y);
    cairo_close_path(cr);
    cairo_pattern_t* g = satin({e.x - w, 0}, {e.x + w, 0}, darken(c, 0.06));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setCol(cr, darken(c, 0.4), 0.5);
    cairo_set_line_width(cr, std::max(0.6, s * 0.008));
    cairo_stroke(cr);
  }
  // The two loops, full and soft, each with the dark opening of its fold.
  for (int sd = -1; sd <= 1; sd += 2) {
    double lift = rng.range(-0.04, 0.04) * s;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, sd * s * 0.2, -s * 0.42 + lift, sd * s * 0.72, -s * 0.38 + lift, sd * s * 0.7, -s * 0.02);
    cairo_curve_to(cr, sd * s * 0.68, s * 0.26, sd * s * 0.25, s * 0.2, 0, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g = satin({0, -s * 0.4}, {0, s * 0.22}, c);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setCol(cr, darken(c, 0.4), 0.55);
    cairo_set_line_width(cr, std::max(0.6, s * 0.01));
    cairo_stroke(cr);
    cairo_move_to(cr, sd * s * 0.12, -s * 0.02);
    cairo_curve_to(cr, sd * s * 0.3, -s * 0.2, sd * s * 0.52, -s * 0.16, sd * s * 0.55, -s * 0.03);
    cairo_curve_to(cr, sd * s * 0.45, -s * 0.07, sd * s * 0.28, -s * 0.06, sd * s * 0.12, -s * 0.02);
    cairo_close_path(cr);
    setCol(cr, darken(c, 0.35), 0.55);
    cairo_fill(cr);
    // A crease of light along the top of the loop.
    cairo_move_to(cr, sd * s * 0.15, -s * 0.15);
    cairo_curve_to(cr, sd * s * 0.3, -s * 0.3, sd * s * 0.55, -s * 0.3, sd * s * 0.63, -s * 0.14);
    setCol(cr, lighten(c, 0.7), 0.6);
    cairo_set_line_width(cr, std::max(0.6, s * 0.015));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Where the loops turn into the knot the satin gathers: shade it, with fold lines.
  {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, s * 0.08, 0, 0, s * 0.36);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.15, 0.05, 0.08, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.15, 0.05, 0.08, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, s * 0.36, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int sd = -1; sd <= 1; sd += 2)
      for (int k = 0; k < 3; ++k) {
        double a = (sd > 0 ? 0 : kPi) + (k - 1) * 0.35 * sd;
        Pt p0 = polar(s * 0.1, a), p1 = polar(s * (0.3 + 0.04 * k), a + sd * 0.1);
        cairo_move_to(cr, p0.x, p0.y);
        cairo_line_to(cr, p1.x, p1.y);
      }
    setCol(cr, darken(c, 0.4), 0.4);
    cairo_set_line_width(cr, std::max(0.6, s * 0.012));
    cairo_stroke(cr);
  }
  // The knot, gathered in pleats.
  cairo_save(cr);
  cairo_scale(cr, 1, 1.15);
  cairo_arc(cr, 0, 0, s * 0.11, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_pattern_t* g = satin({-s * 0.11, 0}, {s * 0.11, 0}, c);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, k * s * 0.04, -s * 0.1);
    cairo_curve_to(cr, k * s * 0.05, -s * 0.03, k * s * 0.05, s * 0.03, k * s * 0.04, s * 0.1);
  }
  setCol(cr, darken(c, 0.35), 0.45);
  cairo_set_line_width(cr, std::max(0.5, s * 0.008));
  cairo_stroke(cr);
}

void pleatedRosette(cairo_t* cr, double cx, double cy, double r, Col c, Col centre) {
  // Ribbon pleated into a ring: wedges alternately lit and shaded, a covered button in the middle.
  const int n = 18;
  for (int i = 0; i < n; ++i) {
    double a0 = i * 2 * kPi / n, a1 = (i + 1) * 2 * kPi / n;
    cairo_move_to(cr, cx + std::cos(a0) * r * 0.35, cy + std::sin(a0) * r * 0.35);
    cairo_line_to(cr, cx + std::cos(a0) * r, cy + std::sin(a0) * r);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_line_to(cr, cx + std::cos(a1) * r * 0.35, cy + std::sin(a1) * r * 0.35);
    cairo_close_path(cr);
    Col k = i % 2 ? lighten(c, 0.14) : darken(c, 0.04);
    fillLinear(cr, lighten(k, 0.15), darken(k, 0.1), cx + std::cos(a0) * r * 0.35, cy + std::sin(a0) * r * 0.35,
               cx + std::cos(a0) * r, cy + std::sin(a0) * r);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, darken(c, 0.35), 0.5);
  cairo_set_line_width(cr, std::max(0.6, r * 0.03));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * kPi);
  fillRadial(cr, centre, cx, cy, r * 0.3, 0.35, 0.3);
  cairo_fill(cr);
}

}  // namespace art
