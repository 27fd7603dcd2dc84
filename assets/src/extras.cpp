// The images that are not catalogue frames: vector ornaments and ribbons, the lavender
// background, the gold arabesque and the satin ribbon.
#include "extras.h"

#include "motifs/motifs.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace art {

namespace {

// Three colour strings used as gradient stops, from light to dark.
struct Metal {
  const char* light;
  const char* mid;
  const char* dark;
};

// Built once on first use. Its keys are the colour names ornamentSVG and ribbonSVG accept.
const std::map<std::string, Metal>& metals() {
  static const std::map<std::string, Metal> m = {
      {"argent", {"#f4f6f8", "#b9c0c8", "#7d8691"}}, {"bleu", {"#cfe0f5", "#5b82c4", "#2c4c86"}},
      {"or", {"#fbeab0", "#d4a93c", "#8c6a1c"}},     {"or-rose", {"#f8dccf", "#d99a86", "#9c5f50"}},
      {"rose", {"#fbdbe6", "#e58fae", "#a94d72"}},   {"vert", {"#dcefd8", "#7fb07a", "#3f6e3c"}}};
  return m;
}

// One decimal place keeps the SVG path data short.
std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

// The gradient's default bounding-box units make 0..1 run diagonally across each filled or stroked
// shape. Light, mid, light, dark stops give a band of sheen across the metal.
std::string gradientDefs(const Metal& m, const std::string& id) {
  return "<defs><linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
         "<stop offset=\"0\" stop-color=\"" + m.light + "\"/><stop offset=\"0.45\" stop-color=\"" + m.mid +
         "\"/><stop offset=\"0.7\" stop-color=\"" + m.light + "\"/><stop offset=\"1\" stop-color=\"" + m.dark +
         "\"/></linearGradient></defs>";
}

// A scroll: a spiral that curls at the end of a stem, as a stroked path.
std::string scroll(double x, double y, double r, double a, int turnDir) {
  // Draws 30 straight segments, each turning 0.26 rad in turnDir and 7 % shorter than the last,
  // about 1¼ turns in all. With r 60 the first step is about 14 units and the whole curl about
  // 177.
  std::ostringstream p;
  p << "M" << num(x) << " " << num(y);
  double ang = a, rr = r;
  double px = x, py = y;
  for (int i = 0; i < 30; ++i) {
    ang += turnDir * 0.26;
    rr *= 0.93;
    px += std::cos(ang) * rr * 0.25;
    py += std::sin(ang) * rr * 0.25;
    p << " L" << num(px) << " " << num(py);
  }
  return p.str();
}

std::string leafPath(double x, double y, double len, double a) {
  // u runs along the leaf and v across it, rotated by a. Two mirrored cubics run from base to tip
  // and back, giving a leaf about a fifth of its length wide on each side.
  double c = std::cos(a), s = std::sin(a);
  auto P = [&](double u, double v) { return num(x + u * c - v * s) + " " + num(y + u * s + v * c); };
  return "M" + P(0, 0) + " C" + P(len * 0.3, -len * 0.3) + " " + P(len * 0.75, -len * 0.22) + " " + P(len, 0) +
         " C" + P(len * 0.75, len * 0.22) + " " + P(len * 0.3, len * 0.3) + " " + P(0, 0) + "Z";
}

// Corner flourish for the top-left corner; other corners reuse it through transforms.
std::string cornerFlourish(const std::string& fill) {
  // Coordinates are in the 1000×1400 canvas near its top-left corner. No transform is applied, so
  // callers can wrap the markup in mirroring groups.
  std::string s;
  s += "<g fill=\"none\" stroke=\"" + fill + "\" stroke-linecap=\"round\">";
  s += "<path stroke-width=\"7\" d=\"M40 300 C40 150 150 40 300 40\"/>";
  s += "<path stroke-width=\"3\" d=\"M62 330 C70 180 180 70 330 62\"/>";
  s += "<path stroke-width=\"5\" d=\"" + scroll(300, 40, 60, 0, 1) + "\"/>";
  s += "<path stroke-width=\"5\" d=\"" + scroll(40, 300, 60, kPi / 2, -1) + "\"/>";
  s += "<path stroke-width=\"4\" d=\"" + scroll(150, 90, 45, -0.3, 1) + "\"/>";
  s += "<path stroke-width=\"4\" d=\"" + scroll(90, 150, 45, kPi / 2 + 0.3, -1) + "\"/>";
  s += "</g><g fill=\"" + fill + "\">";
  // Fans five leaves around (120, 120) at radius 40, angles 0.25 to 1.33 rad, each pointing
  // outwards.
  for (int i = 0; i < 5; ++i) {
    double a = 0.25 + i * 0.27;
    s += "<path d=\"" + leafPath(120 + std::cos(a) * 40, 120 + std::sin(a) * 40, 70, a) + "\"/>";
  }
  s += "<circle cx=\"110\" cy=\"110\" r=\"22\"/><circle cx=\"300\" cy=\"40\" r=\"9\"/><circle cx=\"40\" cy=\"300\" r=\"9\"/>";
  s += "</g>";
  return s;
}

}  // namespace

