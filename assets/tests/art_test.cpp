// Checks the generated artwork folder (built before the tests run) and the generator itself.
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <unistd.h>

#include "core/core.h"
#include "extras.h"
#include "frame.h"
#include "motifs/motifs.h"
#include "plan.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

const std::string kOut = KADRELLE_ART_OUT;

std::string at(const std::string& rel) { return (fs::path(kOut) / rel).string(); }

const std::vector<CatalogRow>& catalog() {
  static const auto rows = readCatalog(KADRELLE_FRAME_CATALOG);
  return rows;
}

// What one decoded frame looks like, reduced to what the variant rules talk about.
struct FrameStats {
  int w = 0, h = 0;
  bool alphaFlag = false;
  bool bandOk = false;
  int centreAlpha = -1;
  double top = 0, bottom = 0, left = 0, right = 0;  // mean alpha of the middle of each band
  double corners[4] = {0, 0, 0, 0};                  // TL, TR, BR, BL
  double ink = 0;                                    // mean alpha of the whole band
  double lum = 0;                                    // alpha-weighted luminance of the ink
  double lumOpaque = 1;                              // luminance of the fully opaque ink
  double darkShare = 0, lightShare = 0;              // shares of the opaque ink darker than 0.3, lighter than 0.6
  int maxAlpha = 0;
  double opaqueShare = 0;  // share of the painted pixels that are fully opaque
  double sat = 0;          // mean HSV saturation of the fully opaque ink
  double haze = 0;         // share of the image that is faint paint far from any solid paint
  int hazeX = -1, hazeY = -1;
};

// Faint paint (alpha 10 to 127) further than `reach` pixels (in x and y) from solid paint
// (alpha 128 and more) is a haze over the photo, not the soft edge of a motif.
// Returns how many such pixels there are, and where one of them is.
size_t hazePixels(const uint8_t* rgba, int w, int h, int reach, int& hx, int& hy) {
  // Distance along the row to the nearest solid pixel, then the nearest row within reach.
  std::vector<int> dx(size_t(w) * h);
  const int far = 1 << 20;
  for (int y = 0; y < h; ++y) {
    int* d = &dx[size_t(y) * w];
    int last = -far;
    for (int x = 0; x < w; ++x) {
      if (rgba[(size_t(y) * w + x) * 4 + 3] >= 128) last = x;
      d[x] = x - last;
    }
    last = far;
    for (int x = w - 1; x >= 0; --x) {
      if (rgba[(size_t(y) * w + x) * 4 + 3] >= 128) last = x;
      d[x] = std::min(d[x], last - x);
    }
  }
  std::vector<int> near(size_t(w) * h);  // rows to the nearest row whose dx is within reach
  for (int x = 0; x < w; ++x) {
    int last = -far;
    for (int y = 0; y < h; ++y) {
      if (dx[size_t(y) * w + x] <= reach) last = y;
      near[size_t(y) * w + x] = y - last;
    }
    last = far;
    for (int y = h - 1; y >= 0; --y) {
      if (dx[size_t(y) * w + x] <= reach) last = y;
      near[size_t(y) * w + x] = std::min(near[size_t(y) * w + x], last - y);
    }
  }
  size_t n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t a = rgba[(size_t(y) * w + x) * 4 + 3];
      if (a >= 10 && a < 128 && near[size_t(y) * w + x] > reach) {
        if (!n) { hx = x; hy = y; }
        ++n;
      }
    }
  return n;
}

struct Decoded {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};
Decoded decode(const std::string& path) {
  Decoded d;
  auto bytes = readFile(path);
  uint8_t* p = WebPDecodeRGBA(bytes.data(), bytes.size(), &d.w, &d.h);
  if (p) {
    d.rgba.assign(p, p + size_t(d.w) * d.h * 4);
    WebPFree(p);
  }
  return d;
}

FrameStats analyse(const std::string& path) {
  FrameStats s;
  auto bytes = readFile(path);
  // VP8X header with the alpha flag: "RIFF" size "WEBP" "VP8X" ... flags at byte 20.
  s.alphaFlag = bytes.size() > 30 && !std::memcmp(bytes.data(), "RIFF", 4) && !std::memcmp(bytes.data() + 8, "WEBPVP8X", 8) &&
                (bytes[20] & 0x10);
  int w = 0, h = 0;
  uint8_t* rgba = WebPDecodeRGBA(bytes.data(), bytes.size(), &w, &h);
  if (!rgba) return s;
  s.w = w;
  s.h = h;
  Rect r = innerRect(w, h);
  s.bandOk = true;
  double lumSum = 0, aSum = 0, opSum = 0, opN = 0, satSum = 0, painted = 0, darkN = 0, lightN = 0;
  auto mean = [&](int x0, int y0, int x1, int y1) {
    double t = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) t += rgba[(size_t(y) * w + x) * 4 + 3];
    return t / (255.0 * (x1 - x0) * (y1 - y0));
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = rgba + (size_t(y) * w + x) * 4;
      bool inside = x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
      if (inside && p[3]) s.bandOk = false;
      if (!inside) {
        aSum += p[3];
        double l = (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 255.0;
        lumSum += p[3] * l;
        if (p[3] >= 250) {
          opSum += l;
          opN += 1;
          darkN += l < 0.3;
          lightN += l > 0.6;
          int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
          satSum += mx ? double(mx - mn) / mx : 0;
        }
        if (p[3]) painted += 1;
      }
      s.maxAlpha = std::max(s.maxAlpha, int(p[3]));
    }
  s.sat = opN > 0 ? satSum / opN : 0;
  s.opaqueShare = painted > 0 ? opN / painted : 0;
  s.haze = double(hazePixels(rgba, w, h, int(std::lround(14.0 * w / 900)), s.hazeX, s.hazeY)) / (double(w) * h);
  s.centreAlpha = rgba[(size_t(h / 2) * w + w / 2) * 4 + 3];
  s.ink = aSum / (255.0 * (double(w) * h - double(r.x1 - r.x0) * (r.y1 - r.y0)));
  s.lum = aSum > 0 ? lumSum / aSum : 0;
  s.lumOpaque = opN > 0 ? opSum / opN : 1;
  s.darkShare = opN > 0 ? darkN / opN : 0;
  s.lightShare = opN > 0 ? lightN / opN : 0;
  s.top = mean(r.x0, 0, r.x1, r.y0);
  s.bottom = mean(r.x0, r.y1, r.x1, h);
  s.left = mean(0, int(h * 0.38), r.x0, int(h * 0.62));
  s.right = mean(r.x1, int(h * 0.38), w, int(h * 0.62));
  int cw = int(w * 0.25), ch = int(h * 0.18);
  s.corners[0] = mean(0, 0, cw, ch);
  s.corners[1] = mean(w - cw, 0, w, ch);
  s.corners[2] = mean(w - cw, h - ch, w, h);
  s.corners[3] = mean(0, h - ch, cw, h);
  WebPFree(rgba);
  return s;
}

