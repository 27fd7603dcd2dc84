// Birds drawn whole: the dove, the parrot, the flamingo.
#include "motifs.h"

#include <algorithm>

namespace art {

void dove(cairo_t* cr, double cx, double cy, double s, bool faceLeft) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A negative x scale mirrors the whole bird for `faceLeft`. Coordinates below are in units of s,
  // with the beak at +x.
  cairo_scale(cr, faceLeft ? -s : s, s);
  Col body = hex("#fbfaf6"), shade = hex("#d9dde4");
  // The far wing raised behind, the body, the near wing swept up, the fanned tail.
  smoothClosedPath(cr, {{-0.05, -0.05}, {-0.1, -0.3}, {0.0, -0.5}, {0.08, -0.38}, {0.1, -0.1}});
  setCol(cr, shade);
  cairo_fill(cr);
  smoothClosedPath(cr, {{-0.45, 0.05}, {-0.2, -0.04}, {0.12, -0.05}, {0.3, -0.14}, {0.38, -0.1}, {0.42, -0.06},
                        {0.34, -0.02}, {0.2, 0.08}, {-0.1, 0.12}, {-0.4, 0.12}});
  fillLinear(cr, body, shade, 0, -0.1, 0, 0.14);
  cairo_fill(cr);
  // The tail is added after the body and meets it near x = −0.45.
  cairo_move_to(cr, -0.48, 0.02);
  cairo_line_to(cr, -0.62, -0.06);
  cairo_line_to(cr, -0.64, 0.06);
  cairo_line_to(cr, -0.6, 0.15);
  cairo_line_to(cr, -0.4, 0.1);
  cairo_close_path(cr);
  setCol(cr, body);
  cairo_fill_preserve(cr);
  setCol(cr, shade, 0.8);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  // The near wing is drawn after the body, over it.
  smoothClosedPath(cr, {{-0.15, 0.0}, {-0.32, -0.25}, {-0.3, -0.52}, {-0.12, -0.62}, {0.0, -0.45}, {0.05, -0.15},
                        {0.02, 0.02}});
  fillLinear(cr, body, hex("#e6e9ee"), 0, -0.6, 0, 0);
  cairo_fill_preserve(cr);
  setCol(cr, shade);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  // Three feather lines across the near wing, stroked in the wing's edge colour and width.
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, -0.2 + k * 0.06, -0.1);
    cairo_line_to(cr, -0.27 + k * 0.07, -0.42 + k * 0.05);
  }
  cairo_stroke(cr);
  // Beak and eye, and the olive sprig it carries.
  cairo_move_to(cr, 0.41, -0.1);
  cairo_line_to(cr, 0.49, -0.07);
  cairo_line_to(cr, 0.41, -0.05);
  cairo_close_path(cr);
  setCol(cr, hex("#e2a65a"));
  cairo_fill(cr);
  cairo_arc(cr, 0.35, -0.1, 0.015, 0, 2 * kPi);
  setCol(cr, hex("#2a2a2a"));
  cairo_fill(cr);
  // The sprig's stem runs from the beak tip.
  cairo_move_to(cr, 0.47, -0.07);
  cairo_curve_to(cr, 0.55, -0.02, 0.6, 0.02, 0.66, 0.08);
  setCol(cr, hex("#6b7a4a"));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  // Leaves step 0.05 along the stem. k = 0 and 2 share one angle and k = 1 takes the other, so
  // they alternate.
  for (int k = 0; k < 3; ++k) leaf(cr, 0.52 + k * 0.05, -0.03 + k * 0.04, 0.08, (k % 2 ? 1.6 : -0.2), hex("#8a9a5a"), 0.35, false);
  cairo_restore(cr);
}

