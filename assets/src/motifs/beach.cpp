// What the tide leaves on the sand: more shells, sand dollars, seaweed and pebbles.
#include "beach.h"

#include <algorithm>
#include <cmath>

namespace art {

void cowrie(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  cairo_save(cr);
  // The scale flattens the rim to 0.66 r tall. Restoring right after the arc keeps the path but
  // resets the matrix for the fill.
  cairo_scale(cr, 1.0, 0.66);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, lighten(c, 0.55));
  cairo_fill(cr);
  // The domed back, a little narrower than the rim.
  cairo_save(cr);
  // The back is shifted 0.04 r up and left and scaled to 0.92 × 0.56, so a pale rim shows round
  // it, widest at the lower right.
  cairo_translate(cr, -r * 0.04, -r * 0.04);
  cairo_scale(cr, 0.92, 0.56);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, c, -r * 0.3, -r * 0.25, r, 0.45, 0.3);
  cairo_fill(cr);
  for (int i = 0; i < 14; ++i) {
    // √uni spreads the spots evenly over the area instead of crowding the middle. Scaling x by
    // 0.85 r and y by 0.48 r makes them follow the flattened back.
    double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.uni()) * 0.75;
    cairo_arc(cr, std::cos(a) * d * r * 0.85, std::sin(a) * d * r * 0.48, r * rng.range(0.04, 0.09), 0, 2 * kPi);
    // Spots 0, 3, 6, 9 and 12 are dark; the rest are light.
    setCol(cr, i % 3 ? lighten(c, 0.6) : darken(c, 0.35), 0.8);
    cairo_fill(cr);
  }
  // A glint on the glaze.
  cairo_save(cr);
  cairo_translate(cr, -r * 0.35, -r * 0.28);
  cairo_scale(cr, 1.0, 0.4);
  cairo_arc(cr, 0, 0, r * 0.22, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#ffffff"), 0.55);
  cairo_fill(cr);
}

void conch(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  // Along x: spire tip at −r, siphon at +r; the lip flares towards +y.
  cairo_move_to(cr, -r, 0);
  // The upper edge rises to the shoulder near y = −0.5 r, where the knobs sit, then reaches the
  // siphon at +r.
  cairo_curve_to(cr, -r * 0.6, -r * 0.2, -r * 0.2, -r * 0.55, r * 0.2, -r * 0.5);
  cairo_curve_to(cr, r * 0.55, -r * 0.45, r * 0.75, -r * 0.2, r, -r * 0.02);
  cairo_curve_to(cr, r * 0.85, r * 0.1, r * 0.75, r * 0.25, r * 0.7, r * 0.45);
  cairo_curve_to(cr, r * 0.45, r * 0.8, -r * 0.05, r * 0.75, -r * 0.2, r * 0.3);
  cairo_curve_to(cr, -r * 0.45, r * 0.2, -r * 0.7, r * 0.1, -r, 0);
  cairo_close_path(cr);
  fillRadial(cr, c, -r * 0.1, -r * 0.25, r * 1.1, 0.35, 0.3);
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.4), 0.5);
  cairo_set_line_width(cr, r * 0.03);
  cairo_stroke(cr);
  // The pink mouth inside the lip.
  cairo_move_to(cr, r * 0.75, r * 0.05);
  cairo_curve_to(cr, r * 0.65, r * 0.3, r * 0.55, r * 0.6, r * 0.25, r * 0.6);
  cairo_curve_to(cr, r * 0.05, r * 0.55, -r * 0.05, r * 0.35, r * 0.1, r * 0.15);
  cairo_curve_to(cr, r * 0.3, r * 0.05, r * 0.55, r * 0.0, r * 0.75, r * 0.05);
  cairo_close_path(cr);
  fillLinear(cr, hex("#f7b7a3"), hex("#e07a6a"), 0, 0, r * 0.6, r * 0.5);
  cairo_fill(cr);
  // Whorl lines across the spire, and knobs on the shoulder.
  setCol(cr, darken(c, 0.35), 0.55);
  cairo_set_line_width(cr, r * 0.035);
  // Four whorl strokes step 0.2 r from x = −0.8 r. Their half height grows from 0.1 r to 0.4 r as
  // the spire widens.
  for (int k = 0; k < 4; ++k) {
    double x = -r * (0.8 - k * 0.2);
    double hgt = r * (0.1 + k * 0.1);
    cairo_move_to(cr, x, -hgt);
    cairo_curve_to(cr, x + r * 0.08, -hgt * 0.3, x + r * 0.08, hgt * 0.3, x + r * 0.02, hgt * 0.8);
    cairo_stroke(cr);
  }
  for (int k = 0; k < 4; ++k) {
    double x = -r * 0.05 + k * r * 0.2;
    // Knob height is −r(0.5 − 0.015k²) + 0.03 r, so the knobs drop from −0.47 r at k = 0 to −0.335
    // r at k = 3.
    cairo_arc(cr, x, -r * (0.5 - 0.05 * k * k * 0.3) + r * 0.03, r * 0.07, 0, 2 * kPi);
    setCol(cr, lighten(c, 0.35));
    cairo_fill(cr);
  }
}

void augerShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  int n = 8;
  for (int i = 0; i < n; ++i) {
    // Whorls from the wide mouth end (+x) to the fine tip (−x), each overlapping the next.
    double t0 = double(i) / n, t1 = double(i + 1) / n;
    // Whorl 0 spans x from r to 0.75 r. Half width tapers from 0.3 r to 0.3 r × 0.08 = 0.024 r at
    // the tip.
    double x0 = r * (1 - 2 * t0), x1 = r * (1 - 2 * t1);
    double w0 = r * 0.3 * (1 - t0 * 0.92), w1 = r * 0.3 * (1 - t1 * 0.92);
    cairo_move_to(cr, x0, -w0);
    cairo_curve_to(cr, x0 + r * 0.06, 0, x0 + r * 0.06, 0, x0, w0);
    cairo_line_to(cr, x1, w1);
    cairo_curve_to(cr, x1 + r * 0.05, 0, x1 + r * 0.05, 0, x1, -w1);
    cairo_close_path(cr);
    // Alternate whorls lean 60% towards a lighter or a darker shade.
    Col k = mix(c, i % 2 ? lighten(c, 0.3) : darken(c, 0.08), 0.6);
    fillLinear(cr, lighten(k, 0.25), darken(k, 0.15), 0, -w0, 0, w0);
    cairo_fill_preserve(cr);
    setCol(cr, darken(c, 0.4), 0.55);
    cairo_set_line_width(cr, r * 0.025);
    cairo_stroke(cr);
  }
}

void sandDollar(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  fillRadial(cr, c, -r * 0.2, -r * 0.2, r * 1.1, 0.3, 0.2);
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.2), 0.6);
  cairo_set_line_width(cr, r * 0.04);
  cairo_stroke(cr);
  Col ink = darken(c, 0.28);
  for (int i = 0; i < 5; ++i) {
    // The first petal points straight up, and the others follow every 72°.
    double a = -kPi / 2 + i * 2 * kPi / 5;
    // A petal of two dotted arcs meeting at its tip.
    for (int side = -1; side <= 1; side += 2)
      for (int k = 1; k <= 5; ++k) {
        // Five dots per side at t = 1/6 … 5/6. They run from 0.2 r to 0.54 r out, and their
        // sideways offset peaks at 0.14 r at t = 0.5.
        double t = k / 6.0;
        double wdt = std::sin(t * kPi) * r * 0.14;
        Pt p = polar(r * (0.12 + 0.5 * t), a) + polar(wdt * side, a + kPi / 2);
        cairo_arc(cr, p.x, p.y, r * 0.035, 0, 2 * kPi);
        setCol(cr, ink, 0.75);
        cairo_fill(cr);
      }
  }
  cairo_arc(cr, 0, 0, r * 0.05, 0, 2 * kPi);
  setCol(cr, ink);
  cairo_fill(cr);
}

