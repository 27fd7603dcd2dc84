// The winter wood: snowy fir boughs, a robin, and banks of snow.
#include "motifs.h"

#include <algorithm>
#include <cmath>

namespace art {

void snowyBough(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, double droop, Col needles) {
  // The stem bends down under its snow; needles fringe it on both sides, shorter towards
  // the tip; the snow lies along its top in a lumpy ridge.
  const int n = 16;
  std::vector<Pt> stem;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n;
    Pt p = Pt{x, y} + polar(len * t, angle);
    p.y += droop * len * t * t;
    stem.push_back(p);
  }
  Col tone = mix(needles, rng.chance(0.5) ? hex("#1f4a3c") : hex("#3d6b52"), rng.range(0, 0.45));
  // The spray's outline: a flat, ragged mass of twigs, broad near the trunk, each side
  // jagged with the tips of its branchlets.
  std::vector<Pt> upper, lower;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n;
    Pt a = stem[size_t(std::min(i, n - 1))], b = stem[size_t(std::min(i + 1, n))];
    double dir = std::atan2(b.y - a.y, b.x - a.x);
    Pt nrm = polar(1, dir - kPi / 2);  // towards the upper side
    double w = len * 0.3 * (1 - 0.65 * t) * (i % 2 ? rng.range(0.55, 0.8) : rng.range(0.95, 1.2));
    Pt p = stem[size_t(i)] + polar(len * 0.02 * (i % 2), dir);
    upper.push_back(p + nrm * (w * 0.65));
    lower.push_back(p - nrm * (w * 1.05) + Pt{0, w * 0.25});
  }
  cairo_move_to(cr, stem[0].x, stem[0].y);
  for (auto& q : upper) cairo_line_to(cr, q.x, q.y);
  cairo_line_to(cr, stem.back().x + (stem.back().x - stem[size_t(n - 1)].x) * 0.6, stem.back().y);
  for (size_t i = lower.size(); i-- > 0;) cairo_line_to(cr, lower[i].x, lower[i].y);
  cairo_close_path(cr);
  fillLinear(cr, lighten(tone, 0.08), darken(tone, 0.3), 0, y - len * 0.2, 0, y + len * 0.35);
  cairo_fill(cr);
  // Short needles over it, lighter, catching the light on the upper side.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < n; ++i) {
    Pt a = stem[size_t(i)], b = stem[size_t(i + 1)];
    double t = double(i) / n, dir = std::atan2(b.y - a.y, b.x - a.x);
    double nl = len * 0.16 * (1 - 0.6 * t);
    for (int k = 0; k < 4; ++k) {
      Pt q = a + (b - a) * (k / 4.0);
      for (int sd = -1; sd <= 1; sd += 2) {
        Pt e = q + polar(nl * rng.range(0.7, 1.1), dir + sd * 0.9 + rng.range(-0.15, 0.15));
        cairo_move_to(cr, q.x, q.y);
        cairo_line_to(cr, e.x, e.y);
      }
    }
  }
  setCol(cr, lighten(tone, 0.18));
  cairo_set_line_width(cr, std::max(0.8, len * 0.012));
  cairo_stroke(cr);
  vinePath(cr, stem, std::max(1.0, len * 0.025), hex("#4a3a2c"));
  // Snow lies along the top in one soft cap, thick towards the trunk and thin at the tip,
  // lumpy, with a blue shadow along its underside.
  double ph = rng.range(0, 6), lump = rng.range(0.6, 1.0);
  auto thick = [&](double t) {
    return len * 0.065 * (1 - 0.75 * t) * (0.8 + 0.35 * lump * std::max(0.0, std::sin(ph + t * 11)));
  };
  std::vector<Pt> top, under;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n;
    Pt p = stem[size_t(i)];
    top.push_back({p.x, p.y - thick(t)});
    under.push_back({p.x, p.y + len * 0.012 * (1 - t)});
  }
  cairo_move_to(cr, under[0].x, under[0].y);
  for (auto& q : top) cairo_line_to(cr, q.x, q.y);
  for (size_t i = under.size(); i-- > 0;) cairo_line_to(cr, under[i].x, under[i].y);
  cairo_close_path(cr);
  setCol(cr, hex("#f7fbff"));
  cairo_fill(cr);
  cairo_move_to(cr, under[0].x, under[0].y);
  for (size_t i = 1; i + 2 < under.size(); ++i) cairo_line_to(cr, under[i].x, under[i].y);
  setCol(cr, hex("#a9c4dc"), 0.9);
  cairo_set_line_width(cr, std::max(1.0, len * 0.018));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The light catching the cap's top.
  cairo_move_to(cr, top[0].x, top[0].y + len * 0.01);
  for (size_t i = 1; i + 3 < top.size(); ++i) cairo_line_to(cr, top[i].x, top[i].y + len * 0.01);
  setCol(cr, hex("#ffffff"));
  cairo_set_line_width(cr, std::max(0.8, len * 0.012));
  cairo_stroke(cr);
}

