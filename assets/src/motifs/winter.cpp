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
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < n; ++i) {
    Pt a = stem[size_t(i)], b = stem[size_t(i + 1)];
    double t = double(i) / n, dir = std::atan2(b.y - a.y, b.x - a.x);
    double nl = len * 0.2 * (1 - 0.6 * t) * rng.range(0.85, 1.1);
    for (int k = 0; k < 3; ++k) {
      Pt q = a + (b - a) * (k / 3.0);
      for (int sd = -1; sd <= 1; sd += 2) {
        Pt e = q + polar(nl, dir + sd * 0.75 + rng.range(-0.12, 0.12));
        e.y += nl * 0.35;  // needles hang a little
        cairo_move_to(cr, q.x, q.y);
        cairo_line_to(cr, e.x, e.y);
      }
    }
    setCol(cr, i % 2 ? tone : darken(tone, 0.15));
    cairo_set_line_width(cr, std::max(1.0, len * 0.022));
    cairo_stroke(cr);
  }
  vinePath(cr, stem, std::max(1.0, len * 0.025), hex("#4a3a2c"));
  // Snow along the top, thick at the base, thinning to the tip.
  for (int i = 0; i < n; ++i) {
    double t = double(i) / n;
    Pt p = stem[size_t(i)];
    double r = len * 0.075 * (1 - 0.7 * t) * rng.range(0.8, 1.15);
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y - r * 0.55, r, 0, 2 * kPi);
  }
  setCol(cr, hex("#f7fbff"));
  cairo_fill(cr);
  for (int i = 0; i < n; i += 2) {
    Pt p = stem[size_t(i)];
    double r = len * 0.05 * (1 - 0.7 * double(i) / n);
    cairo_arc(cr, p.x - r * 0.2, p.y - r * 1.1, r * 0.6, kPi, 2 * kPi);
    setCol(cr, hex("#ffffff"));
    cairo_fill(cr);
  }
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
