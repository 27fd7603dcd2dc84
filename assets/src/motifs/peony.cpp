// The garden peony seen three-quarters: a deep cup of broad ruffled guard petals round a
// dome of crumpled petals; its round bud and its cut, three-lobed leaves.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// A petal from `base` along `a`: a broad rounded fan whose rim waves softly in `scallops`
// broad ruffles, with a shallow notch at its tip (never the pinked teeth of a carnation).
void ruffledPetal(cairo_t* cr, Rng& rng, Pt base, double a, double len, double halfAngle, int scallops) {
  const double ph = rng.range(0, 6.3), amp = rng.range(0.025, 0.045), notch = rng.range(0.0, 0.06);
  const int n = 36;
  cairo_move_to(cr, base.x, base.y);
  for (int i = 0; i <= n; ++i) {
    double u = double(i) / n, t = a - halfAngle + 2 * halfAngle * u;
    double rim = len * (0.72 + 0.28 * std::sqrt(std::sin(kPi * u))) * (1 + amp * std::sin(scallops * 2 * kPi * u + ph)) *
                 (1 - notch * std::exp(-std::pow((u - 0.5) / 0.07, 2)));
    Pt q = base + polar(rim, t);
    cairo_line_to(cr, q.x, q.y);
  }
  cairo_close_path(cr);
}

