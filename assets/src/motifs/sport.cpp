// Sport: balls, the trophy and the medal.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// Draws sports items with cairo: several kinds of ball, a corner flag, a racket, a goal, motion
// streaks, a trophy and a medal. Every function but motionLines first sets up a frame with
// `Placed` at its anchor and draws about its origin. trophy, medal and tennisRacket also scale
// that frame, so their coordinates and line widths are fractions of the size argument. sportBall
// draws the pattern for `kind`, each clipped to the disc inside a save/restore. It then calls the
// file-local ballShade and strokes the outline in the same frame, so ballShade expects the ball's
// centre at the origin.
void ballShade(cairo_t* cr, double r) {
  // Light from the top left, a shadow on the lower right.
  cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.35, -r * 0.4, r * 0.1, 0, 0, r);
  // A drawn shading rather than a gloss: a soft lit side and a shaded crescent.
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.12);
  // From 12% white at the lit spot, the light fades to nothing 60% of the way out, then darkens to
  // 28% black at the rim.
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.28);
  // The gradient disc is filled over whatever pattern the caller has drawn, in the current frame.
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

// kind selects the ball: 0 is the football, 1 the basketball, 3 the volleyball, and every other
// value, 2 included, the tennis ball.
void sportBall(cairo_t* cr, double cx, double cy, double r, double angle, int kind) {
  Placed local(cr, cx, cy, angle);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (kind == 0) {
    // Football: a black pentagon in the middle, five more cut by the rim, seams between.
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    setCol(cr, hex("#fbfbf8"));
    cairo_fill(cr);
    // Clips to the disc so the rim pentagons, cut by the edge, do not spill outside. The restore
    // below lifts the clip.
    cairo_save(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_clip(cr);
    // Builds a closed pentagon path of circumradius pr about c, its first vertex at angle rot. The
    // caller chooses fill or stroke.
    auto pentagon = [&](Pt c, double pr, double rot) {
      for (int k = 0; k < 5; ++k) {
        Pt q = c + polar(pr, rot + k * 2 * kPi / 5);
        if (k == 0) cairo_move_to(cr, q.x, q.y);
        else cairo_line_to(cr, q.x, q.y);
      }
      cairo_close_path(cr);
    };
    setCol(cr, hex("#1c1c1c"));
    // The centre pentagon points up, with radius 0.3r.
    pentagon({0, 0}, r * 0.3, -kPi / 2);
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) {
      double a = -kPi / 2 + k * 2 * kPi / 5;
      Pt inner = polar(r * 0.3, a), outer = polar(r * 0.62, a);
      cairo_move_to(cr, inner.x, inner.y);
      cairo_line_to(cr, outer.x, outer.y);
      // Each rim pentagon is centred 0.98r out, in line with a vertex of the middle one, and
      // turned by π so one vertex points back toward the centre. Most of it lies outside the disc
      // and is clipped.
      pentagon(polar(r * 0.98, a), r * 0.3, a + kPi);
      cairo_fill(cr);
      // A V-shaped seam from 0.78r out at ±0.55 rad either side of the vertex line, meeting at a
      // point 0.62r out.
      Pt m = polar(r * 0.62, a), e1 = polar(r * 0.78, a - 0.55), e2 = polar(r * 0.78, a + 0.55);
      cairo_move_to(cr, e1.x, e1.y);
      cairo_line_to(cr, m.x, m.y);
      cairo_line_to(cr, e2.x, e2.y);
    }
    // The seams are stroked in the dark colour set for the pentagons, since this branch sets no
    // other colour.
    cairo_set_line_width(cr, std::max(0.8, r * 0.035));
    cairo_stroke(cr);
    cairo_restore(cr);
  } else if (kind == 1) {
    // Basketball: orange with black ribs.
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    setCol(cr, hex("#e8772e"));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_clip(cr);
    // Basketball ribs: a horizontal and a vertical line through the centre, then one curve per
    // side whose middle comes in to about ±0.36r. All are stroked in one call.
    cairo_move_to(cr, -r, 0);
    cairo_line_to(cr, r, 0);
    cairo_move_to(cr, 0, -r);
    cairo_line_to(cr, 0, r);
    for (int sd = -1; sd <= 1; sd += 2) {
      cairo_move_to(cr, sd * r * 0.7, -r);
      cairo_curve_to(cr, sd * r * 0.25, -r * 0.4, sd * r * 0.25, r * 0.4, sd * r * 0.7, r);
    }
    setCol(cr, hex("#2a1608"));
    cairo_set_line_width(cr, std::max(0.8, r * 0.05));
    cairo_stroke(cr);
    cairo_restore(cr);
  } else if (kind == 3) {
    // Volleyball: three bands of panels curving round it, white, blue and yellow.
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    setCol(cr, hex("#fbfbf6"));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_clip(cr);
    static const char* bands[] = {"#2f6fc4", "#f2c230"};
    for (int k = 0; k < 3; ++k) {
      // Each panel is the same shape drawn under a `Placed` turned by k × 120°. `turn` lasts for
      // one iteration.
      Placed turn(cr, 0, 0, k * 2 * kPi / 3);
      cairo_move_to(cr, 0, 0);
      // The panel runs from the centre out to x = 1.2r, past the rim, and relies on the clip to
      // trim it.
      cairo_curve_to(cr, r * 0.3, -r * 0.5, r * 0.9, -r * 0.5, r * 1.2, -r * 0.2);
      cairo_line_to(cr, r * 1.2, r * 0.3);
      cairo_curve_to(cr, r * 0.8, 0.0, r * 0.35, -r * 0.1, 0, 0);
      cairo_close_path(cr);
      // k = 0 takes the first band colour and k = 1 the second; k = 2 is set back to white on the
      // next line.
      setCol(cr, hex(bands[k % 2 == 0 ? 0 : 1]));
      if (k == 2) setCol(cr, hex("#fbfbf6"));
      cairo_fill_preserve(cr);
      setCol(cr, hex("#6a6a70"));
      cairo_set_line_width(cr, std::max(0.6, r * 0.03));
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  } else {
    // Tennis ball: yellow-green felt and its white seam.
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    setCol(cr, hex("#d4e04a"));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_clip(cr);
    // Tennis seams: two curves entering from just outside the rim at x = ±1.05r and bowing in to
    // about ±0.53r at the middle.
    for (int sd = -1; sd <= 1; sd += 2) {
      cairo_move_to(cr, sd * r * 1.05, -r * 0.6);
      cairo_curve_to(cr, sd * r * 0.35, -r * 0.35, sd * r * 0.35, r * 0.35, sd * r * 1.05, r * 0.6);
    }
    setCol(cr, hex("#fbfbf0"));
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Every kind ends here: the shade goes over the pattern, then a dark outline at the rim.
  ballShade(cr, r);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  setCol(cr, hex("#1a1a1a"), 0.7);
  cairo_set_line_width(cr, std::max(0.8, r * 0.04));
  cairo_stroke(cr);
}

void rugbyBall(cairo_t* cr, double cx, double cy, double len, double angle) {
  Placed local(cr, cx, cy, angle);
  // A leather oval pointed at both ends, its seams along it and the laces across the middle.
  const double a = len / 2, b = len * 0.31;
  cairo_move_to(cr, -a, 0);
  cairo_curve_to(cr, -a * 0.6, -b * 1.3, a * 0.6, -b * 1.3, a, 0);
  cairo_curve_to(cr, a * 0.6, b * 1.3, -a * 0.6, b * 1.3, -a, 0);
  cairo_close_path(cr);
  fillRadial(cr, hex("#9a4f22"), 0, 0, a, 0.3, 0.4);
  cairo_fill_preserve(cr);
  setCol(cr, hex("#3a1a08"));
  cairo_set_line_width(cr, std::max(0.6, len * 0.015));
  cairo_stroke(cr);
  // Two seams, one on each side of the axis, peaking 0.41b from it.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, -a * 0.95, 0);
    cairo_curve_to(cr, -a * 0.5, sd * b * 0.55, a * 0.5, sd * b * 0.55, a * 0.95, 0);
  }
  setCol(cr, hex("#5a2a10"), 0.8);
  cairo_set_line_width(cr, std::max(0.5, len * 0.01));
  cairo_stroke(cr);
  // The laces: one bar across at -0.1b and seven stitches 0.08a apart crossing it, all stroked at
  // once in a pale colour.
  cairo_move_to(cr, -a * 0.28, -b * 0.1);
  cairo_line_to(cr, a * 0.28, -b * 0.1);
  for (int k = -3; k <= 3; ++k) {
    cairo_move_to(cr, k * a * 0.08, -b * 0.28);
    cairo_line_to(cr, k * a * 0.08, b * 0.08);
  }
  setCol(cr, hex("#f6efe0"));
  cairo_set_line_width(cr, std::max(0.7, len * 0.018));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void cornerFlag(cairo_t* cr, double x, double y, double h, double lean, Col a, Col b) {
  // A corner post standing at (x, y), its flag blowing out to the right.
  Placed local(cr, x, y, lean);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -h);
  setCol(cr, hex("#f4f1e8"));
  cairo_set_line_width(cr, std::max(1.0, h * 0.045));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Four red bands on the post, starting 0.15h, 0.35h, 0.55h and 0.75h up, each 0.1h long. They
  // reuse the post's line width and round caps.
  for (int k = 0; k < 4; ++k) {
    double y0 = -h * (0.15 + 0.2 * k);
    cairo_move_to(cr, 0, y0);
    cairo_line_to(cr, 0, y0 - h * 0.1);
  }
  setCol(cr, hex("#d6302f"));
  cairo_stroke(cr);
  // The flag hangs from the post top down to 0.66h, with its free edge about 0.5h out. Its
  // gradient runs from the top at the post to the flag's lower middle.
  cairo_move_to(cr, 0, -h);
  cairo_curve_to(cr, h * 0.2, -h * 1.05, h * 0.32, -h * 0.9, h * 0.5, -h * 0.95);
  cairo_curve_to(cr, h * 0.46, -h * 0.82, h * 0.48, -h * 0.72, h * 0.52, -h * 0.62);
  cairo_curve_to(cr, h * 0.34, -h * 0.58, h * 0.2, -h * 0.72, 0, -h * 0.66);
  cairo_close_path(cr);
  fillLinear(cr, a, b, 0, -h, h * 0.5, -h * 0.6);
  cairo_fill(cr);
  // A small knob caps the post top, over the flag's corner.
  cairo_arc(cr, 0, -h, h * 0.04, 0, 2 * kPi);
  setCol(cr, hex("#f2c230"));
  cairo_fill(cr);
}

void tennisRacket(cairo_t* cr, double cx, double cy, double len, double angle, Col frame) {
  // Head up at angle 0: an oval frame strung in a grid, its throat and wrapped grip.
  Placed local(cr, cx, cy, angle);
  // After scaling by len, every size is a fraction of the racket's length, line widths included.
  // The head spans y -0.44 to 0, the throat reaches 0.13, and the grip runs from 0.12 to 0.48.
  cairo_scale(cr, len, len);
  const double hy = -0.22, rx = 0.16, ry = 0.22;
  cairo_save(cr);
  cairo_translate(cr, 0, hy);
  // The unit circle is added under a scale of rx by ry, giving the head ellipse. Restoring keeps
  // the path but not the squash.
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_save(cr);
  // clip_preserve leaves the ellipse in place for the faint fill. The strings drawn next stay
  // inside it until the restore lifts the clip.
  cairo_clip_preserve(cr);
  setCol(cr, hex("#f4f6ee"), 0.25);
  cairo_fill(cr);
  // Fifteen strings each way: mains every 0.02 from -0.14 to 0.14, and crosses every 0.028 from
  // -0.196 to 0.196. Each is long enough to meet the clip edge.
  for (int k = -7; k <= 7; ++k) {
    cairo_move_to(cr, k * 0.02, hy - ry);
    cairo_line_to(cr, k * 0.02, hy + ry);
    cairo_move_to(cr, -rx, hy + k * 0.028);
    cairo_line_to(cr, rx, hy + k * 0.028);
  }
  setCol(cr, hex("#f8f8f0"), 0.9);
  cairo_set_line_width(cr, 0.004);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The fill used up the ellipse, so it is built again for the frame stroke, whose width is
  // applied without the squash.
  cairo_save(cr);
  cairo_translate(cr, 0, hy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, frame);
  cairo_set_line_width(cr, 0.028);
  cairo_stroke(cr);
  // Two throat bars run from the bottom of the head and converge on the top of the grip.
  cairo_move_to(cr, -0.06, hy + ry * 0.93);
  cairo_line_to(cr, -0.016, 0.13);
  cairo_move_to(cr, 0.06, hy + ry * 0.93);
  cairo_line_to(cr, 0.016, 0.13);
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
  cairo_rectangle(cr, -0.022, 0.12, 0.044, 0.36);
  setCol(cr, hex("#2a2a30"));
  cairo_fill(cr);
  // Seven slanted lines across the grip, each rising 0.02 over its width, mark the wrap.
  for (int k = 0; k < 7; ++k) {
    cairo_move_to(cr, -0.022, 0.14 + k * 0.05);
    cairo_line_to(cr, 0.022, 0.16 + k * 0.05);
  }
  setCol(cr, hex("#f0f0f0"), 0.6);
  cairo_set_line_width(cr, 0.006);
  cairo_stroke(cr);
}

void goalNet(cairo_t* cr, double cx, double base, double w, double h) {
  // A goal seen from the front: the net's back slanting away, its mesh, then the white posts.
  Placed local(cr, cx, base, 0);
  // The tinted hexagon joins the crossbar to a back frame inset by depth = 0.12w at the sides and
  // top.
  const double depth = w * 0.12;
  cairo_move_to(cr, -w / 2, -h);
  cairo_line_to(cr, w / 2, -h);
  cairo_line_to(cr, w / 2 - depth, -h + depth);
  cairo_line_to(cr, w / 2 - depth, 0);
  cairo_line_to(cr, -w / 2 + depth, 0);
  cairo_line_to(cr, -w / 2 + depth, -h + depth);
  cairo_close_path(cr);
  setCol(cr, hex("#0e2a14"), 0.18);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, -w / 2, -h, w, h);
  cairo_clip(cr);
  // Mesh lines run at 45° both ways, every w/14. Starting h to the left of the goal and ending h
  // to its right lets the slanted lines reach the clipped rectangle's corners.
  const double m = w / 14;
  for (double x = -w / 2 - h; x < w / 2 + h; x += m) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + h, -h);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x - h, -h);
  }
  setCol(cr, hex("#f4f4ee"), 0.55);
  cairo_set_line_width(cr, std::max(0.6, w * 0.004));
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_move_to(cr, -w / 2, 0);
  cairo_line_to(cr, -w / 2, -h);
  cairo_line_to(cr, w / 2, -h);
  cairo_line_to(cr, w / 2, 0);
  setCol(cr, hex("#3a3a3a"), 0.5);
  cairo_set_line_width(cr, w * 0.04);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  // The posts are stroked twice on the same path: first a wider half-transparent dark line, then a
  // narrower white one, leaving a dark edge on either side. Miter joins keep the crossbar corners
  // square.
  cairo_stroke_preserve(cr);
  setCol(cr, hex("#fbfbf6"));
  cairo_set_line_width(cr, w * 0.028);
  cairo_stroke(cr);
}

