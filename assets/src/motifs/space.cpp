// Deep space: moons in their phases, banded planets, comets and shooting stars.
#include "space.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

void phasedMoon(cairo_t* cr, Rng& rng, double cx, double cy, double r, double lit, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  // In the local frame the light comes from +x; the terminator is an ellipse of half-width k.
  const double k = r * std::clamp(2 * lit - 1, -1.0, 1.0);
  // The dark face, faintly lit by the earth, so that the moon stays round; it hides the stars
  // behind it.
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  setCol(cr, mix(darken(c, 0.6), hex("#222d5e"), 0.8));
  cairo_fill_preserve(cr);
  // A faint limb all round, so that the night side keeps the disc's round edge.
  setCol(cr, mix(c, hex("#222d5e"), 0.55), 0.7);
  cairo_set_line_width(cr, std::max(0.8, r * 0.03));
  cairo_stroke(cr);
  auto litPath = [&] {
    cairo_arc(cr, 0, 0, r, -kPi / 2, kPi / 2);
    cairo_save(cr);
    cairo_scale(cr, std::max(std::abs(k), 1e-3) / r, 1);
    if (k >= 0) cairo_arc(cr, 0, 0, r, kPi / 2, 3 * kPi / 2);
    else cairo_arc_negative(cr, 0, 0, r, kPi / 2, -kPi / 2);
    cairo_restore(cr);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  litPath();
  cairo_clip(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  fillRadial(cr, c, r * 0.3, -r * 0.2, r * 1.2, 0.3, 0.25);
  cairo_fill(cr);
  // One broad, faint sea off to one side, a smaller one joined to it: never two dark eyes.
  {
    double a0 = rng.range(0, 2 * kPi);
    for (int i = 0; i < 2; ++i) {
      Pt p = polar(r * (i ? 0.55 : 0.35), a0 + (i ? rng.range(0.5, 0.9) : 0));
      cairo_save(cr);
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, rng.range(0, kPi));
      cairo_scale(cr, 1, rng.range(0.55, 0.75));
      cairo_arc(cr, 0, 0, r * (i ? 0.2 : 0.34), 0, 2 * kPi);
      cairo_restore(cr);
      setCol(cr, darken(c, 0.2), 0.22);
      cairo_fill(cr);
    }
  }
  // Craters scattered unevenly, one large, a few middling, many small, those near the limb
  // foreshortened into ellipses along it; none set beside another of its size.
  std::vector<std::pair<Pt, double>> done;
  const int n = rng.irange(8, 12);
  for (int i = 0, tries = 0; i < n && tries < 60; ++tries) {
    double d = r * std::pow(rng.uni(), 0.6) * 0.9, a = rng.range(0, 2 * kPi);
    Pt p = polar(d, a);
    double cr_ = r * (i == 0 ? rng.range(0.16, 0.2) : i < 3 ? rng.range(0.09, 0.12) : rng.range(0.035, 0.06));
    bool clash = false;
    for (auto& o : done) {
      double gap = std::hypot(p.x - o.first.x, p.y - o.first.y);
      if (gap < (cr_ + o.second) * 1.3 || (gap < r * 0.6 && std::abs(cr_ - o.second) < r * 0.03 && cr_ > r * 0.06)) clash = true;
    }
    if (clash) continue;
    done.push_back({p, cr_});
    ++i;
    double squash = std::sqrt(std::max(0.15, 1 - (d / r) * (d / r)));
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, a);
    cairo_scale(cr, squash, 1);
    cairo_arc(cr, 0, 0, cr_, 0, 2 * kPi);
    setCol(cr, darken(c, 0.2), 0.55);
    cairo_fill(cr);
    // The rim lit on the side towards the light (+x), shaded on the other.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, a);
    cairo_scale(cr, squash, 1);
    cairo_rotate(cr, -a);
    cairo_arc(cr, 0, 0, cr_, -kPi * 0.4, kPi * 0.4);
    cairo_restore(cr);
    setCol(cr, lighten(c, 0.5), 0.85);
    cairo_set_line_width(cr, std::max(0.6, cr_ * 0.25));
    cairo_stroke(cr);
  }
  // The terminator softened: the face darkens gently towards the night side.
  {
    cairo_pattern_t* g = cairo_pattern_create_linear(-k, 0, -k + r * 0.4, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.1, 0.25, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.1, 0.25, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
}

void bandedPlanet(cairo_t* cr, Rng& rng, double cx, double cy, double r, double tilt, Col a, Col b) {
  Placed local(cr, cx, cy, tilt);
  cairo_save(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  setCol(cr, a);
  cairo_fill(cr);
  // Bands of every width, bowed like lines of latitude seen a little from above.
  double y = -r;
  int i = 0;
  while (y < r) {
    double h = r * rng.range(0.1, 0.26);
    Col bc = i % 2 ? mix(a, b, rng.range(0.5, 1.0)) : mix(a, lighten(a, 0.35), rng.range(0, 0.6));
    cairo_move_to(cr, -r * 1.2, y);
    cairo_curve_to(cr, -r * 0.4, y + r * 0.12, r * 0.4, y + r * 0.12, r * 1.2, y);
    cairo_line_to(cr, r * 1.2, y + h);
    cairo_curve_to(cr, r * 0.4, y + h + r * 0.12, -r * 0.4, y + h + r * 0.12, -r * 1.2, y + h);
    cairo_close_path(cr);
    setCol(cr, bc, 0.85);
    cairo_fill(cr);
    y += h;
    ++i;
  }
  // The great storm.
  cairo_save(cr);
  cairo_translate(cr, r * 0.3, r * 0.32);
  cairo_scale(cr, 1, 0.55);
  cairo_arc(cr, 0, 0, r * 0.17, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, mix(b, hex("#b0442e"), 0.6));
  cairo_fill(cr);
  // Shading: lit from the upper left, the night side dark.
  cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.4, -r * 0.4, r * 0.1, 0, 0, r * 1.05);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 0, 0, 0.08, 0.25);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.08, 0.55);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void comet(cairo_t* cr, double x, double y, double len, double dir, double bend, Col tint) {
  // Two tails: a broad curved dust tail and a straight, thin, bluer one.
  for (int k = 0; k < 2; ++k) {
    double w = len * (k ? 0.05 : 0.13), b = k ? bend * 0.2 : bend;
    Pt tip = Pt{x, y} + polar(len * (k ? 1.0 : 0.85), dir + b * 0.5);
    Pt mid = Pt{x, y} + polar(len * 0.5, dir) + polar(len * b * 0.25, dir + kPi / 2);
    Pt n = polar(w, dir + kPi / 2), n0 = polar(len * 0.03, dir + kPi / 2);
    cairo_move_to(cr, x + n0.x, y + n0.y);
    cairo_curve_to(cr, mid.x + n.x, mid.y + n.y, tip.x + n.x * 0.6, tip.y + n.y * 0.6, tip.x, tip.y);
    cairo_curve_to(cr, tip.x - n.x * 0.6, tip.y - n.y * 0.6, mid.x - n.x * 0.5, mid.y - n.y * 0.5, x - n0.x, y - n0.y);
    cairo_close_path(cr);
    Col tc = k ? mix(tint, hex("#9ad0ff"), 0.6) : tint;
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, tip.x, tip.y);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.25, tc.r, tc.g, tc.b, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, tc.r, tc.g, tc.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  double hr = std::max(1.5, len * 0.045);
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, hr * 2.2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, tint.r, tint.g, tint.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, hr * 2.2, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void shootingStar(cairo_t* cr, double x, double y, double len, double dir, Col c) {
  // The streak trails behind the star, thinning to nothing.
  Pt tail = Pt{x, y} - polar(len, dir);
  Pt n = polar(std::max(1.0, len * 0.03), dir + kPi / 2);
  cairo_move_to(cr, x + n.x, y + n.y);
  cairo_line_to(cr, tail.x, tail.y);
  cairo_line_to(cr, x - n.x, y - n.y);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, tail.x, tail.y);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  star(cr, x, y, std::max(2.0, len * 0.11), 4, 0.32, dir, c);
  sparkle(cr, x, y, std::max(1.5, len * 0.05), hex("#ffffff"));
}

void litRim(cairo_t* cr, double cx, double cy, double r, double towards, Col c) {
  // A narrow corona just outside the disc, brightest towards the light.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.96, cx, cy, r * 1.22);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.15, c.r, c.g, c.b, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r * 1.22, 0, 2 * kPi);
  cairo_arc_negative(cr, cx, cy, r * 0.96, 2 * kPi, 0);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The crescent of light on the rim itself: between the disc's edge and a disc pushed away
  // from the light.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_clip(cr);
  Pt o = polar(r * 0.16, towards + kPi);
  cairo_arc(cr, cx, cy, r * 1.01, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx + o.x, cy + o.y, r * 0.98, 2 * kPi, 0);
  setCol(cr, mix(c, hex("#ffffff"), 0.55));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art
