// Climbing roses as they grow on a cane: open blooms seen from the front and turned aside,
// half-open cups and buds on short stalks, and rose leaves of three serrated leaflets.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// One serrated leaflet: a pointed oval with small teeth along both edges and a midrib.
void roseLeaflet(cairo_t* cr, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  const int teeth = 14;
  const double wd = len * 0.3;
  auto half = [&](double t) { return wd * std::sin(kPi * std::pow(t, 0.8)); };
  // Up one edge and back down the other, every other point pushed out a little: the teeth.
  cairo_move_to(cr, 0, 0);
  for (int i = 1; i <= teeth; ++i) {
    double t = double(i) / teeth;
    cairo_line_to(cr, len * t, -half(t) * (i % 2 ? 1.07 : 0.95));
  }
  for (int i = teeth - 1; i >= 1; --i) {
    double t = double(i) / teeth;
    cairo_line_to(cr, len * t, half(t) * (i % 2 ? 1.07 : 0.95));
  }
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.12), darken(c, 0.18), 0, -wd, 0, wd);
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.35), 0.5);
  cairo_set_line_width(cr, std::max(0.5, len * 0.02));
  cairo_stroke(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, len * 0.88, 0);
  setCol(cr, lighten(c, 0.25), 0.7);
  cairo_set_line_width(cr, std::max(0.5, len * 0.025));
  cairo_stroke(cr);
}