void motionLines(cairo_t* cr, double cx, double cy, double r, double dir, Col c) {
  // Three strokes trailing behind a ball of radius r moving along `dir`.
  for (int k = -1; k <= 1; ++k) {
    // n is the unit normal to dir, and b the unit vector pointing backward.
    Pt n = polar(1, dir + kPi / 2), b = polar(1, dir + kPi);
    // Each streak starts 1.25r behind the centre, offset sideways by -0.5r, 0 or 0.5r. The middle
    // streak is 1.3r long and the outer two 1.0r.
    Pt p0 = Pt{cx, cy} + b * (r * 1.25) + n * (k * r * 0.5);
    Pt p1 = p0 + b * (r * (1.3 - 0.3 * std::abs(k)));
    cairo_move_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p1.x, p1.y);
  }
  setCol(cr, c, 0.85);
  cairo_set_line_width(cr, std::max(1.0, r * 0.12));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void trophy(cairo_t* cr, double cx, double cy, double s) {
  Placed local(cr, cx, cy, 0);
  // All coordinates and line widths below are in units of s.
  cairo_scale(cr, s, s);
  Col gold = hex("#e3b23c"), deep = hex("#9a6b12");
  // Handles behind the cup.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, sd * 0.2, -0.38);
    cairo_curve_to(cr, sd * 0.4, -0.4, sd * 0.38, -0.12, sd * 0.12, -0.08);
  }
  setCol(cr, deep);
  cairo_set_line_width(cr, 0.06);
  cairo_stroke_preserve(cr);
  setCol(cr, gold);
  cairo_set_line_width(cr, 0.035);
  cairo_stroke(cr);
  // The cup, the stem and the two-step base with its plate.
  cairo_move_to(cr, -0.24, -0.45);
  cairo_line_to(cr, 0.24, -0.45);
  cairo_curve_to(cr, 0.24, -0.15, 0.12, -0.02, 0.04, 0.02);
  cairo_line_to(cr, 0.04, 0.2);
  cairo_line_to(cr, -0.04, 0.2);
  cairo_line_to(cr, -0.04, 0.02);
  cairo_curve_to(cr, -0.12, -0.02, -0.24, -0.15, -0.24, -0.45);
  cairo_close_path(cr);
  setCol(cr, gold);
  cairo_fill_preserve(cr);
  setCol(cr, deep);
  cairo_set_line_width(cr, 0.014);
  cairo_stroke(cr);
  // One drawn highlight down the cup, one shaded side.
  cairo_move_to(cr, -0.15, -0.43);
  cairo_curve_to(cr, -0.15, -0.25, -0.1, -0.12, -0.05, -0.06);
  setCol(cr, hex("#fff3c4"), 0.8);
  cairo_set_line_width(cr, 0.03);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.2, -0.43);
  cairo_curve_to(cr, 0.19, -0.22, 0.1, -0.08, 0.04, -0.03);
  setCol(cr, deep, 0.45);
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
  // The rim's mouth: a circle at y = -1.8 under a y scale of 0.25 lands at y = -0.45, the cup's
  // top edge, as an ellipse 0.24 in half-width and 0.06 in half-height.
  cairo_save(cr);
  cairo_scale(cr, 1, 0.25);
  cairo_arc(cr, 0, -1.8, 0.24, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#b8861e"));
  cairo_fill(cr);
  // The base stacks a graded collar (0.2–0.28) and a dark block (0.28–0.44), with a gold plate
  // inset on the block.
  cairo_rectangle(cr, -0.16, 0.2, 0.32, 0.08);
  fillLinear(cr, deep, gold, -0.16, 0, 0.16, 0);
  cairo_fill(cr);
  cairo_rectangle(cr, -0.22, 0.28, 0.44, 0.16);
  setCol(cr, hex("#4a2e1a"));
  cairo_fill(cr);
  cairo_rectangle(cr, -0.12, 0.32, 0.24, 0.08);
  setCol(cr, gold);
  cairo_fill(cr);
  // The star is drawn last so it sits on the cup's face.
  star(cr, 0, -0.27, 0.09, 5, 0.45, -kPi / 2, hex("#fff6cc"));
}

