// Mosaic laid in tesserae: a frieze with a running wave between border rows, and a rosette.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

void tessera(cairo_t* cr, Rng& rng, double cx, double cy, double s, Col c, double angle = 0) {
  c = mix(c, rng.chance(0.5) ? lighten(c, 0.18) : darken(c, 0.14), rng.uni() * 0.7);
  // Cut and set by hand: each a little off its place, its size and its square.
  const double a = s * rng.range(0.39, 0.45), b = s * rng.range(0.39, 0.45);
  cx += s * rng.range(-0.05, 0.05);
  cy += s * rng.range(-0.05, 0.05);
  {
    Placed local(cr, cx, cy, angle + rng.range(-0.12, 0.12));
    cairo_rectangle(cr, -a, -b, 2 * a, 2 * b);
  }
  fillRadial(cr, c, cx - s * 0.1, cy - s * 0.1, s * 0.7, 0.22, 0.12);
  cairo_fill(cr);
}

}  // namespace

void mosaicFrieze(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int side, double cell, const Palette& p,
                  bool cut0, bool cut1) {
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
  // Along the band the tesserae start from a cut end, so that the end is a whole column
  // (both ends cut: the step stretches a little to fit).
  double su = sy, off = 0;
  int cols = int(std::ceil(L / sy)) + 1;
  if (cut0 && cut1) {
    cols = std::max(1, int(std::round(L / sy)));
    su = L / cols;
  } else if (cut1) {
    cols = int(std::ceil(L / sy));
    off = L - cols * sy;
  }
  const Col border = p.at(3), gold = p.at(0), ground = p.at(4), wave = p.at(1), crest = p.at(5), core = p.at(0),
            heart = p.at(2);
  // A doubled wave: a ribbon of gold between two lines of burnt orange rolling along the band,
  // and in each hollow it leaves a teal diamond with a gold heart.
  const double inner = (rows - 4) * sy * 0.5, half = std::min(1.5 * sy, inner * 0.4);
  const double amp = std::max(0.0, inner - half - 0.35 * sy), mid = D * 0.5;
  const double period = std::max(D * 1.6, sy * 12);
  const double k = 2 * kPi / period;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      double u = off + (i + 0.5) * su, v = (j + 0.5) * sy;
      Col c;
      double angle = 0;
      const bool endCol0 = cut0 && i < 2, endCol1 = cut1 && i >= cols - 2;
      if (j == 0 || j == rows - 1 || (cut0 && i == 0) || (cut1 && i == cols - 1)) c = border;
      else if (j == 1 || j == rows - 2 || endCol0 || endCol1) c = gold;
      else {
        double wy = mid + amp * std::sin(k * (u - off));
        double slope = amp * k * std::cos(k * (u - off));
        // The distance across the ribbon, not straight down, so that it keeps its width on the slopes.
        double dv = std::abs(v - wy) / std::sqrt(1 + slope * slope);
        // The hollow of each half-wave: above a trough, below a crest.
        double hk = std::round((k * (u - off) - kPi / 2) / kPi);
        double hu = off + (hk * kPi + kPi / 2) / k;
        double sign = std::fmod(std::abs(hk), 2.0) < 0.5 ? -1 : 1;
        double hv = sign < 0 ? mid + amp - half - 1.9 * sy : mid - amp + half + 1.9 * sy;
        int di = int(std::round((u - hu) / su)), dj = int(std::round((v - hv) / sy));
        int man = std::abs(di) + std::abs(dj);
        if (dv < half * 0.38) c = core, angle = std::atan(slope);
        else if (dv < half) c = wave, angle = std::atan(slope);
        else if (man == 0) c = heart;
        else if (man == 1 || (man == 2 && dj == 0)) c = crest;
        else c = ground;
      }
      tessera(cr, rng, u, v, std::min(su, sy), c, angle);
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
