// Party things: balloons, bows, pennants, confetti and streamers.
#include "motifs.h"

#include <algorithm>

namespace art {

// The string goes first so the body painted next hides its top end. It leaves cy + 1.15r and sways
// in an S, with control points 0.3r to either side at 0.3 and 0.6 of stringLen.
void balloon(cairo_t* cr, double cx, double cy, double r, Col c, double stringLen) {
  cairo_move_to(cr, cx, cy + r * 1.15);
  cairo_curve_to(cr, cx - r * 0.3, cy + r * 1.15 + stringLen * 0.3, cx + r * 0.3, cy + r * 1.15 + stringLen * 0.6,
                 cx, cy + r * 1.15 + stringLen);
  setCol(cr, hex("#8a7f77"));
  cairo_set_line_width(cr, std::max(0.8, r * 0.04));
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy + r * 1.15);
  cairo_curve_to(cr, cx - r * 1.15, cy + r * 0.6, cx - r * 1.05, cy - r * 1.1, cx, cy - r * 1.1);
  cairo_curve_to(cr, cx + r * 1.05, cy - r * 1.1, cx + r * 1.15, cy + r * 0.6, cx, cy + r * 1.15);
  fillRadial(cr, c, cx, cy, r * 1.1, 0.35, 0.3);
  cairo_fill(cr);
  cairo_move_to(cr, cx - r * 0.1, cy + r * 1.25);
  cairo_line_to(cr, cx + r * 0.1, cy + r * 1.25);
  cairo_line_to(cr, cx, cy + r * 1.1);
  setCol(cr, darken(c, 0.2));
  cairo_fill(cr);
  {
    // The highlight path is built in a scaled, rotated frame. Cairo keeps path points where they
    // were made, so the fill after the block still draws an ellipse with semi-axes 0.125r and
    // 0.25r, up and to the left.
    Placed local(cr, cx - r * 0.4, cy - r * 0.45, -0.5);
    cairo_scale(cr, 0.5, 1);
    cairo_arc(cr, 0, 0, r * 0.25, 0, 2 * kPi);
  }
  setCol(cr, {1, 1, 1, 1}, 0.45);
  cairo_fill(cr);
}

