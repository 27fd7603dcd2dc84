// Shells and starfish.
#include "motifs.h"

#include <algorithm>

namespace art {

// Starts the outline at the hinge (0, 0.5r). Ten points lie on the radius-r arc from -π+0.25 to
// -0.25, the upper half since y grows downwards, and between each neighbouring pair the edge
// bulges out to 1.1r through a curve whose two control points coincide. Rib lines then run from
// near the hinge to the middle of each bulge, and a small rectangle below forms the hinge's ear.
void scallopShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  int ribs = 9;
  cairo_move_to(cr, 0, r * 0.5);
  for (int i = 0; i <= ribs; ++i) {
    double a = -kPi + 0.25 + i * (kPi - 0.5) / ribs;
    Pt p = polar(r, a);
    if (i == 0) cairo_line_to(cr, p.x, p.y);
    else {
      double am = a - (kPi - 0.5) / ribs / 2;
      Pt m = polar(r * 1.1, am);
      cairo_curve_to(cr, m.x, m.y, m.x, m.y, p.x, p.y);
    }
  }
  cairo_close_path(cr);
  fillRadial(cr, c, 0, 0, r, 0.3, 0.25);
  cairo_fill(cr);
  for (int i = 0; i < ribs; ++i) {
    double a = -kPi + 0.25 + (i + 0.5) * (kPi - 0.5) / ribs;
    Pt p = polar(r * 1.0, a);
    cairo_move_to(cr, 0, r * 0.45);
    cairo_line_to(cr, p.x, p.y);
  }
  setCol(cr, darken(c, 0.3), 0.6);
  cairo_set_line_width(cr, r * 0.03);
  cairo_stroke(cr);
  cairo_rectangle(cr, -r * 0.25, r * 0.35, r * 0.5, r * 0.22);
  setCol(cr, darken(c, 0.1));
  cairo_fill(cr);
}

// Six whorls are drawn from t = 1 down to 0. The first is small and pale, at x = -0.6r with radius
// 0.15r; the last is the largest, at 0.9r with radius 0.55r, and each is painted over those
// before. The 0.8 squash is undone before filling and stroking, so it narrows only the shape.
void spiralShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  // Whorls growing along a cone.
  for (int i = 5; i >= 0; --i) {
    double t = i / 5.0;
    double x = r * (0.9 - t * 1.5), rr = r * (0.55 - t * 0.4);
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, 0.8, 1);
    cairo_arc(cr, 0, 0, rr, 0, 2 * kPi);
    cairo_restore(cr);
    fillRadial(cr, mix(c, lighten(c, 0.3), t), x, 0, rr, 0.3, 0.3);
    cairo_fill_preserve(cr);
    setCol(cr, darken(c, 0.4), 0.6);
    cairo_set_line_width(cr, r * 0.03);
    cairo_stroke(cr);
  }
}

// Each arm runs from a valley at 0.38r, π/5 before its axis, out to the tip and back to the valley
// π/5 after it. That valley is also the next arm's start, so a single move begins the whole
// outline. The first arm points up. Four pale dots then line each arm's axis at 0.18r steps.
void starfish(cairo_t* cr, double cx, double cy, double r, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  for (int i = 0; i < 5; ++i) {
    double a = -kPi / 2 + i * 2 * kPi / 5;
    Pt tip = polar(r, a), l = polar(r * 0.38, a - kPi / 5), rr = polar(r * 0.38, a + kPi / 5);
    if (i == 0) cairo_move_to(cr, l.x, l.y);
    Pt c1 = polar(r * 0.7, a - 0.12), c2 = polar(r * 0.7, a + 0.12);
    cairo_curve_to(cr, c1.x, c1.y, tip.x, tip.y, tip.x, tip.y);
    cairo_curve_to(cr, tip.x, tip.y, c2.x, c2.y, rr.x, rr.y);
  }
  cairo_close_path(cr);
  fillRadial(cr, c, 0, 0, r, 0.25, 0.3);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i)
    for (int k = 1; k < 5; ++k) {
      Pt p = polar(r * k * 0.18, -kPi / 2 + i * 2 * kPi / 5);
      cairo_arc(cr, p.x, p.y, r * 0.04, 0, 2 * kPi);
      setCol(cr, lighten(c, 0.45));
      cairo_fill(cr);
    }
}

}  // namespace art
