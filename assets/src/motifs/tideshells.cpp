// Large shells drawn in the round for the shell frames, and the lacy foam at the water's edge.
#include "tideshells.h"

#include <algorithm>
#include <cmath>

namespace art {

void sandShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.32, 0.24, 0.16, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 0.32, 0.24, 0.16, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.32, 0.24, 0.16, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void modelledCockle(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  // Ribs fan out from the hinge U near the bottom of a round outline.
  const Pt U{0, r * 0.8};
  const int ribs = rng.irange(14, 17);
  const double b0 = kPi / 2 + 0.62, b1 = kPi / 2 - 0.62 + 2 * kPi;
  auto rim = [&](double b, double k) { return polar(r * k, b); };
  auto outline = [&]() {
    cairo_move_to(cr, U.x, U.y);
    for (int i = 0; i < ribs; ++i) {
      double ba = b0 + (b1 - b0) * i / ribs, bb = b0 + (b1 - b0) * (i + 1) / ribs, bm = (ba + bb) / 2;
      Pt p = rim(ba, 1), q = rim(bb, 1), m = rim(bm, 1.07);
      if (i == 0) cairo_line_to(cr, p.x, p.y);
      cairo_curve_to(cr, m.x, m.y, m.x, m.y, q.x, q.y);
    }
    cairo_close_path(cr);
  };
  // The hinge's two ears.
  for (int sd = -1; sd <= 1; sd += 2) {
    cairo_move_to(cr, U.x, U.y + r * 0.06);
    cairo_line_to(cr, U.x + sd * r * 0.34, U.y - r * 0.02);
    cairo_line_to(cr, U.x + sd * r * 0.3, U.y - r * 0.22);
    cairo_line_to(cr, U.x, U.y - r * 0.25);
    cairo_close_path(cr);
  }
  fillLinear(cr, lighten(c, 0.15), darken(c, 0.2), -r * 0.3, U.y - r * 0.2, r * 0.3, U.y);
  cairo_fill(cr);
  cairo_save(cr);
  outline();
  cairo_clip(cr);
  // Each rib rounded: lit on the flank towards the light, shaded on the other.
  for (int i = 0; i < ribs; ++i) {
    double ba = b0 + (b1 - b0) * i / ribs, bb = b0 + (b1 - b0) * (i + 1) / ribs;
    Pt p = rim(ba, 1.12), q = rim(bb, 1.12);
    cairo_move_to(cr, U.x, U.y);
    cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(p.x, p.y, q.x, q.y);
    Col hi = lighten(c, 0.35), lo = darken(c, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Bands of colour grown out from the hinge, and fine growth lines.
  Col band = darken(mix(c, hex("#c06a50"), 0.5), 0.1);
  int bands = rng.irange(2, 3);
  for (int k = 0; k < bands; ++k) {
    cairo_arc(cr, U.x, U.y, r * (0.55 + 0.45 * k + rng.range(-0.08, 0.08)), 0, 2 * kPi);
    setCol(cr, band, 0.32);
    cairo_set_line_width(cr, r * rng.range(0.08, 0.16));
    cairo_stroke(cr);
  }
  for (double d = 0.3; d < 1.9; d += rng.range(0.12, 0.2)) {
    cairo_arc(cr, U.x, U.y, r * d, 0, 2 * kPi);
    setCol(cr, hex("#fff8ee"), 0.22);
    cairo_set_line_width(cr, std::max(0.5, r * 0.02));
    cairo_stroke(cr);
  }
  // The dome: light on its upper left, the far flank and the rim in shade.
  // The light stays at the upper left of the page however the shell lies.
  const Pt light{-r * 0.3 * (std::cos(angle) - std::sin(angle)), -r * 0.3 * (std::cos(angle) + std::sin(angle))};
  cairo_pattern_t* g = cairo_pattern_create_radial(light.x, light.y, r * 0.05, 0, 0, r * 1.15);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 0.3, 0.15, 0.1, 0.1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.15, 0.1, 0.35);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  outline();
  setCol(cr, darken(c, 0.45), 0.55);
  cairo_set_line_width(cr, std::max(0.6, r * 0.025));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void moonSnail(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  // Seen a little from one side or the other, so that no two lie alike.
  cairo_scale(cr, rng.range(0.9, 1.05), rng.range(0.85, 1.0));
  // The body whorl: a round dome, its mouth a dark crescent on one side behind a pale lip.
  cairo_save(cr);
  cairo_scale(cr, 1.0, 0.92);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, c, -r * 0.3, -r * 0.35, r * 1.1, 0.5, 0.35);
  cairo_fill(cr);
  // The spiral suture from the apex out, a band of colour following it.
  const Pt apex{-r * 0.12, -r * 0.1};
  const double turns = 2.6, k = std::log(0.1) / (turns * 2 * kPi);
  const double a0 = rng.range(0, 2 * kPi);
  auto spiral = [&](double scale) {
    const int n = 90;
    for (int i = 0; i <= n; ++i) {
      double th = turns * 2 * kPi * i / n;
      double rr = r * 0.95 * scale * std::exp(k * (turns * 2 * kPi - th));
      Pt p = apex + polar(rr, a0 - th);
      if (i) cairo_line_to(cr, p.x, p.y * 0.92);
      else cairo_move_to(cr, p.x, p.y * 0.92);
    }
  };
  spiral(0.86);
  setCol(cr, mix(c, hex("#8a5a3c"), 0.55), 0.35);
  cairo_set_line_width(cr, r * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  spiral(1.0);
  setCol(cr, darken(c, 0.45), 0.6);
  cairo_set_line_width(cr, std::max(0.6, r * 0.03));
  cairo_stroke(cr);
  cairo_arc(cr, apex.x, apex.y * 0.92, r * 0.07, 0, 2 * kPi);
  setCol(cr, darken(c, 0.35));
  cairo_fill(cr);
  // The mouth.
  cairo_save(cr);
  cairo_translate(cr, r * 0.55, r * 0.28);
  cairo_rotate(cr, 0.5);
  cairo_scale(cr, 0.42, 0.62);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  fillLinear(cr, hex("#7a4a32"), hex("#c9906a"), r * 0.3, r * 0.0, r * 0.8, r * 0.6);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, r * 0.5, r * 0.3);
  cairo_rotate(cr, 0.5);
  cairo_scale(cr, 0.42, 0.62);
  cairo_arc(cr, 0, 0, r, kPi * 0.55, kPi * 1.45);
  cairo_restore(cr);
  setCol(cr, hex("#fbf1e4"), 0.9);
  cairo_set_line_width(cr, r * 0.09);
  cairo_stroke(cr);
  // The glaze.
  cairo_save(cr);
  cairo_translate(cr, -r * 0.38, -r * 0.42);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 1.0, 0.45);
  cairo_arc(cr, 0, 0, r * 0.24, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#ffffff"), 0.6);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_scale(cr, 1.0, 0.92);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, darken(c, 0.45), 0.5);
  cairo_set_line_width(cr, std::max(0.6, r * 0.025));
  cairo_stroke(cr);
}

void foamLace(cairo_t* cr, Rng& rng, const std::vector<Pt>& edge, Pt sea, double depth) {
  foamLace(cr, rng, edge, std::vector<Pt>(edge.size(), sea), depth);
}

void foamLace(cairo_t* cr, Rng& rng, const std::vector<Pt>& edge, const std::vector<Pt>& seas, double depth) {
  if (edge.size() < 2 || seas.size() != edge.size()) return;
  // The film of the last wave, just beyond the edge.
  std::vector<Pt> far;
  for (size_t i = 0; i < edge.size(); ++i) far.push_back(edge[i] + seas[i] * (depth * 0.55));
  cairo_move_to(cr, edge[0].x, edge[0].y);
  for (auto& p : edge) cairo_line_to(cr, p.x, p.y);
  for (size_t i = far.size(); i-- > 0;) cairo_line_to(cr, far[i].x, far[i].y);
  cairo_close_path(cr);
  Pt mid = edge[edge.size() / 2], a = mid, b = mid + seas[edge.size() / 2] * (depth * 0.55);
  cairo_pattern_t* g = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.84, 0.93, 0.93, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.84, 0.93, 0.93, 0.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The net of bubbles behind the rim, thick by it and thinning out towards the water.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  double total = 0;
  std::vector<double> at{0};
  for (size_t i = 1; i < edge.size(); ++i) {
    total += std::hypot(edge[i].x - edge[i - 1].x, edge[i].y - edge[i - 1].y);
    at.push_back(total);
  }
  auto point = [&](double s) {
    size_t i = size_t(std::lower_bound(at.begin(), at.end(), s) - at.begin());
    i = std::clamp<size_t>(i, 1, edge.size() - 1);
    double t = (s - at[i - 1]) / std::max(1e-6, at[i] - at[i - 1]);
    return edge[i - 1] + (edge[i] - edge[i - 1]) * t;
  };
  auto seaAt = [&](double s) {
    size_t i = size_t(std::lower_bound(at.begin(), at.end(), s) - at.begin());
    return seas[std::clamp<size_t>(i, 0, seas.size() - 1)];
  };
  int n = int(total / depth * 26);
  for (int i = 0; i < n; ++i) {
    double d = depth * std::pow(rng.uni(), 1.7) * 0.8;
    double sAt = rng.uni() * total;
    Pt p = point(sAt) + seaAt(sAt) * (d - depth * 0.03);
    double rad = depth * rng.range(0.03, 0.09) * (1.0 - 0.5 * d / depth);
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y, rad, 0, 2 * kPi);
    setCol(cr, hex("#ffffff"), 0.9 - 0.35 * d / depth);
    cairo_set_line_width(cr, std::max(0.6, depth * 0.022));
    cairo_stroke(cr);
  }
  // Lines of lace looping between the bubbles, broken here and there.
  for (int line = 0; line < 2; ++line) {
    double off = depth * (0.18 + 0.22 * line), s = rng.range(0, depth);
    while (s < total) {
      double piece = depth * rng.range(1.0, 3.0);
      const int m = std::max(4, int(piece / (depth * 0.08)));
      double ph = rng.range(0, 2 * kPi);
      for (int k = 0; k <= m; ++k) {
        double ss = std::min(total, s + piece * k / m);
        Pt p = point(ss) + seaAt(ss) * (off + depth * 0.08 * std::sin(ph + ss / depth * 3.1));
        if (k) cairo_line_to(cr, p.x, p.y);
        else cairo_move_to(cr, p.x, p.y);
      }
      setCol(cr, hex("#ffffff"), 0.8 - 0.25 * line);
      cairo_set_line_width(cr, std::max(0.6, depth * (0.035 - 0.01 * line)));
      cairo_stroke(cr);
      s += piece + depth * rng.range(0.3, 1.2);
    }
  }
  // The rim where the wave stopped: a bright, uneven line broken into lengths.
  double s = 0;
  while (s < total) {
    double piece = depth * rng.range(1.5, 4.5);
    const int m = std::max(4, int(piece / (depth * 0.1)));
    double w0 = rng.range(0.05, 0.09), w1 = rng.range(0.04, 0.1);
    for (int k = 0; k < m; ++k) {
      double s0 = s + piece * k / m, s1 = std::min(total, s + piece * (k + 1) / m);
      if (s0 >= total) break;
      double t = double(k) / m;
      Pt p = point(s0), q = point(s1);
      cairo_move_to(cr, p.x, p.y);
      cairo_line_to(cr, q.x, q.y);
      setCol(cr, hex("#ffffff"), 0.95);
      cairo_set_line_width(cr, depth * (w0 + (w1 - w0) * t) * (0.6 + 0.4 * std::sin(kPi * t)));
      cairo_stroke(cr);
    }
    s += piece + depth * rng.range(0.1, 0.45);
  }
}

}  // namespace art
