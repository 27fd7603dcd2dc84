// Wild life of the savanna.
//
// An evening on the savanna seen through the frame. Along the bottom, golden grass over a
// far hazy ridge, with a herd walking across it: giraffes and elephants towards the sides,
// the low animals (lions, zebras, impalas) under the middle, where a face stands; wide flat
// umbrella acacias rooted in the lower corners frame the herd. Along the top, the sunset sky
// fades out into the photo from the corners, the low sun in the main corner and birds
// flying home; the low sun lights a warm rim on every tree and animal.
// Thorny acacia twigs with puff-ball blossoms climb the sides. Palette: straw and ochre
// grass, dark umber silhouettes warmer or cooler one from the next, tangerine to apricot sky.
// Every run that stops short of a corner ends in the landscape itself: the ground slopes down
// to nothing, the cloud thins out, the animals keep to where the ground is whole.
// Variants: Classique has its sun top left and its biggest tree bottom right; Miroir is its
// flip; Inversé turns the scene round (the landscape a view in the top band, small tufts with
// animals in the lower corners); À contre-jour turns it all to silhouettes against the glow;
// Coins fleuris has four corners each with a flowering twig; Coins opposés a tree with a
// giraffe bottom right and the sun top left; Guirlandes latérales the twigs alone on the sides;
// Couronne et base a cloud with the sun above and a mound with a tree and an elephant below.
#include "families/scenes.h"

#include <algorithm>
#include <cmath>

namespace art::table {

namespace {

// Each animal in its own coat, a little warmer or cooler one from the next.
Col coat(SavannaAnimal a, Rng& r) {
  Col c;
  switch (a) {
    case SavannaAnimal::Giraffe: c = hex("#d9a55c"); break;
    case SavannaAnimal::Elephant:
    case SavannaAnimal::Calf: c = hex("#8f8880"); break;
    case SavannaAnimal::Rhinoceros: c = hex("#98918a"); break;
    case SavannaAnimal::Zebra: c = hex("#2e2824"); break;
    case SavannaAnimal::Antelope: c = hex("#b9773c"); break;
    case SavannaAnimal::Lion: c = hex("#c99450"); break;
  }
  return mix(c, r.chance(0.5) ? hex("#7a5a3a") : hex("#e6c89a"), r.range(0, 0.15));
}
// Draws `what` with its edges that face the low sun (up and to the left) lit by a warm rim
// `w` wide.
void rimLit(cairo_t* cr, double w, Col rim, double alpha, const std::function<void()>& what) {
  cairo_push_group(cr);
  what();
  cairo_pattern_t* shape = cairo_pop_group(cr);
  // The shape in the rim's colour, then the shape itself a little down and away from the
  // light over it: only the lit edge is left showing.
  cairo_save(cr);
  setCol(cr, rim, alpha);
  cairo_mask(cr, shape);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, w, w * 0.8);
  cairo_set_source(cr, shape);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(shape);
}
const Col kRim = hex("#f7a04a");

void beast(cairo_t* cr, Rng& r, SavannaAnimal a, double x, double ground, double h, bool faceLeft, double haze = 0) {
  Col c = coat(a, r);
  // Hazy far animals catch less of the light.
  rimLit(cr, std::clamp(h * 0.025, 1.0, 2.5), kRim, haze > 0 ? 0.45 : 0.8,
         [&] { savannaAnimal(cr, r, a, x, ground, h, faceLeft, haze > 0 ? mix(c, hex("#d9a86a"), haze) : c); });
}
// An acacia lit at its rim by the low sun.
void tree(cairo_t* cr, Rng& r, double x, double base, double h, double spread, Col c, double clump = 1e9) {
  rimLit(cr, std::clamp(h * 0.005, 1.2, 3.5), kRim, 0.85, [&] { umbrellaAcacia(cr, r, x, base, h, spread, c, clump); });
}
const Col kTreeInk = hex("#43331d");
const Col kBird = hex("#4a2c1a");

// The evening sky in a top corner: no edge at all, a wash of sunset colour from the top of
// the frame fading out into the photo, `deep` times env(x) down.
void softSky(FrameCtx& F, Rng& r, double x0, double x1, double deep, const std::function<double(double)>& env) {
  cairo_t* cr = F.cr;
  const Col outer{0.88, 0.42, 0.2, 1}, middle{0.96, 0.66, 0.34, 1}, inner = hex("#fbd9a2");
  // Whole pixel columns, so that neighbours meet without a seam.
  for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
    double d = deep * env(x + 0.5);
    if (d < 1) continue;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, d);
    cairo_pattern_add_color_stop_rgba(g, 0, outer.r, outer.g, outer.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.35, middle.r, middle.g, middle.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.7, inner.r, inner.g, inner.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, inner.r, inner.g, inner.b, 0);
    cairo_rectangle(cr, x, 0, 1, std::ceil(d));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  for (int i = 0; i < int((x1 - x0) / (F.D * 2.2)) + 1; ++i) {
    double bx = x0 + r.uni() * (x1 - x0);
    if (env(bx) < 0.8) continue;
    birds(cr, r, {bx, deep * r.range(0.25, 0.42)}, F.D * 0.2, F.D * 0.06, r.irange(1, 3), kBird);
  }
}