// Every catalogue frame decoded once (in parallel) and shared by the tests below.
const std::map<std::string, FrameStats>& frames() {
  static std::map<std::string, FrameStats> all = [] {
    std::map<std::string, FrameStats> m;
    std::mutex mu;
    std::vector<std::string> ids;
    for (auto& r : catalog()) ids.push_back(r.id);
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < 4; ++t)
      pool.emplace_back([&] {
        for (size_t i; (i = next.fetch_add(1)) < ids.size();) {
          auto st = analyse(at("assets/frames/" + ids[i] + ".webp"));
          std::lock_guard<std::mutex> l(mu);
          m[ids[i]] = std::move(st);
        }
      });
    for (auto& t : pool) t.join();
    return m;
  }();
  return all;
}

// Mean difference per channel of premultiplied colour and alpha, b read flipped.
double meanAbsDiff(const Decoded& a, const Decoded& b, bool flipH, bool flipV) {
  double t = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      int sx = flipH ? a.w - 1 - x : x, sy = flipV ? a.h - 1 - y : y;
      const uint8_t* p = &a.rgba[(size_t(y) * a.w + x) * 4];
      const uint8_t* q = &b.rgba[(size_t(sy) * a.w + sx) * 4];
      for (int k = 0; k < 3; ++k) t += std::abs(p[k] * p[3] - q[k] * q[3]) / 255.0;
      t += std::abs(int(p[3]) - int(q[3]));
    }
  return t / (4.0 * a.w * a.h);
}

// An area-average shrink (each target pixel the mean of the source area it covers, in
// premultiplied colour), written out independently of the generator's own scaling.
Decoded shrink(const Decoded& src, int w, int h) {
  Decoded out;
  out.w = w;
  out.h = h;
  out.rgba.resize(size_t(w) * h * 4);
  const double fx = double(src.w) / w, fy = double(src.h) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double acc[4] = {0, 0, 0, 0}, area = 0;
      const double x0 = x * fx, x1 = (x + 1) * fx, y0 = y * fy, y1 = (y + 1) * fy;
      for (int sy = int(y0); sy < std::min(src.h, int(std::ceil(y1))); ++sy) {
        double cy = std::min(y1, sy + 1.0) - std::max(y0, double(sy));
        for (int sx = int(x0); sx < std::min(src.w, int(std::ceil(x1))); ++sx) {
          double c = cy * (std::min(x1, sx + 1.0) - std::max(x0, double(sx)));
          const uint8_t* p = &src.rgba[(size_t(sy) * src.w + sx) * 4];
          for (int k = 0; k < 3; ++k) acc[k] += c * p[k] * p[3] / 255.0;
          acc[3] += c * p[3];
          area += c;
        }
      }
      uint8_t* q = &out.rgba[(size_t(y) * w + x) * 4];
      double a = acc[3] / area;
      q[3] = uint8_t(std::lround(a));
      for (int k = 0; k < 3; ++k) q[k] = a > 0 ? uint8_t(std::lround(std::min(255.0, acc[k] / area * 255.0 / a))) : 0;
    }
  return out;
}

// A frame as its card shows it: shrunk to the card's size and laid over mid-grey.
std::vector<double> cardOverGrey(const std::string& id) {
  int fw, fh, tw, th;
  const CatalogRow* row = nullptr;
  for (auto& r : catalog())
    if (r.id == id) row = &r;
  frameSize(row->prefix, fw, fh);
  thumbSize(fw, fh, tw, th);
  Decoded d = shrink(decode(at("assets/frames/" + id + ".webp")), tw, th);
  std::vector<double> rgb(size_t(tw) * th * 3);
  for (size_t i = 0; i < size_t(tw) * th; ++i) {
    double a = d.rgba[i * 4 + 3] / 255.0;
    for (int k = 0; k < 3; ++k) rgb[i * 3 + k] = d.rgba[i * 4 + k] * a + 128 * (1 - a);
  }
  return rgb;
}
double meanDiff(const std::vector<double>& a, const std::vector<double>& b) {
  double t = 0;
  for (size_t i = 0; i < a.size(); ++i) t += std::abs(a[i] - b[i]);
  return t / double(a.size());
}

// How far the paint (alpha of at least 64: motifs, not their shadows) reaches into the picture
// from the top and from the bottom, over the middle of the width where a face stands, as
// fractions of the height.
void crownAndBase(const Decoded& d, double& top, double& bottom) {
  int x0 = int(d.w * 0.32), x1 = int(d.w * 0.68), lowest = 0, highest = d.h;
  for (int y = 0; y < d.h; ++y)
    for (int x = x0; x < x1; ++x)
      if (d.rgba[(size_t(y) * d.w + x) * 4 + 3] >= 64) {
        if (y < d.h / 2) lowest = std::max(lowest, y + 1);
        else highest = std::min(highest, y);
      }
  top = double(lowest) / d.h;
  bottom = double(d.h - highest) / d.h;
}