void balloonBunch(cairo_t* cr, Rng& rng, Pt knot, double up, double spread, int n, double r, double len,
                  const std::vector<Col>& colours, int first) {
  struct B {
    Pt c, neck;
    double rad, tilt, aspect;
    Col col;
  };
  std::vector<B> bs;
  for (int i = 0; i < n; ++i) {
    // t spreads the balloons evenly from -0.5 to 0.5, and a lone balloon gets 0, which avoids
    // dividing by zero. With n = 5 and spread = 1 the angles fan at -0.5, -0.25, 0, 0.25 and 0.5
    // rad from up, plus up to ±0.12 of jitter.
    double t = n > 1 ? double(i) / (n - 1) - 0.5 : 0;
    double ang = up + spread * t + rng.range(-0.12, 0.12);
    double L = len * rng.range(0.72, 1.1), rad = r * rng.range(0.78, 1.15);
    // One balloon in four is round; the rest are stretched 1.1–1.3 along their own axis.
    double aspect = rng.chance(0.25) ? 1.0 : rng.range(1.1, 1.3);
    Pt neck = knot + polar(L, ang);
    // Each centre sits past the neck in the string's direction. Colours cycle from index first:
    // with three colours, first = 2 and n = 4, the picks are 2, 0, 1, 2. colours must not be
    // empty, since the index is taken modulo its size.
    bs.push_back({neck + polar(rad * aspect * 1.1, ang), neck, rad, ang + kPi / 2, aspect, colours[size_t(first + i) % colours.size()]});
  }
  // The strings first, gathered at the knot, each with a slight sway.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (auto& b : bs) {
    // Both control points sit at one offset midpoint, giving a gentle bow. All strings share one
    // stroke.
    Pt m = (knot + b.neck) * 0.5 + polar(b.rad * rng.range(-0.5, 0.5), b.tilt);
    cairo_move_to(cr, knot.x, knot.y);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, b.neck.x, b.neck.y);
  }
  setCol(cr, hex("#8a7f77"));
  cairo_set_line_width(cr, std::max(0.8, r * 0.035));
  cairo_stroke(cr);
  // A curl of ribbon at the knot.
  cairo_move_to(cr, knot.x, knot.y);
  // The curl runs 0.5r from the knot, opposite to up, weaving ±0.18r sideways through one and a
  // half sine waves over 16 steps.
  for (int i = 1; i <= 16; ++i) {
    double t = i / 16.0;
    Pt q = knot + polar(r * 0.5 * t, up + kPi) + polar(r * 0.18 * std::sin(t * 3 * kPi), up + kPi / 2);
    cairo_line_to(cr, q.x, q.y);
  }
  setCol(cr, colours[size_t(first) % colours.size()]);
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  cairo_stroke(cr);
  // The balloons, each along its own string, oval or round, lit from the upper left.
  for (auto& b : bs) {
    Placed local(cr, b.c.x, b.c.y, b.tilt);
    const double rx = b.rad, ry = b.rad * b.aspect;
    cairo_move_to(cr, 0, ry * 1.05);
    cairo_curve_to(cr, -rx * 1.1, ry * 0.55, -rx * 1.0, -ry, 0, -ry);
    cairo_curve_to(cr, rx * 1.0, -ry, rx * 1.1, ry * 0.55, 0, ry * 1.05);
    fillRadial(cr, b.col, 0, 0, std::max(rx, ry) * 1.05, 0.35, 0.3);
    cairo_fill(cr);
    cairo_move_to(cr, -rx * 0.1, ry * 1.15);
    cairo_line_to(cr, rx * 0.1, ry * 1.15);
    cairo_line_to(cr, 0, ry * 1.0);
    setCol(cr, darken(b.col, 0.2));
    cairo_fill(cr);
    {
      Placed hl(cr, -rx * 0.4, -ry * 0.45, -0.5);
      cairo_scale(cr, 0.5, 1);
      cairo_arc(cr, 0, 0, rx * 0.25, 0, 2 * kPi);
    }
    setCol(cr, {1, 1, 1, 1}, 0.45);
    cairo_fill(cr);
  }
}

void ribbonBow(cairo_t* cr, double cx, double cy, double s, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  // side takes -1 and then 1, mirroring every x coordinate to draw the left and right halves.
  for (int side = -1; side <= 1; side += 2) {
    // Tails
    cairo_move_to(cr, side * s * 0.05, s * 0.05);
    cairo_curve_to(cr, side * s * 0.2, s * 0.4, side * s * 0.35, s * 0.6, side * s * 0.45, s * 0.9);
    cairo_line_to(cr, side * s * 0.32, s * 0.82);
    cairo_line_to(cr, side * s * 0.25, s * 0.95);
    cairo_curve_to(cr, side * s * 0.15, s * 0.6, side * s * 0.05, s * 0.35, -side * s * 0.03, s * 0.08);
    cairo_close_path(cr);
    fillLinear(cr, darken(c, 0.1), lighten(c, 0.15), 0, 0, side * s * 0.4, s * 0.9);
    cairo_fill(cr);
    // Loops
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, side * s * 0.35, -s * 0.5, side * s * 0.75, -s * 0.3, side * s * 0.7, 0);
    cairo_curve_to(cr, side * s * 0.68, s * 0.25, side * s * 0.35, s * 0.2, 0, 0);
    cairo_close_path(cr);
    fillLinear(cr, lighten(c, 0.25), darken(c, 0.2), 0, -s * 0.4, 0, s * 0.2);
    // The loop path is kept for a thin outline at 60% alpha. The width set here also applies to
    // the crease stroked next.
    cairo_fill_preserve(cr);
    setCol(cr, darken(c, 0.35), 0.6);
    cairo_set_line_width(cr, s * 0.02);
    cairo_stroke(cr);
    cairo_move_to(cr, side * s * 0.1, -s * 0.02);
    cairo_curve_to(cr, side * s * 0.3, -s * 0.2, side * s * 0.5, -s * 0.15, side * s * 0.55, -s * 0.05);
    setCol(cr, darken(c, 0.3), 0.5);
    cairo_stroke(cr);
  }
  // The knot is drawn last so it hides where the loops and tails meet. The scale makes it 1.2
  // times taller than it is wide.
  cairo_save(cr);
  cairo_scale(cr, 1, 1.2);
  cairo_arc(cr, 0, 0, s * 0.11, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, c, 0, 0, s * 0.14, 0.3, 0.3);
  cairo_fill(cr);
}

