// Wild life of the savanna.
//
// An evening on the savanna seen through the frame. Along the bottom, golden grass over a
// far hazy ridge, with a herd walking across it: giraffes and elephants towards the sides,
// the low animals (lions, zebras, impalas) under the middle, where a face stands; wide flat
// umbrella acacias rooted in the lower corners frame the herd. Along the top, the sunset sky
// ends in a soft bank of cloud, with the low sun in the main corner and birds flying home.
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

Col savannaTone(Rng& r) { return mix(hex("#3b2a18"), hex("#5a4026"), r.uni()); }
const Col kTreeInk = hex("#43331d");
const Col kBird = hex("#4a2c1a");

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

// A herd across the ground: the tall animals towards the sides, the low ones under the face.
void herd(FrameCtx& F, Rng& r, double x0, double x1, const Ground& g, double scale, double keepClear) {
  static const SavannaAnimal low[] = {SavannaAnimal::Zebra, SavannaAnimal::Antelope, SavannaAnimal::Lion,
                                      SavannaAnimal::Zebra, SavannaAnimal::Antelope};
  static const SavannaAnimal tall[] = {SavannaAnimal::Giraffe, SavannaAnimal::Elephant, SavannaAnimal::Rhinoceros,
                                       SavannaAnimal::Elephant, SavannaAnimal::Giraffe};
  bool left = r.chance(0.5);  // the way the herd walks
  double step = F.D * 0.95 * scale;
  int first = r.irange(0, 4), k = 0;
  for (double x = x0 + step * r.range(0.5, 0.8); x < x1 - step * 0.4; x += step * r.range(0.8, 1.15), ++k) {
    if (g.env(x) < 0.85 || std::min(x, F.W - x) < keepClear) continue;
    bool middle = std::abs(x - F.W / 2.0) < F.W * 0.2;
    SavannaAnimal a = middle ? low[size_t((first + k) % 5)] : tall[size_t((first + k) % 5)];
    double h = F.D * animalHeight(a) * scale * r.range(0.9, 1.05);
    bool faceLeft = r.chance(0.85) ? left : !left;
    savannaAnimal(F.cr, r, a, x, g.surf(x) + F.D * 0.04, h, faceLeft, savannaTone(r));
    // An elephant walks with its calf.
    if (a == SavannaAnimal::Elephant && r.chance(0.7)) {
      double cx = x + (faceLeft ? 1 : -1) * h * 0.75;
      savannaAnimal(F.cr, r, SavannaAnimal::Calf, cx, g.surf(cx) + F.D * 0.04, F.D * animalHeight(SavannaAnimal::Calf) * scale,
                    faceLeft, savannaTone(r));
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
  umbrellaAcacia(F.cr, r, tx, g.surf(tx) + 3, treeH, 1.25, kTreeInk);
  if (animalH > 0) {
    double ax = cx + (faceLeft ? 0.2 : -0.2) * width;
    savannaAnimal(F.cr, r, an, ax, g.surf(ax) + F.D * 0.04, animalH, faceLeft, savannaTone(r));
  }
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
    } else if (s.side == Top) {
      skyBand(F, r, x, x + w, F.D * 0.95, [&F, s, taper](double a) { return runEnvelopeRound(F, s, a, taper); },
              {Col{0.88, 0.42, 0.2, 1}, Col{0.96, 0.66, 0.34, 1}, Col{0.99, 0.84, 0.56, 1}, hex("#fbd9a2"), hex("#fff1d6"), kBird});
    } else {
      // Sides: a thorny acacia twig climbing from the grass to the sky.
      auto pts = F.sideLine(s, F.D * 0.3, r, F.D * 0.1);
      const double yTop = F.sideD(Top) * 0.55, yBot = F.H - F.sideD(Bottom) * 0.3;
      twig(F, r, pts, F.D, [&](Pt p) {
        if (p.y < yTop || p.y > yBot) return 0.0;
        double e = env(p.y);
        // The twig thins out where it meets the sky and the ground.
        double ends = std::min({1.0, (p.y - yTop) / (F.D * 0.8), (yBot - p.y) / (F.D * 0.5)});
        return e * std::max(0.0, ends);
      });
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
        umbrellaAcacia(cr, r, span * 0.3, g.surf(span * 0.3) + 3, a.size * 0.62, 1.25, kTreeInk);
        savannaAnimal(cr, r, SavannaAnimal::Giraffe, span * 0.7, g.surf(span * 0.7) + a.size * 0.02, a.size * 0.64, true,
                      savannaTone(r));
        savannaAnimal(cr, r, SavannaAnimal::Giraffe, span * 0.86, g.surf(span * 0.86) + a.size * 0.02, a.size * 0.36, true,
                      savannaTone(r));
      } else {
        // Its answer: an elephant and her calf under a tree in the bottom corner.
        double span = F.W * 0.9, cx = F.W - span * 0.5;
        cornerScene(F, r, cx, span, F.H, F.H * 0.16, F.H * 0.55, false, SavannaAnimal::Elephant, 0);
        savannaAnimal(cr, r, SavannaAnimal::Elephant, cx - span * 0.16, F.H - F.H * 0.12, F.H * 0.3, true, savannaTone(r));
        savannaAnimal(cr, r, SavannaAnimal::Calf, cx + span * 0.06, F.H - F.H * 0.11, F.H * 0.16, true, savannaTone(r));
      }
      return;
    }
    const bool heavyTop = F.heavy() == Top;
    if (a.role == Role::Crown) {
      lowSun(cr, a.x, F.D * 0.5, F.D * 0.34, hex("#f6a93c"));
      return;
    }
    if (topHalf && !heavyTop) {
      if (a.main || a.x < F.W / 2) {
        // The sun low in the sky, half in its cloud.
        Pt c = Pt{a.x, a.y} + polar(std::min(a.size * 0.3, F.D * 0.7), (a.a0 + a.a1) / 2);
        lowSun(cr, c.x, c.y, std::min(a.size * 0.15, F.D * 0.36), hex("#f6a93c"));
      } else {
        Pt c = Pt{a.x, a.y} + polar(F.D * 0.9, (a.a0 + a.a1) / 2);
        birds(cr, r, c, F.D * 0.4, F.D * 0.07, 4, kBird);
      }
      return;
    }
    if (topHalf) {
      // Turned round: an acacia stands on the ground of the view in the top band.
      double tx = a.x < F.W / 2 ? F.D * 0.9 : F.W - F.D * 0.9;
      umbrellaAcacia(cr, r, tx, F.D * 1.5, F.D * (a.size > F.W * 0.2 ? 1.3 : 1.0), 1.25, kTreeInk);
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
      savannaAnimal(cr, r, an, sx, g.surf(sx) + F.D * 0.04, F.D * (a.main ? 0.55 : 0.45), a.x > F.W / 2, savannaTone(r));
      return;
    }
    bool leftSide = a.x < F.W / 2;
    if (a.role == Role::Base) {
      // Under the picture: a mound with an acacia and an elephant with her calf.
      cornerScene(F, r, a.x, a.size * 1.2, F.H, F.D * 0.5, F.D * 1.25, r.chance(0.5), SavannaAnimal::Elephant,
                  F.D * animalHeight(SavannaAnimal::Elephant));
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