std::vector<uint8_t> head(const std::string& path, size_t n) {
  auto b = readFile(path);
  b.resize(std::min(n, b.size()));
  return b;
}

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

TEST(BandRule, ClipClearsWhatWasDrawnInsideAndTheValidatorSeesIt) {
  Image img(90, 127);
  auto cr = img.context();
  cairo_set_source_rgba(cr.get(), 1, 0, 0, 1);
  cairo_paint(cr.get());
  cr.reset();
  auto before = checkBand(img);
  EXPECT_FALSE(before.ok);
  EXPECT_EQ(before.offending, (innerRect(90, 127).x1 - innerRect(90, 127).x0) * (innerRect(90, 127).y1 - innerRect(90, 127).y0));
  applyBandClip(img, 4);
  EXPECT_TRUE(checkBand(img).ok);
  // The band itself keeps its paint.
  EXPECT_EQ(img.row(2)[2] >> 24, 255u);
}

// Motifs that cut holes in themselves (the monstera's slits, a stamp's perforations, the
// moon's crescent) must cut only their own paint: drawn over an opaque ground, every pixel
// stays opaque, and the monstera still shows the ground through its slits.
TEST(Motifs, CutOutsNeverEraseWhatLiesUnder) {
  using Draw = std::function<void(cairo_t*, Rng&)>;
  const std::vector<std::pair<std::string, Draw>> motifs = {
      {"monstera", [](cairo_t* cr, Rng&) { monstera(cr, 30, 100, 150, 0.3, hex("#2e8b57")); }},
      {"stamp", [](cairo_t* cr, Rng& r) { stamp(cr, r, 100, 100, 90, 110, 0.2, hex("#e8d8b0"), hex("#7a3a2a")); }},
      {"moon", [](cairo_t* cr, Rng&) { moon(cr, 100, 100, 60, hex("#f6e7b0")); }},
      {"feather", [](cairo_t* cr, Rng& r) { peacockFeather(cr, r, 20, 100, 170, -0.1); }},
      {"giraffe", [](cairo_t* cr, Rng& r) { savannaAnimal(cr, r, SavannaAnimal::Giraffe, 100, 180, 160, false, hex("#4a3a22")); }},
      {"zebra", [](cairo_t* cr, Rng& r) { savannaAnimal(cr, r, SavannaAnimal::Zebra, 100, 180, 120, true, hex("#3b2a18")); }},
      {"violin", [](cairo_t* cr, Rng&) { violin(cr, 100, 110, 170, 0.3); }},
      {"blossom", [](cairo_t* cr, Rng& r) { watercolourBlossom(cr, r, 100, 100, 70, hex("#e48a9c"), 6); }},
  };
  for (auto& [name, draw] : motifs) {
    Image img(200, 200);
    {
      auto cr = img.context();
      cairo_set_source_rgb(cr.get(), 0.8, 0.1, 0.1);
      cairo_paint(cr.get());
      Rng r("test", name);
      draw(cr.get(), r);
    }
    img.flush();
    int erased = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) erased += (img.row(y)[x] >> 24) != 255;
    EXPECT_EQ(erased, 0) << name << " erased pixels of what was drawn before it";
  }
  // The slits are really cut: drawn alone, the leaf has clear gaps between its rim and midrib.
  Image leafOnly(200, 200);
  {
    auto cr = leafOnly.context();
    monstera(cr.get(), 20, 100, 170, 0, hex("#2e8b57"));
  }
  leafOnly.flush();
  int gaps = 0;
  for (int y = 100 - 55; y < 100 - 15; ++y)
    for (int x = 20 + 50; x < 20 + 120; ++x) gaps += (leafOnly.row(y)[x] >> 24) == 0;
  EXPECT_GT(gaps, 150) << "the monstera lost its slits";
}

// The lavender background is shown about ten times its size behind a page: no edge in it
// may be sharper than a soft blur, or its shapes show as facets and rims at that scale.
TEST(Lavender, NoHardEdgeWhenBlownUp) {
  Image img = renderLavender(235, 418);
  img.flush();
  int steepest = 0;
  for (int y = 0; y + 1 < img.h(); ++y)
    for (int x = 0; x + 1 < img.w(); ++x) {
      uint32_t p = img.row(y)[x], right = img.row(y)[x + 1], below = img.row(y + 1)[x];
      for (int sh = 0; sh < 24; sh += 8) {
        int c = int((p >> sh) & 255);
        steepest = std::max({steepest, std::abs(c - int((right >> sh) & 255)), std::abs(c - int((below >> sh) & 255))});
      }
    }
  EXPECT_LE(steepest, 32) << "a step of " << steepest << "/255 between neighbouring pixels";
}

