// A long spruce bough seen from the side of the tree, and the tree's trunk behind it.
#include "motifs.h"

#include <algorithm>

namespace art {

void spruceSpray(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, double droop, Col needles) {
  // The branch bends down under its load; side shoots leave it on both sides, pointing
  // forwards, long near the trunk and short at the tip, so that the spray is a flat, ragged
  // fan rather than one stem with a fringe.
  const int n = 14;
  std::vector<Pt> stem;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n;
    Pt p = Pt{x, y} + polar(len * t, angle);
    p.y += droop * len * t * t;
    stem.push_back(p);
  }
  auto dirAt = [&](int i) {
    Pt a = stem[size_t(std::min(i, n - 1))], b = stem[size_t(std::min(i, n - 1) + 1)];
    return std::atan2(b.y - a.y, b.x - a.x);
  };
  struct Shoot {
    Pt a, b;
    double dir;
    bool up;
  };
  std::vector<Shoot> shoots;
  for (int i = 1; i < n; ++i) {
    double t = double(i) / n, dir = dirAt(i);
    for (int sd = -1; sd <= 1; sd += 2) {
      if (rng.chance(0.08)) continue;
      // Those above lie flatter along the branch; those below hang more.
      double off = sd < 0 ? rng.range(0.45, 0.75) : rng.range(0.6, 1.0);
      double l = len * rng.range(0.22, 0.34) * (1 - 0.55 * t) * (sd < 0 ? 0.8 : 1.0);
      Pt a = stem[size_t(i)] + polar(len * 0.02 * rng.uni(), dir);
      double d = dir + sd * off;
      Pt b = a + polar(l, d) + Pt{0, l * 0.15};
      shoots.push_back({a, b, d, sd < 0});
      // Now and then a shoot forks.
      if (rng.chance(0.45)) {
        Pt m = a + (b - a) * rng.range(0.35, 0.6);
        double d2 = d + sd * rng.range(0.35, 0.6);
        shoots.push_back({m, m + polar(l * rng.range(0.4, 0.6), d2) + Pt{0, l * 0.1}, d2, sd < 0});
      }
    }
  }
  // The tip: a last shoot going on from the branch.
  shoots.push_back({stem[size_t(n - 1)], stem.back() + polar(len * 0.06, dirAt(n)), dirAt(n), false});
  const Col deep = mix(needles, hex("#15352b"), 0.55), mid = mix(needles, rng.chance(0.5) ? hex("#2a5a46") : hex("#3c6a50"), 0.4),
            light = mix(needles, hex("#6f9a7e"), 0.45);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The shade inside the spray: each shoot a thick dark stroke, the branch thicker still.
  for (auto& s : shoots) {
    cairo_move_to(cr, s.a.x, s.a.y);
    cairo_line_to(cr, s.b.x, s.b.y);
  }
  setCol(cr, deep);
  cairo_set_line_width(cr, std::max(1.5, len * 0.085));
  cairo_stroke(cr);
  cairo_move_to(cr, stem[0].x, stem[0].y);
  for (auto& p : stem) cairo_line_to(cr, p.x, p.y);
  cairo_set_line_width(cr, std::max(1.5, len * 0.09));
  cairo_stroke(cr);
  // Needles: short strokes along every shoot, dark ones first, then mid green, and the
  // lightest on the upper side where the sky lights them.
  auto needlesOn = [&](Col c, double width, double reach, double spread, double upperOnly) {
    for (auto& s : shoots) {
      if (upperOnly > 0 && !s.up && rng.chance(upperOnly)) continue;
      double l = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
      int k = std::max(3, int(l / (len * 0.022)));
      for (int j = 0; j <= k; ++j) {
        Pt q = s.a + (s.b - s.a) * (double(j) / k);
        for (int sd = -1; sd <= 1; sd += 2) {
          Pt e = q + polar(len * reach * rng.range(0.7, 1.15), s.dir + sd * spread + rng.range(-0.2, 0.2));
          cairo_move_to(cr, q.x, q.y);
          cairo_line_to(cr, e.x, e.y);
        }
      }
    }
    setCol(cr, c);
    cairo_set_line_width(cr, std::max(0.8, len * width));
    cairo_stroke(cr);
  };
  needlesOn(deep, 0.014, 0.07, 0.9, 0);
  needlesOn(mid, 0.012, 0.05, 0.75, 0);
  needlesOn(light, 0.01, 0.035, 0.6, 0.75);
  // The branch itself shows between the shoots near the trunk.
  cairo_move_to(cr, stem[0].x, stem[0].y);
  for (int i = 1; i <= n / 2; ++i) cairo_line_to(cr, stem[size_t(i)].x, stem[size_t(i)].y);
  setCol(cr, hex("#4a3a2c"), 0.85);
  cairo_set_line_width(cr, std::max(1.0, len * 0.022));
  cairo_stroke(cr);
  // Snow in soft clumps on top of the spray, bigger near the trunk, with gaps between them
  // and a blue shade under each.
  double t = rng.range(0.03, 0.12);
  while (t < 0.9) {
    int i = std::min(n - 1, int(t * n));
    Pt p = stem[size_t(i)] + (stem[size_t(i + 1)] - stem[size_t(i)]) * (t * n - i);
    double dir = dirAt(i);
    // The slope of the branch there, whichever way it points.
    double tilt = std::atan(std::tan(dir));
    double w = len * rng.range(0.08, 0.12) * (1 - 0.45 * t);
    // Two or three lobes of different sizes lying along the branch, the shade under them.
    int lobes = rng.irange(2, 3);
    struct Lobe {
      Pt c;
      double w, h;
    };
    std::vector<Lobe> L;
    for (int k = 0; k < lobes; ++k) {
      double lw = w * rng.range(0.5, 0.9), lh = lw * rng.range(0.5, 0.7);
      Pt c = p + polar(w * (k - (lobes - 1) * 0.5) * 0.75, dir) + Pt{0, -lh * 0.45 - len * 0.01} +
             Pt{0, -len * rng.range(0.0, 0.02)};
      L.push_back({c, lw, lh});
    }
    auto blob = [&](const Lobe& l, double dy, double grow) {
      cairo_save(cr);
      cairo_translate(cr, l.c.x, l.c.y + dy);
      cairo_rotate(cr, tilt * 0.7);
      cairo_scale(cr, l.w * grow, l.h * grow);
      cairo_move_to(cr, -1, 0.25);
      cairo_curve_to(cr, -1.05, -0.6, -0.35, -1.0, 0.1, -0.85);
      cairo_curve_to(cr, 0.6, -1.0, 1.05, -0.5, 1, 0.25);
      cairo_curve_to(cr, 0.5, 0.6, -0.5, 0.6, -1, 0.25);
      cairo_close_path(cr);
      cairo_restore(cr);
    };
    for (auto& l : L) blob(l, l.h * 0.3, 1.04);
    setCol(cr, hex("#9fbcd6"), 0.9);
    cairo_fill(cr);
    for (auto& l : L) blob(l, 0, 1.0);
    setCol(cr, hex("#f7fbff"));
    cairo_fill(cr);
    // A few crumbs of snow on the upper shoots beside it.
    for (int k = 0; k < 2; ++k) {
      const Shoot& s = shoots[size_t(rng.irange(0, int(shoots.size()) - 1))];
      if (!s.up) continue;
      Pt q = s.a + (s.b - s.a) * rng.range(0.3, 0.8);
      double cw = len * rng.range(0.015, 0.03);
      cairo_save(cr);
      cairo_translate(cr, q.x, q.y - cw * 0.2);
      cairo_scale(cr, cw, cw * 0.5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      setCol(cr, hex("#f2f7fc"));
      cairo_fill(cr);
    }
    t += rng.range(0.18, 0.3);
  }
}

void spruceTrunk(cairo_t* cr, Rng& rng, double x, double y0, double y1, double w0, double w1, bool left) {
  // Tapering upwards from w0 wide at y1 to w1 at y0, centred on x; scaly bark in plates,
  // the side away from the frame's edge lit, with the stubs of lost branches.
  auto edge = [&](double y, double sd) {
    double t = (y1 - y) / std::max(1.0, y1 - y0);
    return x + sd * 0.5 * (w0 + (w1 - w0) * t);
  };
  auto outline = [&]() {
    cairo_move_to(cr, edge(y1, -1), y1);
    for (double y = y1; y >= y0; y -= 8) cairo_line_to(cr, edge(y, -1), y);
    cairo_line_to(cr, edge(y0, -1), y0);
    cairo_line_to(cr, edge(y0, 1), y0);
    for (double y = y0; y <= y1; y += 8) cairo_line_to(cr, edge(y, 1), y);
    cairo_line_to(cr, edge(y1, 1), y1);
    cairo_close_path(cr);
  };
  const double lit = left ? 1 : -1;
  outline();
  fillLinear(cr, left ? hex("#3a2a1e") : hex("#6e5540"), left ? hex("#6e5540") : hex("#3a2a1e"), x - w0 * 0.5, 0, x + w0 * 0.5, 0);
  cairo_fill(cr);
  cairo_save(cr);
  outline();
  cairo_clip(cr);
  // Plates of bark: short, slightly curved dark cracks, lighter scales between them.
  for (double y = y0; y < y1; y += w0 * rng.range(0.18, 0.3)) {
    double t = (y1 - y) / std::max(1.0, y1 - y0), w = w0 + (w1 - w0) * t;
    for (int k = 0; k < 3; ++k) {
      double cx = x + w * rng.range(-0.45, 0.45), l = w * rng.range(0.25, 0.5);
      cairo_move_to(cr, cx - l * 0.5, y + rng.range(-1, 1) * w * 0.05);
      cairo_curve_to(cr, cx - l * 0.2, y + w * 0.06, cx + l * 0.2, y + w * 0.06, cx + l * 0.5, y);
    }
  }
  setCol(cr, hex("#24180f"), 0.55);
  cairo_set_line_width(cr, std::max(0.8, w0 * 0.035));
  cairo_stroke(cr);
  for (double y = y0; y < y1; y += w0 * rng.range(0.25, 0.45)) {
    double t = (y1 - y) / std::max(1.0, y1 - y0), w = w0 + (w1 - w0) * t;
    double cx = x + lit * w * rng.range(0.0, 0.4);
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx + lit * w * 0.12, y + w * rng.range(0.1, 0.2));
  }
  setCol(cr, hex("#a08468"), 0.45);
  cairo_set_line_width(cr, std::max(0.8, w0 * 0.05));
  cairo_stroke(cr);
  // Snow caught on the lit side's ledges.
  for (double y = y0 + w0; y < y1; y += w0 * rng.range(1.2, 2.4)) {
    double t = (y1 - y) / std::max(1.0, y1 - y0), w = w0 + (w1 - w0) * t;
    double cx = x + lit * w * 0.38;
    cairo_move_to(cr, cx - w * 0.12, y);
    cairo_line_to(cr, cx + w * 0.12, y - w * 0.02);
  }
  setCol(cr, hex("#f2f7fc"), 0.75);
  cairo_set_line_width(cr, std::max(1.0, w0 * 0.05));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Stubs of lost branches, pointing out and down from the lit side.
  for (double y = y0 + w0 * 2; y < y1 - w0; y += w0 * rng.range(1.5, 3.5)) {
    double t = (y1 - y) / std::max(1.0, y1 - y0), w = w0 + (w1 - w0) * t;
    double sx = x + lit * w * 0.45, l = w * rng.range(0.4, 0.9);
    cairo_move_to(cr, sx, y);
    cairo_line_to(cr, sx + lit * l, y + l * rng.range(0.3, 0.6));
  }
  setCol(cr, hex("#4a3626"));
  cairo_set_line_width(cr, std::max(1.0, w0 * 0.07));
  cairo_stroke(cr);
}

}  // namespace art
