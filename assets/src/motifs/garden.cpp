// The cottage border: rambling roses, rose leaves, foxgloves, delphiniums and hollyhocks.
#include "motifs.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
// A petal from the centre out along +x, `len` long and `wid` wide, its tip notched.
void notchedPetal(cairo_t* cr, double len, double wid, double notch) {
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.25, -wid * 0.7, len * 0.85, -wid * 0.75, len, -wid * 0.28);
  cairo_curve_to(cr, len * (0.96 - notch), -wid * 0.08, len * (0.96 - notch), wid * 0.08, len, wid * 0.28);
  cairo_curve_to(cr, len * 0.85, wid * 0.75, len * 0.25, wid * 0.7, 0, 0);
  cairo_close_path(cr);
}

// A spike's stem from the foot along -y, bowing; `at(t)` is its point at t of its length.
struct Spike {
  double len, bend;
  Pt at(double t) const { return {bend * t * t, -len * t}; }
  double dir(double t) const { return std::atan2(-len, 2 * bend * t); }
};
void spikeStem(cairo_t* cr, const Spike& s, double to, double width, Col c) {
  cairo_move_to(cr, 0, 0);
  for (int i = 1; i <= 10; ++i) cairo_line_to(cr, s.at(to * i / 10).x, s.at(to * i / 10).y);
  setCol(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}
}  // namespace

void ramblerRose(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  // An open rambler seen from the front: five broad notched petals, a second smaller ring
  // between them, and a boss of golden stamens. Paler at the heart, as the old roses fade.
  Placed local(cr, cx, cy, rng.range(0, 2 * kPi));
  const Col edge = darken(c, 0.12), heart = lighten(c, 0.55);
  // Singles, semi-doubles and fuller doubles grow on the same plant.
  const double kind = rng.uni();
  const int rings = kind < 0.25 ? 1 : kind < 0.75 ? 2 : 3;
  for (int ring = 0; ring < rings; ++ring) {
    const double len = r * (ring == 0 ? 1.0 : ring == 1 ? 0.66 : 0.44), off = ring == 1 ? kPi / 5 : 0;
    for (int i = 0; i < 5; ++i) {
      double a = off + i * 2 * kPi / 5 + rng.range(-0.12, 0.12);
      Placed p(cr, 0, 0, a);
      notchedPetal(cr, len * rng.range(0.92, 1.05), len * 0.95, 0.14);
      cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, len);
      Col in = ring ? heart : lighten(c, 0.3);
      cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
      cairo_pattern_add_color_stop_rgb(g, 0.7, c.r, c.g, c.b);
      cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      setCol(cr, darken(c, 0.3), 0.45);
      cairo_set_line_width(cr, std::max(0.5, r * 0.035));
      cairo_stroke(cr);
    }
  }
  // The stamens: a green eye ringed by gold.
  cairo_arc(cr, 0, 0, r * 0.2, 0, 2 * kPi);
  setCol(cr, hex("#e8c04a"));
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    Pt p = polar(r * rng.range(0.18, 0.3), i * 2 * kPi / 12 + rng.range(-0.1, 0.1));
    cairo_arc(cr, p.x, p.y, r * 0.045, 0, 2 * kPi);
    setCol(cr, hex("#b07a1e"));
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, 0, r * 0.09, 0, 2 * kPi);
  setCol(cr, hex("#9aa84a"));
  cairo_fill(cr);
}