TEST(Files, NamesAndCountAreExactlyTheAssetTablesImages) {
  std::set<std::string> want;
  for (auto& r : catalog()) want.insert("assets/frames/" + r.id + ".webp");
  for (auto m : {"coins", "couronne", "filigrane"})
    for (auto c : {"argent", "bleu", "or", "or-rose", "rose", "vert"})
      want.insert(std::string("assets/frames/ornement-") + m + "-" + c + ".svg");
  for (auto id : {"artisanat-04", "coeurs-06", "deco-07", "dentelle-01", "dentelle-08", "papillons-04", "patisserie-04",
                  "sport-01", "sport-08"})
    want.insert(std::string("assets/frames/") + id + ".webp.tmp");
  for (auto n : {"artisanat", "coeurs", "deco", "dentelle", "musique", "papillons", "patisserie", "points", "sport", "vitrail"})
    want.insert(std::string("assets/frame-masters/") + n + ".png");
  for (auto s : {"roses", "foret", "espace", "savane"}) {
    want.insert(std::string("assets/") + s + ".png");
    want.insert(std::string("assets/") + s + "-haut-gauche.png");
    want.insert(std::string("assets/") + s + "-bas-droite.png");
  }
  want.insert("assets/aquarelle.png");
  want.insert("assets/lavande.jpg");
  for (auto n : {"ravinala-orchidees", "raphia-jasmin"}) {
    want.insert(std::string("assets/wedding/") + n + ".webp");
    want.insert(std::string("assets/wedding/") + n + "-haut-gauche.webp");
    want.insert(std::string("assets/wedding/") + n + "-bas-droite.webp");
  }
  for (auto c : {"argent", "bleu", "or", "or-rose", "rose", "vert"}) want.insert(std::string("assets/wedding/ruban-") + c + ".svg");
  want.insert("assets/wedding/arabesque-or.png");
  want.insert("assets/wedding/ruban-rose-realiste.png");
  ASSERT_EQ(want.size(), 469u);  // the asset table's 475 rows less the page's six
  // Beyond the table: the cards' thumbnails, one per catalogue frame.
  for (auto& r : catalog()) want.insert(thumbPath(r.id));
  ASSERT_EQ(want.size(), 469u + 404u);

  auto planned = plannedFiles(catalog());
  EXPECT_EQ(std::set<std::string>(planned.begin(), planned.end()), want);
  std::set<std::string> found;
  for (auto& e : fs::recursive_directory_iterator(kOut))
    if (e.is_regular_file()) found.insert(fs::relative(e.path(), kOut).generic_string());
  EXPECT_EQ(found, want);
}

TEST(Frames, EveryFrameHasItsSizeAlphaAndAnEmptyMiddle) {
  ASSERT_EQ(catalog().size(), 404u);
  int large = 0;
  for (auto& r : catalog()) {
    const FrameStats& s = frames().at(r.id);
    int w, h;
    frameSize(r.prefix, w, h);
    large += w == 1024;
    EXPECT_EQ(s.w, w) << r.id;
    EXPECT_EQ(s.h, h) << r.id;
    EXPECT_TRUE(s.alphaFlag) << r.id << " is not a WebP with alpha";
    EXPECT_TRUE(s.bandOk) << r.id << " paints inside the inner rectangle";
    EXPECT_EQ(s.centreAlpha, 0) << r.id;
    EXPECT_GT(s.ink, 0.012) << r.id << " is nearly empty";
  }
  EXPECT_EQ(large, 100);
  for (auto n : {"ravinala-orchidees", "raphia-jasmin"}) {
    auto s = analyse(at(std::string("assets/wedding/") + n + ".webp"));
    EXPECT_EQ(s.w, 1024);
    EXPECT_EQ(s.h, 1536);
    EXPECT_TRUE(s.alphaFlag && s.bandOk) << n;
    EXPECT_EQ(s.centreAlpha, 0) << n;
  }
}

// The invitation sets its lines over the middle of a wedding border: no motif may reach in,
// only the faint tail of a drop shadow.
// Each card thumbnail is its own frame shrunk: the right size, alpha, and close to an area
// average of the frame file. Both are lossy (the thumbnail's colour is kept at half
// resolution), so the difference is measured against the paint of the frame itself: an eighth
// of it lets the encoding through (at most 0.09 here) but not an empty or other picture
// (another variant of the same family: 0.2).
TEST(Frames, EveryFrameHasItsThumbnailOfItsFrame) {
  struct Result {
    std::string id;
    int w = 0, h = 0, wantW = 0, wantH = 0;
    bool alpha = false;
    double diff = 1e9, paint = 0;
  };
  std::vector<Result> results(catalog().size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < 4; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next.fetch_add(1)) < results.size();) {
        const CatalogRow& r = catalog()[i];
        Result& res = results[i];
        res.id = r.id;
        int fw, fh;
        frameSize(r.prefix, fw, fh);
        thumbSize(fw, fh, res.wantW, res.wantH);
        auto bytes = readFile(at(thumbPath(r.id)));
        res.alpha = bytes.size() > 30 && !std::memcmp(bytes.data() + 8, "WEBPVP8X", 8) && (bytes[20] & 0x10);
        Decoded thumb = decode(at(thumbPath(r.id)));
        res.w = thumb.w;
        res.h = thumb.h;
        if (thumb.w != res.wantW || thumb.h != res.wantH) continue;
        Decoded want = shrink(decode(at("assets/frames/" + r.id + ".webp")), thumb.w, thumb.h);
        Decoded empty = want;
        std::fill(empty.rgba.begin(), empty.rgba.end(), 0);
        res.diff = meanAbsDiff(thumb, want, false, false);
        res.paint = meanAbsDiff(empty, want, false, false);
      }
    });
  for (auto& t : pool) t.join();
  double worst = 0;
  for (auto& r : results) {
    EXPECT_EQ(r.w, r.wantW) << r.id;
    EXPECT_EQ(r.h, r.wantH) << r.id;
    EXPECT_TRUE(r.alpha) << r.id << "'s thumbnail is not a WebP with alpha";
    EXPECT_LT(r.diff, 0.12 * r.paint) << r.id << "'s thumbnail is not its frame shrunk";
    if (r.paint > 0) worst = std::max(worst, r.diff / r.paint);
  }
  EXPECT_EQ(results.front().wantH, 230);
  std::printf("thumbnails against their frames shrunk: at most %.3f of the paint differs\n", worst);
}

