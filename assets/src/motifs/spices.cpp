// Spices of the market: star anise, cinnamon quills, dried chillies, cardamom pods, cloves,
// saffron threads, and heaped spice in brass bowls.
#include "motifs.h"

#include <algorithm>

namespace art {

// Draws market spices with cairo, each function building paths, then filling or stroking them from
// back to front so later shapes cover earlier ones. Most functions draw about the origin of a
// frame that `Placed` sets up from their anchor point and angle. saffronThreads, spiceBowl and
// brassTray instead wrap absolute coordinates in cairo_save/cairo_restore. cinnamonBundle is built
// on cinnamonStick, drawing three sticks before its twine. Stroke widths are floored with std::max
// so that small sizes still show a line.
void starAnise(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  const int n = 8;
  Col edge = darken(c, 0.45), inner = lighten(c, 0.18);
  for (int i = 0; i < n; ++i) {
    // Eight carpels, one every 2π/8 = 45°. Each is drawn along +x inside its own save and rotate,
    // so one block of shape code serves all of them.
    double a = i * 2 * kPi / n;
    cairo_save(cr);
    cairo_rotate(cr, a);
    // A boat-shaped carpel, pointed at its tip, split open along its top.
    cairo_move_to(cr, r * 0.08, -r * 0.1);
    // The two curves mirror each other about the x axis and meet at the tip (r, 0). close_path
    // leaves a short flat base at x = 0.08r, which the centre boss later covers.
    cairo_curve_to(cr, r * 0.45, -r * 0.24, r * 0.85, -r * 0.16, r, 0);
    cairo_curve_to(cr, r * 0.85, r * 0.16, r * 0.45, r * 0.24, r * 0.08, r * 0.1);
    cairo_close_path(cr);
    fillLinear(cr, inner, darken(c, 0.15), 0, -r * 0.2, 0, r * 0.2);
    // fill_preserve keeps the carpel outline so the same path can be stroked in the edge colour.
    cairo_fill_preserve(cr);
    setCol(cr, edge);
    // The width is floored at 0.6 so small stars keep a visible edge. At r = 10 the 0.035r term
    // gives 0.35, so the floor wins.
    cairo_set_line_width(cr, std::max(0.6, r * 0.035));
    cairo_stroke(cr);
    // The open seam and its glossy seed.
    cairo_move_to(cr, r * 0.3, 0);
    cairo_curve_to(cr, r * 0.5, -r * 0.05, r * 0.7, -r * 0.04, r * 0.86, 0);
    cairo_curve_to(cr, r * 0.7, r * 0.04, r * 0.5, r * 0.05, r * 0.3, 0);
    setCol(cr, darken(c, 0.55));
    cairo_fill(cr);
    cairo_save(cr);
    // The seed is an ellipse: the circle is added under a temporary y squash of 0.55 about (0.55r,
    // 0). cairo_restore drops the transform but keeps the path already built, so the fill below is
    // still the ellipse.
    cairo_translate(cr, r * 0.55, 0);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r * 0.1, 0, 2 * kPi);
    cairo_restore(cr);
    fillRadial(cr, hex("#b8742e"), r * 0.55, 0, r * 0.1, 0.55, 0.2);
    cairo_fill(cr);
    // Undoes this carpel's rotation before the next one.
    cairo_restore(cr);
  }
  // The boss is drawn last, over the inner ends of all eight carpels.
  cairo_arc(cr, 0, 0, r * 0.14, 0, 2 * kPi);
  fillRadial(cr, darken(c, 0.3), 0, 0, r * 0.14, 0.3, 0.3);
  cairo_fill(cr);
}