namespace {

// A ribbon of varying width along a polyline: `w(t)` is its half width at t ∈ [0, 1].
void ribbon(cairo_t* cr, const std::vector<Pt>& pts, const std::function<double(double)>& w) {
  size_t n = pts.size();
  // With fewer than two points there is no direction, so no path is built.
  if (n < 2) return;
  std::vector<Pt> left, right;
  for (size_t i = 0; i < n; ++i) {
    // Direction comes from the neighbours. The end points use themselves and their one neighbour.
    Pt a = pts[i > 0 ? i - 1 : 0], b = pts[i + 1 < n ? i + 1 : n - 1];
    double ang = std::atan2(b.y - a.y, b.x - a.x) + kPi / 2;
    double hw = w(double(i) / double(n - 1));
    left.push_back(pts[i] + polar(hw, ang));
    right.push_back(pts[i] + polar(-hw, ang));
  }
  cairo_move_to(cr, left[0].x, left[0].y);
  for (size_t i = 1; i < n; ++i) cairo_line_to(cr, left[i].x, left[i].y);
  // Walks the right side backwards to close the outline. `i-- > 0` handles the unsigned index.
  for (size_t i = n; i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
  cairo_close_path(cr);
}

std::vector<Pt> wavyLine(Rng& rng, Pt from, double len, double angle, double wave, int steps) {
  std::vector<Pt> pts;
  double ph = rng.range(0, 2 * kPi), freq = rng.range(1.0, 1.6);
  for (int i = 0; i <= steps; ++i) {
    double t = double(i) / steps;
    // The sideways wave grows with t, so the strand stays rooted at `from` and reaches amplitude
    // `wave` at the tip.
    pts.push_back(from + polar(len * t, angle) + polar(wave * t * std::sin(ph + t * freq * 2 * kPi), angle + kPi / 2));
  }
  return pts;
}

}  // namespace

void seaweed(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Pt base{x, y};
  auto main = wavyLine(rng, base, len, angle, len * 0.09, 24);
  // Half width tapers from 0.045 len at the base to 0.0205 len at the tip.
  ribbon(cr, main, [&](double t) { return len * 0.035 * (1.0 - 0.7 * t) + len * 0.01; });
  setCol(cr, c, 0.85);
  cairo_fill(cr);
  int fronds = rng.irange(1, 3);
  for (int k = 0; k < fronds; ++k) {
    // Fronds branch from index 4 or later, above the base.
    size_t at = size_t(4 + rng.irange(0, 10));
    // The first frond goes to one side and the second to the other.
    double side = k % 2 ? 1 : -1;
    auto br = wavyLine(rng, main[at], len * rng.range(0.25, 0.4), angle + side * rng.range(0.35, 0.6), len * 0.03, 10);
    ribbon(cr, br, [&](double t) { return len * 0.022 * (1.0 - 0.8 * t) + len * 0.005; });
    setCol(cr, mix(c, hex("#7a8a3a"), 0.2), 0.7);
    cairo_fill(cr);
  }
  // The midrib, a shade lighter.
  cairo_move_to(cr, main[0].x, main[0].y);
  // The midrib stops three points short of the tip, ending at index 21 of 25.
  for (size_t i = 1; i + 3 < main.size(); ++i) cairo_line_to(cr, main[i].x, main[i].y);
  setCol(cr, lighten(c, 0.3), 0.5);
  cairo_set_line_width(cr, std::max(0.6, len * 0.01));
  cairo_stroke(cr);
}

void pebble(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  // The oval is symmetric, so turns from 0 to π cover every heading.
  Placed local(cr, cx, cy, rng.range(0, kPi));
  cairo_save(cr);
  // The pebble is 0.55 to 0.8 as tall as it is wide.
  cairo_scale(cr, 1.0, rng.range(0.55, 0.8));
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, c, -r * 0.3, -r * 0.3, r * 1.2, 0.3, 0.25);
  cairo_fill(cr);
}

}  // namespace art
