// Travel: the compass rose, postage stamps.
#include "motifs.h"

#include <algorithm>

namespace art {

// The compass is drawn as two thin rings, both stroked in `d` at alpha 0.7 because the stroke
// keeps that source, and then eight points. Each point is two triangles from the centre to its
// tip. One is filled in the body colour, the other in `d`, so every point has a lit half and a
// dark half.
void compassRose(cairo_t* cr, double cx, double cy, double r, Col c, Col d) {
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
  setCol(cr, d, 0.7);
  cairo_set_line_width(cr, r * 0.03);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * kPi);
  cairo_set_line_width(cr, r * 0.015);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    // The even values of `i` are the four long points, a quarter turn apart and starting at -π/2.
    // The odd values are the shorter points halfway between them.
    double a = i * kPi / 4 - kPi / 2;
    double l = (i % 2) ? r * 0.6 : r;
    // Each shoulder sits at 0.16 of the point's length, 45° to either side of it. For example,
    // with r = 100 the long points reach 100 and their shoulders lie 16 from the centre.
    Pt tip = Pt{cx, cy} + polar(l, a), s1 = Pt{cx, cy} + polar(l * 0.16, a - kPi / 4),
       s2 = Pt{cx, cy} + polar(l * 0.16, a + kPi / 4);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, s1.x, s1.y);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_close_path(cr);
    setCol(cr, (i % 2) ? lighten(c, 0.3) : c);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, s2.x, s2.y);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_close_path(cr);
    setCol(cr, d);
    cairo_fill(cr);
  }
}

