// Butterflies of several species, seen from above, three-quarter or the side, as in flight.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// The right-hand wings of a species in a frame where the body runs along y (head at −y) and
// x points out from the body; `s` is the wing's reach.
void foreWing(cairo_t* cr, int sp, double s) {
  cairo_move_to(cr, 0, -s * 0.06);
  switch (sp) {
    case 0:  // swallowtail: long, pointed
      cairo_curve_to(cr, s * 0.35, -s * 0.7, s * 0.9, -s * 0.95, s * 1.05, -s * 0.8);
      cairo_curve_to(cr, s * 0.95, -s * 0.45, s * 0.75, -s * 0.1, s * 0.55, s * 0.02);
      break;
    case 2:  // morpho: broad and round
      cairo_curve_to(cr, s * 0.25, -s * 0.8, s * 1.0, -s * 0.9, s * 1.0, -s * 0.45);
      cairo_curve_to(cr, s * 1.0, -s * 0.1, s * 0.6, s * 0.05, s * 0.3, s * 0.05);
      break;
    case 3:  // small blue: short and round
      cairo_curve_to(cr, s * 0.2, -s * 0.6, s * 0.75, -s * 0.7, s * 0.8, -s * 0.35);
      cairo_curve_to(cr, s * 0.82, -s * 0.05, s * 0.45, s * 0.04, s * 0.2, s * 0.05);
      break;
    case 4:  // brimstone: a hooked leaf
      cairo_curve_to(cr, s * 0.3, -s * 0.65, s * 0.8, -s * 0.85, s * 0.98, -s * 0.72);
      cairo_curve_to(cr, s * 0.9, -s * 0.35, s * 0.7, -s * 0.02, s * 0.35, s * 0.05);
      break;
    default:  // monarch, peacock: long rounded
      cairo_curve_to(cr, s * 0.3, -s * 0.75, s * 1.0, -s * 0.95, s * 1.02, -s * 0.6);
      cairo_curve_to(cr, s * 0.98, -s * 0.25, s * 0.65, s * 0.02, s * 0.35, s * 0.05);
      break;
  }
  cairo_line_to(cr, 0, s * 0.06);
  cairo_close_path(cr);
}

void hindWing(cairo_t* cr, int sp, double s) {
  cairo_move_to(cr, 0, s * 0.02);
  switch (sp) {
    case 0:  // with a tail
      cairo_curve_to(cr, s * 0.45, -s * 0.02, s * 0.72, s * 0.2, s * 0.62, s * 0.48);
      cairo_curve_to(cr, s * 0.55, s * 0.62, s * 0.42, s * 0.62, s * 0.4, s * 0.7);
      cairo_curve_to(cr, s * 0.4, s * 0.85, s * 0.36, s * 0.98, s * 0.3, s * 1.0);
      cairo_curve_to(cr, s * 0.26, s * 0.9, s * 0.26, s * 0.7, s * 0.22, s * 0.62);
      cairo_curve_to(cr, s * 0.12, s * 0.55, s * 0.04, s * 0.4, 0, s * 0.25);
      break;
    case 3:
      cairo_curve_to(cr, s * 0.45, 0, s * 0.65, s * 0.25, s * 0.55, s * 0.45);
      cairo_curve_to(cr, s * 0.42, s * 0.65, s * 0.1, s * 0.5, 0, s * 0.18);
      break;
    case 4:  // a small point mid-margin
      cairo_curve_to(cr, s * 0.45, 0, s * 0.7, s * 0.2, s * 0.68, s * 0.4);
      cairo_line_to(cr, s * 0.72, s * 0.48);
      cairo_curve_to(cr, s * 0.55, s * 0.68, s * 0.15, s * 0.6, 0, s * 0.2);
      break;
    default:
      cairo_curve_to(cr, s * 0.55, -s * 0.02, s * 0.82, s * 0.3, s * 0.62, s * 0.6);
      cairo_curve_to(cr, s * 0.45, s * 0.82, s * 0.12, s * 0.6, 0, s * 0.2);
      break;
  }
  cairo_close_path(cr);
}

