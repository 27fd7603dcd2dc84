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

// A leg from the body down to the ground: tapering, with a bend at the knee.
void leg(cairo_t* cr, double x, double top, double knee, double w0, double w1, double bend) {
  cairo_move_to(cr, x - w0 / 2, top);
  cairo_curve_to(cr, x - w0 / 2, top * 0.6, x - w1 / 2 + bend, knee, x - w1 / 2 + bend * 0.5, 0);
  cairo_line_to(cr, x + w1 / 2 + bend * 0.5, 0);
  cairo_curve_to(cr, x + w1 / 2 + bend, knee, x + w0 / 2, top * 0.6, x + w0 / 2, top);
  cairo_close_path(cr);
}

void tail(cairo_t* cr, Pt a, Pt b, Pt c, double w, double tuft) {
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, b.x, b.y, c.x, c.y);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (tuft > 0) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, 0.6, 1.0);
    cairo_arc(cr, 0, 0, tuft, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
  }
}

std::vector<Pt> scaled(std::initializer_list<Pt> pts) { return std::vector<Pt>(pts); }

void giraffe(cairo_t* cr, Rng& rng, Col c) {
  double lean = rng.range(-0.03, 0.05);  // how far the neck reaches forward
  setCol(cr, c);
  smoothClosedPath(cr, scaled({{-0.3, -0.56},
                               {-0.2, -0.62},
                               {0.02, -0.67},
                               {0.14, -0.74},
                               {0.22 + lean, -0.86},
                               {0.28 + lean, -0.96},
                               {0.33 + lean, -1.0},
                               {0.4 + lean, -0.985},
                               {0.47 + lean, -0.955},
                               {0.47 + lean, -0.93},
                               {0.4 + lean, -0.92},
                               {0.33 + lean, -0.9},
                               {0.28 + lean, -0.78},
                               {0.23, -0.62},
                               {0.2, -0.5},
                               {0.08, -0.46},
                               {-0.15, -0.47},
                               {-0.29, -0.49}}));
  cairo_fill(cr);
  for (double lx : {-0.24, -0.17}) leg(cr, lx, -0.5, -0.22, 0.06, 0.028, rng.range(-0.015, 0.015));
  for (double lx : {0.11, 0.18}) leg(cr, lx, -0.48, -0.22, 0.055, 0.028, rng.range(-0.02, 0.02));
  cairo_fill(cr);
  // Ossicones and an ear.
  cairo_set_line_width(cr, 0.018);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double dx : {0.0, 0.03}) {
    cairo_move_to(cr, 0.33 + lean + dx, -0.99);
    cairo_line_to(cr, 0.32 + lean + dx, -1.04);
  }
  cairo_stroke(cr);
  for (double dx : {0.0, 0.03}) {
    cairo_arc(cr, 0.32 + lean + dx, -1.045, 0.014, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0.33 + lean, -0.965);
  cairo_line_to(cr, 0.27 + lean, -0.985);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  // The short upright mane and the tail.
  tail(cr, {-0.29, -0.56}, {-0.33, -0.48}, {-0.32, -0.36}, 0.012, 0.025);
}

