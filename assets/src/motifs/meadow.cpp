// The flowers a butterfly garden grows: arching sprays of buddleia, clover heads with their
// trefoil leaves, and the larger open blossoms butterflies settle on (cosmos, coneflower).
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// A point of a stem `len` long from `foot` along `angle`, bowed sideways by `bend` (a
// fraction of its length, growing towards the tip), at t in 0..1; and its direction there.
Pt stemAt(Pt foot, double len, double angle, double bend, double t) {
  return foot + polar(len * t, angle) + polar(len * bend * t * t, angle + kPi / 2);
}
double stemDir(double len, double angle, double bend, double t) {
  Pt d = polar(len, angle) + polar(2 * len * bend * t, angle + kPi / 2);
  return std::atan2(d.y, d.x);
}

void strokeStem(cairo_t* cr, Pt foot, double len, double angle, double bend, double t1, double width, Col c) {
  cairo_move_to(cr, foot.x, foot.y);
  for (int i = 1; i <= 12; ++i) {
    Pt p = stemAt(foot, len, angle, bend, t1 * i / 12.0);
    cairo_line_to(cr, p.x, p.y);
  }
  setCol(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A narrow leaf, grey-green above and paler beneath, the underside showing on one half.
void lanceLeaf(cairo_t* cr, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  double w = len * 0.17;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -w, len * 0.7, -w * 0.7, len, 0);
  cairo_curve_to(cr, len * 0.7, w * 0.7, len * 0.3, w, 0, 0);
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.1), darken(c, 0.18), 0, -w, 0, w);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, w * 0.06, len * 0.7, w * 0.04, len * 0.96, 0);
  cairo_curve_to(cr, len * 0.7, w * 0.6, len * 0.3, w * 0.85, 0, 0);
  setCol(cr, lighten(c, 0.45), 0.45);
  cairo_fill(cr);
}

}  // namespace