void pennant(cairo_t* cr, double x, double y, double s, double angle, Col c) {
  Placed local(cr, x, y, angle);
  cairo_move_to(cr, -s * 0.5, 0);
  cairo_line_to(cr, s * 0.5, 0);
  cairo_line_to(cr, 0, s * 1.1);
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.15), darken(c, 0.15), -s * 0.5, 0, s * 0.5, s);
  cairo_fill(cr);
}

void confettiPiece(cairo_t* cr, Rng& rng, double x, double y, double s, Col c) {
  Placed local(cr, x, y, rng.range(0, kPi));
  // Values 0–2 pick a filled strip, disc or triangle. Any other value takes the curl branch, which
  // strokes and returns, so the shared fill is skipped.
  int k = rng.irange(0, 3);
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
  // Halving the draw maps pairs of values to shapes 0, 1 and 2. A further 15% chance adds 3, and
  // min clamps the sum to 3, the curl. A draw of 4 gives 2, the star, unless the chance hits: then
  // 5 is clamped to 3.
  int k = std::min(3, rng.irange(0, 6) / 2 + (rng.chance(0.15) ? 3 : 0));
  Col lit = lighten(c, 0.3), dim = darken(c, 0.2);
  if (k == 0) {
    cairo_arc(cr, 0, 0, s * 0.36, 0, 2 * kPi);
    fillRadial(cr, c, 0, 0, s * 0.36, 0.4, 0.25);
    cairo_fill(cr);
  } else if (k == 1) {
    // A square of paper caught mid-turn: foreshortened, one face lighter than the other.
    double squash = rng.range(0.35, 1.0);
    // Only the vertical axis is scaled, so a squash of 0.35 gives a thin sliver and 1.0 a full
    // square.
    cairo_scale(cr, 1.0, squash);
    cairo_rectangle(cr, -s * 0.36, -s * 0.36, s * 0.72, s * 0.72);
    fillLinear(cr, lit, dim, -s * 0.36, -s * 0.36, s * 0.36, s * 0.36);
    cairo_fill(cr);
  } else if (k == 2) {
    // Resetting to the identity matrix drops every transform in force, including any the caller
    // set, so the star is placed at (x, y) and sized in device units.
    cairo_identity_matrix(cr);
    star(cr, x, y, s * 0.48, 5, 0.45, rng.range(0, 1), c);
  } else {
    // A short strip curled once.
    double w = s * 0.2;
    cairo_move_to(cr, -s * 0.6, s * 0.15);
    cairo_curve_to(cr, -s * 0.3, -s * 0.55, s * 0.1, -s * 0.55, s * 0.05, 0);
    cairo_curve_to(cr, 0, s * 0.45, s * 0.45, s * 0.45, s * 0.6, -s * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setCol(cr, dim);
    cairo_set_line_width(cr, w);
    // The same preserved path is stroked wide in the dim shade, then at 45% of that width in the
    // lit shade, leaving dark edges along a lighter centre.
    cairo_stroke_preserve(cr);
    setCol(cr, lit);
    cairo_set_line_width(cr, w * 0.45);
    cairo_stroke(cr);
  }
}

void twistStreamer(cairo_t* cr, const std::vector<Pt>& path, double width, double twist, double phase, Col c) {
  // Walk the path; the strip's width follows |cos| of its turn, its lit face and its back
  // showing in turn.
  std::vector<Pt> p, n;
  std::vector<double> ph;
  double dist = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    Pt a = path[i], b = path[i + 1];
    double seg = std::hypot(b.x - a.x, b.y - a.y);
    if (seg <= 0) continue;
    Pt t = (b - a) * (1.0 / seg);
    // Samples are taken every 0.35 * width. The phase counts from the start of the whole path, so
    // the twist carries on across corners, and twist is the length of one full turn. With width 10
    // and twist 40 the phase grows by about 0.55 rad per sample.
    for (double d = 0; d < seg; d += width * 0.35) {
      p.push_back(a + t * d);
      n.push_back({-t.y, t.x});
      ph.push_back(phase + (dist + d) / twist * 2 * kPi);
    }
    dist += seg;
  }
  const Col lit = lighten(c, 0.22), dim = darken(c, 0.25);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    // The half-width never falls below 12% of width/2: with width 10 it ranges from 0.6 to 5.
    double h0 = width * 0.5 * (0.12 + 0.88 * std::abs(std::cos(ph[i]))), h1 = width * 0.5 * (0.12 + 0.88 * std::abs(std::cos(ph[i + 1])));
    Pt a0 = p[i] + n[i] * h0, a1 = p[i] - n[i] * h0, b0 = p[i + 1] + n[i + 1] * h1, b1 = p[i + 1] - n[i + 1] * h1;
    cairo_move_to(cr, a0.x, a0.y);
    cairo_line_to(cr, b0.x, b0.y);
    cairo_line_to(cr, b1.x, b1.y);
    cairo_line_to(cr, a1.x, a1.y);
    cairo_close_path(cr);
    // The sign of cos picks the lit face or the back. The thin stroke in the same colour covers
    // the hairline seams that anti-aliasing leaves between neighbouring quads.
    setCol(cr, std::cos(ph[i]) > 0 ? lit : dim);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
}