void shadePetal(cairo_t* cr, Pt from, Pt to, Col deep, Col light, double lineW, Col line) {
  // Deep at the heart, turning pale only over the outer part of the petal.
  cairo_pattern_t* g = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  Col mid = mix(deep, light, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0, deep.r, deep.g, deep.b);
  cairo_pattern_add_color_stop_rgb(g, 0.4, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(g, 0.8, light.r * 0.97 + deep.r * 0.03, light.g * 0.97 + deep.g * 0.03, light.b * 0.97 + deep.b * 0.03);
  cairo_pattern_add_color_stop_rgb(g, 1, light.r, light.g, light.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setCol(cr, line, 0.25);
  cairo_set_line_width(cr, lineW);
  cairo_stroke(cr);
}

// The petal traced last, first laid as a soft shadow a little towards `away` on what lies
// beneath, so that the gap along its edge reads as a fold in shade; the path is kept.
void castShadow(cairo_t* cr, Pt away, double r, Col shade) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  for (int k = 2; k >= 1; --k) {
    cairo_save(cr);
    cairo_translate(cr, away.x * r * 0.03 * k, away.y * r * 0.03 * k);
    cairo_append_path(cr, path);
    setCol(cr, shade, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

}  // namespace

void gardenPeony(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  cairo_save(cr);
  // Each bloom its own pose: turned, seen more or less from the side, more or less open.
  cairo_translate(cr, cx, cy);
  // Some face the viewer, some are seen three-quarters or from the side, the cup's depth
  // foreshortened.
  cairo_rotate(cr, rng.range(-0.6, 0.6));
  cairo_scale(cr, 1.0, rng.chance(0.5) ? rng.range(0.55, 0.75) : rng.range(0.8, 1.0));
  cairo_translate(cr, -cx, -cy);
  // The bloom is drawn apart, so that its light and shade fall on its petals only.
  cairo_rectangle(cr, cx - r * 1.4, cy - r * 1.4, r * 2.8, r * 2.8);
  cairo_clip(cr);
  cairo_push_group(cr);
  const double open = rng.range(0.75, 1.0);
  const bool cupped = rng.chance(0.65);
  // Deep, saturated rose in the folds (never grey), paling to the rim.
  const Col deep = darken(mix(c, hex("#b0245a"), 0.5), 0.18), pale = lighten(c, 0.5), rimLine = darken(c, 0.45);
  const Col shade = darken(mix(c, hex("#9a1f52"), 0.6), 0.3);
  const double lw = std::max(0.5, r * 0.012);
  const double tilt = rng.range(-0.25, 0.25);
  Pt o{cx, cy};
  // The back of the cup: broad guard petals standing up behind, opening outwards.
  const int back = rng.irange(5, 6);
  for (int i = 0; i < back; ++i) {
    double a = -kPi / 2 + tilt + (i - (back - 1) / 2.0) * 0.55 + rng.range(-0.08, 0.08);
    Pt b = o + Pt{0, r * 0.15};
    ruffledPetal(cr, rng, b, a, r * rng.range(0.95, 1.08), 0.42, 3);
    shadePetal(cr, b, b + polar(r, a), deep, lighten(c, 0.3), lw, rimLine);
  }
  // Side guard petals, lying open to left and right.
  for (int sd = -1; sd <= 1; sd += 2) {
    double a = -kPi / 2 + tilt + sd * rng.range(1.45, 1.7);
    Pt b = o + Pt{0, r * 0.2};
    ruffledPetal(cr, rng, b, a, r * rng.range(0.9, 1.0), 0.5, 3);
    castShadow(cr, Pt{0.3 * sd, 1}, r, shade);
    shadePetal(cr, b, b + polar(r, a), deep, lighten(c, 0.25), lw, rimLine);
  }
  // The front of the cup: three or four broad guard petals of their own, opening down and
  // out towards the viewer under the dome, overlapping, wavy at the rim, shaded from the
  // heart; the outer ones first, the middle one last.
  const int front = rng.irange(3, 4);
  std::vector<int> order;
  for (int i = 0; i < front; ++i) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](int p, int q) {
    return std::abs(p - (front - 1) / 2.0) > std::abs(q - (front - 1) / 2.0);
  });
  for (int i : order) {
    double a = kPi / 2 + tilt * 0.5 + (i - (front - 1) / 2.0) * rng.range(0.5, 0.62);
    Pt b = o + Pt{0, r * 0.05};
    double l = r * rng.range(0.88, 1.0);
    ruffledPetal(cr, rng, b, a, l, rng.range(0.38, 0.48), 3);
    castShadow(cr, polar(1, a), r, shade);
    shadePetal(cr, b, b + polar(l, a), deep, mix(c, pale, rng.range(0.45, 0.75)), lw, rimLine);
  }
  // The dome: crumpled petals heaped inside the cup, from the back to the front, each a
  // little cup of its own with a pale ruffled rim and a deep crease beneath it.
  // The hollow of the cup in shade where the dome sits down in it.
  {
    cairo_pattern_t* h = cairo_pattern_create_radial(cx, cy - r * 0.1, r * 0.1, cx, cy - r * 0.1, r * 0.62);
    cairo_pattern_add_color_stop_rgba(h, 0, shade.r, shade.g, shade.b, 0.45);
    cairo_pattern_add_color_stop_rgba(h, 1, shade.r, shade.g, shade.b, 0);
    cairo_set_source(cr, h);
    cairo_arc(cr, cx, cy - r * 0.1, r * 0.62, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(h);
  }
  // The ball: broad incurved petals heaped from the back of the dome to its front, each a
  // little cup with a pale rim over the shade of the one behind.
  const int heap = int(rng.irange(15, 19) * open);
  for (int i = 0; i < heap; ++i) {
    double u = double(i) / (heap - 1);
    double row = -0.6 + 0.9 * u;  // from the back of the dome towards the front
    double x = cx + r * rng.range(-0.42, 0.42) * (1 - 0.35 * std::abs(row)) + r * tilt * 0.2;
    double y = cy + r * row * 0.5;
    double pr = r * rng.range(0.28, 0.4) * (1 - 0.2 * u);
    double a = -kPi / 2 + rng.range(-0.35, 0.35) + (x - cx) / r * 0.7;
    Pt b{x, y + pr * 0.55};
    ruffledPetal(cr, rng, b, a, pr, rng.range(0.75, 1.0), 2);
    double out = std::min(1.0, std::hypot((x - cx) / (r * 0.5), (y - cy) / (r * 0.45)));
    Col pc = mix(mix(darken(c, 0.1), c, out), pale, rng.range(0.25, 0.6) * (0.4 + 0.6 * out));
    if (i > heap / 4) castShadow(cr, Pt{0, 1}, pr * 2.2, shade);
    shadePetal(cr, b, b + polar(pr, a), mix(deep, shade, 0.3), pc, lw * 0.8, rimLine);
  }
  // Most blooms are cupped: two to four broad petals rise in front from below, hiding the
  // foot of the ball, seen from their paler backs, their rims lit; the rest lie open.
  if (cupped) {
    const int cup = rng.irange(2, 4);
    for (int i = 0; i < cup; ++i) {
      double off = (i - (cup - 1) / 2.0) * r * rng.range(0.32, 0.42);
      Pt b{cx + off + r * tilt * 0.15, cy + r * rng.range(0.62, 0.72)};
      double a = -kPi / 2 + off / r * 0.9 + rng.range(-0.1, 0.1);
      double l = r * rng.range(0.62, 0.78);
      ruffledPetal(cr, rng, b, a, l, rng.range(0.6, 0.75), 3);
      castShadow(cr, Pt{0, -1}, r, shade);
      shadePetal(cr, b, b + polar(l, a), mix(c, deep, 0.45), mix(c, pale, rng.range(0.55, 0.8)), lw, rimLine);
    }
  }
  cairo_pattern_t* bloom = cairo_pop_group(cr);
  cairo_set_source(cr, bloom);
  cairo_paint(cr);
  // Volume: the heart deep down among the crumpled petals, the underside of the cup in
  // shade, and a soft light on the upper heart of the dome.
  auto shadeBy = [&](double x, double y, double r0, double r1, std::initializer_list<std::pair<double, double>> stops,
                     Col k) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r0, x, y, r1);
    for (auto& st : stops) cairo_pattern_add_color_stop_rgba(g, st.first, k.r, k.g, k.b, st.second);
    cairo_set_source(cr, g);
    cairo_mask(cr, bloom);
    cairo_pattern_destroy(g);
  };
  const Col heart = darken(mix(c, hex("#c2185b"), 0.65), 0.1);
  shadeBy(cx, cy - r * 0.02, 0, r * 0.55, {{0, 0.45}, {0.45, 0.2}, {1, 0}}, heart);
  shadeBy(cx - r * 0.2, cy - r * 0.45, r * 0.75, r * 1.4, {{0, 0}, {1, 0.25}}, shade);
  shadeBy(cx - r * 0.1, cy - r * 0.3, 0, r * 0.42, {{0, 0.22}, {1, 0}}, Col{1, 1, 1});
  cairo_pattern_destroy(bloom);
  cairo_restore(cr);
}

