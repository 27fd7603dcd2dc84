// The peacock and its feathers.
#include "motifs.h"

#include <algorithm>

namespace art {

void peacockFeather(cairo_t* cr, Rng& rng, double x, double y, double len, double angle) {
  Placed local(cr, x, y, angle);
  // No two feathers alike: their bend, breadth and where the eye sits.
  double bend = rng.range(-0.1, 0.1) * len;
  double breadth = rng.range(0.85, 1.15);
  double eyeAt = rng.range(0.8, 0.87);
  auto shaft = [&](double t) { return Pt{len * t, bend * t * t}; };
  auto slope = [&](double t) { return std::atan2(2 * bend * t, len); };
  // Fine separate barbs, sparse and wispy low on the shaft, longer and denser towards the
  // eye, each curving forward; no solid vane, so the feather stays airy.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const int barbs = std::max(30, int(len / 1.5));
  const double lw = std::max(0.6, len * 0.0055);
  for (int sd = -1; sd <= 1; sd += 2)
    for (int i = 0; i < barbs; ++i) {
      double t = 0.12 + (eyeAt - 0.02 - 0.12) * (i + rng.range(0.2, 0.8)) / barbs;
      if (t < 0.4 && rng.chance(0.45)) continue;
      double u = (t - 0.12) / (eyeAt - 0.12);
      double bl = len * breadth * (0.07 + 0.18 * std::pow(u, 1.2)) * rng.range(0.8, 1.15);
      double a = slope(t) + sd * (1.25 - 0.75 * u) + rng.range(-0.08, 0.08);
      Pt p = shaft(t), m = p + polar(bl * 0.55, a - sd * 0.15), e = p + polar(bl, a - sd * 0.45);
      cairo_move_to(cr, p.x, p.y);
      cairo_curve_to(cr, m.x, m.y, m.x, m.y, e.x, e.y);
      Col c = mix(hex("#5f8a2a"), hex("#c9a83a"), rng.uni());
      if (u > 0.75 && rng.chance(0.5)) c = mix(hex("#3e8f5a"), hex("#2aa198"), rng.uni());
      setCol(cr, c, 0.65 + 0.3 * u);
      cairo_set_line_width(cr, lw);
      cairo_stroke(cr);
    }
  // The fringe of barbs radiating round the eye, reaching past the tip.
  Pt e = shaft(eyeAt);
  double er = len * 0.1 * breadth;
  double ea = slope(eyeAt);
  for (int i = 0; i < 56; ++i) {
    double a = ea + (i + rng.uni()) * 2 * kPi / 56;
    double forward = std::cos(a - ea);
    double rl = er * (1.6 + 0.9 * std::max(0.0, forward)) * rng.range(0.85, 1.1);
    Pt q = e + Pt{std::cos(a) * rl, std::sin(a) * rl * 0.85};
    cairo_move_to(cr, e.x, e.y);
    cairo_line_to(cr, q.x, q.y);
    setCol(cr, mix(hex("#8fa83f"), hex("#c9b44a"), rng.uni()), 0.75);
    cairo_set_line_width(cr, lw * 1.1);
    cairo_stroke(cr);
  }
  // The shaft, pale and thinning to the tip.
  for (int i = 0; i < 10; ++i) {
    Pt a = shaft(i / 10.0 * eyeAt), b = shaft((i + 1) / 10.0 * eyeAt);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    setCol(cr, hex("#a89a62"), 0.9);
    cairo_set_line_width(cr, std::max(0.7, len * 0.009 * (1.0 - 0.6 * i / 10.0)));
    cairo_stroke(cr);
  }
  // The eye: rings of bronze, gold-green, green and turquoise round a deep blue heart that
  // sits towards the shaft.
  const char* rings[] = {"#7a5a1e", "#c9a83a", "#3f9a48", "#1aa7a2", "#1b3f91", "#0c1a48"};
  const double sizes[] = {1.0, 0.86, 0.72, 0.56, 0.38, 0.2};
  for (int i = 0; i < 6; ++i) {
    double r = er * sizes[i];
    Pt c = e + polar(-er * 0.09 * i, ea);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, ea);
    cairo_scale(cr, 1.0, 0.8);
    if (i == 4) {
      // The blue heart is kidney-shaped, notched towards the tip.
      cairo_move_to(cr, r, -r * 0.25);
      cairo_curve_to(cr, r * 0.9, -r * 1.1, -r * 1.1, -r * 1.1, -r, 0);
      cairo_curve_to(cr, -r * 1.1, r * 1.1, r * 0.9, r * 1.1, r, r * 0.25);
      cairo_curve_to(cr, r * 0.6, r * 0.1, r * 0.6, -r * 0.1, r, -r * 0.25);
      cairo_close_path(cr);
    } else {
      cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    }
    cairo_restore(cr);
    fillRadial(cr, hex(rings[i]), c.x, c.y, r, 0.22, 0.12);
    cairo_fill(cr);
  }
  Pt g = e + polar(-er * 0.55, ea) + Pt{0, -er * 0.18};
  cairo_arc(cr, g.x, g.y, er * 0.08, 0, 2 * kPi);
  setCol(cr, hex("#ffffff"), 0.55);
  cairo_fill(cr);
}

void peacock(cairo_t* cr, Rng& rng, double x, double y, double s, bool faceLeft) {
  // A standing peacock seen from the side, `s` tall, its feet at (x, y).
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (faceLeft) cairo_scale(cr, -1, 1);
  // The folded train trailing behind and down.
  for (int k = 4; k >= 0; --k) peacockFeather(cr, rng, -s * 0.25, -s * 0.33, s * (1.0 - 0.08 * k), kPi - 0.3 + k * 0.11);
  // Legs
  cairo_move_to(cr, -s * 0.04, -s * 0.28);
  cairo_line_to(cr, -s * 0.06, 0);
  cairo_move_to(cr, s * 0.06, -s * 0.28);
  cairo_line_to(cr, s * 0.05, 0);
  setCol(cr, hex("#8a7a66"));
  cairo_set_line_width(cr, s * 0.025);
  cairo_stroke(cr);
  // Folded wing and body: a deep blue teardrop with a bronze wing.
  cairo_move_to(cr, -s * 0.32, -s * 0.3);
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

}  // namespace art
