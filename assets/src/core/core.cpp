/*
 * Implements colour arithmetic, a wrapper around cairo ARGB32 surfaces, the band rule that keeps a
 * central rectangle empty, pixel effects, and encoders to WebP, PNG and JPEG. Pixels stay
 * premultiplied everywhere except in unpremultiplyRGBA, whose output feeds the WebP and JPEG
 * encoders. Every routine that touches raw pixels calls flush before reading and dirty after
 * writing. This lets cairo drawing and direct memory access be interleaved on the same Image.
 * Randomness comes only from a seeded Rng, so the same seed gives identical pixels.
 */
#include "core.h"

#include <jpeglib.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace art {

// ---------------------------------------------------------------- colour

Col hex(const char* s, double a) {
  // The '#' is optional. sscanf reads at most six hex digits; if none parse, v stays 0 and the
  // result is black with alpha a. Each byte is scaled to 0..1, so 0x80 gives 128/255 ≈ 0.502.
  if (*s == '#') ++s;
  unsigned v = 0;
  std::sscanf(s, "%6x", &v);
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, a};
}
Col mix(Col x, Col y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
// The target keeps c's own alpha, so lightening or darkening never changes transparency.
Col lighten(Col c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Col darken(Col c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Col withAlpha(Col c, double a) { c.a = a; return c; }
// Moves a quarter of the way towards the colour's own grey, then halfway to white. Pure red
// (1,0,0) has grey 0.299 and ends at about (0.91, 0.54, 0.54).
Col pastel(Col c) {
  double l = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  Col grey{l, l, l, c.a};
  return lighten(mix(c, grey, 0.25), 0.5);
}
void setCol(cairo_t* cr, Col c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
void setCol(cairo_t* cr, Col c, double k) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * k); }

// glow is copied unchanged, and dark is only lightened rather than pastelised, so it stays the
// darkest entry for lines and silhouettes.
Palette Palette::pastelised() const {
  Palette p = *this;
  for (auto& x : p.c) x = pastel(x);
  p.leaf = pastel(leaf);
  p.leafDark = pastel(leafDark);
  p.accent = pastel(accent);
  p.dark = lighten(dark, 0.35);
  return p;
}

// ---------------------------------------------------------------- surfaces

Image::Image(int w, int h)
    : w_(w), h_(h), s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {
  // cairo returns an error surface rather than null when creation fails, so the status has to be
  // checked.
  if (cairo_surface_status(s_.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo surface");
  // Rows may be padded beyond w*4 bytes, so every row access below goes through the stride, not
  // the width.
  stride_ = cairo_image_surface_get_stride(s_.get());
}
uint32_t* Image::row(int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s_.get()) + size_t(y) * stride_);
}
const uint32_t* Image::row(int y) const {
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s_.get()) + size_t(y) * stride_);
}
Image Image::clone() const {
  Image c(w_, h_);
  // Pending cairo drawing on the source is written out before the raw copy. Both surfaces have the
  // same size and format, hence the same stride, so copying stride*h bytes includes the row
  // padding.
  flush();
  std::memcpy(cairo_image_surface_get_data(c.s_.get()), cairo_image_surface_get_data(s_.get()),
              size_t(stride_) * h_);
  // Marks the copied bytes as changed so cairo rereads them before drawing on the clone.
  c.dirty();
  return c;
}

// ---------------------------------------------------------------- band rule

Rect innerRect(int w, int h) {
  // Rounded outwards so that the stretched inner rectangle of any page size lands on
  // transparent pixels.
  int x0 = int(std::floor(w * 0.32)), x1 = int(std::ceil(w * 0.68));
  // For a width of 100 this gives x0 32 and x1 68, so columns 32..67 are cleared.
  int y0 = int(std::floor(h * 0.28)), y1 = int(std::ceil(h * 0.72));
  return {x0, y0, x1, y1};
}

