// Bohemian pieces: a radiant sun, a rainbow arch, a rattan hoop and a macramé cord with
// its knots and fringe.
#include "motifs.h"

#include <algorithm>

namespace art {

void radiantSun(cairo_t* cr, double cx, double cy, double r, double rot, Col disc, Col ray) {
  cairo_save(cr);
  // A warm glow behind it, so that it shines instead of hanging like a plate.
  {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 1.8);
    Col w = hex("#ffd27a");
    cairo_pattern_add_color_stop_rgba(g, 0, w.r, w.g, w.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.5, w.r, w.g, w.b, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, w.r, w.g, w.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r * 1.8, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Rays long and short in turn, each its own length, tapering to a point and fading into
  // the light towards it.
  const int n = 18;
  for (int i = 0; i < n; ++i) {
    double vary = 1 + 0.14 * std::sin(i * 2.39 + rot * 7.0);
    double a = rot + i * 2 * kPi / n, len = r * (i % 2 ? 1.4 : 1.85) * vary, hw = kPi / n * (i % 2 ? 0.45 : 0.62);
    Pt b0 = Pt{cx, cy} + polar(r * 0.95, a - hw), b1 = Pt{cx, cy} + polar(r * 0.95, a + hw), t = Pt{cx, cy} + polar(len, a);
    Pt m0 = Pt{cx, cy} + polar(r * 1.2 + (len - r) * 0.35, a - hw * 0.55), m1 = Pt{cx, cy} + polar(r * 1.2 + (len - r) * 0.35, a + hw * 0.55);
    cairo_move_to(cr, b0.x, b0.y);
    cairo_curve_to(cr, m0.x, m0.y, m0.x, m0.y, t.x, t.y);
    cairo_curve_to(cr, m1.x, m1.y, m1.x, m1.y, b1.x, b1.y);
    cairo_close_path(cr);
    Col c = i % 2 ? lighten(ray, 0.2) : ray, tip = lighten(hex("#e9a84a"), 0.25);
    Pt base = Pt{cx, cy} + polar(r, a);
    cairo_pattern_t* g = cairo_pattern_create_linear(base.x, base.y, t.x, t.y);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, tip.r, tip.g, tip.b, 0.75);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // The disc, bright at its heart and deepening to its rim.
  {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, r * 0.05, cx, cy, r);
    Col h = lighten(disc, 0.55), d = darken(disc, 0.08);
    cairo_pattern_add_color_stop_rgb(g, 0, h.r, h.g, h.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, disc.r, disc.g, disc.b);
    cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_arc(cr, cx, cy, r * 0.97, 0, 2 * kPi);
  setCol(cr, lighten(disc, 0.4), 0.6);
  cairo_set_line_width(cr, std::max(0.6, r * 0.04));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void rainbowArch(cairo_t* cr, double cx, double cy, double r, double angle, const std::vector<Col>& bands) {
  Placed local(cr, cx, cy, angle);
  // Bands from the outside in, with a sliver of gap between them; the arch opens downwards.
  const size_t n = bands.size();
  const double bw = r / (n + 1.2);
  for (size_t i = 0; i < n; ++i) {
    double ro = r - i * bw, ri = ro - bw * 0.84;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, ro, kPi, 2 * kPi);
    cairo_arc_negative(cr, 0, 0, ri, 2 * kPi, kPi);
    cairo_close_path(cr);
    setCol(cr, bands[i]);
    cairo_fill(cr);
  }
}

void rattanHoop(cairo_t* cr, double cx, double cy, double r, Col c) {
  cairo_save(cr);
  const double w = r * 0.1;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, darken(c, 0.25));
  cairo_set_line_width(cr, w * 1.15);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  // The cane wrapped round it, strand after strand at a slant.
  const int n = int(2 * kPi * r / (w * 0.55));
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * kPi / n;
    Pt o = Pt{cx, cy} + polar(r + w * 0.5, a), in = Pt{cx, cy} + polar(r - w * 0.5, a + 0.6 * w / r);
    cairo_move_to(cr, o.x, o.y);
    cairo_line_to(cr, in.x, in.y);
  }
  setCol(cr, darken(c, 0.35), 0.7);
  cairo_set_line_width(cr, std::max(0.5, w * 0.12));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - w * 0.15, kPi * 1.05, kPi * 1.6);
  setCol(cr, lighten(c, 0.35), 0.6);
  cairo_set_line_width(cr, std::max(0.5, w * 0.18));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void macrameCord(cairo_t* cr, Rng& rng, const std::vector<Pt>& path, Pt inward, double knotEvery, double fringe,
                 double width, Col c) {
  if (path.size() < 2) return;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Col shade = darken(c, 0.3);
  // The fringe under the cord: bunches of threads hanging from each knot towards the photo.
  std::vector<std::pair<Pt, double>> knots;
  alongPath(path, knotEvery, knotEvery * 0.5, [&](Pt p, double a, int) { knots.push_back({p, a}); });
  for (auto& [p, a] : knots) {
    if (fringe <= 0) break;
    int n = 9;
    double len = fringe * rng.range(0.8, 1.1);
    for (int k = 0; k < n; ++k) {
      double off = (k - (n - 1) / 2.0) * width * 0.5;
      Pt top = p + polar(off, a);
      // Gathered at the binding, the threads fall loose and spread a little below it.
      Pt end = top + inward * (len * (1 - 0.08 * std::abs(k - (n - 1) / 2.0) / n)) + polar(off * 0.9, a);
      Pt mid = (top + end) * 0.5 + polar(width * rng.range(-0.4, 0.4), a);
      cairo_move_to(cr, top.x, top.y);
      cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, end.x, end.y);
      setCol(cr, k % 2 ? c : mix(c, shade, 0.3));
      cairo_set_line_width(cr, std::max(0.6, width * 0.32));
      cairo_stroke(cr);
    }
    // A wrap binding the bunch a little below its knot.
    Pt b = p + inward * (len * 0.22);
    Pt b0 = b + polar(width * 2.0, a), b1 = b - polar(width * 2.0, a);
    cairo_move_to(cr, b0.x, b0.y);
    cairo_line_to(cr, b1.x, b1.y);
    setCol(cr, shade);
    cairo_set_line_width(cr, width * 0.7);
    cairo_stroke(cr);
  }
  // Two strands twisted into a rope.
  for (int strand = 0; strand < 2; ++strand) {
    cairo_new_path(cr);
    double run = 0;
    for (size_t i = 0; i < path.size(); ++i) {
      if (i) run += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
      Pt d = i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1];
      double l = std::max(1e-6, std::hypot(d.x, d.y));
      Pt nrm{-d.y / l, d.x / l};
      double ph = run / (width * 2.2) * kPi + strand * kPi;
      Pt q = path[i] + nrm * (std::sin(ph) * width * 0.35);
      if (i) cairo_line_to(cr, q.x, q.y);
      else cairo_move_to(cr, q.x, q.y);
    }
    setCol(cr, shade);
    cairo_set_line_width(cr, width * 1.05);
    cairo_stroke_preserve(cr);
    setCol(cr, strand ? lighten(c, 0.1) : c);
    cairo_set_line_width(cr, width * 0.75);
    cairo_stroke(cr);
  }
  // Square knots: a flat braided lozenge in the cord's own colour, its twist drawn across it.
  for (auto& [p, a] : knots) {
    Placed local(cr, p.x, p.y, a);
    double kw = width * 1.9, kh = width * 1.05;
    cairo_move_to(cr, -kw, 0);
    cairo_line_to(cr, 0, -kh);
    cairo_line_to(cr, kw, 0);
    cairo_line_to(cr, 0, kh);
    cairo_close_path(cr);
    setCol(cr, c);
    cairo_fill_preserve(cr);
    setCol(cr, shade);
    cairo_set_line_width(cr, std::max(0.6, width * 0.16));
    cairo_stroke(cr);
    for (int k = -2; k <= 2; ++k) {
      double x0 = k * kw * 0.32;
      cairo_move_to(cr, x0 - kh * 0.35, -kh * (1 - std::abs(k) * 0.3));
      cairo_line_to(cr, x0 + kh * 0.35, kh * (1 - std::abs(k) * 0.3));
    }
    setCol(cr, shade, 0.8);
    cairo_set_line_width(cr, std::max(0.5, width * 0.12));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace art
