// The sky: stars, sparkles, the moon, planets, suns, clouds and snowflakes.
#include "motifs.h"

#include <array>
#include <algorithm>

namespace art {

// Walks 2 × points vertices, π/points apart, alternating radius r and r × inner, starting at the
// top when angle is 0. For five points that gives a vertex every 36°, tips at r and notches at r ×
// inner.
void star(cairo_t* cr, double cx, double cy, double r, int points, double inner, double angle, Col c) {
  for (int i = 0; i < points * 2; ++i) {
    double a = angle - kPi / 2 + i * kPi / points;
    double rr = (i % 2) ? r * inner : r;
    Pt p = Pt{cx, cy} + polar(rr, a);
    if (i == 0) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  fillRadial(cr, c, cx, cy, r, 0.4, 0.2);
  cairo_fill(cr);
}

// Four cusps at distance r are joined by curves whose control points both sit 0.1r diagonally from
// the centre. This pinches the sides in to a slim four-pointed glint.
void sparkle(cairo_t* cr, double cx, double cy, double r, Col c) {
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.1, cy - r * 0.1, cx + r * 0.1, cy - r * 0.1, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.1, cy + r * 0.1, cx + r * 0.1, cy + r * 0.1, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.1, cx - r * 0.1, cy + r * 0.1, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.1, cy - r * 0.1, cx - r * 0.1, cy - r * 0.1, cx, cy - r);
  setCol(cr, c);
  cairo_fill(cr);
}

void moon(cairo_t* cr, double cx, double cy, double r, Col c) {
  // The disc is drawn into a group, so the DEST_OUT disc (offset (0.45r, -0.2r), radius 0.85r)
  // erases only the moon and leaves a crescent on the left. Popping the group restores the
  // operator set inside it before the crescent is painted onto the picture.
  cairo_push_group(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillRadial(cr, c, cx, cy, r, 0.3, 0.15);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_arc(cr, cx + r * 0.45, cy - r * 0.2, r * 0.85, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void planet(cairo_t* cr, double cx, double cy, double r, Col c, Col ring) {
  // Strokes one half of the tilted ring, an ellipse 1.7r wide squashed to 0.28 of its height. The
  // back half (π..2π, the upper side in this frame) goes before the disc, which covers it; the
  // front half goes after it, so it crosses the disc.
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
  // Each ray is a triangle with its tip at 1.6r and its base on radius 1.05r, spreading 0.6 ×
  // π/rays either side of its axis. With 12 rays that is 30° apart and 9° each side. All rays
  // share one path and one fill, and then the disc covers their bases.
  for (int i = 0; i < rays; ++i) {
    double a = i * 2 * kPi / rays;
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

void cloud(cairo_t* cr, double cx, double cy, double r, Col c) {
  // Five fixed circles, given as x offset, y offset and radius in units of r. Each is its own
  // sub-path, so no line joins them, and they fill together as one heap, lighter at the top.
  const double bumps[5][3] = {{-0.9, 0.15, 0.45}, {-0.4, -0.2, 0.6}, {0.2, -0.3, 0.7}, {0.75, 0.0, 0.5}, {0.0, 0.2, 0.55}};
  for (auto& b : bumps) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + b[0] * r, cy + b[1] * r, b[2] * r, 0, 2 * kPi);
  }
  fillLinear(cr, lighten(c, 0.5), c, cx, cy - r, cx, cy + r * 0.6);
  cairo_fill(cr);
}

// A fluffy cloud: a flat-bottomed heap of puffs, sunlit on top, a soft blue-grey belly.
void cloudBank(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  // Puffs spread evenly across t in (-1, 1), the middle ones biggest. With four puffs, t = ±0.25
  // and ±0.75 give radii of about 0.70r and 0.55r before a random 0.85..1.1 factor. Each centre is
  // raised by 0.55 of its radius, so bigger puffs rise higher above cy + 0.2r.
  std::vector<std::array<double, 3>> puffs;
  int n = rng.irange(4, 6);
  for (int i = 0; i < n; ++i) {
    double t = -1 + 2.0 * (i + 0.5) / n;
    double pr = r * (0.42 + 0.3 * (1 - t * t)) * rng.range(0.85, 1.1);
    puffs.push_back({cx + t * r * 1.05, cy - pr * 0.55 + r * 0.2, pr});
  }
  auto shape = [&] {
    for (auto& p : puffs) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
    }
    // A soft, flattened belly under the puffs.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + r * 0.02);
    cairo_scale(cr, 1.0, 0.28);
    cairo_arc(cr, 0, 0, r * 1.25, 0, 2 * kPi);
    cairo_restore(cr);
  };
  cairo_save(cr);
  shape();
  // With every circle running the same direction, the winding rule fills the union of the puffs
  // and the belly with no holes where they overlap. The surrounding save and restore put back the
  // fill rule, line width and cap afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  fillLinear(cr, lighten(c, 0.7), mix(c, hex("#9fb3cc"), 0.35), cx, cy - r * 1.1, cx, cy + r * 0.25);
  cairo_fill(cr);
  // Light on the top of each puff.
  for (auto& p : puffs) {
    // An arc from 1.05π to 1.75π, the upper side of a circle 0.7 of the puff's size set up and
    // left of its centre, strokes the sunlit top.
    cairo_arc(cr, p[0] - p[2] * 0.15, p[1] - p[2] * 0.2, p[2] * 0.7, kPi * 1.05, kPi * 1.75);
    setCol(cr, hex("#ffffff"), 0.7);
    cairo_set_line_width(cr, p[2] * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void snowflake(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  // A turn within 0..π/3 is enough because the six arms repeat every π/3. All random draws are
  // taken whatever the style, so the style does not shift later numbers.
  Placed local(cr, cx, cy, rng.range(0, kPi / 3));
  double b1 = rng.range(0.35, 0.5), b2 = rng.range(0.6, 0.75), bl = rng.range(0.22, 0.35);
  // Style 0 has arms and branches only, style 1 adds a small chevron near each arm's root, and
  // style 2 a filled centre dot.
  int style = rng.irange(0, 2);
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 3);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r, 0);
    // Two pairs of branches sit at fractions b1 and b2 along the arm, the outer pair 0.7 as long.
    // A branch of length l ends 0.6l further out and l to the side.
    for (double t : {b1, b2}) {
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
  // All six arms are gathered into one path and stroked once, at least 1 unit wide.
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (style == 2) {
    cairo_arc(cr, 0, 0, r * 0.14, 0, 2 * kPi);
    setCol(cr, c);
    cairo_fill(cr);
  }
}

// Unit coordinates scaled by s, nose at y = -0.5 and flame tip at 0.62, so the rocket points up
// when angle is 0. Parts are painted back to front, each covering the one before.
void rocket(cairo_t* cr, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, s, s);
  // The flame first, then the fins, the body, its window and the red nose.
  cairo_move_to(cr, -0.09, 0.32);
  cairo_curve_to(cr, -0.1, 0.45, -0.02, 0.52, 0, 0.62);
  cairo_curve_to(cr, 0.02, 0.52, 0.1, 0.45, 0.09, 0.32);
  cairo_close_path(cr);
  fillLinear(cr, hex("#fff2a0"), hex("#f2683a"), 0, 0.32, 0, 0.62);
  cairo_fill(cr);
  // sd = -1 and +1 mirror one fin to each side, and both are filled in a single call.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, sd * 0.1, 0.08);
    cairo_curve_to(cr, sd * 0.2, 0.15, sd * 0.22, 0.28, sd * 0.22, 0.36);
    cairo_line_to(cr, sd * 0.08, 0.3);
    cairo_close_path(cr);
  }
  setCol(cr, hex("#c8323c"));
  cairo_fill(cr);
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.16, -0.36, 0.15, 0.1, 0.1, 0.33);
  cairo_line_to(cr, -0.1, 0.33);
  cairo_curve_to(cr, -0.15, 0.1, -0.16, -0.36, 0, -0.5);
  cairo_close_path(cr);
  fillLinear(cr, hex("#9aa6b8"), hex("#ffffff"), -0.15, 0, 0.1, 0);
  cairo_fill(cr);
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.08, -0.43, 0.12, -0.36, 0.135, -0.3);
  cairo_line_to(cr, -0.135, -0.3);
  cairo_curve_to(cr, -0.12, -0.36, -0.08, -0.43, 0, -0.5);
  cairo_close_path(cr);
  setCol(cr, hex("#d8404a"));
  cairo_fill(cr);
  cairo_arc(cr, 0, -0.12, 0.065, 0, 2 * kPi);
  setCol(cr, hex("#5a6478"));
  cairo_fill(cr);
  cairo_arc(cr, 0, -0.12, 0.048, 0, 2 * kPi);
  fillLinear(cr, hex("#bfe6ff"), hex("#3a7ac8"), -0.05, -0.17, 0.05, -0.07);
  cairo_fill(cr);
}

}  // namespace art