void applyBandClip(Image& img, int ramp) {
  img.flush();
  Rect r = innerRect(img.w(), img.h());
  for (int y = 0; y < img.h(); ++y) {
    uint32_t* p = img.row(y);
    // dy counts rows outside the inner rectangle: 0 within its vertical span, 1 for the row just
    // above y0 or at y1. Together with dx, the larger of the two is the Chebyshev distance to the
    // rectangle.
    int dy = y < r.y0 ? r.y0 - y : (y >= r.y1 ? y - r.y1 + 1 : 0);
    for (int x = 0; x < img.w(); ++x) {
      int dx = x < r.x0 ? r.x0 - x : (x >= r.x1 ? x - r.x1 + 1 : 0);
      int d = std::max(dx, dy);
      // Pixels inside the rectangle are cleared whatever the ramp.
      if (d == 0) { p[x] = 0; continue; }
      if (d > ramp || !p[x]) continue;
      // The factor grows linearly with distance. With ramp 4, d from 1 to 4 gives k 51, 102, 153,
      // 204, about 20 % to 80 %; pixels beyond the ramp are untouched. All four premultiplied
      // channels are scaled by the same k, so the colour keeps its hue while it fades.
      uint32_t k = uint32_t(256 * d / (ramp + 1));
      uint32_t v = p[x];
      uint32_t a = ((v >> 24) * k) >> 8, rr = (((v >> 16) & 255) * k) >> 8,
               g = (((v >> 8) & 255) * k) >> 8, b = ((v & 255) * k) >> 8;
      p[x] = (a << 24) | (rr << 16) | (g << 8) | b;
    }
  }
  img.dirty();
}

// Verifies the band rule after drawing: it counts every pixel with any alpha inside the inner
// rectangle.
BandReport checkBand(const Image& img) {
  img.flush();
  BandReport rep;
  Rect r = innerRect(img.w(), img.h());
  for (int y = r.y0; y < r.y1; ++y) {
    const uint32_t* p = img.row(y);
    for (int x = r.x0; x < r.x1; ++x)
      if (p[x] >> 24) {
        // Only the first offender in row-major order is recorded, while ok is still true.
        if (rep.ok) { rep.firstX = x; rep.firstY = y; }
        rep.ok = false;
        ++rep.offending;
      }
  }
  return rep;
}

// ---------------------------------------------------------------- effects

std::vector<float> alphaPlane(const Image& img) {
  img.flush();
  // The plane is packed w floats per row without the surface's padding. boxBlur and compositeUnder
  // index it with this layout.
  std::vector<float> a(size_t(img.w()) * img.h());
  for (int y = 0; y < img.h(); ++y) {
    const uint32_t* p = img.row(y);
    for (int x = 0; x < img.w(); ++x) a[size_t(y) * img.w() + x] = (p[x] >> 24) / 255.f;
  }
  return a;
}

// Averages a window of 2r+1 samples. Indices outside 0..n-1 are clamped, so the border value
// repeats. stride lets the same routine walk a row (1) or a column.
static void blurLine(const float* src, float* dst, int n, int stride, int r) {
  // Running-sum box filter with clamped edges.
  float inv = 1.f / float(2 * r + 1);
  float acc = 0;
  // Primes the sum with the window centred on sample 0. For r 2 that is src[0] three times plus
  // src[1] and src[2].
  for (int i = -r; i <= r; ++i) acc += src[size_t(std::clamp(i, 0, n - 1)) * stride];
  for (int i = 0; i < n; ++i) {
    dst[size_t(i) * stride] = acc * inv;
    int add = std::min(i + r + 1, n - 1), sub = std::max(i - r, 0);
    // Slides the window by adding the sample entering at i+r+1 and dropping the one leaving at
    // i-r, both clamped. Each output therefore costs the same whatever r is.
    acc += src[size_t(add) * stride] - src[size_t(sub) * stride];
  }
}

