// Mosaic laid in tesserae: a frieze with a running wave between border rows, and a rosette.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

void tessera(cairo_t* cr, Rng& rng, double cx, double cy, double s, Col c) {
  c = mix(c, rng.chance(0.5) ? lighten(c, 0.18) : darken(c, 0.14), rng.uni() * 0.7);
  {
    Placed local(cr, cx, cy, rng.range(-0.12, 0.12));
    cairo_rectangle(cr, -s * 0.43, -s * 0.43, s * 0.86, s * 0.86);
  }
  fillRadial(cr, c, cx - s * 0.1, cy - s * 0.1, s * 0.7, 0.22, 0.12);
  cairo_fill(cr);
}

}  // namespace

void mosaicFrieze(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int side, double cell, const Palette& p) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  const bool vertical = side == 1 || side == 3;
  const double L = vertical ? h : w, D = vertical ? w : h;
  cairo_translate(cr, x, y);
  if (side == 1) { cairo_translate(cr, w, 0); cairo_rotate(cr, kPi / 2); }
  else if (side == 2) { cairo_translate(cr, w, h); cairo_rotate(cr, kPi); }
  else if (side == 3) { cairo_translate(cr, 0, h); cairo_rotate(cr, -kPi / 2); }
  // The mortar.
  cairo_rectangle(cr, -1, -1, L + 2, D + 2);
  setCol(cr, hex("#d9c7a2"));
  cairo_fill(cr);
  const int rows = std::max(5, int(std::round(D / cell)));
  const double sy = D / rows;
  const int cols = int(std::ceil(L / sy)) + 1;
  const Col border = p.at(3), gold = p.at(0), ground = p.at(4), wave = p.at(1), crest = p.at(5);
  // A running wave: the crest line of a scroll that rolls along the band.
  const double period = D * 1.6, amp = (rows - 4) * sy * 0.42, mid = D * 0.5;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      double u = (i + 0.5) * sy, v = (j + 0.5) * sy;
      Col c;
      if (j == 0 || j == rows - 1) c = border;
      else if (j == 1 || j == rows - 2) c = gold;
      else {
        double ph = u / period * 2 * kPi;
        double wy = mid + amp * std::sin(ph);
        // The curl at each crest: a ring of tesserae round a point above or below the wave.
        double cu = (std::floor(u / (period / 2)) + 0.5) * period / 2;
        double cv = mid + (std::fmod(std::floor(u / (period / 2)), 2.0) == 0 ? 1 : -1) * amp * 0.35;
        double dc = std::hypot(u - cu, v - cv);
        if (std::abs(v - wy) < sy * 1.05) c = wave;
        else if (dc < sy * 1.25) c = crest;
        else c = ground;
      }
      tessera(cr, rng, u, v, sy, c);
    }
  cairo_restore(cr);
}

void mosaicRosette(cairo_t* cr, Rng& rng, double cx, double cy, double R, const Palette& p) {
  cairo_save(cr);
  cairo_arc(cr, cx, cy, R * 1.04, 0, 2 * kPi);
  setCol(cr, hex("#d9c7a2"));
  cairo_fill(cr);
  // Tesserae laid in rings; their colours draw an eight-petal flower, not rings.
  const double s = R / 9.5;
  for (int ring = 9; ring >= 0; --ring) {
    double rr = ring * s;
    int n = ring == 0 ? 1 : int(std::round(2 * kPi * rr / s));
    for (int i = 0; i < n; ++i) {
      double a = i * 2 * kPi / n + ring * 0.2;
      Pt q = Pt{cx, cy} + polar(rr, a);
      double petal = 0.3 + 0.62 * std::pow(std::abs(std::cos(4 * a)), 0.8);
      double t = rr / R;
      Col c;
      if (ring == 9) c = p.at(3);
      else if (t < 0.16) c = p.at(5);
      else if (t < petal - 0.14) c = t < petal * 0.55 ? p.at(1) : p.at(0);
      else if (t < petal) c = p.at(3);
      else c = p.at(4);
      tessera(cr, rng, q.x, q.y, s, c);
    }
  }
  cairo_restore(cr);
}

}  // namespace art
