// Animals of the savanna as whole-body silhouettes standing on the ground, the way the
// acacias stand against the evening sky.
#include "motifs.h"

#include <algorithm>

namespace art {

void smoothClosedPath(cairo_t* cr, const std::vector<Pt>& p) {
  // Catmull-Rom through every point, as Bézier segments.
  const size_t n = p.size();
  if (n < 3) return;
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) {
    Pt p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
    Pt c1 = p1 + (p2 - p0) * (1.0 / 6), c2 = p2 - (p3 - p1) * (1.0 / 6);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

namespace {

// A leg from hip to knee (or hock) to hoof, tapering, its joints rounded; each piece filled
// on its own so that the parts never cancel out.
void limb(cairo_t* cr, Pt a, Pt b, Pt c, double wa, double wb, double wc) {
  auto piece = [&](Pt p, Pt q, double wp, double wq) {
    Pt d = q - p;
    double l = std::max(1e-6, std::hypot(d.x, d.y));
    Pt n{-d.y / l, d.x / l};
    Pt p0 = p + n * (wp / 2), p1 = q + n * (wq / 2), p2 = q - n * (wq / 2), p3 = p - n * (wp / 2);
    cairo_move_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p1.x, p1.y);
    cairo_line_to(cr, p2.x, p2.y);
    cairo_line_to(cr, p3.x, p3.y);
    cairo_close_path(cr);
    cairo_fill(cr);
  };
  piece(a, b, wa, wb);
  piece(b, c, wb, wc);
  cairo_arc(cr, b.x, b.y, wb / 2, 0, 2 * kPi);
  cairo_fill(cr);
  // The hoof or the foot, a little wider than the ankle, flat on the ground.
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y - wc * 0.3);
  cairo_scale(cr, 1.0, 0.6);
  cairo_arc(cr, 0, 0, wc * 0.62, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_fill(cr);
}

// A tail hanging from `a` through `b` to `c`, tufted at its end.
void tail(cairo_t* cr, Pt a, Pt b, Pt c, double w, double tuft) {
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, b.x, b.y, c.x, c.y);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (tuft > 0) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y + tuft * 0.5);
    cairo_scale(cr, 0.55, 1.0);
    cairo_arc(cr, 0, 0, tuft, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
  }
}

void shape(cairo_t* cr, std::initializer_list<Pt> pts) {
  smoothClosedPath(cr, std::vector<Pt>(pts));
  cairo_fill(cr);
}

// Where the legs are in the stride: `ph` 0..1 swings each pair the other way, so a herd
// never walks in step. The far legs are drawn first, a shade darker.
struct Gait {
  double fore, hind;  // forward swing of the near fore and hind legs, in heights
};
Gait gait(Rng& rng, double reach) {
  double ph = rng.range(0, 2 * kPi);
  return {reach * std::sin(ph), reach * std::sin(ph + kPi * 0.9)};
}

// A walking leg pair: the near leg swung by `sw`, the far one the other way.
// `x` is where the leg leaves the body, `top` its height there, `len` down to the ground;
// `back` bends the joint backwards (a hind hock) rather than forwards (a knee).
void legPair(cairo_t* cr, Col c, double x, double top, double sw, double w0, double w1, double w2, bool back,
             double spread) {
  for (int far = 1; far >= 0; --far) {
    double s = far ? -sw * 0.8 : sw;
    double lx = x + (far ? -spread : 0);
    double kx = lx + s * 0.45 + (back ? -0.035 : 0.01), ky = top * 0.45;
    setCol(cr, far ? darken(c, 0.22) : c);
    limb(cr, {lx, top}, {kx, ky}, {lx + s, 0}, w0, w1, w2);
  }
}

void giraffeBody(cairo_t* cr, Rng& rng, Col c);
void giraffe(cairo_t* cr, Rng& rng, Col c) {
  // Drawn whole, then its net of patches laid over where it is painted.
  cairo_push_group(cr);
  giraffeBody(cr, rng, c);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  setCol(cr, darken(c, 0.38));
  for (double y = -0.98; y < -0.3; y += 0.055)
    for (double x = -0.36; x < 0.62; x += 0.06) {
      double px = x + (int(y * 100) % 2 ? 0.03 : 0) + rng.range(-0.008, 0.008), py = y + rng.range(-0.008, 0.008);
      std::vector<Pt> poly;
      int k = rng.irange(5, 6);
      double rr = 0.021 * rng.range(0.8, 1.15);
      for (int i = 0; i < k; ++i) poly.push_back(Pt{px, py} + polar(rr * rng.range(0.8, 1.2), i * 2 * kPi / k));
      smoothClosedPath(cr, poly);
      cairo_fill(cr);
    }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}