void boxBlur(std::vector<float>& a, int w, int h, int radius, int passes) {
  // A radius below 1 leaves the plane unchanged. Each pass blurs rows from a into tmp, then
  // columns from tmp back into a, so the result always ends in a.
  if (radius < 1) return;
  std::vector<float> tmp(a.size());
  std::vector<float> line(std::max(w, h)), out(std::max(w, h));
  for (int p = 0; p < passes; ++p) {
    for (int y = 0; y < h; ++y) blurLine(&a[size_t(y) * w], &tmp[size_t(y) * w], w, 1, radius);
    // Vertical pass row by row over a sliding window keeps memory access sequential.
    std::vector<float> acc(w, 0.f);
    float inv = 1.f / float(2 * radius + 1);
    // Uses the same clamped running sum as blurLine, but over whole rows at once: acc holds one
    // column sum per x.
    for (int i = -radius; i <= radius; ++i) {
      const float* s = &tmp[size_t(std::clamp(i, 0, h - 1)) * w];
      for (int x = 0; x < w; ++x) acc[x] += s[x];
    }
    for (int y = 0; y < h; ++y) {
      float* d = &a[size_t(y) * w];
      for (int x = 0; x < w; ++x) d[x] = acc[x] * inv;
      const float* add = &tmp[size_t(std::min(y + radius + 1, h - 1)) * w];
      const float* sub = &tmp[size_t(std::max(y - radius, 0)) * w];
      for (int x = 0; x < w; ++x) acc[x] += add[x] - sub[x];
    }
  }
}

// The plane must be img.w() by img.h(). Plane sample (x-dx, y-dy) lands on pixel (x, y), so
// positive offsets move the shape right and down; samples falling outside are dropped.
void compositeUnder(Image& img, const std::vector<float>& a, int dx, int dy, Col c, double opacity) {
  img.flush();
  int w = img.w(), h = img.h();
  for (int y = 0; y < h; ++y) {
    uint32_t* p = img.row(y);
    int sy = y - dy;
    if (sy < 0 || sy >= h) continue;
    for (int x = 0; x < w; ++x) {
      int sx = x - dx;
      if (sx < 0 || sx >= w) continue;
      float sa = a[size_t(sy) * w + sx] * float(opacity);
      // Near-zero coverage is skipped so those pixels stay byte-for-byte unchanged.
      if (sa <= 0.002f) continue;
      uint32_t v = p[x];
      float da = (v >> 24) / 255.f;
      float k = sa * (1.f - da);  // what shows below the existing pixel
      // Premultiplied "under": alpha becomes da + sa(1-da), and each channel gains colour*k. With
      // da 0.5 and sa 0.8, k is 0.4 and the new alpha 0.9.
      float na = da + k;
      auto ch = [&](int shift, double cc) {
        float dc = ((v >> shift) & 255) / 255.f;
        return uint32_t(std::lround(std::clamp(dc + float(cc) * k, 0.f, 1.f) * 255.f));
      };
      p[x] = (uint32_t(std::lround(na * 255.f)) << 24) | (ch(16, c.r) << 16) | (ch(8, c.g) << 8) | ch(0, c.b);
    }
  }
  img.dirty();
}

// The shadow comes from the art's alpha before compositing, blurred with two passes rather than
// the header's default three.
void dropShadow(Image& img, int radius, int dx, int dy, double opacity, Col c) {
  auto a = alphaPlane(img);
  boxBlur(a, img.w(), img.h(), radius, 2);
  compositeUnder(img, a, dx, dy, c, opacity);
}

