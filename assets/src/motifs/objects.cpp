/*
 * Draws a library of decorative motifs (insects, hearts, stars, shells, balloons, birds, lanterns,
 * confetti and more) as vector paths on a cairo context; each function paints its shape at once
 * and returns nothing. Most functions take a centre, a size (s or r, or len) and an angle, and
 * give every coordinate as a fraction of that size, so one motif scales uniformly. They place
 * themselves either with a scoped Placed object or with an explicit cairo_save/cairo_restore pair,
 * and choose colours with setCol, fillRadial, fillLinear, darken, lighten and mix just before each
 * cairo_fill or cairo_stroke. Functions that take an Rng draw from it in a fixed order inside
 * their own body, and in some the number of draws depends on the arguments, such as a feather's
 * barb count. A few, such as stamp and moon, paint into a cairo group so that erasing with
 * DEST_OUT removes only their own pixels.
 */
#include "motifs.h"

#include <array>

#include <algorithm>

namespace art {

void butterfly(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col a, Col b) {
  Placed local(cr, cx, cy, angle);
  // It is drawn once, before the loop, so both wings share the same squeeze: at 0.8 each wing's
  // horizontal extent shrinks to 80% and the pair stays symmetric.
  double open = rng.range(0.75, 1.0);  // wings seen slightly from the side
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    // side = -1 mirrors the same wing path onto the left. Line widths set inside this frame are
    // squeezed horizontally too, because cairo applies the matrix that is current when the stroke
    // is made.
    cairo_scale(cr, side * open, 1);
    // Fore wing
    cairo_move_to(cr, 0, -s * 0.05);
    cairo_curve_to(cr, s * 0.3, -s * 0.75, s * 1.05, -s * 0.85, s * 0.95, -s * 0.35);
    cairo_curve_to(cr, s * 0.9, -s * 0.05, s * 0.4, s * 0.05, 0, s * 0.05);
    cairo_close_path(cr);
    fillRadial(cr, a, s * 0.45, -s * 0.4, s * 0.7, 0.25, 0.35);
    // fill_preserve keeps the wing outline as the current path so the darker edge can be stroked
    // along it.
    cairo_fill_preserve(cr);
    setCol(cr, darken(a, 0.7));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    // Hind wing
    cairo_move_to(cr, 0, s * 0.05);
    cairo_curve_to(cr, s * 0.6, s * 0.0, s * 0.8, s * 0.45, s * 0.55, s * 0.7);
    cairo_curve_to(cr, s * 0.35, s * 0.9, s * 0.1, s * 0.5, 0, s * 0.15);
    cairo_close_path(cr);
    fillRadial(cr, b, s * 0.35, s * 0.35, s * 0.5, 0.25, 0.35);
    cairo_fill_preserve(cr);
    setCol(cr, darken(b, 0.7));
    // The hind wing's edge reuses the s*0.04 width set for the fore wing.
    cairo_stroke(cr);
    // Vein lines and edge spots
    setCol(cr, darken(a, 0.6), 0.6);
    cairo_set_line_width(cr, s * 0.015);
    // Four veins fan out from near the body at -1.35, -1.05, -0.75 and -0.45 rad. They are
    // collected into one path and stroked together.
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, s * 0.05, -s * 0.02);
      Pt e = polar(s * 0.8, -1.35 + i * 0.3);
      cairo_line_to(cr, e.x, e.y);
    }
    cairo_stroke(cr);
    // Five pale spots sit at radius 0.82s, at angles from -1.1 to -0.3 rad in 0.2 steps, each
    // shifted 0.1s down. Every spot is filled on its own, which clears the path before the next
    // arc.
    for (int i = 0; i < 5; ++i) {
      Pt p = polar(s * 0.82, -1.1 + i * 0.2);
      cairo_arc(cr, p.x, p.y + s * 0.1, s * 0.045, 0, 2 * kPi);
      setCol(cr, hex("#fdf8ef"), 0.9);
      cairo_fill(cr);
    }
    cairo_arc(cr, s * 0.42, s * 0.42, s * 0.09, 0, 2 * kPi);
    setCol(cr, lighten(b, 0.6));
    cairo_fill(cr);
    // Restoring here drops the mirror and the squeeze before the other side is drawn, and before
    // the body.
    cairo_restore(cr);
  }
  // Body and antennae
  cairo_save(cr);
  // Scaling x by 0.22 turns the 0.35s circle into an ellipse about 0.154s wide and 0.7s tall,
  // centred 0.1s below the origin. cairo stores path points already transformed, so restoring
  // before the fill keeps the ellipse.
  cairo_scale(cr, 0.22, 1);
  cairo_arc(cr, 0, s * 0.1, s * 0.35, 0, 2 * kPi);
  cairo_restore(cr);
  // This dark source stays current for the antenna strokes and their knobs below.
  setCol(cr, hex("#2c2220"));
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 0, -s * 0.2);
    // Each antenna curls out to a knob at (±0.25s, -0.6s), which the arc below fills in the same
    // dark colour.
    cairo_curve_to(cr, side * s * 0.08, -s * 0.45, side * s * 0.2, -s * 0.55, side * s * 0.25, -s * 0.6);
    cairo_set_line_width(cr, s * 0.02);
    cairo_stroke(cr);
    cairo_arc(cr, side * s * 0.25, -s * 0.6, s * 0.03, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void heart(cairo_t* cr, double cx, double cy, double s, double angle, Col c, bool shaded) {
  Placed local(cr, cx, cy, angle);
  // The outline starts at the bottom tip (0, 0.35s), climbs the left lobe, dips into the cleft at
  // (0, -0.3s) and mirrors down the right lobe, so it is symmetric about x = 0.
  cairo_move_to(cr, 0, s * 0.35);
  cairo_curve_to(cr, -s * 0.1, s * 0.25, -s * 0.55, -s * 0.05, -s * 0.5, -s * 0.3);
  cairo_curve_to(cr, -s * 0.45, -s * 0.6, -s * 0.08, -s * 0.62, 0, -s * 0.3);
  cairo_curve_to(cr, s * 0.08, -s * 0.62, s * 0.45, -s * 0.6, s * 0.5, -s * 0.3);
  cairo_curve_to(cr, s * 0.55, -s * 0.05, s * 0.1, s * 0.25, 0, s * 0.35);
  cairo_close_path(cr);
  if (shaded) fillRadial(cr, c, -s * 0.1, -s * 0.15, s * 0.6, 0.35, 0.3);
  else setCol(cr, c);
  cairo_fill(cr);
  if (shaded) {
    {
      // The highlight is a circle of radius 0.1s, tilted -0.6 rad and squashed to half height. It
      // is filled only after the block closes, and the path keeps the shape it had when it was
      // built.
      Placed local(cr, -s * 0.25, -s * 0.32, -0.6);
      cairo_scale(cr, 1, 0.5);
      cairo_arc(cr, 0, 0, s * 0.1, 0, 2 * kPi);
    }
    setCol(cr, {1, 1, 1, 1}, 0.55);
    cairo_fill(cr);
  }
}

void star(cairo_t* cr, double cx, double cy, double r, int points, double inner, double angle, Col c) {
  // The star has 2*points vertices spaced π/points apart, alternating between radius r and
  // r*inner. For points = 5 and inner = 0.45 that gives ten vertices every 36°, with tips at r and
  // notches at 0.45r. Vertex 0 is an outer tip set a quarter turn back from angle.
  for (int i = 0; i < points * 2; ++i) {
    double a = angle - kPi / 2 + i * kPi / points;
    double rr = (i % 2) ? r * inner : r;
    Pt p = Pt{cx, cy} + polar(rr, a);
    if (i == 0) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  // The centre is given in the caller's current coordinates, since there is no Placed here, and
  // the radial shading is centred on the star.
  fillRadial(cr, c, cx, cy, r, 0.4, 0.2);
  cairo_fill(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Col c) {
  // Four points lie at distance r. Both control points of each curve sit at (±0.1r, ±0.1r), which
  // pulls every side in towards the centre and gives the concave edges.
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.1, cy - r * 0.1, cx + r * 0.1, cy - r * 0.1, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.1, cy + r * 0.1, cx + r * 0.1, cy + r * 0.1, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.1, cx - r * 0.1, cy + r * 0.1, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.1, cy - r * 0.1, cx - r * 0.1, cy - r * 0.1, cx, cy - r);
  setCol(cr, c);
  cairo_fill(cr);
}

void snowflake(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  // A random turn of up to π/3 is enough, because the six-armed shape repeats every π/3.
  Placed local(cr, cx, cy, rng.range(0, kPi / 3));
  // b1 and b2 are where the two pairs of side branches leave each arm, as fractions of r, and bl
  // is the branch length as a fraction of r. b1 comes from a lower range, so the first pair sits
  // nearer the centre.
  double b1 = rng.range(0.35, 0.5), b2 = rng.range(0.6, 0.75), bl = rng.range(0.22, 0.35);
  int style = rng.irange(0, 2);
  for (int i = 0; i < 6; ++i) {
    // save and restore scope only the rotation. The path is not part of cairo's saved state, so
    // all six arms build up into one path that is stroked once after the loop.
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 3);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r, 0);
    for (double t : {b1, b2}) {
      // The outer pair is 0.7 as long as the inner one. With r = 20 and bl = 0.3, the inner
      // branches are 6 long and the outer ones 4.2. Each branch ends 0.6l further out and l to the
      // side.
      double l = r * bl * (t == b1 ? 1.0 : 0.7);
      cairo_move_to(cr, r * t, 0);
      cairo_line_to(cr, r * t + l * 0.6, -l);
      cairo_move_to(cr, r * t, 0);
      cairo_line_to(cr, r * t + l * 0.6, l);
    }
    if (style == 1) {
      cairo_move_to(cr, r * 0.2, -r * 0.1);
      cairo_line_to(cr, r * 0.3, 0);
      cairo_line_to(cr, r * 0.2, r * 0.1);
    }
    cairo_restore(cr);
  }
  setCol(cr, c);
  // The width is never below 1, so very small flakes stay visible.
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Style 2 adds a filled centre disc and style 1 adds a chevron near the root of each arm. Any
  // other style draws only the arms and branches.
  if (style == 2) {
    cairo_arc(cr, 0, 0, r * 0.14, 0, 2 * kPi);
    setCol(cr, c);
    cairo_fill(cr);
  }
}