// Draws a quill of length len and thickness width, running along the local x axis from -L to L.
void cinnamonStick(cairo_t* cr, double cx, double cy, double len, double angle, double width, Col c) {
  Placed local(cr, cx, cy, angle);
  const double h = width / 2, L = len / 2;
  // The rolled bark: a quill shaded across, with its rough length lines.
  cairo_rectangle(cr, -L, -h, len, width);
  // The gradient runs across the width: dark at both edges and brightest 30% of the way down, so
  // the flat rectangle reads as a rolled cylinder.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -h, 0, h);
  Col hi = lighten(c, 0.22), lo = darken(c, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(g, 0.3, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.65, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The pattern is released once the fill has used it.
  cairo_pattern_destroy(g);
  // The seam where the bark's edges curl in, and a few scratches.
  cairo_move_to(cr, -L, -h * 0.15);
  cairo_line_to(cr, L, -h * 0.05);
  setCol(cr, darken(c, 0.45), 0.9);
  cairo_set_line_width(cr, std::max(0.6, width * 0.07));
  cairo_stroke(cr);
  // Four scratches at 10%, 32%, 54% and 76% along the length, alternating above (-0.6h) and below
  // (0.5h) the middle. They are collected as subpaths and stroked in one call.
  for (int k = 0; k < 4; ++k) {
    double x0 = -L + len * (0.1 + 0.22 * k), yy = h * (k % 2 ? 0.5 : -0.6);
    cairo_move_to(cr, x0, yy);
    cairo_line_to(cr, x0 + len * 0.12, yy + h * 0.05);
  }
  setCol(cr, darken(c, 0.35), 0.5);
  cairo_set_line_width(cr, std::max(0.5, width * 0.04));
  cairo_stroke(cr);
  // Each end shows the scroll of the rolled bark.
  for (int e = -1; e <= 1; e += 2) {
    // e takes -1 and then 1, putting one scroll at each end, x = ∓L.
    double ex = e * L;
    cairo_save(cr);
    cairo_translate(cr, ex, 0);
    // Squashing x to 0.32 turns the end circle of radius h into a narrow ellipse, as if the end
    // were seen at a slant. The path survives the restore.
    cairo_scale(cr, 0.32, 1);
    cairo_arc(cr, 0, 0, h, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, lighten(c, 0.1));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, ex, 0);
    cairo_scale(cr, 0.32, 1);
    cairo_move_to(cr, 0, -h * 0.1);
    // The spiral makes 1.7 turns (3.4π), starting straight up, and its radius grows from 0.2h to
    // 0.95h over 21 points. The move_to at -0.1h starts it just inside its first point.
    for (int i = 0; i <= 20; ++i) {
      double t = i / 20.0, a = -kPi / 2 + t * 3.4 * kPi, rr = h * (0.2 + 0.75 * t);
      cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
    }
    // Restoring before the stroke applies the line width without the squash, so the spiral's line
    // is even in thickness.
    cairo_restore(cr);
    setCol(cr, darken(c, 0.5));
    cairo_set_line_width(cr, std::max(0.6, width * 0.08));
    cairo_stroke(cr);
  }
}

void cinnamonBundle(cairo_t* cr, Rng& rng, double cx, double cy, double len, double angle, Col c, Col twine) {
  Placed local(cr, cx, cy, angle);
  // Each stick is 0.11 of len thick, and the sticks are spaced 0.85 of that apart, so neighbours
  // overlap a little. For example, len = 100 gives w = 11 and centres at y = -9.35, 0 and 9.35.
  const double w = len * 0.11;
  for (int i = 0; i < 3; ++i) {
    double off = (i - 1) * w * 0.85, tilt = rng.range(-0.06, 0.06);
    // Each stick gets a small random shift along x, a length between 92% and 105% of len, a slight
    // tilt, and a shade mixed between c and a darker c, so the three sticks differ.
    cinnamonStick(cr, rng.range(-0.04, 0.04) * len, off, len * rng.range(0.92, 1.05), tilt, w, mix(c, darken(c, 0.2), rng.uni()));
  }
  // The twine round the middle, tied in a little bow.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, k * w * 0.28, -w * 1.5);
    cairo_line_to(cr, k * w * 0.28, w * 1.5);
  }
  setCol(cr, twine);
  cairo_set_line_width(cr, std::max(0.8, w * 0.22));
  cairo_stroke(cr);
  // Both bow loops start and end at the knot (0, -1.5w), one swinging left and one right. The two
  // tails below join the same path and are stroked with a thinner line.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, 0, -w * 1.5);
    cairo_curve_to(cr, k * w * 0.9, -w * 2.3, k * w * 1.1, -w * 1.4, 0, -w * 1.5);
  }
  cairo_move_to(cr, 0, -w * 1.5);
  cairo_line_to(cr, -w * 0.5, -w * 0.6);
  cairo_move_to(cr, 0, -w * 1.5);
  cairo_line_to(cr, w * 0.6, -w * 0.7);
  cairo_set_line_width(cr, std::max(0.6, w * 0.15));
  cairo_stroke(cr);
}