void snowySpruce(cairo_t* cr, Rng& rng, double x, double base, double h, Col c) {
  // Tiers of drooping boughs, each a ragged skirt hanging at its tips, shorter upwards,
  // snow lying on each in a soft cap; a little lean and no two alike.
  int tiers = rng.irange(6, 8);
  double breadth = h * rng.range(0.22, 0.3), lean = h * rng.range(-0.02, 0.02);
  Col tone = mix(c, rng.chance(0.5) ? hex("#1f4a3c") : hex("#3d6b52"), rng.range(0, 0.4));
  cairo_rectangle(cr, x - h * 0.025, base - h * 0.1, h * 0.05, h * 0.1);
  setCol(cr, hex("#4a3a2c"));
  cairo_fill(cr);
  for (int i = 0; i < tiers; ++i) {
    double u = double(i) / tiers;
    double yb = base - h * (0.06 + 0.86 * u), yt = yb - h * (0.2 - 0.06 * u);
    double cx = x + lean * u, hw = breadth * (1 - 0.85 * u) * rng.range(0.9, 1.1);
    // The skirt: from the tier's top out to drooping tips, the hem ragged.
    cairo_move_to(cr, cx, yt);
    cairo_curve_to(cr, cx + hw * 0.4, yt + (yb - yt) * 0.4, cx + hw * 0.85, yb - h * 0.01, cx + hw * 1.05, yb + h * 0.025);
    int jag = 6;
    for (int k = jag; k >= -jag; --k) {
      double f = double(k) / jag;
      cairo_line_to(cr, cx + hw * f, yb + h * (k % 2 ? 0.0 : 0.018) + h * 0.01 * (1 - f * f));
    }
    cairo_line_to(cr, cx - hw * 1.05, yb + h * 0.025);
    cairo_curve_to(cr, cx - hw * 0.85, yb - h * 0.01, cx - hw * 0.4, yt + (yb - yt) * 0.4, cx, yt);
    cairo_close_path(cr);
    fillLinear(cr, lighten(tone, 0.1), darken(tone, 0.3), cx - hw, 0, cx + hw, 0);
    cairo_fill(cr);
    // Snow on the tier: a cap over its upper part, with a blue shadow at its lower edge.
    double sy = yt + (yb - yt) * rng.range(0.45, 0.6);
    cairo_move_to(cr, cx, yt - h * 0.005);
    cairo_curve_to(cr, cx + hw * 0.35, yt + (yb - yt) * 0.3, cx + hw * 0.7, sy, cx + hw * 0.9, sy + h * 0.012);
    cairo_curve_to(cr, cx + hw * 0.5, sy - h * 0.01, cx - hw * 0.4, sy + h * 0.01, cx - hw * 0.85, sy + h * 0.008);
    cairo_curve_to(cr, cx - hw * 0.6, sy - (sy - yt) * 0.4, cx - hw * 0.3, yt + (yb - yt) * 0.2, cx, yt - h * 0.005);
    cairo_close_path(cr);
    setCol(cr, hex("#f7fbff"));
    cairo_fill_preserve(cr);
    setCol(cr, hex("#a9c4dc"), 0.6);
    cairo_set_line_width(cr, std::max(0.6, h * 0.006));
    cairo_stroke(cr);
  }
  // A tuft of snow on the tip.
  cairo_arc(cr, x + lean, base - h * 0.93, h * 0.025, 0, 2 * kPi);
  setCol(cr, hex("#ffffff"));
  cairo_fill(cr);
}

