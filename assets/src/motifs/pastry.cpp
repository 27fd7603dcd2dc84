// The pastry shop: macarons in their flavours and poses, a strawberry tartlet, an éclair, a
// meringue kiss, a cake stand, and the scalloped paper doily the pastries sit on.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

void shell(cairo_t* cr, double r, double squash, double y, Col c) {
  cairo_save(cr);
  cairo_translate(cr, 0, y);
  cairo_scale(cr, 1, squash);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.3, y - r * squash * 0.5, r * 0.05, 0, y, r * 1.05);
  Col l = lighten(c, 0.3), d = darken(c, 0.18);
  cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(g, 0.6, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The ruffled foot of a shell: small bumps along its flat edge.
void foot(cairo_t* cr, Rng& rng, double r, double y, Col c) {
  for (int i = -7; i <= 7; ++i) {
    double x = i * r * 0.125;
    cairo_arc(cr, x, y + rng.range(-0.02, 0.02) * r, r * rng.range(0.06, 0.085), 0, 2 * kPi);
  }
  setCol(cr, darken(c, 0.06));
  cairo_fill(cr);
}

}  // namespace

void macaronPose(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c, Col filling, int pose) {
  Placed local(cr, cx, cy, angle);
  if (pose == 2) {
    // Seen from above: the domed shell, the ruffled foot peeping out round it.
    cairo_arc(cr, 0, 0, r * 1.04, 0, 2 * kPi);
    setCol(cr, darken(c, 0.1));
    cairo_fill(cr);
    shell(cr, r * 0.94, 1.0, 0, c);
    cairo_arc(cr, -r * 0.3, -r * 0.32, r * 0.22, 0, 2 * kPi);
    setCol(cr, hex("#ffffff"), 0.25);
    cairo_fill(cr);
    return;
  }
  // Side view (pose 0) or tipped towards the eye (pose 1): the shells grow rounder.
  double squash = pose == 1 ? 0.62 : 0.42, gap = pose == 1 ? 0.2 : 0.26;
  shell(cr, r, squash, r * gap + r * 0.05, c);
  foot(cr, rng, r * 0.95, r * 0.1, c);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.35);
  cairo_arc(cr, 0, 0, r * 0.9, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, filling);
  cairo_fill(cr);
  foot(cr, rng, r * 0.95, -r * 0.1, c);
  shell(cr, r, squash, -r * gap - r * 0.05, c);
  cairo_save(cr);
  cairo_translate(cr, -r * 0.35, -r * gap - r * 0.05 - r * squash * 0.35);
  cairo_scale(cr, 1, 0.4);
  cairo_arc(cr, 0, 0, r * 0.22, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#ffffff"), 0.3);
  cairo_fill(cr);
}

void tartlet(cairo_t* cr, Rng& rng, double cx, double cy, double s) {
  // A fluted pastry case, cream piped on it, strawberries halved on top and a glaze shine.
  Placed local(cr, cx, cy, 0);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -0.5, -0.05);
  for (int i = 0; i <= 12; ++i) {
    double x = -0.5 + i / 12.0;
    cairo_line_to(cr, x * (1 - 0.2 * 0.5), 0.2 + (i % 2) * 0.02);
  }
  cairo_line_to(cr, 0.5, -0.05);
  cairo_close_path(cr);
  fillLinear(cr, hex("#f0c27a"), hex("#b9782e"), 0, -0.05, 0, 0.22);
  cairo_fill(cr);
  for (int i = 0; i <= 10; ++i) {
    double x = -0.45 + i * 0.09;
    cairo_move_to(cr, x, -0.03);
    cairo_line_to(cr, x * 0.9, 0.19);
  }
  setCol(cr, hex("#9a5c20"), 0.5);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.18);
  cairo_arc(cr, 0, -0.3, 0.5, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#fff4de"));
  cairo_fill(cr);
  int n = rng.irange(4, 5);
  for (int i = 0; i < n; ++i) {
    double x = -0.33 + 0.66 * i / (n - 1) + rng.range(-0.03, 0.03), y = -0.13 - (i % 2) * 0.08;
    Placed berry(cr, x, y, rng.range(-0.4, 0.4));
    cairo_move_to(cr, 0, 0.1);
    cairo_curve_to(cr, -0.17, 0.05, -0.14, -0.14, 0, -0.13);
    cairo_curve_to(cr, 0.14, -0.14, 0.17, 0.05, 0, 0.1);
    cairo_close_path(cr);
    fillLinear(cr, hex("#f0505a"), hex("#b0142a"), -0.1, -0.1, 0.1, 0.1);
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) {
      cairo_arc(cr, rng.range(-0.07, 0.07), rng.range(-0.08, 0.05), 0.008, 0, 2 * kPi);
      setCol(cr, hex("#ffe08a"));
      cairo_fill(cr);
    }
    cairo_arc(cr, -0.04, -0.06, 0.025, 0, 2 * kPi);
    setCol(cr, hex("#ffffff"), 0.5);
    cairo_fill(cr);
  }
  leaf(cr, 0.05, -0.24, 0.14, -1.2, hex("#5f9a4a"), 0.45, true);
}