TEST(Frames, WeddingBordersLeaveTheTextColumnClear) {
  for (auto n : {"ravinala-orchidees", "raphia-jasmin"}) {
    Decoded d = decode(at(std::string("assets/wedding/") + n + ".webp"));
    ASSERT_GT(d.w, 0) << n;
    int x0 = int(d.w * kTextColumn[0]), x1 = int(d.w * kTextColumn[2]);
    int y0 = int(d.h * kTextColumn[1]), y1 = int(d.h * kTextColumn[3]);
    int worst = 0, wx = -1, wy = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        int a = d.rgba[(size_t(y) * d.w + x) * 4 + 3];
        if (a > worst) worst = a, wx = x, wy = y;
      }
    EXPECT_LE(worst, 16) << n << " paints alpha " << worst << " at " << wx << "," << wy << " in the text column";
  }
}

TEST(Formats, PngsAreCompleteRgbaImagesOfTheirSizes) {
  const std::vector<std::tuple<std::string, int, int>> pngs = {
      {"roses.png", 905, 1280},           {"aquarelle.png", 740, 740},        {"foret.png", 1024, 1536},
      {"espace.png", 1199, 1312},         {"savane.png", 1199, 1312},         {"roses-haut-gauche.png", 362, 460},
      {"roses-bas-droite.png", 381, 474}, {"foret-haut-gauche.png", 409, 552}, {"foret-bas-droite.png", 431, 569},
      {"espace-haut-gauche.png", 479, 472}, {"espace-bas-droite.png", 504, 486}, {"savane-haut-gauche.png", 479, 472},
      {"savane-bas-droite.png", 504, 486}, {"wedding/arabesque-or.png", 0, 0}, {"wedding/ruban-rose-realiste.png", 0, 0}};
  auto all = pngs;
  for (auto n : {"artisanat", "coeurs", "deco", "dentelle", "musique", "papillons", "patisserie", "points", "sport", "vitrail"})
    all.emplace_back(std::string("frame-masters/") + n + ".png", 1024, 1536);
  for (auto& [name, w, h] : all) {
    auto b = readFile(at("assets/" + name));
    ASSERT_GT(b.size(), 57u) << name;
    EXPECT_EQ(0, std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8)) << name;
    EXPECT_EQ(0, std::memcmp(b.data() + 12, "IHDR", 4)) << name;
    if (w) {
      EXPECT_EQ(be32(b.data() + 16), uint32_t(w)) << name;
      EXPECT_EQ(be32(b.data() + 20), uint32_t(h)) << name;
    }
    EXPECT_EQ(b[24], 8) << name << " bit depth";
    EXPECT_EQ(b[25], 6) << name << " is not RGBA";
    // Complete: ends with the IEND chunk, and decodes in full.
    EXPECT_EQ(0, std::memcmp(b.data() + b.size() - 8, "IEND\xae\x42\x60\x82", 8)) << name;
    cairo_surface_t* s = cairo_image_surface_create_from_png(at("assets/" + name).c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << name;
    cairo_surface_destroy(s);
  }
  // The older sets have a transparent middle; corner pieces are transparent away from their corner.
  for (auto name : {"roses.png", "aquarelle.png", "foret.png", "espace.png", "savane.png"}) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(at(std::string("assets/") + name).c_str());
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + size_t(h / 2) * cairo_image_surface_get_stride(s));
    EXPECT_EQ(px[w / 2] >> 24, 0u) << name;
    cairo_surface_destroy(s);
  }
}

TEST(Formats, WebpJpegSvgAndLeftovers) {
  for (auto n : {"ravinala-orchidees-haut-gauche", "ravinala-orchidees-bas-droite", "raphia-jasmin-haut-gauche",
                 "raphia-jasmin-bas-droite"}) {
    auto s = analyse(at(std::string("assets/wedding/") + n + ".webp"));
    EXPECT_EQ(s.w, 460) << n;
    EXPECT_EQ(s.h, 583) << n;
    EXPECT_TRUE(s.alphaFlag) << n;
  }
  // JPEG: SOI ... EOI, baseline header of 235 × 418.
  auto j = readFile(at("assets/lavande.jpg"));
  ASSERT_GT(j.size(), 4u);
  EXPECT_TRUE(j[0] == 0xFF && j[1] == 0xD8 && j[j.size() - 2] == 0xFF && j[j.size() - 1] == 0xD9);
  jpeg_decompress_struct ci;
  jpeg_error_mgr err;
  ci.err = jpeg_std_error(&err);
  jpeg_create_decompress(&ci);
  jpeg_mem_src(&ci, j.data(), j.size());
  ASSERT_EQ(jpeg_read_header(&ci, TRUE), JPEG_HEADER_OK);
  EXPECT_EQ(ci.image_width, 235u);
  EXPECT_EQ(ci.image_height, 418u);
  jpeg_destroy_decompress(&ci);
  // SVGs parse as SVG; the ornaments are 1000 × 1400.
  for (auto& e : fs::directory_iterator(at("assets/frames")))
    if (e.path().extension() == ".svg") {
      GError* error = nullptr;
      RsvgHandle* hd = rsvg_handle_new_from_file(e.path().c_str(), &error);
      ASSERT_NE(hd, nullptr) << e.path();
      gdouble w = 0, h = 0;
      EXPECT_TRUE(rsvg_handle_get_intrinsic_size_in_pixels(hd, &w, &h));
      EXPECT_EQ(w, 1000);
      EXPECT_EQ(h, 1400);
      g_object_unref(hd);
    }
  for (auto c : {"argent", "bleu", "or", "or-rose", "rose", "vert"}) {
    GError* error = nullptr;
    RsvgHandle* hd = rsvg_handle_new_from_file(at(std::string("assets/wedding/ruban-") + c + ".svg").c_str(), &error);
    EXPECT_NE(hd, nullptr) << c;
    if (hd) g_object_unref(hd);
  }
  for (auto id : {"artisanat-04", "deco-07", "dentelle-01", "dentelle-08", "papillons-04", "patisserie-04", "sport-01", "sport-08"})
    EXPECT_EQ(fs::file_size(at(std::string("assets/frames/") + id + ".webp.tmp")), 0u) << id;
  auto tmp = head(at("assets/frames/coeurs-06.webp.tmp"), 16);
  EXPECT_EQ(0, std::memcmp(tmp.data(), "RIFF", 4));
  EXPECT_EQ(0, std::memcmp(tmp.data() + 8, "WEBP", 4));
}

