// Ornaments: the deco fan, the lantern, pampas plumes.
#include "motifs.h"

#include <algorithm>

namespace art {

// Fills a half-disc of radius r spanning angles -π to 0, the negative-y half of the local frame,
// then strokes four rings at r/4, r/2, 3r/4 and r, plus spokes. The line width is r * 0.025 with a
// floor of 1: r = 20 gives 0.5, which is raised to 1, and r = 80 gives 2.
void decoFan(cairo_t* cr, double cx, double cy, double r, double angle, Col line, Col fill) {
  Placed local(cr, cx, cy, angle);
  cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, r, -kPi, 0);
  cairo_close_path(cr);
  setCol(cr, fill);
  cairo_fill(cr);
  setCol(cr, line);
  cairo_set_line_width(cr, std::max(1.0, r * 0.025));
  for (int k = 1; k <= 4; ++k) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * k / 4.0, -kPi, 0);
    cairo_stroke(cr);
  }
  // Spokes step by π/8 from -π to 0 inclusive, so both end spokes lie on the straight edge. All
  // nine go into one path and are stroked together below.
  for (int i = 0; i <= 8; ++i) {
    Pt p = polar(r, -kPi + i * kPi / 8);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_stroke(cr);
}

void lantern(cairo_t* cr, double cx, double cy, double s, Col metal, Col glow) {
  Col iron = darken(metal, 0.5), hi = lighten(metal, 0.25);
  // Saved here and restored at the very end so the round line cap does not leak to the caller.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The chain it hangs from.
  for (int i = 0; i < 3; ++i) {
    // Three links rise above the body at cy - 1.55s, 1.38s and 1.21s. The horizontal scale
    // alternates between 0.6 and 0.35, so neighbouring links read as face-on and edge-on.
    double y = cy - s * (1.55 - i * 0.17);
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, i % 2 ? 0.35 : 0.6, 1.0);
    cairo_arc(cr, 0, 0, s * 0.08, 0, 2 * kPi);
    // Restoring before the width is set keeps the stroke in unscaled units, so the squashed links
    // keep an even line thickness.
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
  // The glow runs from radius 0.05s to 0.62s, the body's half-height, with a lightened core, the
  // plain glow colour at 0.55 and a rim mixed toward a fixed colour.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, s * 0.05, cx, cy, s * 0.62);
  Col core = lighten(glow, 0.6), rim = mix(glow, hex("#c0641e"), 0.45);
  cairo_pattern_add_color_stop_rgb(g, 0, core.r, core.g, core.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, glow.r, glow.g, glow.b);
  cairo_pattern_add_color_stop_rgb(g, 1, rim.r, rim.g, rim.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  // The clip keeps ribs, bands and piercings inside the body. clip_preserve leaves the outline in
  // the path, so the stroke below draws it together with the ribs. The save above lets the restore
  // lift the clip.
  cairo_clip_preserve(cr);
  // Ribs bow outward in proportion to i: the middle one is straight and the outer ones follow the
  // curved sides.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, cx + i * s * 0.1, cy - s * 0.62);
    cairo_curve_to(cr, cx + i * s * 0.26, cy - s * 0.2, cx + i * s * 0.26, cy + s * 0.25, cx + i * s * 0.1, cy + s * 0.6);
  }
  // Bands span ±0.7s, wider than the body, and rely on the clip to trim them.
  for (double yy : {-0.3, 0.05, 0.35}) {
    cairo_move_to(cr, cx - s * 0.7, cy + yy * s);
    cairo_line_to(cr, cx + s * 0.7, cy + yy * s);
  }
  setCol(cr, iron);
  cairo_set_line_width(cr, s * 0.035);
  cairo_stroke(cr);
  for (int i = -1; i <= 1; ++i)
    for (double yy : {-0.13, 0.2}) star(cr, cx + i * s * 0.2, cy + yy * s, s * 0.06, 8, 0.5, 0, withAlpha(iron, 0.65));
  cairo_restore(cr);
  setCol(cr, iron);
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  // Onion dome, finial and the drop below.
  cairo_move_to(cr, cx - s * 0.3, cy - s * 0.6);
  // The dome rises from the body top to a point at cy - 1.08s, and the finial ball sits just above
  // it at 1.14s.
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
  cairo_line_to(cr, cx, cy + s * 0.82);
  cairo_close_path(cr);
  fillLinear(cr, hi, iron, cx - s * 0.24, 0, cx + s * 0.24, 0);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + s * 0.9, s * 0.07, 0, 2 * kPi);
  fillRadial(cr, metal, cx, cy + s * 0.9, s * 0.07, 0.5, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
}

void pampas(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // The stem ends up to 12% of len off its axis, to either side.
  double bend = rng.range(-0.12, 0.12) * len;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.4, 0, len * 0.7, bend * 0.5, len, bend);
  setCol(cr, darken(c, 0.35));
  cairo_set_line_width(cr, std::max(0.8, len * 0.014));
  cairo_stroke(cr);
  // Plume: a soft opaque body along the top of the stem, then fine strands over it and
  // spilling past its edge, paler on the lit side.
  auto at = [&](double t) { return Pt{len * t, bend * t * t}; };
  // at(t) follows the stem with a parabola that meets its end (len, bend). half(t) is the plume's
  // half-thickness: zero at t = 0.4 and t = 1, largest at t = 0.7. With len = 100 the peak is 7.5.
  auto half = [&](double t) { return len * 0.075 * std::pow(std::sin(kPi * (t - 0.4) / 0.6), 0.7); };
  const int n = 16;
  // The upper edge is traced forward and the lower edge back, 17 points each, closing a lens
  // around the outer 60% of the stem.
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
  // Two passes of 60 strands each: a darker, thicker layer, then a paler, thinner one over it.
  // Strands start at t in 0.42–0.98 and lean 0.3–1.2 rad to either side. Their length follows the
  // plume's sine profile, shifted by 0.15.
  for (int k = 0; k < 2; ++k) {
    for (int i = 0; i < 60; ++i) {
      double t = 0.42 + 0.56 * rng.uni();
      Pt p = at(t);
      double l = len * 0.1 * std::sin(kPi * (t - 0.4) / 0.6 + 0.15) * rng.range(0.7, 1.1);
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

}  // namespace art
