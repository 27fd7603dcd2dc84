// Lace: a needle-lace ribbon on a satin band (net ground, flowers and leaves in cloth stitch
// outlined with a cordonnet, scallops with picots), and doilies.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

const Col kThread = hex("#9c8666");

// A honeycomb net over the rectangle, `cell` across, in fine thread.
void netGround(cairo_t* cr, double x0, double y0, double x1, double y1, double cell, Col c) {
  const double h = cell * 0.866;
  for (int j = 0; y0 + j * h <= y1 + h; ++j) {
    double y = y0 + j * h, off = (j & 1) ? cell * 0.5 : 0;
    // Zigzag rows meeting in little verticals: the hexagons of a tulle.
    cairo_move_to(cr, x0 - cell + off, y);
    for (double x = x0 - cell + off; x <= x1 + cell; x += cell) {
      cairo_line_to(cr, x + cell * 0.25, y - h * 0.33);
      cairo_line_to(cr, x + cell * 0.75, y - h * 0.33);
      cairo_line_to(cr, x + cell, y);
    }
  }
  setCol(cr, c, 0.62);
  cairo_set_line_width(cr, std::max(0.6, cell * 0.08));
  cairo_stroke(cr);
}

}  // namespace

// A flower in cloth stitch: solid petals, each outlined with the raised cordonnet thread.
void laceFlower(cairo_t* cr, double cx, double cy, double r, int petals, double rot, Col c) {
  auto petal = [&](int i) {
    double a = rot + i * 2 * kPi / petals;
    Pt tip = Pt{cx, cy} + polar(r, a), l = Pt{cx, cy} + polar(r * 0.75, a - 0.62), rr = Pt{cx, cy} + polar(r * 0.75, a + 0.62);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, l.x, l.y, tip.x + (l.x - cx) * 0.25, tip.y + (l.y - cy) * 0.25, tip.x, tip.y);
    cairo_curve_to(cr, tip.x + (rr.x - cx) * 0.25, tip.y + (rr.y - cy) * 0.25, rr.x, rr.y, cx, cy);
    cairo_close_path(cr);
  };
  for (int i = 0; i < petals; ++i) petal(i);
  setCol(cr, c);
  cairo_fill(cr);
  for (int i = 0; i < petals; ++i) petal(i);
  setCol(cr, kThread, 0.55);
  cairo_set_line_width(cr, std::max(0.7, r * 0.07));
  cairo_stroke(cr);
  for (int i = 0; i < petals; ++i) petal(i);
  setCol(cr, lighten(c, 0.5));
  cairo_set_line_width(cr, std::max(0.5, r * 0.035));
  cairo_stroke(cr);
  // Its heart: a ring of tiny eyelets.
  for (int i = 0; i < 6; ++i) {
    Pt q = Pt{cx, cy} + polar(r * 0.22, i * kPi / 3 + rot);
    cairo_new_sub_path(cr);
    cairo_arc(cr, q.x, q.y, r * 0.06, 0, 2 * kPi);
  }
  setCol(cr, kThread, 0.6);
  cairo_set_line_width(cr, std::max(0.5, r * 0.03));
  cairo_stroke(cr);
}

void laceLeaf(cairo_t* cr, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  auto shape = [&] {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.32, len * 0.75, -len * 0.22, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.22, len * 0.3, len * 0.32, 0, 0);
    cairo_close_path(cr);
  };
  shape();
  setCol(cr, c);
  cairo_fill(cr);
  shape();
  setCol(cr, kThread, 0.55);
  cairo_set_line_width(cr, std::max(0.6, len * 0.04));
  cairo_stroke(cr);
  // Its vein and the open work each side of it.
  cairo_move_to(cr, len * 0.08, 0);
  cairo_line_to(cr, len * 0.85, 0);
  for (int k = 1; k <= 3; ++k) {
    double t = len * (0.2 + 0.18 * k);
    cairo_move_to(cr, t, 0);
    cairo_line_to(cr, t + len * 0.1, -len * 0.12);
    cairo_move_to(cr, t, 0);
    cairo_line_to(cr, t + len * 0.1, len * 0.12);
  }
  setCol(cr, kThread, 0.45);
  cairo_set_line_width(cr, std::max(0.5, len * 0.025));
  cairo_stroke(cr);
}