// Heights beside the band's depth.
double animalHeight(SavannaAnimal a) {
  switch (a) {
    case SavannaAnimal::Giraffe: return 1.3;
    case SavannaAnimal::Elephant: return 0.78;
    case SavannaAnimal::Calf: return 0.42;
    case SavannaAnimal::Rhinoceros: return 0.5;
    case SavannaAnimal::Zebra: return 0.55;
    case SavannaAnimal::Antelope: return 0.5;
    case SavannaAnimal::Lion: return 0.4;
  }
  return 0.5;
}

void blade(cairo_t* cr, Rng& r, double x, double base, double h) {
  double lean = r.range(-0.35, 0.35), wd = h * r.range(0.035, 0.05);
  cairo_move_to(cr, x - wd, base);
  cairo_curve_to(cr, x - wd * 0.6, base - h * 0.5, x + lean * h * 0.4, base - h * 0.8, x + lean * h, base - h);
  cairo_curve_to(cr, x + lean * h * 0.4 + wd * 0.6, base - h * 0.75, x + wd * 0.8, base - h * 0.45, x + wd, base);
  cairo_close_path(cr);
  setCol(cr, mix(hex("#a8782c"), hex("#e8c468"), r.uni()));
  cairo_fill(cr);
}

// A seed head of tall grass, nodding.
void seedHead(cairo_t* cr, Rng& r, double x, double base, double h) {
  double lean = r.range(-0.25, 0.25) * h;
  Pt tip{x + lean, base - h};
  cairo_move_to(cr, x, base);
  cairo_curve_to(cr, x, base - h * 0.5, tip.x - lean * 0.3, tip.y + h * 0.2, tip.x, tip.y);
  setCol(cr, hex("#b58a3e"));
  cairo_set_line_width(cr, std::max(0.8, h * 0.02));
  cairo_stroke(cr);
  for (int k = 0; k < 5; ++k) {
    Pt q = tip + Pt{-lean * 0.05 * k, h * 0.05 * k};
    cairo_save(cr);
    cairo_translate(cr, q.x, q.y);
    cairo_rotate(cr, (k % 2 ? 0.5 : -0.5) + lean / h);
    cairo_scale(cr, h * 0.02, h * 0.055);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  }
  setCol(cr, hex("#e6c27a"));
  cairo_fill(cr);
}

// Ground between x0 and x1 whose surface lies `rise` above `base` (times the run's envelope),
// with a far hazy ridge behind it and grass on it, filled down to `bottom`. Returns the
// surface.
struct Ground {
  std::function<double(double)> surf, env;
};
Ground ground(FrameCtx& F, Rng& r, double x0, double x1, double base, double rise, double bottom,
              std::function<double(double)> env, bool ridge) {
  cairo_t* cr = F.cr;
  double ph = r.range(0, 6), fq = r.range(1.5, 2.5) / F.W, ph2 = r.range(0, 6);
  auto surf = [=](double x) { return base - rise * env(x) * (0.75 + 0.25 * std::sin(ph + x * fq * 2 * kPi)); };
  if (ridge) {
    // A far ridge, hazy mauve-ochre, a little higher than the grass.
    cairo_move_to(cr, x0, bottom);
    for (double x = x0; x <= x1 + 4; x += 4)
      cairo_line_to(cr, x, base - rise * env(x) * (1.25 + 0.3 * std::sin(ph2 + x * fq * 3.1 * kPi)));
    cairo_line_to(cr, x1 + 4, bottom);
    cairo_close_path(cr);
    fillLinear(cr, hex("#d7a46a"), hex("#c98d55"), 0, base - rise * 1.6, 0, base);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x0, bottom);
  for (double x = x0; x <= x1 + 4; x += 4) cairo_line_to(cr, x, surf(x));
  cairo_line_to(cr, x1 + 4, bottom);
  cairo_close_path(cr);
  fillLinear(cr, hex("#dcaa4c"), hex("#a8702e"), 0, base - rise, 0, bottom);
  cairo_fill(cr);
  for (double x = x0; x < x1; x += F.D * 0.04) {
    double e = env(x);
    if (e < 0.05) continue;
    blade(cr, r, x + r.range(-2, 2), surf(x) + 2, F.D * r.range(0.1, 0.26) * (0.3 + 0.7 * e));
  }
  for (double x = x0; x < x1; x += F.D * r.range(0.25, 0.6)) {
    double e = env(x);
    if (e < 0.3) continue;
    seedHead(cr, r, x, surf(x) + 2, F.D * r.range(0.22, 0.4) * e);
  }
  return {surf, env};
}

