// The Parisian café: a striped awning with finished ends, the street lamp on its bracket,
// the bistro table, the Eiffel tower in the distance, geraniums in a pot, and the posts and
// rosettes of the balcony's ironwork.
#include "motifs.h"

#include <algorithm>

namespace art {

void cafeAwning(cairo_t* cr, double x, double y, double w, double h, Col a, Col b, int taperStart, int taperEnd) {
  const int n = std::max(3, int(std::lround(w / (h * 0.45))));
  const double sw = w / n;
  // Stripes near a finished end hang shorter, as the awning rolls away there.
  auto reach = [&](int i) {
    double k = 1;
    if (taperStart > 0 && i < taperStart) k = std::min(k, 0.35 + 0.65 * (i + 0.5) / taperStart);
    if (taperEnd > 0 && n - 1 - i < taperEnd) k = std::min(k, 0.35 + 0.65 * (n - 1 - i + 0.5) / taperEnd);
    return k;
  };
  for (int i = 0; i < n; ++i) {
    double sx = x + i * sw, k = reach(i), len = h * 0.78 * k;
    cairo_move_to(cr, sx, y);
    cairo_line_to(cr, sx + sw, y);
    cairo_line_to(cr, sx + sw, y + len);
    cairo_arc(cr, sx + sw / 2, y + len, sw / 2, 0, kPi);
    cairo_close_path(cr);
    Col c = (i % 2) ? a : b;
    fillLinear(cr, lighten(c, 0.05), darken(c, 0.2), 0, y, 0, y + len + sw / 2);
    cairo_fill(cr);
    // A fold shadow down one edge of each stripe.
    cairo_rectangle(cr, sx + sw * 0.82, y, sw * 0.18, len);
    setCol(cr, hex("#000000"), 0.07);
    cairo_fill(cr);
  }
  // The roller bar, its ends capped.
  const double bh = h * 0.12;
  cairo_rectangle(cr, x, y, w, bh);
  fillLinear(cr, darken(a, 0.15), darken(a, 0.45), 0, y, 0, y + bh);
  cairo_fill(cr);
  for (int e = 0; e < 2; ++e) {
    if (!(e ? taperEnd : taperStart)) continue;
    double ex = e ? x + w : x;
    cairo_arc(cr, ex, y + bh * 0.5, bh * 0.75, 0, 2 * kPi);
    fillRadial(cr, hex("#c9a14a"), ex, y + bh * 0.5, bh * 0.75, 0.4, 0.35);
    cairo_fill(cr);
  }
}

void cafeLamp(cairo_t* cr, double x, double y, double s, Col iron, Col glow) {
  // A street lantern hanging at (x, y) by its ring, `s` tall.
  Placed local(cr, x, y, 0);
  cairo_scale(cr, s, s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, 0, 0.03, 0.035, 0, 2 * kPi);
  setCol(cr, iron);
  cairo_set_line_width(cr, 0.018);
  cairo_stroke(cr);
  // Crown and cap.
  cairo_move_to(cr, 0, 0.06);
  cairo_line_to(cr, 0.05, 0.12);
  cairo_line_to(cr, 0.22, 0.2);
  cairo_line_to(cr, -0.22, 0.2);
  cairo_line_to(cr, -0.05, 0.12);
  cairo_close_path(cr);
  fillLinear(cr, lighten(iron, 0.3), iron, -0.2, 0, 0.2, 0);
  cairo_fill(cr);
  cairo_rectangle(cr, -0.25, 0.2, 0.5, 0.035);
  setCol(cr, iron);
  cairo_fill(cr);
  // The glass, wider at the top, glowing, with its ribs.
  cairo_move_to(cr, -0.2, 0.235);
  cairo_line_to(cr, 0.2, 0.235);
  cairo_line_to(cr, 0.13, 0.62);
  cairo_line_to(cr, -0.13, 0.62);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0.42, 0.01, 0, 0.42, 0.24);
  Col core = lighten(glow, 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0, core.r, core.g, core.b);
  cairo_pattern_add_color_stop_rgb(g, 1, glow.r, glow.g, glow.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setCol(cr, iron);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, 0.235);
  cairo_line_to(cr, 0, 0.62);
  cairo_move_to(cr, -0.1, 0.235);
  cairo_line_to(cr, -0.065, 0.62);
  cairo_move_to(cr, 0.1, 0.235);
  cairo_line_to(cr, 0.065, 0.62);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  // The bottom cone and its drop.
  cairo_move_to(cr, -0.15, 0.62);
  cairo_line_to(cr, 0.15, 0.62);
  cairo_line_to(cr, 0.03, 0.72);
  cairo_line_to(cr, -0.03, 0.72);
  cairo_close_path(cr);
  fillLinear(cr, lighten(iron, 0.3), iron, -0.15, 0, 0.15, 0);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0.75, 0.03, 0, 2 * kPi);
  setCol(cr, iron);
  cairo_fill(cr);
}