std::string ornamentSVG(const std::string& motif, const std::string& colour) {
  // An unknown colour throws std::out_of_range from at. Any motif other than "coins" or "couronne"
  // falls through to the filigree border.
  const Metal& m = metals().at(colour);
  std::string id = "m";
  std::string fill = "url(#" + id + ")";
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1400\" viewBox=\"0 0 1000 1400\">";
  s += gradientDefs(m, id);
  if (motif == "coins") {
    std::string c = cornerFlourish(fill);
    s += "<g>" + c + "</g>";
    // Each copy is mirrored by a translate and scale: translate(1000 0) scale(-1 1) maps x to
    // 1000−x, so the top-left flourish lands top-right.
    s += "<g transform=\"translate(1000 0) scale(-1 1)\">" + c + "</g>";
    s += "<g transform=\"translate(0 1400) scale(1 -1)\">" + c + "</g>";
    s += "<g transform=\"translate(1000 1400) scale(-1 -1)\">" + c + "</g>";
  } else if (motif == "couronne") {
    // A laurel crown across the top: two branches meeting at a medallion.
    s += "<g fill=\"none\" stroke=\"" + fill + "\" stroke-linecap=\"round\">";
    s += "<path stroke-width=\"6\" d=\"M170 250 C300 90 420 70 500 70 C580 70 700 90 830 250\"/>";
    s += "</g><g fill=\"" + fill + "\">";
    for (int side = -1; side <= 1; side += 2)
      for (int i = 0; i < 11; ++i) {
        double t = i / 10.0;
        // Leaves follow a parabola out from the medallion: t 0 sits at x 500±30, y 72, and t 1 at
        // x 500±330, y 242, near the branch ends. Right-side leaves are angled from -0.9 to -0.1
        // rad; the left side is mirrored about π.
        double x = 500 + side * (30 + 300 * t), y = 72 + 170 * t * t;
        double a = side > 0 ? -0.9 + t * 0.8 : kPi + 0.9 - t * 0.8;
        s += "<path d=\"" + leafPath(x, y, 55 - 15 * t, a) + "\"/>";
        // A second, shorter leaf is turned 1.9 rad further so it grows on the other side of the
        // branch.
        s += "<path d=\"" + leafPath(x, y, 45 - 12 * t, a + side * 1.9) + "\"/>";
      }
    s += "<circle cx=\"500\" cy=\"70\" r=\"34\"/>";
    s += "</g><circle cx=\"500\" cy=\"70\" r=\"20\" fill=\"" + std::string(m.light) + "\" fill-opacity=\"0.8\"/>";
    // A matching smaller garland at the bottom.
    s += "<g fill=\"" + fill + "\" transform=\"translate(0 1400) scale(1 -1) translate(250 0) scale(0.5 0.6)\">";
    for (int side = -1; side <= 1; side += 2)
      for (int i = 0; i < 9; ++i) {
        double t = i / 8.0;
        double x = 500 + side * (30 + 300 * t), y = 72 + 170 * t * t;
        double a = side > 0 ? -0.9 + t * 0.8 : kPi + 0.9 - t * 0.8;
        s += "<path d=\"" + leafPath(x, y, 55 - 15 * t, a) + "\"/>";
      }
    s += "</g>";
  } else {  // filigrane: a fine double border with scroll work along the edges
    s += "<g fill=\"none\" stroke=\"" + fill + "\">";
    s += "<rect x=\"36\" y=\"36\" width=\"928\" height=\"1328\" rx=\"24\" stroke-width=\"4\"/>";
    s += "<rect x=\"56\" y=\"56\" width=\"888\" height=\"1288\" rx=\"16\" stroke-width=\"1.5\"/>";
    // Top and bottom scrolls sit at x 110 to 890. The bottom ones turn the other way, so both rows
    // curl towards the inside of the page.
    for (int i = 0; i < 9; ++i) {
      double x = 110 + i * 97.5;
      s += "<path stroke-width=\"2.5\" d=\"" + scroll(x, 46, 26, 0, 1) + "\"/>";
      s += "<path stroke-width=\"2.5\" d=\"" + scroll(x, 1354, 26, 0, -1) + "\"/>";
    }
    // Side scrolls run at y 110 to about 1290 and start pointing down. They turn in opposite
    // directions, so both curl inwards.
    for (int i = 0; i < 13; ++i) {
      double y = 110 + i * 98.3;
      s += "<path stroke-width=\"2.5\" d=\"" + scroll(46, y, 26, kPi / 2, -1) + "\"/>";
      s += "<path stroke-width=\"2.5\" d=\"" + scroll(954, y, 26, kPi / 2, 1) + "\"/>";
    }
    s += "</g><g fill=\"" + fill + "\">";
    for (auto [x, y] : std::vector<std::pair<int, int>>{{46, 46}, {954, 46}, {46, 1354}, {954, 1354}})
      s += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\" r=\"14\"/>";
    s += "</g>";
  }
  s += "</svg>\n";
  return s;
}