// An old garden rose seen from the front: rings of rounded, overlapping petals, each ring
// smaller, turned and deeper in colour, every petal lit along its rim and shaded at its base,
// round a cupped heart of folded petals.
// A loose outer petal that has opened further than the rest: broad, its outer edge a little
// notched, lighter, with its rim curled back.
void loosePetal(cairo_t* cr, Rng& rng, double x, double y, double r, double a, Col c) {
  Placed local(cr, x, y, a);
  const double len = r * rng.range(1.05, 1.25), wd = r * rng.range(0.42, 0.55), sk = rng.range(-0.15, 0.15);
  cairo_move_to(cr, r * 0.3, 0);
  cairo_curve_to(cr, r * 0.45, -wd * 0.9, len * 0.9, -wd * (1.05 + sk), len, -wd * 0.25);
  cairo_curve_to(cr, len * 1.03, -wd * 0.05, len * 0.97, wd * 0.05, len * 0.99, wd * 0.2);
  cairo_curve_to(cr, len * 0.9, wd * (1.0 - sk), r * 0.45, wd * 0.9, r * 0.3, 0);
  cairo_close_path(cr);
  fillLinear(cr, darken(c, 0.15), lighten(c, 0.2), r * 0.3, 0, len, 0);
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.35), 0.35);
  cairo_set_line_width(cr, std::max(0.5, r * 0.02));
  cairo_stroke(cr);
  // The curled rim.
  cairo_move_to(cr, len * 0.78, -wd * 0.7);
  cairo_curve_to(cr, len * 0.98, -wd * 0.3, len * 0.98, wd * 0.3, len * 0.8, wd * 0.65);
  setCol(cr, lighten(c, 0.45), 0.7);
  cairo_set_line_width(cr, std::max(0.6, r * 0.045));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void cabbageRose(cairo_t* cr, Rng& rng, double x, double y, double r, Col c) {
  double rot = rng.range(0, 2 * kPi);
  const int rings = 4;
  // A few outer petals have fallen open, so the bloom is not a set of rings.
  int loose = rng.irange(1, 3);
  double la = rng.range(0, 2 * kPi);
  for (int i = 0; i < loose; ++i) {
    double a = la + i * rng.range(1.6, 2.6);
    loosePetal(cr, rng, x, y, r * rng.range(0.78, 0.92), a, mix(c, lighten(c, 0.2), rng.uni() * 0.5));
  }
  // The heart sits off the middle, as a bloom opens unevenly.
  Pt off = polar(r * rng.range(0.04, 0.1), rng.range(0, 2 * kPi));
  for (int k = 0; k < rings; ++k) {
    double rr = r * (1.0 - 0.2 * k);
    int n = 6 - k / 2 + rng.irange(0, 1);
    Col pc = mix(c, darken(c, 0.35), k * 0.16);
    const double cx = x + off.x * k / 3, cy = y + off.y * k / 3;
    for (int i = 0; i < n; ++i) {
      double a = rot + k * 0.5 + i * 2 * kPi / n + rng.range(-0.22, 0.22);
      double pr = rr * rng.range(0.38, 0.54);
      Pt m = Pt{cx, cy} + polar(rr * rng.range(0.94, 1.04) - pr * 1.05, a);
      {
        // A round petal, a little broader than deep; the path outlives the placement.
        Placed local(cr, m.x, m.y, a);
        cairo_scale(cr, 1.0, rng.range(1.05, 1.3));
        cairo_arc(cr, 0, 0, pr, 0, 2 * kPi);
      }
      cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, rr * 0.2, cx, cy, rr);
      Col in = darken(pc, 0.28), out = lighten(pc, 0.22);
      cairo_pattern_add_color_stop_rgba(g, 0, in.r, in.g, in.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 0.75, pc.r, pc.g, pc.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, out.r, out.g, out.b, 1);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      // The rim catches the light.
      cairo_arc(cr, cx, cy, rr * 0.97, a - 0.45, a + 0.45);
      setCol(cr, lighten(pc, 0.4), 0.55);
      cairo_set_line_width(cr, std::max(0.6, r * 0.03));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  // The heart: short folded crescents turning inwards.
  for (int i = 0; i < 4; ++i) {
    double a = rot + i * 1.7;
    double rr = r * (0.2 - 0.04 * i);
    cairo_arc(cr, x + off.x, y + off.y, rr, a, a + 2.4);
    setCol(cr, darken(c, 0.45), 0.7);
    cairo_set_line_width(cr, std::max(0.6, r * 0.05));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// A rose seen from the side, tipped a little towards the viewer: a cup. Inner petals stand up
// behind, the heart only a dark sliver above the near rim, and the outer petals show their
// paler backs curving up round the bowl, their rims rolled outward; a calyx under it.
void turnedRose(cairo_t* cr, Rng& rng, double x, double y, double r, Col c, double tilt) {
  Placed local(cr, x, y, tilt);
  // About as deep as it is wide, as a cup is.
  cairo_scale(cr, 0.72, 1.2);
  const Col deep = darken(c, 0.3), back = mix(c, hex("#f4d6d6"), 0.25);
  // The inner petals behind the rim: tall rounded tops, the inside of the cup.
  for (int i = -1; i <= 1; ++i) {
    double px = i * r * 0.38 + rng.range(-0.04, 0.04) * r, top = -r * (0.72 - 0.12 * std::abs(i)) * rng.range(0.9, 1.05);
    cairo_move_to(cr, px - r * 0.42, -r * 0.05);
    cairo_curve_to(cr, px - r * 0.45, top, px + r * 0.45, top, px + r * 0.42, -r * 0.05);
    cairo_close_path(cr);
    fillLinear(cr, lighten(c, 0.1), deep, 0, top, 0, 0);
    cairo_fill_preserve(cr);
    setCol(cr, darken(c, 0.45), 0.4);
    cairo_set_line_width(cr, std::max(0.5, r * 0.02));
    cairo_stroke(cr);
  }
  // The heart: a sliver of shadow above the near rim.
  cairo_save(cr);
  cairo_translate(cr, 0, -r * 0.12);
  cairo_scale(cr, r * 0.55, r * 0.1);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, darken(c, 0.55));
  cairo_fill(cr);
  // The outer petals' backs, overlapping round the bowl from the sides to the front.
  const double k[] = {-1, 1, -0.45, 0.45, 0};
  for (double t : k) {
    double px = t * r * 0.55, w = r * (0.55 - 0.08 * std::abs(t)), rim = -r * (0.12 - 0.1 * std::abs(t)) + rng.range(-0.04, 0.04) * r;
    Col pc = mix(back, c, 0.35 + 0.3 * std::abs(t) + rng.range(0, 0.1));
    cairo_move_to(cr, px * 0.3, r * 0.62);
    cairo_curve_to(cr, px - w * 1.1, r * 0.5, px - w * 1.05, rim + r * 0.1, px - w, rim);
    // The rim rolls outward: a wavy top edge with a little dip.
    cairo_curve_to(cr, px - w * 0.4, rim - r * 0.08, px + w * 0.4, rim - r * 0.08, px + w, rim);
    cairo_curve_to(cr, px + w * 1.05, rim + r * 0.1, px + w * 1.1, r * 0.5, px * 0.3, r * 0.62);
    cairo_close_path(cr);
    fillLinear(cr, lighten(pc, 0.18), darken(pc, 0.25), 0, rim, 0, r * 0.62);
    cairo_fill_preserve(cr);
    setCol(cr, darken(c, 0.4), 0.35);
    cairo_set_line_width(cr, std::max(0.5, r * 0.02));
    cairo_stroke(cr);
    // The rolled rim, lit.
    cairo_move_to(cr, px - w * 0.92, rim + r * 0.02);
    cairo_curve_to(cr, px - w * 0.4, rim - r * 0.06, px + w * 0.4, rim - r * 0.06, px + w * 0.92, rim + r * 0.02);
    setCol(cr, lighten(pc, 0.5), 0.85);
    cairo_set_line_width(cr, std::max(0.7, r * 0.06));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    (void)rng;
  }
}

}  // namespace

void roseLeafSpray(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  // A short stalk carrying a tip leaflet and one or two pairs below it, each pair smaller.
  Pt tip = Pt{x, y} + polar(len * 0.55, angle);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, tip.x, tip.y);
  setCol(cr, darken(c, 0.3));
  cairo_set_line_width(cr, std::max(0.7, len * 0.03));
  cairo_stroke(cr);
  int pairs = rng.chance(0.5) ? 2 : 1;
  for (int k = pairs; k >= 1; --k) {
    Pt at = Pt{x, y} + polar(len * (0.55 - 0.22 * k), angle);
    double l = len * (0.5 - 0.08 * k) * rng.range(0.9, 1.1);
    for (int s = -1; s <= 1; s += 2)
      roseLeaflet(cr, at.x, at.y, l, angle + s * rng.range(0.7, 1.0), mix(c, lighten(c, 0.15), rng.uni()));
  }
  roseLeaflet(cr, tip.x, tip.y, len * 0.5 * rng.range(0.9, 1.15), angle + rng.range(-0.2, 0.2), c);
}