void medal(cairo_t* cr, double cx, double cy, double s, double angle, Col ribbon) {
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, s, s);
  // Two ribbon tails crossing to the ring, then the disc.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, sd * 0.22, -0.5);
    cairo_line_to(cr, sd * 0.05, -0.5);
    cairo_line_to(cr, -sd * 0.1, 0.0);
    cairo_line_to(cr, -sd * 0.02 + sd * 0.12, 0.0);
    cairo_close_path(cr);
    setCol(cr, sd < 0 ? ribbon : darken(ribbon, 0.2));
    cairo_fill(cr);
  }
  // The disc at (0, 0.18) with radius 0.22 reaches up to -0.04, so it covers the lower ends of the
  // tails.
  cairo_arc(cr, 0, 0.18, 0.22, 0, 2 * kPi);
  fillLinear(cr, hex("#fff0b0"), hex("#a8741a"), -0.2, 0, 0.22, 0.4);
  cairo_fill(cr);
  // An engraved ring at radius 0.16, then a star of radius 0.1 at the disc's centre.
  cairo_arc(cr, 0, 0.18, 0.16, 0, 2 * kPi);
  setCol(cr, hex("#b8861e"));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  star(cr, 0, 0.18, 0.1, 5, 0.45, -kPi / 2, hex("#f7d46a"));
}

}  // namespace art