// Uses a 600×400 canvas. Both tails and both loops start near (300, 170), and the ellipse drawn
// after them covers the joins as the knot.
std::string ribbonSVG(const std::string& colour) {
  const Metal& m = metals().at(colour);
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">";
  s += gradientDefs(m, "r");
  std::string fill = "url(#r)";
  std::string dark = m.dark;
  // A bow with two loops and two forked tails.
  s += "<g stroke=\"" + dark + "\" stroke-width=\"2\" stroke-opacity=\"0.5\" fill=\"" + fill + "\">";
  s += "<path d=\"M300 170 C240 250 200 300 160 380 L190 360 L210 392 C240 320 270 260 310 185 Z\"/>";
  s += "<path d=\"M300 170 C360 250 400 300 440 380 L410 360 L390 392 C360 320 330 260 290 185 Z\"/>";
  s += "<path d=\"M300 170 C230 60 80 40 70 140 C60 230 200 230 300 175 Z\"/>";
  s += "<path d=\"M300 170 C370 60 520 40 530 140 C540 230 400 230 300 175 Z\"/>";
  s += "<ellipse cx=\"300\" cy=\"172\" rx=\"36\" ry=\"44\"/>";
  s += "</g>";
  // Light strokes at 80 % opacity over the loops and knot act as highlights.
  s += "<g fill=\"none\" stroke=\"" + std::string(m.light) + "\" stroke-width=\"5\" stroke-opacity=\"0.8\" stroke-linecap=\"round\">";
  s += "<path d=\"M120 110 C160 90 220 110 270 160\"/><path d=\"M480 110 C440 90 380 110 330 160\"/>";
  s += "<path d=\"M290 150 C296 160 296 180 290 195\"/></g>";
  s += "</svg>\n";
  return s;
}

const std::vector<std::string>& ornamentColours() {
  // Holds the same names as the metals keys, so each entry is a valid colour for ornamentSVG and
  // ribbonSVG.
  static const std::vector<std::string> c = {"argent", "bleu", "or", "or-rose", "rose", "vert"};
  return c;
}