void weddingRings(cairo_t* cr, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  // Two gold bands linked, the front one crossing over the back one, a stone on one.
  auto band = [&](double x, double y, double from, double to) {
    // A new subpath keeps the arc from joining a line from the previous point. Each band is
    // stroked three times, wide to narrow, for edge, gold and highlight.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.82);
    cairo_arc(cr, 0, 0, s * 0.3, from, to);
    cairo_restore(cr);
    setCol(cr, hex("#9a6b12"));
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke_preserve(cr);
    setCol(cr, hex("#e8c25a"));
    cairo_set_line_width(cr, s * 0.065);
    cairo_stroke_preserve(cr);
    setCol(cr, hex("#fff2c0"), 0.8);
    cairo_set_line_width(cr, s * 0.018);
    cairo_stroke(cr);
  };
  // The left ring is drawn whole. The right ring leaves out its arc around angle π, which then
  // passes behind. The left ring's right side is redrawn over the right ring, then the right
  // ring's π side over that, so the rings interlock.
  band(-s * 0.17, 0, 0, 2 * kPi);
  band(s * 0.17, s * 0.04, -kPi * 0.85, kPi * 0.85);
  band(-s * 0.17, 0, -0.5, 0.5);
  band(s * 0.17, s * 0.04, kPi * 0.85, kPi * 1.15);
  // The stone sits 0.05 s above the top of the left ring, whose ellipse top is at −0.3 × 0.82 s.
  Pt g{-s * 0.17, -s * 0.3 * 0.82 - s * 0.05};
  cairo_move_to(cr, g.x, g.y - s * 0.08);
  cairo_line_to(cr, g.x + s * 0.07, g.y);
  cairo_line_to(cr, g.x, g.y + s * 0.05);
  cairo_line_to(cr, g.x - s * 0.07, g.y);
  cairo_close_path(cr);
  fillLinear(cr, hex("#ffffff"), hex("#b8d8f0"), g.x - s * 0.07, g.y - s * 0.08, g.x + s * 0.07, g.y + s * 0.05);
  cairo_fill(cr);
}

