// Lavender stems of three kinds and the raffia that ties them in bunches.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

void drawStem(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem, int kind,
              bool leaves, const StemShape* shape) {
  Placed local(cr, x, y, angle);
  // The stem runs along -y from the foot; it bows its own way.
  double bend = rng.range(-0.14, 0.14) * len;
  if (shape) bend = shape->bow * len;
  auto at = [&](double t) { return Pt{bend * t * t, -len * t}; };
  auto dir = [&](double t) { return std::atan2(-len, 2 * bend * t); };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  double spikeFrom = kind == 2 ? rng.range(0.86, 0.9) : kind == 1 ? rng.range(0.5, 0.6) : rng.range(0.55, 0.7);
  if (shape && shape->spikeFrom > 0) spikeFrom = kind == 2 ? spikeFrom - 0.1 : shape->spikeFrom;
  cairo_move_to(cr, 0, 0);
  for (int i = 1; i <= 10; ++i) cairo_line_to(cr, at(spikeFrom * i / 10).x, at(spikeFrom * i / 10).y);
  setCol(cr, stem);
  cairo_set_line_width(cr, std::max(0.8, len * 0.012));
  if (shape) {
    // A stalk thickens towards its foot: its lower half drawn again, wider and darker.
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    for (int i = 1; i <= 5; ++i) cairo_line_to(cr, at(spikeFrom * i / 12).x, at(spikeFrom * i / 12).y);
    setCol(cr, darken(stem, 0.12));
    cairo_set_line_width(cr, std::max(1.1, len * 0.018));
  }
  cairo_stroke(cr);
  if (leaves)
    for (int k = 0; k < 2; ++k) {
      Pt p = at(rng.range(0.05, 0.2));
      for (int sd = -1; sd <= 1; sd += 2)
        leaf(cr, p.x, p.y, len * rng.range(0.16, 0.26), dir(0.1) + sd * rng.range(0.35, 0.6), mix(stem, hex("#4f6a46"), 0.35), 0.12,
             false);
    }
  // Colour deepens towards the tip, each whorl a little its own.
  const Col tipC = mix(bloom, hex("#4a3a8a"), rng.range(0.25, 0.45)), baseC = mix(bloom, hex("#b8a0e0"), rng.range(0.1, 0.35));
  if (kind == 2) {
    // French lavender: a short plump head of tight scales, with pale bracts standing up
    // from its top like ears.
    Pt h0 = at(spikeFrom), h1 = at(1.0);
    double hl = std::hypot(h1.x - h0.x, h1.y - h0.y), ha = dir(0.9);
    Pt hc = (h0 + h1) * 0.5;
    for (int sd = -1; sd <= 1; sd += 2) {
      Placed ear(cr, h1.x, h1.y, ha + sd * rng.range(0.25, 0.5));
      cairo_move_to(cr, 0, 0);
      double el = hl * rng.range(0.6, 0.85);
      cairo_curve_to(cr, el * 0.4, -el * 0.22, el * 0.9, -el * 0.18, el, 0);
      cairo_curve_to(cr, el * 0.9, el * 0.18, el * 0.4, el * 0.22, 0, 0);
      setCol(cr, mix(bloom, hex("#c9a0e8"), 0.5), 0.95);
      cairo_fill(cr);
    }
    {
      Placed head(cr, hc.x, hc.y, ha);
      cairo_scale(cr, 1.0, 0.5);
      cairo_arc(cr, 0, 0, hl * 0.55, 0, 2 * kPi);
    }
    fillRadial(cr, tipC, hc.x, hc.y, hl * 0.5, 0.2, 0.3);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
      Pt q = h0 + (h1 - h0) * (0.15 + 0.17 * i);
      for (int sd = -1; sd <= 1; sd += 2) {
        Pt e = q + polar(hl * 0.16, ha + sd * 1.9);
        cairo_move_to(cr, q.x, q.y);
        cairo_line_to(cr, e.x, e.y);
      }
    }
    setCol(cr, darken(tipC, 0.35), 0.7);
    cairo_set_line_width(cr, std::max(0.5, len * 0.006));
    cairo_stroke(cr);
    return;
  }
  // True lavender has whorls apart, the lowest far down; lavandin a long dense spike.
  const int whorls = kind == 1 ? rng.irange(10, 14) : rng.irange(6, 9);
  const double fat = rng.range(0.8, 1.2) * (kind == 1 ? 0.85 : 1.0);
  for (int i = 0; i < whorls; ++i) {
    double u = double(i) / (whorls - 1);
    double t = kind == 1 ? spikeFrom + (0.99 - spikeFrom) * u : spikeFrom + (0.99 - spikeFrom) * (1 - std::pow(1 - u, 1.8));
    if (kind == 0 && i == 0) t = spikeFrom - rng.range(0.06, 0.12);
    Pt c = at(t);
    double a = dir(t), s = len * 0.048 * fat * (1.0 - 0.5 * u) * rng.range(0.85, 1.15);
    Col wc = mix(baseC, tipC, u);
    // The calyx, then florets fanned round it, the back ones in shade.
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, a);
    cairo_scale(cr, 1.0, 0.75);
    cairo_arc(cr, 0, 0, s * 0.8, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, mix(darken(wc, 0.4), stem, 0.3));
    cairo_fill(cr);
    const int m = rng.irange(4, 6);
    for (int pass = 0; pass < 2; ++pass)
      for (int k = 0; k < m; ++k) {
        double fa = a + (k - (m - 1) / 2.0) * (pass ? 0.55 : 0.75) + rng.range(-0.15, 0.15);
        Pt q = c + polar(s * (pass ? 0.75 : 0.6), fa);
        {
          Placed fl(cr, q.x, q.y, fa);
          cairo_scale(cr, 1.0, 0.55);
          cairo_arc(cr, 0, 0, s * (pass ? 0.55 : 0.62), 0, 2 * kPi);
        }
        Col fc = mix(wc, lighten(wc, 0.3), rng.uni() * 0.7);
        setCol(cr, pass ? fc : darken(fc, 0.2));
        cairo_fill(cr);
      }
  }
}

}  // namespace