void giraffeBody(cairo_t* cr, Rng& rng, Col c) {
  double lean = rng.range(-0.04, 0.05);  // how far the neck reaches forward
  bool browsing = rng.chance(0.35);      // head down towards the grass or up to the leaves
  Gait g = gait(rng, 0.12);
  legPair(cr, c, 0.17, -0.52, g.fore, 0.065, 0.032, 0.03, false, 0.05);
  legPair(cr, c, -0.2, -0.5, g.hind, 0.075, 0.035, 0.03, true, 0.05);
  setCol(cr, c);
  // The body slopes from high withers down to the rump.
  shape(cr, {{-0.3, -0.5}, {-0.27, -0.58}, {-0.1, -0.62}, {0.08, -0.68}, {0.2, -0.66}, {0.27, -0.57},
             {0.24, -0.48}, {0.1, -0.45}, {-0.12, -0.46}, {-0.26, -0.45}});
  double hx = browsing ? 0.5 + lean : 0.4 + lean, hy = browsing ? -0.8 : -0.97;
  // The neck, thick at the shoulder, slender under the head.
  cairo_move_to(cr, 0.04, -0.66);
  cairo_curve_to(cr, 0.16, -0.72, hx - 0.12, hy + 0.06, hx - 0.05, hy - 0.005);
  cairo_line_to(cr, hx + 0.03, hy + 0.04);
  cairo_curve_to(cr, hx - 0.04, hy + 0.12, 0.26, -0.66, 0.26, -0.55);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The head: the brow, the long muzzle, the ossicones and an ear.
  {
    double ang = browsing ? 0.65 : 0.32;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, ang);
    shape(cr, {{-0.05, -0.02}, {0.0, -0.04}, {0.07, -0.035}, {0.14, -0.02}, {0.155, 0.0}, {0.13, 0.02},
               {0.04, 0.03}, {-0.03, 0.03}});
    cairo_set_line_width(cr, 0.016);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double dx : {-0.015, 0.015}) {
      cairo_move_to(cr, dx, -0.03);
      cairo_line_to(cr, dx - 0.02, -0.085);
    }
    cairo_stroke(cr);
    for (double dx : {-0.015, 0.015}) {
      cairo_arc(cr, dx - 0.02, -0.088, 0.013, 0, 2 * kPi);
      cairo_fill(cr);
    }
    shape(cr, {{-0.02, -0.025}, {-0.08, -0.05}, {-0.09, -0.035}, {-0.03, -0.01}});
    cairo_restore(cr);
  }
  // The short mane along the back of the neck, a shade darker.
  cairo_move_to(cr, 0.06, -0.67);
  cairo_curve_to(cr, 0.16, -0.73, hx - 0.14, hy + 0.05, hx - 0.07, hy + 0.01);
  setCol(cr, darken(c, 0.3));
  cairo_set_line_width(cr, 0.018);
  cairo_stroke(cr);
  setCol(cr, c);
  tail(cr, {-0.29, -0.56}, {-0.34, -0.48}, {-0.33, -0.34}, 0.012, 0.028);
}

