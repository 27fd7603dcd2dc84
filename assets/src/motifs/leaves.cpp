// Big tropical leaves drawn flat, as in a graphic print: one colour a leaf, its veins in a
// lighter tone, its slits and pleats in a darker one. Nothing is cut out, so a leaf never
// shows the photo through it.
#include "motifs.h"

#include <algorithm>

namespace art {

void graphicMonstera(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c, Col slit) {
  Placed local(cr, x, y, angle);
  const double wide = rng.range(0.9, 1.08), tilt = rng.range(-0.06, 0.06) * len;
  // A heart-shaped blade: the stalk joins it in the notch between two rounded lobes.
  auto blade = [&]() {
    cairo_move_to(cr, len * 0.1, 0);
    cairo_curve_to(cr, -len * 0.06, -len * 0.2 * wide, len * 0.0, -len * 0.5 * wide, len * 0.35, -len * 0.47 * wide + tilt);
    cairo_curve_to(cr, len * 0.7, -len * 0.44 * wide + tilt, len * 0.95, -len * 0.2, len, tilt);
    cairo_curve_to(cr, len * 0.95, len * 0.2, len * 0.7, len * 0.44 * wide + tilt, len * 0.35, len * 0.47 * wide + tilt);
    cairo_curve_to(cr, len * 0.0, len * 0.5 * wide, -len * 0.06, len * 0.2 * wide, len * 0.1, 0);
    cairo_close_path(cr);
  };
  // The stalk.
  cairo_move_to(cr, -len * 0.25, len * 0.03);
  cairo_line_to(cr, len * 0.08, 0);
  setCol(cr, darken(c, 0.1));
  cairo_set_line_width(cr, len * 0.03);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  blade();
  setCol(cr, c);
  cairo_fill(cr);
  // Side veins between the slits, then the slits themselves: each follows its vein out to
  // the rim, narrow near the midrib and opening wider where the rim parts, in the dark of
  // the leaf beneath; a few small holes near the midrib. All clipped to the blade.
  cairo_save(cr);
  blade();
  cairo_clip(cr);
  const int cuts = rng.irange(4, 7);
  const double sp = 0.68 / cuts;
  auto slitPath = [&](int s, double t, double wIn, double wOut, double deep) {
    Pt in{len * t, s * len * deep}, out{len * (t + 0.12), s * len * 0.62};
    Pt mid{len * (t + 0.05), s * len * 0.3};
    cairo_move_to(cr, in.x - wIn, in.y);
    cairo_curve_to(cr, mid.x - wIn, mid.y, out.x - wOut, out.y - s * len * 0.12, out.x - wOut, out.y);
    cairo_line_to(cr, out.x + wOut, out.y);
    cairo_curve_to(cr, out.x + wOut, out.y - s * len * 0.12, mid.x + wIn, mid.y, in.x + wIn, in.y);
    cairo_close_path(cr);
  };
  setCol(cr, lighten(c, 0.25), 0.9);
  for (int s = -1; s <= 1; s += 2)
    for (int i = -1; i < cuts; ++i) slitPath(s, 0.14 + (i + 0.5) * sp, len * 0.004, len * 0.004, 0.03);
  cairo_fill(cr);
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < cuts; ++i) {
      double t = 0.14 + i * sp + rng.range(-0.01, 0.01);
      if (i == cuts - 1 && rng.chance(0.5)) continue;
      // Slits of their own lengths: some reach nearly to the midrib, some only part way in.
      slitPath(s, t, len * 0.008, len * rng.range(0.03, 0.055), rng.chance(0.3) ? rng.range(0.22, 0.3) : rng.range(0.08, 0.16));
      if (i > 0 && i < cuts - 1 && rng.chance(0.45)) {
        cairo_save(cr);
        cairo_translate(cr, len * (t + sp * 0.5), s * len * 0.07);
        cairo_rotate(cr, s * 0.6);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, len * 0.022, 0, 2 * kPi);
        cairo_restore(cr);
      }
    }
  setCol(cr, slit);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, len * 0.06, 0);
  cairo_curve_to(cr, len * 0.4, tilt * 0.3, len * 0.7, tilt * 0.7, len * 0.96, tilt);
  setCol(cr, lighten(c, 0.32));
  cairo_set_line_width(cr, len * 0.018);
  cairo_stroke(cr);
}

void fanPalm(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // A long stalk and a round fan of pleated, pointed segments; every other pleat in shade.
  const double stalk = len * rng.range(0.35, 0.45), R = len - stalk;
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, stalk, 0);
  setCol(cr, darken(c, 0.15));
  cairo_set_line_width(cr, std::max(1.0, len * 0.022));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const int n = rng.irange(11, 15);
  const double spread = rng.range(2.3, 2.9);
  Pt o{stalk, 0};
  for (int i = 0; i < n; ++i) {
    double a = -spread / 2 + spread * (i + 0.5) / n, da = spread / n * 0.5;
    double l = R * (0.8 + 0.2 * std::cos(a * 0.9)) * rng.range(0.92, 1.05);
    Pt tip = o + polar(l, a), l0 = o + polar(l * 0.75, a - da), r0 = o + polar(l * 0.75, a + da);
    cairo_move_to(cr, o.x, o.y);
    cairo_line_to(cr, l0.x, l0.y);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_line_to(cr, r0.x, r0.y);
    cairo_close_path(cr);
    setCol(cr, i % 2 ? c : darken(c, 0.14));
    cairo_fill(cr);
    Pt m = o + polar(l * 0.85, a);
    cairo_move_to(cr, o.x, o.y);
    cairo_line_to(cr, m.x, m.y);
    setCol(cr, lighten(c, 0.22), 0.8);
    cairo_set_line_width(cr, std::max(0.5, len * 0.006));
    cairo_stroke(cr);
  }
  cairo_arc(cr, o.x, o.y, R * 0.1, 0, 2 * kPi);
  setCol(cr, darken(c, 0.2));
  cairo_fill(cr);
}

void bananaLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // A long blade with a pale midrib and fine parallel veins sweeping out from it; a tear or
  // two in its edge, shown as a deeper line running along the veins.
  const double wd = len * rng.range(0.13, 0.17), bend = rng.range(-0.1, 0.1) * len;
  auto mid = [&](double t) { return Pt{len * t, bend * t * t}; };
  auto half = [&](double t) { return wd * std::pow(std::sin(kPi * std::min(1.0, t * 1.05)), 0.7) * (t < 0.08 ? t / 0.08 : 1.0); };
  for (int i = 0; i <= 24; ++i) {
    double t = i / 24.0;
    Pt p = mid(t);
    if (i == 0) cairo_move_to(cr, p.x, p.y - half(t));
    else cairo_line_to(cr, p.x, p.y - half(t));
  }
  for (int i = 24; i >= 0; --i) {
    double t = i / 24.0;
    Pt p = mid(t);
    cairo_line_to(cr, p.x, p.y + half(t));
  }
  cairo_close_path(cr);
  setCol(cr, c);
  cairo_fill(cr);
  // One half in shade, as the blade folds along its midrib.
  for (int i = 0; i <= 24; ++i) {
    double t = i / 24.0;
    Pt p = mid(t);
    if (i == 0) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
  }
  for (int i = 24; i >= 0; --i) {
    double t = i / 24.0;
    Pt p = mid(t);
    cairo_line_to(cr, p.x, p.y + half(t));
  }
  cairo_close_path(cr);
  setCol(cr, darken(c, 0.12));
  cairo_fill(cr);
  setCol(cr, lighten(c, 0.2), 0.75);
  cairo_set_line_width(cr, std::max(0.5, len * 0.004));
  for (int i = 2; i < 30; ++i) {
    double t = i / 31.0;
    for (int s = -1; s <= 1; s += 2) {
      Pt p = mid(t), e = mid(std::min(1.0, t + 0.05)) + Pt{0, s * half(t + 0.05) * 0.95};
      cairo_move_to(cr, p.x, p.y);
      cairo_line_to(cr, e.x, e.y);
    }
  }
  cairo_stroke(cr);
  for (int k = 0; k < rng.irange(1, 2); ++k) {
    double t = rng.range(0.3, 0.75);
    int s = rng.chance(0.5) ? 1 : -1;
    Pt p = mid(t) + Pt{0, s * half(t) * 0.25}, e = mid(t + 0.05) + Pt{0, s * half(t + 0.05)};
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, e.x, e.y);
    setCol(cr, darken(c, 0.35));
    cairo_set_line_width(cr, std::max(0.8, len * 0.008));
    cairo_stroke(cr);
  }
  Pt a = mid(0), b = mid(0.97);
  cairo_move_to(cr, a.x - len * 0.08, a.y);
  cairo_curve_to(cr, len * 0.4, bend * 0.16, len * 0.7, bend * 0.5, b.x, b.y);
  setCol(cr, lighten(c, 0.35));
  cairo_set_line_width(cr, std::max(1.0, len * 0.012));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void arrowLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // An elephant's-ear leaf: an arrowhead with two back lobes and thick pale veins.
  const double wd = len * rng.range(0.36, 0.44);
  cairo_move_to(cr, len * 0.12, 0);
  cairo_curve_to(cr, len * 0.02, -wd * 0.4, -len * 0.02, -wd * 0.95, len * 0.16, -wd);
  cairo_curve_to(cr, len * 0.5, -wd * 0.9, len * 0.85, -wd * 0.35, len, 0);
  cairo_curve_to(cr, len * 0.85, wd * 0.35, len * 0.5, wd * 0.9, len * 0.16, wd);
  cairo_curve_to(cr, -len * 0.02, wd * 0.95, len * 0.02, wd * 0.4, len * 0.12, 0);
  cairo_close_path(cr);
  setCol(cr, c);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  setCol(cr, lighten(c, 0.45), 0.9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(0.8, len * 0.016));
  cairo_move_to(cr, len * 0.12, 0);
  cairo_line_to(cr, len * 0.95, 0);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, len * 0.12, 0);
    cairo_curve_to(cr, len * 0.1, s * wd * 0.4, len * 0.12, s * wd * 0.7, len * 0.17, s * wd * 0.9);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, std::max(0.6, len * 0.009));
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 4; ++i) {
      double t = 0.2 + i * 0.17;
      cairo_move_to(cr, len * t, 0);
      cairo_curve_to(cr, len * (t + 0.06), s * wd * 0.3, len * (t + 0.12), s * wd * 0.55, len * (t + 0.2), s * wd * (0.7 - i * 0.1));
    }
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art
