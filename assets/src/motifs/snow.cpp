// Snow crystals drawn with an ice-blue rim, so that white flakes hold over dark pictures too.
#include "motifs.h"

#include <algorithm>

namespace art {

// The arms path is built and stroked twice: first in the rim colour at w plus max(1.2, 0.09r),
// then in the flake colour at w. An outline of half that extra width shows along every line. The
// four random draws come before the style is read, so every style takes the same draws.
void crystalFlake(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c, Col rim, int style) {
  Placed local(cr, cx, cy, rng.range(0, kPi / 3));
  double b1 = rng.range(0.32, 0.45), b2 = rng.range(0.58, 0.72), bl = rng.range(0.2, 0.32);
  auto arms = [&]() {
    for (int i = 0; i < 6; ++i) {
      cairo_save(cr);
      cairo_rotate(cr, i * kPi / 3);
      // Plate arms start at 0.3r, on the corners of the hexagon heart added below, whose vertices
      // lie along each arm's direction.
      cairo_move_to(cr, r * (style == 1 ? 0.3 : 0.0), 0);
      cairo_line_to(cr, r, 0);
      switch (style) {
        case 0:  // fern: many short branches
          // Fern branches start at 0.25r and repeat every 0.13r below 0.9r, shortening outwards as
          // l = 0.28r(1 - 0.7t), so the first is 0.231r long.
          for (double t = 0.25; t < 0.9; t += 0.13) {
            double l = r * 0.28 * (1.0 - t * 0.7);
            cairo_move_to(cr, r * t, 0);
            cairo_line_to(cr, r * t + l * 0.7, -l);
            cairo_move_to(cr, r * t, 0);
            cairo_line_to(cr, r * t + l * 0.7, l);
          }
          break;
        case 1:  // plate: a hexagon heart and plain tipped arms
          cairo_move_to(cr, r * 0.78, -r * bl * 0.5);
          cairo_line_to(cr, r * 0.9, 0);
          cairo_line_to(cr, r * 0.78, r * bl * 0.5);
          break;
        case 2:  // stellar: two pairs of branches
          for (double t : {b1, b2}) {
            double l = r * bl * (t == b1 ? 1.0 : 0.7);
            cairo_move_to(cr, r * t, 0);
            cairo_line_to(cr, r * t + l * 0.6, -l);
            cairo_move_to(cr, r * t, 0);
            cairo_line_to(cr, r * t + l * 0.6, l);
          }
          break;
        default:  // sector: a chevron near the tip
          cairo_move_to(cr, r * 0.55, -r * 0.18);
          cairo_line_to(cr, r * 0.72, 0);
          cairo_line_to(cr, r * 0.55, r * 0.18);
          break;
      }
      cairo_restore(cr);
    }
    if (style == 1) {
      for (int i = 0; i <= 6; ++i) {
        Pt p = polar(r * 0.3, i * kPi / 3);
        if (i == 0) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
      }
      cairo_close_path(cr);
    }
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Fern lines are thinner than the other styles' lines, and no line is under 1 unit wide.
  double w = std::max(1.0, r * (style == 0 ? 0.065 : 0.085));
  arms();
  setCol(cr, rim);
  cairo_set_line_width(cr, w + std::max(1.2, r * 0.09));
  cairo_stroke(cr);
  arms();
  setCol(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  // After both strokes the plate gets a filled hexagon of 0.22r, turned by π/6, in a paler rim
  // colour. The stellar and sector styles get a rim-coloured disc outlined in the flake colour,
  // and the fern keeps a bare centre.
  if (style == 1) {
    for (int i = 0; i <= 6; ++i) {
      Pt p = polar(r * 0.22, i * kPi / 3 + kPi / 6);
      if (i == 0) cairo_move_to(cr, p.x, p.y);
      else cairo_line_to(cr, p.x, p.y);
    }
    setCol(cr, lighten(rim, 0.45));
    cairo_fill(cr);
  } else if (style != 0) {
    cairo_arc(cr, 0, 0, r * 0.12, 0, 2 * kPi);
    setCol(cr, rim);
    cairo_fill_preserve(cr);
    setCol(cr, c);
    cairo_set_line_width(cr, std::max(0.6, r * 0.04));
    cairo_stroke(cr);
  }
}

// A dot in the flake colour over a rim disc, leaving a rim ring 0.38r wide.
void snowSparkle(cairo_t* cr, double cx, double cy, double r, Col c, Col rim) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, rim);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * kPi);
  setCol(cr, c);
  cairo_fill(cr);
}

// The lump radii are drawn once so all three layers share them. The shade layer is shifted by
// inward × 0.14r, the body stays in place, and the crust is shrunk to 0.72 and shifted the other
// way by 0.12r. Each layer is a union of circles under the winding rule.
void snowDrift(cairo_t* cr, Rng& rng, const std::vector<Pt>& lumps, double r, Col c, Col shade, Pt inward) {
  // A bank of packed snow: overlapping rounds with a lumpy edge, a blue-grey shadow under
  // its inner rim, a light crust on top.
  std::vector<double> rs;
  for (size_t i = 0; i < lumps.size(); ++i) rs.push_back(r * rng.range(0.75, 1.15));
  auto shape = [&](double grow, Pt off) {
    for (size_t i = 0; i < lumps.size(); ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, lumps[i].x + off.x, lumps[i].y + off.y, rs[i] * grow, 0, 2 * kPi);
    }
  };
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  shape(1.0, inward * (r * 0.14));
  setCol(cr, shade, 0.9);
  cairo_fill(cr);
  shape(1.0, {0, 0});
  setCol(cr, c);
  cairo_fill(cr);
  shape(0.72, inward * (-r * 0.12));
  setCol(cr, hex("#ffffff"), 0.85);
  cairo_fill(cr);
}

}  // namespace art