void silhouette(Image& img, Col ink, Col glow, int glowRadius) {
  int w = img.w(), h = img.h();
  auto a = alphaPlane(img);
  img.flush();
  // Luminance of the drawing, to find the edges between its shapes.
  std::vector<float> lum(size_t(w) * h, 0.f);
  for (int y = 0; y < h; ++y) {
    const uint32_t* p = img.row(y);
    for (int x = 0; x < w; ++x) {
      uint32_t al = p[x] >> 24;
      if (al)
        lum[size_t(y) * w + x] = float((0.299 * ((p[x] >> 16) & 255) + 0.587 * ((p[x] >> 8) & 255) + 0.114 * (p[x] & 255)) / al);
    }
  }
  // The rim colour is the glow moved 20 % towards white.
  Col rimC = mix(glow, Col{1, 1, 1, 1}, 0.2);
  for (int y = 0; y < h; ++y) {
    uint32_t* p = img.row(y);
    for (int x = 0; x < w; ++x) {
      uint32_t al = p[x] >> 24;
      if (!al) continue;
      double r = ((p[x] >> 16) & 255) / double(al), g = ((p[x] >> 8) & 255) / double(al), b = (p[x] & 255) / double(al);
      // Inner edges: where the luminance changes between neighbours that are both drawn.
      auto L = [&](int xx, int yy) {
        xx = std::clamp(xx, 0, w - 1);
        yy = std::clamp(yy, 0, h - 1);
        size_t i = size_t(yy) * w + xx;
        // A neighbour with alpha 0.5 or less is replaced by the centre's own luminance. The
        // outline against the transparent background therefore gives no gradient; only edges
        // between drawn shapes light up.
        return a[i] > 0.5f ? lum[i] : lum[size_t(y) * w + x];
      };
      double gr = std::max(std::abs(L(x + 1, y) - L(x - 1, y)), std::abs(L(x, y + 1) - L(x, y - 1)));
      // Gradients up to 0.06 are ignored and full strength is reached at about 0.39. A gradient of
      // 0.2 gives edge 0.42, so the rim colour takes 0.6 × 0.42 ≈ 25 % of the pixel.
      double edge = std::clamp((gr - 0.06) * 3.0, 0.0, 1.0);
      // The base sits 40 % of the way from ink to the pixel's colour darkened by 72 %, keeping a
      // hint of its hue. It is then lifted up to 12 % towards a lighter ink in proportion to the
      // pixel's luminance.
      Col base = mix(ink, darken(Col{r, g, b, 1}, 0.72), 0.4);
      base = mix(base, lighten(ink, 0.5), 0.12 * std::min(1.0, double(lum[size_t(y) * w + x])));
      Col c = mix(base, rimC, 0.6 * edge);
      // Re-premultiplies with the unchanged alpha.
      auto q = [&](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * al)); };
      p[x] = (al << 24) | (q(c.r) << 16) | (q(c.g) << 8) | q(c.b);
    }
  }
  img.dirty();
  // A narrow rim of light round the outline, not a haze over the photo.
  boxBlur(a, w, h, glowRadius, 2);
  // a still holds the original alpha, which the recolouring left unchanged. Doubling and capping
  // keeps the halo dense close to the outline before it falls off. Composited under, the halo
  // shows only where the art is not opaque.
  for (auto& v : a) v = std::min(1.f, v * 2.2f);
  compositeUnder(img, a, 0, 0, glow, 0.9);
}

