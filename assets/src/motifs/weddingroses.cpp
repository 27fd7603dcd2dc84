// A rose seen from the side for the wedding garland, so that not every bloom faces the
// viewer: a cup of outer petals seen from their backs, the far petals' inner faces showing
// over the near rim, a sliver of the tight heart between them, the lips rolled back, and
// the sepals turning down under the cup.
#include "motifs.h"

namespace art {

namespace {

// Pale flowers shade towards a warm blush, not towards grey.
Col blush(Col c, double k) {
  double l = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  if (l < 0.75) return darken(c, k);
  return mix(c, hex("#c98f7f"), k * 0.9);
}

void outline(cairo_t* cr, Col c, double r, double alpha) {
  setCol(cr, blush(c, 0.5), alpha);
  cairo_set_line_width(cr, std::max(0.6, r * 0.022));
  cairo_stroke(cr);
}

// A petal of the cup seen from its back: from its foot at the base of the cup up to a
// rounded lip between xl and xr at height `top`, its sides bellying out by `belly`.
void cupPetal(cairo_t* cr, double r, double foot, double xl, double xr, double top, double belly, double lipDip, Col c) {
  Col deep = blush(c, 0.32), light = lighten(c, 0.3);
  cairo_move_to(cr, r * foot, r * 0.42);
  cairo_curve_to(cr, r * (xl - belly), r * 0.3, r * (xl - belly * 0.6), r * (top + 0.2), r * xl, r * top);
  double mid = (xl + xr) / 2;
  cairo_curve_to(cr, r * (xl + 0.12), r * (top - 0.1), r * (mid - 0.1), r * (top - 0.06 + lipDip), r * mid, r * (top - 0.04 + lipDip));
  cairo_curve_to(cr, r * (mid + 0.1), r * (top - 0.06 + lipDip), r * (xr - 0.12), r * (top - 0.1), r * xr, r * top);
  cairo_curve_to(cr, r * (xr + belly * 0.6), r * (top + 0.2), r * (xr + belly), r * 0.3, r * foot, r * 0.42);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, r * top, 0, r * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, deep.r, deep.g, deep.b, 1);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  outline(cr, c, r, 0.4);
  // The lip rolled back: a pale band along the top edge with a fine shadow under it.
  cairo_move_to(cr, r * (xl + 0.04), r * (top + 0.02));
  cairo_curve_to(cr, r * (xl + 0.14), r * (top - 0.07), r * (mid - 0.1), r * (top - 0.02 + lipDip), r * mid,
                 r * (top + lipDip));
  cairo_curve_to(cr, r * (mid + 0.1), r * (top - 0.02 + lipDip), r * (xr - 0.14), r * (top - 0.07), r * (xr - 0.04),
                 r * (top + 0.02));
  setCol(cr, blush(c, 0.3), 0.35);
  cairo_set_line_width(cr, std::max(0.6, r * 0.07));
  cairo_stroke_preserve(cr);
  setCol(cr, lighten(c, 0.55), 0.9);
  cairo_set_line_width(cr, std::max(0.5, r * 0.035));
  cairo_stroke(cr);
  // A soft crease up the middle of the petal's back.
  cairo_move_to(cr, r * (foot + mid) / 2, r * 0.36);
  cairo_curve_to(cr, r * mid, r * 0.1, r * (mid + 0.03), r * (top + 0.25), r * mid, r * (top + 0.1));
  setCol(cr, blush(c, 0.35), 0.12);
  cairo_set_line_width(cr, std::max(0.6, r * 0.04));
  cairo_stroke(cr);
}

}  // namespace