// A herd across the ground, in two ranks: smaller, hazier animals further off, then the near
// ones; the tall animals towards the sides, the low ones in little groups under the face.
void herd(FrameCtx& F, Rng& r, double x0, double x1, const Ground& g, double scale, double keepClear) {
  // No lion among the grazers: it keeps to the corners of the turned-round frame.
  static const SavannaAnimal low[] = {SavannaAnimal::Zebra, SavannaAnimal::Antelope, SavannaAnimal::Zebra,
                                      SavannaAnimal::Antelope, SavannaAnimal::Zebra};
  static const SavannaAnimal tall[] = {SavannaAnimal::Giraffe, SavannaAnimal::Elephant, SavannaAnimal::Rhinoceros,
                                       SavannaAnimal::Elephant, SavannaAnimal::Giraffe};
  bool left = r.chance(0.5);  // the way the herd walks
  for (int rank = 0; rank < 2; ++rank) {
    const double k = scale * (rank ? 1.0 : 0.62), lift = rank ? 0 : F.D * 0.16, haze = rank ? 0 : 0.3;
    double step = F.D * (rank ? 1.05 : 0.8) * scale;
    int first = r.irange(0, 4), n = 0;
    for (double x = x0 + step * r.range(0.3, 0.9); x < x1 - step * 0.3; x += step * r.range(0.75, 1.25), ++n) {
      if (g.env(x) < 0.85 || std::min(x, F.W - x) < keepClear) continue;
      bool middle = std::abs(x - F.W / 2.0) < F.W * 0.2;
      SavannaAnimal a = middle ? low[size_t((first + n) % 5)] : tall[size_t((first + n) % 5)];
      if (rank == 0 && a == SavannaAnimal::Lion) a = SavannaAnimal::Zebra;
      // Low animals go in twos and threes, overlapping.
      int group = a == SavannaAnimal::Zebra || a == SavannaAnimal::Antelope ? r.irange(2, 3) : 1;
      bool faceLeft = r.chance(0.85) ? left : !left;
      for (int m = 0; m < group; ++m) {
        double h = F.D * animalHeight(a) * k * r.range(0.88, 1.05);
        double ax = x + (m - (group - 1) * 0.5) * h * 0.55 + r.range(-0.05, 0.05) * h;
        beast(F.cr, r, a, ax, g.surf(ax) - lift + F.D * (0.04 + 0.03 * (m % 2)), h, m == 2 ? !faceLeft : faceLeft, haze);
      }
      if (a == SavannaAnimal::Elephant && r.chance(0.7)) {
        double cx = x + (faceLeft ? 1 : -1) * F.D * animalHeight(a) * k * 0.75;
        beast(F.cr, r, SavannaAnimal::Calf, cx, g.surf(cx) - lift + F.D * 0.05, F.D * animalHeight(SavannaAnimal::Calf) * k,
              faceLeft, haze);
      }
    }
  }
}