void lavenderStem(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem, int kind,
                  bool leaves) {
  drawStem(cr, rng, x, y, len, angle, bloom, stem, kind, leaves, nullptr);
}

void lavenderStem(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem, int kind,
                  bool leaves, const StemShape& shape) {
  drawStem(cr, rng, x, y, len, angle, bloom, stem, kind, leaves, &shape);
}

void raffiaTie(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  // Turns of twine round the bunch, then a loose bow with long frayed tails; `s` across.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 4; ++k) {
    double y = (k - 1.5) * s * 0.08;
    cairo_move_to(cr, -s * 0.5, y + rng.range(-0.01, 0.01) * s);
    cairo_curve_to(cr, -s * 0.2, y + s * 0.05, s * 0.2, y + s * 0.05, s * 0.5, y);
  }
  setCol(cr, darken(c, 0.15));
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke_preserve(cr);
  setCol(cr, c);
  cairo_set_line_width(cr, s * 0.045);
  cairo_stroke(cr);
  for (int sd = -1; sd <= 1; sd += 2) {
    // A loop and a tail each side.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, sd * s * 0.35, -s * 0.45, sd * s * 0.75, -s * 0.15, sd * s * 0.08, s * 0.02);
    cairo_move_to(cr, 0, s * 0.02);
    cairo_curve_to(cr, sd * s * 0.15, s * 0.3, sd * s * 0.3, s * 0.5, sd * s * rng.range(0.3, 0.5), s * rng.range(0.75, 0.95));
  }
  setCol(cr, darken(c, 0.2));
  cairo_set_line_width(cr, s * 0.06);
  cairo_stroke_preserve(cr);
  setCol(cr, c);
  cairo_set_line_width(cr, s * 0.035);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, s * 0.07, 0, 2 * kPi);
  setCol(cr, darken(c, 0.1));
  cairo_fill(cr);
}

}  // namespace art