void eclair(cairo_t* cr, double cx, double cy, double len, double angle, Col glaze) {
  Placed local(cr, cx, cy, angle);
  const double a = len / 2, b = len * 0.14;
  cairo_move_to(cr, -a + b, -b);
  cairo_line_to(cr, a - b, -b);
  cairo_arc(cr, a - b, 0, b, -kPi / 2, kPi / 2);
  cairo_line_to(cr, -a + b, b);
  cairo_arc(cr, -a + b, 0, b, kPi / 2, 3 * kPi / 2);
  cairo_close_path(cr);
  fillLinear(cr, hex("#f2c582"), hex("#b87a36"), 0, -b, 0, b);
  cairo_fill(cr);
  // The glaze over its top, a drizzle across it.
  cairo_move_to(cr, -a + b * 0.6, -b * 0.2);
  cairo_curve_to(cr, -a + b * 0.5, -b * 1.05, a - b * 0.5, -b * 1.05, a - b * 0.6, -b * 0.2);
  cairo_curve_to(cr, a * 0.4, b * 0.05, -a * 0.4, -b * 0.05, -a + b * 0.6, -b * 0.2);
  cairo_close_path(cr);
  fillLinear(cr, lighten(glaze, 0.25), darken(glaze, 0.2), 0, -b, 0, 0);
  cairo_fill(cr);
  for (int k = 0; k < 5; ++k) {
    double x = -a * 0.6 + k * a * 0.3;
    cairo_move_to(cr, x - b * 0.3, -b * 0.75);
    cairo_curve_to(cr, x, -b * 0.3, x + b * 0.1, -b * 0.8, x + b * 0.4, -b * 0.35);
  }
  setCol(cr, hex("#fff6e6"), 0.85);
  cairo_set_line_width(cr, b * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void meringueKiss(cairo_t* cr, double cx, double cy, double s, Col c) {
  // A piped swirl rising to a curled tip, ridged by the nozzle.
  Placed local(cr, cx, cy, 0);
  cairo_scale(cr, s, s);
  for (int k = 0; k < 3; ++k) {
    double w = 0.5 - k * 0.15, y = -k * 0.2;
    cairo_save(cr);
    cairo_translate(cr, 0, y);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, w, 0, 2 * kPi);
    cairo_restore(cr);
    fillLinear(cr, lighten(c, 0.4), darken(c, 0.12), -w, y - 0.2, w, y + 0.2);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -0.1, -0.5);
  cairo_curve_to(cr, -0.05, -0.7, 0.05, -0.72, 0.08, -0.82);
  cairo_curve_to(cr, 0.1, -0.66, 0.12, -0.55, 0.1, -0.48);
  cairo_close_path(cr);
  setCol(cr, lighten(c, 0.3));
  cairo_fill(cr);
  for (int k = -2; k <= 2; ++k) {
    cairo_move_to(cr, k * 0.1, 0.18);
    cairo_curve_to(cr, k * 0.09, -0.1, k * 0.05, -0.35, k * 0.02, -0.55);
  }
  setCol(cr, darken(c, 0.15), 0.45);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
}

void cherryPair(cairo_t* cr, double cx, double cy, double s, double angle) {
  // Two cherries hanging from one stalk with a leaf, `s` tall.
  Placed local(cr, cx, cy, angle);
  cairo_move_to(cr, 0, -s * 0.5);
  cairo_curve_to(cr, -s * 0.1, -s * 0.3, -s * 0.22, -s * 0.1, -s * 0.22, s * 0.2);
  cairo_move_to(cr, 0, -s * 0.5);
  cairo_curve_to(cr, s * 0.08, -s * 0.3, s * 0.18, -s * 0.05, s * 0.16, s * 0.26);
  setCol(cr, hex("#5a7a2a"));
  cairo_set_line_width(cr, std::max(0.8, s * 0.03));
  cairo_stroke(cr);
  leaf(cr, 0, -s * 0.5, s * 0.3, -0.3, hex("#5f9a4a"), 0.4, true);
  for (auto p : {Pt{-s * 0.22, s * 0.3}, Pt{s * 0.16, s * 0.36}}) {
    cairo_arc(cr, p.x, p.y, s * 0.16, 0, 2 * kPi);
    fillRadial(cr, hex("#c81d3a"), p.x, p.y, s * 0.16, 0.4, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, p.x - s * 0.05, p.y - s * 0.05, s * 0.04, 0, 2 * kPi);
    setCol(cr, hex("#ffffff"), 0.6);
    cairo_fill(cr);
  }
}

void cakeStand(cairo_t* cr, double cx, double base, double s, Col plate) {
  // Two round plates on a stem seen from the side, the lower one wider, a knob on top;
  // `s` tall. The plates' tops are at base − 0.06 s and base − 0.56 s.
  auto tier = [&](double y, double w) {
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, 1, 0.14);
    cairo_arc(cr, 0, 0, w, 0, 2 * kPi);
    cairo_restore(cr);
    fillLinear(cr, lighten(plate, 0.4), darken(plate, 0.15), cx - w, 0, cx + w, 0);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, y + w * 0.035);
    cairo_scale(cr, 1, 0.14);
    cairo_arc(cr, 0, 0, w, 0, kPi);
    cairo_restore(cr);
    setCol(cr, darken(plate, 0.3));
    cairo_set_line_width(cr, std::max(0.8, w * 0.025));
    cairo_stroke(cr);
  };
  cairo_rectangle(cr, cx - s * 0.025, base - s * 0.88, s * 0.05, s * 0.88);
  fillLinear(cr, lighten(plate, 0.3), darken(plate, 0.25), cx - s * 0.025, 0, cx + s * 0.025, 0);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, base);
  cairo_scale(cr, 1, 0.25);
  cairo_arc(cr, 0, 0, s * 0.16, kPi, 2 * kPi);
  cairo_restore(cr);
  fillLinear(cr, lighten(plate, 0.3), darken(plate, 0.25), cx - s * 0.16, 0, cx + s * 0.16, 0);
  cairo_fill(cr);
  tier(base - s * 0.06, s * 0.52);
  tier(base - s * 0.56, s * 0.34);
  cairo_arc(cr, cx, base - s * 0.92, s * 0.05, 0, 2 * kPi);
  fillRadial(cr, hex("#d9b46a"), cx, base - s * 0.92, s * 0.05, 0.4, 0.3);
  cairo_fill(cr);
}

