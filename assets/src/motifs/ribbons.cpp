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

void creasedSatinBow(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto curve = [&](std::initializer_list<Pt> p, double sd) {
    auto it = p.begin();
    cairo_move_to(cr, sd * it->x * s, it->y * s);
    for (++it; it != p.end(); it += 3)
      cairo_curve_to(cr, sd * it[0].x * s, it[0].y * s, sd * it[1].x * s, it[1].y * s, sd * it[2].x * s, it[2].y * s);
  };
  auto line = [&](Col k, double alpha, double width) {
    setCol(cr, k, alpha);
    cairo_set_line_width(cr, std::max(0.6, s * width));
    cairo_stroke(cr);
  };
  // The tails: long, curving out and down, turned once so that their back shows near the
  // knot, each cut in a swallowtail.
  for (int sd = -1; sd <= 1; sd += 2) {
    double sway = rng.range(0.85, 1.15), len = s * rng.range(0.95, 1.15);
    Pt a{sd * s * 0.04, s * 0.04}, e{sd * s * 0.42 * sway, len};
    double w = s * 0.15;
    Pt c1{sd * s * 0.22, s * 0.3}, c2{sd * s * 0.12 * sway, len * 0.7};
    auto outline = [&]() {
      cairo_move_to(cr, a.x - w * 0.5, a.y);
      cairo_curve_to(cr, c1.x - w * 0.5, c1.y, c2.x - w * 0.5, c2.y, e.x - w * 0.5, e.y);
      cairo_line_to(cr, e.x, e.y - w * 0.55);
      cairo_line_to(cr, e.x + w * 0.5, e.y);
      cairo_curve_to(cr, c2.x + w * 0.5, c2.y, c1.x + w * 0.5, c1.y, a.x + w * 0.5, a.y);
      cairo_close_path(cr);
    };
    outline();
    cairo_pattern_t* g = satin({e.x - w, 0}, {e.x + w, 0}, darken(c, 0.06));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // Its back, darker, from the knot to the turn, the turn a crisp fold.
    double ty = s * rng.range(0.3, 0.4);
    cairo_move_to(cr, a.x - sd * w, a.y - s * 0.02);
    cairo_line_to(cr, a.x + sd * w * 0.9, a.y - s * 0.02);
    cairo_line_to(cr, c1.x + sd * w * 0.3, ty);
    cairo_close_path(cr);
    setCol(cr, darken(c, 0.3), 0.55);
    cairo_fill(cr);
    cairo_move_to(cr, a.x + sd * w * 0.9, a.y - s * 0.02);
    cairo_line_to(cr, c1.x + sd * w * 0.3, ty);
    line(lighten(c, 0.6), 0.7, 0.012);
    // A soft crease down the tail's length.
    Pt m1 = c1 * 0.9 + c2 * 0.1, m2 = c2 * 0.8 + e * 0.2;
    cairo_move_to(cr, m1.x, ty);
    cairo_curve_to(cr, m1.x - sd * w * 0.1, m1.y + s * 0.1, m2.x, m2.y - s * 0.1, m2.x + sd * w * 0.1, m2.y);
    line(darken(c, 0.35), 0.3, 0.02);
    cairo_restore(cr);
    outline();
    line(darken(c, 0.45), 0.55, 0.008);
  }
  // The loops: flattened, as satin lies when it is tied, each turning over in a crisp fold at
  // its far end, its inner face darker where it shows through the opening, pinched into
  // creases at the knot.
  for (int sd = -1; sd <= 1; sd += 2) {
    const double lift = rng.range(-0.04, 0.04), reach = rng.range(0.95, 1.05);
    const double R = reach;
    const double cr0 = rng.range(-0.03, 0.03);
    auto loop = [&]() {
      curve({{0.05, -0.07},
             {0.22, -0.3 + lift}, {0.5 * R, -0.4 + lift}, {0.7 * R, -0.33 + lift},
             {0.8 * R, -0.27 + lift}, {0.81 * R, -0.05}, {0.72 * R, 0.08},
             {0.55 * R, 0.2}, {0.25, 0.14}, {0.05, 0.07}},
            sd);
      cairo_close_path(cr);
    };
    loop();
    cairo_pattern_t* g = satin({0, -s * 0.42}, {0, s * 0.2}, c);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    loop();
    cairo_clip(cr);
    // Below the front of the loop its inside shows, in shade, deepest at the far end where
    // the ribbon turns back; the front's lower edge catches the light.
    curve({{0.08, 0.03}, {0.3, 0.0 + cr0}, {0.55 * R, -0.02}, {0.76 * R, -0.04},
           {0.76 * R, 0.3}, {0.3, 0.3}, {0.08, 0.3}},
          sd);
    cairo_close_path(cr);
    {
      cairo_pattern_t* in = cairo_pattern_create_linear(sd * s * 0.1, 0, sd * s * 0.72 * R, 0);
      Col d0 = darken(c, 0.28), d1 = darken(c, 0.48);
      cairo_pattern_add_color_stop_rgba(in, 0, d0.r, d0.g, d0.b, 0.55);
      cairo_pattern_add_color_stop_rgba(in, 1, d1.r, d1.g, d1.b, 0.9);
      cairo_set_source(cr, in);
      cairo_fill(cr);
      cairo_pattern_destroy(in);
    }
    curve({{0.08, 0.03}, {0.3, 0.0 + cr0}, {0.55 * R, -0.02}, {0.76 * R, -0.04}}, sd);
    line(lighten(c, 0.55), 0.8, 0.014);
    // The fold at the far end: shade on the turn, a lit edge where the satin bends.
    curve({{0.66 * R, -0.3 + lift}, {0.75 * R, -0.22 + lift}, {0.76 * R, -0.06}, {0.69 * R, 0.05}}, sd);
    line(darken(c, 0.45), 0.35, 0.06);
    curve({{0.6 * R, -0.33 + lift}, {0.7 * R, -0.25 + lift}, {0.72 * R, -0.12}, {0.7 * R, -0.04}}, sd);
    line(darken(c, 0.5), 0.7, 0.012);
    curve({{0.57 * R, -0.33 + lift}, {0.66 * R, -0.26 + lift}, {0.68 * R, -0.14}, {0.66 * R, -0.06}}, sd);
    line(lighten(c, 0.7), 0.6, 0.014);
    // Creases pinched in at the knot, fanning out along the loop, each a shade with a gleam.
    curve({{0.1, -0.05}, {0.22, -0.16 + cr0}, {0.36, -0.24 + cr0}, {0.5 * R, -0.27 + lift}}, sd);
    line(darken(c, 0.4), 0.5, 0.014);
    curve({{0.11, -0.07}, {0.23, -0.19 + cr0}, {0.36, -0.28 + cr0}, {0.48 * R, -0.31 + lift}}, sd);
    line(lighten(c, 0.75), 0.55, 0.012);
    curve({{0.1, -0.01}, {0.24, -0.06}, {0.4, -0.1 + cr0}, {0.6 * R, -0.13}}, sd);
    line(darken(c, 0.4), 0.35, 0.03);
    curve({{0.1, -0.025}, {0.24, -0.085}, {0.4, -0.13 + cr0}, {0.6 * R, -0.16}}, sd);
    line(lighten(c, 0.7), 0.45, 0.01);
    // The sheen along the loop's upper face.
    curve({{0.16, -0.2}, {0.28, -0.31 + lift}, {0.46 * R, -0.37 + lift}, {0.6 * R, -0.32 + lift}}, sd);
    line(lighten(c, 0.8), 0.35, 0.045);
    cairo_restore(cr);
    loop();
    line(darken(c, 0.45), 0.6, 0.01);
  }
  // Where the loops turn into the knot the satin gathers in shade.
  {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, s * 0.08, 0, 0, s * 0.3);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.15, 0.05, 0.08, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.15, 0.05, 0.08, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, s * 0.3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // The knot: a band wrapped round, a little taller than wide, gathered in pleats.
  auto knot = [&]() {
    double kw = s * 0.1, kh = s * 0.13, rr = s * 0.04;
    cairo_new_sub_path(cr);
    cairo_arc(cr, kw - rr, -kh + rr, rr, -kPi / 2, 0);
    cairo_arc(cr, kw - rr, kh - rr, rr, 0, kPi / 2);
    cairo_arc(cr, -kw + rr, kh - rr, rr, kPi / 2, kPi);
    cairo_arc(cr, -kw + rr, -kh + rr, rr, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
  };
  knot();
  cairo_pattern_t* g = satin({-s * 0.1, 0}, {s * 0.1, 0}, c);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, k * s * 0.035, -s * 0.12);
    cairo_curve_to(cr, k * s * 0.05, -s * 0.04, k * s * 0.05, s * 0.04, k * s * 0.035, s * 0.12);
  }
  line(darken(c, 0.35), 0.45, 0.008);
  knot();
  line(darken(c, 0.45), 0.6, 0.009);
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
