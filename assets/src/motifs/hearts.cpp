// Valentine hearts drawn flat in their kinds: matte, stitched, open, nested and lace.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// Builds only the path, four mirrored cubics from the tip at (0, 0.35s) to the cleft at (0,
// −0.3s); callers choose the paint.
void heartOutline(cairo_t* cr, double s) {
  cairo_move_to(cr, 0, s * 0.35);
  cairo_curve_to(cr, -s * 0.1, s * 0.25, -s * 0.55, -s * 0.05, -s * 0.5, -s * 0.3);
  cairo_curve_to(cr, -s * 0.45, -s * 0.6, -s * 0.08, -s * 0.62, 0, -s * 0.3);
  cairo_curve_to(cr, s * 0.08, -s * 0.62, s * 0.45, -s * 0.6, s * 0.5, -s * 0.3);
  cairo_curve_to(cr, s * 0.55, -s * 0.05, s * 0.1, s * 0.25, 0, s * 0.35);
  cairo_close_path(cr);
}

void matte(cairo_t* cr, double s, Col c) {
  heartOutline(cr, s);
  fillLinear(cr, lighten(c, 0.18), darken(c, 0.14), -s * 0.4, -s * 0.5, s * 0.4, s * 0.3);
  // fill_preserve keeps the outline for the darker edge stroke at 60% that follows.
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.35), 0.6);
  cairo_set_line_width(cr, std::max(0.6, s * 0.015));
  cairo_stroke(cr);
}

}  // namespace

void valentineHeart(cairo_t* cr, double cx, double cy, double s, double angle, Col c, int kind) {
  Placed local(cr, cx, cy, angle);
  // Kind 1 is stitched, 2 an open two-tone outline, 3 an outline round a smaller heart and 4 paper
  // lace; any other value gives a plain matte heart.
  switch (kind) {
    case 1: {
      matte(cr, s, c);
      cairo_save(cr);
      // The path is built under the 0.82 scale and then restored, so only the shape shrinks, not
      // the stitch width or the dashes.
      cairo_scale(cr, 0.82, 0.82);
      cairo_translate(cr, 0, -s * 0.02);
      heartOutline(cr, s);
      cairo_restore(cr);
      double dash[] = {s * 0.045, s * 0.035};
      cairo_set_dash(cr, dash, 2, 0);
      setCol(cr, hex("#fff6f8"), 0.9);
      cairo_set_line_width(cr, std::max(0.7, s * 0.02));
      cairo_stroke(cr);
      // Clears the dash so later strokes on cr are solid again.
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    }
    case 2:
      heartOutline(cr, s);
      setCol(cr, darken(c, 0.2));
      cairo_set_line_width(cr, std::max(1.2, s * 0.09));
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // The thick dark stroke keeps its path so a thinner light stroke can lie along its middle.
      cairo_stroke_preserve(cr);
      setCol(cr, lighten(c, 0.25));
      cairo_set_line_width(cr, std::max(0.6, s * 0.04));
      cairo_stroke(cr);
      break;
    case 3:
      heartOutline(cr, s);
      setCol(cr, c);
      cairo_set_line_width(cr, std::max(1.0, s * 0.05));
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, 0, -s * 0.04);
      // The inner heart is 0.58 the size, lighter, and nudged up by 0.04s.
      matte(cr, s * 0.58, lighten(c, 0.3));
      cairo_restore(cr);
      break;
    case 4: {
      // Paper lace: a cream heart pierced with a ring of holes and a scalloped rim.
      heartOutline(cr, s);
      setCol(cr, hex("#fffaf6"));
      cairo_fill_preserve(cr);
      setCol(cr, lighten(c, 0.4));
      cairo_set_line_width(cr, std::max(0.8, s * 0.03));
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_scale(cr, 0.7, 0.7);
      cairo_translate(cr, 0, -s * 0.03);
      heartOutline(cr, s);
      cairo_restore(cr);
      // A 0.01 dash with round caps strokes as a dot as wide as the line, about one every 0.06s
      // along the inner outline.
      double dash[] = {0.01, s * 0.06};
      cairo_set_dash(cr, dash, 2, 0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      setCol(cr, lighten(c, 0.25));
      cairo_set_line_width(cr, std::max(1.0, s * 0.04));
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      cairo_save(cr);
      cairo_translate(cr, 0, -s * 0.05);
      matte(cr, s * 0.32, c);
      cairo_restore(cr);
      break;
    }
    default:
      matte(cr, s, c);
      break;
  }
}

}  // namespace art