void elephant(cairo_t* cr, Rng& rng, Col c) {
  double curl = rng.range(-0.04, 0.06);
  setCol(cr, c);
  smoothClosedPath(cr, scaled({{-0.56, -0.62},
                               {-0.48, -0.86},
                               {-0.22, -0.98},
                               {0.12, -0.97},
                               {0.32, -1.02},
                               {0.47, -0.93},
                               {0.53, -0.75},
                               {0.56, -0.5},
                               {0.6, -0.25},
                               {0.66 + curl, -0.12},
                               {0.62 + curl, -0.07},
                               {0.53, -0.22},
                               {0.47, -0.46},
                               {0.42, -0.56},
                               {0.34, -0.52},
                               {0.1, -0.4},
                               {-0.3, -0.4},
                               {-0.52, -0.46}}));
  cairo_fill(cr);
  for (double lx : {-0.43, -0.27}) leg(cr, lx, -0.5, -0.2, 0.15, 0.14, rng.range(-0.02, 0.02));
  for (double lx : {0.12, 0.28}) leg(cr, lx, -0.5, -0.2, 0.15, 0.14, rng.range(-0.02, 0.02));
  cairo_fill(cr);
  tail(cr, {-0.54, -0.72}, {-0.6, -0.6}, {-0.59, -0.46}, 0.02, 0.03);
  // The ear, a shade lighter, and a pale tusk.
  smoothClosedPath(cr, scaled({{0.3, -0.93}, {0.14, -0.92}, {0.07, -0.76}, {0.12, -0.56}, {0.24, -0.58}, {0.31, -0.74}}));
  setCol(cr, lighten(c, 0.12));
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.2));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.47, -0.52);
  cairo_curve_to(cr, 0.52, -0.44, 0.58, -0.42, 0.63, -0.46);
  setCol(cr, hex("#efe3c8"));
  cairo_set_line_width(cr, 0.035);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void lion(cairo_t* cr, Rng& rng, Col c) {
  setCol(cr, c);
  smoothClosedPath(cr, scaled({{-0.78, -0.47}, {-0.7, -0.58}, {-0.35, -0.6}, {0.05, -0.6}, {0.3, -0.66}, {0.38, -0.45},
                               {0.26, -0.36}, {-0.1, -0.36}, {-0.6, -0.38}}));
  cairo_fill(cr);
  for (double lx : {-0.66, -0.52}) leg(cr, lx, -0.42, -0.18, 0.11, 0.07, rng.range(-0.02, 0.02));
  for (double lx : {0.14, 0.28}) leg(cr, lx, -0.42, -0.18, 0.1, 0.07, rng.range(-0.02, 0.02));
  cairo_fill(cr);
  tail(cr, {-0.76, -0.52}, {-0.95, -0.5}, {-0.98, -0.32}, 0.025, 0.04);
  // The mane, ragged, a shade darker, round the head.
  std::vector<Pt> mane;
  for (int i = 0; i < 22; ++i) {
    double a = i * 2 * kPi / 22;
    double r = (i % 2 ? 0.27 : 0.36) * rng.range(0.92, 1.06);
    mane.push_back({0.44 + r * std::cos(a) * 0.9, -0.7 + r * std::sin(a)});
  }
  smoothClosedPath(cr, mane);
  setCol(cr, darken(c, 0.18));
  cairo_fill(cr);
  // The face, the lighter tawny muzzle.
  smoothClosedPath(cr, scaled({{0.5, -0.84}, {0.62, -0.82}, {0.73, -0.68}, {0.76, -0.6}, {0.7, -0.54}, {0.56, -0.56},
                               {0.49, -0.66}}));
  setCol(cr, lighten(c, 0.16));
  cairo_fill(cr);
  cairo_arc(cr, 0.53, -0.84, 0.035, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, 0.745, -0.63, 0.02, 0, 2 * kPi);
  setCol(cr, darken(c, 0.4));
  cairo_fill(cr);
}

void rhinoceros(cairo_t* cr, Rng& rng, Col c) {
  setCol(cr, c);
  smoothClosedPath(cr, scaled({{-0.72, -0.5},
                               {-0.64, -0.78},
                               {-0.35, -0.93},
                               {0.02, -0.95},
                               {0.26, -0.86},
                               {0.42, -0.8},
                               {0.6, -0.64},
                               {0.76, -0.5},
                               {0.78, -0.42},
                               {0.66, -0.36},
                               {0.48, -0.42},
                               {0.3, -0.42},
                               {0.0, -0.34},
                               {-0.45, -0.36},
                               {-0.68, -0.4}}));
  cairo_fill(cr);
  for (double lx : {-0.54, -0.38}) leg(cr, lx, -0.42, -0.16, 0.15, 0.13, rng.range(-0.02, 0.02));
  for (double lx : {0.06, 0.22}) leg(cr, lx, -0.42, -0.16, 0.15, 0.13, rng.range(-0.02, 0.02));
  cairo_fill(cr);
  // Two horns on the nose, an ear, a short tail.
  cairo_move_to(cr, 0.68, -0.54);
  cairo_curve_to(cr, 0.74, -0.62, 0.78, -0.72, 0.77, -0.82);
  cairo_curve_to(cr, 0.8, -0.7, 0.81, -0.58, 0.78, -0.48);
  cairo_close_path(cr);
  cairo_move_to(cr, 0.55, -0.66);
  cairo_curve_to(cr, 0.58, -0.7, 0.6, -0.74, 0.6, -0.78);
  cairo_curve_to(cr, 0.63, -0.72, 0.64, -0.66, 0.62, -0.6);
  cairo_close_path(cr);
  smoothClosedPath(cr, scaled({{0.3, -0.86}, {0.31, -0.98}, {0.36, -0.94}, {0.37, -0.83}}));
  cairo_fill(cr);
  tail(cr, {-0.7, -0.64}, {-0.76, -0.56}, {-0.75, -0.48}, 0.02, 0.02);
}