void elephant(cairo_t* cr, Rng& rng, Col c, bool calf) {
  double curl = rng.range(-0.05, 0.07);
  bool raised = !calf && rng.chance(0.3);  // the trunk lifted, trumpeting
  Gait g = gait(rng, 0.09);
  legPair(cr, c, 0.24, -0.5, g.fore, 0.17, 0.14, 0.15, false, 0.1);
  legPair(cr, c, -0.34, -0.5, g.hind, 0.18, 0.14, 0.15, true, 0.1);
  setCol(cr, c);
  // The back arches high over the shoulders and falls to the rump.
  shape(cr, {{-0.54, -0.56}, {-0.5, -0.78}, {-0.3, -0.93}, {0.0, -0.99}, {0.25, -0.97}, {0.42, -0.93},
             {0.54, -0.85}, {0.58, -0.72}, {0.5, -0.55}, {0.36, -0.44}, {0.05, -0.4}, {-0.3, -0.42},
             {-0.5, -0.46}});
  // The domed head and the trunk, hanging or raised.
  shape(cr, {{0.4, -0.9}, {0.5, -1.0}, {0.6, -0.98}, {0.66, -0.86}, {0.65, -0.72}, {0.55, -0.62}, {0.45, -0.7}});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (raised) {
    cairo_move_to(cr, 0.62, -0.74);
    cairo_curve_to(cr, 0.76, -0.72, 0.8, -0.9, 0.76, -1.04);
  } else {
    cairo_move_to(cr, 0.62, -0.76);
    cairo_curve_to(cr, 0.7, -0.56, 0.64, -0.3, 0.7 + curl, -0.14);
  }
  cairo_set_line_width(cr, 0.1);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.62, -0.76);
  if (raised) cairo_curve_to(cr, 0.7, -0.7, 0.74, -0.8, 0.76, -1.04);
  else cairo_curve_to(cr, 0.69, -0.56, 0.63, -0.3, 0.7 + curl, -0.14);
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
  tail(cr, {-0.53, -0.72}, {-0.6, -0.62}, {-0.59, -0.46}, 0.022, 0.03);
  // The great ear, a shade lighter, its edge ragged.
  setCol(cr, lighten(c, 0.1));
  shape(cr, {{0.44, -0.92}, {0.32, -0.95}, {0.22, -0.86}, {0.2, -0.7}, {0.26, -0.58}, {0.34, -0.6}, {0.42, -0.68},
             {0.47, -0.8}});
  setCol(cr, darken(c, 0.25));
  cairo_set_line_width(cr, 0.012);
  cairo_move_to(cr, 0.44, -0.9);
  cairo_curve_to(cr, 0.46, -0.8, 0.44, -0.7, 0.4, -0.66);
  cairo_stroke(cr);
  if (!calf) {
    cairo_move_to(cr, 0.6, -0.66);
    cairo_curve_to(cr, 0.66, -0.58, 0.72, -0.56, 0.77, -0.6);
    setCol(cr, hex("#efe3c8"));
    cairo_set_line_width(cr, 0.032);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 0.55, -0.84, 0.012, 0, 2 * kPi);
  setCol(cr, darken(c, 0.45));
  cairo_fill(cr);
}

void lion(cairo_t* cr, Rng& rng, Col c) {
  // A lion walking, head low, the long tail curling up at its tuft.
  Gait g = gait(rng, 0.13);
  legPair(cr, c, 0.22, -0.44, g.fore, 0.11, 0.075, 0.07, false, 0.07);
  legPair(cr, c, -0.56, -0.46, g.hind, 0.13, 0.075, 0.07, true, 0.07);
  setCol(cr, c);
  shape(cr, {{-0.72, -0.5}, {-0.66, -0.62}, {-0.4, -0.66}, {-0.1, -0.63}, {0.12, -0.68}, {0.3, -0.7},
             {0.36, -0.55}, {0.28, -0.42}, {0.0, -0.38}, {-0.3, -0.4}, {-0.6, -0.42}});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  double up = rng.range(-0.05, 0.08);
  cairo_move_to(cr, -0.7, -0.58);
  cairo_curve_to(cr, -0.9, -0.56, -0.95, -0.35, -1.0, -0.42 - up);
  cairo_set_line_width(cr, 0.028);
  cairo_stroke(cr);
  cairo_arc(cr, -1.0, -0.44 - up, 0.04, 0, 2 * kPi);
  setCol(cr, darken(c, 0.25));
  cairo_fill(cr);
  // The mane, ragged and darker, round the head and down the chest.
  std::vector<Pt> mane;
  for (int i = 0; i < 26; ++i) {
    double a = i * 2 * kPi / 26;
    double r = (i % 2 ? 0.2 : 0.27) * rng.range(0.9, 1.08);
    mane.push_back({0.36 + r * std::cos(a) * 0.95, -0.68 + r * std::sin(a) * 1.05});
  }
  smoothClosedPath(cr, mane);
  setCol(cr, darken(c, 0.22));
  cairo_fill(cr);
  // The face, lighter: brow, muzzle and a small ear on the mane.
  setCol(cr, lighten(c, 0.14));
  shape(cr, {{0.4, -0.8}, {0.5, -0.79}, {0.6, -0.68}, {0.62, -0.6}, {0.55, -0.55}, {0.44, -0.58}, {0.38, -0.68}});
  cairo_arc(cr, 0.42, -0.82, 0.03, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, 0.61, -0.63, 0.018, 0, 2 * kPi);
  setCol(cr, darken(c, 0.45));
  cairo_fill(cr);
}