void balloon(cairo_t* cr, double cx, double cy, double r, Col c, double stringLen) {
  // The string is drawn first so that the balloon body covers its top. It hangs from the knot at
  // cy + 1.15r as an S-curve, with controls at ±0.3r placed at 30% and 60% of stringLen.
  cairo_move_to(cr, cx, cy + r * 1.15);
  cairo_curve_to(cr, cx - r * 0.3, cy + r * 1.15 + stringLen * 0.3, cx + r * 0.3, cy + r * 1.15 + stringLen * 0.6,
                 cx, cy + r * 1.15 + stringLen);
  setCol(cr, hex("#8a7f77"));
  cairo_set_line_width(cr, std::max(0.8, r * 0.04));
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy + r * 1.15);
  // Two mirrored curves run from the knot up to the crown at cy - 1.1r and back. Their controls at
  // ±1.15r and ±1.05r make the body wider than r.
  cairo_curve_to(cr, cx - r * 1.15, cy + r * 0.6, cx - r * 1.05, cy - r * 1.1, cx, cy - r * 1.1);
  cairo_curve_to(cr, cx + r * 1.05, cy - r * 1.1, cx + r * 1.15, cy + r * 0.6, cx, cy + r * 1.15);
  fillRadial(cr, c, cx, cy, r * 1.1, 0.35, 0.3);
  cairo_fill(cr);
  // A small darker triangle under the knot forms the tie.
  cairo_move_to(cr, cx - r * 0.1, cy + r * 1.25);
  cairo_line_to(cr, cx + r * 0.1, cy + r * 1.25);
  cairo_line_to(cr, cx, cy + r * 1.1);
  setCol(cr, darken(c, 0.2));
  cairo_fill(cr);
  {
    // The highlight is an ellipse of 0.125r by 0.25r, tilted -0.5 rad, up and to the left of
    // centre.
    Placed local(cr, cx - r * 0.4, cy - r * 0.45, -0.5);
    cairo_scale(cr, 0.5, 1);
    cairo_arc(cr, 0, 0, r * 0.25, 0, 2 * kPi);
  }
  setCol(cr, {1, 1, 1, 1}, 0.45);
  cairo_fill(cr);
}

void hotAirBalloon(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col a, Col b) {
  // The outer save/restore scopes the clip and every state change made below.
  cairo_save(cr);
  // The envelope's half width at height y (from the crown at -1.05 r to the mouth at +1.05 r).
  auto halfW = [&](double yy) {
    double t = (yy + 1.05) / 2.1;  // 0 at the crown, 1 at the mouth
    double round = std::sqrt(std::max(0.0, 1 - std::pow((t - 0.42) / 0.58, 2)));
    return r * (t < 0.42 ? std::sqrt(std::max(0.0, 1 - std::pow((0.42 - t) / 0.43, 2))) : 0.3 + 0.7 * round);
  };
  // The same 28-step sampling is used for the outline and for the gore edges, so the gore borders
  // meet the outline at the same heights.
  const int steps = 28;
  auto envelope = [&]() {
    for (int i = 0; i <= steps; ++i) {
      double yy = -1.05 + 2.1 * i / steps;
      double hx = halfW(yy);
      if (i) cairo_line_to(cr, cx + hx, cy + yy * r);
      else cairo_move_to(cr, cx + hx, cy + yy * r);
    }
    for (int i = steps; i >= 0; --i) {
      double yy = -1.05 + 2.1 * i / steps;
      cairo_line_to(cr, cx - halfW(yy), cy + yy * r);
    }
    cairo_close_path(cr);
  };
  envelope();
  // cairo_clip consumes the envelope path. The gores, the band and the shading painted after it
  // stay inside the envelope, so the band rectangle can be wider than the balloon.
  cairo_clip(cr);
  // Gores curve with the envelope: each between two meridians.
  int gores = rng.chance(0.5) ? 8 : 10;
  int pattern = rng.irange(0, 2);
  for (int g = 0; g < gores; ++g) {
    double u0 = -1 + 2.0 * g / gores, u1 = -1 + 2.0 * (g + 1) / gores;
    auto mer = [&](double u, double yy) { return cx + halfW(yy) * std::sin(u * kPi / 2); };
    for (int i = 0; i <= steps; ++i) {
      double yy = -1.05 + 2.1 * i / steps;
      if (i) cairo_line_to(cr, mer(u0, yy), cy + yy * r);
      else cairo_move_to(cr, mer(u0, yy), cy + yy * r);
    }
    for (int i = steps; i >= 0; --i) {
      double yy = -1.05 + 2.1 * i / steps;
      cairo_line_to(cr, mer(u1, yy), cy + yy * r);
    }
    cairo_close_path(cr);
    // The colours alternate: odd gores take a, and even gores take b, or a lightened a when
    // pattern is 2.
    setCol(cr, g % 2 ? a : (pattern == 2 ? lighten(a, 0.55) : b));
    cairo_fill(cr);
  }
  // A band round the widest part: zigzag, or a plain ribbon.
  double by = cy + r * 0.12, bh = r * 0.26;
  // Pattern 1 leaves out the band. Any other pattern draws a cream ribbon with a zigzag of 9 teeth
  // across 2.2r, each about 0.244r wide, peaking 0.35bh above and below the band's centre line.
  if (pattern != 1) {
    cairo_rectangle(cr, cx - r * 1.2, by - bh / 2, r * 2.4, bh);
    setCol(cr, hex("#f6e7c8"));
    cairo_fill(cr);
    int teeth = 9;
    for (int i = 0; i < teeth; ++i) {
      double x0 = cx - r * 1.1 + i * 2.2 * r / teeth, x1 = x0 + 2.2 * r / teeth;
      cairo_move_to(cr, x0, by + bh * 0.35);
      cairo_line_to(cr, (x0 + x1) / 2, by - bh * 0.35);
      cairo_line_to(cr, x1, by + bh * 0.35);
    }
    setCol(cr, darken(b, 0.1));
    cairo_set_line_width(cr, bh * 0.28);
    cairo_stroke(cr);
  }
  // Round shading over the gores: lit from the upper left.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.05, cx - r * 0.1, cy - r * 0.1, r * 1.35);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.4);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // The clip is lifted before the outline so the outer half of the stroke is not cut away. The
  // envelope is rebuilt because the clip consumed the earlier path.
  cairo_reset_clip(cr);
  envelope();
  setCol(cr, darken(a, 0.5), 0.7);
  cairo_set_line_width(cr, std::max(0.6, r * 0.025));
  cairo_stroke(cr);
  // The skirt at the mouth, the ropes and a woven basket.
  double mw = halfW(1.05);
  cairo_rectangle(cr, cx - mw, cy + r * 1.02, mw * 2, r * 0.1);
  setCol(cr, darken(b, 0.3));
  cairo_fill(cr);
  // The ropes run from the mouth at ±0.9mw and ±0.35mw down to the basket rim at ±0.2r and ±0.1r.
  // Both land inside the basket's 0.44r top edge.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, cx + sd * mw * 0.9, cy + r * 1.1);
    cairo_line_to(cr, cx + sd * r * 0.2, cy + r * 1.42);
    cairo_move_to(cr, cx + sd * mw * 0.35, cy + r * 1.1);
    cairo_line_to(cr, cx + sd * r * 0.1, cy + r * 1.42);
  }
  setCol(cr, hex("#5a4633"));
  cairo_set_line_width(cr, std::max(0.6, r * 0.022));
  cairo_stroke(cr);
  // The basket is a trapezoid whose bottom is inset 8% of its width on each side, shaded from
  // light at the rim to dark at the base.
  double bx = cx - r * 0.22, byy = cy + r * 1.42, bw = r * 0.44, bhh = r * 0.3;
  cairo_move_to(cr, bx, byy);
  cairo_line_to(cr, bx + bw, byy);
  cairo_line_to(cr, bx + bw * 0.92, byy + bhh);
  cairo_line_to(cr, bx + bw * 0.08, byy + bhh);
  cairo_close_path(cr);
  fillLinear(cr, hex("#c08a4e"), hex("#7a5230"), cx, byy, cx, byy + bhh);
  cairo_fill(cr);
  for (int k = 1; k < 3; ++k) {
    cairo_move_to(cr, bx + bw * 0.04, byy + bhh * k / 3);
    cairo_line_to(cr, bx + bw * 0.96, byy + bhh * k / 3);
  }
  // The vertical weave lines start at k/4 of the top width and end at 0.06 + 0.22k of it (0.28,
  // 0.5 and 0.72), so they lean in with the taper.
  for (int k = 1; k < 4; ++k) {
    cairo_move_to(cr, bx + bw * k / 4, byy);
    cairo_line_to(cr, bx + bw * (0.06 + 0.88 * k / 4), byy + bhh);
  }
  setCol(cr, hex("#5e3d22"), 0.7);
  cairo_set_line_width(cr, std::max(0.5, r * 0.015));
  cairo_stroke(cr);
  // The rim strip is drawn last, so it covers the rope ends and the top of the weave.
  cairo_rectangle(cr, bx - r * 0.02, byy - r * 0.03, bw + r * 0.04, r * 0.06);
  setCol(cr, hex("#6e4a2a"));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A fluffy cloud: a flat-bottomed heap of puffs, sunlit on top, a soft blue-grey belly.
