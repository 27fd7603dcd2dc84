// Painting in watercolour: each shape is one glaze of thin pigment laid on paper and left to
// dry. Pigment drifts to the rim of the wet shape and dries there as a darker edge, the
// middle stays lighter and uneven, water creeping back into a drying wash pushes the
// pigment out into a pale bloom with a frilled dark fringe, and the pigment settles into the
// paper's grain. Glazes multiply where they overlap, as transparent paint does.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// Smooth value noise on a grid of `cell` pixels.
struct Noise {
  int gw = 0, gh = 0;
  double cell = 1;
  std::vector<float> g;
  Noise(Rng& rng, int w, int h, double c) : cell(std::max(1.0, c)) {
    gw = int(w / cell) + 3;
    gh = int(h / cell) + 3;
    g.resize(size_t(gw) * gh);
    for (auto& v : g) v = float(rng.uni());
  }
  float at(double x, double y) const {
    double fx = x / cell, fy = y / cell;
    int ix = std::clamp(int(fx), 0, gw - 2), iy = std::clamp(int(fy), 0, gh - 2);
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float* r0 = &g[size_t(iy) * gw + ix];
    const float* r1 = r0 + gw;
    return float((r0[0] * (1 - tx) + r0[1] * tx) * (1 - ty) + (r1[0] * (1 - tx) + r1[1] * tx) * ty);
  }
};

double smooth(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

void wetGlaze(cairo_t* cr, Rng& rng, const std::function<void(cairo_t*)>& shape, Col c, const Glaze& st) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  double ux0, uy0, ux1, uy1;
  cairo_path_extents(cr, &ux0, &uy0, &ux1, &uy1);
  cairo_new_path(cr);
  if (ux1 <= ux0 || uy1 <= uy0) {
    cairo_restore(cr);
    return;
  }
  double xs[4] = {ux0, ux1, ux1, ux0}, ys[4] = {uy0, uy0, uy1, uy1};
  double dx0 = 1e18, dy0 = 1e18, dx1 = -1e18, dy1 = -1e18;
  for (int k = 0; k < 4; ++k) {
    cairo_user_to_device(cr, &xs[k], &ys[k]);
    dx0 = std::min(dx0, xs[k]);
    dy0 = std::min(dy0, ys[k]);
    dx1 = std::max(dx1, xs[k]);
    dy1 = std::max(dy1, ys[k]);
  }
  // The shape's size in pixels sets the scale of its edge, rim and bloom.
  const double size = std::max(4.0, std::min(dx1 - dx0, dy1 - dy0));
  const int pad = 3 + int(size * 0.08 * st.rag) + int(st.feather * 2);
  const int bx = int(std::floor(dx0)) - pad, by = int(std::floor(dy0)) - pad;
  const int w = std::min(2400, int(std::ceil(dx1)) + pad - bx), h = std::min(2400, int(std::ceil(dy1)) + pad - by);
  Image mask(w, h);
  {
    auto m = mask.context();
    cairo_matrix_t mm;
    cairo_get_matrix(cr, &mm);
    mm.x0 -= bx;
    mm.y0 -= by;
    cairo_set_matrix(m.get(), &mm);
    shape(m.get());
    cairo_set_source_rgb(m.get(), 1, 1, 1);
    cairo_fill(m.get());
  }
  auto A = alphaPlane(mask);
  // The wet edge: the outline softened, then cut again along a wandering line.
  auto E = A;
  boxBlur(E, w, h, std::max(1, int(std::max(size * 0.025 * st.rag, st.feather))), 2);
  Noise low(rng, w, h, std::max(6.0, size * 0.22)), mid(rng, w, h, std::max(3.0, size * 0.06)), fine(rng, w, h, 1.6);
  std::vector<float> M(A.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = size_t(y) * w + x;
      double f = E[i] + st.rag * (0.2 * (low.at(x, y) - 0.5) + 0.1 * (mid.at(x, y) - 0.5));
      M[i] = float(st.feather > 0 ? smooth(0.12, 0.75, f) : smooth(0.5 - 0.06 * st.soft, 0.5 + 0.06 * st.soft, f));
    }
  // How far in from the rim: the rim is where the mask outruns its own blur.
  auto B = M;
  boxBlur(B, w, h, std::max(1, int(size * 0.07)), 2);
  // A bloom where water crept back: a ragged round patch somewhere inside.
  double bcx = -1, bcy = -1, brad = 0;
  if (rng.chance(st.bloom)) {
    for (int t = 0; t < 12; ++t) {
      int x = int(rng.range(0.2, 0.8) * w), y = int(rng.range(0.2, 0.8) * h);
      if (B[size_t(y) * w + x] > 0.8f) {
        bcx = x;
        bcy = y;
        brad = size * rng.range(0.18, 0.32);
        break;
      }
    }
  }
  Noise frill(rng, w, h, std::max(2.0, size * 0.035));
  // Pigment settles more on one side of the shape, as the paper tilts.
  const double tilt = rng.range(0, 2 * kPi), tx = std::cos(tilt) / std::max(w, h), ty = std::sin(tilt) / std::max(w, h);
  Image out(w, h);
  out.flush();
  const Col rimC = darken(c, 0.28), bloomC = lighten(c, 0.1);
  for (int y = 0; y < h; ++y) {
    uint32_t* p = out.row(y);
    for (int x = 0; x < w; ++x) {
      size_t i = size_t(y) * w + x;
      double m = M[i];
      if (m <= 0.003) {
        p[x] = 0;
        continue;
      }
      Col cc = c, rimCc = rimC, bloomCc = bloomC;
      if (st.colourAt) {
        cc = st.colourAt(bx + x, by + y);
        rimCc = darken(cc, 0.28);
        bloomCc = lighten(cc, 0.1);
      }
      double rim = std::clamp((m - B[i]) * 2.0, 0.0, 1.0);
      rim = rim * rim;
      double lo = low.at(x, y), gr = fine.at(x, y);
      double dens = 0.5 + 0.32 * (lo - 0.5) * 2 * st.uneven + st.gradient * ((x - w / 2.0) * tx + (y - h / 2.0) * ty) * 1.4;
      dens += 0.55 * st.rim * rim;
      Col col = mix(cc, rimCc, std::min(1.0, rim * 0.6 * st.rim));
      if (brad > 0) {
        double d = std::hypot(x - bcx, y - bcy) / brad + 0.6 * (frill.at(x, y) - 0.5) + 0.4 * (low.at(x, y) - 0.5);
        if (d < 1.0) {
          double fringe = smooth(0.78, 0.97, d) * (1 - smooth(0.97, 1.04, d));
          dens = dens * (1 - st.bloomDepth * (1 - smooth(0.45, 0.95, d))) + 0.3 * fringe;
          col = mix(bloomCc, rimCc, fringe);
        }
      }
      // Granulation: pigment caught in the grain of the paper.
      dens *= 1 - st.granulation * 0.32 * (gr - 0.5) * 2 * (0.6 + 0.4 * lo);
      double a = std::clamp(m * std::max(dens * st.strength, st.floor * (st.feather > 0 ? m : 1.0)), 0.0, 0.97);
      auto q = [&](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
      p[x] = (uint32_t(std::lround(a * 255)) << 24) | (q(col.r) << 16) | (q(col.g) << 8) | q(col.b);
    }
  }
  out.dirty();
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, st.multiply ? CAIRO_OPERATOR_MULTIPLY : CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(cr, out.surface(), bx, by);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace art