void sideRose(cairo_t* cr, Rng& rng, double cx, double cy, double r, double tilt, Col c, Col leafC) {
  Placed local(cr, cx, cy, tilt);
  if (rng.chance(0.5)) cairo_scale(cr, -1, 1);
  const double open = rng.range(0.0, 1.0);  // 0 a tight cup, 1 opening wide
  const double rim = -0.36 - 0.06 * open;
  Col deep = blush(c, 0.4);
  // The short stalk under the cup.
  cairo_move_to(cr, 0, r * 0.45);
  cairo_curve_to(cr, r * 0.04, r * 0.7, -r * 0.03, r * 0.9, r * 0.06, r * 1.1);
  setCol(cr, darken(leafC, 0.15));
  cairo_set_line_width(cr, std::max(0.8, r * 0.07));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The far petals: their inner faces, shadowed towards the heart, rising over the near rim.
  {
    double w = 0.56 + 0.14 * open, top = rim - 0.3 - 0.06 * open;
    cairo_move_to(cr, -r * w, r * (rim + 0.06));
    cairo_curve_to(cr, -r * w, r * (top + 0.05), -r * (w - 0.22), r * (top - 0.04), -r * 0.28, r * (top + 0.02));
    cairo_curve_to(cr, -r * 0.18, r * (top - 0.08), r * 0.12, r * (top - 0.1), r * 0.22, r * (top - 0.01));
    cairo_curve_to(cr, r * (w - 0.2), r * (top - 0.05), r * w, r * (top + 0.08), r * w, r * (rim + 0.06));
    cairo_close_path(cr);
    Col in = blush(c, 0.22), lit = lighten(c, 0.2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, r * top, 0, r * rim);
    cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, in.r, in.g, in.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    outline(cr, c, r, 0.35);
    // Where the far petals overlap: a fold line down from the dip in their edge.
    cairo_move_to(cr, -r * 0.28, r * (top + 0.04));
    cairo_curve_to(cr, -r * 0.3, r * (top + 0.14), -r * 0.25, r * (rim - 0.05), -r * 0.22, r * rim);
    cairo_move_to(cr, r * 0.22, r * (top + 0.01));
    cairo_curve_to(cr, r * 0.25, r * (top + 0.12), r * 0.2, r * (rim - 0.05), r * 0.18, r * rim);
    setCol(cr, deep, 0.3);
    cairo_set_line_width(cr, std::max(0.5, r * 0.025));
    cairo_stroke(cr);
  }
  // The heart: the tight high centre, a petal wrapped round it whose lit edge climbs
  // across it, only its top showing between the rims.
  {
    double hx = rng.range(-0.06, 0.06), hy = rim - 0.16 - 0.03 * open, hw = 0.22 + 0.05 * open;
    double lean = rng.range(-0.05, 0.05);
    cairo_move_to(cr, r * (hx - 0.13), r * (hy + 0.2));
    cairo_curve_to(cr, r * (hx - 0.13), r * (hy - 0.06), r * (hx - 0.04 + lean), r * (hy - 0.2), r * (hx + lean), r * (hy - 0.24));
    cairo_curve_to(cr, r * (hx + 0.07 + lean), r * (hy - 0.16), r * (hx + 0.15), r * (hy - 0.04), r * (hx + 0.15), r * (hy + 0.2));
    cairo_close_path(cr);
    fillLinear(cr, blush(c, 0.25), blush(c, 0.5), r * (hx - 0.13), 0, r * (hx + 0.15), 0);
    cairo_fill(cr);
    cairo_move_to(cr, r * (hx - hw), r * (hy + 0.2));
    cairo_curve_to(cr, r * (hx - hw), r * (hy - 0.04), r * (hx - 0.12), r * (hy - 0.1), r * (hx + 0.02), r * (hy - 0.11));
    cairo_curve_to(cr, r * (hx + 0.1), r * (hy - 0.1), r * (hx + hw * 0.8), r * (hy - 0.02), r * (hx + hw), r * (hy + 0.2));
    cairo_close_path(cr);
    fillLinear(cr, lighten(c, 0.1), blush(c, 0.3), 0, r * (hy - 0.11), 0, r * (hy + 0.2));
    cairo_fill(cr);
    cairo_move_to(cr, r * (hx - hw * 0.9), r * (hy + 0.02));
    cairo_curve_to(cr, r * (hx - hw * 0.7), r * (hy - 0.08), r * (hx - 0.08), r * (hy - 0.11), r * (hx + 0.02), r * (hy - 0.11));
    cairo_curve_to(cr, r * (hx + 0.1), r * (hy - 0.1), r * (hx + hw * 0.6), r * (hy - 0.04), r * (hx + hw * 0.75), r * (hy + 0.04));
    setCol(cr, lighten(c, 0.5), 0.85);
    cairo_set_line_width(cr, std::max(0.5, r * 0.03));
    cairo_stroke(cr);
  }
  // Two guard petals turned out at the sides, then the cup of near petals over them.
  double flare = 0.78 + 0.14 * open;
  cupPetal(cr, r, -0.1, -flare, -0.18, rim + rng.range(0.08, 0.16), 0.1, -0.05, mix(c, deep, 0.12));
  cupPetal(cr, r, 0.1, 0.14, flare, rim + rng.range(0.1, 0.18), 0.1, -0.04, mix(c, deep, 0.08));
  cupPetal(cr, r, -0.02, -0.56, 0.18, rim + rng.range(0.02, 0.1), 0.05, -0.06, c);
  cupPetal(cr, r, 0.04, -0.16, 0.56, rim + rng.range(0.07, 0.15), 0.04, -0.05, c);
  // The sepals: narrow points turning down and out from the base of the cup, and the hip.
  int n = 4 + rng.irange(0, 1);
  for (int k = 0; k < n; ++k) {
    double t = (k + 0.5) / n * 2 - 1;  // -1 .. 1 across
    double a = kPi / 2 - t * 1.25 + rng.range(-0.12, 0.12);
    leaf(cr, t * r * 0.22, r * 0.4, r * rng.range(0.5, 0.68), a, mix(leafC, darken(leafC, 0.25), std::abs(t) * 0.5), 0.16, false);
  }
  cairo_save(cr);
  cairo_translate(cr, 0, r * 0.48);
  cairo_scale(cr, 1.25, 1);
  cairo_arc(cr, 0, 0, r * 0.11, 0, 2 * kPi);
  cairo_restore(cr);
  fillLinear(cr, lighten(leafC, 0.15), darken(leafC, 0.2), -r * 0.1, 0, r * 0.1, 0);
  cairo_fill(cr);
}

}  // namespace art