void chilli(cairo_t* cr, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // A dried pod from its stem (at the origin) curving to its tip along +x.
  const double w = len * 0.16;
  cairo_move_to(cr, 0, -w * 0.8);
  // The upper curve sweeps to the tip at (len, 0.9w), off to the +y side of the axis, so the pod
  // hooks. The lower curve returns to the stem end.
  cairo_curve_to(cr, len * 0.35, -w * 1.15, len * 0.75, -w * 0.3, len, w * 0.9);
  cairo_curve_to(cr, len * 0.7, w * 0.5, len * 0.35, w * 0.9, 0, w * 0.8);
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.15), darken(c, 0.35), 0, -w, 0, w);
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.5), 0.7);
  cairo_set_line_width(cr, std::max(0.5, w * 0.08));
  cairo_stroke(cr);
  // Its shine and wrinkles.
  cairo_move_to(cr, len * 0.12, -w * 0.45);
  cairo_curve_to(cr, len * 0.35, -w * 0.7, len * 0.6, -w * 0.3, len * 0.78, w * 0.2);
  setCol(cr, hex("#ffffff"), 0.45);
  cairo_set_line_width(cr, std::max(0.6, w * 0.18));
  // Round caps soften the shine's ends, and the setting stays in force for the stalk stroke below.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The green cap and stalk.
  cairo_move_to(cr, w * 0.3, -w * 0.95);
  cairo_curve_to(cr, -w * 0.2, -w * 0.7, -w * 0.2, w * 0.7, w * 0.3, w * 0.95);
  cairo_curve_to(cr, w * 0.6, w * 0.4, w * 0.6, -w * 0.4, w * 0.3, -w * 0.95);
  setCol(cr, hex("#4f6b2a"));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -w * 0.8, -w * 0.2, -w * 1.2, -w * 0.9, -w * 1.5, -w * 1.3);
  setCol(cr, hex("#5c7a30"));
  cairo_set_line_width(cr, std::max(0.8, w * 0.25));
  cairo_stroke(cr);
}

void cardamom(cairo_t* cr, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // The pod is len long and h is 0.3 of len. Because the control points sit at ±h, the outline's
  // widest point reaches only 0.75h from the axis.
  const double L = len / 2, h = len * 0.3;
  cairo_move_to(cr, -L, 0);
  cairo_curve_to(cr, -L * 0.6, -h, L * 0.6, -h, L, 0);
  cairo_curve_to(cr, L * 0.6, h, -L * 0.6, h, -L, 0);
  cairo_close_path(cr);
  fillRadial(cr, c, -L * 0.2, -h * 0.3, len * 0.6, 0.35, 0.3);
  cairo_fill(cr);
  // Its three ridges and the little tip.
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, -L * 0.85, k * h * 0.2);
    cairo_curve_to(cr, -L * 0.3, k * h * 0.75, L * 0.3, k * h * 0.75, L * 0.85, k * h * 0.2);
  }
  setCol(cr, darken(c, 0.3), 0.6);
  cairo_set_line_width(cr, std::max(0.5, len * 0.025));
  cairo_stroke(cr);
  // The tip is a short stub past the pod's end, 8% of len long.
  cairo_move_to(cr, L, 0);
  cairo_line_to(cr, L + len * 0.08, 0);
  setCol(cr, darken(c, 0.4));
  cairo_set_line_width(cr, std::max(0.6, len * 0.05));
  cairo_stroke(cr);
}

