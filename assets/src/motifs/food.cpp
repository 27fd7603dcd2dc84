// Food: citrus slices, the bistro cup, the croissant, the cupcake and whole citrus.
#include "motifs.h"

#include <algorithm>

namespace art {

// Paints the rind disc, then a pith disc at 0.9r over it, then ten flesh wedges on top, so each
// layer hides the rim of the one before.
void citrusSlice(cairo_t* cr, double cx, double cy, double r, Col rind, Col flesh) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, rind);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * kPi);
  setCol(cr, hex("#fbf4dc"));
  cairo_fill(cr);
  for (int i = 0; i < 10; ++i) {
    // Each wedge spans a tenth of the turn less 0.05 rad at each side: for i = 0, a0 = 0.05 and a1
    // ≈ 0.578, which leaves 0.1 rad of pith between wedges.
    double a0 = i * 2 * kPi / 10 + 0.05, a1 = (i + 1) * 2 * kPi / 10 - 0.05;
    // The apex sits 0.1r out along the wedge's middle angle rather than at the centre, so the
    // wedges stop short and a pale hub shows; cairo_arc then joins this point to the arc's start.
    cairo_move_to(cr, cx + std::cos((a0 + a1) / 2) * r * 0.1, cy + std::sin((a0 + a1) / 2) * r * 0.1);
    cairo_arc(cr, cx, cy, r * 0.82, a0, a1);
    cairo_close_path(cr);
    fillRadial(cr, flesh, cx, cy, r * 0.85, 0.25, 0.1);
    cairo_fill(cr);
  }
}