void pineCone(cairo_t* cr, double x, double y, double s, double angle) {
  Placed local(cr, x, y, angle);
  for (int row = 5; row >= 0; --row) {
    double t = row / 5.0, w = s * (0.22 - 0.12 * t * t), cy = s * (0.12 + 0.7 * t);
    for (int k = -1; k <= 1; ++k) {
      cairo_save(cr);
      cairo_translate(cr, k * w * 0.7, cy);
      cairo_scale(cr, w * 0.6, s * 0.09);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      setCol(cr, mix(hex("#7a4f2a"), hex("#a8743f"), t));
      cairo_fill_preserve(cr);
      setCol(cr, hex("#4a2e18"), 0.7);
      cairo_set_line_width(cr, s * 0.015);
      cairo_stroke(cr);
    }
  }
}

void robin(cairo_t* cr, double cx, double cy, double s, bool faceLeft) {
  // A round little robin perching, its red breast towards us; feet at about cy + 0.35 s.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, faceLeft ? -s : s, s);
  // Tail
  cairo_move_to(cr, -0.25, -0.02);
  cairo_line_to(cr, -0.55, 0.12);
  cairo_line_to(cr, -0.5, 0.2);
  cairo_line_to(cr, -0.2, 0.1);
  cairo_close_path(cr);
  setCol(cr, hex("#5b4634"));
  cairo_fill(cr);
  // Body and head
  cairo_save(cr);
  cairo_scale(cr, 1.0, 0.85);
  cairo_arc(cr, 0, 0, 0.3, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, hex("#7a5c44"), 0, 0, 0.3, 0.3, 0.3);
  cairo_fill(cr);
  cairo_arc(cr, 0.2, -0.22, 0.17, 0, 2 * kPi);
  fillRadial(cr, hex("#7a5c44"), 0.2, -0.22, 0.17, 0.3, 0.3);
  cairo_fill(cr);
  // The red breast and face.
  cairo_move_to(cr, 0.3, -0.3);
  cairo_curve_to(cr, 0.4, -0.1, 0.3, 0.18, 0.05, 0.22);
  cairo_curve_to(cr, 0.0, 0.05, 0.08, -0.2, 0.3, -0.3);
  cairo_close_path(cr);
  setCol(cr, hex("#e0602e"));
  cairo_fill(cr);
  // Wing
  cairo_move_to(cr, -0.18, -0.1);
  cairo_curve_to(cr, -0.05, -0.18, 0.08, -0.05, 0.02, 0.1);
  cairo_curve_to(cr, -0.08, 0.12, -0.2, 0.06, -0.18, -0.1);
  cairo_close_path(cr);
  setCol(cr, hex("#5b4634"));
  cairo_fill(cr);
  // Beak, eye, legs
  cairo_move_to(cr, 0.35, -0.25);
  cairo_line_to(cr, 0.45, -0.22);
  cairo_line_to(cr, 0.35, -0.19);
  cairo_close_path(cr);
  setCol(cr, hex("#3a2a1c"));
  cairo_fill(cr);
  cairo_arc(cr, 0.25, -0.26, 0.03, 0, 2 * kPi);
  setCol(cr, hex("#111111"));
  cairo_fill(cr);
  cairo_move_to(cr, -0.02, 0.22);
  cairo_line_to(cr, -0.04, 0.35);
  cairo_move_to(cr, 0.08, 0.22);
  cairo_line_to(cr, 0.08, 0.35);
  setCol(cr, hex("#3a2a1c"));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art
