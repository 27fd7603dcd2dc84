// Watercolour flowers and leaves, each shape one glaze (see wetwash.cpp): no outline
// anywhere, the drawing is only where the pigment dried.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// A ragged outline round (0, 0) in the current frame: radius rx along x, ry along y.
void raggedOval(cairo_t* cr, Rng& rng, double rx, double ry, double rag, int n = 28) {
  std::vector<Pt> p;
  double ph1 = rng.range(0, 6.3), ph2 = rng.range(0, 6.3);
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * kPi / n;
    double k = 1 + rag * (0.6 * std::sin(3 * a + ph1) + 0.4 * std::sin(5 * a + ph2)) + rag * rng.range(-0.3, 0.3);
    p.push_back({rx * k * std::cos(a), ry * k * std::sin(a)});
  }
  smoothClosedPath(cr, p);
}

// A petal from the origin along `a`: narrow at its foot, broad and rounded at its end,
// perhaps a shallow notch there.
void petalShape(cairo_t* cr, Pt o, double a, double len, double wd, double notch) {
  Pt d = polar(1, a), n = polar(1, a + kPi / 2);
  auto P = [&](double u, double v) { return o + d * (len * u) + n * (wd * v); };
  Pt p0 = P(0, 0);
  cairo_move_to(cr, p0.x, p0.y);
  Pt c1 = P(0.3, 0.45), c2 = P(0.75, 0.62), e1 = P(0.97, 0.28);
  cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e1.x, e1.y);
  Pt m = P(1.0 - notch, 0), c3 = P(1.04, 0.14), c4 = P(1.04, -0.14), e2 = P(0.97, -0.28);
  cairo_curve_to(cr, c3.x, c3.y, m.x, m.y + 0.0, m.x, m.y);
  cairo_curve_to(cr, m.x, m.y, c4.x, c4.y, e2.x, e2.y);
  Pt c5 = P(0.75, -0.62), c6 = P(0.3, -0.45);
  cairo_curve_to(cr, c5.x, c5.y, c6.x, c6.y, p0.x, p0.y);
  cairo_close_path(cr);
}

}  // namespace

void watercolourWashBlob(cairo_t* cr, Rng& rng, double x, double y, double rx, double ry, double angle, Col c,
                         double strength) {
  Glaze g;
  g.strength = strength;
  g.bloom = 0.5;
  g.floor = 0.52;
  wetGlaze(cr, rng, [&](cairo_t* t) {
    Placed local(t, x, y, angle);
    raggedOval(t, rng, rx, ry, 0.08);
  }, c, g);
}

void watercolourBlossom(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c, int petals) {
  // Petals laid one by one, each its own glaze, so that they darken where they overlap; a
  // heart of darker pigment dropped in wet and bleeding out.
  double rot = rng.range(0, 2 * kPi);
  for (int i = 0; i < petals; ++i) {
    double a = rot + i * 2 * kPi / petals + rng.range(-0.18, 0.18);
    double len = r * rng.range(0.85, 1.05);
    Col pc = mix(c, i % 2 ? lighten(c, 0.25) : darken(c, 0.06), rng.uni());
    Glaze g;
    g.strength = rng.range(1.1, 1.35);
    g.bloom = 0.3;
    g.gradient = 0.9;
    double wd = len * rng.range(0.5, 0.62), notch = rng.range(0.0, 0.12);
    wetGlaze(cr, rng, [&](cairo_t* t) { petalShape(t, {cx, cy}, a, len, wd, notch); }, pc, g);
  }
  Col heart = mix(darken(c, 0.5), hex("#5a3a4a"), 0.45);
  Glaze hg;
  hg.strength = 0.9;
  hg.bloom = 0;
  hg.rag = 1.6;
  wetGlaze(cr, rng, [&](cairo_t* t) {
    Placed local(t, cx, cy, rot);
    raggedOval(t, rng, r * 0.2, r * 0.17, 0.15);
  }, heart, hg);
  // Stamens: a few dots of ochre round the heart, dropped with the tip of the brush.
  for (int k = 0; k < 9; ++k) {
    Pt q = Pt{cx, cy} + polar(r * rng.range(0.18, 0.3), rng.range(0, 2 * kPi));
    cairo_arc(cr, q.x, q.y, r * rng.range(0.025, 0.045), 0, 2 * kPi);
    setCol(cr, mix(hex("#b07a2a"), hex("#5a3a2a"), rng.uni()), 0.7);
    cairo_fill(cr);
  }
}