void bistroCup(cairo_t* cr, double cx, double cy, double s, bool steam) {
  Placed local(cr, cx, cy, 0);
  // From here every coordinate is in units of s, so the saucer is one unit wide.
  cairo_scale(cr, s, s);
  // The saucer, the cup with its handle, the coffee in it and a curl of steam.
  cairo_save(cr);
  // The squash applies only while the arc is built, giving an ellipse 0.5 wide and 0.11 high
  // centred at y = 1.1 × 0.22 ≈ 0.24, which the gradient from 0.14 to 0.34 spans.
  cairo_scale(cr, 1, 0.22);
  cairo_arc(cr, 0, 1.1, 0.5, 0, 2 * kPi);
  cairo_restore(cr);
  fillLinear(cr, hex("#ffffff"), hex("#cfc8bc"), 0, 0.14, 0, 0.34);
  cairo_fill(cr);
  // The handle is the right half of a circle round x = 0.3, drawn before the body so the body
  // covers its inner end.
  cairo_arc(cr, 0.3, -0.02, 0.1, -kPi / 2, kPi / 2);
  setCol(cr, hex("#e9e3d8"));
  cairo_set_line_width(cr, 0.055);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.32, -0.18);
  cairo_line_to(cr, 0.32, -0.18);
  cairo_curve_to(cr, 0.3, 0.08, 0.2, 0.2, 0.0, 0.2);
  cairo_curve_to(cr, -0.2, 0.2, -0.3, 0.08, -0.32, -0.18);
  cairo_close_path(cr);
  fillLinear(cr, hex("#d8d0c2"), hex("#ffffff"), -0.32, 0, 0.1, 0);
  cairo_fill(cr);
  cairo_rectangle(cr, -0.3, -0.1, 0.6, 0.045);
  setCol(cr, hex("#b22234"));
  cairo_fill(cr);
  cairo_save(cr);
  // Rim and coffee share the squashed centre y = −0.9 × 0.2 = −0.18, the body's top edge; the
  // coffee at 0.27 against the rim's 0.32 leaves a pale lip.
  cairo_scale(cr, 1, 0.2);
  cairo_arc(cr, 0, -0.9, 0.32, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#f4efe6"));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.2);
  cairo_arc(cr, 0, -0.9, 0.27, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#5a3520"));
  cairo_fill(cr);
  if (steam) {
    for (int k = -1; k <= 1; k += 2) {
      cairo_move_to(cr, k * 0.08, -0.26);
      cairo_curve_to(cr, k * 0.08 - 0.1, -0.38, k * 0.08 + 0.1, -0.48, k * 0.08, -0.6);
    }
    setCol(cr, hex("#ffffff"), 0.75);
    cairo_set_line_width(cr, 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void croissant(cairo_t* cr, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, s, s);
  // A crescent, fattest in the middle and tapering to its two tips, golden and baked darker
  // where the rolled layers meet.
  const double R = 0.26, a0 = kPi * 0.95, a1 = kPi * 2.05;
  const int n = 24;
  // The half-thickness is 0.04 at the tips (u = 0 or 1) and 0.2 at the middle (u = 0.5).
  auto fat = [](double u) { return 0.04 + 0.16 * std::pow(std::sin(kPi * u), 0.8); };
  // The point at fraction u of the sweep from a0 to a1, offset dr from radius R, about the centre
  // (0, 0.1).
  auto at = [&](double u, double dr) { return Pt{0, 0.1} + polar(R + dr, a0 + (a1 - a0) * u); };
  Pt p0 = at(0, 0);
  cairo_move_to(cr, p0.x, p0.y);
  for (int i = 0; i <= n; ++i) {
    double u = double(i) / n;
    Pt p = at(u, fat(u));
    cairo_line_to(cr, p.x, p.y);
  }
  // The inner edge at −0.7 × fat is walked back from u = 1 to 0, so both edges join into one
  // closed outline that is thinner inside the bend.
  for (int i = n; i >= 0; --i) {
    double u = double(i) / n;
    Pt p = at(u, -fat(u) * 0.7);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(-0.05, -0.1, 0.05, 0, 0.1, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.99, 0.85, 0.52);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.88, 0.58, 0.22);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.6, 0.34, 0.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The seams between the rolled layers, curving across the crescent.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // There are five seams at u = 1/6 … 5/6; each runs from near the outer edge to the inner edge a
  // little ahead, through a control point on the mid-line a little behind, so it curves.
  for (int k = 1; k < 6; ++k) {
    double u = k / 6.0;
    Pt o = at(u, fat(u) * 0.95), i = at(u + 0.03, -fat(u) * 0.6);
    Pt m = at(u - 0.03, 0);
    cairo_move_to(cr, o.x, o.y);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, i.x, i.y);
  }
  setCol(cr, hex("#8a4a16"), 0.6);
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
  for (int k = 0; k < 6; ++k) {
    double u = (k + 0.5) / 6.0;
    Pt o = at(u, fat(u) * 0.6), i = at(u, fat(u) * 0.1);
    cairo_move_to(cr, o.x, o.y);
    cairo_line_to(cr, i.x, i.y);
  }
  setCol(cr, hex("#fff0c0"), 0.45);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
}

void cupcake(cairo_t* cr, Rng& rng, double cx, double cy, double s, Col frosting, Col wrapper) {
  Placed local(cr, cx, cy, 0);
  cairo_scale(cr, s, s);
  // The fluted paper case.
  cairo_move_to(cr, -0.3, -0.02);
  cairo_line_to(cr, 0.3, -0.02);
  cairo_line_to(cr, 0.22, 0.4);
  cairo_line_to(cr, -0.22, 0.4);
  cairo_close_path(cr);
  fillLinear(cr, darken(wrapper, 0.15), lighten(wrapper, 0.2), -0.3, 0, 0.3, 0);
  cairo_fill(cr);
  // Nine pleats whose spacing shrinks from 0.066 at the top to 0.049 at the foot, so they follow
  // the taper: the outermost runs from x = 0.264 to 0.196, inside the case's 0.3 and 0.22.
  for (int k = -4; k <= 4; ++k) {
    cairo_move_to(cr, k * 0.066, -0.02);
    cairo_line_to(cr, k * 0.049, 0.4);
  }
  setCol(cr, darken(wrapper, 0.3), 0.6);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  // Three swirls of frosting, smaller towards the top, and a cherry.
  for (int k = 0; k < 3; ++k) {
    // Tiers are drawn bottom up so each overlaps the one below: widths 0.36, 0.26 and 0.16 at y
    // −0.06, −0.19 and −0.32, each squashed to 0.45 of its height.
    double w = 0.36 - k * 0.1, y = -0.06 - k * 0.13;
    cairo_save(cr);
    cairo_translate(cr, rng.range(-0.015, 0.015), y);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, w, 0, 2 * kPi);
    cairo_restore(cr);
    fillLinear(cr, lighten(frosting, 0.35), darken(frosting, 0.12), 0, y - 0.15, 0, y + 0.15);
    cairo_fill(cr);
  }
  // The stalk goes first so the cherry hides its foot; the cherry at y = −0.4 sits on the top
  // tier, whose top is −0.32 − 0.16 × 0.45 ≈ −0.39.
  cairo_move_to(cr, 0.0, -0.42);
  cairo_curve_to(cr, 0.02, -0.5, 0.06, -0.54, 0.1, -0.56);
  setCol(cr, hex("#5a7a2a"));
  cairo_set_line_width(cr, 0.015);
  cairo_stroke(cr);
  cairo_arc(cr, 0.0, -0.4, 0.06, 0, 2 * kPi);
  fillRadial(cr, hex("#c81d3a"), 0.0, -0.4, 0.06, 0.4, 0.3);
  cairo_fill(cr);
}

void wholeCitrus(cairo_t* cr, double cx, double cy, double r, double angle, Col skin, Col leafC) {
  Placed local(cr, cx, cy, angle);
  // A lemon is pointed at both ends, an orange round: the skin colour decides.
  bool lemon = skin.g > skin.r * 0.72;
  cairo_save(cr);
  cairo_scale(cr, lemon ? 1.25 : 1.0, 1.0);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  if (lemon) {
    // A nib from 1.2r, inside the 1.25r edge of the ellipse, out to 1.45r on the +x side, filled
    // with the body as one path.
    cairo_move_to(cr, r * 1.2, -r * 0.15);
    cairo_line_to(cr, r * 1.45, 0);
    cairo_line_to(cr, r * 1.2, r * 0.15);
    cairo_close_path(cr);
  }
  fillRadial(cr, skin, 0, 0, r * 1.2, 0.4, 0.3);
  cairo_fill(cr);
  cairo_arc(cr, -r * 0.35, -r * 0.4, r * 0.15, 0, 2 * kPi);
  setCol(cr, hex("#ffffff"), 0.35);
  cairo_fill(cr);
  leaf(cr, -r * 0.2, -r * 0.9, r * 1.1, -kPi / 2 - 0.7, leafC, 0.4, true);
}

}  // namespace art