void cloudBank(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  // Each puff is stored as {centre x, centre y, radius}.
  std::vector<std::array<double, 3>> puffs;
  int n = rng.irange(4, 6);
  for (int i = 0; i < n; ++i) {
    // t is spread evenly inside (-1, 1) at cell centres. For n = 4 it takes the values -0.75,
    // -0.25, 0.25 and 0.75.
    double t = -1 + 2.0 * (i + 0.5) / n;
    // The radius falls off with t², before the random jitter: t = ±0.25 gives about 0.70r and t =
    // ±0.75 gives about 0.55r.
    double pr = r * (0.42 + 0.3 * (1 - t * t)) * rng.range(0.85, 1.1);
    // A puff's top lands at cy + 0.2r - 1.55pr, so the larger middle puffs rise highest and the
    // heap peaks in the middle.
    puffs.push_back({cx + t * r * 1.05, cy - pr * 0.55 + r * 0.2, pr});
  }
  auto shape = [&] {
    for (auto& p : puffs) {
      // Starting a new sub-path stops cairo_arc from joining each circle to the previous point
      // with a straight line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
    }
    // A soft, flattened belly under the puffs.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + r * 0.02);
    // The belly is an ellipse 2.5r wide and 0.7r tall. The restore only undoes the transform, and
    // the ellipse stays in the path.
    cairo_scale(cr, 1.0, 0.28);
    cairo_arc(cr, 0, 0, r * 1.25, 0, 2 * kPi);
    cairo_restore(cr);
  };
  cairo_save(cr);
  shape();
  // Under the winding rule, overlapping circles and the belly fill as one union. The even-odd rule
  // would leave holes where they overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The gradient runs from a lightened c at the top (cy - 1.1r) to a blue-grey mix at cy + 0.25r.
  fillLinear(cr, lighten(c, 0.7), mix(c, hex("#9fb3cc"), 0.35), cx, cy - r * 1.1, cx, cy + r * 0.25);
  cairo_fill(cr);
  // Light on the top of each puff.
  for (auto& p : puffs) {
    // cairo angles turn clockwise on screen with 1.5π straight up, so the arc from 1.05π to 1.75π
    // runs over the upper left of each puff. The arc is centred slightly up and to the left, with
    // 0.7 of the puff's radius.
    cairo_arc(cr, p[0] - p[2] * 0.15, p[1] - p[2] * 0.2, p[2] * 0.7, kPi * 1.05, kPi * 1.75);
    setCol(cr, hex("#ffffff"), 0.7);
    cairo_set_line_width(cr, p[2] * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double r, Col c) {
  // Each row is {x, y, radius} as fractions of r. There is no randomness, so every call gives the
  // same silhouette.
  const double bumps[5][3] = {{-0.9, 0.15, 0.45}, {-0.4, -0.2, 0.6}, {0.2, -0.3, 0.7}, {0.75, 0.0, 0.5}, {0.0, 0.2, 0.55}};
  for (auto& b : bumps) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + b[0] * r, cy + b[1] * r, b[2] * r, 0, 2 * kPi);
  }
  // The gradient goes from a lightened c at the top to plain c at cy + 0.6r.
  fillLinear(cr, lighten(c, 0.5), c, cx, cy - r, cx, cy + r * 0.6);
  cairo_fill(cr);
}