void roseLeaflets(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  // A rose leaf: a stalk with two pairs of toothed leaflets and one at its tip, each a
  // shade of its own.
  Placed local(cr, x, y, angle);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, len * 0.8, 0);
  setCol(cr, darken(c, 0.3));
  cairo_set_line_width(cr, std::max(0.6, len * 0.03));
  cairo_stroke(cr);
  auto leaflet = [&](double at, double ang, double l) {
    Placed p(cr, at, 0, ang);
    const double w = l * 0.3;
    const int teeth = 7;
    cairo_move_to(cr, 0, 0);
    for (int k = 1; k <= teeth; ++k) {
      double t0 = double(k - 1) / teeth, t1 = double(k) / teeth;
      auto half = [&](double t) { return w * std::sin(kPi * std::pow(t, 0.8)); };
      cairo_line_to(cr, l * (t0 + t1) / 2, -half((t0 + t1) / 2) * 1.08);
      cairo_line_to(cr, l * t1, -half(t1));
    }
    for (int k = teeth; k >= 1; --k) {
      double t0 = double(k - 1) / teeth, t1 = double(k) / teeth;
      auto half = [&](double t) { return w * std::sin(kPi * std::pow(t, 0.8)); };
      cairo_line_to(cr, l * (t0 + t1) / 2, half((t0 + t1) / 2) * 1.08);
      cairo_line_to(cr, l * t0, half(t0));
    }
    cairo_close_path(cr);
    Col lc = mix(c, rng.chance(0.5) ? hex("#2f5a2a") : hex("#6f9a48"), rng.range(0.0, 0.35));
    fillLinear(cr, lighten(lc, 0.15), darken(lc, 0.2), 0, -w, 0, w);
    cairo_fill(cr);
    cairo_move_to(cr, l * 0.05, 0);
    cairo_line_to(cr, l * 0.85, 0);
    setCol(cr, darken(lc, 0.35), 0.7);
    cairo_set_line_width(cr, std::max(0.4, l * 0.025));
    cairo_stroke(cr);
  };
  for (int k = 0; k < 2; ++k)
    for (int sd = -1; sd <= 1; sd += 2) leaflet(len * (0.25 + 0.28 * k), sd * rng.range(0.7, 1.0), len * (0.34 + 0.04 * k));
  leaflet(len * 0.78, rng.range(-0.1, 0.1), len * 0.42);
}

void foxglove(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem) {
  // A tapering spike of drooping bells hung along one side of the stem, largest at the
  // foot, each a tube flaring to a lipped mouth with a pale, spotted throat; green buds
  // close the tip.
  Placed local(cr, x, y, angle);
  Spike s{len, rng.range(-0.06, 0.06) * len};
  spikeStem(cr, s, 1.0, std::max(0.8, len * 0.02), stem);
  const double face = rng.chance(0.5) ? 1 : -1;
  for (int k = 0; k < 4; ++k) {
    Pt p = s.at(0.92 + 0.025 * k);
    cairo_save(cr);
    cairo_translate(cr, p.x + face * len * 0.012 * (k % 2 ? 1 : -1), p.y);
    cairo_scale(cr, 0.7, 1.0);
    cairo_arc(cr, 0, 0, len * (0.035 - 0.006 * k), 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, mix(bloom, stem, 0.5 + 0.12 * k));
    cairo_fill(cr);
  }
  const int n = 6;
  for (int i = n - 1; i >= 0; --i) {
    double t = 0.28 + 0.6 * i / (n - 1);
    Pt p = s.at(t);
    const double L = len * (0.24 - 0.14 * (t - 0.28) / 0.6);
    // Bells on alternate sides of the front of the spike, all drooping outwards and down.
    const double sd = i % 2 ? face : -face * 0.6;
    const double droop = rng.range(0.95, 1.2);
    Placed b(cr, p.x, p.y, std::atan2(std::sin(droop), sd * std::cos(droop)));
    cairo_move_to(cr, 0, -L * 0.1);
    cairo_curve_to(cr, L * 0.35, -L * 0.16, L * 0.7, -L * 0.24, L, -L * 0.3);
    cairo_line_to(cr, L, L * 0.3);
    cairo_curve_to(cr, L * 0.7, L * 0.24, L * 0.35, L * 0.16, 0, L * 0.1);
    cairo_close_path(cr);
    fillLinear(cr, lighten(bloom, 0.18), darken(bloom, 0.22), 0, -L * 0.3, 0, L * 0.3);
    cairo_fill(cr);
    // The mouth, its lower lip a little longer, pale inside and freckled.
    cairo_save(cr);
    cairo_translate(cr, L, 0);
    cairo_scale(cr, 0.42, 1.0);
    cairo_arc(cr, 0, 0, L * 0.31, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, darken(bloom, 0.08));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, L * 0.98, L * 0.04);
    cairo_scale(cr, 0.3, 1.0);
    cairo_arc(cr, 0, 0, L * 0.22, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, lighten(bloom, 0.65));
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
      cairo_arc(cr, L * rng.range(0.92, 1.0), L * rng.range(-0.08, 0.18), std::max(0.5, L * 0.035), 0, 2 * kPi);
      setCol(cr, darken(bloom, 0.5));
      cairo_fill(cr);
    }
  }
}