void watercolourRose(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  // A loose rose: broad pale outer petals laid round, then a cup of smaller, stronger ones
  // over its heart and a twist of the deepest colour in the middle, each a glaze of its own.
  double rot = rng.range(0, 2 * kPi);
  for (int i = 0; i < 5; ++i) {
    double a = rot + i * 2 * kPi / 5 + rng.range(-0.2, 0.2);
    Glaze g;
    g.strength = rng.range(1.0, 1.2);
    g.bloom = 0.35;
    g.gradient = 0.8;
    double len = r * rng.range(0.85, 1.0);
    wetGlaze(cr, rng, [&](cairo_t* t) { petalShape(t, {cx, cy}, a, len, len * 0.75, 0.05); }, lighten(c, 0.18), g);
  }
  Pt h{cx, cy - r * 0.05};
  for (int i = 0; i < 4; ++i) {
    double a = rot + 0.6 + i * 2 * kPi / 4 + rng.range(-0.25, 0.25);
    Glaze g;
    g.strength = rng.range(1.15, 1.3);
    g.bloom = 0.2;
    double len = r * rng.range(0.5, 0.6);
    wetGlaze(cr, rng, [&](cairo_t* t) { petalShape(t, h, a, len, len * 0.9, 0.0); }, c, g);
  }
  Glaze hg;
  hg.strength = 1.0;
  hg.bloom = 0;
  hg.rag = 0.5;
  const double a0 = rng.range(0, 2 * kPi);
  wetGlaze(cr, rng, [&](cairo_t* t) {
    cairo_new_sub_path(t);
    cairo_arc(t, h.x, h.y, r * 0.24, a0, a0 + 3.6);
    cairo_arc_negative(t, h.x + r * 0.04, h.y, r * 0.12, a0 + 3.4, a0 + 0.2);
    cairo_close_path(t);
  }, darken(c, 0.35), hg);
  wetGlaze(cr, rng, [&](cairo_t* t) {
    Placed local(t, h.x, h.y, rot);
    raggedOval(t, rng, r * 0.1, r * 0.08, 0.2);
  }, darken(c, 0.5), hg);
}

void watercolourLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  // Two strokes of a loaded brush, one each side of a midrib left as bare paper.
  double w = len * rng.range(0.17, 0.24), bendv = rng.range(-0.12, 0.12) * len;
  for (int sd = -1; sd <= 1; sd += 2) {
    Glaze g;
    g.strength = rng.range(0.95, 1.2) * (sd < 0 ? 1.0 : 0.85);
    g.bloom = 0.25;
    g.gradient = 1.0;
    Col lc = sd < 0 ? c : mix(c, hex("#b8c86a"), 0.25);
    wetGlaze(cr, rng, [&](cairo_t* t) {
      Placed local(t, x, y, angle);
      auto mid = [&](double u) { return Pt{len * u, bendv * std::sin(kPi * u)}; };
      const double gap = len * 0.012;
      Pt s = mid(0.04);
      cairo_move_to(t, s.x, s.y + sd * gap);
      for (int i = 1; i <= 12; ++i) {
        double u = 0.04 + 0.96 * i / 12;
        Pt m = mid(u);
        double half = w * std::pow(std::sin(kPi * std::pow(u, 0.8)), 0.9);
        cairo_line_to(t, m.x, m.y + sd * (gap + half));
      }
      for (int i = 12; i >= 0; --i) {
        double u = 0.04 + 0.96 * i / 12;
        Pt m = mid(u);
        cairo_line_to(t, m.x, m.y + sd * gap);
      }
      cairo_close_path(t);
    }, lc, g);
  }
}