void rhinoceros(cairo_t* cr, Rng& rng, Col c) {
  Gait g = gait(rng, 0.09);
  legPair(cr, c, 0.2, -0.46, g.fore, 0.16, 0.13, 0.13, false, 0.08);
  legPair(cr, c, -0.46, -0.46, g.hind, 0.17, 0.13, 0.13, true, 0.08);
  setCol(cr, c);
  shape(cr, {{-0.68, -0.52}, {-0.6, -0.78}, {-0.3, -0.92}, {0.02, -0.9}, {0.22, -0.86}, {0.38, -0.8},
             {0.55, -0.64}, {0.7, -0.52}, {0.76, -0.44}, {0.66, -0.38}, {0.46, -0.42}, {0.3, -0.4},
             {0.0, -0.36}, {-0.45, -0.38}, {-0.66, -0.42}});
  // Two horns on the nose, ears, a short tail.
  cairo_move_to(cr, 0.64, -0.55);
  cairo_curve_to(cr, 0.72, -0.64, 0.76, -0.74, 0.76, -0.86);
  cairo_curve_to(cr, 0.79, -0.72, 0.79, -0.58, 0.75, -0.48);
  cairo_close_path(cr);
  cairo_move_to(cr, 0.52, -0.67);
  cairo_curve_to(cr, 0.56, -0.72, 0.58, -0.76, 0.58, -0.8);
  cairo_curve_to(cr, 0.61, -0.74, 0.62, -0.68, 0.6, -0.62);
  cairo_close_path(cr);
  cairo_fill(cr);
  shape(cr, {{0.3, -0.84}, {0.3, -0.97}, {0.35, -0.93}, {0.36, -0.82}});
  shape(cr, {{0.24, -0.86}, {0.22, -0.96}, {0.27, -0.93}, {0.29, -0.84}});
  tail(cr, {-0.67, -0.64}, {-0.73, -0.56}, {-0.72, -0.48}, 0.02, 0.02);
  // The fold of skin behind the shoulder.
  cairo_move_to(cr, 0.06, -0.88);
  cairo_curve_to(cr, 0.1, -0.7, 0.08, -0.55, 0.04, -0.42);
  setCol(cr, darken(c, 0.25));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
}

// A horse-like body (zebra, antelope): `grazing` lowers the head to the grass.
void horseBody(cairo_t* cr, const Gait& g, Col c, double legTop, bool grazing, double neck) {
  legPair(cr, c, 0.16, legTop, g.fore, 0.065, 0.034, 0.03, false, 0.045);
  legPair(cr, c, -0.3, legTop, g.hind, 0.08, 0.034, 0.03, true, 0.045);
  setCol(cr, c);
  shape(cr, {{-0.42, -0.5}, {-0.38, -0.6}, {-0.2, -0.63}, {0.02, -0.61}, {0.16, -0.64}, {0.26, -0.58},
             {0.24, -0.46}, {0.1, -0.42}, {-0.12, -0.41}, {-0.36, -0.44}});
  if (grazing) {
    cairo_move_to(cr, 0.12, -0.64);
    cairo_curve_to(cr, 0.3, -0.62, 0.4, -0.45, 0.46, -0.2);
    cairo_line_to(cr, 0.52, -0.22);
    cairo_curve_to(cr, 0.44, -0.42, 0.34, -0.5, 0.26, -0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.49, -0.2);
    cairo_rotate(cr, 1.2);
    shape(cr, {{-0.04, -0.04}, {0.06, -0.04}, {0.15, -0.02}, {0.16, 0.02}, {0.06, 0.04}, {-0.04, 0.035}});
    shape(cr, {{-0.02, -0.03}, {-0.07, -0.07}, {-0.05, -0.02}});
    cairo_restore(cr);
  } else {
    cairo_move_to(cr, 0.1, -0.64);
    cairo_curve_to(cr, 0.2, -0.7, 0.28, -0.82 - neck, 0.34, -0.9 - neck);
    cairo_line_to(cr, 0.42, -0.86 - neck);
    cairo_curve_to(cr, 0.36, -0.74 - neck, 0.3, -0.6, 0.26, -0.52);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.37, -0.9 - neck);
    cairo_rotate(cr, 0.95);
    shape(cr, {{-0.04, -0.04}, {0.06, -0.045}, {0.16, -0.025}, {0.17, 0.015}, {0.06, 0.04}, {-0.04, 0.035}});
    shape(cr, {{-0.02, -0.035}, {-0.05, -0.1}, {0.0, -0.04}});
    cairo_restore(cr);
  }
}