void delphinium(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem) {
  // A dense tapering spike of open florets, each with a pale eye, deepest blue at the tip.
  Placed local(cr, x, y, angle);
  Spike s{len, rng.range(-0.08, 0.08) * len};
  spikeStem(cr, s, 0.45, std::max(0.8, len * 0.02), stem);
  const Col tipC = mix(bloom, hex("#233a8a"), 0.45), baseC = lighten(bloom, 0.2);
  const int n = 16;
  for (int i = n - 1; i >= 0; --i) {
    double t = 0.38 + 0.62 * i / (n - 1);
    Pt p = s.at(t);
    double fr = len * (0.075 - 0.05 * (t - 0.38) / 0.62);
    double off = (i % 2 ? 1 : -1) * fr * 0.7 * rng.range(0.5, 1.0);
    Col fc = mix(baseC, tipC, (t - 0.38) / 0.62);
    if (t > 0.9) {
      cairo_arc(cr, p.x + off * 0.5, p.y, fr * 0.7, 0, 2 * kPi);
      setCol(cr, fc);
      cairo_fill(cr);
      continue;
    }
    Placed f(cr, p.x + off, p.y, rng.range(0, 2 * kPi));
    for (int k = 0; k < 5; ++k) {
      Placed q(cr, 0, 0, k * 2 * kPi / 5);
      cairo_save(cr);
      cairo_translate(cr, fr * 0.5, 0);
      cairo_scale(cr, 1, 0.7);
      cairo_arc(cr, 0, 0, fr * 0.55, 0, 2 * kPi);
      cairo_restore(cr);
      setCol(cr, k % 2 ? fc : lighten(fc, 0.12));
      cairo_fill(cr);
    }
    cairo_arc(cr, 0, 0, fr * 0.25, 0, 2 * kPi);
    setCol(cr, rng.chance(0.5) ? hex("#f4f0e0") : hex("#3a2c4a"));
    cairo_fill(cr);
  }
}

void hollyhock(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem) {
  // A tall stem set with open cups face-on, each of five silky petals round a pale throat,
  // and tight round buds towards its tip.
  Placed local(cr, x, y, angle);
  Spike s{len, rng.range(-0.08, 0.08) * len};
  spikeStem(cr, s, 1.0, std::max(0.9, len * 0.022), stem);
  const int n = 6;
  for (int i = n - 1; i >= 0; --i) {
    double t = 0.35 + 0.63 * i / (n - 1);
    Pt p = s.at(t);
    double fr = len * (0.13 - 0.08 * (t - 0.35) / 0.63);
    double off = (i % 2 ? 1 : -1) * fr * 0.45;
    if (t > 0.8) {
      cairo_arc(cr, p.x + off, p.y, fr * 0.5, 0, 2 * kPi);
      fillRadial(cr, mix(bloom, stem, 0.35), p.x + off, p.y, fr * 0.5);
      cairo_fill(cr);
      continue;
    }
    Placed f(cr, p.x + off, p.y, rng.range(0, 2 * kPi));
    for (int k = 0; k < 5; ++k) {
      Placed q(cr, 0, 0, k * 2 * kPi / 5);
      notchedPetal(cr, fr, fr * 1.15, 0.05);
      cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, fr);
      Col in = lighten(bloom, 0.6), out = bloom;
      cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
      cairo_pattern_add_color_stop_rgb(g, 0.45, out.r, out.g, out.b);
      cairo_pattern_add_color_stop_rgb(g, 1, darken(out, 0.1).r, darken(out, 0.1).g, darken(out, 0.1).b);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      setCol(cr, darken(bloom, 0.3), 0.4);
      cairo_set_line_width(cr, std::max(0.4, fr * 0.04));
      cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0, fr * 0.16, 0, 2 * kPi);
    setCol(cr, hex("#f2e6a0"));
    cairo_fill(cr);
  }
}