// Draws in the stamp's own frame, centred at the origin. The figures stay roughly within ±0.4 of
// `w` and `h`, which matches the paper panel in stamp(). The save and restore keep its changes to
// the source and line width from leaking out.
void stampPicture(cairo_t* cr, Rng& rng, double w, double h, Col ink) {
  cairo_save(cr);
  // A picture of its own on each stamp: mountains, a sailing ship, a tower, a palm by the
  // sea, a hot-air balloon, a lighthouse or a steam train, engraved in the stamp's ink.
  setCol(cr, ink, 0.75);
  // Cases 0 to 3, 5 and 6 are named here. Any other value that `irange` returns falls to the
  // balloon in `default`.
  switch (rng.irange(0, 6)) {
    case 5:
      // A lighthouse on its rock, its beam out to sea.
      cairo_move_to(cr, -w * 0.1, h * 0.3);
      cairo_line_to(cr, -w * 0.06, -h * 0.18);
      cairo_line_to(cr, w * 0.06, -h * 0.18);
      cairo_line_to(cr, w * 0.1, h * 0.3);
      cairo_close_path(cr);
      cairo_rectangle(cr, -w * 0.08, -h * 0.27, w * 0.16, h * 0.07);
      cairo_move_to(cr, -w * 0.4, h * 0.4);
      cairo_curve_to(cr, -w * 0.3, h * 0.26, w * 0.2, h * 0.24, w * 0.3, h * 0.4);
      cairo_close_path(cr);
      cairo_fill(cr);
      // The beam is a wedge from the lamp out to the right edge, painted fainter than the
      // lighthouse itself.
      cairo_move_to(cr, w * 0.06, -h * 0.24);
      cairo_line_to(cr, w * 0.4, -h * 0.34);
      cairo_line_to(cr, w * 0.4, -h * 0.14);
      cairo_close_path(cr);
      setCol(cr, ink, 0.3);
      cairo_fill(cr);
      break;
    case 6:
      // A steam engine on its rails, smoke trailing.
      cairo_rectangle(cr, -w * 0.3, -h * 0.02, w * 0.42, h * 0.16);
      cairo_rectangle(cr, w * 0.04, -h * 0.16, w * 0.16, h * 0.3);
      cairo_rectangle(cr, -w * 0.24, -h * 0.14, w * 0.06, h * 0.12);
      cairo_fill(cr);
      for (int k = 0; k < 3; ++k) {
        // Three wheels sit under the engine at x = -0.2w, -0.06w and 0.08w.
        cairo_arc(cr, -w * 0.2 + k * w * 0.14, h * 0.19, w * 0.05, 0, 2 * kPi);
        cairo_fill(cr);
      }
      cairo_rectangle(cr, -w * 0.4, h * 0.26, w * 0.8, h * 0.02);
      cairo_fill(cr);
      for (int k = 0; k < 3; ++k) {
        // The smoke puffs climb up and to the left as they grow. Puff 0 has radius 0.05w at
        // (-0.2w, -0.2h), and puff 2 has radius 0.08w at (-0.32w, -0.32h). Each is filled on its
        // own, so they darken where they overlap.
        cairo_arc(cr, -w * 0.2 - k * w * 0.06, -h * 0.2 - k * h * 0.06, w * (0.05 + 0.015 * k), 0, 2 * kPi);
        setCol(cr, ink, 0.35);
        cairo_fill(cr);
      }
      setCol(cr, ink, 0.75);
      break;
    case 0:
      // The ridge is closed down along the base at 0.4h, and a sun disc sits at the upper right.
      cairo_move_to(cr, -w * 0.4, h * 0.25);
      cairo_line_to(cr, -w * 0.1, -h * 0.1);
      cairo_line_to(cr, w * 0.1, h * 0.1);
      cairo_line_to(cr, w * 0.25, -h * 0.02);
      cairo_line_to(cr, w * 0.4, h * 0.25);
      cairo_line_to(cr, w * 0.4, h * 0.4);
      cairo_line_to(cr, -w * 0.4, h * 0.4);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_arc(cr, w * 0.2, -h * 0.22, w * 0.08, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    case 1:
      // A sailing ship on waves.
      cairo_move_to(cr, -w * 0.28, h * 0.12);
      cairo_line_to(cr, w * 0.28, h * 0.12);
      cairo_line_to(cr, w * 0.2, h * 0.24);
      cairo_line_to(cr, -w * 0.2, h * 0.24);
      cairo_close_path(cr);
      cairo_move_to(cr, -w * 0.02, h * 0.08);
      cairo_line_to(cr, -w * 0.02, -h * 0.3);
      cairo_line_to(cr, -w * 0.25, h * 0.06);
      cairo_close_path(cr);
      cairo_move_to(cr, w * 0.02, h * 0.08);
      cairo_line_to(cr, w * 0.02, -h * 0.25);
      cairo_line_to(cr, w * 0.22, h * 0.06);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_move_to(cr, -w * 0.4, h * 0.32);
      // Four relative curves, each 0.2w wide, take the waves from -0.4w across to 0.4w.
      for (int k = 0; k < 4; ++k) cairo_rel_curve_to(cr, w * 0.05, -h * 0.04, w * 0.15, -h * 0.04, w * 0.2, 0);
      cairo_set_line_width(cr, w * 0.03);
      cairo_stroke(cr);
      break;
    case 2:
      // A lattice tower.
      cairo_move_to(cr, -w * 0.22, h * 0.38);
      // The two legs meet at the apex, and the arch between the feet is carved out by the path's
      // return.
      cairo_curve_to(cr, -w * 0.08, h * 0.1, -w * 0.03, -h * 0.1, 0, -h * 0.36);
      cairo_curve_to(cr, w * 0.03, -h * 0.1, w * 0.08, h * 0.1, w * 0.22, h * 0.38);
      cairo_line_to(cr, w * 0.1, h * 0.38);
      cairo_curve_to(cr, w * 0.05, h * 0.22, -w * 0.05, h * 0.22, -w * 0.1, h * 0.38);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_rectangle(cr, -w * 0.12, h * 0.06, w * 0.24, h * 0.03);
      cairo_rectangle(cr, -w * 0.07, -h * 0.1, w * 0.14, h * 0.025);
      cairo_fill(cr);
      break;
    case 3:
      // A palm by the sea under the sun.
      cairo_rectangle(cr, -w * 0.4, h * 0.22, w * 0.8, h * 0.18);
      cairo_fill(cr);
      cairo_move_to(cr, -w * 0.12, h * 0.24);
      cairo_curve_to(cr, -w * 0.1, h * 0.0, -w * 0.02, -h * 0.15, w * 0.02, -h * 0.22);
      cairo_set_line_width(cr, w * 0.05);
      cairo_stroke(cr);
      for (int k = 0; k < 5; ++k) {
        // Five fronds fan over the crown, from an angle of about -2.84 to about -0.36 in steps of
        // 0.62. They are stroked together after the loop.
        double a = -kPi + 0.3 + k * 0.62;
        Pt e = Pt{w * 0.02, -h * 0.22} + polar(w * 0.22, a);
        cairo_move_to(cr, w * 0.02, -h * 0.22);
        // Each frond ends 0.04h below its point `e`, so it droops.
        cairo_curve_to(cr, (w * 0.02 + e.x) / 2, -h * 0.3, e.x, (e.y - h * 0.22) / 2, e.x, e.y + h * 0.04);
      }
      cairo_set_line_width(cr, w * 0.04);
      cairo_stroke(cr);
      cairo_arc(cr, w * 0.24, -h * 0.24, w * 0.07, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    default:
      // A hot-air balloon over hills.
      cairo_arc(cr, 0, -h * 0.12, w * 0.2, kPi * 0.85, kPi * 2.15);
      cairo_line_to(cr, w * 0.05, h * 0.12);
      cairo_line_to(cr, -w * 0.05, h * 0.12);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_rectangle(cr, -w * 0.05, h * 0.15, w * 0.1, h * 0.07);
      cairo_fill(cr);
      cairo_move_to(cr, -w * 0.4, h * 0.4);
      cairo_curve_to(cr, -w * 0.2, h * 0.25, 0, h * 0.3, w * 0.1, h * 0.34);
      cairo_curve_to(cr, w * 0.25, h * 0.26, w * 0.35, h * 0.3, w * 0.4, h * 0.3);
      cairo_line_to(cr, w * 0.4, h * 0.4);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
}

void stamp(cairo_t* cr, Rng& rng, double cx, double cy, double w, double h, double angle, Col paper, Col ink) {
  cairo_save(cr);
  // Drawn as a group: the perforations are cut out of the stamp, not out of what lies under it.
  cairo_push_group(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  // The backing is always this fixed off-white. `paper` only tints the inner 80% panel.
  setCol(cr, hex("#fbf6ea"));
  cairo_fill(cr);
  // Perforations
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  // The perforation pitch is w/12. For example, w = 120 gives p = 10, which means holes of radius
  // 3 at 13 places from -60 to 60. The +0.1 keeps rounding from dropping the hole at the corner.
  // Holes at the corners are cut by both loops.
  double p = w / 12;
  for (double x = -w / 2; x <= w / 2 + 0.1; x += p) {
    cairo_arc(cr, x, -h / 2, p * 0.3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, x, h / 2, p * 0.3, 0, 2 * kPi);
    cairo_fill(cr);
  }
  for (double y = -h / 2; y <= h / 2 + 0.1; y += p) {
    cairo_arc(cr, -w / 2, y, p * 0.3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, y, p * 0.3, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_rectangle(cr, -w * 0.4, -h * 0.4, w * 0.8, h * 0.8);
  setCol(cr, paper);
  cairo_fill(cr);
  // The picture goes on after the paper and before the postmark, so the postmark lies over it.
  stampPicture(cr, rng, w, h, ink);
  // Postmark waves
  if (rng.chance(0.7)) {
    cairo_set_line_width(cr, w * 0.02);
    for (int i = 0; i < 3; ++i) {
      // The lines start at -0.8w and run six curves of 0.15w, ending at 0.1w. So they come in from
      // beyond the stamp's left edge, and since the group has no clip, that part shows too.
      cairo_move_to(cr, -w * 0.8, -h * 0.1 + i * h * 0.12);
      for (int k = 0; k < 6; ++k)
        cairo_rel_curve_to(cr, w * 0.05, -h * 0.05, w * 0.1, -h * 0.05, w * 0.15, 0);
    }
    setCol(cr, hex("#3c3a46"), 0.55);
    cairo_stroke(cr);
  }
  // Only now is the stamp, with its holes punched, composited onto the target.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace art