void doilyEdge(cairo_t* cr, double x, double y, double len, double depth, bool downward, Col paper, Col under) {
  // A strip of paper lace from (x, y) along +x: a band `depth` deep whose free edge is
  // scalloped, pierced with a hole in each scallop and a row of pin holes. `downward`: the
  // scallops hang towards +y.
  const int n = std::max(2, int(std::lround(len / (depth * 0.9))));
  const double sw = len / n, d = downward ? 1 : -1;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + d * depth * 0.55);
  for (int i = 0; i < n; ++i) {
    double cx = x + (i + 0.5) * sw;
    cairo_curve_to(cr, cx - sw * 0.5, y + d * depth * 1.05, cx + sw * 0.5, y + d * depth * 1.05, cx + sw * 0.5, y + d * depth * 0.55);
  }
  cairo_line_to(cr, x + len, y);
  cairo_close_path(cr);
  setCol(cr, paper);
  cairo_fill(cr);
  for (int i = 0; i < n; ++i) {
    double cx = x + (i + 0.5) * sw;
    cairo_arc(cr, cx, y + d * depth * 0.66, depth * 0.1, 0, 2 * kPi);
    setCol(cr, under);
    cairo_fill(cr);
    for (int k = -1; k <= 1; k += 2) {
      cairo_arc(cr, cx + k * sw * 0.22, y + d * depth * 0.56, depth * 0.05, 0, 2 * kPi);
      cairo_fill(cr);
    }
    cairo_arc(cr, cx + sw * 0.5, y + d * depth * 0.3, depth * 0.045, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

}  // namespace art