void clippedHedge(cairo_t* cr, Rng& rng, double x0, double x1, double top, double foot, Col c) {
  // A block of box clipped flat with rounded shoulders, lit from above and dense with
  // small leaves.
  const double h = foot - top, rr = std::min(h * 0.35, (x1 - x0) * 0.3);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, foot);
  cairo_line_to(cr, x0, top + rr);
  cairo_curve_to(cr, x0, top, x0, top, x0 + rr, top);
  cairo_line_to(cr, x1 - rr, top);
  cairo_curve_to(cr, x1, top, x1, top, x1, top + rr);
  cairo_line_to(cr, x1, foot);
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.12), darken(c, 0.45), 0, top, 0, foot);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, x0, top, x1 - x0, foot - top);
  cairo_clip(cr);
  const int n = int((x1 - x0) / (h * 0.05));
  for (int i = 0; i < std::min(n, 400); ++i) {
    double lx = rng.range(x0, x1), ly = top + h * std::pow(rng.uni(), 1.4) * 0.9;
    cairo_arc(cr, lx, ly, h * rng.range(0.03, 0.06), 0, 2 * kPi);
    setCol(cr, rng.chance(0.5) ? lighten(c, 0.28) : darken(c, 0.3), 0.7);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void topiaryBall(cairo_t* cr, Rng& rng, double cx, double cy, double rad, Col c) {
  // A clipped ball of box, lit from the upper left and stippled with leaves.
  cairo_arc(cr, cx, cy, rad, 0, 2 * kPi);
  fillRadial(cr, c, cx, cy, rad, 0.4, 0.45);
  cairo_fill(cr);
  for (int i = 0; i < 40; ++i) {
    Pt p = Pt{cx, cy} + polar(rad * std::sqrt(rng.uni()) * 0.9, rng.range(0, 2 * kPi));
    bool lit = p.x + p.y < cx + cy;
    cairo_arc(cr, p.x, p.y, rad * rng.range(0.06, 0.1), 0, 2 * kPi);
    setCol(cr, lit ? lighten(c, 0.3) : darken(c, 0.35), 0.6);
    cairo_fill(cr);
  }
}

void topiaryCone(cairo_t* cr, Rng& rng, double cx, double foot, double h, Col c) {
  // A clipped box cone, a little bellied, on its short trunk.
  const double w = h * 0.32;
  cairo_move_to(cr, cx, foot - h);
  cairo_curve_to(cr, cx + w * 0.4, foot - h * 0.6, cx + w * 1.05, foot - h * 0.25, cx + w, foot - h * 0.08);
  cairo_curve_to(cr, cx + w * 0.5, foot, cx - w * 0.5, foot, cx - w, foot - h * 0.08);
  cairo_curve_to(cr, cx - w * 1.05, foot - h * 0.25, cx - w * 0.4, foot - h * 0.6, cx, foot - h);
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.2), darken(c, 0.45), cx - w, 0, cx + w, 0);
  cairo_fill(cr);
  for (int i = 0; i < 30; ++i) {
    double t = std::sqrt(rng.uni());
    double px = cx + rng.range(-0.85, 0.85) * w * t, py = foot - h + h * t * 0.9;
    cairo_arc(cr, px, py, h * rng.range(0.02, 0.035), 0, 2 * kPi);
    setCol(cr, px < cx ? lighten(c, 0.3) : darken(c, 0.35), 0.6);
    cairo_fill(cr);
  }
}