void serpentine(cairo_t* cr, const std::vector<Pt>& path, double amp, double period, double width, Col c) {
  std::vector<Pt> out;
  double dist = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    Pt a = path[i], b = path[i + 1];
    double seg = std::hypot(b.x - a.x, b.y - a.y);
    if (seg <= 0) continue;
    Pt t = (b - a) * (1.0 / seg), n{-t.y, t.x};
    // There are 24 samples per period. A sideways sine plus an along-path cosine at 0.9 amp make
    // the line swing back and forth as it waves, and it curls into loops once 0.9 * amp * 2π
    // exceeds period.
    for (double d = 0; d < seg; d += period / 24) {
      double ph = (dist + d) / period * 2 * kPi;
      Pt p = a + t * d + n * (amp * std::sin(ph)) + t * (amp * 0.9 * std::cos(ph));
      out.push_back(p);
    }
    dist += seg;
  }
  if (out.size() < 2) return;
  auto trace = [&] {
    cairo_move_to(cr, out[0].x, out[0].y);
    for (size_t i = 1; i < out.size(); ++i) cairo_line_to(cr, out[i].x, out[i].y);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The path is traced twice because each stroke clears it: first a dark full-width stroke, then a
  // light stroke at 40% width down the middle.
  trace();
  setCol(cr, darken(c, 0.25));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  trace();
  setCol(cr, lighten(c, 0.25));
  cairo_set_line_width(cr, width * 0.4);
  cairo_stroke(cr);
}