void peonyBud(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c, Col leafC) {
  Placed local(cr, cx, cy, angle);
  // A tight ball, green below and flushed crimson where the petals show at its top, held in
  // matt sepals at the end of a long bowed stalk; a bud just opening shows a crumpled tip of
  // colour. Nothing glossy.
  const Col stalkC = mix(darken(leafC, 0.15), hex("#7a3a3a"), 0.25);
  const double bow = rng.range(-0.6, 0.6) * r, reach = r * rng.range(3.6, 4.6);
  cairo_move_to(cr, 0, r * 0.5);
  cairo_curve_to(cr, bow, r * 1.6, -bow, reach * 0.7, bow * 0.5, reach);
  setCol(cr, stalkC);
  cairo_set_line_width(cr, std::max(1.2, r * 0.22));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const Col green = mix(leafC, hex("#8aa05a"), 0.3), flush = mix(c, darken(c, 0.25), 0.5);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -r, 0, r);
    cairo_pattern_add_color_stop_rgb(g, 0, flush.r, flush.g, flush.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, mix(flush, green, 0.4).r, mix(flush, green, 0.4).g, mix(flush, green, 0.4).b);
    cairo_pattern_add_color_stop_rgb(g, 1, darken(green, 0.15).r, darken(green, 0.15).g, darken(green, 0.15).b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  if (rng.chance(0.5)) {
    for (int k = 0; k < 3; ++k) {
      ruffledPetal(cr, rng, {r * (k - 1) * 0.28, -r * 0.1}, -kPi / 2 + (k - 1) * 0.4, r * 0.85, 0.5, 2);
      setCol(cr, mix(c, lighten(c, 0.2), 0.3 * k));
      cairo_fill(cr);
    }
  }
  // Sepals: broad rounded cups from the stalk's end, and one or two thin ones reaching up.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, 0, r * 0.95);
    cairo_curve_to(cr, sd * r * 1.15, r * 0.75, sd * r * 1.1, -r * 0.05, sd * r * 0.45, -r * 0.35);
    cairo_curve_to(cr, sd * r * 0.55, r * 0.1, sd * r * 0.35, r * 0.6, 0, r * 0.95);
    cairo_close_path(cr);
    setCol(cr, darken(green, 0.08 + 0.08 * (sd > 0)));
    cairo_fill(cr);
  }
  Pt tip = polar(r * rng.range(1.1, 1.4), -kPi / 2 + rng.range(-0.6, 0.6));
  cairo_move_to(cr, r * 0.1, r * 0.8);
  cairo_curve_to(cr, tip.x * 0.3 + r * 0.3, r * 0.2, tip.x, tip.y * 0.6, tip.x, tip.y);
  setCol(cr, darken(green, 0.1));
  cairo_set_line_width(cr, std::max(0.8, r * 0.12));
  cairo_stroke(cr);
}

void peonyLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c, bool underside) {
  Placed local(cr, x, y, angle);
  if (underside) c = mix(c, hex("#b4c6a8"), 0.72);
  // A red-tinged stalk forking in three, each fork bearing two or three long, narrow,
  // glossy leaflets.
  const double stalk = len * 0.28;
  const Col red = mix(darken(c, 0.2), hex("#8a3a3a"), 0.35);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, stalk, 0);
  setCol(cr, red);
  cairo_set_line_width(cr, std::max(0.8, len * 0.018));
  cairo_stroke(cr);
  for (int k = -1; k <= 1; ++k) {
    double a = k * rng.range(0.6, 0.85);
    double fork = len * (k ? 0.06 : 0.15);
    Pt f = Pt{stalk, 0} + polar(fork, a);
    cairo_move_to(cr, stalk, 0);
    cairo_line_to(cr, f.x, f.y);
    setCol(cr, red);
    cairo_set_line_width(cr, std::max(0.6, len * 0.012));
    cairo_stroke(cr);
    // Long, smooth, pointed leaflets, each on its own short stalk and spread apart, so that
    // the leaf reads as divided rather than as a palmate, toothed vine leaf.
    int n = k ? 2 : 3;
    for (int j = 0; j < n; ++j) {
      double la = a + (j - (n - 1) / 2.0) * rng.range(0.45, 0.6);
      Pt at = f + polar(len * 0.04, la);
      double l = (len - stalk - fork) * rng.range(0.78, 1.0) * (n == 3 && j != 1 ? 0.85 : 0.95);
      Col lc = mix(c, j % 2 ? darken(c, 0.15) : lighten(c, 0.06), 0.7);
      leaf(cr, at.x, at.y, l, la, lc, 0.22, true);
    }
  }
}

}  // namespace art