// A thorny acacia twig: a stem along `pts` with feathery leaves and yellow puff balls,
// each leaf `grow` times its size at that point.
void twig(FrameCtx& F, Rng& r, const std::vector<Pt>& pts, double size, const std::function<double(Pt)>& grow) {
  cairo_t* cr = F.cr;
  std::vector<Pt> stem;
  for (auto& p : pts)
    if (grow(p) > 0.05) stem.push_back(p);
  if (stem.size() < 2) return;
  vinePath(cr, stem, std::max(1.5, size * 0.04), hex("#5a3d22"));
  alongPath(stem, size * 0.32, size * 0.1, [&](Pt p, double ang, int i) {
    double g = grow(p);
    if (g < 0.15) return;
    double sd = i % 2 ? 1 : -1, L = size * 0.34 * g;
    Pt e = p + polar(L, ang + sd * 0.9);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, e.x, e.y);
    setCol(cr, hex("#5a3d22"));
    cairo_set_line_width(cr, std::max(1.0, size * 0.015));
    cairo_stroke(cr);
    for (int k = 1; k <= 6; ++k) {
      Pt q = p + polar(L * k / 6.5, ang + sd * 0.9);
      for (int side = -1; side <= 1; side += 2)
        leaf(cr, q.x, q.y, size * 0.1 * g, ang + sd * 0.9 + side * 1.2, mix(F.pal.leaf, hex("#a6a84a"), r.uni()), 0.3, false);
    }
    // A thorn, then now and then a puff-ball blossom.
    Pt th = p + polar(size * 0.08 * g, ang - sd * 1.1);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, th.x, th.y);
    setCol(cr, hex("#e9dcc0"));
    cairo_set_line_width(cr, std::max(0.8, size * 0.01));
    cairo_stroke(cr);
    if (i % 2 == 0 && g > 0.5) {
      Pt b = p + polar(size * 0.16 * g, ang - sd * 1.2);
      double br = size * 0.035 * g;
      for (int k = 0; k < 14; ++k) {
        Pt q = b + polar(br * 1.45, k * kPi / 7);
        cairo_move_to(cr, b.x, b.y);
        cairo_line_to(cr, q.x, q.y);
      }
      setCol(cr, hex("#f1c232"));
      cairo_set_line_width(cr, std::max(1.0, size * 0.012));
      cairo_stroke(cr);
      cairo_arc(cr, b.x, b.y, br, 0, 2 * kPi);
      fillRadial(cr, hex("#f6cf3c"), b.x, b.y, br, 0.3, 0.2);
      cairo_fill(cr);
    }
  });
}

// A mound of savanna in a lower corner or under the base, with a tree and perhaps an animal.
void cornerScene(FrameCtx& F, Rng& r, double cx, double width, double base, double rise, double treeH, bool faceLeft,
                 SavannaAnimal an, double animalH) {
  auto env = [=](double x) {
    double u = std::abs(x - cx) / (width / 2);
    if (u >= 1) return 0.0;
    return std::pow(1 - u * u, 1.5);
  };
  Ground g = ground(F, r, cx - width / 2, cx + width / 2, base, rise, F.H + 2, env, false);
  // The tree towards the frame's edge, the animal on the inner side facing it.
  double tx = cx + (faceLeft ? -0.12 : 0.12) * width;
  tree(F.cr, r, tx, g.surf(tx) + 3, treeH, 1.25, kTreeInk);
  if (animalH > 0) {
    double ax = cx + (faceLeft ? 0.2 : -0.2) * width;
    beast(F.cr, r, an, ax, g.surf(ax) + F.D * 0.04, animalH, faceLeft);
  }
}


// A flat pad of acacia foliage round (x, y), `w` wide.
void foliagePad(cairo_t* cr, Rng& r, double x, double y, double w) {
  int n = r.irange(4, 6);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      double t = (i + 0.5) / n * 2 - 1;
      double cx = x + t * w * 0.45, cy = y - (1 - t * t) * w * 0.06 - (pass ? w * 0.03 : 0);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, w * (pass ? 0.13 : 0.17) * r.range(0.85, 1.15), w * (pass ? 0.05 : 0.07));
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      setCol(cr, pass ? mix(kTreeInk, hex("#6f6a2e"), 0.3) : darken(kTreeInk, 0.1));
      cairo_fill(cr);
    }
}