void peacockFeather(cairo_t* cr, Rng& rng, double x, double y, double len, double angle) {
  Placed local(cr, x, y, angle);
  // The shaft follows y = bend·t², so the tip drifts up to 6% of len to either side.
  double bend = rng.range(-0.06, 0.06) * len;
  auto shaft = [&](double t) { return Pt{len * t, bend * t * t}; };
  auto half = [&](double t) {  // half width of the vane
    // Below t = 0.18 the half width is zero, leaving a bare quill. Clamping the sine argument to
    // between 0.04π and 0.96π makes the vane start and end blunt at about 0.033len rather than at
    // zero, with a peak of 0.14len at t ≈ 0.59.
    if (t < 0.18) return 0.0;
    double u = (t - 0.18) / 0.82;
    return len * 0.14 * std::pow(std::sin(kPi * std::min(1.0, u * 0.92 + 0.04)), 0.7);
  };
  // The vane as a soft bronze-green body, then fine barbs fanning out towards the tip.
  const int steps = 24;
  // The vane outline runs along the upper edge from t = 0.18 to 1 and back along the lower edge,
  // with 25 points on each side.
  cairo_move_to(cr, shaft(0.18).x, shaft(0.18).y);
  for (int i = 0; i <= steps; ++i) {
    double t = 0.18 + 0.82 * i / steps;
    Pt p = shaft(t);
    cairo_line_to(cr, p.x, p.y - half(t));
  }
  for (int i = steps; i >= 0; --i) {
    double t = 0.18 + 0.82 * i / steps;
    Pt p = shaft(t);
    cairo_line_to(cr, p.x, p.y + half(t));
  }
  cairo_close_path(cr);
  fillLinear(cr, hex("#2f5a2e"), hex("#7d8f34"), 0, 0, len, 0);
  cairo_fill(cr);
  // The barb count grows with len but never drops below 12: len = 100 gives 20 per side. Each barb
  // draws one random value for its colour, so how much of the rng is used depends on len.
  int barbs = std::max(12, int(len / 5));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int sd = -1; sd <= 1; sd += 2)
    for (int i = 0; i < barbs; ++i) {
      // Barbs start between t = 0.2 and 0.94. Each one ends 0.1 further along, at the vane's half
      // width taken at t + 0.07 (clamped to 1), and curves outwards on its way.
      double t = 0.2 + 0.74 * (i + 0.5) / barbs;
      Pt p = shaft(t);
      double hw = half(std::min(1.0, t + 0.07));
      Pt e = shaft(std::min(1.0, t + 0.1)) + Pt{0, sd * hw};
      cairo_move_to(cr, p.x, p.y);
      cairo_curve_to(cr, p.x + len * 0.02, p.y + sd * hw * 0.5, e.x - len * 0.03, e.y, e.x, e.y);
      // Each barb is stroked on its own so it can carry its own colour.
      setCol(cr, mix(hex("#9fbf52"), hex("#d8c25a"), rng.uni() * 0.6), 0.85);
      cairo_set_line_width(cr, std::max(0.6, len * 0.007));
      cairo_stroke(cr);
    }
  // The shaft.
  cairo_move_to(cr, 0, 0);
  // The shaft is drawn as 12 straight segments up to t = 0.9.
  for (int i = 1; i <= 12; ++i) cairo_line_to(cr, shaft(i / 12.0 * 0.9).x, shaft(i / 12.0 * 0.9).y);
  setCol(cr, hex("#d9c99a"));
  cairo_set_line_width(cr, std::max(1.0, len * 0.012));
  cairo_stroke(cr);
  // The eye: rings of bronze, gold-green, green and turquoise round a deep blue heart.
  Pt e = shaft(0.84);
  const char* rings[] = {"#6e5620", "#c9a437", "#4f9a3c", "#17a5a5", "#1b3f91", "#0d1d4d"};
  double sizes[] = {0.16, 0.135, 0.11, 0.085, 0.058, 0.03};
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_translate(cr, e.x - len * 0.012 * i, e.y);
    cairo_scale(cr, 1.0, 0.78);
    // Layer 4 becomes a kidney shape. Its third curve pulls back in to 0.6r on the +x side, so the
    // notch faces the tip.
    if (i == 4) {
      // The blue heart is kidney-shaped, notched towards the tip.
      double r = len * sizes[i];
      cairo_move_to(cr, r, -r * 0.25);
      cairo_curve_to(cr, r * 0.9, -r * 1.1, -r * 1.1, -r * 1.1, -r, 0);
      cairo_curve_to(cr, -r * 1.1, r * 1.1, r * 0.9, r * 1.1, r, r * 0.25);
      cairo_curve_to(cr, r * 0.6, r * 0.1, r * 0.6, -r * 0.1, r, -r * 0.25);
      cairo_close_path(cr);
    } else {
      cairo_arc(cr, 0, 0, len * sizes[i], 0, 2 * kPi);
    }
    cairo_restore(cr);
    // The fill comes after the restore, so the squashed shape stays, while the gradient is centred
    // on the same shifted point in the unsquashed frame.
    fillRadial(cr, hex(rings[i]), e.x - len * 0.012 * i, e.y, len * sizes[i], 0.25, 0.15);
    cairo_fill(cr);
  }
  // A small white glint sits up and towards the base of the eye.
  cairo_arc(cr, e.x - len * 0.05, e.y - len * 0.03, len * 0.012, 0, 2 * kPi);
  setCol(cr, hex("#ffffff"), 0.6);
  cairo_fill(cr);
}

void peacock(cairo_t* cr, Rng& rng, double x, double y, double s, bool faceLeft) {
  // A standing peacock seen from the side, `s` tall, its feet at (x, y).
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Every coordinate below is written for a bird facing +x. Five feathers are drawn from k = 4
  // down to 0, with lengths from 0.68s up to s and angles from π + 0.14 to π - 0.3 rad, so the
  // longest lands on top. Each feather draws from rng.
  if (faceLeft) cairo_scale(cr, -1, 1);
  // The folded train trailing behind and down.
  for (int k = 4; k >= 0; --k) peacockFeather(cr, rng, -s * 0.25, -s * 0.33, s * (1.0 - 0.08 * k), kPi - 0.3 + k * 0.11);
  // Legs
  cairo_move_to(cr, -s * 0.04, -s * 0.28);
  // The legs run from hip height (-0.28s) down to the feet on y = 0.
  cairo_line_to(cr, -s * 0.06, 0);
  cairo_move_to(cr, s * 0.06, -s * 0.28);
  cairo_line_to(cr, s * 0.05, 0);
  setCol(cr, hex("#8a7a66"));
  cairo_set_line_width(cr, s * 0.025);
  cairo_stroke(cr);
  // Folded wing and body: a deep blue teardrop with a bronze wing.
  cairo_move_to(cr, -s * 0.32, -s * 0.3);
  // The body teardrop runs from the tail at (-0.32s, -0.3s) over the back to the chest at (0.2s,
  // -0.5s), and closes along the belly.
  cairo_curve_to(cr, -s * 0.2, -s * 0.55, s * 0.1, -s * 0.6, s * 0.2, -s * 0.5);
  cairo_curve_to(cr, s * 0.28, -s * 0.4, s * 0.2, -s * 0.22, 0, -s * 0.24);
  cairo_curve_to(cr, -s * 0.15, -s * 0.25, -s * 0.28, -s * 0.26, -s * 0.32, -s * 0.3);
  cairo_close_path(cr);
  fillLinear(cr, hex("#2f6fc0"), hex("#173a7a"), 0, -s * 0.6, 0, -s * 0.22);
  cairo_fill(cr);
  cairo_move_to(cr, -s * 0.28, -s * 0.32);
  cairo_curve_to(cr, -s * 0.15, -s * 0.5, s * 0.05, -s * 0.48, s * 0.08, -s * 0.36);
  cairo_curve_to(cr, -s * 0.05, -s * 0.3, -s * 0.2, -s * 0.3, -s * 0.28, -s * 0.32);
  cairo_close_path(cr);
  fillLinear(cr, hex("#b8a06a"), hex("#6b5a3a"), 0, -s * 0.5, 0, -s * 0.3);
  cairo_fill(cr);
  // Neck and head, iridescent blue.
  cairo_move_to(cr, s * 0.08, -s * 0.5);
  // The neck rises from the body to the head at about -0.86s to -0.93s.
  cairo_curve_to(cr, s * 0.12, -s * 0.65, s * 0.06, -s * 0.78, s * 0.1, -s * 0.86);
  cairo_curve_to(cr, s * 0.14, -s * 0.93, s * 0.22, -s * 0.92, s * 0.22, -s * 0.86);
  cairo_curve_to(cr, s * 0.2, -s * 0.8, s * 0.2, -s * 0.65, s * 0.22, -s * 0.5);
  cairo_close_path(cr);
  fillLinear(cr, hex("#2a8fd0"), hex("#1b4f9c"), s * 0.05, 0, s * 0.22, 0);
  cairo_fill(cr);
  // Beak, eye patch, eye.
  cairo_move_to(cr, s * 0.21, -s * 0.885);
  cairo_line_to(cr, s * 0.29, -s * 0.87);
  cairo_line_to(cr, s * 0.21, -s * 0.855);
  cairo_close_path(cr);
  setCol(cr, hex("#9a8a6a"));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, s * 0.17, -s * 0.875);
  // The white eye patch is a circle of radius 0.018s stretched 1.6 times wide. The black pupil is
  // a little in front of its centre.
  cairo_scale(cr, 1.6, 1.0);
  cairo_arc(cr, 0, 0, s * 0.018, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#ffffff"));
  cairo_fill(cr);
  cairo_arc(cr, s * 0.175, -s * 0.875, s * 0.009, 0, 2 * kPi);
  setCol(cr, hex("#111111"));
  cairo_fill(cr);
  // Crest: fine shafts tipped with small fans.
  for (int k = 0; k < 4; ++k) {
    // Four crest shafts, each 0.1s long, fan out from (0.15s, -0.91s) at angles from -π/2 - 0.35
    // to -π/2 + 0.25 in 0.2 steps. Each is stroked, then tipped with a filled disc.
    double a = -kPi / 2 - 0.35 + k * 0.2;
    Pt b{s * 0.15, -s * 0.91};
    Pt t = b + polar(s * 0.1, a);
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, t.x, t.y);
    setCol(cr, hex("#1b4f9c"));
    cairo_set_line_width(cr, s * 0.008);
    cairo_stroke(cr);
    cairo_arc(cr, t.x, t.y, s * 0.014, 0, 2 * kPi);
    setCol(cr, hex("#2a8fd0"));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void scallopShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  int ribs = 9;
  cairo_move_to(cr, 0, r * 0.5);
  for (int i = 0; i <= ribs; ++i) {
    // The rim spans π - 0.5 rad, from -π + 0.25 to -0.25, which is the upper half less 0.25 rad at
    // each end. Its first point is reached by a straight line from the hinge at (0, 0.5r).
    double a = -kPi + 0.25 + i * (kPi - 0.5) / ribs;
    Pt p = polar(r, a);
    if (i == 0) cairo_line_to(cr, p.x, p.y);
    else {
      double am = a - (kPi - 0.5) / ribs / 2;
      Pt m = polar(r * 1.1, am);
      // Both controls of each segment sit at 1.1r on the mid-angle between two rim points, so
      // every segment bulges outwards into one scallop.
      cairo_curve_to(cr, m.x, m.y, m.x, m.y, p.x, p.y);
    }
  }
  cairo_close_path(cr);
  fillRadial(cr, c, 0, 0, r, 0.3, 0.25);
  cairo_fill(cr);
  for (int i = 0; i < ribs; ++i) {
    // The ribs run from (0, 0.45r) to the midpoint of each scallop and are stroked together as one
    // path.
    double a = -kPi + 0.25 + (i + 0.5) * (kPi - 0.5) / ribs;
    Pt p = polar(r * 1.0, a);
    cairo_move_to(cr, 0, r * 0.45);
    cairo_line_to(cr, p.x, p.y);
  }
  setCol(cr, darken(c, 0.3), 0.6);
  cairo_set_line_width(cr, r * 0.03);
  cairo_stroke(cr);
  // The hinge ear is a rectangle across the base, drawn over the ribs.
  cairo_rectangle(cr, -r * 0.25, r * 0.35, r * 0.5, r * 0.22);
  setCol(cr, darken(c, 0.1));
  cairo_fill(cr);
}

void spiralShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  // Whorls growing along a cone.
  for (int i = 5; i >= 0; --i) {
    double t = i / 5.0;
    // At t = 1 (i = 5) the whorl has radius 0.15r at x = -0.6r, and at t = 0 it has radius 0.55r
    // at x = 0.9r. Drawing from i = 5 down puts each larger whorl over the smaller ones. The
    // colour moves towards a lightened c as t grows, so the small tip is palest.
    double x = r * (0.9 - t * 1.5), rr = r * (0.55 - t * 0.4);
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, 0.8, 1);
    cairo_arc(cr, 0, 0, rr, 0, 2 * kPi);
    cairo_restore(cr);
    fillRadial(cr, mix(c, lighten(c, 0.3), t), x, 0, rr, 0.3, 0.3);
    cairo_fill_preserve(cr);
    setCol(cr, darken(c, 0.4), 0.6);
    cairo_set_line_width(cr, r * 0.03);
    cairo_stroke(cr);
  }
}

void starfish(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  for (int i = 0; i < 5; ++i) {
    double a = -kPi / 2 + i * 2 * kPi / 5;
    // Tips lie at r and the valleys at 0.38r, ±π/5 from each arm. An arm's right valley at a + π/5
    // is the same point as the next arm's left valley, so the path starts once at the first valley
    // and chains all five arms into one outline.
    Pt tip = polar(r, a), l = polar(r * 0.38, a - kPi / 5), rr = polar(r * 0.38, a + kPi / 5);
    if (i == 0) cairo_move_to(cr, l.x, l.y);
    Pt c1 = polar(r * 0.7, a - 0.12), c2 = polar(r * 0.7, a + 0.12);
    // Using the tip as its own control point on both curves gives a fairly sharp point.
    cairo_curve_to(cr, c1.x, c1.y, tip.x, tip.y, tip.x, tip.y);
    cairo_curve_to(cr, tip.x, tip.y, c2.x, c2.y, rr.x, rr.y);
  }
  cairo_close_path(cr);
  fillRadial(cr, c, 0, 0, r, 0.25, 0.3);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i)
    for (int k = 1; k < 5; ++k) {
      // Four dots run along each arm, at 0.18r, 0.36r, 0.54r and 0.72r from the centre.
      Pt p = polar(r * k * 0.18, -kPi / 2 + i * 2 * kPi / 5);
      cairo_arc(cr, p.x, p.y, r * 0.04, 0, 2 * kPi);
      setCol(cr, lighten(c, 0.45));
      cairo_fill(cr);
    }
}

void citrusSlice(cairo_t* cr, double cx, double cy, double r, Col rind, Col flesh) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, rind);
  cairo_fill(cr);
  // The pale pith disc covers all but a 0.1r band of rind.
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * kPi);
  setCol(cr, hex("#fbf4dc"));
  cairo_fill(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten segments each span 36°, less a 0.05 rad gap on each side. Each wedge starts 0.1r out
    // along its mid-angle, and cairo_arc joins that point to the arc's start with a straight line
    // before the path is closed.
    double a0 = i * 2 * kPi / 10 + 0.05, a1 = (i + 1) * 2 * kPi / 10 - 0.05;
    cairo_move_to(cr, cx + std::cos((a0 + a1) / 2) * r * 0.1, cy + std::sin((a0 + a1) / 2) * r * 0.1);
    cairo_arc(cr, cx, cy, r * 0.82, a0, a1);
    cairo_close_path(cr);
    fillRadial(cr, flesh, cx, cy, r * 0.85, 0.25, 0.1);
    cairo_fill(cr);
  }
}

void macaron(cairo_t* cr, double cx, double cy, double r, double angle, Col c, Col fill) {
  Placed local(cr, cx, cy, angle);
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, 0, s * r * 0.28);
    cairo_scale(cr, 1, 0.42);
    // Each shell is an ellipse r wide and 0.42r tall, one at +0.28r and one at -0.28r.
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    fillRadial(cr, c, 0, s * r * 0.3, r, 0.3, 0.2);
    cairo_fill(cr);
  }
  // The filling band, 0.2r tall, covers the seam where the two shells meet.
  cairo_rectangle(cr, -r * 0.92, -r * 0.1, r * 1.84, r * 0.2);
  setCol(cr, fill);
  cairo_fill(cr);
  // The ruffled "foot".
  for (int s = -1; s <= 1; s += 2)
    for (int i = -8; i <= 8; ++i) {
      // Each row has 17 dots at 0.11r spacing, from -0.88r to 0.88r, at y = ±0.12r. They are drawn
      // last so they sit over the edges of the band.
      cairo_arc(cr, i * r * 0.11, s * r * 0.12, r * 0.06, 0, 2 * kPi);
      setCol(cr, darken(c, 0.08));
      cairo_fill(cr);
    }
}