TEST(Variants, MirrorIsAFlipOfClassiqueAndInverseStandsUpright) {
  // Pixel for pixel on the drawn images; the design is asymmetric, so the flip is a new frame.
  for (auto fam : {"roses", "vitrail", "savane", "rubans"}) {
    const Family* f = findFamily(fam);
    ASSERT_NE(f, nullptr);
    Image c = renderFrame(*f, "Classique", 450, 635);
    Image back = flipped(renderFrame(*f, "Miroir", 450, 635), true, false);
    c.flush();
    back.flush();
    for (int y = 0; y < c.h(); ++y) ASSERT_EQ(0, std::memcmp(c.row(y), back.row(y), size_t(c.w()) * 4)) << fam << " row " << y;
  }
  // In the files: each Miroir matches its Classique flipped, up to lossy coding, and differs
  // unflipped. Inversé is drawn again with its motifs upright, so it is no vertical flip of
  // Classique.
  double closestInverse = 1e9;
  for (auto& r : catalog()) {
    if (r.variant != "Miroir" && r.variant != "Inversé") continue;
    std::string classique = r.prefix + "-01";
    auto a = decode(at("assets/frames/" + classique + ".webp"));
    auto b = decode(at("assets/frames/" + r.id + ".webp"));
    double other = meanAbsDiff(a, b, false, false);
    // A symmetric strip turned round differs from Classique mainly in its clusters.
    EXPECT_GT(other, r.variant == "Miroir" ? 3.0 : 1.0) << r.id << " looks the same as " << classique;
    if (r.variant == "Miroir") {
      double same = meanAbsDiff(a, b, true, false);
      EXPECT_LT(same, 3.0) << r.id;
      EXPECT_LT(same, 0.5 * other) << r.id;
    } else {
      double upsideDown = meanAbsDiff(a, b, false, true);
      closestInverse = std::min(closestInverse, upsideDown);
      EXPECT_GT(upsideDown, 3.0) << r.id << " is " << classique << " upside down";
    }
  }
  std::printf("Inversé against Classique upside down: mean difference at least %.2f\n", closestInverse);
}

TEST(Variants, SoftCornersAreOpaqueAndPastelKeepsItsColour) {
  std::map<std::string, const FrameStats*> classique;
  for (auto& r : catalog())
    if (r.variant == "Classique") classique[r.prefix] = &frames().at(r.id);
  double leastOpaque = 1e9, leastSatRatio = 1e9;
  for (auto& r : catalog()) {
    const FrameStats& s = frames().at(r.id);
    if (r.variant == "Coins doux") {
      // The photo never shows through the motifs: softness comes from shapes and shadow.
      const FrameStats& c = *classique.at(r.prefix);
      EXPECT_EQ(s.maxAlpha, 255) << r.id;
      EXPECT_GT(s.opaqueShare, 0.5 * c.opaqueShare) << r.id;
      leastOpaque = std::min(leastOpaque, s.opaqueShare / c.opaqueShare);
    } else if (r.variant == "Pastel") {
      const FrameStats& c = *classique.at(r.prefix);
      EXPECT_GE(s.sat, 0.4 * c.sat) << r.id << " washes the colour out";
      if (c.sat > 0) leastSatRatio = std::min(leastSatRatio, s.sat / c.sat);
    }
  }
  std::printf("Coins doux: opaque share at least %.2f of Classique's; Pastel keeps at least %.2f of Classique's saturation\n",
              leastOpaque, leastSatRatio);
}

TEST(Frames, NoHazeOverThePhoto) {
  // Scenes stay inside their band with a crisp edge; glows and shadows hug their motifs.
  double worst = 0;
  std::string worstId;
  for (auto& r : catalog()) {
    const FrameStats& s = frames().at(r.id);
    EXPECT_LT(s.haze, 0.001) << r.id << " spreads a haze, e.g. at " << s.hazeX << "," << s.hazeY;
    if (s.haze >= worst) { worst = s.haze; worstId = r.id; }
  }
  std::printf("haze: at most %.4f %% of a frame (%s)\n", 100 * worst, worstId.c_str());
}