void buddleiaSpray(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, double bend, Col bloom,
                   Col stem) {
  const Pt foot{x, y};
  strokeStem(cr, foot, len, angle, bend, 0.98, std::max(0.9, len * 0.022), darken(stem, 0.15));
  // A pair of long leaves or two below the flowers, hanging off the stem.
  for (int k = 0; k < 2; ++k) {
    double t = 0.16 + 0.17 * k;
    Pt p = stemAt(foot, len, angle, bend, t);
    double d = stemDir(len, angle, bend, t);
    for (int s = -1; s <= 1; s += 2)
      if (k == 0 || rng.chance(0.6))
        lanceLeaf(cr, p.x, p.y, len * rng.range(0.26, 0.36) * (k ? 0.8 : 1), d + s * rng.range(0.55, 0.9),
                  mix(stem, hex("#9aa88e"), rng.range(0.2, 0.5)));
  }
  // The panicle: a long tapering cone of tiny florets, the open ones paler at its foot, buds
  // deep at its tip, orange eyes in the open ones.
  // Each cone its own: where it starts, how fat it is and how fast it tapers.
  const double t0 = rng.range(0.3, 0.46), fat = rng.range(0.065, 0.105), taper = rng.range(0.7, 1.4);
  auto across = [&](double u) {
    return len * (0.03 + fat * std::pow(std::sin(kPi * std::min(1.0, 0.18 + u * 0.95)), 0.8) * std::pow(1.08 - u, taper));
  };
  // The mass of the cone first, so that the florets sit on a body of colour.
  cairo_new_path(cr);
  for (int i = 0; i <= 16; ++i) {
    double u = i / 16.0, t = t0 + (1 - t0) * u;
    Pt p = stemAt(foot, len, angle, bend, t) + polar(across(u) * 0.85, stemDir(len, angle, bend, t) - kPi / 2);
    if (i == 0) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
  }
  for (int i = 16; i >= 0; --i) {
    double u = i / 16.0, t = t0 + (1 - t0) * u;
    Pt p = stemAt(foot, len, angle, bend, t) + polar(across(u) * 0.85, stemDir(len, angle, bend, t) + kPi / 2);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  setCol(cr, darken(bloom, 0.28));
  cairo_fill(cr);
  const int n = std::clamp(int(len * 0.9), 30, 140);
  const double fr = std::max(1.1, len * 0.026);
  for (int i = 0; i < n; ++i) {
    double u = std::pow(rng.uni(), 0.85), t = t0 + (1 - t0) * u;
    Pt p = stemAt(foot, len, angle, bend, t) + polar(across(u) * rng.range(-0.95, 0.95), stemDir(len, angle, bend, t) + kPi / 2);
    double r = fr * (1.05 - 0.45 * u) * rng.range(0.8, 1.15);
    Col c = mix(lighten(bloom, 0.22), darken(bloom, 0.22), std::min(1.0, u * 1.1 + rng.range(-0.2, 0.2)));
    if (u > 0.82) {
      // Buds: small closed dots.
      cairo_arc(cr, p.x, p.y, r * 0.6, 0, 2 * kPi);
      setCol(cr, darken(c, 0.1));
      cairo_fill(cr);
      continue;
    }
    double rot = rng.range(0, kPi / 2);
    for (int k = 0; k < 4; ++k) {
      Pt q = p + polar(r * 0.5, rot + k * kPi / 2);
      cairo_arc(cr, q.x, q.y, r * 0.52, 0, 2 * kPi);
      cairo_close_path(cr);
    }
    setCol(cr, c);
    cairo_fill(cr);
    if (rng.chance(0.7)) {
      cairo_arc(cr, p.x, p.y, r * 0.22, 0, 2 * kPi);
      setCol(cr, hex("#f2a23a"));
      cairo_fill(cr);
    }
  }
}

void trefoil(cairo_t* cr, Rng& rng, double x, double y, double s, double angle, Col c) {
  Placed local(cr, x, y, angle);
  for (int k = -1; k <= 1; ++k) {
    double a = -kPi / 2 + k * 2.1 + rng.range(-0.12, 0.12);
    Placed leaflet(cr, 0, 0, a);
    // A rounded leaflet, broadest near its tip, a pale chevron across it.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, s * 0.25, -s * 0.32, s * 0.85, -s * 0.42, s * 0.95, -s * 0.05);
    cairo_curve_to(cr, s * 1.0, s * 0.05, s * 0.9, s * 0.42, s * 0.55, s * 0.36);
    cairo_curve_to(cr, s * 0.3, s * 0.3, s * 0.1, s * 0.15, 0, 0);
    cairo_close_path(cr);
    fillLinear(cr, lighten(c, 0.12), darken(c, 0.15), 0, -s * 0.4, 0, s * 0.4);
    cairo_fill(cr);
    cairo_move_to(cr, s * 0.35, -s * 0.2);
    cairo_curve_to(cr, s * 0.5, -s * 0.05, s * 0.5, s * 0.05, s * 0.35, s * 0.2);
    setCol(cr, lighten(c, 0.5), 0.55);
    cairo_set_line_width(cr, std::max(0.5, s * 0.06));
    cairo_stroke(cr);
  }
}

void cloverHead(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col head, Col stem) {
  const Pt foot{x, y};
  double bend = rng.range(-0.18, 0.18);
  strokeStem(cr, foot, len, angle, bend, 0.92, std::max(0.8, len * 0.028), stem);
  Pt lp = stemAt(foot, len, angle, bend, 0.42);
  double la = stemDir(len, angle, bend, 0.42) + kPi / 2 + (rng.chance(0.5) ? 0.9 : -0.9);
  trefoil(cr, rng, lp.x, lp.y, len * rng.range(0.17, 0.22), la, stem);
  // The head: a ball of small tubular florets pointing out and up from its foot, the lower
  // ones turned down and browning, the top still closed.
  Pt c = stemAt(foot, len, angle, bend, 1.0);
  double up = stemDir(len, angle, bend, 1.0);
  double R = len * rng.range(0.13, 0.21);
  // Heads come round or, seen from the side, taller than wide; the florets are drawn in the
  // head's own frame, x along its axis.
  const double tall = rng.chance(0.4) ? rng.range(1.2, 1.45) : rng.range(0.95, 1.1);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, up);
  cairo_scale(cr, tall, 1);
  cairo_translate(cr, R * (tall - 1) * 0.5 / tall, 0);
  cairo_arc(cr, 0, 0, R * 0.95, 0, 2 * kPi);
  fillRadial(cr, darken(head, 0.15), 0, 0, R, 0.1, 0.35);
  cairo_fill(cr);
  const int n = 34;
  for (int i = 0; i < n; ++i) {
    double a = rng.range(-kPi, kPi) * 0.95;
    double rr = R * std::sqrt(rng.range(0.15, 1.0));
    Pt base = polar(rr * 0.6, a);
    // Lower florets (away from the head's top) hang and darken.
    double low = std::abs(a) / kPi;
    Pt tip = base + polar(R * rng.range(0.32, 0.45), a + (low > 0.6 ? 0.5 : 0.0) * (rng.chance(0.5) ? 1 : -1));
    cairo_move_to(cr, base.x, base.y);
    cairo_line_to(cr, tip.x, tip.y);
    setCol(cr, mix(lighten(head, 0.35), darken(head, 0.25), low * 0.9 + rng.range(-0.1, 0.1)));
    cairo_set_line_width(cr, std::max(0.8, R * 0.2));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A pair of small leaves cupping the head.
  for (int s = -1; s <= 1; s += 2)
    leaf(cr, c.x - std::cos(up) * R * 0.6, c.y - std::sin(up) * R * 0.6, R * 0.8, up + kPi + s * 0.9, stem, 0.3, false);
}

void cosmosBloom(cairo_t* cr, Rng& rng, double cx, double cy, double r, double tilt, double turn, Col petal) {
  // Eight broad petals with notched, ragged tips round a small golden disc; `tilt` squashes
  // the ring towards a three-quarter view along `turn`.
  Placed local(cr, cx, cy, turn);
  cairo_scale(cr, 1, 1 - 0.45 * tilt);
  const int n = 8;
  double rot = rng.range(0, 2 * kPi);
  Col deep = darken(petal, 0.18), pale = lighten(petal, 0.3);
  for (int i = 0; i < n; ++i) {
    double a = rot + i * 2 * kPi / n + rng.range(-0.08, 0.08);
    double len = r * rng.range(0.9, 1.05), w = r * 0.42;
    Placed p(cr, 0, 0, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -w * 0.55, len * 0.85, -w * 0.75, len * 0.98, -w * 0.5);
    // Three small teeth across the tip.
    cairo_line_to(cr, len * 0.93, -w * 0.2);
    cairo_line_to(cr, len * 1.0, 0);
    cairo_line_to(cr, len * 0.93, w * 0.2);
    cairo_line_to(cr, len * 0.98, w * 0.5);
    cairo_curve_to(cr, len * 0.85, w * 0.75, len * 0.3, w * 0.55, 0, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, len, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, deep.r, deep.g, deep.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.45, petal.r, petal.g, petal.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, pale.r, pale.g, pale.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setCol(cr, darken(petal, 0.35), 0.35);
    cairo_set_line_width(cr, std::max(0.5, r * 0.02));
    cairo_stroke(cr);
    // Fine veins down the petal.
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, len * 0.2, 0);
      cairo_line_to(cr, len * 0.8, k * w * 0.28);
    }
    setCol(cr, deep, 0.35);
    cairo_set_line_width(cr, std::max(0.4, r * 0.015));
    cairo_stroke(cr);
  }
  cairo_arc(cr, 0, 0, r * 0.2, 0, 2 * kPi);
  fillRadial(cr, hex("#f2b92e"), 0, 0, r * 0.2, 0.3, 0.35);
  cairo_fill(cr);
  for (int i = 0; i < 14; ++i) {
    Pt p = polar(r * 0.15 * std::sqrt(rng.uni()), rng.range(0, 2 * kPi));
    cairo_arc(cr, p.x, p.y, r * 0.025, 0, 2 * kPi);
    setCol(cr, hex("#a8671c"), 0.8);
    cairo_fill(cr);
  }
}