void parrot(cairo_t* cr, double cx, double cy, double s, bool faceLeft) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, faceLeft ? -s : s, s);
  // A scarlet macaw perched upright: long tail hanging below, red body, a wing of yellow
  // and blue, the white face and the pale hooked beak.
  for (int k = 0; k < 3; ++k) {
    double dx = (k - 1) * 0.035;
    cairo_move_to(cr, -0.02 + dx, 0.12);
    cairo_line_to(cr, -0.1 + dx * 2, 0.62 - k * 0.04);
    cairo_line_to(cr, -0.06 + dx * 2, 0.63 - k * 0.04);
    cairo_line_to(cr, 0.05 + dx, 0.12);
    cairo_close_path(cr);
    setCol(cr, k == 1 ? hex("#c8202a") : hex("#2456b8"));
    cairo_fill(cr);
  }
  smoothClosedPath(cr, {{0.06, -0.4}, {0.16, -0.34}, {0.16, -0.16}, {0.12, 0.08}, {0.04, 0.2}, {-0.07, 0.16}, {-0.1, -0.05},
                        {-0.06, -0.3}});
  fillLinear(cr, hex("#ee3a34"), hex("#a8141e"), -0.1, -0.4, 0.16, 0.2);
  cairo_fill(cr);
  smoothClosedPath(cr, {{-0.06, -0.16}, {0.06, -0.1}, {0.06, 0.05}, {0.0, 0.2}, {-0.1, 0.26}, {-0.13, 0.05}});
  // A four-stop vertical gradient over the wing. The pattern is destroyed once the fill has used
  // it.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -0.16, 0, 0.26);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.96, 0.78, 0.16);
  cairo_pattern_add_color_stop_rgb(g, 0.4, 0.3, 0.65, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.15, 0.38, 0.78);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.22, 0.6);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A face patch with the eye on top.
  smoothClosedPath(cr, {{0.06, -0.36}, {0.12, -0.35}, {0.13, -0.3}, {0.09, -0.27}, {0.05, -0.3}});
  setCol(cr, hex("#f8f2ea"));
  cairo_fill(cr);
  cairo_arc(cr, 0.09, -0.32, 0.016, 0, 2 * kPi);
  setCol(cr, hex("#15110e"));
  cairo_fill(cr);
  // The hooked upper beak, then a dark line along its cutting edge.
  cairo_move_to(cr, 0.14, -0.36);
  cairo_curve_to(cr, 0.22, -0.37, 0.24, -0.3, 0.2, -0.24);
  cairo_curve_to(cr, 0.19, -0.28, 0.17, -0.29, 0.15, -0.28);
  cairo_close_path(cr);
  setCol(cr, hex("#efe4d0"));
  cairo_fill(cr);
  cairo_move_to(cr, 0.15, -0.28);
  cairo_line_to(cr, 0.19, -0.25);
  setCol(cr, hex("#2a2420"));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  // The feet gripping the perch.
  setCol(cr, hex("#5a5450"));
  // Two feet at the body's lower end, y = 0.2.
  for (double fx : {-0.02, 0.06}) {
    cairo_arc(cr, fx, 0.2, 0.025, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void flamingo(cairo_t* cr, double cx, double cy, double s, bool faceLeft) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, faceLeft ? -s : s, s);
  Col pink = hex("#f48fa8"), deep = hex("#e0607e");
  // Standing on one leg, the other folded; the body, the S of the neck, the bent beak.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The legs are drawn first, behind the body. The standing leg drops to 0.5 and the folded one
  // bends at (0.1, 0.22) back to 0.3. A short foot runs forward from the standing leg.
  setCol(cr, hex("#e07a90"));
  cairo_set_line_width(cr, 0.018);
  cairo_move_to(cr, 0.0, 0.05);
  cairo_line_to(cr, 0.01, 0.5);
  cairo_move_to(cr, 0.04, 0.04);
  cairo_line_to(cr, 0.1, 0.22);
  cairo_line_to(cr, 0.01, 0.3);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.01, 0.5);
  cairo_line_to(cr, 0.07, 0.5);
  cairo_stroke(cr);
  // The body, then a deeper wing patch over it.
  smoothClosedPath(cr, {{-0.24, -0.02}, {-0.12, -0.1}, {0.08, -0.1}, {0.16, -0.04}, {0.1, 0.06}, {-0.08, 0.08}});
  fillLinear(cr, lighten(pink, 0.15), deep, 0, -0.1, 0, 0.08);
  cairo_fill(cr);
  smoothClosedPath(cr, {{-0.2, -0.02}, {-0.08, -0.07}, {0.04, -0.05}, {-0.06, 0.02}});
  setCol(cr, deep);
  cairo_fill(cr);
  // The neck is a 0.04-wide stroke of two curves, from the body's front up to the head. The head's
  // circle reuses the same source.
  cairo_move_to(cr, 0.12, -0.07);
  cairo_curve_to(cr, 0.22, -0.16, 0.04, -0.3, 0.08, -0.42);
  cairo_curve_to(cr, 0.1, -0.5, 0.18, -0.5, 0.2, -0.44);
  setCol(cr, pink);
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  cairo_arc(cr, 0.17, -0.46, 0.035, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, 0.19, -0.48);
  cairo_curve_to(cr, 0.25, -0.47, 0.27, -0.43, 0.25, -0.38);
  cairo_line_to(cr, 0.2, -0.43);
  cairo_close_path(cr);
  setCol(cr, hex("#f4ead6"));
  cairo_fill(cr);
  // The beak's dark tip. The eye after it reuses that dark source.
  cairo_move_to(cr, 0.25, -0.41);
  cairo_line_to(cr, 0.25, -0.38);
  cairo_line_to(cr, 0.22, -0.41);
  cairo_close_path(cr);
  setCol(cr, hex("#1a1410"));
  cairo_fill(cr);
  cairo_arc(cr, 0.17, -0.47, 0.008, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void tropicalFish(cairo_t* cr, double cx, double cy, double s, double angle, bool faceLeft) {
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, faceLeft ? -s : s, s);
  // A clownfish: orange body with three white bands edged in black, rounded fins.
  auto body = [&]() { smoothClosedPath(cr, {{0.42, 0}, {0.3, -0.16}, {0.0, -0.2}, {-0.28, -0.12}, {-0.34, 0}, {-0.28, 0.12}, {0.0, 0.2}, {0.3, 0.16}}); };
  // The tail and top fin are filled first, so the body covers their roots.
  smoothClosedPath(cr, {{-0.3, 0}, {-0.5, -0.16}, {-0.46, 0}, {-0.5, 0.16}});
  setCol(cr, hex("#f07a1e"));
  cairo_fill(cr);
  smoothClosedPath(cr, {{-0.1, -0.18}, {0.05, -0.3}, {0.2, -0.16}});
  cairo_fill(cr);
  body();
  fillLinear(cr, hex("#ffa040"), hex("#d85a10"), 0, -0.2, 0, 0.2);
  cairo_fill(cr);
  cairo_save(cr);
  body();
  cairo_clip(cr);
  // Each band is an ellipse 0.068 wide by 0.26 tall, taller than the body's 0.2, so the clip trims
  // it. Stroking and then filling leaves the black edge showing only outside the white.
  for (double x : {0.22, -0.02, -0.26}) {
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, 0.26, 1);
    cairo_arc(cr, 0, 0, 0.26, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, hex("#1a1410"));
    cairo_set_line_width(cr, 0.025);
    cairo_stroke_preserve(cr);
    setCol(cr, hex("#ffffff"));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The eye is drawn after the restore, outside the clip.
  cairo_arc(cr, 0.3, -0.04, 0.035, 0, 2 * kPi);
  setCol(cr, hex("#15110e"));
  cairo_fill(cr);
}

}  // namespace art
