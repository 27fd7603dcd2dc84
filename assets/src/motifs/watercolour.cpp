// Watercolour: washes of thin pigment with wet edges, pigment pooled at the rim and pale
// blooms where water ran back into a drying wash. No outline anywhere.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// A ragged outline round (0, 0) in the current frame: radius rx along x, ry along y.
std::vector<Pt> raggedOval(Rng& rng, double rx, double ry, double rag, int n = 40) {
  std::vector<Pt> p;
  double ph1 = rng.range(0, 6.3), ph2 = rng.range(0, 6.3);
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * kPi / n;
    double k = 1 + rag * (0.6 * std::sin(3 * a + ph1) + 0.4 * std::sin(7 * a + ph2)) + rag * rng.range(-0.35, 0.35);
    p.push_back({rx * k * std::cos(a), ry * k * std::sin(a)});
  }
  return p;
}

void trace(cairo_t* cr, const std::vector<Pt>& p) {
  cairo_move_to(cr, p[0].x, p[0].y);
  for (auto& q : p) cairo_line_to(cr, q.x, q.y);
  cairo_close_path(cr);
}

}  // namespace

void watercolourWashBlob(cairo_t* cr, Rng& rng, double x, double y, double rx, double ry, double angle, Col c,
                         double strength) {
  Placed local(cr, x, y, angle);
  // Three thin glazes, each a little different, so that the overlaps darken unevenly.
  std::vector<Pt> last;
  for (int layer = 0; layer < 3; ++layer) {
    last = raggedOval(rng, rx * (1 - layer * 0.08), ry * (1 - layer * 0.08), 0.07);
    trace(cr, last);
    cairo_pattern_t* g = cairo_pattern_create_radial(-rx * 0.2, -ry * 0.2, 0, 0, 0, std::max(rx, ry));
    Col in = lighten(c, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0, in.r, in.g, in.b, 0.22 * strength);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.42 * strength);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Pigment pooled along the wet edge.
  trace(cr, last);
  setCol(cr, darken(c, 0.25), 0.32 * strength);
  cairo_set_line_width(cr, std::max(0.8, std::min(rx, ry) * 0.07));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // A bloom: water ran back in, pushing pigment out into a pale patch with a darker fringe.
  if (rng.chance(0.6)) {
    Placed bloomAt(cr, rng.range(-0.3, 0.3) * rx, rng.range(-0.3, 0.3) * ry, rng.range(0, kPi));
    auto b = raggedOval(rng, rx * rng.range(0.25, 0.4), ry * rng.range(0.25, 0.4), 0.18, 28);
    trace(cr, b);
    setCol(cr, lighten(c, 0.55), 0.35 * strength);
    cairo_fill_preserve(cr);
    setCol(cr, darken(c, 0.15), 0.25 * strength);
    cairo_set_line_width(cr, std::max(0.6, std::min(rx, ry) * 0.04));
    cairo_stroke(cr);
  }
}

void watercolourBlossom(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c, int petals) {
  double rot = rng.range(0, 2 * kPi);
  for (int i = 0; i < petals; ++i) {
    double a = rot + i * 2 * kPi / petals + rng.range(-0.2, 0.2);
    double len = r * rng.range(0.42, 0.55);
    Pt p = Pt{cx, cy} + polar(len, a);
    Col pc = mix(c, i % 2 ? lighten(c, 0.2) : darken(c, 0.08), rng.uni());
    watercolourWashBlob(cr, rng, p.x, p.y, len * 1.0, len * 0.62, a, pc, 1.0);
  }
  // The heart: wet-in-wet dots of darker pigment bleeding into each other.
  Col heart = mix(darken(c, 0.45), hex("#7a4a2a"), 0.4);
  for (int k = 0; k < 7; ++k) {
    Pt q = Pt{cx, cy} + polar(r * rng.range(0, 0.14), rng.range(0, 2 * kPi));
    cairo_arc(cr, q.x, q.y, r * rng.range(0.05, 0.09), 0, 2 * kPi);
    setCol(cr, heart, 0.45);
    cairo_fill(cr);
  }
}

void watercolourLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // Two strokes of a loaded brush: a pointed wash and a second one half over it.
  for (int k = 0; k < 2; ++k) {
    std::vector<Pt> p;
    double w = len * (k ? 0.14 : 0.2), off = k ? len * 0.03 : 0;
    double ph = rng.range(0, 6.3);
    for (int i = 0; i <= 16; ++i) {
      double t = i / 16.0;
      p.push_back({len * t, -off - w * std::sin(kPi * t) * (1 + 0.12 * std::sin(9 * t + ph))});
    }
    for (int i = 16; i >= 0; --i) {
      double t = i / 16.0;
      p.push_back({len * t, -off + w * std::sin(kPi * t) * (1 + 0.12 * std::sin(7 * t + ph))});
    }
    trace(cr, p);
    setCol(cr, k ? darken(c, 0.1) : c, 0.4);
    cairo_fill_preserve(cr);
    setCol(cr, darken(c, 0.3), 0.25);
    cairo_set_line_width(cr, std::max(0.6, len * 0.02));
    cairo_stroke(cr);
  }
}

void watercolourSplatter(cairo_t* cr, Rng& rng, double x, double y, double r, Col c) {
  int n = rng.irange(4, 9);
  for (int i = 0; i < n; ++i) {
    Pt q = Pt{x, y} + polar(r * std::sqrt(rng.uni()), rng.range(0, 2 * kPi));
    cairo_arc(cr, q.x, q.y, r * rng.range(0.02, 0.07), 0, 2 * kPi);
    setCol(cr, c, rng.range(0.3, 0.6));
    cairo_fill(cr);
  }
}

}  // namespace art