// A weaver bird's nest hanging from (x, y), `s` long.
void weaverNest(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + s * 0.2);
  setCol(cr, hex("#8a6a3a"));
  cairo_set_line_width(cr, std::max(0.8, s * 0.05));
  cairo_stroke(cr);
  smoothClosedPath(cr, {{x, y + s * 0.18}, {x + s * 0.3, y + s * 0.4}, {x + s * 0.28, y + s * 0.75}, {x + s * 0.08, y + s},
                        {x - s * 0.1, y + s * 0.95}, {x - s * 0.3, y + s * 0.7}, {x - s * 0.28, y + s * 0.38}});
  fillLinear(cr, hex("#8c6c38"), hex("#54401f"), x - s * 0.3, 0, x + s * 0.3, 0);
  cairo_fill(cr);
  // Woven grass: rough strands across it.
  for (int i = 0; i < 9; ++i) {
    double yy = y + s * (0.25 + 0.08 * i);
    cairo_move_to(cr, x - s * 0.26, yy + s * 0.03 * std::sin(i * 1.7));
    cairo_curve_to(cr, x - s * 0.1, yy - s * 0.05, x + s * 0.1, yy + s * 0.05, x + s * 0.26, yy - s * 0.02);
  }
  setCol(cr, hex("#a88a52"), 0.6);
  cairo_set_line_width(cr, std::max(0.6, s * 0.025));
  cairo_stroke(cr);
  cairo_arc(cr, x - s * 0.02, y + s * 0.88, s * 0.07, 0, 2 * kPi);
  setCol(cr, hex("#4a3418"));
  cairo_fill(cr);
}

// Tall dry grass rising from y = base over x0..x1, `h` tall at most.
void tallGrass(FrameCtx& F, Rng& r, double x0, double x1, double base, double h) {
  for (double x = x0; x < x1; x += F.D * 0.035) blade(F.cr, r, x + r.range(-2, 2), base, h * r.range(0.3, 0.8));
  for (double x = x0; x < x1; x += F.D * r.range(0.12, 0.25)) seedHead(F.cr, r, x, base, h * r.range(0.6, 1.0));
}

// A side of the frame as the edge of an open savanna: a thorn tree's trunk by the frame's
// edge with a few branches reaching in, each ending in a flat pad of leaves (a weaver's nest
// hanging from some), tall grass at its foot; sky between.
void thornSide(FrameCtx& F, Rng& r, const Seg& s, const std::function<double(double)>& env) {
  cairo_t* cr = F.cr;
  const bool left = s.side == Left;
  const double yTop = F.sideD(Top) * 0.9, yBot = F.H - F.sideD(Bottom) * 0.35;
  const bool whole = s.t0 <= 0 && s.t1 >= 1;
  const bool toBottom = left ? s.t0 <= 0 : s.t1 >= 1, toTop = left ? s.t1 >= 1 : s.t0 <= 0;
  auto X = [&](double d) { return left ? d : F.W - d; };
  if (whole) {
    // A near acacia stands at the foot of the side: a trunk forking into spreading limbs
    // under a broad flat crown about the height of the picture's middle; open sky above it.
    // Its crown stays below a face (the left tree near and spreading, the right one smaller
    // and further off) and clear of the picture's middle, where the frame is empty.
    const bool nearTree = left;
    const double h = (yBot - F.H * (nearTree ? r.range(0.55, 0.58) : r.range(0.63, 0.66))) / 0.8;
    tree(cr, r, X(F.D * 0.2), yBot + F.D * 0.1, h, nearTree ? 0.5 : 0.4,
                   nearTree ? kTreeInk : mix(kTreeInk, hex("#9a7a52"), 0.25), F.D * (nearTree ? 0.4 : 0.32));
    const double under = yBot + F.D * 0.1 - h * 0.72;
    weaverNest(cr, X(F.D * 1.05), under, F.D * 0.3);
    weaverNest(cr, X(F.D * 0.55), under + F.D * 0.02, F.D * 0.26);
  } else if (toTop) {
    // A short run from the top: a branch reaching in from the edge, with its leaves and a nest.
    double by = yTop + F.D * 0.5;
    Pt o{X(-F.D * 0.05), by}, e = Pt{X(F.D * 0.8), by - F.D * 0.2};
    cairo_move_to(cr, o.x, o.y);
    cairo_curve_to(cr, X(F.D * 0.3), by, X(F.D * 0.6), by - F.D * 0.05, e.x, e.y);
    setCol(cr, kTreeInk);
    cairo_set_line_width(cr, std::max(1.5, F.D * 0.06));
    cairo_stroke(cr);
    foliagePad(cr, r, X(F.D * 0.35), by - F.D * 0.06, F.D * 0.8);
    foliagePad(cr, r, e.x, e.y, F.D * 0.8);
    weaverNest(cr, X(F.D * 0.55), by, F.D * 0.2);
  }
  if (toBottom) tallGrass(F, r, X(left ? 0 : F.D * 1.0) - (left ? 0 : 0), X(left ? F.D * 1.0 : 0), yBot + F.D * 0.3,
                          F.D * (whole ? 1.1 : 0.9));
  (void)env;
}

}  // namespace