void coneflower(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col petal) {
  // Seen from the side and a little above: a domed bronze cone with its petals drooping from
  // its rim; `angle` turns the flower (0: its stalk straight down).
  Placed local(cr, cx, cy, angle);
  const int n = 11;
  Col deep = darken(petal, 0.2), pale = lighten(petal, 0.25);
  // Back petals first, short and darker, then the front ones hanging down over the stalk.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      double side = std::cos(kPi * (i + 0.5) / n);  // 1 at the right of the rim, -1 at the left
      double len = r * rng.range(0.85, 1.05) * (pass ? 1.0 : 0.6);
      double droop = kPi / 2 - side * (pass ? 0.95 : 1.35) + rng.range(-0.12, 0.12);
      Placed p(cr, r * 0.38 * side, r * (pass ? 0.05 : -0.06), droop);
      double w = len * (pass ? 0.28 : 0.34);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, len * 0.3, -w, len * 0.85, -w * 0.7, len, -w * 0.15);
      cairo_curve_to(cr, len * 0.98, w * 0.2, len * 0.85, w * 0.6, len * 0.5, w * 0.7);
      cairo_curve_to(cr, len * 0.25, w * 0.7, len * 0.1, w * 0.3, 0, 0);
      cairo_close_path(cr);
      fillLinear(cr, deep, mix(pass ? petal : deep, pale, pass ? 0.5 : 0.1), 0, 0, len, 0);
      cairo_fill_preserve(cr);
      setCol(cr, darken(petal, 0.35), 0.3);
      cairo_set_line_width(cr, std::max(0.5, r * 0.02));
      cairo_stroke(cr);
    }
  // The cone: a dome of spiky bronze florets, lit on top.
  cairo_save(cr);
  cairo_translate(cr, 0, -r * 0.08);
  cairo_scale(cr, 1, 0.78);
  cairo_arc(cr, 0, 0, r * 0.36, kPi * 1.0, kPi * 2.0);
  cairo_curve_to(cr, r * 0.36, r * 0.14, -r * 0.36, r * 0.14, -r * 0.36, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  fillRadial(cr, hex("#c0672a"), -r * 0.08, -r * 0.22, r * 0.4, 0.35, 0.4);
  cairo_fill(cr);
  for (int i = 0; i < 26; ++i) {
    double a = rng.range(kPi, 2 * kPi);
    double rr = r * 0.33 * std::sqrt(rng.uni());
    Pt p{std::cos(a) * rr, -r * 0.08 + std::sin(a) * rr * 0.78};
    cairo_arc(cr, p.x, p.y, r * 0.032, 0, 2 * kPi);
    setCol(cr, rng.chance(0.5) ? hex("#7a3b16") : hex("#f0a640"), 0.85);
    cairo_fill(cr);
  }
}

}  // namespace art
