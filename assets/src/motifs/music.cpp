// Music: the treble clef and the instruments.
#include "motifs.h"

#include <algorithm>

namespace art {

// Draws the clef centred on (x, y) with every coordinate a multiple of s, so s sets the overall
// size: the stroke runs from about 0.95s above the origin to 0.58s below it, and the line width is
// 0.06s. The save/restore pair undoes the translation and the stroke settings for the caller. The
// cap dot is added after cairo_stroke has cleared the path, so it becomes its own filled circle
// rather than joining the stroke.
void trebleClef(cairo_t* cr, double x, double y, double s, Col c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  setCol(cr, c);
  cairo_set_line_width(cr, s * 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A single stroke: the spiral round the G line, up through the loop, down the stem.
  cairo_move_to(cr, s * 0.05, s * 0.05);
  cairo_curve_to(cr, s * 0.2, s * 0.05, s * 0.2, -s * 0.2, s * 0.0, -s * 0.2);
  cairo_curve_to(cr, -s * 0.3, -s * 0.2, -s * 0.3, s * 0.2, s * 0.02, s * 0.22);
  cairo_curve_to(cr, s * 0.4, s * 0.22, s * 0.35, -s * 0.3, s * 0.0, -s * 0.45);
  cairo_curve_to(cr, -s * 0.25, -s * 0.6, s * 0.25, -s * 0.85, s * 0.12, -s * 0.95);
  cairo_curve_to(cr, s * 0.0, -s * 1.05, -s * 0.1, -s * 0.8, -s * 0.02, -s * 0.5);
  cairo_line_to(cr, s * 0.1, s * 0.5);
  cairo_curve_to(cr, s * 0.12, s * 0.7, -s * 0.1, s * 0.72, -s * 0.12, s * 0.58);
  cairo_stroke(cr);
  cairo_arc(cr, -s * 0.08, s * 0.58, s * 0.07, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art

namespace art {

namespace {

// A mirrored outline: the right half's points from top to bottom, then back up the left.
std::vector<Pt> mirrored(std::initializer_list<Pt> right) {
  // Builds the outline from the right half's points, then walks back over them with x negated to
  // form the left half. Both ends are skipped, so the first and last points are used once; they
  // sit on the axis in the violin's list. The list needs at least two points. For example, the
  // violin's 10 points give 10 + 8 = 18.
  std::vector<Pt> p(right);
  for (auto it = std::rbegin(right) + 1; it != std::rend(right) - 1; ++it) p.push_back({-it->x, it->y});
  return p;
}

// Shades the current path with a radial gradient. The gradient runs from a small light centre up
// and to the left of the origin, at (-0.3w, -0.2w), to the dark colour at radius 1.6w.
// cairo_fill_preserve leaves the path in place so the caller can stroke the outline. Destroying
// the pattern here is fine because the source holds its own reference.
void woodFill(cairo_t* cr, Col light, Col dark, double w) {
  cairo_pattern_t* g = cairo_pattern_create_radial(-w * 0.3, -w * 0.2, w * 0.05, 0, 0, w * 1.6);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

void violin(cairo_t* cr, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  // The drawing below is in units of s, with the body centred on the origin and the neck toward
  // -y. Line widths are read in these scaled units at stroke time, so they also scale with s.
  cairo_scale(cr, s, s);
  // Neck and scroll first, the body over them.
  cairo_move_to(cr, -0.025, 0.02);
  cairo_line_to(cr, -0.018, -0.58);
  cairo_line_to(cr, 0.018, -0.58);
  cairo_line_to(cr, 0.025, 0.02);
  cairo_close_path(cr);
  setCol(cr, hex("#8a4a1c"));
  cairo_fill(cr);
  // The pegbox and the scroll curling over it.
  cairo_move_to(cr, -0.03, -0.56);
  cairo_line_to(cr, -0.035, -0.62);
  cairo_line_to(cr, 0.035, -0.62);
  cairo_line_to(cr, 0.03, -0.56);
  cairo_close_path(cr);
  setCol(cr, hex("#7a3a14"));
  cairo_fill(cr);
  cairo_arc(cr, 0, -0.645, 0.042, 0, 2 * kPi);
  setCol(cr, hex("#7a3a14"));
  cairo_fill_preserve(cr);
  setCol(cr, hex("#3a1a08"));
  cairo_set_line_width(cr, 0.008);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.03, -0.645);
  // The scroll is a spiral of 18 points. Each step adds 0.55 rad and multiplies the radius by 0.9.
  // Point 0 is (0.03, -0.645), which matches the move_to. Point 17 has a radius of about 0.005
  // after about 1.5 turns. It is stroked with the 0.008 width and dark colour set just above.
  for (int i = 0; i < 18; ++i) {
    double a = i * 0.55, rr = 0.03 * std::pow(0.9, i);
    cairo_line_to(cr, std::cos(a) * rr, -0.645 + std::sin(a) * rr);
  }
  cairo_stroke(cr);
  // Four peg stubs, two rows on each side, collected into one path and stroked together. The round
  // cap set here stays on for every later stroke.
  for (int k = 0; k < 2; ++k)
    for (int sd = -1; sd <= 1; sd += 2) {
      cairo_move_to(cr, sd * 0.02, -0.54 + k * 0.035);
      cairo_line_to(cr, sd * 0.055, -0.545 + k * 0.035);
    }
  cairo_set_line_width(cr, 0.016);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The body is widest at the lower bout (0.2) and narrows to 0.095 at the waist. The f-holes,
  // bridge and chin rest below are placed against these numbers.
  const auto body = mirrored({{0, -0.3}, {0.1, -0.29}, {0.16, -0.22}, {0.15, -0.12}, {0.095, -0.06}, {0.095, 0.03},
                              {0.17, 0.1}, {0.2, 0.2}, {0.14, 0.285}, {0, 0.3}});
  smoothClosedPath(cr, body);
  woodFill(cr, hex("#d8832f"), hex("#6e2a0c"), 0.22);
  setCol(cr, hex("#3a1406"));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  // The purfling just inside the edge, and the varnish catching the light on the upper bout.
  {
    std::vector<Pt> in;
    // The purfling is the body outline pulled toward the origin, by 0.9 across and 0.93 down its
    // length.
    for (auto p : body) in.push_back({p.x * 0.9, p.y * 0.93});
    smoothClosedPath(cr, in);
    setCol(cr, hex("#2a0e04"), 0.7);
    cairo_set_line_width(cr, 0.005);
    cairo_stroke(cr);
    // The ellipse is built under a temporary scale and then restored before the gradient is made.
    // The path keeps its ellipse shape, while the gradient at 114 uses plain coordinates, fading
    // from 0.45 alpha at the centre to clear at radius 0.11.
    cairo_save(cr);
    cairo_translate(cr, -0.07, -0.17);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 0.05, 0.11);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.07, -0.17, 0.0, -0.07, -0.17, 0.11);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.8, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.8, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // The fingerboard over the body, the f-holes, bridge, tailpiece and strings.
  cairo_move_to(cr, -0.024, -0.5);
  cairo_line_to(cr, -0.032, 0.02);
  cairo_line_to(cr, 0.032, 0.02);
  cairo_line_to(cr, 0.024, -0.5);
  cairo_close_path(cr);
  setCol(cr, hex("#15110e"));
  cairo_fill(cr);
  // sd = -1 and +1 mirror one f-hole curve to each side, and both are stroked in one call.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, sd * 0.085, -0.04);
    cairo_curve_to(cr, sd * 0.05, 0.0, sd * 0.11, 0.06, sd * 0.075, 0.11);
  }
  setCol(cr, hex("#1a0a04"));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.045, 0.075);
  cairo_line_to(cr, 0.045, 0.075);
  setCol(cr, hex("#e8d2a0"));
  cairo_set_line_width(cr, 0.014);
  cairo_stroke(cr);
  // The chin rest over the lower bout, to one side of the tailpiece.
  cairo_save(cr);
  cairo_translate(cr, -0.08, 0.25);
  cairo_rotate(cr, 0.3);
  cairo_scale(cr, 1, 0.55);
  cairo_arc(cr, 0, 0, 0.06, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#1c1410"));
  cairo_fill(cr);
  cairo_move_to(cr, -0.03, 0.13);
  cairo_line_to(cr, -0.02, 0.27);
  cairo_line_to(cr, 0.02, 0.27);
  cairo_line_to(cr, 0.03, 0.13);
  cairo_close_path(cr);
  setCol(cr, hex("#15110e"));
  cairo_fill(cr);
  // Four strings at x = -0.015, -0.005, 0.005 and 0.015. They are scaled by 0.8 at the nut and by
  // 1.6 at the tailpiece, so they fan from ±0.012 to ±0.024.
  for (int k = 0; k < 4; ++k) {
    double x = -0.015 + k * 0.01;
    cairo_move_to(cr, x * 0.8, -0.56);
    cairo_line_to(cr, x * 1.6, 0.14);
  }
  setCol(cr, hex("#f0e6cc"), 0.9);
  cairo_set_line_width(cr, 0.003);
  cairo_stroke(cr);
}

void woodwind(cairo_t* cr, double cx, double cy, double s, double angle, bool clarinet) {
  // Lying along +x at angle 0: a silver flute with its lip plate and key cups, or a black
  // clarinet with its mouthpiece, silver rings and keys and a flared bell.
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, s, s);
  // r is the tube's half-thickness; every radius and ring height below is a multiple of it.
  const double r = clarinet ? 0.036 : 0.03;
  Col body = clarinet ? hex("#1e1a1c") : hex("#c9ccd2"), lit = clarinet ? hex("#6a6468") : hex("#f6f8fb"),
      deep = clarinet ? hex("#050405") : hex("#7b808a");
  // Fills a tapered tube from x0 to x1 with half-heights r0 and r1. The vertical gradient spans
  // the larger half-height: dark at both edges, highlight at 0.3, body colour at 0.6, which gives
  // the round shading.
  auto tube = [&](double x0, double x1, double r0, double r1) {
    cairo_move_to(cr, x0, -r0);
    cairo_line_to(cr, x1, -r1);
    cairo_line_to(cr, x1, r1);
    cairo_line_to(cr, x0, r0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -std::max(r0, r1), 0, std::max(r0, r1));
    cairo_pattern_add_color_stop_rgb(g, 0, deep.r, deep.g, deep.b);
    cairo_pattern_add_color_stop_rgb(g, 0.3, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  };
  if (clarinet) {
    // The clarinet is built from three tubes: a mouthpiece widening from 0.6r to 0.9r, the
    // straight body, and a bell flaring to 2.6r. Silver rings over the four joints follow.
    tube(-0.5, -0.42, r * 0.6, r * 0.9);
    tube(-0.42, 0.36, r, r);
    tube(0.36, 0.5, r, r * 2.6);
    for (double x : {-0.42, -0.3, 0.0, 0.36}) {
      cairo_rectangle(cr, x - 0.008, -r * 1.15, 0.016, r * 2.3);
      setCol(cr, hex("#d9dce2"));
      cairo_fill(cr);
    }
  } else {
    tube(-0.5, 0.5, r, r);
    for (double x : {-0.3, 0.12}) {
      cairo_rectangle(cr, x - 0.006, -r * 1.1, 0.012, r * 2.2);
      setCol(cr, hex("#8a8f98"));
      cairo_fill(cr);
    }
    // The lip plate near the closed end.
    cairo_save(cr);
    cairo_translate(cr, -0.4, -r * 0.2);
    cairo_scale(cr, 1.6, 1);
    cairo_arc(cr, 0, 0, r * 0.75, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, hex("#eef0f4"));
    cairo_fill_preserve(cr);
    setCol(cr, deep);
    cairo_set_line_width(cr, 0.003);
    cairo_stroke(cr);
    cairo_arc(cr, -0.4, -r * 0.2, r * 0.3, 0, 2 * kPi);
    setCol(cr, hex("#2a2c30"));
    cairo_fill(cr);
  }
  // Keys: cups and the rod they hang from.
  cairo_move_to(cr, -0.26, -r * 0.9);
  cairo_line_to(cr, 0.3, -r * 0.9);
  setCol(cr, hex("#e4e7ec"));
  cairo_set_line_width(cr, 0.006);
  cairo_stroke(cr);
  // Clarinet: 7 cups spaced 0.075 apart, from x = -0.22 to 0.23; k = 1 and 4 get the small 0.35r
  // cups and the rest 0.55r. Flute: 9 cups of 0.7r spaced 0.06 apart, up to 0.26.
  // cairo_fill_preserve keeps each circle for its outline.
  for (int k = 0; k < (clarinet ? 7 : 9); ++k) {
    double x = -0.22 + k * (clarinet ? 0.075 : 0.06);
    double kr = r * (clarinet ? (k % 3 == 1 ? 0.35 : 0.55) : 0.7);
    cairo_arc(cr, x, 0, kr, 0, 2 * kPi);
    fillRadial(cr, hex("#e8ebf0"), x, 0, kr, 0.5, 0.35);
    cairo_fill_preserve(cr);
    setCol(cr, hex("#6a6e76"));
    cairo_set_line_width(cr, 0.003);
    cairo_stroke(cr);
  }
}

void trumpet(cairo_t* cr, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, s, s);
  Col brass = hex("#e0b54a"), deep = hex("#9a6a1a");
  // Strokes the current path three times, each narrower and lighter, to give dark edges, brass and
  // a centre highlight. The preserve calls keep the path for the next pass. For w = 0.04 the
  // widths are 0.04, 0.024 and 0.0072.
  auto tube = [&](double w) {
    setCol(cr, deep);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
    setCol(cr, brass);
    cairo_set_line_width(cr, w * 0.6);
    cairo_stroke_preserve(cr);
    setCol(cr, hex("#fff1b8"), 0.8);
    cairo_set_line_width(cr, w * 0.18);
    cairo_stroke(cr);
  };
  // Round caps and joins keep the tube ends and the loop's bends rounded on all three passes.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The lower loop, then the lead pipe to the bell.
  cairo_move_to(cr, -0.12, 0);
  cairo_line_to(cr, -0.2, 0);
  cairo_curve_to(cr, -0.3, 0, -0.3, 0.13, -0.2, 0.13);
  cairo_line_to(cr, 0.2, 0.13);
  cairo_curve_to(cr, 0.3, 0.13, 0.3, 0.0, 0.22, 0.0);
  tube(0.04);
  cairo_move_to(cr, -0.5, 0.0);
  cairo_line_to(cr, 0.3, 0.0);
  tube(0.045);
  // The bell flaring open.
  cairo_move_to(cr, 0.28, -0.025);
  cairo_curve_to(cr, 0.4, -0.03, 0.46, -0.06, 0.52, -0.14);
  cairo_line_to(cr, 0.52, 0.14);
  cairo_curve_to(cr, 0.46, 0.06, 0.4, 0.03, 0.28, 0.025);
  cairo_close_path(cr);
  fillLinear(cr, hex("#fff1b8"), deep, 0, -0.14, 0, 0.14);
  cairo_fill(cr);
  // The bell mouth is an ellipse 0.035 wide and 0.14 high at x = 0.52, matching the bell's flare,
  // filled dark as the opening.
  cairo_save(cr);
  cairo_translate(cr, 0.52, 0);
  cairo_scale(cr, 0.25, 1);
  cairo_arc(cr, 0, 0, 0.14, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#7a4e10"));
  cairo_fill(cr);
  // Three valves with their caps, and the mouthpiece.
  for (int k = 0; k < 3; ++k) {
    // Valve centres fall at x = -0.08, -0.01 and 0.06. Each casing runs from -0.09 to 0.15 and is
    // shaded side to side, with a cap band and a button above it.
    double x = -0.08 + k * 0.07;
    cairo_rectangle(cr, x - 0.022, -0.09, 0.044, 0.24);
    fillLinear(cr, deep, hex("#f6d77a"), x - 0.022, 0, x + 0.022, 0);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 0.03, -0.11, 0.06, 0.025);
    setCol(cr, hex("#c4932c"));
    cairo_fill(cr);
    cairo_arc(cr, x, -0.13, 0.018, 0, 2 * kPi);
    setCol(cr, hex("#fbf3e0"));
    cairo_fill(cr);
  }
  // The mouthpiece widens from 0.03 to 0.045 past the lead pipe's end at x = -0.5.
  cairo_move_to(cr, -0.5, -0.03);
  cairo_line_to(cr, -0.56, -0.045);
  cairo_line_to(cr, -0.56, 0.045);
  cairo_line_to(cr, -0.5, 0.03);
  cairo_close_path(cr);
  setCol(cr, hex("#c9c9c9"));
  cairo_fill(cr);
}

}  // namespace art