struct Species {
  Col base, second, ink;
};

// The markings of a wing, drawn clipped to it; `under` is the paler underside seen from the side.
void markings(cairo_t* cr, int sp, bool fore, double s, const Species& c, bool under) {
  Col ink = under ? mix(c.ink, c.base, 0.45) : c.ink;
  auto margin = [&](double w) {
    if (fore) foreWing(cr, sp, s);
    else hindWing(cr, sp, s);
    setCol(cr, ink);
    cairo_set_line_width(cr, s * w);
    cairo_stroke(cr);
  };
  auto dots = [&](int n, double r0, double a0, double a1, double rad, Col col, double dy) {
    for (int i = 0; i < n; ++i) {
      Pt p = polar(s * r0, a0 + (a1 - a0) * i / std::max(1, n - 1));
      cairo_arc(cr, p.x, p.y + s * dy, s * rad, 0, 2 * kPi);
      setCol(cr, col);
      cairo_fill(cr);
    }
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (sp) {
    case 0:  // swallowtail: black bars across a yellow fore wing, blue lunules and a red eye behind
      if (fore) {
        setCol(cr, ink);
        for (int k = 0; k < 4; ++k) {
          double t = 0.18 + k * 0.2;
          cairo_move_to(cr, s * t, -s * (0.25 + t * 0.55));
          cairo_line_to(cr, s * (t + 0.12), -s * 0.02);
          cairo_set_line_width(cr, s * (k % 2 ? 0.035 : 0.065));
          cairo_stroke(cr);
        }
        margin(0.18);
        dots(5, 0.92, -0.95, -0.2, 0.03, lighten(c.base, 0.5), 0);
      } else {
        margin(0.3);
        dots(4, 0.55, 0.35, 1.05, 0.045, c.second, 0);
        cairo_arc(cr, s * 0.12, s * 0.52, s * 0.07, 0, 2 * kPi);
        setCol(cr, hex("#d94a2b"));
        cairo_fill(cr);
      }
      break;
    case 1:  // monarch: black veins and a black margin dotted white
      setCol(cr, ink);
      cairo_set_line_width(cr, s * 0.035);
      for (int k = 0; k < 5; ++k) {
        Pt e = fore ? polar(s * 1.1, -1.25 + k * 0.28) : polar(s * 0.8, 0.1 + k * 0.3);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, e.x * 0.4, e.y * 0.2, e.x * 0.7, e.y * 0.7, e.x, e.y);
      }
      cairo_stroke(cr);
      margin(fore ? 0.24 : 0.2);
      if (fore) {
        dots(6, 0.93, -0.95, -0.15, 0.025, hex("#fdf8ef"), 0);
        dots(3, 0.78, -0.85, -0.55, 0.04, hex("#f7b538"), 0);
      } else {
        dots(5, 0.66, 0.45, 1.35, 0.022, hex("#fdf8ef"), 0);
      }
      break;
    case 2:  // morpho: blue shading to a dark rim, a row of pale dots
      margin(fore ? 0.3 : 0.25);
      dots(fore ? 4 : 3, fore ? 0.85 : 0.6, fore ? -0.85 : 0.5, fore ? -0.3 : 1.1, 0.03, lighten(c.base, 0.7), 0);
      break;
    case 3:  // small blue: a fine dark rim with a white fringe, orange spots on the hind wing
      margin(0.07);
      if (!fore) dots(4, 0.5, 0.5, 1.2, 0.035, hex("#f29e38"), 0);
      break;
    case 4:  // brimstone: plain with one orange spot on each wing
      cairo_arc(cr, s * (fore ? 0.5 : 0.32), s * (fore ? -0.4 : 0.3), s * 0.05, 0, 2 * kPi);
      setCol(cr, hex("#e8792a"));
      cairo_fill(cr);
      break;
    default:  // peacock: red-brown with a blue eye at each wing's edge
      margin(0.14);
      {
        Pt e = fore ? Pt{s * 0.72, -s * 0.62} : Pt{s * 0.45, s * 0.4};
        double r = s * (fore ? 0.2 : 0.15);
        const Col rings[] = {hex("#f4e3b0"), hex("#2b2a5a"), hex("#6fa8dc"), hex("#1c1c28")};
        for (int k = 0; k < 4; ++k) {
          cairo_arc(cr, e.x, e.y, r * (1.0 - k * 0.22), 0, 2 * kPi);
          setCol(cr, under ? mix(rings[k], c.base, 0.5) : rings[k]);
          cairo_fill(cr);
        }
      }
      break;
  }
}