void lampBracket(cairo_t* cr, double x, double y, double len, double dir, Col iron) {
  // An arm out from a wall at (x, y), `dir` +1 to the right, braced by a scroll under it.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + dir * len, y);
  setCol(cr, iron);
  cairo_set_line_width(cr, len * 0.045);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y + len * 0.55);
  cairo_curve_to(cr, x + dir * len * 0.1, y + len * 0.1, x + dir * len * 0.5, y + len * 0.02, x + dir * len * 0.8, y);
  cairo_set_line_width(cr, len * 0.03);
  cairo_stroke(cr);
  // Curls between arm and brace.
  for (int k = 0; k < 2; ++k) {
    Pt c{x + dir * len * (0.18 + 0.2 * k), y + len * (0.12 - 0.04 * k)};
    double r = len * (0.07 - 0.015 * k), a = -kPi / 2;
    cairo_move_to(cr, c.x + r * std::cos(a), c.y + r * std::sin(a));
    for (int i = 0; i < 16; ++i) {
      a += dir * 0.45;
      r *= 0.9;
      cairo_line_to(cr, c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
  }
  cairo_set_line_width(cr, len * 0.022);
  cairo_stroke(cr);
  cairo_arc(cr, x + dir * len, y, len * 0.035, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void bistroTable(cairo_t* cr, double cx, double topY, double s, Col iron) {
  // A round marble top seen nearly edge-on, the pedestal and three scrolled feet; `s` across.
  Placed local(cr, cx, topY, 0);
  cairo_scale(cr, s, s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 0, 0.05);
  cairo_line_to(cr, 0, 0.62);
  setCol(cr, iron);
  cairo_set_line_width(cr, 0.045);
  cairo_stroke(cr);
  for (int sd = -1; sd <= 1; ++sd) {
    cairo_move_to(cr, 0, 0.6);
    cairo_curve_to(cr, sd * 0.08, 0.66, sd * 0.2, 0.7, sd * 0.3, 0.74);
    double fx = sd * 0.3;
    cairo_arc(cr, fx - sd * 0.02, 0.7, 0.04, 0, 2 * kPi);
  }
  if (true) {
    cairo_move_to(cr, 0, 0.6);
    cairo_line_to(cr, 0, 0.76);
  }
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.12, 0.3);
  cairo_curve_to(cr, -0.06, 0.2, 0.06, 0.2, 0.12, 0.3);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  // The top: its edge, then the marble face with a vein.
  cairo_save(cr);
  cairo_scale(cr, 1, 0.16);
  cairo_arc(cr, 0, 0.25, 0.5, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#9a9288"));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.16);
  cairo_arc(cr, 0, 0, 0.5, 0, 2 * kPi);
  cairo_restore(cr);
  fillLinear(cr, hex("#fbf8f2"), hex("#d9d2c6"), -0.5, 0, 0.5, 0);
  cairo_fill(cr);
  cairo_move_to(cr, -0.3, -0.02);
  cairo_curve_to(cr, -0.1, 0.02, 0.05, -0.04, 0.28, 0.01);
  setCol(cr, hex("#b8b0a4"), 0.6);
  cairo_set_line_width(cr, 0.006);
  cairo_stroke(cr);
}

void eiffelTower(cairo_t* cr, double x, double base, double h, Col c) {
  // The tower's outline as two flaring legs meeting under the top, its platforms and lattice.
  Placed local(cr, x, base, 0);
  cairo_scale(cr, h, h);
  auto leg = [&](double sd) {
    cairo_move_to(cr, sd * 0.02, -0.92);
    cairo_curve_to(cr, sd * 0.05, -0.6, sd * 0.1, -0.3, sd * 0.3, 0);
    cairo_line_to(cr, sd * 0.2, 0);
    cairo_curve_to(cr, sd * 0.1, -0.12, sd * 0.05, -0.2, 0, -0.24);
  };
  leg(-1);
  leg(1);
  setCol(cr, c);
  cairo_set_line_width(cr, 0.02);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Fill the legs between their edges.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, sd * 0.02, -0.92);
    cairo_curve_to(cr, sd * 0.05, -0.6, sd * 0.1, -0.3, sd * 0.3, 0);
    cairo_line_to(cr, sd * 0.22, 0);
    cairo_curve_to(cr, sd * 0.1, -0.2, sd * 0.04, -0.5, 0, -0.8);
    cairo_close_path(cr);
    setCol(cr, c, 0.55);
    cairo_fill(cr);
  }
  // The arch between the legs, the two platforms, the lattice crosses and the spire.
  cairo_move_to(cr, -0.2, 0);
  cairo_curve_to(cr, -0.15, -0.17, 0.15, -0.17, 0.2, 0);
  setCol(cr, c);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  cairo_rectangle(cr, -0.17, -0.26, 0.34, 0.035);
  cairo_rectangle(cr, -0.085, -0.55, 0.17, 0.028);
  cairo_rectangle(cr, -0.035, -0.85, 0.07, 0.03);
  cairo_fill(cr);
  for (int i = 0; i < 7; ++i) {
    double y0 = -0.24 - i * 0.09, y1 = y0 - 0.09;
    auto halfW = [](double y) { return 0.02 + 0.28 * std::pow(std::max(0.0, (y + 0.92) / 0.92), 2.2); };
    double w0 = halfW(y0), w1 = halfW(y1);
    cairo_move_to(cr, -w0, y0);
    cairo_line_to(cr, w1, y1);
    cairo_move_to(cr, w0, y0);
    cairo_line_to(cr, -w1, y1);
  }
  cairo_set_line_width(cr, 0.008);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -0.88);
  cairo_line_to(cr, 0, -1.0);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
}