Image renderLavender(int w, int h) {
  Image img(w, h);
  auto ctx = img.context();
  cairo_t* cr = ctx.get();
  // Seeded from two fixed strings, so the background is the same on every run.
  Rng rng("lavande", "fond");
  // Evening sky, distant hills, then rows of lavender converging to the horizon.
  fillLinear(cr, hex("#9fb8e0"), hex("#f6d7c3"), 0, 0, 0, h * 0.38);
  cairo_paint(cr);
  double hz = h * 0.36;
  {
    // The sun as a glow, with no hard rim to show when the picture is blown up.
    double sx = w * 0.72, sy = hz - h * 0.06, sr = w * 0.2;
    // The glow fades to full transparency at a radius of 0.2w.
    cairo_pattern_t* g = cairo_pattern_create_radial(sx, sy, 0, sx, sy, sr);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.82, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 0.93, 0.76, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.75, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  cairo_move_to(cr, 0, hz);
  // The hill ridge is sampled every 8 pixels and waves between about 0.03h and 0.07h above the
  // horizon. It is closed at hz+4 so it overlaps the top of the field and leaves no gap.
  for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, hz - h * 0.05 - std::sin(x * 0.02) * h * 0.02);
  cairo_line_to(cr, w, hz + 4);
  cairo_line_to(cr, 0, hz + 4);
  cairo_close_path(cr);
  setCol(cr, hex("#8c8fb8"));
  cairo_fill(cr);
  fillLinear(cr, hex("#7a6aa8"), hex("#4f3f7a"), 0, hz, 0, h);
  cairo_rectangle(cr, 0, hz, w, h - hz);
  cairo_fill(cr);
  // Rows: green furrows between purple ridges, perspective from a vanishing point.
  double vx = w * 0.45;
  // Draws 29 wedges from a narrow point near the vanishing point to a base 0.07w wide. The bases
  // are spaced 0.16w apart, so the outer wedges fall outside the picture.
  for (int i = -14; i <= 14; ++i) {
    double bx = vx + i * w * 0.16;
    cairo_move_to(cr, vx + i * 2.0, hz);
    cairo_line_to(cr, bx - w * 0.035, h);
    cairo_line_to(cr, bx + w * 0.035, h);
    cairo_close_path(cr);
    setCol(cr, hex("#4e6b3a"), 0.85);
    cairo_fill(cr);
  }
  for (int k = 0; k < 900; ++k) {
    // The exponent below 1 pushes t towards 1, putting more dots near the bottom. Dot radius grows
    // from 0.6 to 4.1 with t for perspective.
    double t = std::pow(rng.uni(), 0.7);
    double y = hz + t * (h - hz);
    double x = rng.uni() * w;
    double s = 0.6 + t * 3.5;
    cairo_arc(cr, x, y, s, 0, 2 * kPi);
    setCol(cr, mix(hex("#9a7fd1"), hex("#c9b3f0"), rng.uni()), 0.85);
    cairo_fill(cr);
  }
  // The drawing context is released before the pixels are read directly.
  ctx.reset();
  // Shown about ten times its size behind a page: soften every edge, the way a photo out of
  // focus looks, so that no facet or dot rim shows at that scale.
  img.flush();
  std::vector<float> ch[3];
  // One float plane per colour channel. Alpha is not blurred, and every pixel is written back as
  // opaque.
  for (auto& c : ch) c.resize(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* p = img.row(y);
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < 3; ++k) ch[k][size_t(y) * w + x] = float((p[x] >> (16 - 8 * k)) & 255);
  }
  // Each channel gets a radius-2 blur, three passes.
  for (auto& c : ch) boxBlur(c, w, h, 2, 3);
  for (int y = 0; y < h; ++y) {
    uint32_t* p = img.row(y);
    for (int x = 0; x < w; ++x) {
      uint32_t v = 0xff000000u;
      for (int k = 0; k < 3; ++k)
        v |= uint32_t(std::clamp(int(std::lround(ch[k][size_t(y) * w + x])), 0, 255)) << (16 - 8 * k);
      p[x] = v;
    }
  }
  img.dirty();
  return img;
}

Image renderArabesque(int w, int h) {
  Image img(w, h);
  auto ctx = img.context();
  cairo_t* cr = ctx.get();
  // One diagonal gradient is shared by the scroll strokes and the centre disc, then destroyed
  // after its last use.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.9, 0.62);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.8, 0.62, 0.22);
  cairo_pattern_add_color_stop_rgb(g, 0.7, 0.98, 0.88, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.4, 0.12);
  // Symmetric scroll work from a central palmette.
  double cx = w / 2.0, cy = h / 2.0;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling x by side about the centre mirrors the drawing, so the left half is the same code
    // with x negated.
    cairo_scale(cr, side, 1);
    // Kept within 0.4 of the width each side so that every scroll ends inside the picture.
    double k = 0.8;
    cairo_move_to(cr, 0, 0);
    // The two stems end at 0.36w and 0.30w from the centre, where the tendrils below attach.
    cairo_curve_to(cr, w * 0.12 * k, -h * 0.4, w * 0.3 * k, h * 0.4, w * 0.45 * k, -h * 0.05);
    cairo_move_to(cr, w * 0.05 * k, h * 0.05);
    cairo_curve_to(cr, w * 0.15 * k, h * 0.35, w * 0.28 * k, -h * 0.3, w * 0.38 * k, h * 0.15);
    cairo_set_line_width(cr, h * 0.035);
    cairo_set_source(cr, g);
    cairo_stroke(cr);
    tendril(cr, w * 0.45 * k, -h * 0.05, h * 0.17, -kPi / 2, {0.8, 0.62, 0.22, 1}, h * 0.025);
    tendril(cr, w * 0.38 * k, h * 0.15, h * 0.13, kPi / 2, {0.8, 0.62, 0.22, 1}, h * 0.02);
    // Four leaves alternate above and below the stems, from 0.08w to about 0.27w out.
    for (int i = 0; i < 4; ++i)
      leaf(cr, w * (0.1 + i * 0.08) * k, (i % 2 ? 1 : -1) * h * 0.1, h * 0.22, (i % 2 ? 0.8 : -0.8), hex("#d4a93c"), 0.35);
    cairo_restore(cr);
  }
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The palmette: five leaves fanned around straight up, at −π/2 ± 0.7 rad.
    leaf(cr, 0, 0, h * 0.32, -kPi / 2 + (i - 2) * 0.35, hex("#e0b84a"), 0.3);
    cairo_restore(cr);
  }
  cairo_arc(cr, cx, cy, h * 0.06, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  ctx.reset();
  img.flush();
  // A shadow of radius 3, offset (2, 3), at 30 % opacity in the default colour.
  dropShadow(img, 3, 2, 3, 0.3);
  return img;
}