void grain(Image& img, uint64_t seed, double amount) {
  img.flush();
  Rng rng(seed);
  for (int y = 0; y < img.h(); ++y) {
    uint32_t* p = img.row(y);
    for (int x = 0; x < img.w(); ++x) {
      uint32_t v = p[x];
      uint32_t a = v >> 24;
      // A value is drawn for every pixel, before the transparency test. The noise at a position
      // therefore depends only on the seed and position, not on which pixels are painted.
      double n = (rng.uni() - 0.5) * 2 * amount;
      if (!a) continue;
      auto ch = [&](int shift) {
        // The offset is scaled by alpha to match premultiplied storage and clamped to 0..a so the
        // pixel stays valid. With a 255, amount 0.04 and n 0.03, each channel gains 8.
        int c = int((v >> shift) & 255) + int(std::lround(n * a));
        return uint32_t(std::clamp(c, 0, int(a)));
      };
      p[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  img.dirty();
}

// Both images must have the same size; the loops use img's size for both.
void overOnto(Image& img, const Image& under) {
  img.flush();
  under.flush();
  for (int y = 0; y < img.h(); ++y) {
    uint32_t* p = img.row(y);
    const uint32_t* q = under.row(y);
    for (int x = 0; x < img.w(); ++x) {
      // keep is how much of the pixel below shows through; fully opaque pixels are skipped.
      uint32_t keep = 255 - (p[x] >> 24);
      if (!keep) continue;
      uint32_t v = p[x], out = 0;
      for (int shift = 0; shift < 32; shift += 8)
        out |= std::min(255u, ((v >> shift) & 255) + (((q[x] >> shift) & 255) * keep + 127) / 255) << shift;
      p[x] = out;
    }
  }
  img.dirty();
}

void multiplyAlpha(Image& img, double k) {
  img.flush();
  // k becomes a fixed-point factor out of 256. k 1 gives 256 and leaves bytes exactly unchanged; k
  // 0.5 gives 128, turning 200 into 100.
  uint32_t kk = uint32_t(std::lround(std::clamp(k, 0.0, 1.0) * 256));
  for (int y = 0; y < img.h(); ++y) {
    uint32_t* p = img.row(y);
    for (int x = 0; x < img.w(); ++x) {
      uint32_t v = p[x];
      p[x] = ((((v >> 24) * kk) >> 8) << 24) | (((((v >> 16) & 255) * kk) >> 8) << 16) |
             (((((v >> 8) & 255) * kk) >> 8) << 8) | (((v & 255) * kk) >> 8);
    }
  }
  img.dirty();
}

void pastelise(Image& img, const Palette& pal) {
  // Returns H as a sector number in 0..6 rather than degrees, with S and V in 0..1. Greys get H 0.
  auto hsv = [](double r, double g, double b, double& H, double& S, double& V) {
    double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    V = mx;
    S = mx > 0 ? d / mx : 0;
    if (d <= 1e-9) H = 0;
    else if (mx == r) H = std::fmod((g - b) / d + 6, 6.0);
    else if (mx == g) H = (b - r) / d + 2;
    else H = (r - g) / d + 4;
  };
  // Inverse of hsv: int(H) % 6 picks the sector, so H 6 wraps to sector 0.
  auto rgb = [](double H, double S, double V, double& r, double& g, double& b) {
    double c = V * S, x = c * (1 - std::abs(std::fmod(H, 2.0) - 1)), m = V - c;
    int k = int(H) % 6;
    double rr[] = {c, x, 0, 0, x, c}, gg[] = {x, c, c, x, 0, 0}, bb[] = {0, 0, x, c, c, x};
    r = rr[k] + m;
    g = gg[k] + m;
    b = bb[k] + m;
  };
  // Greys take the hue of the palette's most colourful entry.
  double tintH = 0, tintS = 0;
  for (auto& c : pal.c) {
    double H, S, V;
    hsv(c.r, c.g, c.b, H, S, V);
    // Ranks palette entries by S×V, so pale or dark entries lose to vivid ones; on ties the
    // earlier entry wins. An empty or all-grey palette leaves tintS 0, which turns grey tinting
    // off.
    if (S * V > tintS) { tintS = S * V; tintH = H; }
  }
  img.flush();
  for (int y = 0; y < img.h(); ++y) {
    uint32_t* p = img.row(y);
    for (int x = 0; x < img.w(); ++x) {
      uint32_t v = p[x], a = v >> 24;
      if (!a) continue;
      // min(1, …) guards against a premultiplied channel that exceeds its alpha.
      double r = std::min(1.0, ((v >> 16) & 255) / double(a)), g = std::min(1.0, ((v >> 8) & 255) / double(a)),
             b = std::min(1.0, (v & 255) / double(a));
      double H, S, V;
      hsv(r, g, b, H, S, V);
      // Lighter (a dark colour becomes a light tint, not a grey), softer, same hue.
      // Dark colours keep a visible tint of their own hue once lifted.
      double V2 = 0.6 + 0.4 * V;
      // Value is mapped into 0.6..1. Saturation keeps 62 % of the original, but dark colours may
      // keep up to min(3S, 0.34)(1-V). Dark red (S 1, V 0.3) gets V 0.72 and S 0.62. A dull brown
      // (S 0.1, V 0.2) gets S max(0.062, 0.24) = 0.24.
      rgb(H, std::max(S * 0.62, std::min(S * 3, 0.34) * (1 - V)), V2, r, g, b);
      // Grey tinting applies only when the palette has a vivid entry (tintS above 0.15). Its
      // weight is full at S 0 and zero from S 0.125, and shrinks with brightness: a grey at V 0.2
      // gets 0.88, pure white 0.4.
      double grey = tintS > 0.15 ? std::clamp(1.0 - S * 8, 0.0, 1.0) * (1 - 0.6 * V) : 0;
      if (grey > 0) {
        double tr, tg, tb;
        rgb(tintH, 0.24, V2, tr, tg, tb);
        r += (tr - r) * grey;
        g += (tg - g) * grey;
        b += (tb - b) * grey;
      }
      auto q = [&](double k) { return uint32_t(std::lround(std::clamp(k, 0.0, 1.0) * a)); };
      p[x] = (a << 24) | (q(r) << 16) | (q(g) << 8) | q(b);
    }
  }
  img.dirty();
}

// Returns a new image of the same size. Each destination pixel reads the mirrored row and column
// of the source.
Image flipped(const Image& img, bool horizontal, bool vertical) {
  Image out(img.w(), img.h());
  img.flush();
  for (int y = 0; y < img.h(); ++y) {
    const uint32_t* s = img.row(vertical ? img.h() - 1 - y : y);
    uint32_t* d = out.row(y);
    for (int x = 0; x < img.w(); ++x) d[x] = s[horizontal ? img.w() - 1 - x : x];
  }
  out.dirty();
  return out;
}

Image scaled(const Image& img, int w, int h) {
  Image out(w, h);
  auto cr = out.context();
  // Stretches the whole source into w by h; the two axes scale independently, so the aspect ratio
  // can change.
  cairo_scale(cr.get(), double(w) / img.w(), double(h) / img.h());
  cairo_set_source_surface(cr.get(), img.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
  cairo_paint(cr.get());
  out.flush();
  return out;
}

void unpremultiplyRGBA(const Image& img, std::vector<uint8_t>& out) {
  img.flush();
  // Output is tightly packed RGBA, four bytes per pixel, without the surface's row padding.
  out.resize(size_t(img.w()) * img.h() * 4);
  uint8_t* o = out.data();
  for (int y = 0; y < img.h(); ++y) {
    const uint32_t* p = img.row(y);
    for (int x = 0; x < img.w(); ++x, o += 4) {
      uint32_t v = p[x], a = v >> 24;
      // Fully transparent pixels become all zeros, which also avoids dividing by zero.
      if (!a) { o[0] = o[1] = o[2] = o[3] = 0; continue; }
      // Rounds to nearest and caps at 255: alpha 128 with a stored channel of 64 gives (16320 +
      // 64) / 128 = 128.
      o[0] = uint8_t(std::min(255u, (((v >> 16) & 255) * 255 + a / 2) / a));
      o[1] = uint8_t(std::min(255u, (((v >> 8) & 255) * 255 + a / 2) / a));
      o[2] = uint8_t(std::min(255u, ((v & 255) * 255 + a / 2) / a));
      o[3] = uint8_t(a);
    }
  }
}

// ---------------------------------------------------------------- encoders

static int webpWriter(const uint8_t* data, size_t size, const WebPPicture* pic) {
  // custom_ptr is the output vector set in encodeWebP. Chunks are appended in order, and returning
  // 1 tells libwebp the write succeeded.
  auto* out = static_cast<std::vector<uint8_t>*>(pic->custom_ptr);
  out->insert(out->end(), data, data + size);
  return 1;
}

std::vector<uint8_t> encodeWebP(const Image& img, float quality, int method) {
  std::vector<uint8_t> rgba;
  unpremultiplyRGBA(img, rgba);
  WebPConfig cfg;
  // WebPConfigInit fills in the library defaults; the fields below override some of them.
  if (!WebPConfigInit(&cfg)) throw std::runtime_error("webp config");
  cfg.quality = quality;
  cfg.method = method;
  cfg.alpha_quality = 100;
  // Alpha is stored losslessly; its predictive filter search costs more than half the
  // encoding time of a frame for a few percent of size.
  cfg.alpha_filtering = 0;
  cfg.thread_level = 0;  // one thread per file: the bytes never depend on scheduling
  WebPPicture pic;
  if (!WebPPictureInit(&pic)) throw std::runtime_error("webp picture");
  // Selects the YUV(A) picture used for lossy encoding. WebPPictureImportRGBA converts the packed
  // RGBA into it.
  pic.use_argb = 0;
  pic.width = img.w();
  pic.height = img.h();
  if (!WebPPictureImportRGBA(&pic, rgba.data(), img.w() * 4)) throw std::runtime_error("webp import");
  std::vector<uint8_t> out;
  pic.writer = webpWriter;
  pic.custom_ptr = &out;
  bool ok = WebPEncode(&cfg, &pic);
  // The picture is freed before the result is checked, so its buffers are released on both paths.
  WebPPictureFree(&pic);
  if (!ok) throw std::runtime_error("webp encode");
  return out;
}

static cairo_status_t pngWriter(void* closure, const unsigned char* data, unsigned int len) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + len);
  return CAIRO_STATUS_SUCCESS;
}

std::vector<uint8_t> encodePNG(const Image& img) {
  // cairo writes ARGB32 surfaces as complete 8-bit RGBA PNGs (colour type 6).
  std::vector<uint8_t> out;
  img.flush();
  if (cairo_surface_write_to_png_stream(img.surface(), pngWriter, &out) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("png encode");
  return out;
}

std::vector<uint8_t> encodeJPEG(const Image& img, int quality) {
  std::vector<uint8_t> rgba;
  unpremultiplyRGBA(img, rgba);
  std::vector<uint8_t> rgb(size_t(img.w()) * img.h() * 3);
  // Over white, alpha 128 with red 200 gives 200 × 0.502 + 255 × 0.498 ≈ 227; transparent pixels
  // become pure white.
  for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
    // Flatten over white: the JPEG has no alpha.
    double a = rgba[i + 3] / 255.0;
    for (int k = 0; k < 3; ++k) rgb[j + k] = uint8_t(std::lround(rgba[i + k] * a + 255 * (1 - a)));
  }
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  // jpeg_mem_dest allocates and grows mem itself. The bytes are copied into a vector, then the
  // buffer is released with free after destroying the compressor.
  unsigned char* mem = nullptr;
  unsigned long memSize = 0;
  jpeg_mem_dest(&cinfo, &mem, &memSize);
  cinfo.image_width = img.w();
  cinfo.image_height = img.h();
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // TRUE limits the quantisation tables to baseline JPEG values.
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW r = &rgb[size_t(cinfo.next_scanline) * img.w() * 3];
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::vector<uint8_t> out(mem, mem + memSize);
  jpeg_destroy_compress(&cinfo);
  free(mem);
  return out;
}

// On failure it returns false and leaves out untouched. On success out points to a new Image the
// caller must delete.
bool decodeWebP(const std::vector<uint8_t>& bytes, Image*& out) {
  int w = 0, h = 0;
  uint8_t* rgba = WebPDecodeRGBA(bytes.data(), bytes.size(), &w, &h);
  if (!rgba) return false;
  out = new Image(w, h);
  for (int y = 0; y < h; ++y) {
    uint32_t* d = out->row(y);
    const uint8_t* s = rgba + size_t(y) * w * 4;
    for (int x = 0; x < w; ++x, s += 4) {
      uint32_t a = s[3];
      // Premultiplies with rounding: alpha 128 and red 255 give (32640 + 127) / 255 = 128.
      d[x] = (a << 24) | ((s[0] * a + 127) / 255 << 16) | ((s[1] * a + 127) / 255 << 8) | ((s[2] * a + 127) / 255);
    }
  }
  out->dirty();
  WebPFree(rgba);
  return true;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // trunc replaces any existing file. The stream is checked both after opening and after writing.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot write " + path);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}
void writeText(const std::string& path, const std::string& text) {
  writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}
std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + path);
  // Reads the whole file byte by byte into memory. The extra parentheses keep the declaration from
  // parsing as a function.
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace art
