// A wedding bouquet's fillers and its ribbon: baby's breath, ruscus sprigs and a satin
// ribbon trailing through the greenery.
#include "motifs.h"

#include <algorithm>

namespace art {

void gypsophila(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // Hair-thin forking stems, each ending in a knot of tiny florets.
  int n = rng.irange(4, 6);
  for (int i = 0; i < n; ++i) {
    double a = (i - (n - 1) / 2.0) * 0.32 + rng.range(-0.1, 0.1), l = len * rng.range(0.6, 1.0);
    Pt e = polar(l, a), m = polar(l * 0.5, a * 0.6);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, e.x, e.y);
    setCol(cr, hex("#8a9a7e"));
    cairo_set_line_width(cr, std::max(0.4, len * 0.018));
    cairo_stroke(cr);
    int k = rng.irange(3, 5);
    for (int j = 0; j < k; ++j) {
      Pt f = e + polar(len * rng.range(0.02, 0.09), rng.range(0, 2 * kPi));
      double r = len * rng.range(0.035, 0.055);
      cairo_arc(cr, f.x, f.y, r, 0, 2 * kPi);
      setCol(cr, mix(c, hex("#e9e2d6"), rng.range(0, 0.35)));
      cairo_fill(cr);
    }
  }
}

void ruscusSprig(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.35, -len * 0.04, len * 0.7, len * 0.04, len, 0);
  setCol(cr, darken(c, 0.25));
  cairo_set_line_width(cr, std::max(0.5, len * 0.015));
  cairo_stroke(cr);
  // Narrow pointed leaves alternating up the stem, smaller towards its tip.
  for (int i = 0; i < 7; ++i) {
    double t = 0.12 + i * 0.12, s = i % 2 ? 1 : -1;
    double l = len * 0.26 * (1.15 - t * 0.6);
    leaf(cr, len * t, 0, l, s * rng.range(0.55, 0.8), mix(c, lighten(c, 0.2), rng.uni()), 0.3, false);
  }
  leaf(cr, len * 0.97, 0, len * 0.14, 0, c, 0.3, false);
}

void satinRibbon(cairo_t* cr, const std::vector<Pt>& pts, double width, Col c) {
  if (pts.size() < 2) return;
  // A band whose width breathes as it turns in the light; the narrow places read as twists.
  std::vector<Pt> a, b;
  std::vector<double> shade;
  double run = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    Pt d = i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
    if (i) run += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    double l = std::max(1e-6, std::hypot(d.x, d.y));
    Pt n{-d.y / l, d.x / l};
    // A turn every few widths: narrow where the satin twists, its back showing between.
    double tw = std::cos(run / (width * 2.5));
    double w = width * (0.18 + 0.82 * std::abs(tw)) / 2;
    a.push_back(pts[i] + n * w);
    b.push_back(pts[i] - n * w);
    shade.push_back(tw);
  }
  // Each short stretch filled on its own, lit on the face that turns up.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    cairo_move_to(cr, a[i].x, a[i].y);
    cairo_line_to(cr, a[i + 1].x, a[i + 1].y);
    cairo_line_to(cr, b[i + 1].x, b[i + 1].y);
    cairo_line_to(cr, b[i].x, b[i].y);
    cairo_close_path(cr);
    double t = shade[i];
    setCol(cr, t > 0 ? mix(c, hex("#fffaf4"), 0.6 * t * t) : mix(c, hex("#b27a7c"), -0.85 * t));
    cairo_set_line_width(cr, 0.6);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
  }
  // The fold across each twist, where the face turns over to the back.
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    if ((shade[i - 1] > 0) == (shade[i] > 0)) continue;
    cairo_move_to(cr, a[i].x, a[i].y);
    cairo_line_to(cr, b[i].x, b[i].y);
    setCol(cr, hex("#9c6a6c"), 0.7);
    cairo_set_line_width(cr, std::max(0.6, width * 0.08));
    cairo_stroke(cr);
  }
  // The sheen: a pale line down the middle where the satin faces the light.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    if (shade[i] < 0.55) continue;
    cairo_move_to(cr, pts[i].x, pts[i].y);
    cairo_line_to(cr, pts[i + 1].x, pts[i + 1].y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55 * (shade[i] - 0.55) / 0.45);
    cairo_set_line_width(cr, width * 0.22);
    cairo_stroke(cr);
  }
}

}  // namespace art

namespace art {

void silverDollar(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, len * 0.04, len * 0.7, -len * 0.04, len, 0);
  setCol(cr, hex("#8a7868"));
  cairo_set_line_width(cr, std::max(0.5, len * 0.013));
  cairo_stroke(cr);
  // Round flat leaves on short stalks, alternating, each turned its own way so that some are
  // seen almost edge-on; dusty with a paler bloom towards the middle.
  for (int i = 0; i <= 13; ++i) {
    double t = 0.07 + i * 0.069, sd = i % 2 ? 1 : -1;
    double r = len * 0.078 * (1.15 - t * 0.5);
    Pt foot{len * t, 0}, ctr{len * t + r * 0.3, sd * r * 0.95};
    if (i == 13) ctr = {len * 1.0 + r * 0.6, 0};
    cairo_move_to(cr, foot.x, foot.y);
    cairo_line_to(cr, ctr.x, ctr.y);
    cairo_set_line_width(cr, std::max(0.4, len * 0.009));
    setCol(cr, hex("#8a7868"));
    cairo_stroke(cr);
    double squash = rng.range(0.4, 1.0), tilt = rng.range(-0.8, 0.8);
    Col base = mix(c, darken(c, 0.12), rng.uni());
    cairo_save(cr);
    cairo_translate(cr, ctr.x, ctr.y);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, 1, squash);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(ctr.x - r * 0.25, ctr.y - r * 0.25, 0, ctr.x, ctr.y, r);
    Col hi = lighten(base, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, base.r, base.g, base.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setCol(cr, darken(base, 0.2));
    cairo_set_line_width(cr, std::max(0.4, r * 0.08));
    cairo_stroke(cr);
  }
}

}  // namespace art