namespace {

// A row of scallops along y = base, `step` each, bulging towards +y, with picots round them.
void scallops(cairo_t* cr, double x0, double x1, double base, double step, Col c) {
  const double r = step / 2;
  int n = int(std::ceil((x1 - x0) / step)) + 1;
  // The scallops' cloth-stitch rims, an eyelet in each.
  for (int i = -1; i < n; ++i) {
    double cx = x0 + (i + 0.5) * step;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, base, r * 0.82, 0, kPi);
  }
  setCol(cr, c);
  cairo_set_line_width(cr, r * 0.3);
  cairo_stroke(cr);
  for (int i = -1; i < n; ++i) {
    double cx = x0 + (i + 0.5) * step;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, base, r * 0.97, 0, kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, base, r * 0.67, 0, kPi);
  }
  setCol(cr, kThread, 0.5);
  cairo_set_line_width(cr, std::max(0.5, r * 0.04));
  cairo_stroke(cr);
  for (int i = -1; i < n; ++i) {
    double cx = x0 + (i + 0.5) * step;
    // Every other scallop holds a small eyelet; the others a leaf of cloth stitch.
    if (i & 1) {
      cairo_arc(cr, cx, base + r * 0.3, r * 0.11, 0, 2 * kPi);
      setCol(cr, c);
      cairo_set_line_width(cr, r * 0.08);
      cairo_stroke(cr);
    } else {
      cairo_move_to(cr, cx, base + r * 0.05);
      cairo_curve_to(cr, cx - r * 0.22, base + r * 0.3, cx, base + r * 0.55, cx, base + r * 0.55);
      cairo_curve_to(cr, cx, base + r * 0.55, cx + r * 0.22, base + r * 0.3, cx, base + r * 0.05);
      setCol(cr, c);
      cairo_fill(cr);
    }
    // Picots: tiny loops of thread standing off the rim, and one at each point between scallops.
    for (int k = 0; k < 9; ++k) {
      Pt q = Pt{cx, base} + polar(r * 1.04, kPi * (k + 0.5) / 9);
      cairo_new_sub_path(cr);
      cairo_arc(cr, q.x, q.y, r * 0.05, 0, 2 * kPi);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r, base + r * 0.22, r * 0.07, 0, 2 * kPi);
    setCol(cr, c);
    cairo_set_line_width(cr, std::max(0.6, r * 0.05));
    cairo_stroke(cr);
  }
}

}  // namespace

void laceRibbon(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int side, Col lace, Col satin) {
  cairo_save(cr);
  const bool vertical = side == 1 || side == 3;
  const double L = vertical ? h : w, D = vertical ? w : h;
  cairo_translate(cr, x, y);
  if (side == 1) { cairo_translate(cr, w, 0); cairo_rotate(cr, kPi / 2); }
  else if (side == 2) { cairo_translate(cr, w, h); cairo_rotate(cr, kPi); }
  else if (side == 3) { cairo_translate(cr, 0, h); cairo_rotate(cr, -kPi / 2); }
  // The satin band the lace is laid on.
  cairo_rectangle(cr, -D, 0, L + 2 * D, D * 0.71);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, D * 0.71);
  Col hi = lighten(satin, 0.18);
  Col lo = darken(satin, 0.08), gleam = lighten(satin, 0.4);
  cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(g, 0.3, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.38, gleam.r, gleam.g, gleam.b);
  cairo_pattern_add_color_stop_rgb(g, 0.48, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The net over the satin and out to the scallops.
  const double step = D * 0.36, base = D * 0.7;
  cairo_save(cr);
  cairo_rectangle(cr, -D, 0, L + 2 * D, base);
  for (int i = -1; (i - 1) * step < L + 2 * D; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, -D + (i + 0.5) * step, base, step * 0.5 * 0.82, 0, kPi);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
  netGround(cr, -D, 0, L + D, base + step * 0.5, D * 0.075, lace);
  cairo_restore(cr);
  // The footing along the edge: a solid tape with a row of eyelets.
  cairo_rectangle(cr, -D, 0, L + 2 * D, D * 0.09);
  setCol(cr, lace);
  cairo_fill(cr);
  for (double t = D * 0.06 - D; t < L + D; t += D * 0.12) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, t, D * 0.045, D * 0.018, 0, 2 * kPi);
  }
  setCol(cr, kThread, 0.55);
  cairo_set_line_width(cr, std::max(0.5, D * 0.007));
  cairo_stroke(cr);
  for (double yy : {D * 0.1, base}) {
    cairo_move_to(cr, -D, yy);
    cairo_line_to(cr, L + D, yy);
  }
  setCol(cr, lace);
  cairo_set_line_width(cr, std::max(1.0, D * 0.022));
  cairo_stroke(cr);
  // A meandering stem running one way along the band, leaves and flowers on it.
  const double P = D * 1.5, ph = rng.range(0, P);
  auto stemY = [&](double t) { return D * 0.38 + D * 0.1 * std::sin((t + ph) / P * 2 * kPi); };
  cairo_move_to(cr, -D, stemY(-D));
  for (double t = -D; t <= L + D; t += D * 0.05) cairo_line_to(cr, t, stemY(t));
  setCol(cr, lace);
  cairo_set_line_width(cr, std::max(1.0, D * 0.03));
  cairo_stroke_preserve(cr);
  setCol(cr, kThread, 0.35);
  cairo_set_line_width(cr, std::max(0.5, D * 0.008));
  cairo_stroke(cr);
  for (double t = -P + std::fmod(ph, P); t < L + P; t += P) {
    // Each repeat: a flower where the stem rises, a bud and leaves leaning the same way.
    double fx = t + P * 0.25;
    double up = stemY(fx);
    laceLeaf(cr, t + P * 0.02, stemY(t + P * 0.02), D * 0.24, -0.75, lace);
    laceLeaf(cr, t + P * 0.5, stemY(t + P * 0.5), D * 0.22, 0.7, lace);
    laceLeaf(cr, t + P * 0.68, stemY(t + P * 0.68), D * 0.2, -0.6, lace);
    laceFlower(cr, fx, up, D * 0.17, 5, rng.range(0, 1.2), lace);
    laceFlower(cr, t + P * 0.82, stemY(t + P * 0.82), D * 0.08, 5, rng.range(0, 1.2), lace);
  }
  // The scalloped edge towards the photo.
  scallops(cr, -D, L + D, base, step, lace);
  cairo_restore(cr);
}