void zebra(cairo_t* cr, Rng& rng, Col c, Col stripe) {
  auto body = [&]() {
    smoothClosedPath(cr, scaled({{-0.42, -0.56},
                                 {-0.3, -0.63},
                                 {-0.02, -0.63},
                                 {0.18, -0.66},
                                 {0.28, -0.82},
                                 {0.35, -0.95},
                                 {0.42, -0.93},
                                 {0.55, -0.76},
                                 {0.59, -0.7},
                                 {0.55, -0.66},
                                 {0.45, -0.72},
                                 {0.36, -0.74},
                                 {0.3, -0.56},
                                 {0.24, -0.44},
                                 {-0.05, -0.41},
                                 {-0.36, -0.43},
                                 {-0.43, -0.5}}));
    for (double lx : {-0.34, -0.26}) leg(cr, lx, -0.47, -0.2, 0.07, 0.035, rng.range(-0.02, 0.02));
    for (double lx : {0.13, 0.21}) leg(cr, lx, -0.45, -0.2, 0.065, 0.035, rng.range(-0.02, 0.02));
  };
  setCol(cr, c);
  body();
  cairo_fill(cr);
  tail(cr, {-0.42, -0.56}, {-0.47, -0.48}, {-0.46, -0.38}, 0.015, 0.025);
  // The stripes, pale, across the body, legs and neck.
  cairo_save(cr);
  body();
  cairo_clip(cr);
  setCol(cr, stripe);
  for (int i = 0; i < 16; ++i) {
    double x = -0.42 + i * 0.056;
    double tilt = x > 0.2 ? (x - 0.2) * 1.6 : 0;
    cairo_move_to(cr, x, -1.1);
    cairo_curve_to(cr, x + 0.02 + tilt * 0.3, -0.8, x - 0.02, -0.6, x + 0.01, 0.0);
    cairo_line_to(cr, x + 0.03, 0.0);
    cairo_curve_to(cr, x + 0.0, -0.6, x + 0.04 + tilt * 0.3, -0.8, x + 0.025, -1.1);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  // The upright mane and the ears.
  cairo_move_to(cr, 0.19, -0.69);
  cairo_curve_to(cr, 0.26, -0.8, 0.3, -0.9, 0.34, -0.97);
  setCol(cr, c);
  cairo_set_line_width(cr, 0.035);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.37, -0.94);
  cairo_line_to(cr, 0.35, -1.02);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
}

}  // namespace

void savannaAnimal(cairo_t* cr, Rng& rng, SavannaAnimal kind, double x, double ground, double h, bool faceLeft, Col c) {
  cairo_save(cr);
  cairo_translate(cr, x, ground);
  cairo_scale(cr, faceLeft ? -h : h, h);
  switch (kind) {
    case SavannaAnimal::Giraffe: giraffe(cr, rng, c); break;
    case SavannaAnimal::Elephant: elephant(cr, rng, c); break;
    case SavannaAnimal::Zebra: zebra(cr, rng, c, mix(c, hex("#f3e2c0"), 0.85)); break;
    case SavannaAnimal::Lion: lion(cr, rng, c); break;
    case SavannaAnimal::Rhinoceros: rhinoceros(cr, rng, c); break;
  }
  cairo_restore(cr);
}

double savannaAnimalLength(SavannaAnimal kind) {
  switch (kind) {
    case SavannaAnimal::Giraffe: return 0.8;
    case SavannaAnimal::Elephant: return 1.25;
    case SavannaAnimal::Zebra: return 1.05;
    case SavannaAnimal::Lion: return 1.8;
    case SavannaAnimal::Rhinoceros: return 1.55;
  }
  return 1;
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
  for (double lx : {-0.34, -0.27}) leg(cr, lx, -0.42, -0.2, 0.06, 0.025, rng.range(-0.02, 0.02));
  for (double lx : {0.08, 0.15}) leg(cr, lx, -0.42, -0.2, 0.05, 0.025, rng.range(-0.02, 0.02));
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