void clove(cairo_t* cr, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // A tapering stalk and its ball of four closed petals.
  cairo_move_to(cr, 0, -len * 0.07);
  cairo_line_to(cr, len * 0.75, -len * 0.03);
  cairo_line_to(cr, len * 0.75, len * 0.03);
  cairo_line_to(cr, 0, len * 0.07);
  cairo_close_path(cr);
  setCol(cr, c);
  cairo_fill(cr);
  // The four petals sit on a circle of radius 0.1len at -120°, -60°, 0° and 60°. Their x is
  // squeezed to 0.6 and shifted back by 0.05len, so the ball sits over the stalk's wide end. Each
  // petal is filled separately, with its own gradient.
  for (int k = 0; k < 4; ++k) {
    Pt q = polar(len * 0.1, -kPi / 2 + k * kPi / 3 - kPi / 6);
    cairo_arc(cr, -len * 0.05 + q.x * 0.6, q.y, len * 0.1, 0, 2 * kPi);
    fillRadial(cr, lighten(c, 0.1), -len * 0.05 + q.x * 0.6, q.y, len * 0.1, 0.4, 0.3);
    cairo_fill(cr);
  }
}

void saffronThreads(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  // With no Placed frame, the threads use absolute coordinates. The save/restore keeps the round
  // line cap from reaching the caller.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A few crimson stigmas, each widening into a little trumpet at its end.
  int n = rng.irange(4, 6);
  for (int i = 0; i < n; ++i) {
    // Each thread leaves within ±0.7 rad of angle and is 60–100% of len long. Its start is
    // jittered by up to 0.1len in x and y.
    double a = angle + rng.range(-0.7, 0.7), l = len * rng.range(0.6, 1.0);
    Pt p0{x + rng.range(-0.1, 0.1) * len, y + rng.range(-0.1, 0.1) * len};
    Pt p1 = p0 + polar(l, a);
    // The bend point is the midpoint pushed sideways by up to 18% of the thread's length. Using it
    // for both control points gives a single smooth bow.
    Pt m = (p0 + p1) * 0.5 + polar(l * rng.range(-0.18, 0.18), a + kPi / 2);
    cairo_move_to(cr, p0.x, p0.y);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, p1.x, p1.y);
    Col k = mix(c, hex("#ff8a1e"), rng.uni() * 0.4);
    setCol(cr, k);
    cairo_set_line_width(cr, std::max(0.7, len * 0.045));
    cairo_stroke(cr);
    // The trumpet is a triangle: its apex lies 0.06len back along the thread from p1, and its
    // mouth is two points 0.07len beyond p1 at ±0.5 rad. It is filled a shade darker than the
    // thread.
    Pt e0 = p1 + polar(len * 0.07, a + 0.5), e1 = p1 + polar(len * 0.07, a - 0.5);
    cairo_move_to(cr, p1.x - std::cos(a) * len * 0.06, p1.y - std::sin(a) * len * 0.06);
    cairo_line_to(cr, e0.x, e0.y);
    cairo_line_to(cr, e1.x, e1.y);
    cairo_close_path(cr);
    setCol(cr, darken(k, 0.1));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void spiceBowl(cairo_t* cr, Rng& rng, double cx, double cy, double w, Col spice, Col metal) {
  cairo_save(cr);
  const double rx = w / 2, ry = w * 0.11;  // the rim's ellipse
  // The heap above the rim: a rounded cone of powder, grainy, lit from the upper left.
  double hh = w * rng.range(0.42, 0.55);
  // The heap's base spans 0.96 of the rim to each side, and its peak sits just right of centre, at
  // cx + 0.02rx.
  cairo_move_to(cr, cx - rx * 0.96, cy);
  cairo_curve_to(cr, cx - rx * 0.6, cy - hh * 0.35, cx - rx * 0.2, cy - hh * 1.02, cx + rx * 0.02, cy - hh);
  cairo_curve_to(cr, cx + rx * 0.25, cy - hh * 0.98, cx + rx * 0.6, cy - hh * 0.35, cx + rx * 0.96, cy);
  cairo_close_path(cr);
  // The gradient runs from the heap's upper left to its lower right, bright to dark.
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - rx, cy - hh, cx + rx * 0.6, cy);
  Col hi = lighten(spice, 0.2), lo = darken(spice, 0.22);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, spice.r, spice.g, spice.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  // fill_preserve keeps the heap outline so cairo_clip can confine the grains and the shadow band
  // to it. The save before the clip lets the restore below lift it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_clip(cr);
  // The grain count grows with size: int(w * 0.9) gives 90 grains for w = 100, and none when w is
  // below about 1.12.
  for (int i = 0; i < int(w * 0.9); ++i) {
    double gx = cx + rng.range(-rx, rx), gy = cy - rng.uni() * hh;
    cairo_arc(cr, gx, gy, std::max(0.5, w * rng.range(0.006, 0.012)), 0, 2 * kPi);
    setCol(cr, rng.chance(0.5) ? lighten(spice, 0.3) : darken(spice, 0.3), 0.55);
    cairo_fill(cr);
  }
  // The heap darkens where it sinks into the bowl.
  cairo_rectangle(cr, cx - rx, cy - hh * 0.18, rx * 2, hh * 0.18);
  setCol(cr, darken(spice, 0.35), 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  // A few grains spilled by the bowl.
  for (int i = 0; i < 14; ++i) {
    double gx = cx + rng.range(-rx * 1.15, rx * 1.15), gy = cy + w * rng.range(0.3, 0.36);
    cairo_arc(cr, gx, gy, std::max(0.6, w * rng.range(0.007, 0.014)), 0, 2 * kPi);
    setCol(cr, rng.chance(0.5) ? spice : darken(spice, 0.2), 0.85);
    cairo_fill(cr);
  }
  // The brass bowl: its belly under the rim, an engraved band, the rim's lip.
  cairo_move_to(cr, cx - rx, cy);
  // The belly's control points sit 0.36w down, so its deepest point is 0.75 × 0.36w = 0.27w below
  // the rim, just past the foot's top at 0.26w.
  cairo_curve_to(cr, cx - rx * 0.95, cy + w * 0.36, cx + rx * 0.95, cy + w * 0.36, cx + rx, cy);
  cairo_close_path(cr);
  // A horizontal gradient with its highlight 30% from the left imitates polished metal. Its y
  // values do not affect a horizontal gradient.
  cairo_pattern_t* b = cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0);
  Col mh = lighten(metal, 0.35), ml = darken(metal, 0.35);
  cairo_pattern_add_color_stop_rgb(b, 0, ml.r, ml.g, ml.b);
  cairo_pattern_add_color_stop_rgb(b, 0.3, mh.r, mh.g, mh.b);
  cairo_pattern_add_color_stop_rgb(b, 0.6, metal.r, metal.g, metal.b);
  cairo_pattern_add_color_stop_rgb(b, 1, ml.r, ml.g, ml.b);
  cairo_set_source(cr, b);
  cairo_fill(cr);
  cairo_pattern_destroy(b);
  // A little foot.
  cairo_move_to(cr, cx - rx * 0.3, cy + w * 0.26);
  cairo_line_to(cr, cx + rx * 0.3, cy + w * 0.26);
  cairo_line_to(cr, cx + rx * 0.36, cy + w * 0.33);
  cairo_line_to(cr, cx - rx * 0.36, cy + w * 0.33);
  cairo_close_path(cr);
  setCol(cr, darken(metal, 0.25));
  cairo_fill(cr);
  // Engraving: a row of little arches round the belly.
  setCol(cr, darken(metal, 0.45), 0.7);
  cairo_set_line_width(cr, std::max(0.5, w * 0.012));
  // Seven arches 0.24rx apart, each the upper half of a circle, from π to 2π. Arches nearer the
  // middle sit lower by 0.006w per step, following the belly. new_sub_path stops each arch from
  // being joined to the one before it.
  for (int k = -3; k <= 3; ++k) {
    double ax = cx + k * rx * 0.24, ay = cy + w * 0.13 - std::abs(k) * w * 0.006;
    cairo_new_sub_path(cr);
    cairo_arc(cr, ax, ay, w * 0.035, kPi, 2 * kPi);
  }
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The rim's front half: a half-circle from 0 to π, squashed to the rim ellipse of half-height
  // ry. It is stroked after the restore so its width stays even.
  cairo_scale(cr, 1, ry / rx);
  cairo_arc(cr, 0, 0, rx, 0, kPi);
  cairo_restore(cr);
  setCol(cr, mh);
  cairo_set_line_width(cr, std::max(1.0, w * 0.035));
  cairo_stroke(cr);
  // Ends the save at the top, undoing the source, line width and other state set here.
  cairo_restore(cr);
}

}  // namespace art

