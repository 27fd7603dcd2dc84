// Small creatures of the woods and the garden: hedgehog, ladybird, bee, owl, fox.
#include "motifs.h"

#include <algorithm>

namespace art {

// Everything is drawn in a unit space around (cx, cy) scaled by s, and faceLeft negates the x
// scale so the snout, which sits at x ≈ 0.52, points left instead of right. The feet go down first
// so that the belly and the coat cover their tops.
void hedgehog(cairo_t* cr, Rng& rng, double cx, double cy, double s, bool faceLeft) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, faceLeft ? -s : s, s);
  // Feet, the pale face and belly, then the coat of spines over the back, nose and eye.
  setCol(cr, hex("#5a3a22"));
  for (double fx : {-0.22, -0.05, 0.15, 0.28}) {
    cairo_arc(cr, fx, 0.2, 0.045, 0, 2 * kPi);
    cairo_fill(cr);
  }
  smoothClosedPath(cr, {{-0.4, 0.12}, {-0.1, 0.2}, {0.25, 0.18}, {0.45, 0.08}, {0.52, 0.02}, {0.4, -0.1}, {0.2, -0.12}});
  fillLinear(cr, hex("#e8cfa8"), hex("#b8926a"), 0, -0.12, 0, 0.2);
  cairo_fill(cr);
  std::vector<Pt> coat;
  // The coat is a half ellipse over the back. The angle runs from pi to 2 pi, and because sin is
  // at or below zero there, every point lies at or above y = 0.12. Odd points use radius 0.4 and
  // even points 0.48, so neighbours alternate in and out as spines. Each radius also gets a ±5%
  // random jitter, so no two hedgehogs match.
  for (int i = 0; i <= 30; ++i) {
    double a = kPi + kPi * i / 30.0;
    double rr = (i % 2 ? 0.4 : 0.48) * rng.range(0.95, 1.05);
    coat.push_back({-0.05 + rr * 1.0 * std::cos(a), 0.12 + rr * 0.78 * std::sin(a)});
  }
  // The last arc point is near (0.43, 0.12). These three points take the outline back under the
  // body to the tail side, and close_path then joins them to the first arc point near (-0.53,
  // 0.12).
  coat.push_back({0.3, 0.05});
  coat.push_back({0.22, 0.16});
  coat.push_back({-0.42, 0.16});
  cairo_move_to(cr, coat[0].x, coat[0].y);
  for (auto& q : coat) cairo_line_to(cr, q.x, q.y);
  cairo_close_path(cr);
  fillLinear(cr, hex("#8a6440"), hex("#3e2a18"), 0, -0.3, 0, 0.15);
  cairo_fill(cr);
  setCol(cr, hex("#d8b890"), 0.7);
  cairo_set_line_width(cr, 0.012);
  // The 26 pale quills start inside the coat, at radius 0.1–0.3, with angles kept 0.2 rad clear of
  // each end of the arc. Each is 0.1 long and tilted 0.3 rad from its radius. They all collect in
  // one path, which is stroked once below.
  for (int i = 0; i < 26; ++i) {
    double a = kPi + 0.2 + (kPi - 0.4) * rng.uni();
    double r0 = rng.range(0.1, 0.3);
    Pt p{-0.05 + r0 * std::cos(a), 0.12 + r0 * 0.78 * std::sin(a)};
    Pt q = p + polar(0.1, a + 0.3);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, q.x, q.y);
  }
  cairo_stroke(cr);
  // The nose sits on the belly outline's foremost point, (0.52, 0.02). The eye fill that follows
  // reuses the same dark source, because filling does not reset the colour.
  cairo_arc(cr, 0.52, 0.02, 0.035, 0, 2 * kPi);
  setCol(cr, hex("#1a1410"));
  cairo_fill(cr);
  cairo_arc(cr, 0.36, -0.03, 0.025, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// After the scale, all coordinates are fractions of s. The six legs run from x = ±0.2 out to
// ±0.42. The shell is an ellipse of radius 0.38 narrowed to 0.85 in width, so its half-width is
// about 0.32, and it covers the legs' inner ends because it is drawn after them.
void ladybird(cairo_t* cr, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, s, s);
  setCol(cr, hex("#1a1410"));
  cairo_set_line_width(cr, 0.04);
  for (int k = -1; k <= 1; ++k)
    for (int sd = -1; sd <= 1; sd += 2) {
      cairo_move_to(cr, sd * 0.2, k * 0.15);
      cairo_line_to(cr, sd * 0.42, k * 0.2 + 0.05);
    }
  cairo_stroke(cr);
  // The head is filled with the black set for the legs, since the colour stays set after the
  // stroke.
  cairo_arc(cr, 0, -0.36, 0.17, 0, 2 * kPi);
  cairo_fill(cr);
  // The squash is restored before the fill, so only the path is narrowed while the gradient and
  // any later strokes use the unsquashed space.
  cairo_save(cr);
  cairo_scale(cr, 0.85, 1.0);
  cairo_arc(cr, 0, 0.02, 0.38, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, hex("#d8232a"), 0, 0.02, 0.38, 0.45, 0.3);
  cairo_fill(cr);
  // The seam between the wing cases runs from the head's centre to the shell's bottom edge at y =
  // 0.4.
  cairo_move_to(cr, 0, -0.36);
  cairo_line_to(cr, 0, 0.4);
  setCol(cr, hex("#1a1410"));
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  for (auto p : {Pt{-0.15, -0.12}, Pt{0.15, -0.12}, Pt{-0.2, 0.12}, Pt{0.2, 0.12}, Pt{-0.1, 0.28}, Pt{0.1, 0.28}}) {
    cairo_arc(cr, p.x, p.y, 0.065, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_arc(cr, -0.12, -0.2, 0.05, 0, 2 * kPi);
  setCol(cr, hex("#ffffff"), 0.4);
  cairo_fill(cr);
}

// Both wings are drawn first so that the body hides their roots. Each wing is an ellipse centred
// at (-0.02, ±0.2), turned ±0.5 rad and narrowed to 0.6 in width. The body is an ellipse 0.34 long
// on each side of the centre and about 0.21 tall.
void bee(cairo_t* cr, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, s, s);
  // Wings behind, the striped body, the head.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_save(cr);
    cairo_translate(cr, -0.02, sd * 0.2);
    cairo_rotate(cr, sd * 0.5);
    cairo_scale(cr, 0.6, 1.0);
    cairo_arc(cr, 0, 0, 0.22, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, hex("#e8f4ff"), 0.75);
    cairo_fill_preserve(cr);
    setCol(cr, hex("#8aa0b8"), 0.8);
    cairo_set_line_width(cr, 0.015);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_scale(cr, 1.0, 0.62);
  cairo_arc(cr, 0, 0, 0.34, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, hex("#f5c026"), 0, 0, 0.34, 0.4, 0.3);
  cairo_fill(cr);
  // The outer save holds the clip, and the inner save only scopes the squash used to build the
  // clip path. Restoring the outer save afterwards lifts the clip, so the stripes stay inside the
  // body but the head does not.
  cairo_save(cr);
  cairo_save(cr);
  cairo_scale(cr, 1.0, 0.62);
  cairo_arc(cr, 0, 0, 0.34, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_clip(cr);
  for (double x : {-0.18, 0.0, 0.18}) {
    cairo_rectangle(cr, x - 0.05, -0.3, 0.09, 0.6);
  }
  setCol(cr, hex("#231a10"));
  cairo_fill(cr);
  cairo_restore(cr);
  // The head at x = 0.36 overlaps the body's tip at 0.34. The sting that follows reuses this dark
  // colour with a new line width.
  cairo_arc(cr, 0.36, 0, 0.12, 0, 2 * kPi);
  setCol(cr, hex("#231a10"));
  cairo_fill(cr);
  cairo_move_to(cr, -0.34, 0);
  cairo_line_to(cr, -0.44, 0);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
}

// The body outline rises to two ear tufts at (±0.26, -0.55). On top of it come a pale breast
// patch, its chevrons, then per side a wing, an eye in four layers and a foot.
void owl(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // An egg of a body with ear tufts, folded wings, a pale breast of chevrons, big eyes.
  smoothClosedPath(cr, {{0, -0.42}, {0.2, -0.46}, {0.26, -0.55}, {0.3, -0.3}, {0.32, 0.05}, {0.22, 0.35}, {0, 0.42},
                        {-0.22, 0.35}, {-0.32, 0.05}, {-0.3, -0.3}, {-0.26, -0.55}, {-0.2, -0.46}});
  fillLinear(cr, hex("#a0724a"), hex("#5a3a22"), 0, -0.5, 0, 0.42);
  cairo_fill(cr);
  smoothClosedPath(cr, {{0, -0.05}, {0.17, 0.02}, {0.18, 0.25}, {0, 0.37}, {-0.18, 0.25}, {-0.17, 0.02}});
  setCol(cr, hex("#e8d2ac"));
  cairo_fill(cr);
  setCol(cr, hex("#8a6440"));
  cairo_set_line_width(cr, 0.018);
  // The chevrons form 4 rows of 3 V shapes spaced 0.07 apart. Odd rows shift 0.045 to the right so
  // the marks stagger, and all of them go into one path stroked once.
  for (int row = 0; row < 4; ++row)
    for (int k = -1; k <= 1; ++k) {
      double x = k * 0.09 + (row % 2) * 0.045, y = 0.06 + row * 0.07;
      if (std::abs(x) > 0.15) continue;
      cairo_move_to(cr, x - 0.03, y);
      cairo_line_to(cr, x, y + 0.025);
      cairo_line_to(cr, x + 0.03, y);
    }
  cairo_stroke(cr);
  for (int sd = -1; sd <= 1; sd += 2) {
    smoothClosedPath(cr, {{sd * 0.3, -0.15}, {sd * 0.34, 0.1}, {sd * 0.24, 0.33}, {sd * 0.19, 0.05}});
    setCol(cr, hex("#5a3a22"));
    cairo_fill(cr);
    cairo_arc(cr, sd * 0.12, -0.25, 0.12, 0, 2 * kPi);
    setCol(cr, hex("#f4ead6"));
    cairo_fill(cr);
    cairo_arc(cr, sd * 0.12, -0.25, 0.075, 0, 2 * kPi);
    setCol(cr, hex("#e8a02a"));
    cairo_fill(cr);
    cairo_arc(cr, sd * 0.12, -0.25, 0.045, 0, 2 * kPi);
    setCol(cr, hex("#15110e"));
    cairo_fill(cr);
    cairo_arc(cr, sd * 0.12 - 0.015, -0.27, 0.015, 0, 2 * kPi);
    setCol(cr, hex("#ffffff"));
    cairo_fill(cr);
    // The feet sit at y = 0.43, just below the body's lowest point at 0.42.
    cairo_arc(cr, sd * 0.08, 0.43, 0.035, 0, 2 * kPi);
    setCol(cr, hex("#e0a040"));
    cairo_fill(cr);
  }
  // The beak comes last so it lies over the facial area between the eyes, reaching from y = -0.18
  // down to -0.08.
  cairo_move_to(cr, -0.04, -0.18);
  cairo_line_to(cr, 0.04, -0.18);
  cairo_line_to(cr, 0, -0.08);
  cairo_close_path(cr);
  setCol(cr, hex("#e0a040"));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The picture uses the same unit space and mirroring as the hedgehog. The tail comes first so the
// body covers its root, and its white tip is a separate patch at the tail's far end near x = -0.6.
// The ears are drawn before the head mask so the mask covers their bases.
void fox(cairo_t* cr, double cx, double cy, double s, bool faceLeft) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, faceLeft ? -s : s, s);
  Col fur = hex("#d8692a"), dark = hex("#9a3e14"), white = hex("#fbf3e6");
  // Sitting: the bushy tail curled round the front, the body, the white chest, the head.
  smoothClosedPath(cr, {{-0.1, 0.42}, {-0.4, 0.38}, {-0.55, 0.2}, {-0.5, 0.0}, {-0.38, 0.15}, {-0.2, 0.3}, {0.1, 0.34}});
  fillLinear(cr, fur, dark, -0.5, 0, 0.1, 0);
  cairo_fill(cr);
  smoothClosedPath(cr, {{-0.55, 0.2}, {-0.6, 0.08}, {-0.5, 0.0}, {-0.48, 0.12}});
  setCol(cr, white);
  cairo_fill(cr);
  smoothClosedPath(cr, {{0.0, -0.25}, {0.16, -0.15}, {0.22, 0.15}, {0.2, 0.4}, {-0.15, 0.4}, {-0.2, 0.12}, {-0.12, -0.15}});
  fillLinear(cr, fur, dark, -0.2, 0, 0.22, 0.3);
  cairo_fill(cr);
  smoothClosedPath(cr, {{0.02, -0.18}, {0.12, -0.05}, {0.1, 0.2}, {0.0, 0.3}, {-0.08, 0.15}, {-0.06, -0.08}});
  setCol(cr, white);
  cairo_fill(cr);
  setCol(cr, hex("#3a1e10"));
  for (double fx : {-0.06, 0.1}) {
    cairo_rectangle(cr, fx - 0.035, 0.33, 0.07, 0.09);
    cairo_fill(cr);
  }
  // Head: ears, the mask, the white cheeks and the black nose.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, 0.02 + sd * 0.06, -0.38);
    cairo_line_to(cr, 0.02 + sd * 0.13, -0.56);
    cairo_line_to(cr, 0.02 + sd * 0.16, -0.34);
    cairo_close_path(cr);
    setCol(cr, dark);
    cairo_fill(cr);
  }
  smoothClosedPath(cr, {{0.02, -0.46}, {0.17, -0.38}, {0.3, -0.26}, {0.34, -0.22}, {0.2, -0.17}, {0.02, -0.18}, {-0.12, -0.26},
                        {-0.12, -0.38}});
  fillLinear(cr, fur, dark, 0, -0.46, 0, -0.18);
  cairo_fill(cr);
  smoothClosedPath(cr, {{0.02, -0.27}, {0.2, -0.24}, {0.33, -0.22}, {0.2, -0.17}, {0.02, -0.18}, {-0.1, -0.24}});
  setCol(cr, white);
  cairo_fill(cr);
  // The nose sits at the snout's tip (0.34, -0.23). The eye reuses the same dark source.
  cairo_arc(cr, 0.34, -0.23, 0.025, 0, 2 * kPi);
  setCol(cr, hex("#15110e"));
  cairo_fill(cr);
  cairo_arc(cr, 0.1, -0.32, 0.02, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art