// One wing, filled, marked and outlined.
void wing(cairo_t* cr, int sp, bool fore, double s, const Species& c, bool under, double outline) {
  Col fill = under ? mix(c.base, hex("#f3ead8"), 0.35) : c.base;
  if (!fore && sp == 2) fill = darken(fill, 0.12);
  if (fore) foreWing(cr, sp, s);
  else hindWing(cr, sp, s);
  fillRadial(cr, fill, fore ? s * 0.2 : s * 0.1, 0, s * 1.0, 0.3, 0.3);
  cairo_fill(cr);
  cairo_save(cr);
  if (fore) foreWing(cr, sp, s);
  else hindWing(cr, sp, s);
  cairo_clip(cr);
  markings(cr, sp, fore, s, c, under);
  if (outline < 1) {
    // Drawn softly: fine veins fanning from the root, the wing shaded where it meets the
    // body and catching the light towards its edge, like the flowers it visits.
    if (sp != 1) {
      for (int k = 0; k < 5; ++k) {
        Pt e = fore ? polar(s * 1.05, -1.3 + k * 0.27) : polar(s * 0.75, 0.2 + k * 0.28);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, e.x * 0.35, e.y * 0.15, e.x * 0.7, e.y * 0.65, e.x, e.y);
      }
      setCol(cr, mix(c.ink, c.base, 0.35), 0.28);
      cairo_set_line_width(cr, std::max(0.5, s * 0.014));
      cairo_stroke(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, s * 0.05, 0, 0, s * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0, c.ink.r, c.ink.g, c.ink.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, c.ink.r, c.ink.g, c.ink.b, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_pattern_t* l = cairo_pattern_create_radial(s * 0.6, fore ? -s * 0.55 : s * 0.35, 0, s * 0.6, fore ? -s * 0.55 : s * 0.35, s * 0.45);
    cairo_pattern_add_color_stop_rgba(l, 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(l, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, l);
    cairo_paint(cr);
    cairo_pattern_destroy(l);
  }
  cairo_restore(cr);
  if (fore) foreWing(cr, sp, s);
  else hindWing(cr, sp, s);
  if (outline >= 1) {
    setCol(cr, darken(c.ink, 0.2), 0.8);
    cairo_set_line_width(cr, s * 0.025);
  } else {
    setCol(cr, mix(c.ink, c.base, 0.3), 0.8 * outline);
    cairo_set_line_width(cr, s * 0.025 * (0.4 + 0.6 * outline));
  }
  cairo_stroke(cr);
}

Species speciesColours(int sp, Col a, Col b) {
  switch (sp) {
    case 0: return {mix(hex("#f6d64a"), a, 0.15), hex("#5b8fd6"), hex("#2a2420")};
    case 1: return {mix(hex("#f08a24"), a, 0.15), hex("#f7b538"), hex("#231c18")};
    case 2: return {mix(hex("#3f8fe0"), a, 0.2), hex("#9fd3ff"), hex("#142238")};
    case 3: return {mix(hex("#9aa6f0"), a, 0.35), hex("#f29e38"), hex("#3a3a5a")};
    case 4: return {mix(hex("#f3ec8a"), b, 0.1), hex("#b7d36a"), hex("#8a8a3a")};
    default: return {mix(hex("#b8402e"), a, 0.15), hex("#2b2a5a"), hex("#3a1c14")};
  }
}

void body(cairo_t* cr, double s, double len) {
  cairo_save(cr);
  cairo_scale(cr, 0.2, 1);
  cairo_arc(cr, 0, s * 0.12 * len, s * 0.36 * len, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#2c2220"));
  cairo_fill(cr);
  cairo_arc(cr, 0, -s * 0.2 * len, s * 0.06, 0, 2 * kPi);
  cairo_fill(cr);
}

void antennae(cairo_t* cr, double s, double spreadL, double spreadR) {
  setCol(cr, hex("#2c2220"));
  cairo_set_line_width(cr, std::max(0.6, s * 0.02));
  double sp[2] = {spreadL, spreadR};
  for (int k = 0; k < 2; ++k) {
    double side = k ? 1 : -1, w = sp[k];
    cairo_move_to(cr, 0, -s * 0.24);
    cairo_curve_to(cr, side * s * 0.06 * w, -s * 0.45, side * s * 0.2 * w, -s * 0.56, side * s * 0.26 * w, -s * 0.62);
    cairo_stroke(cr);
    cairo_arc(cr, side * s * 0.26 * w, -s * 0.62, s * 0.032, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

}  // namespace

void butterfly(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col a, Col b) {
  int sp = rng.irange(0, 5);
  int view = rng.chance(0.4) ? 0 : rng.chance(0.55) ? 1 : 2;  // 0 open, 1 three-quarter, 2 side
  butterflySpecies(cr, rng, cx, cy, s, angle, sp, view, a, b);
}

void butterflySpecies(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, int sp, int view, Col a,
                      Col b, double outline) {
  Species c = speciesColours(sp, a, b);
  if (sp == 3) s *= 0.8;
  Placed local(cr, cx, cy, angle);
  bool flip = rng.chance(0.5);
  if (flip) cairo_scale(cr, -1, 1);
  if (view == 2) {
    // Wings closed over the back, seen from one side: the body lies across below them, the
    // far wings peeking out behind, the near ones showing their paler underside.
    double lift = rng.range(-0.15, 0.15);
    cairo_save(cr);
    cairo_rotate(cr, -kPi / 2 + 0.25 + lift);
    cairo_save(cr);
    cairo_rotate(cr, -0.22);
    cairo_scale(cr, 1, 0.92);
    wing(cr, sp, false, s * 0.95, c, false, outline);
    wing(cr, sp, true, s * 0.95, c, false, outline);
    cairo_restore(cr);
    wing(cr, sp, false, s, c, true, outline);
    wing(cr, sp, true, s, c, true, outline);
    cairo_restore(cr);
    // Body along x, head to the left.
    cairo_save(cr);
    cairo_rotate(cr, -kPi / 2 + 0.25 + lift);
    body(cr, s * 0.9, 1.0);
    cairo_restore(cr);
    Pt head = polar(s * 0.22, kPi + 0.25 + lift);
    setCol(cr, hex("#2c2220"));
    cairo_set_line_width(cr, std::max(0.6, s * 0.02));
    cairo_move_to(cr, head.x, head.y);
    cairo_curve_to(cr, head.x - s * 0.15, head.y - s * 0.2, head.x - s * 0.25, head.y - s * 0.35, head.x - s * 0.3, head.y - s * 0.45);
    cairo_stroke(cr);
    cairo_arc(cr, head.x - s * 0.3, head.y - s * 0.45, s * 0.03, 0, 2 * kPi);
    cairo_fill(cr);
    return;
  }
  // Open wings; seen three-quarter, the far pair is foreshortened and the body turned.
  double nearK = view == 1 ? 1.0 : rng.range(0.85, 1.0);
  double farK = view == 1 ? rng.range(0.38, 0.55) : rng.range(0.8, 0.95);
  for (int side = -1; side <= 1; side += 2) {
    double k = side < 0 ? farK : nearK;
    cairo_save(cr);
    cairo_scale(cr, side * k, 1);
    if (view == 1 && side < 0) cairo_rotate(cr, -0.12);
    wing(cr, sp, false, s, c, false, outline);
    wing(cr, sp, true, s, c, false, outline);
    cairo_restore(cr);
  }
  body(cr, s, 1.0);
  antennae(cr, s, view == 1 ? 0.5 : 1.0, 1.0);
}

}  // namespace art