void gardenUrn(cairo_t* cr, Rng& rng, double cx, double foot, double h, Col stone, Col leafC, Col bloom) {
  // A stone urn on a square plinth, brimming with a mound of leaves and small flowers.
  const double w = h * 0.5;
  auto shape = [&](double x0, double y0, double x1, double y1) {
    cairo_rectangle(cr, cx + x0 * w, foot - y1 * h, (x1 - x0) * w, (y1 - y0) * h);
  };
  // The mound of planting first, so the rim laps over it.
  for (int i = 0; i < 14; ++i) {
    Pt p{cx + rng.range(-0.75, 0.75) * w, foot - h * rng.range(0.72, 0.98)};
    cairo_arc(cr, p.x, p.y, h * rng.range(0.09, 0.14), 0, 2 * kPi);
    setCol(cr, mix(leafC, i % 2 ? hex("#2c4a24") : hex("#7aa050"), rng.range(0.1, 0.4)));
    cairo_fill(cr);
  }
  for (int i = 0; i < 7; ++i) {
    Pt p{cx + rng.range(-0.7, 0.7) * w, foot - h * rng.range(0.78, 1.0)};
    cairo_arc(cr, p.x, p.y, h * 0.045, 0, 2 * kPi);
    setCol(cr, i % 3 ? bloom : lighten(bloom, 0.6));
    cairo_fill(cr);
  }
  // A trail of ivy over the rim.
  for (int k = 0; k < 3; ++k) {
    double sx = cx + (k - 1) * w * 0.55;
    for (int j = 0; j < 3; ++j) {
      cairo_arc(cr, sx + rng.range(-0.05, 0.05) * w, foot - h * (0.66 - 0.12 * j), h * 0.05, 0, 2 * kPi);
      setCol(cr, darken(leafC, 0.15));
      cairo_fill(cr);
    }
  }
  // Bowl, stem and foot.
  cairo_move_to(cr, cx - w * 0.78, foot - h * 0.72);
  cairo_line_to(cr, cx + w * 0.78, foot - h * 0.72);
  cairo_curve_to(cr, cx + w * 0.74, foot - h * 0.45, cx + w * 0.35, foot - h * 0.36, cx + w * 0.16, foot - h * 0.32);
  cairo_line_to(cr, cx - w * 0.16, foot - h * 0.32);
  cairo_curve_to(cr, cx - w * 0.35, foot - h * 0.36, cx - w * 0.74, foot - h * 0.45, cx - w * 0.78, foot - h * 0.72);
  cairo_close_path(cr);
  fillLinear(cr, lighten(stone, 0.25), darken(stone, 0.35), cx - w * 0.8, 0, cx + w * 0.8, 0);
  cairo_fill(cr);
  shape(-0.88, 0.7, 0.88, 0.76);  // the rim
  fillLinear(cr, lighten(stone, 0.35), darken(stone, 0.2), cx - w, 0, cx + w, 0);
  cairo_fill(cr);
  shape(-0.14, 0.14, 0.14, 0.33);  // the stem
  fillLinear(cr, lighten(stone, 0.1), darken(stone, 0.4), cx - w * 0.2, 0, cx + w * 0.2, 0);
  cairo_fill(cr);
  shape(-0.42, 0.1, 0.42, 0.16);  // the foot
  fillLinear(cr, lighten(stone, 0.2), darken(stone, 0.3), cx - w * 0.45, 0, cx + w * 0.45, 0);
  cairo_fill(cr);
  shape(-0.55, 0.0, 0.55, 0.1);  // the plinth
  fillLinear(cr, lighten(stone, 0.1), darken(stone, 0.4), cx - w * 0.6, 0, cx + w * 0.6, 0);
  cairo_fill(cr);
  // Fluting on the bowl.
  for (int k = -2; k <= 2; ++k) {
    cairo_move_to(cr, cx + k * w * 0.22, foot - h * 0.69);
    cairo_line_to(cr, cx + k * w * 0.08, foot - h * 0.4);
  }
  setCol(cr, darken(stone, 0.3), 0.5);
  cairo_set_line_width(cr, std::max(0.5, h * 0.015));
  cairo_stroke(cr);
}

}  // namespace art