void watercolourSprig(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c, Col berry) {
  // A fine stem painted with the tip of the brush, small leaves in pairs along it and perhaps
  // a few berries at its end.
  double bendv = rng.range(-0.15, 0.15) * len;
  auto at = [&](double u) { return Pt{x, y} + polar(len * u, angle) + polar(bendv * std::sin(kPi * u), angle + kPi / 2); };
  Glaze sg;
  sg.strength = 0.9;
  sg.bloom = 0;
  sg.rag = 0.3;
  sg.rim = 0.5;
  wetGlaze(cr, rng, [&](cairo_t* t) {
    const double wdt = std::max(0.8, len * 0.012);
    Pt n = polar(1, angle + kPi / 2);
    for (int i = 0; i <= 10; ++i) {
      Pt p = at(i / 10.0) + n * (wdt * (1 - 0.6 * i / 10.0));
      if (i == 0) cairo_move_to(t, p.x, p.y);
      else cairo_line_to(t, p.x, p.y);
    }
    for (int i = 10; i >= 0; --i) {
      Pt p = at(i / 10.0) - n * (wdt * (1 - 0.6 * i / 10.0));
      cairo_line_to(t, p.x, p.y);
    }
    cairo_close_path(t);
  }, darken(c, 0.15), sg);
  const int pairs = rng.irange(3, 5);
  for (int k = 0; k < pairs; ++k) {
    double u = 0.25 + 0.7 * k / pairs;
    Pt p = at(u);
    double l = len * (0.3 - 0.12 * u) * rng.range(0.85, 1.15);
    for (int sd = -1; sd <= 1; sd += 2) {
      if (rng.chance(0.2)) continue;
      double a = angle + sd * rng.range(0.5, 0.9);
      Glaze g;
      g.strength = rng.range(0.7, 0.95);
      g.bloom = 0.15;
      g.gradient = 1.0;
      wetGlaze(cr, rng, [&](cairo_t* t) {
        Placed local(t, p.x, p.y, a);
        cairo_move_to(t, 0, 0);
        cairo_curve_to(t, l * 0.3, -l * 0.3, l * 0.75, -l * 0.25, l, 0);
        cairo_curve_to(t, l * 0.75, l * 0.25, l * 0.3, l * 0.3, 0, 0);
        cairo_close_path(t);
      }, mix(c, hex("#9ab87a"), rng.uni() * 0.4), g);
    }
  }
  if (berry.a > 0) {
    Pt e = at(1.0);
    for (int k = 0; k < rng.irange(3, 5); ++k) {
      Pt q = e + polar(len * rng.range(0.03, 0.1), rng.range(0, 2 * kPi));
      double br = len * rng.range(0.04, 0.06);
      Glaze g;
      g.strength = 1.0;
      g.bloom = 0;
      g.rim = 1.4;
      g.rag = 0.4;
      wetGlaze(cr, rng, [&](cairo_t* t) { cairo_arc(t, q.x, q.y, br, 0, 2 * kPi); }, berry, g);
    }
  }
}

void watercolourSplatter(cairo_t* cr, Rng& rng, double x, double y, double r, Col c) {
  int n = rng.irange(4, 9);
  for (int i = 0; i < n; ++i) {
    Pt q = Pt{x, y} + polar(r * std::sqrt(rng.uni()), rng.range(0, 2 * kPi));
    double dr = r * rng.range(0.02, 0.06);
    cairo_pattern_t* g = cairo_pattern_create_radial(q.x, q.y, 0, q.x, q.y, dr);
    double a = rng.range(0.35, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0.8, c.r, c.g, c.b, a);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, q.x, q.y, dr, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

}  // namespace art