void geraniumPot(cairo_t* cr, Rng& rng, double x, double base, double s, Col bloom, Col leafC) {
  // A terracotta pot standing on `base`, a mound of leaves and red heads over it; `s` tall.
  for (int i = 0; i < 9; ++i) {
    double a = -kPi / 2 + (i - 4) * 0.33 + rng.range(-0.1, 0.1);
    leaf(cr, x, base - s * 0.42, s * rng.range(0.3, 0.42), a, mix(leafC, hex("#2f5a22"), rng.uni() * 0.5), 0.55);
  }
  for (int i = 0; i < 5; ++i) {
    Pt p{x + s * rng.range(-0.3, 0.3), base - s * rng.range(0.6, 0.95)};
    for (int k = 0; k < 6; ++k) {
      Pt q = p + polar(s * 0.06, k * 1.05 + rng.range(0, 0.5));
      flower(cr, rng, q.x, q.y, s * rng.range(0.035, 0.05), 5, mix(bloom, hex("#ff6b6b"), rng.uni() * 0.4), hex("#f7d26a"), 0.8);
    }
  }
  cairo_move_to(cr, x - s * 0.26, base - s * 0.42);
  cairo_line_to(cr, x + s * 0.26, base - s * 0.42);
  cairo_line_to(cr, x + s * 0.19, base);
  cairo_line_to(cr, x - s * 0.19, base);
  cairo_close_path(cr);
  fillLinear(cr, hex("#d9814f"), hex("#9c4a24"), x - s * 0.26, 0, x + s * 0.26, 0);
  cairo_fill(cr);
  cairo_rectangle(cr, x - s * 0.29, base - s * 0.46, s * 0.58, s * 0.07);
  fillLinear(cr, hex("#e59463"), hex("#a8542a"), x - s * 0.29, 0, x + s * 0.29, 0);
  cairo_fill(cr);
}