Family savannaFamily() {
  Family f;
  f.prefix = "savane";
  f.pal = pal({"#e2a13a", "#c46a2b", "#f3d27a", "#8c5a2b"}, "#7d8a3a", "#b9862f", "#3b2614", "#ffc870");
  f.depth = 0.14;
  // The runs shape their own ends.
  f.clipRuns = false;
  f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
    cairo_t* cr = F.cr;
    double x, y, w, h;
    F.segRect(s, F.D, x, y, w, h);
    const bool horiz = s.side == Top || s.side == Bottom;
    const double taper = std::min(F.D * 1.8, (horiz ? w : h) * 0.4);
    auto env = [&F, s, taper](double a) { return runEnvelope(F, s, a, taper); };
    const bool full = s.t0 <= 0 && s.t1 >= 1;
    if (s.side == Bottom && s.side == F.heavy()) {
      // The savanna itself: golden ground along the bottom, the herd walking across it.
      Ground g = ground(F, r, x, x + w, F.H, F.D * 0.45, F.H + 2, env, true);
      herd(F, r, x, x + w, g, 1.0, full ? F.D * 1.9 : 0);
    } else if (s.side == Top && s.side == F.heavy()) {
      // Turned round, the landscape becomes a view in the top band: sky, then the ground.
      double hh = F.D * 1.55;
      double ph = r.range(0, 6);
      auto lower = [&](double a) { return hh * (0.93 + 0.07 * std::sin(ph + a / F.D)) * env(a); };
      cairo_move_to(cr, x - 2, 0);
      for (double a = x - 2; a <= x + w + 2; a += 3) cairo_line_to(cr, a, lower(a));
      cairo_line_to(cr, x + w + 2, 0);
      cairo_close_path(cr);
      fillLinear(cr, hex("#ee8a3c"), hex("#fbd98c"), 0, 0, 0, hh);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_move_to(cr, x - 2, -2);
      for (double a = x - 2; a <= x + w + 2; a += 3) cairo_line_to(cr, a, lower(a));
      cairo_line_to(cr, x + w + 2, -2);
      cairo_close_path(cr);
      cairo_clip(cr);
      for (int i = 0; i < int(w / (F.D * 2.5)) + 1; ++i)
        birds(cr, r, {x + r.uni() * w, hh * r.range(0.15, 0.3)}, F.D * 0.2, F.D * 0.05, r.irange(1, 3), kBird);
      Ground g = ground(F, r, x, x + w, hh, F.D * 0.3, hh + 2, env, true);
      herd(F, r, x, x + w, g, 0.8, 0);
      cairo_restore(cr);
      // A lit rim along the foot of the view.
      cairo_move_to(cr, x, lower(x));
      for (double a = x; a <= x + w; a += 3) cairo_line_to(cr, a, lower(a));
      setCol(cr, hex("#7a5426"));
      cairo_set_line_width(cr, std::max(1.5, F.D * 0.03));
      cairo_stroke(cr);
    } else if (s.side == Bottom) {
      // Turned round, the light band at the bottom is a strip of grass.
      ground(F, r, x, x + w, F.H, F.D * 0.32, F.H + 2, env, false);
    } else if (s.side == Top && s.t0 > 0 && s.t1 < 1) {
      // A crown over the middle: a glow of sunset sky hanging from the top edge, fading out
      // to either side, the low sun in it.
      skyBand(F, r, x, x + w, F.D * 1.1, [&F, s, w](double a) { return runEnvelope(F, s, a, w * 0.42); },
              {Col{0.88, 0.42, 0.2, 1}, Col{0.96, 0.66, 0.34, 1}, Col{0.99, 0.84, 0.56, 1}, hex("#fbd9a2"), hex("#fff1d6"), kBird});
      lowSun(cr, x + w / 2, F.D * 0.36, F.D * 0.24, hex("#f6a93c"));
    } else if (s.side == Top && !F.L->silhouette) {
      // The sunset sky deep in the corners, fading out into the photo towards the middle.
      softSky(F, r, x, x + w, F.D * 1.15, [&F, s, taper](double a) {
        double off = std::abs(a - F.W / 2.0) / (F.W / 2.0);
        return runEnvelopeRound(F, s, a, taper) * std::pow(std::max(0.0, (off - 0.22) / 0.78), 1.3);
      });
    } else if (s.side == Top) {
      // Deep at the corners, a thin glow of sky under the middle.
      skyBand(F, r, x, x + w, F.D * 0.95,
              [&F, s, taper](double a) {
                double off = std::abs(a - F.W / 2.0) / (F.W / 2.0);
                return runEnvelopeRound(F, s, a, taper) * std::pow(std::max(0.0, (off - 0.22) / 0.78), 1.3);
              },
              {Col{0.88, 0.42, 0.2, 1}, Col{0.96, 0.66, 0.34, 1}, Col{0.99, 0.84, 0.56, 1}, hex("#f7b878"), hex("#fff1d6"), kBird});
    } else {
      // Sides: the open edge of the savanna, a thorn tree and tall grass.
      thornSide(F, r, s, env);
    }
  };
  f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
    cairo_t* cr = F.cr;
    const bool topHalf = a.y < F.H / 2;
    if (F.L->segs.empty()) {
      if (topHalf) {
        // "Animaux 1": a giraffe and her young beside an acacia, on a mound of savanna, the
        // sun low behind them.
        // The mound is an island of grass with a rounded underside, not a strip cut off.
        double span = F.W, base = a.y + a.size * 0.98;
        lowSun(cr, span * 0.7, a.y + a.size * 0.3, a.size * 0.1, hex("#f6a93c"));
        cairo_save(cr);
        cairo_save(cr);
        cairo_translate(cr, span * 0.48, base);
        cairo_scale(cr, span * 0.47, (F.H - base) * 0.85);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_clip(cr);
        auto env = [=](double x) {
          double u = std::abs(x - span * 0.48) / (span * 0.47);
          return u >= 1 ? 0.0 : std::pow(1 - u * u, 1.5);
        };
        Ground g = ground(F, r, 0, span, base, a.size * 0.12, F.H + 2, env, false);
        cairo_restore(cr);
        tree(cr, r, span * 0.3, g.surf(span * 0.3) + 3, a.size * 0.62, 1.25, kTreeInk);
        beast(cr, r, SavannaAnimal::Giraffe, span * 0.7, g.surf(span * 0.7) + a.size * 0.02, a.size * 0.64, true);
        beast(cr, r, SavannaAnimal::Giraffe, span * 0.86, g.surf(span * 0.86) + a.size * 0.02, a.size * 0.36, true);
      } else {
        // Its answer: an elephant and her calf under a tree in the bottom corner.
        double span = F.W * 0.9, cx = F.W - span * 0.5;
        cornerScene(F, r, cx, span, F.H, F.H * 0.16, F.H * 0.55, false, SavannaAnimal::Elephant, 0);
        beast(cr, r, SavannaAnimal::Elephant, cx - span * 0.16, F.H - F.H * 0.12, F.H * 0.3, true);
        beast(cr, r, SavannaAnimal::Calf, cx + span * 0.06, F.H - F.H * 0.11, F.H * 0.16, true);
      }
      return;
    }
    const bool heavyTop = F.heavy() == Top;
    if (a.role == Role::Crown) {
      birds(cr, r, {a.x - F.D * 0.9, F.D * 0.35}, F.D * 0.35, F.D * 0.07, 4, kBird);
      return;
    }
    const bool left = a.x < F.W / 2;
    if (topHalf && !heavyTop) {
      if (a.main || left) {
        // The sun low in the sky, half in its cloud.
        // Beside the crown of the tree in the corner, not over it.
        Pt c{left ? F.D * 2.3 : F.W - F.D * 2.3, F.D * 0.42};
        lowSun(cr, c.x, c.y, std::min(a.size * 0.15, F.D * 0.33), hex("#f6a93c"));
      } else {
        Pt c = Pt{a.x, a.y} + polar(F.D * 0.9, (a.a0 + a.a1) / 2);
        birds(cr, r, c, F.D * 0.4, F.D * 0.07, 4, kBird);
      }
      return;
    }
    if (topHalf) {
      // Turned round: an acacia stands on the ground of the view in the top band.
      double tx = a.x < F.W / 2 ? F.D * 0.9 : F.W - F.D * 0.9;
      tree(cr, r, tx, F.D * 1.5, F.D * (a.size > F.W * 0.2 ? 1.3 : 1.0), 1.25, kTreeInk);
      return;
    }
    if (heavyTop) {
      // Turned round, the lower corners hold a tuft of grass with a small animal in it.
      double span = F.D * (a.main ? 2.6 : 1.9), cx = a.x < F.W / 2 ? span * 0.4 : F.W - span * 0.4;
      auto env = [=](double x) {
        double u = std::abs(x - cx) / (span / 2);
        return u >= 1 ? 0.0 : std::pow(1 - u * u, 1.5);
      };
      Ground g = ground(F, r, cx - span / 2, cx + span / 2, F.H, F.D * (a.main ? 0.55 : 0.4), F.H + 2, env, false);
      SavannaAnimal an = a.main ? SavannaAnimal::Lion : (r.chance(0.5) ? SavannaAnimal::Zebra : SavannaAnimal::Antelope);
      double sx = cx + (a.x < F.W / 2 ? 0.1 : -0.1) * span;
      beast(cr, r, an, sx, g.surf(sx) + F.D * 0.04, F.D * (a.main ? 0.55 : 0.45), a.x > F.W / 2);
      return;
    }
    bool leftSide = a.x < F.W / 2;
    if (a.role == Role::Base) {
      // Under the picture: a mound with an acacia and an elephant with her calf.
      // A long low mound with a small acacia at each end and a family of elephants between.
      double span = a.size * 1.9;
      auto env = [=](double x) {
        double u = std::abs(x - a.x) / (span / 2);
        return u >= 1 ? 0.0 : std::pow(1 - u * u, 1.5);
      };
      Ground g = ground(F, r, a.x - span / 2, a.x + span / 2, F.H, F.D * 0.42, F.H + 2, env, true);
      for (int k = -1; k <= 1; k += 2) {
        double tx = a.x + k * span * 0.3;
        tree(cr, r, tx, g.surf(tx) + 3, F.D * 0.85, 1.3, kTreeInk);
      }
      bool fl = r.chance(0.5);
      beast(cr, r, SavannaAnimal::Elephant, a.x - span * 0.08, g.surf(a.x) + F.D * 0.05, F.D * 0.62, fl);
      beast(cr, r, SavannaAnimal::Calf, a.x + (fl ? 1 : -1) * span * 0.06, g.surf(a.x) + F.D * 0.06, F.D * 0.34, fl);
      beast(cr, r, SavannaAnimal::Zebra, a.x + span * 0.14, g.surf(a.x + span * 0.14) + F.D * 0.05, F.D * 0.42, !fl);
      return;
    }
    // A lower corner: an acacia rooted in the corner, its crown over the band, and in the
    // big corner a giraffe beside it.
    bool big = a.size > F.W * 0.2;
    double span = F.D * (big ? 3.0 : 2.2), cx = leftSide ? span * 0.35 : F.W - span * 0.35;
    cornerScene(F, r, cx, span, F.H, F.D * (big ? 0.6 : 0.5), F.D * (big ? 1.6 : 1.3), leftSide,
                SavannaAnimal::Giraffe, big ? F.D * animalHeight(SavannaAnimal::Giraffe) : 0);
  };
  f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
    // Coins fleuris: a flowering acacia twig reaching out of each corner. A corner piece's
    // scene stands on its own.
    if (F.L->segs.empty()) return;
    // It hangs down the side from an upper corner and climbs it above the tree of a lower one.
    const bool upper = a.y < F.H / 2, left = a.x < F.W / 2;
    const double ang = (upper ? kPi / 2 : -kPi / 2) + (left == upper ? -0.12 : 0.12);
    Pt o{left ? F.D * 0.3 : F.W - F.D * 0.3, upper ? F.D * 0.5 : F.H - F.D * 1.8};
    std::vector<Pt> pts;
    const double len = a.size * 1.0;
    for (int i = 0; i <= 10; ++i) {
      double t = i / 10.0;
      pts.push_back(o + polar(len * t, ang + 0.18 * std::sin(t * 4 + r.range(0, 0.5))));
    }
    twig(F, r, pts, F.D * 1.05, [&](Pt p) {
      double d = std::hypot(p.x - o.x, p.y - o.y) / len;
      return std::clamp((1 - d) * 1.8, 0.0, 1.0);
    });
  };
  return f;
}

}  // namespace art::table
