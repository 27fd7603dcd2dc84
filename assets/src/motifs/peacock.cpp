// The peacock and its feathers.
#include "motifs.h"

#include <algorithm>
#include <array>
#include <vector>

namespace art {

namespace {

// Strokes gathered by colour so that a feather's hundreds of barbs are stroked in a few calls.
struct StrokeBatch {
  Col c;
  double alpha, width;
  std::vector<std::array<Pt, 3>> curves;  // start, control, end
};

void strokeBatch(cairo_t* cr, const StrokeBatch& b) {
  if (b.curves.empty()) return;
  for (auto& q : b.curves) {
    cairo_move_to(cr, q[0].x, q[0].y);
    cairo_curve_to(cr, q[1].x, q[1].y, q[1].x, q[1].y, q[2].x, q[2].y);
  }
  setCol(cr, b.c, b.alpha);
  cairo_set_line_width(cr, b.width);
  cairo_stroke(cr);
}

// An oval turned along the shaft, rx along it and ry across.
void ovalAt(cairo_t* cr, Pt c, double a, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, a);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

}  // namespace

void peacockFeather(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, double width) {
  Placed local(cr, x, y, angle);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // No two feathers alike: their bend, breadth, where the eye sits and how it leans.
  const double bend = rng.range(-0.07, 0.07) * len;
  const double breadth = rng.range(0.88, 1.12) * width;
  const double eyeAt = rng.range(0.8, 0.86);
  auto shaft = [&](double t) { return Pt{len * t, bend * t * t}; };
  auto slope = [&](double t) { return std::atan2(2 * bend * t, len); };
  const double lw = std::max(0.55, len * 0.0042);
  // Low on the shaft the barbs hang loose and apart, long bronze-green filaments sweeping
  // forward; from about half way up they close into the vane round the eye, dense and
  // metallic green, so that the feather's outline is a long teardrop.
  // Deep bronze and metallic green, with a blue-green sheen on the vane near the eye.
  StrokeBatch herl[3] = {{hex("#6e5a26"), 0.6, lw, {}}, {hex("#8e7434"), 0.6, lw, {}}, {hex("#4c5c26"), 0.55, lw, {}}};
  StrokeBatch vane[4] = {{hex("#2c5f34"), 0.8, lw, {}}, {hex("#5c7028"), 0.8, lw, {}}, {hex("#1d6a62"), 0.75, lw, {}},
                         {hex("#7e6630"), 0.75, lw, {}}};
  StrokeBatch sheen{hex("#2f9a9a"), 0.7, lw, {}};
  const int barbs = std::max(40, int(len / 1.1));
  for (int sd = -1; sd <= 1; sd += 2)
    for (int i = 0; i < barbs; ++i) {
      double t = 0.06 + (0.99 - 0.06) * (i + rng.range(0.1, 0.9)) / barbs;
      bool loose = t < eyeAt - 0.2;
      if (loose && rng.chance(0.35 + 0.4 * (1 - t / (eyeAt - 0.2)))) continue;
      double bl;
      if (loose) {
        bl = len * breadth * (0.08 + 0.14 * std::pow(t / (eyeAt - 0.2), 0.8)) * rng.range(0.75, 1.2);
      } else {
        // The vane: widest across the eye, rounding off past the tip.
        double v = (t - eyeAt) / (t < eyeAt ? 0.2 : 0.99 - eyeAt + 0.05);
        bl = len * breadth * 0.19 * std::sqrt(std::max(0.0, 1 - v * v)) * rng.range(0.9, 1.05) + len * 0.01;
      }
      double a = slope(t) + sd * (loose ? rng.range(0.75, 1.05) : 1.05 - 0.5 * std::max(0.0, (t - eyeAt) / 0.15)) +
                 rng.range(-0.06, 0.06);
      Pt p = shaft(t), e = p + polar(bl, a - sd * 0.18);
      Pt m = p + polar(bl * 0.55, a + sd * 0.12);
      if (loose) herl[rng.irange(0, 2)].curves.push_back({p, m, e});
      else if (std::abs(t - eyeAt) < 0.08 && rng.chance(0.35)) sheen.curves.push_back({p, m, e});
      else vane[rng.irange(0, 3)].curves.push_back({p, m, e});
    }
  for (auto& b : herl) strokeBatch(cr, b);
  for (auto& b : vane) strokeBatch(cr, b);
  strokeBatch(cr, sheen);
  // The shaft, cream and thinning to the tip.
  cairo_move_to(cr, 0, 0);
  for (int i = 1; i <= 12; ++i) cairo_line_to(cr, shaft(i / 12.0 * 0.97).x, shaft(i / 12.0 * 0.97).y);
  setCol(cr, hex("#cdb57a"), 0.9);
  cairo_set_line_width(cr, std::max(0.7, len * 0.006));
  cairo_stroke(cr);
  // The eye: a bronze ring, a gold-green one, a broad turquoise one and the deep blue heart,
  // kidney-shaped and set towards the base; each ring a little off the last, as they grow.
  Pt e = shaft(eyeAt);
  const double ea = slope(eyeAt), R = len * 0.095 * breadth, across = 0.78;
  struct Ring {
    const char* c;
    double size, shift;
  };
  const Ring rings[] = {{"#b98a2a", 1.0, 0.0}, {"#6e4a1c", 0.86, -0.04}, {"#d6c447", 0.76, -0.07},
                        {"#1fb0a6", 0.62, -0.1}, {"#18a0c0", 0.5, -0.13}};
  for (auto& ring : rings) {
    Pt c = e + polar(R * ring.shift, ea);
    ovalAt(cr, c, ea, R * ring.size, R * ring.size * across);
    setCol(cr, hex(ring.c));
    cairo_fill(cr);
  }
  {
    // The heart: a kidney of royal blue notched towards the tip, darker in its middle.
    double r = R * 0.42;
    Pt c = e + polar(-R * 0.2, ea);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, ea);
    cairo_scale(cr, 1.0, across);
    cairo_move_to(cr, r, -r * 0.3);
    cairo_curve_to(cr, r * 0.95, -r * 1.15, -r * 1.15, -r * 1.15, -r * 1.05, 0);
    cairo_curve_to(cr, -r * 1.15, r * 1.15, r * 0.95, r * 1.15, r, r * 0.3);
    cairo_curve_to(cr, r * 0.55, r * 0.12, r * 0.55, -r * 0.12, r, -r * 0.3);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r * 1.1);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.04, 0.07, 0.27);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.1, 0.16, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.27, 0.66);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Fine barbs drawn over the rings' rims so that no ring is a hard disc.
  StrokeBatch over{hex("#c9b84a"), 0.45, lw * 0.8, {}};
  for (int i = 0; i < 40; ++i) {
    double a = ea + (i + rng.uni()) * 2 * kPi / 40;
    Pt p = e + Pt{std::cos(a) * R * 0.9, std::sin(a) * R * 0.9 * across};
    Pt q = e + Pt{std::cos(a) * R * 1.12, std::sin(a) * R * 1.12 * across};
    over.curves.push_back({p, (p + q) * 0.5, q});
  }
  strokeBatch(cr, over);
  // A sheen across the eye, the iridescence catching the light.
  Pt g = e + polar(-R * 0.1, ea) + Pt{-R * 0.05, -R * 0.3};
  cairo_pattern_t* sh = cairo_pattern_create_radial(g.x, g.y, 0, g.x, g.y, R * 0.5);
  cairo_pattern_add_color_stop_rgba(sh, 0, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(sh, 1, 1, 1, 1, 0);
  cairo_set_source(cr, sh);
  cairo_arc(cr, g.x, g.y, R * 0.5, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(sh);
}

void peacockBrooch(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  // A gold setting of twelve small scallops round a turquoise cabochon, ringed with seed
  // pearls, with a pearl drop hanging below.
  const double R = s * 0.5;
  for (int i = 0; i < 12; ++i) {
    Pt p = polar(R * 0.78, i * kPi / 6);
    cairo_arc(cr, p.x, p.y, R * 0.24, 0, 2 * kPi);
    cairo_new_sub_path(cr);
  }
  cairo_arc(cr, 0, 0, R * 0.8, 0, 2 * kPi);
  fillRadial(cr, hex("#d8b048"), 0, 0, R, 0.45, 0.4);
  cairo_fill_preserve(cr);
  setCol(cr, hex("#7a5a18"), 0.7);
  cairo_set_line_width(cr, std::max(0.5, R * 0.03));
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    Pt p = polar(R * 0.84, (i + 0.5) * kPi / 6);
    double pr = R * 0.085 * rng.range(0.9, 1.1);
    cairo_arc(cr, p.x, p.y, pr, 0, 2 * kPi);
    fillRadial(cr, hex("#f4eee2"), p.x, p.y, pr, 0.5, 0.3);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_scale(cr, 1.0, 1.15);
  cairo_arc(cr, 0, 0, R * 0.5, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#8a6a1c"));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_scale(cr, 1.0, 1.15);
  cairo_arc(cr, 0, 0, R * 0.44, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, hex("#1aa39a"), -R * 0.05, -R * 0.08, R * 0.5, 0.45, 0.45);
  cairo_fill(cr);
  cairo_arc(cr, -R * 0.14, -R * 0.2, R * 0.1, 0, 2 * kPi);
  setCol(cr, hex("#ffffff"), 0.7);
  cairo_fill(cr);
}

void seedPearl(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillRadial(cr, hex("#f3ecdd"), cx, cy, r, 0.55, 0.35);
  cairo_fill(cr);
}

}  // namespace art