void ivyLeaf(cairo_t* cr, double x, double y, double s, double angle, Col c) {
  // A five-pointed ivy leaf on its stalk, pointing along `angle`, with pale veins.
  Placed local(cr, x, y, angle);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, s * 0.25, 0);
  setCol(cr, darken(c, 0.2));
  cairo_set_line_width(cr, std::max(0.6, s * 0.05));
  cairo_stroke(cr);
  cairo_translate(cr, s * 0.25, 0);
  const Pt pts[] = {{0.0, 0.0},   {0.05, -0.3}, {0.28, -0.42}, {0.38, -0.2}, {0.62, -0.22},
                    {1.0, 0.0},   {0.62, 0.22}, {0.38, 0.2},   {0.28, 0.42}, {0.05, 0.3}};
  std::vector<Pt> outline;
  for (auto p : pts) outline.push_back({p.x * s, p.y * s});
  smoothClosedPath(cr, outline);
  fillLinear(cr, lighten(c, 0.15), darken(c, 0.25), 0, -s * 0.4, s, s * 0.4);
  cairo_fill(cr);
  for (auto tip : {Pt{1.0, 0.0}, Pt{0.3, -0.38}, Pt{0.3, 0.38}}) {
    cairo_move_to(cr, s * 0.1, 0);
    cairo_line_to(cr, tip.x * s * 0.85, tip.y * s * 0.85);
  }
  setCol(cr, lighten(c, 0.45), 0.7);
  cairo_set_line_width(cr, std::max(0.5, s * 0.025));
  cairo_stroke(cr);
}

void cornerPost(cairo_t* cr, double x, double base, double h, Col iron) {
  // A square iron newel post standing on `base`, `h` to the top of its ball finial.
  const double w = h * 0.16;
  Col hi = lighten(iron, 0.35);
  cairo_rectangle(cr, x - w * 0.8, base - h * 0.08, w * 1.6, h * 0.08);
  fillLinear(cr, hi, darken(iron, 0.2), x - w, 0, x + w, 0);
  cairo_fill(cr);
  cairo_rectangle(cr, x - w / 2, base - h * 0.82, w, h * 0.76);
  fillLinear(cr, hi, darken(iron, 0.25), x - w / 2, 0, x + w / 2, 0);
  cairo_fill(cr);
  for (double f : {0.25, 0.7}) {
    cairo_rectangle(cr, x - w * 0.7, base - h * f - h * 0.025, w * 1.4, h * 0.05);
    fillLinear(cr, hi, darken(iron, 0.2), x - w, 0, x + w, 0);
    cairo_fill(cr);
  }
  cairo_arc(cr, x, base - h * 0.89, w * 0.62, 0, 2 * kPi);
  fillRadial(cr, iron, x, base - h * 0.89, w * 0.62, 0.5, 0.2);
  cairo_fill(cr);
  cairo_move_to(cr, x - w * 0.12, base - h * 0.95);
  cairo_line_to(cr, x, base - h);
  cairo_line_to(cr, x + w * 0.12, base - h * 0.95);
  cairo_close_path(cr);
  setCol(cr, iron);
  cairo_fill(cr);
}