void musicNote(cairo_t* cr, double x, double y, double s, double angle, Col c, int kind) {
  Placed local(cr, x, y, angle);
  // This one source serves every head fill and stem stroke below.
  setCol(cr, c);
  // Each head is an ellipse with radii 0.286s by 0.198s, tilted -0.4 rad. It is filled at once, so
  // no head is left in the path for the later stem stroke.
  auto head = [&](double hx, double hy) {
    {
      Placed local(cr, hx, hy, -0.4);
      cairo_scale(cr, 1.3, 0.9);
      cairo_arc(cr, 0, 0, s * 0.22, 0, 2 * kPi);
    }
    cairo_fill(cr);
  };
  cairo_set_line_width(cr, s * 0.07);
  // Kind 0 draws a single quaver, and any other value draws a beamed pair.
  if (kind == 0) {  // quaver
    head(0, 0);
    cairo_move_to(cr, s * 0.25, -s * 0.05);
    cairo_line_to(cr, s * 0.25, -s * 1.0);
    cairo_curve_to(cr, s * 0.35, -s * 0.7, s * 0.75, -s * 0.65, s * 0.6, -s * 0.25);
    cairo_stroke(cr);
  } else {  // pair of beamed quavers
    head(0, 0);
    head(s * 0.7, -s * 0.15);
    cairo_move_to(cr, s * 0.25, -s * 0.05);
    cairo_line_to(cr, s * 0.25, -s * 1.0);
    cairo_move_to(cr, s * 0.95, -s * 0.2);
    cairo_line_to(cr, s * 0.95, -s * 1.15);
    cairo_stroke(cr);
    // The beam is a parallelogram 0.17s thick, running from x = 0.22s to 0.98s. It slopes with the
    // stem tops, from -s to -1.15s.
    cairo_move_to(cr, s * 0.22, -s * 1.0);
    cairo_line_to(cr, s * 0.98, -s * 1.15);
    cairo_line_to(cr, s * 0.98, -s * 0.98);
    cairo_line_to(cr, s * 0.22, -s * 0.83);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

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
  // A straight stem runs from the top loop down to the bottom curl. The filled dot below sits at
  // the end of that curl.
  cairo_line_to(cr, s * 0.1, s * 0.5);
  cairo_curve_to(cr, s * 0.12, s * 0.7, -s * 0.1, s * 0.72, -s * 0.12, s * 0.58);
  cairo_stroke(cr);
  cairo_arc(cr, -s * 0.08, s * 0.58, s * 0.07, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void ribbonBow(cairo_t* cr, double cx, double cy, double s, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  for (int side = -1; side <= 1; side += 2) {
    // Tails
    cairo_move_to(cr, side * s * 0.05, s * 0.05);
    // Each tail ends in a V notch between (±0.45s, 0.9s), (±0.32s, 0.82s) and (±0.25s, 0.95s).
    cairo_curve_to(cr, side * s * 0.2, s * 0.4, side * s * 0.35, s * 0.6, side * s * 0.45, s * 0.9);
    cairo_line_to(cr, side * s * 0.32, s * 0.82);
    cairo_line_to(cr, side * s * 0.25, s * 0.95);
    cairo_curve_to(cr, side * s * 0.15, s * 0.6, side * s * 0.05, s * 0.35, -side * s * 0.03, s * 0.08);
    cairo_close_path(cr);
    // The gradient's end point is mirrored with side, so both tails are shaded the same way.
    fillLinear(cr, darken(c, 0.1), lighten(c, 0.15), 0, 0, side * s * 0.4, s * 0.9);
    cairo_fill(cr);
    // Loops
    cairo_move_to(cr, 0, 0);
    // Each loop leaves the centre, reaches out to ±0.7s and returns. It is filled, outlined, then
    // given a fold crease.
    cairo_curve_to(cr, side * s * 0.35, -s * 0.5, side * s * 0.75, -s * 0.3, side * s * 0.7, 0);
    cairo_curve_to(cr, side * s * 0.68, s * 0.25, side * s * 0.35, s * 0.2, 0, 0);
    cairo_close_path(cr);
    fillLinear(cr, lighten(c, 0.25), darken(c, 0.2), 0, -s * 0.4, 0, s * 0.2);
    cairo_fill_preserve(cr);
    setCol(cr, darken(c, 0.35), 0.6);
    cairo_set_line_width(cr, s * 0.02);
    cairo_stroke(cr);
    cairo_move_to(cr, side * s * 0.1, -s * 0.02);
    cairo_curve_to(cr, side * s * 0.3, -s * 0.2, side * s * 0.5, -s * 0.15, side * s * 0.55, -s * 0.05);
    setCol(cr, darken(c, 0.3), 0.5);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  // The knot is a circle of radius 0.11s stretched 1.2 times tall, drawn last over the inner ends
  // of the loops.
  cairo_scale(cr, 1, 1.2);
  cairo_arc(cr, 0, 0, s * 0.11, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, c, 0, 0, s * 0.14, 0.3, 0.3);
  cairo_fill(cr);
}

void pennant(cairo_t* cr, double x, double y, double s, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // The pennant is a triangle hanging from its top edge on y = 0, s wide and 1.1s long.
  cairo_move_to(cr, -s * 0.5, 0);
  cairo_line_to(cr, s * 0.5, 0);
  cairo_line_to(cr, 0, s * 1.1);
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.15), darken(c, 0.15), -s * 0.5, 0, s * 0.5, s);
  cairo_fill(cr);
}

void compassRose(cairo_t* cr, double cx, double cy, double r, Col c, Col d) {
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
  setCol(cr, d, 0.7);
  cairo_set_line_width(cr, r * 0.03);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * kPi);
  cairo_set_line_width(cr, r * 0.015);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4 - kPi / 2;
    // Even i gives the cardinal points of length r and odd i the intercardinal points of 0.6r,
    // starting from -π/2 in π/4 steps.
    double l = (i % 2) ? r * 0.6 : r;
    // Each point is split along its axis into two triangles whose side corners sit at 0.16 of its
    // length, ±π/4 off the axis. One half takes c (lightened for intercardinals) and the other
    // takes d, which gives the two-tone facet.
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

void stamp(cairo_t* cr, Rng& rng, double cx, double cy, double w, double h, double angle, Col paper, Col ink) {
  cairo_save(cr);
  // Drawn as a group: the perforations are cut out of the stamp, not out of what lies under it.
  cairo_push_group(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  setCol(cr, hex("#fbf6ea"));
  cairo_fill(cr);
  // Perforations
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  // With w = 60, p = 5 and each horizontal edge gets 13 holes from -30 to 30. The +0.1 lets the
  // last hole survive rounding as p is added up. Holes of radius 0.3p are centred on the edges, so
  // half of each one bites into the paper.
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
  // The operator goes back to OVER so the panel and ink below paint normally.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_rectangle(cr, -w * 0.4, -h * 0.4, w * 0.8, h * 0.8);
  setCol(cr, paper);
  cairo_fill(cr);
  // A tiny landscape and the value.
  cairo_move_to(cr, -w * 0.4, h * 0.25);
  cairo_line_to(cr, -w * 0.1, -h * 0.1);
  cairo_line_to(cr, w * 0.1, h * 0.1);
  cairo_line_to(cr, w * 0.25, -h * 0.02);
  cairo_line_to(cr, w * 0.4, h * 0.25);
  cairo_line_to(cr, w * 0.4, h * 0.4);
  cairo_line_to(cr, -w * 0.4, h * 0.4);
  cairo_close_path(cr);
  setCol(cr, ink, 0.75);
  cairo_fill(cr);
  cairo_arc(cr, w * 0.2, -h * 0.22, w * 0.08, 0, 2 * kPi);
  cairo_fill(cr);
  // Postmark waves
  if (rng.chance(0.7)) {
    cairo_set_line_width(cr, w * 0.02);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, -w * 0.8, -h * 0.1 + i * h * 0.12);
      for (int k = 0; k < 6; ++k)
        cairo_rel_curve_to(cr, w * 0.05, -h * 0.05, w * 0.1, -h * 0.05, w * 0.15, 0);
    }
    setCol(cr, hex("#3c3a46"), 0.55);
    cairo_stroke(cr);
  }
  // cairo_pop_group_to_source also restores the state that cairo_push_group saved, including the
  // transform and the operator. Painting then composites the whole stamp at once.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

void moon(cairo_t* cr, double cx, double cy, double r, Col c) {
  cairo_push_group(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillRadial(cr, c, cx, cy, r, 0.3, 0.15);
  cairo_fill(cr);
  // A disc of radius 0.85r centred at (+0.45r, -0.2r) is erased, leaving a crescent on the left.
  // The group keeps the erasure from reaching anything painted earlier.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_arc(cr, cx + r * 0.45, cy - r * 0.2, r * 0.85, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void planet(cairo_t* cr, double cx, double cy, double r, Col c, Col ring) {
  // The ring is an ellipse 1.7r across, squashed to 0.28 and tilted -0.35 rad. back = true draws
  // angles π to 2π, the half above centre on screen, before the disc. The other half is drawn
  // after the disc, so the planet hides the far side.
  auto ringPath = [&](bool back) {
    {
      Placed local(cr, cx, cy, -0.35);
      cairo_scale(cr, 1.0, 0.28);
      cairo_arc(cr, 0, 0, r * 1.7, back ? kPi : 0, back ? 2 * kPi : kPi);
    }
    setCol(cr, ring);
    cairo_set_line_width(cr, r * 0.14);
    cairo_stroke(cr);
  };
  ringPath(true);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillRadial(cr, c, cx, cy, r, 0.35, 0.45);
  cairo_fill(cr);
  ringPath(false);
}

void sun(cairo_t* cr, double cx, double cy, double r, Col c, int rays) {
  for (int i = 0; i < rays; ++i) {
    double a = i * 2 * kPi / rays;
    // Each ray's tip is at 1.6r and its base at 1.05r, with a base half-angle of 0.6π/rays. For
    // rays = 12 that half-angle is 9°, so each base covers 18° of the 30° spacing. All rays form
    // one path filled once, and with rays of zero or less only the disc is drawn.
    Pt t = Pt{cx, cy} + polar(r * 1.6, a), l = Pt{cx, cy} + polar(r * 1.05, a - kPi / rays * 0.6),
       rr = Pt{cx, cy} + polar(r * 1.05, a + kPi / rays * 0.6);
    cairo_move_to(cr, l.x, l.y);
    cairo_line_to(cr, t.x, t.y);
    cairo_line_to(cr, rr.x, rr.y);
    cairo_close_path(cr);
  }
  setCol(cr, lighten(c, 0.1));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillRadial(cr, c, cx, cy, r, 0.35, 0.15);
  cairo_fill(cr);
}

void decoFan(cairo_t* cr, double cx, double cy, double r, double angle, Col line, Col fill) {
  Placed local(cr, cx, cy, angle);
  cairo_move_to(cr, 0, 0);
  // From -π to 0, the arc is the upper half disc on screen, closed through the centre.
  cairo_arc(cr, 0, 0, r, -kPi, 0);
  cairo_close_path(cr);
  setCol(cr, fill);
  cairo_fill(cr);
  setCol(cr, line);
  cairo_set_line_width(cr, std::max(1.0, r * 0.025));
  // Four concentric arcs are drawn at quarter steps of r, each stroked on its own.
  for (int k = 1; k <= 4; ++k) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * k / 4.0, -kPi, 0);
    cairo_stroke(cr);
  }
  // Nine spokes are drawn every π/8, with both ends lying on the baseline.
  for (int i = 0; i <= 8; ++i) {
    Pt p = polar(r, -kPi + i * kPi / 8);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_stroke(cr);
}

void confettiPiece(cairo_t* cr, Rng& rng, double x, double y, double s, Col c) {
  // The rng is drawn in a fixed order: the angle first, then the kind.
  Placed local(cr, x, y, rng.range(0, kPi));
  int k = rng.irange(0, 3);
  // Kinds 0 to 2 build a closed shape that is filled with the horizontal gradient at the end. Any
  // other kind strokes a squiggle and returns early, so that fill is skipped.
  if (k == 0) cairo_rectangle(cr, -s / 2, -s * 0.2, s, s * 0.4);
  else if (k == 1) cairo_arc(cr, 0, 0, s * 0.32, 0, 2 * kPi);
  else if (k == 2) { cairo_move_to(cr, 0, -s * 0.4); cairo_line_to(cr, s * 0.4, s * 0.3); cairo_line_to(cr, -s * 0.4, s * 0.3); cairo_close_path(cr); }
  else {
    cairo_move_to(cr, -s, 0);
    cairo_curve_to(cr, -s * 0.5, -s * 0.5, 0, s * 0.5, s * 0.5, 0);
    cairo_curve_to(cr, s * 0.7, -s * 0.2, s, 0, s * 1.2, -s * 0.1);
    setCol(cr, c);
    cairo_set_line_width(cr, s * 0.18);
    cairo_stroke(cr);
    return;
  }
  fillLinear(cr, lighten(c, 0.2), darken(c, 0.15), -s / 2, 0, s / 2, 0);
  cairo_fill(cr);
}

void confettiShape(cairo_t* cr, Rng& rng, double x, double y, double s, Col c) {
  Placed local(cr, x, y, rng.range(0, 2 * kPi));
  // Without the 15% bonus, k is irange/2 in integer division: 0–1 give 0, 2–3 give 1, 4–5 give 2,
  // and 6 or more gives 3. With the bonus, k is always clamped to 3.
  int k = std::min(3, rng.irange(0, 6) / 2 + (rng.chance(0.15) ? 3 : 0));
  Col lit = lighten(c, 0.3), dim = darken(c, 0.2);
  if (k == 0) {
    cairo_arc(cr, 0, 0, s * 0.36, 0, 2 * kPi);
    fillRadial(cr, c, 0, 0, s * 0.36, 0.4, 0.25);
    cairo_fill(cr);
  } else if (k == 1) {
    // A square of paper caught mid-turn: foreshortened, one face lighter than the other.
    double squash = rng.range(0.35, 1.0);
    // Only y is squashed, which makes the square look foreshortened as it turns. The gradient is
    // set inside the squash too.
    cairo_scale(cr, 1.0, squash);
    cairo_rectangle(cr, -s * 0.36, -s * 0.36, s * 0.72, s * 0.72);
    fillLinear(cr, lit, dim, -s * 0.36, -s * 0.36, s * 0.36, s * 0.36);
    cairo_fill(cr);
  } else if (k == 2) {
    // Resetting to the identity matrix discards the Placed rotation and any transform the caller
    // set, so star receives (x, y) in device space along with its own random angle.
    cairo_identity_matrix(cr);
    star(cr, x, y, s * 0.48, 5, 0.45, rng.range(0, 1), c);
  } else {
    // A short strip curled once.
    double w = s * 0.2;
    // The curl is stroked twice on the same path, first wide and dark, then at 45% width and
    // light, which gives a strip with dark edges.
    cairo_move_to(cr, -s * 0.6, s * 0.15);
    cairo_curve_to(cr, -s * 0.3, -s * 0.55, s * 0.1, -s * 0.55, s * 0.05, 0);
    cairo_curve_to(cr, 0, s * 0.45, s * 0.45, s * 0.45, s * 0.6, -s * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setCol(cr, dim);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
    setCol(cr, lit);
    cairo_set_line_width(cr, w * 0.45);
    cairo_stroke(cr);
  }
}

void serpentine(cairo_t* cr, const std::vector<Pt>& path, double amp, double period, double width, Col c) {
  std::vector<Pt> out;
  double dist = 0;
  // The polyline is resampled every period/24 along its length. The phase comes from the total
  // distance so far, so the wave runs on smoothly across corners. period must be positive, since
  // it is the step that moves the inner loop forward.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    Pt a = path[i], b = path[i + 1];
    double seg = std::hypot(b.x - a.x, b.y - a.y);
    // Zero-length segments are skipped, which also keeps the division by seg from meeting zero.
    if (seg <= 0) continue;
    Pt t = (b - a) * (1.0 / seg), n{-t.y, t.x};
    for (double d = 0; d < seg; d += period / 24) {
      double ph = (dist + d) / period * 2 * kPi;
      // The normal offset amp·sin is paired with a tangent offset 0.9amp·cos, so the line doubles
      // back into loops once 0.9·amp·2π exceeds period. For a segment of 100 with period 48 the
      // step is 2, giving 50 samples and about 2.08 waves.
      Pt p = a + t * d + n * (amp * std::sin(ph)) + t * (amp * 0.9 * std::cos(ph));
      out.push_back(p);
    }
    dist += seg;
  }
  // With fewer than two samples there is nothing to stroke, so nothing is drawn.
  if (out.size() < 2) return;
  auto trace = [&] {
    cairo_move_to(cr, out[0].x, out[0].y);
    for (size_t i = 1; i < out.size(); ++i) cairo_line_to(cr, out[i].x, out[i].y);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The same samples are traced twice, wide and dark and then 0.4 as wide and light, which gives a
  // ribbon with a bright middle.
  trace();
  setCol(cr, darken(c, 0.25));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  trace();
  setCol(cr, lighten(c, 0.25));
  cairo_set_line_width(cr, width * 0.4);
  cairo_stroke(cr);
}

void bohoSun(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  cairo_save(cr);
  // One rotation is shared by both petal layers and by the ring of dots.
  double rot = rng.range(0, kPi);
  for (int layer = 0; layer < 2; ++layer) {
    PetalRing ring;
    ring.n = 12;
    // Layer 0 is the outer one: longer (1.7r), narrower (0.26r) and darker. Layer 1 is 1.25r long
    // and 0.32r wide, lighter, and drawn with offset 0.5.
    ring.len = r * (layer ? 1.25 : 1.7);
    ring.width = r * (layer ? 0.32 : 0.26);
    ring.tip = 0.75;
    ring.rot = rot;
    ring.offset = layer * 0.5;
    Col rc = layer ? lighten(c, 0.25) : darken(c, 0.08);
    // The callback ignores its first argument and uses len as the radius of a gradient centred on
    // the sun. It then fills each petal and outlines it in darkened c.
    petalRing(cr, rng, cx, cy, ring, [&](double, double len) {
      fillRadial(cr, rc, cx, cy, len, 0.2, 0.2);
      cairo_fill_preserve(cr);
      setCol(cr, darken(c, 0.4), 0.5);
      cairo_set_line_width(cr, std::max(0.5, r * 0.03));
      cairo_stroke(cr);
    });
  }
  // The centre disc of 0.82r covers the inner ends of the petals.
  cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * kPi);
  fillRadial(cr, lighten(c, 0.12), cx, cy, r * 0.82, 0.35, 0.2);
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.4), 0.7);
  cairo_set_line_width(cr, std::max(0.6, r * 0.05));
  cairo_stroke(cr);
  // Twelve dots sit π/6 apart at radius 0.6r, starting at rot.
  for (int i = 0; i < 12; ++i) {
    Pt p = Pt{cx, cy} + polar(r * 0.6, rot + i * kPi / 6);
    cairo_arc(cr, p.x, p.y, r * 0.07, 0, 2 * kPi);
    setCol(cr, lighten(c, 0.55));
    cairo_fill(cr);
  }
  // A dark inner disc of 0.32r finishes the centre.
  cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * kPi);
  fillRadial(cr, darken(c, 0.25), cx, cy, r * 0.32, 0.3, 0.2);
  cairo_fill(cr);
  cairo_restore(cr);
}