Image renderSatinRibbon(int w, int h) {
  Image img(w, h);
  auto ctx = img.context();
  cairo_t* cr = ctx.get();
  Col c = hex("#e58fae");
  // Bow loops with satin sheen: several gradient stops that imitate folds of light.
  auto satin = [&](double x0, double y0, double x1, double y1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    Col d = darken(c, 0.35), l = lighten(c, 0.55);
    // The second value picks the stop colour: 0 is the dark shade and 2 the light one. Other
    // values move that fraction of halfway from c to light, so 1 is halfway and 0.3 is 15 %.
    double stops[][2] = {{0, 0}, {0.2, 1}, {0.35, 0.5}, {0.55, 2}, {0.75, 0.3}, {1, 0}};
    for (auto& s : stops) {
      Col k = s[1] == 0 ? d : s[1] == 2 ? l : mix(c, l, s[1] * 0.5);
      cairo_pattern_add_color_stop_rgb(g, s[0], k.r, k.g, k.b);
    }
    cairo_set_source(cr, g);
    // The context keeps its own reference to the pattern after set_source, so it stays in use
    // until the following fill.
    cairo_pattern_destroy(g);
  };
  // s is half the smaller side. Loops reach about s to each side, and tails hang to 1.15s below
  // the knot.
  double cx = w / 2.0, cy = h * 0.42, s = std::min(w, h) * 0.5;
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + side * s * 0.4, cy + s * 0.5, cx + side * s * 0.6, cy + s * 0.9, cx + side * s * 0.7, cy + s * 1.1);
    cairo_line_to(cr, cx + side * s * 0.5, cy + s * 1.0);
    cairo_line_to(cr, cx + side * s * 0.45, cy + s * 1.15);
    cairo_curve_to(cr, cx + side * s * 0.3, cy + s * 0.8, cx + side * s * 0.15, cy + s * 0.4, cx - side * s * 0.05, cy + s * 0.05);
    cairo_close_path(cr);
    satin(cx, cy, cx + side * s * 0.7, cy + s * 1.1);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + side * s * 0.5, cy - s * 0.8, cx + side * s * 1.0, cy - s * 0.5, cx + side * s * 0.95, cy);
    cairo_curve_to(cr, cx + side * s * 0.9, cy + s * 0.35, cx + side * s * 0.45, cy + s * 0.3, cx, cy);
    cairo_close_path(cr);
    satin(cx, cy - s * 0.6, cx + side * s * 0.3, cy + s * 0.3);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Stretches the knot circle 25 % vertically. The path survives the restore, while the satin
  // gradient and fill use the unscaled coordinates.
  cairo_scale(cr, 1, 1.25);
  cairo_arc(cr, 0, 0, s * 0.15, 0, 2 * kPi);
  cairo_restore(cr);
  satin(cx - s * 0.15, cy, cx + s * 0.15, cy);
  cairo_fill(cr);
  ctx.reset();
  img.flush();
  // A shadow of radius 5, offset (3, 5), at 35 % opacity in the default colour.
  dropShadow(img, 5, 3, 5, 0.35);
  return img;
}

}  // namespace art