TEST(Variants, LayoutsFollowTheirNames) {
  std::map<std::string, const FrameStats*> classique;
  for (auto& r : catalog())
    if (r.variant == "Classique") classique[r.prefix] = &frames().at(r.id);
  for (auto& r : catalog()) {
    const FrameStats& s = frames().at(r.id);
    const FrameStats& c = *classique.at(r.prefix);
    const std::string& v = r.variant;
    double sides = s.left + s.right, ends = s.top + s.bottom;
    if (v == "Bords latéraux" || v == "Guirlandes latérales") {
      EXPECT_GT(sides, 3 * ends + 0.01) << r.id;
    } else if (v == "Haut et bas") {
      EXPECT_GT(ends, 3 * sides + 0.01) << r.id;
    } else if (v == "Couronne et base") {
      EXPECT_GT(s.top, 0.05) << r.id << ": no crown";
      EXPECT_GT(s.bottom, 0.05) << r.id << ": no base";
      EXPECT_LT(sides, 0.02) << r.id;
    } else if (v == "Quatre coins" || v == "Coins doux" || v == "Coins fleuris") {
      EXPECT_LT(sides, 0.02) << r.id << ": the middle of the sides stays clear";
      for (double k : s.corners) EXPECT_GT(k, 0.05) << r.id;
    } else if (v == "Coins opposés") {
      EXPECT_GT(s.corners[0] + s.corners[2], 3 * (s.corners[1] + s.corners[3])) << r.id;
    } else if (v == "Bords fins") {
      EXPECT_LT(s.ink, 0.7 * c.ink) << r.id;
      EXPECT_GT(sides, 0.01) << r.id;
    } else if (v == "Pastel") {
      // Lighter, unless the family is white already (lace, shells).
      if (c.lum < 0.8) {
        EXPECT_GT(s.lum, c.lum + 0.04) << r.id;
      }
    } else if (v == "À contre-jour") {
      // A dark silhouette (its glow is only round the edges), or, where the band is a sky,
      // dark silhouettes standing against its light.
      // Parties and weddings stay luminous: their colours warmed, their rims lit.
      const Family* fam = findFamily(r.prefix);
      if (fam && fam->warmBacklight) {
        EXPECT_GT(s.lumOpaque, 0.4) << r.id << " turns gloomy against the light";
        EXPECT_LT(s.darkShare, 0.15) << r.id << " turns gloomy against the light";
        continue;
      }
      bool silhouette = s.lumOpaque < 0.35;
      bool againstSky = s.darkShare > 0.04 && s.lightShare > 0.25;
      if (!silhouette) std::printf("%s against its sky: %.3f of the ink dark, %.3f light\n", r.id.c_str(), s.darkShare, s.lightShare);
      EXPECT_TRUE(silhouette || againstSky) << r.id << ": opaque ink at " << s.lumOpaque << ", " << s.darkShare
                                            << " of it dark, " << s.lightShare << " light";
      EXPECT_GT(meanAbsDiff(decode(at("assets/frames/" + r.id + ".webp")), decode(at("assets/frames/" + r.prefix + "-01.webp")), false, false), 3.0) << r.id;
    }
  }
}

TEST(Determinism, SameBytesOnEveryRunAndThread) {
  const std::set<std::string> sample = {"roses-01", "vitrail-04", "savane-07", "etoiles-10", "lavande", "ornaments", "raphia-jasmin",
                                          "ravinala-orchidees"};
  auto runInto = [&](const fs::path& dir, int threads) {
    std::vector<Job> jobs;
    for (auto& j : planJobs(catalog()))
      if (sample.count(j.label)) jobs.push_back(j);
    EXPECT_EQ(jobs.size(), sample.size());
    EXPECT_TRUE(runJobs(jobs, dir.string(), threads).empty());
    std::vector<std::string> files;
    for (auto& j : jobs) files.insert(files.end(), j.outputs.begin(), j.outputs.end());
    return files;
  };
  fs::path base = fs::temp_directory_path() / ("kadrelle-art-test-" + std::to_string(::getpid()));
  auto files = runInto(base / "a", 3);
  runInto(base / "b", 1);
  ASSERT_GT(files.size(), 20u);
  for (auto& f : files) {
    auto a = readFile((base / "a" / f).string());
    EXPECT_EQ(a, readFile((base / "b" / f).string())) << f;
    EXPECT_EQ(a, readFile(at(f))) << f << " differs from the build's file";
  }
  fs::remove_all(base);
}

// Two variants of one family closer than this at card size are one card twice. The closest
// pairs today, 2.6-5, are Quatre coins against Coins doux, which differ in the corners' shape.
constexpr double kLeastPairDiff = 2.5;

TEST(Variants, EveryVariantIsAnotherCard) {
  // At the size of a card over mid-grey, as a person choosing among them sees them: each
  // variant clearly apart from Classique, and no two variants of a family the same card.
  const auto& rows = catalog();
  std::vector<std::vector<double>> card(rows.size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < 4; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next.fetch_add(1)) < rows.size();) card[i] = cardOverGrey(rows[i].id);
    });
  for (auto& t : pool) t.join();
  double leastC = 1e9, leastP = 1e9;
  std::string leastCId, leastPIds;
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows.size(); ++j) {
      if (i == j || rows[i].prefix != rows[j].prefix) continue;
      const bool fromClassique = rows[j].variant == "Classique";
      if (!fromClassique && (j < i || rows[i].variant == "Classique")) continue;
      const double d = meanDiff(card[i], card[j]);
      if (fromClassique) {
        EXPECT_GE(d, 5.0) << rows[i].id << " is nearly the same card as " << rows[j].id;
        if (d < leastC) leastC = d, leastCId = rows[i].id;
      } else {
        EXPECT_GE(d, kLeastPairDiff) << rows[i].id << " and " << rows[j].id << " are nearly the same card";
        if (d < leastP) leastP = d, leastPIds = rows[i].id + " / " + rows[j].id;
      }
    }
  std::printf("variants at card size: against Classique at least %.2f /255 (%s), against each other at least %.2f (%s)\n",
              leastC, leastCId.c_str(), leastP, leastPIds.c_str());
}

TEST(Variants, CrownsAndBasesKeepOutOfTheFace) {
  // A crown or a base stays near its edge over the middle of the picture; so does a frame
  // turned round, whose landscape then hangs from the top.
  double worst = 0;
  std::string worstId;
  for (auto& r : catalog()) {
    if (r.variant != "Couronne et base" && r.variant != "Inversé") continue;
    double top, bottom;
    crownAndBase(decode(at("assets/frames/" + r.id + ".webp")), top, bottom);
    EXPECT_LE(top, 0.125) << r.id << "'s crown reaches " << top << " of the height";
    if (r.variant == "Couronne et base") {
      EXPECT_LE(bottom, 0.125) << r.id << "'s base reaches " << bottom;
    }
    double m = std::max(top, r.variant == "Couronne et base" ? bottom : 0.0);
    if (m > worst) worst = m, worstId = r.id;
  }
  std::printf("crowns and bases: at most %.3f of the height (%s)\n", worst, worstId.c_str());
}