void doily(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col lace, Col satin) {
  cairo_save(cr);
  const int lobes = rng.irange(12, 18), petals = rng.irange(5, 8), spokes = rng.irange(10, 16);
  const double rot = rng.range(0, kPi);
  // A satin disc under it, so the lace reads over any photo.
  cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * kPi);
  fillRadial(cr, satin, cx, cy, r * 0.66, 0.35, 0.15);
  cairo_fill(cr);
  // Net between the rosette and the outer ring, with spokes of thread.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * kPi);
  cairo_clip(cr);
  netGround(cr, cx - r, cy - r, cx + r, cy + r, r * 0.07, lace);
  cairo_restore(cr);
  for (int i = 0; i < spokes; ++i) {
    Pt a = Pt{cx, cy} + polar(r * 0.3, rot + i * 2 * kPi / spokes), b = Pt{cx, cy} + polar(r * 0.64, rot + i * 2 * kPi / spokes);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  setCol(cr, lace);
  cairo_set_line_width(cr, std::max(0.8, r * 0.025));
  cairo_stroke(cr);
  // Little flowers in the net between the spokes.
  for (int i = 0; i < spokes; i += 2) {
    Pt q = Pt{cx, cy} + polar(r * 0.5, rot + (i + 0.5) * 2 * kPi / spokes);
    laceFlower(cr, q.x, q.y, r * 0.07, 5, rot + i, lace);
  }
  // The outer ring of scalloped lobes, each with an eyelet, picots round the rim.
  for (int i = 0; i < lobes; ++i) {
    double a = rot + i * 2 * kPi / lobes;
    Pt q = Pt{cx, cy} + polar(r * 0.8, a);
    cairo_new_sub_path(cr);
    cairo_arc(cr, q.x, q.y, r * 0.19, 0, 2 * kPi);
  }
  setCol(cr, lace);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.69, 0, 2 * kPi);
  setCol(cr, lace);
  cairo_set_line_width(cr, r * 0.08);
  cairo_stroke(cr);
  for (int i = 0; i < lobes; ++i) {
    double a = rot + i * 2 * kPi / lobes;
    Pt q = Pt{cx, cy} + polar(r * 0.82, a);
    cairo_new_sub_path(cr);
    cairo_arc(cr, q.x, q.y, r * 0.06, 0, 2 * kPi);
    for (int k = -1; k <= 1; ++k) {
      Pt pk = Pt{cx, cy} + polar(r * 1.0, a + k * 0.12);
      cairo_new_sub_path(cr);
      cairo_arc(cr, pk.x, pk.y, r * 0.025, 0, 2 * kPi);
    }
  }
  setCol(cr, kThread, 0.55);
  cairo_set_line_width(cr, std::max(0.5, r * 0.012));
  cairo_stroke(cr);
  // The rosette in the middle.
  laceFlower(cr, cx, cy, r * 0.3, petals, rot, lace);
  cairo_restore(cr);
}

}  // namespace art