void zebra(cairo_t* cr, Rng& rng, Col c, Col stripe) {
  Gait g = gait(rng, 0.11);
  bool grazing = rng.chance(0.4);
  // Drawn pale and striped only where it is painted.
  cairo_push_group(cr);
  horseBody(cr, g, stripe, -0.48, grazing, 0.0);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  setCol(cr, c);
  // Bold stripes curving down the body, slanting over the rump, across the legs and neck.
  for (int i = 0; i < 15; ++i) {
    double x = -0.44 + i * 0.05;
    double w = 0.018 + 0.006 * std::sin(i * 1.7);
    double slant = x < -0.2 ? (x + 0.2) * 1.4 : 0;
    cairo_move_to(cr, x - 0.01, -0.7);
    cairo_curve_to(cr, x + 0.01, -0.6, x + slant, -0.5, x + slant * 1.5 - 0.02, -0.43);
    cairo_line_to(cr, x + slant * 1.5 - 0.02 + w, -0.43);
    cairo_curve_to(cr, x + slant + w, -0.5, x + 0.01 + w, -0.6, x - 0.01 + w, -0.7);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  for (double y = -0.4; y < 0.0; y += 0.045) {
    cairo_rectangle(cr, -0.6, y, 1.3, 0.016);
  }
  cairo_fill(cr);
  cairo_set_line_width(cr, 0.02);
  for (int i = 0; i < 8; ++i) {
    double t = i / 8.0;
    Pt a = grazing ? Pt{0.16 + 0.3 * t, -0.64 + 0.44 * t} : Pt{0.12 + 0.24 * t, -0.64 - 0.26 * t};
    Pt n = grazing ? Pt{0.1, -0.06} : Pt{0.09, 0.05};
    cairo_move_to(cr, a.x - n.x * 0.5, a.y - n.y * 0.5);
    cairo_line_to(cr, a.x + n.x, a.y + n.y);
  }
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // The upright mane, the dark muzzle and the tail.
  setCol(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.03);
  if (grazing) {
    cairo_move_to(cr, 0.12, -0.66);
    cairo_curve_to(cr, 0.28, -0.66, 0.38, -0.5, 0.44, -0.3);
  } else {
    cairo_move_to(cr, 0.1, -0.66);
    cairo_curve_to(cr, 0.2, -0.72, 0.27, -0.82, 0.33, -0.92);
  }
  cairo_stroke(cr);
  tail(cr, {-0.41, -0.56}, {-0.47, -0.48}, {-0.46, -0.36}, 0.015, 0.03);
}

void antelope(cairo_t* cr, Rng& rng, Col c) {
  // An impala: slender, light-footed, its horns curving up like a lyre.
  Gait g = gait(rng, 0.14);
  bool grazing = rng.chance(0.3);
  setCol(cr, c);
  horseBody(cr, g, c, -0.5, grazing, 0.02);
  Pt head = grazing ? Pt{0.49, -0.2} : Pt{0.37, -0.92};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.018);
  setCol(cr, c);
  double dir = grazing ? 1 : 0;
  for (double dx : {-0.012, 0.012}) {
    Pt b = head + Pt{dx, -0.03};
    cairo_move_to(cr, b.x, b.y);
    if (grazing) cairo_curve_to(cr, b.x - 0.06, b.y - 0.02, b.x - 0.12, b.y + 0.05, b.x - 0.16, b.y + 0.02);
    else cairo_curve_to(cr, b.x - 0.05, b.y - 0.08, b.x + 0.02, b.y - 0.13, b.x - 0.03, b.y - 0.2);
  }
  cairo_stroke(cr);
  (void)dir;
  // A pale belly line.
  cairo_move_to(cr, -0.3, -0.45);
  cairo_curve_to(cr, -0.1, -0.42, 0.05, -0.43, 0.2, -0.47);
  setCol(cr, lighten(c, 0.35));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  setCol(cr, c);
  tail(cr, {-0.41, -0.57}, {-0.45, -0.52}, {-0.45, -0.46}, 0.02, 0.0);
}

}  // namespace