TEST(Corners, StripsTurnTheCornerAsOneBand) {
  // Each strip family's four runs drawn without their clusters. Where two runs overlap in a
  // corner, one of them stops along a straight line from the window to the edge; where they
  // meet on the diagonal, the band goes on across that line as it does anywhere along a side.
  // So the change across the edges of the corner square is compared with the change across
  // lines through the middle of the sides.
  const int W = 450, H = 635;
  double worst = 0;
  std::string worstFam;
  for (auto& f : families()) {
    if (!f.clipRuns || !findFamily(f.prefix) || f.join == Family::Join::Overlap) continue;
    Layout L = layoutFor("Classique", W, H);
    L.anchors.clear();
    Image img = renderLayout(f, "Classique", L, W, H);
    img.flush();
    auto px = [&](int x, int y, int k) {
      uint32_t v = img.row(std::clamp(y, 0, H - 1))[std::clamp(x, 0, W - 1)];
      return double((v >> (k * 8)) & 255);
    };
    // The mean change across the line x = cx (over rows y0..y1), or y = cy (over columns).
    auto across = [&](bool vertical, int c, int from, int to) {
      double t = 0;
      int n = 0;
      for (int i = from; i < to; ++i, ++n)
        for (int k = 0; k < 4; ++k)
          t += vertical ? std::abs(px(c - 2, i, k) - px(c + 2, i, k)) : std::abs(px(i, c - 2, k) - px(i, c + 2, k));
      return n ? t / (4.0 * n) : 0.0;
    };
    double Dt = f.depth * W * L.sideDepth[Top], Db = f.depth * W * L.sideDepth[Bottom];
    double Dl = f.depth * W * L.sideDepth[Left], Dr = f.depth * W * L.sideDepth[Right];
    // The largest change across lines through the middle stretch of each side's band (a
    // stripe's or a tile's edge among them), and at the corner squares' edges.
    double typical = 0;
    for (double q = 0.3; q <= 0.7; q += 0.005) {
      typical = std::max({typical, across(true, int(W * q), 2, int(Dt) - 2), across(true, int(W * q), H - int(Db) + 2, H - 2),
                          across(false, int(H * q), 2, int(Dl) - 2), across(false, int(H * q), W - int(Dr) + 2, W - 2)});
    }
    double seam = 0;
    seam = std::max(seam, across(true, int(Dl), 2, int(Dt) - 2));
    seam = std::max(seam, across(true, W - int(Dr), 2, int(Dt) - 2));
    seam = std::max(seam, across(true, int(Dl), H - int(Db) + 2, H - 2));
    seam = std::max(seam, across(true, W - int(Dr), H - int(Db) + 2, H - 2));
    seam = std::max(seam, across(false, int(Dt), 2, int(Dl) - 2));
    seam = std::max(seam, across(false, int(Dt), W - int(Dr) + 2, W - 2));
    seam = std::max(seam, across(false, H - int(Db), 2, int(Dl) - 2));
    seam = std::max(seam, across(false, H - int(Db), W - int(Dr) + 2, W - 2));
    double rel = seam / std::max(typical, 4.0);
    EXPECT_LT(rel, 1.3) << f.prefix << ": the band changes by " << seam << " across a corner square's edge, " << typical
                        << " at most along its sides";
    if (rel > worst) worst = rel, worstFam = f.prefix;
  }
  std::printf("strip corners: the change across a corner square's edge is at most %.2f times the change along a side (%s)\n",
              worst, worstFam.c_str());
}

TEST(Corners, BlendedCornersCoverTheBandUpToTheWindow) {
  // Where two runs of sky are blended across a corner's diagonal, the blend reaches past the
  // corner's square into each band; the band must stay opaque there, or the photo shows
  // through beside the window's corners.
  const int W = 450, H = 635;
  int checked = 0;
  for (auto& f : families()) {
    if (f.join != Family::Join::Blend) continue;
    Layout L = layoutFor("Classique", W, H);
    L.anchors.clear();
    Image img = renderLayout(f, "Classique", L, W, H);
    img.flush();
    const double Dt = f.depth * W * L.sideDepth[Top], Db = f.depth * W * L.sideDepth[Bottom];
    const double Dl = f.depth * W * L.sideDepth[Left], Dr = f.depth * W * L.sideDepth[Right];
    int least = 255, lx = -1, ly = -1;
    auto scan = [&](int x0, int y0, int x1, int y1) {
      for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(W, x1); ++x) {
          int a = int(img.row(y)[x] >> 24);
          if (a < least) least = a, lx = x, ly = y;
        }
    };
    // Beside each inner corner: along the top or bottom band past the corner's square, and
    // along the side band below or above it, a band depth long, clear of the band's edges.
    const int e = int(std::min({Dt, Db, Dl, Dr}));
    scan(int(Dl) + 1, 3, int(Dl) + e, int(Dt) - 3);
    scan(3, int(Dt) + 1, int(Dl) - 3, int(Dt) + e);
    scan(W - int(Dr) - e, 3, W - int(Dr) - 1, int(Dt) - 3);
    scan(W - int(Dr) + 3, int(Dt) + 1, W - 3, int(Dt) + e);
    scan(W - int(Dr) - e, H - int(Db) + 3, W - int(Dr) - 1, H - 3);
    scan(W - int(Dr) + 3, H - int(Db) - e, W - 3, H - int(Db) - 1);
    scan(int(Dl) + 1, H - int(Db) + 3, int(Dl) + e, H - 3);
    scan(3, H - int(Db) - e, int(Dl) - 3, H - int(Db) - 1);
    EXPECT_GE(least, 250) << f.prefix << ": the band is see-through beside a window corner, at " << lx << "," << ly;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}