namespace art {

// Draws a round engraved tray of radius r centred on (cx, cy), all inside one save/restore.
void brassTray(cairo_t* cr, double cx, double cy, double r, Col metal) {
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillRadial(cr, metal, cx, cy, r, 0.35, 0.35);
  cairo_fill(cr);
  Col line = darken(metal, 0.3);
  // The raised rim, and the engraving: an eight-pointed star in a ring of little arches.
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * kPi);
  setCol(cr, lighten(metal, 0.3), 0.8);
  cairo_set_line_width(cr, std::max(1.0, r * 0.04));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * kPi);
  setCol(cr, line, 0.8);
  cairo_set_line_width(cr, std::max(0.6, r * 0.015));
  cairo_stroke(cr);
  // 24 small circles on a ring of radius 0.76r, one every 15°. The ring's spacing is 2π·0.76r/24 ≈
  // 0.2r, so with radius 0.08r the circles are about 0.04r apart.
  for (int i = 0; i < 24; ++i) {
    Pt q = Pt{cx, cy} + polar(r * 0.76, i * kPi / 12);
    cairo_new_sub_path(cr);
    cairo_arc(cr, q.x, q.y, r * 0.08, 0, 2 * kPi);
  }
  cairo_stroke(cr);
  // An arabesque rosette: scalloped lobes round a ring of dots, chased in warm dark brass.
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4;
    Pt q = Pt{cx, cy} + polar(r * 0.44, a);
    cairo_new_sub_path(cr);
    // Eight lobes at 0.44r, one every 45°. Each is only the outward-facing half of a 0.17r circle,
    // from a − π/2 to a + π/2.
    cairo_arc(cr, q.x, q.y, r * 0.17, a - kPi / 2, a + kPi / 2);
  }
  setCol(cr, darken(metal, 0.3), 0.75);
  cairo_set_line_width(cr, std::max(0.6, r * 0.018));
  cairo_stroke(cr);
  // Sixteen dots on a ring of radius 0.27r, filled in one call.
  for (int i = 0; i < 16; ++i) {
    Pt q = Pt{cx, cy} + polar(r * 0.27, i * kPi / 8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, q.x, q.y, r * 0.025, 0, 2 * kPi);
  }
  setCol(cr, darken(metal, 0.3), 0.7);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.14, 0, 2 * kPi);
  setCol(cr, lighten(metal, 0.25), 0.8);
  cairo_fill(cr);
  // The dark outer edge is stroked last so it sits over the rim rings.
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, darken(metal, 0.5));
  cairo_set_line_width(cr, std::max(0.8, r * 0.025));
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art