void railingEnd(cairo_t* cr, double x, double y, double w, double h, int side, bool atEnd, Col iron, bool longScroll) {
  cairo_save(cr);
  // The balustrade's own frame: along +x, its inner edge at +y.
  bool vertical = side == 1 || side == 3;
  double L = vertical ? h : w, D = vertical ? w : h;
  cairo_translate(cr, x, y);
  if (side == 1) { cairo_translate(cr, w, 0); cairo_rotate(cr, kPi / 2); }
  else if (side == 2) { cairo_translate(cr, w, h); cairo_rotate(cr, kPi); }
  else if (side == 3) { cairo_translate(cr, 0, h); cairo_rotate(cr, -kPi / 2); }
  double px = atEnd ? L : 0, out = atEnd ? 1 : -1, bar = std::max(1.2, D * 0.035);
  Col hi = lighten(iron, 0.35);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A C-scroll bulging out beyond the post and curling in on itself, as a balustrade ends.
  double reach = D * (longScroll ? 0.8 : 0.55);
  auto scrollPath = [&] {
    cairo_move_to(cr, px, D * 0.16);
    cairo_curve_to(cr, px + out * reach * 0.9, D * 0.12, px + out * reach * 1.05, D * 0.7, px + out * reach * 0.45, D * 0.72);
    Pt c{px + out * reach * 0.45, D * 0.56};
    double r = D * 0.16, a = kPi / 2;
    for (int i = 0; i < 22; ++i) {
      a += out * 0.4;
      r *= 0.92;
      cairo_line_to(cr, c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
  };
  scrollPath();
  setCol(cr, iron);
  cairo_set_line_width(cr, bar * 1.2);
  cairo_stroke(cr);
  scrollPath();
  setCol(cr, hi);
  cairo_set_line_width(cr, bar * 0.35);
  cairo_stroke(cr);
  // The post, with a ball finial at each end.
  cairo_rectangle(cr, px - bar * 1.3, D * 0.1, bar * 2.6, D * 0.74);
  fillLinear(cr, hi, darken(iron, 0.2), px - bar * 1.3, 0, px + bar * 1.3, 0);
  cairo_fill(cr);
  for (double fy : {D * 0.1, D * 0.84}) {
    cairo_arc(cr, px, fy, bar * 2.0, 0, 2 * kPi);
    fillRadial(cr, iron, px, fy, bar * 2.0, 0.5, 0.2);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void withPaleRim(cairo_t* cr, double x, double y, double w, double h, double r, Col rim, double alpha,
                 const std::function<void()>& body, bool under) {
  cairo_save(cr);
  // Only the box round the motif is worked on, so that the rim costs little.
  cairo_rectangle(cr, x - r, y - r, w + 2 * r, h + 2 * r);
  cairo_clip(cr);
  cairo_push_group(cr);
  cairo_push_group(cr);
  body();
  cairo_pattern_t* art = cairo_pop_group(cr);
  // The rim is the motif's shape spread a little every way, in one pale tone.
  cairo_push_group(cr);
  // A wide rim is spread in two rings, so that it stays smooth.
  const int rings = r > 3 ? 2 : 1;
  for (int i = 0; i < (alpha > 0 && r > 0 ? 8 * rings : 0); ++i) {
    Pt d = polar(r * (i < 8 ? 1.0 : 0.5), i * kPi / 4 + (i < 8 ? 0 : kPi / 8));
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -d.x, -d.y);
    cairo_pattern_set_matrix(art, &m);
    setCol(cr, rim);
    cairo_mask(cr, art);
  }
  cairo_pattern_t* spread = cairo_pop_group(cr);
  cairo_matrix_t id;
  cairo_matrix_init_identity(&id);
  cairo_pattern_set_matrix(art, &id);
  cairo_set_source(cr, spread);
  cairo_paint_with_alpha(cr, alpha);
  cairo_set_source(cr, art);
  cairo_paint(cr);
  cairo_pattern_destroy(spread);
  cairo_pattern_destroy(art);
  cairo_pop_group_to_source(cr);
  if (under) cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
  cairo_paint(cr);
  cairo_restore(cr);
}

void stoneKerb(cairo_t* cr, double x, double y, double w, double h, double joint) {
  // The lit top face, then the front in shade, then the joints between the blocks.
  const double top = h * 0.35;
  cairo_rectangle(cr, x, y, w, top);
  fillLinear(cr, hex("#f1eadc"), hex("#ddd3c2"), 0, y, 0, y + top);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y + top, w, h - top);
  fillLinear(cr, hex("#cfc4b1"), hex("#a99d8a"), 0, y + top, 0, y + h);
  cairo_fill(cr);
  const int n = std::max(1, int(std::lround(w / joint)));
  for (int i = 1; i < n; ++i) {
    double jx = x + w * i / n + joint * 0.12 * std::sin(i * 2.3);
    cairo_move_to(cr, jx, y);
    cairo_line_to(cr, jx, y + h);
  }
  setCol(cr, hex("#8c8070"), 0.55);
  cairo_set_line_width(cr, std::max(0.6, h * 0.05));
  cairo_stroke(cr);
  cairo_move_to(cr, x, y + top);
  cairo_line_to(cr, x + w, y + top);
  setCol(cr, hex("#ffffff"), 0.5);
  cairo_set_line_width(cr, std::max(0.5, h * 0.03));
  cairo_stroke(cr);
}

}  // namespace art