void birthdayCake(cairo_t* cr, Rng& rng, double cx, double cy, double s, Col icing) {
  Placed local(cr, cx, cy, 0);
  // After scaling by s, the cake spans about 0.8 units wide and 1.0 tall.
  cairo_scale(cr, s, s);
  // Two tiers on a plate, icing dripping over each rim, candles with flames on top.
  cairo_save(cr);
  // The frame is squashed to 0.2 height, so the centre at 2.1 lands at y = 0.42 and the plate is
  // 1.0 wide and 0.2 tall.
  cairo_scale(cr, 1, 0.2);
  cairo_arc(cr, 0, 2.1, 0.5, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#f4f0ea"));
  cairo_fill(cr);
  auto tier = [&](double w, double top, double bottom, Col sponge) {
    cairo_rectangle(cr, -w, top, 2 * w, bottom - top);
    fillLinear(cr, darken(sponge, 0.12), lighten(sponge, 0.2), -w, 0, w, 0);
    cairo_fill(cr);
    cairo_move_to(cr, -w, top);
    cairo_line_to(cr, w, top);
    int drips = 7;
    // The icing walks back right to left over 8 points. Odd points stay 0.05 below the top, and
    // even ones hang 30–50% of the way down the tier. On the lower tier, which is 0.35 deep, the
    // drips reach 0.105–0.175.
    for (int i = drips; i >= 0; --i) {
      double x = -w + 2 * w * i / drips;
      cairo_line_to(cr, x, top + (i % 2 ? 0.05 : (bottom - top) * rng.range(0.3, 0.5)));
    }
    cairo_close_path(cr);
    setCol(cr, icing);
    cairo_fill(cr);
  };
  tier(0.4, 0.05, 0.4, hex("#f3d9b0"));
  tier(0.28, -0.22, 0.05, hex("#f6e1c0"));
  for (int k = -2; k <= 2; ++k) {
    double x = k * 0.1;
    // Candles stand from -0.4 to -0.22, the top tier's upper edge, and the flames sit above them
    // from -0.52 to -0.41.
    cairo_rectangle(cr, x - 0.018, -0.4, 0.036, 0.18);
    // k % 2 is -1 for k = -1, which still counts as true, so candles ±1 share one colour and
    // candles 0 and ±2 the other.
    setCol(cr, k % 2 ? hex("#6fb1e0") : hex("#f7c948"));
    cairo_fill(cr);
    cairo_move_to(cr, x, -0.52);
    cairo_curve_to(cr, x + 0.04, -0.46, x + 0.02, -0.41, x, -0.41);
    cairo_curve_to(cr, x - 0.02, -0.41, x - 0.04, -0.46, x, -0.52);
    fillLinear(cr, hex("#fff3a0"), hex("#f2843a"), 0, -0.52, 0, -0.41);
    cairo_fill(cr);
  }
  for (int i = 0; i < 10; ++i) {
    cairo_arc(cr, rng.range(-0.36, 0.36), rng.range(0.2, 0.36), 0.018, 0, 2 * kPi);
    setCol(cr, i % 2 ? hex("#e63946") : hex("#2a9d8f"));
    cairo_fill(cr);
  }
}

void partyPopper(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, s, s);
  // A striped cone pointing down-left, a burst of streamers and confetti from its mouth.
  cairo_move_to(cr, -0.35, 0.35);
  cairo_line_to(cr, 0.0, -0.12);
  cairo_line_to(cr, 0.12, 0.0);
  cairo_close_path(cr);
  fillLinear(cr, hex("#f2b632"), hex("#e07a1a"), -0.1, 0, 0.1, 0);
  cairo_fill(cr);
  for (int k = 1; k <= 3; ++k) {
    double t = k / 4.0;
    // Stripes join the points a quarter, a half and three quarters along each side. At t = 0.5 the
    // stripe runs from (-0.175, 0.115) to (-0.115, 0.175).
    Pt a = Pt{-0.35, 0.35} + (Pt{0.0, -0.12} - Pt{-0.35, 0.35}) * t, b = Pt{-0.35, 0.35} + (Pt{0.12, 0.0} - Pt{-0.35, 0.35}) * t;
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  setCol(cr, hex("#c8323c"));
  cairo_set_line_width(cr, 0.035);
  cairo_stroke(cr);
  static const char* cols[] = {"#e63946", "#2a9d8f", "#f4a261", "#6a4c93", "#1d6fd6"};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 5; ++i) {
    // Streamers fan from the mouth's midpoint (0.06, -0.06), starting at -π/4 and stepping by 0.32
    // rad. The control point, turned 0.3 rad further, bends each one.
    double a = -kPi / 4 + (i - 2) * 0.32;
    Pt o{0.06, -0.06};
    Pt m = o + polar(0.25, a + 0.3), e = o + polar(0.45, a);
    cairo_move_to(cr, o.x, o.y);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, e.x, e.y);
    setCol(cr, hex(cols[i]));
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 12; ++i) {
    // Pieces land 0.15–0.5 from the mouth, within ±0.9 rad of -π/4, and are sized in cone units.
    Pt p = Pt{0.06, -0.06} + polar(rng.range(0.15, 0.5), -kPi / 4 + rng.range(-0.9, 0.9));
    confettiShape(cr, rng, p.x, p.y, 0.05, hex(cols[i % 5]));
  }
}

}  // namespace art
