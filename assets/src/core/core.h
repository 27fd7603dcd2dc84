// Core of the artwork generator: seeded randomness, colours, surfaces, the band rule,
// pixel effects and encoders. Everything here is deterministic for a given seed.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace art {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- randomness

inline uint64_t fnv1a(std::string_view s, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : s) { h ^= c; h *= 1099511628211ull; }
  return h;
}

// splitmix64: tiny, fast, and identical on every platform (no std distributions,
// whose output differs between standard libraries).
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  Rng(std::string_view a, std::string_view b) : s_(fnv1a(b, fnv1a(a) ^ 0x9e3779b97f4a7c15ull)) {}
  uint64_t next() {
    uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double a, double b) { return a + (b - a) * uni(); }
  int irange(int a, int b) { return a + int(next() % uint64_t(b - a + 1)); }  // inclusive
  bool chance(double p) { return uni() < p; }
  double jitter(double v, double frac) { return v * (1.0 + range(-frac, frac)); }
  // An independent stream for one group of elements, so that changing how many
  // leaves one group draws never shifts the flowers of another.
  Rng sub(std::string_view group) const { return Rng(fnv1a(group, s_ ^ 0x632be59bd9b4e019ull)); }

 private:
  uint64_t s_;
};

// ---------------------------------------------------------------- colour

struct Col {
  double r = 0, g = 0, b = 0, a = 1;
};
Col hex(const char* s, double a = 1.0);
Col mix(Col x, Col y, double t);
Col lighten(Col c, double t);  // towards white
Col darken(Col c, double t);   // towards black
Col pastel(Col c);
Col withAlpha(Col c, double a);
void setCol(cairo_t* cr, Col c);
void setCol(cairo_t* cr, Col c, double alphaMul);

struct Palette {
  std::vector<Col> c;  // family colours, most characteristic first
  Col leaf = hex("#4f7a3a");
  Col leafDark = hex("#2f5227");
  Col accent = hex("#d9b44a");  // gold / metal line
  Col dark = hex("#3a2a2a");    // silhouettes, lead lines
  Col glow = hex("#ffe2a8");
  const Col& at(size_t i) const { return c[i % c.size()]; }
  Palette pastelised() const;
};

// ---------------------------------------------------------------- surfaces

struct SurfaceDeleter { void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); } };
struct ContextDeleter { void operator()(cairo_t* c) const { cairo_destroy(c); } };
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// A premultiplied ARGB32 image (cairo's native layout).
class Image {
 public:
  Image(int w, int h);
  int w() const { return w_; }
  int h() const { return h_; }
  cairo_surface_t* surface() const { return s_.get(); }
  ContextPtr context() const { return ContextPtr(cairo_create(s_.get())); }
  uint32_t* row(int y);
  const uint32_t* row(int y) const;
  int stride() const { return stride_; }
  void flush() const { cairo_surface_flush(s_.get()); }
  void dirty() const { cairo_surface_mark_dirty(s_.get()); }
  Image clone() const;

 private:
  int w_, h_, stride_;
  SurfacePtr s_;
};

// ---------------------------------------------------------------- the band rule

// The inner rectangle that every frame leaves fully transparent: inset 32 % of the
// width at the sides and 28 % of the height at top and bottom. Frames are drawn
// stretched over the page and clipped to this band at thickness below 1, so anything
// drawn inside would show through the photo.
struct Rect {
  int x0, y0, x1, y1;  // half-open
};
Rect innerRect(int w, int h);
// Clears the inner rectangle and fades the art out over `ramp` pixels outside it, so
// a motif that reaches the edge of the band fades instead of being cut.
void applyBandClip(Image& img, int ramp);
struct BandReport {
  bool ok = true;
  int offending = 0;  // pixels with alpha > 0 inside the inner rectangle
  int firstX = -1, firstY = -1;
};
BandReport checkBand(const Image& img);

// ---------------------------------------------------------------- effects

// Alpha of an image as a float plane.
std::vector<float> alphaPlane(const Image& img);
// Two-pass box blur repeated `passes` times (a cheap Gaussian), in place.
void boxBlur(std::vector<float>& a, int w, int h, int radius, int passes = 3);
// Paints `a` (0..1) offset by (dx, dy) in colour c under the existing art.
void compositeUnder(Image& img, const std::vector<float>& a, int dx, int dy, Col c, double opacity);
// Soft drop shadow of the whole art, drawn beneath it.
void dropShadow(Image& img, int radius, int dx, int dy, double opacity, Col c = {0.12, 0.08, 0.06, 1});
// Turns the art into a backlit silhouette: dark `ink` keeping a hint of each colour, a
// light rim along the drawn edges inside it, and a narrow glow of colour `glow` behind it.
void silhouette(Image& img, Col ink, Col glow, int glowRadius);
// Fine paper grain on the painted pixels only (transparent pixels stay transparent).
void grain(Image& img, uint64_t seed, double amount);
void multiplyAlpha(Image& img, double k);
// Puts `under` beneath the art of `img` (both premultiplied, same size).
void overOnto(Image& img, const Image& under);
// Lightens and softens every colour while keeping its hue and clearly visible colour
// (the Pastel variants); greys and near-blacks turn into a light tint of the palette.
void pastelise(Image& img, const Palette& pal);
Image flipped(const Image& img, bool horizontal, bool vertical);
Image scaled(const Image& img, int w, int h);
void unpremultiplyRGBA(const Image& img, std::vector<uint8_t>& out);

// ---------------------------------------------------------------- encoders

std::vector<uint8_t> encodeWebP(const Image& img, float quality = 82.f, int method = 4);
std::vector<uint8_t> encodePNG(const Image& img);
std::vector<uint8_t> encodeJPEG(const Image& img, int quality);
bool decodeWebP(const std::vector<uint8_t>& bytes, Image*& out);  // caller deletes
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
void writeText(const std::string& path, const std::string& text);
std::vector<uint8_t> readFile(const std::string& path);

}  // namespace art