void savannaAnimal(cairo_t* cr, Rng& rng, SavannaAnimal kind, double x, double ground, double h, bool faceLeft, Col c) {
  cairo_save(cr);
  cairo_translate(cr, x, ground);
  cairo_scale(cr, faceLeft ? -h : h, h);
  switch (kind) {
    case SavannaAnimal::Giraffe: giraffe(cr, rng, c); break;
    case SavannaAnimal::Elephant: elephant(cr, rng, c, false); break;
    case SavannaAnimal::Calf: elephant(cr, rng, c, true); break;
    case SavannaAnimal::Zebra: zebra(cr, rng, c, mix(c, hex("#f3e2c0"), 0.85)); break;
    case SavannaAnimal::Lion: lion(cr, rng, c); break;
    case SavannaAnimal::Rhinoceros: rhinoceros(cr, rng, c); break;
    case SavannaAnimal::Antelope: antelope(cr, rng, c); break;
  }
  cairo_restore(cr);
}

double savannaAnimalLength(SavannaAnimal kind) {
  switch (kind) {
    case SavannaAnimal::Giraffe: return 0.85;
    case SavannaAnimal::Elephant: return 1.35;
    case SavannaAnimal::Calf: return 1.35;
    case SavannaAnimal::Zebra: return 1.0;
    case SavannaAnimal::Lion: return 1.65;
    case SavannaAnimal::Rhinoceros: return 1.5;
    case SavannaAnimal::Antelope: return 0.95;
  }
  return 1;
}

// Legs for the stag below, drawn the old way: straight and tapering.
static void stagLeg(cairo_t* cr, double x, double top, double knee, double w0, double w1, double bend) {
  cairo_move_to(cr, x - w0 / 2, top);
  cairo_curve_to(cr, x - w0 / 2, top * 0.6, x - w1 / 2 + bend, knee, x - w1 / 2 + bend * 0.5, 0);
  cairo_line_to(cr, x + w1 / 2 + bend * 0.5, 0);
  cairo_curve_to(cr, x + w1 / 2 + bend, knee, x + w0 / 2, top * 0.6, x + w0 / 2, top);
  cairo_close_path(cr);
}

void deer(cairo_t* cr, Rng& rng, double x, double ground, double h, bool faceLeft, Col c) {
  cairo_save(cr);
  cairo_translate(cr, x, ground);
  cairo_scale(cr, faceLeft ? -h : h, h);
  setCol(cr, c);
  // A stag standing with its head up, antlers branching back.
  smoothClosedPath(cr, {{-0.42, -0.5}, {-0.3, -0.56}, {0.05, -0.55}, {0.16, -0.6}, {0.22, -0.75}, {0.28, -0.82}, {0.38, -0.78},
                        {0.36, -0.73}, {0.28, -0.72}, {0.24, -0.58}, {0.2, -0.42}, {0.0, -0.38}, {-0.3, -0.38},
                        {-0.44, -0.44}});
  cairo_fill(cr);
  for (double lx : {-0.34, -0.27}) stagLeg(cr, lx, -0.42, -0.2, 0.06, 0.025, rng.range(-0.02, 0.02));
  for (double lx : {0.08, 0.15}) stagLeg(cr, lx, -0.42, -0.2, 0.05, 0.025, rng.range(-0.02, 0.02));
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.022);
  cairo_move_to(cr, 0.27, -0.82);
  cairo_curve_to(cr, 0.22, -0.95, 0.14, -1.0, 0.08, -1.06);
  cairo_move_to(cr, 0.22, -0.93);
  cairo_line_to(cr, 0.27, -1.02);
  cairo_move_to(cr, 0.16, -0.99);
  cairo_line_to(cr, 0.17, -1.08);
  cairo_move_to(cr, 0.3, -0.82);
  cairo_curve_to(cr, 0.3, -0.95, 0.36, -1.0, 0.4, -1.05);
  cairo_move_to(cr, 0.32, -0.93);
  cairo_line_to(cr, 0.4, -0.95);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.25, -0.8);
  cairo_line_to(cr, 0.18, -0.84);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art