void climbingRose(cairo_t* cr, Rng& rng, double x, double y, double r, Col c, Col leafC, int kind) {
  if (kind == 0) {
    // Open, seen from the front.
    cabbageRose(cr, rng, x, y, r, c);
  } else if (kind == 3) {
    turnedRose(cr, rng, x, y, r, c, rng.range(-0.45, 0.45));
  } else if (kind == 1) {
    // Turned aside: the same bloom foreshortened along a random direction, a calyx under it.
    double a = rng.range(0, 2 * kPi);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_scale(cr, 1.0, rng.range(0.58, 0.74));
    cairo_rotate(cr, -a);
    cabbageRose(cr, rng, 0, 0, r, c);
    cairo_restore(cr);
  } else {
    // A half-open cup: a deep bowl of petals with the heart just showing.
    double a = rng.range(-0.5, 0.5);
    Placed local(cr, x, y, a);
    Col deep = darken(c, 0.3), light = lighten(c, 0.25);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, 0, r * 0.55);
      cairo_curve_to(cr, s * r * 0.95, r * 0.45, s * r * 0.95, -r * 0.35, s * r * 0.45, -r * 0.55);
      cairo_curve_to(cr, s * r * 0.2, -r * 0.2, 0, -r * 0.1, 0, r * 0.1);
      cairo_close_path(cr);
      fillLinear(cr, light, c, 0, -r * 0.6, 0, r * 0.6);
      cairo_fill_preserve(cr);
      setCol(cr, deep, 0.45);
      cairo_set_line_width(cr, std::max(0.5, r * 0.03));
      cairo_stroke(cr);
    }
    cairo_move_to(cr, -r * 0.42, -r * 0.35);
    cairo_curve_to(cr, -r * 0.2, -r * 0.75, r * 0.2, -r * 0.75, r * 0.42, -r * 0.35);
    cairo_curve_to(cr, r * 0.2, -r * 0.15, -r * 0.2, -r * 0.15, -r * 0.42, -r * 0.35);
    setCol(cr, deep);
    cairo_fill(cr);
    cairo_move_to(cr, 0, r * 0.7);
    cairo_curve_to(cr, -r * 0.55, r * 0.55, -r * 0.5, r * 0.2, -r * 0.1, r * 0.35);
    cairo_curve_to(cr, r * 0.3, r * 0.2, r * 0.55, r * 0.55, 0, r * 0.7);
    setCol(cr, leafC);
    cairo_fill(cr);
    cairo_move_to(cr, -r * 0.18, -r * 0.48);
    cairo_curve_to(cr, -r * 0.05, -r * 0.6, r * 0.1, -r * 0.6, r * 0.2, -r * 0.46);
    setCol(cr, light, 0.8);
    cairo_set_line_width(cr, std::max(0.5, r * 0.04));
    cairo_stroke(cr);
  }
}

}  // namespace art