void pampas(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // The stem's end drifts up to 12% of len to either side, and the plume follows the same t² bend.
  double bend = rng.range(-0.12, 0.12) * len;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.4, 0, len * 0.7, bend * 0.5, len, bend);
  setCol(cr, darken(c, 0.35));
  cairo_set_line_width(cr, std::max(0.8, len * 0.014));
  cairo_stroke(cr);
  // Plume: a soft opaque body along the top of the stem, then fine strands over it and
  // spilling past its edge, paler on the lit side.
  auto at = [&](double t) { return Pt{len * t, bend * t * t}; };
  // Between t = 0.4 and 1 the half width follows sin^0.7: zero at t = 0.4 and at its peak of
  // 0.075len at t = 0.7.
  auto half = [&](double t) { return len * 0.075 * std::pow(std::sin(kPi * (t - 0.4) / 0.6), 0.7); };
  const int n = 16;
  // The plume body runs over the top edge and back along the bottom edge, 17 points each way, and
  // is shaded from light above to dark below.
  for (int i = 0; i <= n; ++i) {
    double t = 0.4 + 0.6 * i / double(n);
    Pt p = at(t) + Pt{0, -half(t)};
    if (i) cairo_line_to(cr, p.x, p.y);
    else cairo_move_to(cr, p.x, p.y);
  }
  for (int i = n; i >= 0; --i) {
    double t = 0.4 + 0.6 * i / double(n);
    Pt p = at(t) + Pt{0, half(t)};
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.35), darken(c, 0.12), 0, -len * 0.08, 0, len * 0.08);
  cairo_fill(cr);
  // There are two passes of 60 strands, dark and slightly thicker first, then light and thinner
  // over them. Each pass is stroked as one path.
  for (int k = 0; k < 2; ++k) {
    for (int i = 0; i < 60; ++i) {
      // Strands start between t = 0.42 and 0.98. Their length follows the plume profile shifted by
      // 0.15, so strands near the base are not zero length.
      double t = 0.42 + 0.56 * rng.uni();
      Pt p = at(t);
      double l = len * 0.1 * std::sin(kPi * (t - 0.4) / 0.6 + 0.15) * rng.range(0.7, 1.1);
      // Each strand leans 0.3 to 1.2 rad above or below the stem's local axis, with the side
      // chosen at random.
      double a = rng.range(0.3, 1.2) * (rng.chance(0.5) ? 1 : -1);
      cairo_move_to(cr, p.x, p.y);
      cairo_line_to(cr, p.x + std::cos(a) * l, p.y + std::sin(a) * l);
    }
    setCol(cr, k ? lighten(c, 0.45) : darken(c, 0.2));
    cairo_set_line_width(cr, std::max(0.6, len * (k ? 0.007 : 0.009)));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void lantern(cairo_t* cr, double cx, double cy, double s, Col metal, Col glow) {
  Col iron = darken(metal, 0.5), hi = lighten(metal, 0.25);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The chain it hangs from.
  for (int i = 0; i < 3; ++i) {
    // Three chain links step down from cy - 1.55s by 0.17s. Their widths alternate between 0.6 and
    // 0.35 of a circle, so the links look turned to each other.
    double y = cy - s * (1.55 - i * 0.17);
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, i % 2 ? 0.35 : 0.6, 1.0);
    cairo_arc(cr, 0, 0, s * 0.08, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, iron);
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
  }
  // The pierced body: glowing glass behind brass ribs and star piercings.
  auto body = [&] {
    cairo_move_to(cr, cx - s * 0.22, cy - s * 0.62);
    cairo_line_to(cr, cx + s * 0.22, cy - s * 0.62);
    cairo_curve_to(cr, cx + s * 0.62, cy - s * 0.3, cx + s * 0.58, cy + s * 0.35, cx + s * 0.2, cy + s * 0.6);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.6);
    cairo_curve_to(cr, cx - s * 0.58, cy + s * 0.35, cx - s * 0.62, cy - s * 0.3, cx - s * 0.22, cy - s * 0.62);
    cairo_close_path(cr);
  };
  body();
  // The glow goes from a lightened core at 0.05s, through glow at 55%, to an orange-mixed rim at
  // 0.62s. fill_preserve keeps the body path for the clip that follows.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, s * 0.05, cx, cy, s * 0.62);
  Col core = lighten(glow, 0.6), rim = mix(glow, hex("#c0641e"), 0.45);
  cairo_pattern_add_color_stop_rgb(g, 0, core.r, core.g, core.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, glow.r, glow.g, glow.b);
  cairo_pattern_add_color_stop_rgb(g, 1, rim.r, rim.g, rim.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  // clip_preserve confines the ribs and bands to the body and keeps the body path current. The rib
  // sub-paths are added to it, so the stroke below draws the body outline, cut by the clip,
  // together with the ribs.
  cairo_clip_preserve(cr);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, cx + i * s * 0.1, cy - s * 0.62);
    cairo_curve_to(cr, cx + i * s * 0.26, cy - s * 0.2, cx + i * s * 0.26, cy + s * 0.25, cx + i * s * 0.1, cy + s * 0.6);
  }
  // The bands are 1.4s wide, wider than the body, and the clip trims them to its edge.
  for (double yy : {-0.3, 0.05, 0.35}) {
    cairo_move_to(cr, cx - s * 0.7, cy + yy * s);
    cairo_line_to(cr, cx + s * 0.7, cy + yy * s);
  }
  setCol(cr, iron);
  cairo_set_line_width(cr, s * 0.035);
  cairo_stroke(cr);
  // Six eight-point piercings form a 3 by 2 grid, 0.2s apart across, at -0.13s and 0.2s down.
  for (int i = -1; i <= 1; ++i)
    for (double yy : {-0.13, 0.2}) star(cr, cx + i * s * 0.2, cy + yy * s, s * 0.06, 8, 0.5, 0, withAlpha(iron, 0.65));
  // Restoring here lifts the body clip before the dome and the drop are drawn.
  cairo_restore(cr);
  setCol(cr, iron);
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  // Onion dome, finial and the drop below.
  cairo_move_to(cr, cx - s * 0.3, cy - s * 0.6);
  // The dome rises from ±0.3s at the body top to a point at cy - 1.08s, with a knob above it at cy
  // - 1.14s.
  cairo_curve_to(cr, cx - s * 0.34, cy - s * 0.85, cx - s * 0.08, cy - s * 0.9, cx, cy - s * 1.08);
  cairo_curve_to(cr, cx + s * 0.08, cy - s * 0.9, cx + s * 0.34, cy - s * 0.85, cx + s * 0.3, cy - s * 0.6);
  cairo_close_path(cr);
  fillLinear(cr, hi, iron, cx - s * 0.3, 0, cx + s * 0.3, 0);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy - s * 1.14, s * 0.06, 0, 2 * kPi);
  fillRadial(cr, metal, cx, cy - s * 1.14, s * 0.06, 0.5, 0.3);
  cairo_fill(cr);
  cairo_move_to(cr, cx - s * 0.24, cy + s * 0.58);
  cairo_line_to(cr, cx + s * 0.24, cy + s * 0.58);
  // The drop is a cone narrowing to cy + 0.82s, with a small knob at cy + 0.9s.
  cairo_line_to(cr, cx, cy + s * 0.82);
  cairo_close_path(cr);
  fillLinear(cr, hi, iron, cx - s * 0.24, 0, cx + s * 0.24, 0);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + s * 0.9, s * 0.07, 0, 2 * kPi);
  fillRadial(cr, metal, cx, cy + s * 0.9, s * 0.07, 0.5, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art
