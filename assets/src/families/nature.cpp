// Nature and the sky: forest, space, savanna, sea, mountains, the seasons, birds, bamboo, shells, stars.
#include "families/builders.h"

namespace art::table {

namespace {

// The savanna's trees and animals stand dark against the evening light, a little warmer
// or cooler one from the next.
const Col kSavannaInk = hex("#4a3a22");
Col savannaTone(Rng& r) { return mix(hex("#3b2a18"), hex("#5a4026"), r.uni()); }
// Heights beside a tree of height 1, giraffe to lion.
double savannaHeight(SavannaAnimal a) {
  switch (a) {
    case SavannaAnimal::Giraffe: return 0.72;
    case SavannaAnimal::Elephant: return 0.5;
    case SavannaAnimal::Rhinoceros: return 0.34;
    case SavannaAnimal::Zebra: return 0.34;
    case SavannaAnimal::Lion: return 0.3;
  }
  return 0.4;
}

}  // namespace

std::vector<Family> natureFamilies() {
  std::vector<Family> T;

  // Wild garden: ferns, grasses, wildflowers, mushrooms and a fox peeking out.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  if (i % 4 == 3) mushroom(cr, x, y + rad, rad * 0.8, hex("#c0392b"));
                  else if (i % 2) flower(cr, r, x, y, rad * 0.8, 12, hex("#fbf6ee"), hex("#f1c232"), 0.35);
                  else flower(cr, r, x, y, rad * 0.8, 5, p.at(size_t(i)), hex("#f6d55c"), 0.75);
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  if (r.chance(0.4)) fern(cr, r, x, y, len * 1.6, a, p.leaf);
                  else leaf(cr, x, y, len, a, mix(p.leaf, hex("#7a8f3a"), r.uni()), 0.3);
                },
                [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
                  // A creature of the undergrowth, drawn in the garden's own flat style: the fox
                  // or the owl in the big corner, small ones along the garland.
                  bool corner = s > F.D * 0.5;
                  switch (corner ? (r.chance(0.65) ? 0 : 4) : r.irange(1, 3)) {
                    case 0: fox(F.cr, x, y, s * 1.25, r.chance(0.5)); break;
                    case 1: hedgehog(F.cr, r, x, y, s * 1.3, r.chance(0.5)); break;
                    case 2: ladybird(F.cr, x, y, s * 0.6, r.range(0, 2 * kPi)); break;
                    case 3: bee(F.cr, x, y, s * 0.7, r.range(-0.5, 0.5)); break;
                    default: owl(F.cr, x, y, s * 1.1); break;
                  }
                },
                1.1, 0.24, 0.35};
    T.push_back(botanical("foret", pal({"#8e6cc0", "#e8a23c", "#d2566e"}, "#3f6e2c", "#b58b3a", "#1f2a18"), b));
  }

  // Starry universe: a deep-space band with stars, nebula glow, planets and a rocket.
  {
    Family f;
    f.prefix = "espace";
    f.pal = pal({"#1b1840", "#3a2a74", "#7b3fa0", "#e0b84a"}, "#2e2a5a", "#e8c45a", "#0b0a1e", "#9ad0ff");
    f.depth = 0.13;
    f.shadow = 0.0;
    f.clipRuns = true;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      if (F.L->silhouette) {
        // Backlit: the sky is the light behind (see backlight); here only what stands in
        // front of it, turned to silhouettes: small moons, planets and stars along the run.
        auto pts = F.sideLine(s, F.D * 0.45, r, F.D * 0.18);
        alongPath(pts, F.D * 2.2, F.D * r.range(0.8, 1.6), [&](Pt p, double, int i) {
          double k = F.D * r.range(0.13, 0.2);
          // The corners belong to the clusters.
          double cx = std::min(p.x, F.W - p.x), cy = std::min(p.y, F.H - p.y);
          if (cx < F.D * 2.2 && cy < F.D * 2.2) return;
          if (i % 3 == 0) moon(cr, p.x, p.y, k, hex("#f6e7b0"));
          else if (i % 3 == 1) planet(cr, p.x, p.y, k * 0.8, hex("#6f9fe6"), hex("#c7def8"));
          else star(cr, p.x, p.y, k * 0.8, 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
        });
        innerEdgeLine(F, s, F.pal.accent, std::max(1.5, F.D * 0.035));
        return;
      }
      // Deep space, opaque to a crisp inner edge: darkest at the outer edge.
      fillSky(cr, x, y, w, h, s.side, F.pal.dark, 0.55, F.pal.at(0), F.pal.at(1));
      // Nebula clouds inside the band only.
      cairo_save(cr);
      cairo_rectangle(cr, x, y, w, h);
      cairo_clip(cr);
      for (int i = 0; i < int((w + h) / (F.D * 1.2)); ++i) {
        double cx = x + r.uni() * w, cy = y + r.uni() * h, rr = F.D * r.range(0.35, 0.7);
        cairo_pattern_t* n = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rr);
        Col nc = i % 3 == 0 ? hex("#3f7fbf") : F.pal.at(2);
        cairo_pattern_add_color_stop_rgba(n, 0, nc.r, nc.g, nc.b, 0.45);
        cairo_pattern_add_color_stop_rgba(n, 1, nc.r, nc.g, nc.b, 0);
        cairo_set_source(cr, n);
        cairo_arc(cr, cx, cy, rr, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(n);
      }
      starField(cr, r, x, y, w, h, 0.004 / (F.u * F.u), hex("#ffffff"));
      for (int i = 0; i < int((w + h) / (F.D * 1.4)); ++i)
        sparkle(cr, x + r.uni() * w, y + r.uni() * h, F.D * r.range(0.05, 0.11), hex("#fff4c8"));
      cairo_restore(cr);
      // A fine gold line closes the inner edge.
      innerEdgeLine(F, s, F.pal.accent, std::max(1.5, F.D * 0.035));
    };
    // À contre-jour: a glowing dawn nebula behind the planets, brightest at the inner edge,
    // so that they stand against it as dark discs with a rim of light.
    f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      fillSky(cr, x, y, w, h, s.side, hex("#34337e"), 0.5, hex("#7f74c8"), hex("#e4cdee"));
      cairo_save(cr);
      cairo_rectangle(cr, x, y, w, h);
      cairo_clip(cr);
      for (int i = 0; i < int((w + h) / (F.D * 1.0)); ++i) {
        double cx = x + r.uni() * w, cy = y + r.uni() * h, rr = F.D * r.range(0.35, 0.8);
        cairo_pattern_t* n = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rr);
        Col nc = i % 3 == 0 ? hex("#ffd9a8") : i % 3 == 1 ? F.pal.glow : hex("#e7a8d8");
        cairo_pattern_add_color_stop_rgba(n, 0, nc.r, nc.g, nc.b, 0.55);
        cairo_pattern_add_color_stop_rgba(n, 1, nc.r, nc.g, nc.b, 0);
        cairo_set_source(cr, n);
        cairo_arc(cr, cx, cy, rr, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(n);
      }
      starField(cr, r, x, y, w, h, 0.003 / (F.u * F.u), hex("#ffffff"));
      for (int i = 0; i < int((w + h) / (F.D * 1.6)); ++i)
        sparkle(cr, x + r.uni() * w, y + r.uni() * h, F.D * r.range(0.05, 0.1), hex("#ffffff"));
      cairo_restore(cr);
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      cairo_t* cr = F.cr;
      if (F.L->segs.empty()) {
        // A corner piece on its own carries its own patch of night: a nebula spreading from
        // the corner and fading out, full of stars, round the planet.
        double R = a.size * 1.05;
        cairo_save(cr);
        cairo_arc(cr, a.x, a.y, R, 0, 2 * kPi);
        cairo_clip(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(a.x, a.y, 0, a.x, a.y, R);
        Col d = F.pal.dark, m = F.pal.at(1);
        cairo_pattern_add_color_stop_rgba(g, 0, d.r, d.g, d.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.55, m.r, m.g, m.b, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, m.r, m.g, m.b, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        for (int i = 0; i < 7; ++i) {
          Pt q = Pt{a.x, a.y} + polar(R * r.range(0.2, 0.75), r.range(a.a0, a.a1));
          double rr = R * r.range(0.15, 0.3);
          cairo_pattern_t* n = cairo_pattern_create_radial(q.x, q.y, 0, q.x, q.y, rr);
          Col nc = i % 3 == 0 ? hex("#3f7fbf") : F.pal.at(2);
          cairo_pattern_add_color_stop_rgba(n, 0, nc.r, nc.g, nc.b, 0.5);
          cairo_pattern_add_color_stop_rgba(n, 1, nc.r, nc.g, nc.b, 0);
          cairo_set_source(cr, n);
          cairo_paint(cr);
          cairo_pattern_destroy(n);
        }
        for (int i = 0; i < 90; ++i) {
          double t = std::sqrt(r.uni());
          Pt q = Pt{a.x, a.y} + polar(R * 0.9 * t, r.range(a.a0, a.a1));
          cairo_arc(cr, q.x, q.y, R * r.range(0.003, 0.008), 0, 2 * kPi);
          setCol(cr, hex("#ffffff"), r.range(0.5, 1.0));
          cairo_fill(cr);
        }
        for (int i = 0; i < 8; ++i) {
          Pt q = Pt{a.x, a.y} + polar(R * r.range(0.2, 0.85), r.range(a.a0, a.a1));
          sparkle(cr, q.x, q.y, R * r.range(0.02, 0.04), hex("#fff4c8"));
        }
        cairo_restore(cr);
        double bis = (a.a0 + a.a1) / 2;
        Pt pc = Pt{a.x, a.y} + polar(R * 0.38, bis - 0.2);
        planet(cr, pc.x, pc.y, R * 0.16, hex("#e0a862"), hex("#f6e2b0"));
        Pt mc = Pt{a.x, a.y} + polar(R * 0.72, a.a0 + 0.14);
        moon(cr, mc.x, mc.y, R * 0.08, hex("#f6e7b0"));
        Pt rc = Pt{a.x, a.y} + polar(R * 0.6, a.a1 - 0.35);
        rocket(cr, rc.x, rc.y, R * 0.26, bis - kPi / 2 - 0.4);
        Pt bc = Pt{a.x, a.y} + polar(R * 0.18, bis + 0.6);
        planet(cr, bc.x, bc.y, R * 0.06, hex("#6f9fe6"), hex("#c7def8"));
        return;
      }
      // Crowns and bases keep to the band; corner pieces sit in their corner.
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
      Pt c = a.role == Role::Corner ? medalCentre(F, a, S * 0.3)
                                    : Pt{a.x, a.y + (a.role == Role::Crown ? 1 : -1) * F.D * 0.55};
      double rr = a.role == Role::Corner ? std::min(S * 0.24, F.D * 0.75) : F.D * 0.42;
      int kind = (a.main ? 0 : r.irange(1, 3));
      if (kind == 0) planet(cr, c.x, c.y, rr, hex("#e0a862"), hex("#f6e2b0"));
      else if (kind == 1) moon(cr, c.x, c.y, rr * 0.8, hex("#f6e7b0"));
      else if (kind == 2) planet(cr, c.x, c.y, rr * 0.6, hex("#6f9fe6"), hex("#c7def8"));
      else rocket(cr, c.x, c.y, rr * 1.5, 0.6);
      for (int i = 0; i < 6; ++i) {
        Pt p = c + polar(rr * r.range(1.2, 1.8), r.range(0, 2 * kPi));
        star(cr, p.x, p.y, rr * r.range(0.08, 0.16), 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
      }
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // A corner piece has its own stars round its planet.
      if (F.L->segs.empty()) return;
      // Clusters of stars, each a small constellation joined by a thread of light.
      for (int k = 0; k < 3; ++k) {
        double ang = a.a0 + (a.a1 - a.a0) * (0.2 + 0.3 * k) + r.range(-0.1, 0.1);
        Pt c = Pt{a.x, a.y} + polar(a.size * r.range(0.4, 0.62), ang);
        std::vector<Pt> pts;
        for (int i = 0; i < 5; ++i) pts.push_back(c + polar(a.size * r.range(0.04, 0.12), r.range(0, 2 * kPi)));
        cairo_move_to(F.cr, pts[0].x, pts[0].y);
        for (auto& q : pts) cairo_line_to(F.cr, q.x, q.y);
        setCol(F.cr, hex("#cfe0ff"), 0.9);
        cairo_set_line_width(F.cr, std::max(2.0, F.D * 0.028));
        cairo_set_line_join(F.cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(F.cr);
        for (auto& q : pts) star(F.cr, q.x, q.y, a.size * r.range(0.025, 0.04), 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
        sparkle(F.cr, c.x, c.y, a.size * 0.05, hex("#ffffff"));
      }
    };
    T.push_back(f);
  }

  // Wild life of the savanna: golden grass, acacias, sunset sky, a few animals.
  {
    Family f;
    f.prefix = "savane";
    f.pal = pal({"#e2a13a", "#c46a2b", "#f3d27a", "#8c5a2b"}, "#7d8a3a", "#b9862f", "#3b2614", "#ffc870");
    f.depth = 0.14;
    f.clipRuns = true;
    f.runDepth = 0.8;
    // One blade of dry grass: a tapered curve, straw to ochre.
    auto blade = [](cairo_t* cr, Rng& r, double x, double base, double h) {
      double lean = r.range(-0.35, 0.35), wd = h * r.range(0.035, 0.05);
      cairo_move_to(cr, x - wd, base);
      cairo_curve_to(cr, x - wd * 0.6, base - h * 0.5, x + lean * h * 0.4, base - h * 0.8, x + lean * h, base - h);
      cairo_curve_to(cr, x + lean * h * 0.4 + wd * 0.6, base - h * 0.75, x + wd * 0.8, base - h * 0.45, x + wd, base);
      cairo_close_path(cr);
      setCol(cr, mix(hex("#a8782c"), hex("#e8c468"), r.uni()));
      cairo_fill(cr);
    };
    // Golden ground along [x0, x1] whose surface lies `rise` above `base`, with grass on it;
    // returns the surface height at a given x.
    auto ground = [blade](FrameCtx& F, Rng& r, double x0, double x1, double base, double rise, double bottom) {
      cairo_t* cr = F.cr;
      double ph = r.range(0, 6), fq = r.range(1.5, 2.5) / F.W;
      auto surf = [=](double x) { return base - rise * (0.75 + 0.25 * std::sin(ph + x * fq * 2 * kPi)); };
      cairo_move_to(cr, x0, bottom);
      for (double x = x0; x <= x1 + 4; x += 4) cairo_line_to(cr, x, surf(x));
      cairo_line_to(cr, x1 + 4, bottom);
      cairo_close_path(cr);
      fillLinear(cr, hex("#d9a548"), hex("#a8702e"), 0, base - rise, 0, bottom);
      cairo_fill(cr);
      for (double x = x0; x < x1; x += F.D * 0.045) blade(cr, r, x + r.range(-2, 2), surf(x) + 2, F.D * r.range(0.12, 0.3));
      return surf;
    };
    // Acacias and animals standing on a ground, no taller than `tall`.
    auto dwellers = [](FrameCtx& F, Rng& r, double x0, double x1, const std::function<double(double)>& surf, double tall,
                       bool clearCorners) {
      static const SavannaAnimal herd[] = {SavannaAnimal::Giraffe, SavannaAnimal::Elephant, SavannaAnimal::Zebra,
                                           SavannaAnimal::Lion, SavannaAnimal::Rhinoceros};
      double span = x1 - x0;
      int n = std::max(1, int(std::round(span / (F.W * 0.3))));
      int first = r.irange(0, 4);
      for (int i = 0; i < n; ++i) {
        double ax = x0 + (i + 0.5) * span / n + r.range(-0.12, 0.12) * span / n;
        if (i % 2 == 0) acacia(F.cr, r, ax - span / n * 0.22, surf(ax) + 3, tall * r.range(0.85, 1.05), kSavannaInk);
        SavannaAnimal a = herd[size_t((first + i) % 5)];
        double sx = ax + (i % 2 ? 0 : span / n * 0.12);
        // The lower corners hold their own animal.
        if (clearCorners && std::min(sx, F.W - sx) < F.D * 2.7) continue;
        savannaAnimal(F.cr, r, a, sx, surf(sx) + F.D * 0.03, tall * savannaHeight(a) * r.range(0.9, 1.05), r.chance(0.5),
                      savannaTone(r));
      }
    };
    f.seg = [ground, dwellers, blade](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      if (s.side == Bottom && s.side == F.heavy()) {
        // The savanna itself: golden ground along the bottom, acacias and animals standing on it.
        auto surf = ground(F, r, x, x + w, F.H, F.D * 0.42, F.H + 2);
        dwellers(F, r, x, x + w, surf, F.D * 1.5, true);
      } else if (s.side == Top && s.side == F.heavy()) {
        // Turned round, the landscape becomes a view in the top band: sky, then the ground.
        double hh = F.D * 1.65;
        cairo_rectangle(cr, x, 0, w, hh);
        fillLinear(cr, hex("#ee8a3c"), hex("#fbd98c"), 0, 0, 0, hh);
        cairo_fill(cr);
        auto surf = ground(F, r, x, x + w, hh, F.D * 0.32, hh);
        dwellers(F, r, x, x + w, surf, F.D * 1.2, false);
        trimLine(F, x, 0, w, hh, Top, hex("#6b4a22"), std::max(1.5, F.D * 0.03));
      } else if (s.side == Bottom) {
        // Turned round, the light band at the bottom is a strip of grass.
        ground(F, r, x, x + w, F.H, F.D * 0.32, F.H + 2);
      } else if (s.side == Top) {
        // Sunset sky ending in a bank of clouds, with birds.
        double hh = F.D * 0.62;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, hh);
        for (double cx = x; cx < x + w + F.D * 0.3; cx += F.D * 0.28) {
          double rr = F.D * r.range(0.13, 0.19);
          cairo_arc_negative(cr, cx + F.D * 0.14, hh - rr * 0.2, F.D * 0.14, kPi, 0);
        }
        cairo_line_to(cr, x + w + F.D * 0.4, 0);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, hh);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.9, 0.45, 0.2);
        cairo_pattern_add_color_stop_rgb(g, 0.6, 0.97, 0.72, 0.38);
        cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.88, 0.62);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int i = 0; i < int(w / (F.D * 1.6)) + 1; ++i) {
          double bx = x + r.uni() * w, by = F.D * r.range(0.2, 0.45), bs = F.D * 0.07;
          cairo_move_to(cr, bx - bs, by);
          cairo_curve_to(cr, bx - bs * 0.5, by - bs * 0.6, bx, by - bs * 0.2, bx, by);
          cairo_curve_to(cr, bx, by - bs * 0.2, bx + bs * 0.5, by - bs * 0.6, bx + bs, by);
          setCol(cr, hex("#4a2c1a"));
          cairo_set_line_width(cr, std::max(1.2, bs * 0.22));
          cairo_stroke(cr);
        }
      } else {
        // Sides: a thorny acacia branch with feathery leaves and yellow puff-ball blossoms.
        auto pts = F.sideLine(s, F.D * 0.3, r, F.D * 0.1);
        vinePath(cr, pts, std::max(1.5, F.D * 0.04), hex("#5a3d22"));
        alongPath(pts, F.D * 0.32, F.D * 0.1, [&](Pt p, double ang, int i) {
          double sd = i % 2 ? 1 : -1;
          Pt e = p + polar(F.D * 0.34, ang + sd * 0.9);
          cairo_move_to(cr, p.x, p.y);
          cairo_line_to(cr, e.x, e.y);
          setCol(cr, hex("#5a3d22"));
          cairo_set_line_width(cr, std::max(1.0, F.D * 0.015));
          cairo_stroke(cr);
          for (int k = 1; k <= 6; ++k) {
            Pt q = p + polar(F.D * 0.34 * k / 6.5, ang + sd * 0.9);
            for (int side = -1; side <= 1; side += 2)
              leaf(cr, q.x, q.y, F.D * 0.1, ang + sd * 0.9 + side * 1.2, mix(F.pal.leaf, hex("#a6a84a"), r.uni()), 0.3, false);
          }
          if (i % 2 == 0) {
            Pt b = p + polar(F.D * 0.16, ang - sd * 1.2);
            for (int k = 0; k < 14; ++k) {
              Pt q = b + polar(F.D * 0.05, k * kPi / 7);
              cairo_move_to(cr, b.x, b.y);
              cairo_line_to(cr, q.x, q.y);
            }
            setCol(cr, hex("#f1c232"));
            cairo_set_line_width(cr, std::max(1.0, F.D * 0.012));
            cairo_stroke(cr);
            cairo_arc(cr, b.x, b.y, F.D * 0.035, 0, 2 * kPi);
            fillRadial(cr, hex("#f6cf3c"), b.x, b.y, F.D * 0.035, 0.3, 0.2);
            cairo_fill(cr);
          }
        });
      }
      (void)blade;
    };
    f.anchor = [ground, dwellers](FrameCtx& F, const Anchor& a, Rng& r) {
      cairo_t* cr = F.cr;
      bool top = a.role == Role::Crown || (a.role == Role::Corner && a.y < F.H / 2);
      if (top && F.L->segs.empty()) {
        // A corner piece on its own: a giraffe browsing an acacia on a tuft of savanna,
        // the sun low behind them.
        double span = F.W;
        sun(cr, a.x + span * 0.6, a.y + a.size * 0.2, a.size * 0.11, hex("#f6b23c"), 16);
        // The tuft is a rounded mound, not a cut strip.
        cairo_save(cr);
        cairo_save(cr);
        cairo_translate(cr, span * 0.5, a.y + a.size * 1.02);
        cairo_scale(cr, span * 0.52, a.size * 0.2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_clip(cr);
        auto surf = ground(F, r, 0, span, a.y + a.size * 0.95, a.size * 0.1, F.H + 2);
        cairo_restore(cr);
        acacia(cr, r, span * 0.3, surf(span * 0.3) + 3, a.size * 0.72, kSavannaInk);
        savannaAnimal(cr, r, SavannaAnimal::Giraffe, span * 0.62, surf(span * 0.62) + a.size * 0.02, a.size * 0.62, true,
                      savannaTone(r));
        savannaAnimal(cr, r, SavannaAnimal::Zebra, span * 0.84, surf(span * 0.84) + a.size * 0.02, a.size * 0.28, true,
                      savannaTone(r));
        return;
      }
      if (top && (a.x < F.W / 2 || a.role == Role::Crown)) {
        // The sun low in the sky.
        Pt c = a.role == Role::Crown ? Pt{a.x, F.D * 0.5} : Pt{a.x, a.y} + polar(std::min(a.size * 0.35, F.D * 0.85), (a.a0 + a.a1) / 2);
        sun(cr, c.x, c.y, std::min(a.size * 0.16, F.D * 0.38), hex("#f6b23c"), 16);
        return;
      }
      if (top) {
        // A flight of birds.
        Pt c = Pt{a.x, a.y} + polar(F.D * 0.7, (a.a0 + a.a1) / 2);
        for (int i = 0; i < 4; ++i) {
          double bx = c.x + r.range(-1, 1) * F.D * 0.4, by = c.y + r.range(-1, 1) * F.D * 0.25, bs = F.D * r.range(0.06, 0.09);
          cairo_move_to(cr, bx - bs, by);
          cairo_curve_to(cr, bx - bs * 0.5, by - bs * 0.6, bx, by - bs * 0.2, bx, by);
          cairo_curve_to(cr, bx, by - bs * 0.2, bx + bs * 0.5, by - bs * 0.6, bx + bs, by);
        }
        setCol(cr, hex("#4a2c1a"));
        cairo_set_line_width(cr, std::max(1.2, F.D * 0.016));
        cairo_stroke(cr);
        return;
      }
      if (F.heavy() == Top && a.role == Role::Corner) {
        // Turned round, the savanna is in the top band: the lower corners hold a tuft of
        // grass with a small animal in it.
        double span = F.D * 1.7, x0 = a.x < F.W / 2 ? 0 : F.W - span;
        auto surf = ground(F, r, x0, x0 + span, F.H, F.D * 0.4, F.H + 2);
        SavannaAnimal an = r.chance(0.5) ? SavannaAnimal::Zebra : SavannaAnimal::Lion;
        double sx = x0 + span * 0.5, sz = F.D * (a.main ? 0.6 : 0.45);
        savannaAnimal(cr, r, an, sx, surf(sx) + F.D * 0.03, sz, a.x > F.W / 2, savannaTone(r));
        return;
      }
      // Lower corners and the base: a stretch of savanna with a tree and an animal.
      double span = a.role == Role::Corner ? std::min(a.size, F.D * 2.6) : a.size * 1.1;
      double x0 = a.role == Role::Corner ? (a.x < F.W / 2 ? 0 : F.W - span) : a.x - span / 2;
      auto surf = ground(F, r, x0, x0 + span, F.H, F.D * 0.5, F.H + 2);
      double ax = x0 + span * (a.x < F.W / 2 ? 0.35 : 0.65);
      acacia(cr, r, ax, surf(ax) + 3, F.D * (a.main ? 1.8 : 1.5), kSavannaInk);
      static const SavannaAnimal big[] = {SavannaAnimal::Giraffe, SavannaAnimal::Elephant, SavannaAnimal::Zebra,
                                          SavannaAnimal::Rhinoceros};
      SavannaAnimal an = big[size_t(r.irange(0, 3))];
      double sx = x0 + span * (a.x < F.W / 2 ? 0.7 : 0.3);
      savannaAnimal(cr, r, an, sx, surf(sx) + F.D * 0.03, F.D * 1.5 * savannaHeight(an), a.x > F.W / 2, savannaTone(r));
      (void)dwellers;
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // Acacia blossoms: yellow puff balls among feathery leaves; not over a corner piece's
      // scene, which stands on its own.
      if (F.L->segs.empty() && a.y < F.H / 2) return;
      cairo_t* cr = F.cr;
      for (int i = 0; i < 7; ++i) {
        double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + r.range(0.1, 0.9)) / 7.0;
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.4, 0.85), ang);
        for (int k = -1; k <= 1; ++k) leaf(cr, p.x, p.y, a.size * 0.12, ang + k * 0.7, mix(F.pal.leaf, hex("#a6a84a"), r.uni()), 0.28, false);
        double br = a.size * r.range(0.03, 0.045);
        for (int k = 0; k < 16; ++k) {
          Pt q = p + polar(br * 1.5, k * kPi / 8);
          cairo_move_to(cr, p.x, p.y);
          cairo_line_to(cr, q.x, q.y);
        }
        setCol(cr, hex("#f1c232"));
        cairo_set_line_width(cr, std::max(1.0, br * 0.2));
        cairo_stroke(cr);
        cairo_arc(cr, p.x, p.y, br, 0, 2 * kPi);
        fillRadial(cr, hex("#f6cf3c"), p.x, p.y, br, 0.3, 0.2);
        cairo_fill(cr);
      }
    };
    T.push_back(f);
  }

  // Turquoise shore: waves, foam, sand, shells and starfish.
  {
    Family f;
    f.prefix = "mer";
    f.pal = pal({"#e8f7f4", "#7fd3d0", "#2bb3b8", "#0f7f9a", "#e9d3a6"}, "#4aa37a", "#e9d3a6", "#0b4a5a", "#bff3ff");
    f.depth = 0.12;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      // Backlit, the sea is the light behind the shells (see backlight).
      if (!F.L->silhouette) waveBand(F.cr, r, x, y, w, h, s.side, F.pal);
      if (s.side == Bottom || s.side == Top) {
        for (int i = 0; i < int(w / (F.D * 2.2)); ++i) {
          double sx = x + r.uni() * w, sy = s.side == Bottom ? y + h * 0.35 : y + h * 0.45;
          if (r.chance(0.5)) starfish(F.cr, sx, sy, F.D * 0.16, r.range(0, 1), hex("#f08a5d"));
          else scallopShell(F.cr, sx, sy, F.D * 0.15, s.side == Bottom ? 0 : kPi, hex("#f3cfb3"));
        }
      }
    };
    f.clipRuns = true;
    // À contre-jour: the waves at sunset, gold and peach with glitter, behind dark shells.
    f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      Palette sunset = pal({"#fff6e0", "#ffd79a", "#f4b173", "#d9825a", "#f6ddb0"}, "#c9a06a", "#f6ddb0", "#7a3f2a");
      waveBand(F.cr, r, x, y, w, h, s.side, sunset);
      cairo_save(F.cr);
      cairo_rectangle(F.cr, x, y, w, h);
      cairo_clip(F.cr);
      for (int i = 0; i < int((w + h) / (F.D * 0.5)); ++i)
        sparkle(F.cr, x + r.uni() * w, y + r.uni() * h, F.D * r.range(0.04, 0.08), hex("#ffffff"));
      cairo_restore(F.cr);
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
      Pt c = medalCentre(F, a, S * 0.3);
      double s = S * 0.22;
      spiralShell(F.cr, c.x - s * 0.6, c.y, s * 0.8, r.range(-0.5, 0.5), hex("#f1c9a5"));
      scallopShell(F.cr, c.x + s * 0.7, c.y + s * 0.2, s * 0.7, r.range(-0.5, 0.5), hex("#f6ddd0"));
      starfish(F.cr, c.x, c.y - s * 0.8, s * 0.55, r.range(0, 1), hex("#ef7d50"));
      // The fish swims in the waves along the edge, not over the photo.
      if (a.main && a.role == Role::Corner) {
        Pt q = Pt{a.x, a.y} + polar(a.size * 0.62, a.a0 + 0.22);
        tropicalFish(F.cr, q.x, q.y, F.D * 0.62, 0.1, std::cos(a.a0) < 0);
      }
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      for (int i = 0; i < 6; ++i) {
        double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + r.range(0.1, 0.9)) / 6.0;
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.45, 0.85), ang);
        double rr = a.size * r.range(0.06, 0.09);
        if (i % 3 == 0) scallopShell(F.cr, p.x, p.y, rr, r.range(-0.5, 0.5), hex("#f6ddd0"));
        else if (i % 3 == 1) spiralShell(F.cr, p.x, p.y, rr * 0.9, r.range(0, 3), hex("#f1c9a5"));
        else starfish(F.cr, p.x, p.y, rr * 0.8, r.range(0, 1), hex("#ef7d50"));
      }
    };
    T.push_back(f);
  }

  // Lake and mountains: snowy peaks over a lake, pines on the sides.
  {
    Family f;
    f.prefix = "montagne";
    f.clipSides = false;
    f.pal = pal({"#5e7ea6", "#8fb0cf", "#3d5a80", "#f4f7fb"}, "#2f5d3a", "#c7d7e6", "#1d2b3a", "#ffe4b5");
    f.depth = 0.13;
    f.clipRuns = true;
    f.runDepth = 1.2;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      bool deep = s.side == F.heavy();
      F.segRect(s, deep ? F.H * 0.2 : F.D * 1.4, x, y, w, h);
      if (s.side == Bottom || s.side == Top) {
        bool top = s.side == Top;
        double horizon = y + h * (deep ? 0.6 : 0.55);
        double scale = deep ? F.H * 0.12 : F.D * 0.9;
        if (top) {
          // A view in the top band: sky from the edge down to the horizon.
          cairo_rectangle(cr, x, y, w, horizon - y + 2);
          fillLinear(cr, hex("#9fc0e0"), hex("#e4eef6"), 0, y, 0, horizon);
          cairo_fill(cr);
        }
        // Ridges, back to front, each darker; snow on the first.
        for (int layer = 0; layer < 3; ++layer) {
          double peakH = scale * (1.0 - layer * 0.25);
          peakH = std::min(peakH, top ? horizon - y - F.D * 0.08 : peakH);
          cairo_move_to(cr, x, horizon);
          double px = x;
          while (px < x + w) {
            double wd = scale * r.range(0.8, 1.5);
            cairo_line_to(cr, px + wd / 2, horizon - peakH * r.range(0.6, 1.0));
            cairo_line_to(cr, px + wd, horizon - peakH * r.range(0.05, 0.3));
            px += wd;
          }
          cairo_line_to(cr, x + w, horizon + F.D * 0.1);
          cairo_line_to(cr, x, horizon + F.D * 0.1);
          cairo_close_path(cr);
          Col c = mix(F.pal.at(1), F.pal.at(2), layer / 2.0);
          fillLinear(cr, lighten(c, layer == 0 ? 0.55 : 0.1), c, 0, horizon - peakH, 0, horizon);
          cairo_fill(cr);
        }
        // The lake, opaque down to a crisp shore line.
        double ly = horizon + F.D * 0.05, lh = y + h - ly;
        cairo_rectangle(cr, x, ly, w, lh);
        fillLinear(cr, hex("#6699bf"), hex("#335f8c"), 0, ly, 0, ly + lh);
        cairo_fill(cr);
        for (int i = 0; i < int(w / (F.D * 0.6)); ++i) {
          double rx = x + r.uni() * w, ry = ly + r.range(0.1, 0.85) * lh;
          cairo_move_to(cr, rx, ry);
          cairo_line_to(cr, rx + F.D * r.range(0.2, 0.6), ry);
        }
        setCol(cr, hex("#ffffff"), 0.55);
        cairo_set_line_width(cr, std::max(1.0, F.D * 0.015));
        cairo_stroke(cr);
        if (top) trimLine(F, x, y, w, h, Top, hex("#2a4a32"), std::max(2.0, F.D * 0.05));
        for (double tx = x + F.D * 0.3; tx < x + w; tx += F.D * r.range(0.5, 1.6))
          pineTree(cr, r, tx, horizon + F.D * 0.08, F.D * r.range(0.4, 0.7), hex("#2f5d3a"), false);
      } else {
        double tx = s.side == Left ? x + F.D * 0.35 : x + w - F.D * 0.35;
        for (double ty = y + F.D; ty < y + h + F.D; ty += F.D * 0.7)
          pineTree(cr, r, tx + r.range(-0.2, 0.2) * F.D, ty, F.D * r.range(0.7, 0.95), hex("#2f5d3a"), false);
      }
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.2);
      Pt c = medalCentre(F, a, S * 0.25);
      if (a.role == Role::Crown) c.y = F.D * 1.2;
      for (int i = 0; i < 3; ++i)
        pineTree(F.cr, r, c.x + (i - 1) * S * 0.18, c.y + S * 0.25, S * (i == 1 ? 0.55 : 0.42), hex("#2f5d3a"), false);
      if (a.main) deer(F.cr, r, c.x + S * 0.35, c.y + S * 0.25, S * 0.32, a.x > F.W / 2, hex("#5a3e28"));
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // Alpine flowers: edelweiss stars and gentians among small firs.
      for (int i = 0; i < 7; ++i) {
        double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + r.range(0.1, 0.9)) / 7.0;
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.45, 0.85), ang);
        leaf(F.cr, p.x, p.y, a.size * 0.1, ang + 0.6, hex("#5f8a5a"), 0.3);
        leaf(F.cr, p.x, p.y, a.size * 0.1, ang - 0.6, hex("#5f8a5a"), 0.3);
        if (i % 2) flower(F.cr, r, p.x, p.y, a.size * 0.06, 5, hex("#3d5fc4"), hex("#f4e9b0"), 0.5);
        else flower(F.cr, r, p.x, p.y, a.size * 0.065, 9, hex("#f3f1e6"), hex("#d8c77a"), 0.35);
      }
    };
    T.push_back(f);
  }

  // Autumn leaves: maple and oak leaves, acorns and berries.
  T.push_back(botanical(
      "automne", pal({"#d9531e", "#e8a33d", "#a83a1f", "#7a4a22"}, "#b5651d", "#c88a2e", "#3a1d0e"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         if (i % 3 == 2) berryCluster(cr, r, x, y, rad * 0.3, hex("#b3261e"));
         else mapleLeaf(cr, x, y, rad * 1.3, r.range(-1, 1), p.at(size_t(i)));
       },
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         if (r.chance(0.5)) oakLeaf(cr, x, y, len, a, p.at(size_t(r.irange(0, 3))));
         else mapleLeaf(cr, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5, len * 0.5, a + kPi / 2,
                        p.at(size_t(r.irange(0, 3))));
       },
       [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
         if (r.chance(0.5)) mushroom(F.cr, x, y + s * 0.3, s * 0.4, hex("#b8452a"));
         else hedgehog(F.cr, r, x, y, s * 1.3, r.chance(0.5));
       },
       0.8, 0.3, 0.3}));

  // Winter forest: snowy pines, snowflakes, frosted branches.
  {
    Family f;
    f.prefix = "hiver";
    f.pal = pal({"#2f5d50", "#dfeef7", "#9cc3da", "#6b8ea8"}, "#2f5d50", "#cfe3f1", "#14293a", "#e6f4ff");
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      bool horiz = s.side == Top || s.side == Bottom;
      if (s.side == Bottom && s.side == F.heavy()) {
        cairo_move_to(cr, x, y + h);
        for (double t = 0; t <= w; t += F.D * 0.5) cairo_line_to(cr, x + t, y + h * 0.55 + std::sin(t / F.D) * h * 0.12);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        fillLinear(cr, hex("#ffffff"), hex("#d5e6f2"), 0, y + h * 0.4, 0, y + h);
        cairo_fill(cr);
        for (double tx = x + F.D * 0.4; tx < x + w; tx += F.D * r.range(0.6, 1.2))
          pineTree(cr, r, tx, y + h * 0.7, F.D * r.range(0.8, 1.3), F.pal.at(0), true);
      } else if (s.side == Top && s.side == F.heavy()) {
        // Turned round: a winter view in the top band, pale sky over a snowy bank of firs.
        double hh = F.D * 1.25;
        cairo_rectangle(cr, x, 0, w, hh);
        fillLinear(cr, hex("#b9d4ea"), hex("#eef5fb"), 0, 0, 0, hh);
        cairo_fill(cr);
        for (double tx = x + F.D * 0.4; tx < x + w; tx += F.D * r.range(0.6, 1.2))
          pineTree(cr, r, tx, hh - F.D * 0.18, F.D * r.range(0.7, 0.95), F.pal.at(0), true);
        cairo_move_to(cr, x, hh);
        for (double t = 0; t <= w; t += F.D * 0.5) cairo_line_to(cr, x + t, hh - F.D * 0.28 + std::sin(t / F.D) * F.D * 0.06);
        cairo_line_to(cr, x + w, hh);
        cairo_close_path(cr);
        fillLinear(cr, hex("#ffffff"), hex("#d5e6f2"), 0, hh - F.D * 0.3, 0, hh);
        cairo_fill(cr);
        trimLine(F, x, 0, w, hh, Top, hex("#8fb3cf"), std::max(1.5, F.D * 0.03));
      } else if (horiz) {
        // Frosted fir branch along the top.
        auto pts = F.sideLine(s, F.D * 0.3, r, F.D * 0.1);
        vinePath(cr, pts, F.D * 0.04, hex("#5b4330"));
        alongPath(pts, F.D * 0.06, 0, [&](Pt p, double a, int i) {
          double sd = (i % 2) ? 1 : -1;
          Pt e = p + polar(F.D * 0.25, a + sd * 0.9);
          cairo_move_to(cr, p.x, p.y);
          cairo_line_to(cr, e.x, e.y);
          setCol(cr, mix(F.pal.at(0), hex("#4f8a76"), r.uni()));
          cairo_set_line_width(cr, F.D * 0.025);
          cairo_stroke(cr);
          if (r.chance(0.3)) { cairo_arc(cr, e.x, e.y, F.D * 0.03, 0, 2 * kPi); setCol(cr, hex("#ffffff")); cairo_fill(cr); }
        });
      } else {
        // A file of firs up the side, some small and further back, as a wood grows.
        double tx = s.side == Left ? x + F.D * 0.4 : x + w - F.D * 0.4;
        for (double ty = y + F.D; ty < y + h + F.D; ty += F.D * r.range(0.5, 0.95)) {
          bool back = r.chance(0.35);
          double th = F.D * (back ? r.range(0.5, 0.7) : r.range(0.7, 1.05));
          pineTree(cr, r, tx + F.D * r.range(-0.15, 0.15), ty, th, back ? mix(F.pal.at(0), F.pal.at(3), 0.35) : F.pal.at(0), true);
        }
      }
      int n = int((horiz ? w : h) / (F.D * 0.8));
      for (int i = 0; i < n; ++i)
        snowflake(cr, r, x + r.uni() * w, y + r.uni() * h, F.D * r.range(0.07, 0.15), hex("#ffffff"));
    };
    f.clipRuns = true;
    f.clipSides = false;
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // Sprays of snowflakes on frosted fir twigs.
      for (int i = 0; i < 5; ++i) {
        double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + r.range(0.1, 0.9)) / 5.0;
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.3, 0.5), ang);
        Pt e = Pt{a.x, a.y} + polar(a.size * 0.9, ang);
        for (int k = 0; k < 9; ++k) {
          Pt q = p + (e - p) * (k / 9.0);
          for (int sd = -1; sd <= 1; sd += 2) {
            Pt n = q + polar(a.size * 0.07, ang + sd * 0.8);
            cairo_move_to(F.cr, q.x, q.y);
            cairo_line_to(F.cr, n.x, n.y);
          }
        }
        setCol(F.cr, mix(F.pal.at(0), hex("#4f8a76"), r.uni()));
        cairo_set_line_width(F.cr, std::max(1.0, a.size * 0.012));
        cairo_stroke(F.cr);
        snowflake(F.cr, r, e.x, e.y, a.size * r.range(0.06, 0.09), hex("#ffffff"));
      }
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.2);
      Pt c = medalCentre(F, a, S * 0.3);
      snowflake(F.cr, r, c.x, c.y, S * 0.28, hex("#ffffff"));
      snowflake(F.cr, r, c.x, c.y, S * 0.2, hex("#bcd8ec"));
      for (int i = 0; i < 4; ++i) {
        Pt p = c + polar(S * r.range(0.35, 0.55), r.range(0, 2 * kPi));
        snowflake(F.cr, r, p.x, p.y, S * r.range(0.06, 0.1), hex("#e8f3fb"));
      }
    };
    T.push_back(f);
  }

  // Tropical birds: a jungle garland along the edge — a liana thick with palm fronds and
  // monstera leaves of every size, hibiscus in scarlet, orange and pink, macaws perched on it
  // and flamingos standing tall along the lower half. Backlit, a golden sunset glows behind
  // the leaves and the birds keep their colours, lit at the rims.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  // Blooms come in twos and threes with stretches of bare leaf between.
                  double u = r.uni();
                  if (u < 0.25) {
                    monstera(cr, x, y, rad * r.range(3.0, 3.8), r.range(0, 2 * kPi), mix(p.leaf, hex("#0f5a34"), r.uni() * 0.6));
                    return;
                  }
                  int n = u < 0.55 ? 1 : u < 0.85 ? 2 : 3;
                  for (int j = n - 1; j >= 0; --j) {
                    Pt q = Pt{x, y} + (j ? polar(rad * r.range(0.9, 1.3), r.range(0, 2 * kPi)) : Pt{0, 0});
                    hibiscus(cr, r, q.x, q.y, rad * r.range(0.8, 1.2) * (j ? 0.75 : 1.0), r.range(0, 2 * kPi),
                             p.at(size_t(i + j)));
                  }
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  if (r.chance(0.35))
                    monstera(cr, x, y, len * r.range(1.0, 1.7), a + r.range(-0.25, 0.25),
                             mix(p.leaf, r.chance(0.5) ? hex("#0f5a34") : hex("#3f9a4a"), r.uni() * 0.7));
                  else palmLeaf(cr, r, x, y, len * r.range(1.3, 1.8), a, mix(p.leaf, hex("#3f9a4a"), r.uni()));
                },
                [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
                  // Flamingos stand on the lower half, whole; macaws perch anywhere, never cut
                  // by the edge.
                  // Along a run (drawn at s = 0.36 of its depth) a bird near a corner would be
                  // half hidden under the corner's cluster: leave that one out.
                  bool alongRun = std::abs(s - F.D * 0.36) < 1e-6 * F.D;
                  double nearX = std::min(x, F.W - x), nearY = std::min(y, F.H - y);
                  if (alongRun && nearX < F.W * 0.3 && nearY < F.W * 0.4) return;
                  bool low = y > F.H * 0.5;
                  if (low && r.chance(0.5)) {
                    double H = s * 3.0;
                    flamingo(F.cr, x, std::min(y, F.H - H * 0.55), H, r.chance(0.5));
                  } else {
                    double H = s * 2.8;
                    parrot(F.cr, std::clamp(x, H * 0.5, F.W - H * 0.5), std::clamp(y, H * 0.6, F.H - H * 0.3), H,
                           x > F.W * 0.5);
                  }
                },
                1.0, 0.26, 0.35, true};
    Family f = botanical("oiseaux", pal({"#e63946", "#ff8c42", "#ff5d8f"}, "#1f7a4a", "#f4c542", "#0f2a1c", "#ffd27a"), b);
    f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto outer = F.sideLine(s, 0, r, 0);
      auto inner = F.sideLine(s, F.D * 0.95, r, F.D * 0.1);
      double x, y, w, h;
      F.segRect(s, F.D * 1.05, x, y, w, h);
      cairo_pattern_t* g = skyGradient(x, y, w, h, s.side, hex("#f26b4f"), 0.45, hex("#f9a94b"), hex("#ffe9a8"));
      cairo_move_to(cr, outer[0].x, outer[0].y);
      for (auto& q : outer) cairo_line_to(cr, q.x, q.y);
      for (auto it = inner.rbegin(); it != inner.rend(); ++it) cairo_line_to(cr, it->x, it->y);
      cairo_close_path(cr);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    };
    T.push_back(f);
  }

  // Constellations: night band, star patterns joined by fine lines, crescent moon.
  {
    Family f;
    f.prefix = "etoiles";
    f.clipRuns = true;
    f.pal = pal({"#0f1a3c", "#22356b", "#f5d76e", "#cfe0ff"}, "#22356b", "#f5d76e", "#070b1c", "#a8c8ff");
    f.depth = 0.12;
    f.shadow = 0.15;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      cairo_rectangle(cr, x, y, w, h);
      fillLinear(cr, F.pal.at(0), F.pal.at(1), x, y, x + w, y + h);
      cairo_fill(cr);
      starField(cr, r, x, y, w, h, 0.003 / (F.u * F.u), F.pal.at(3));
      innerEdgeLine(F, s, withAlpha(F.pal.at(2), 0.85), std::max(1.2, F.D * 0.025));
      // Constellations: short chains of bright stars.
      int n = int((w + h) / (F.D * 1.6));
      for (int k = 0; k < n; ++k) {
        Pt p{x + r.uni() * w, y + r.uni() * h};
        std::vector<Pt> ch{p};
        for (int i = 0; i < 4; ++i) {
          p = p + polar(F.D * r.range(0.2, 0.35), r.range(0, 2 * kPi));
          p.x = std::clamp(p.x, x + 4, x + w - 4);
          p.y = std::clamp(p.y, y + 4, y + h - 4);
          ch.push_back(p);
        }
        // A soft glow under a firm thread, so the figure reads at a glance.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int pass = 0; pass < 2; ++pass) {
          cairo_move_to(cr, ch[0].x, ch[0].y);
          for (auto& q : ch) cairo_line_to(cr, q.x, q.y);
          setCol(cr, F.pal.at(3), pass ? 0.95 : 0.28);
          cairo_set_line_width(cr, std::max(pass ? 2.0 : 4.5, F.D * (pass ? 0.022 : 0.055)));
          cairo_stroke(cr);
        }
        for (auto& q : ch) star(cr, q.x, q.y, F.D * r.range(0.04, 0.07), 4, 0.35, 0, F.pal.at(2));
      }
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.25);
      if (a.main) moon(F.cr, c.x, c.y, a.size * 0.22, F.pal.at(2));
      else star(F.cr, c.x, c.y, a.size * 0.16, 8, 0.4, r.range(0, 1), F.pal.at(2));
      sparkle(F.cr, c.x + a.size * 0.3, c.y - a.size * 0.1, a.size * 0.06, hex("#ffffff"));
    };
    T.push_back(f);
  }

  // Bamboo zen: stalks along the sides, leaves, a red sun, pebbles.
  {
    Family f;
    f.prefix = "bambou";
    f.clipRuns = true;
    f.pal = pal({"#8fb34a", "#6b8e23", "#c0392b", "#d9d2b6"}, "#5d8a2f", "#b8a77a", "#1f2a14", "#fff0c0");
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      if (s.side == Left || s.side == Right) {
        for (int k = 0; k < 3; ++k) {
          double sx = x + w * (0.2 + 0.3 * k) + r.range(-0.05, 0.05) * w;
          bambooStalk(cr, r, sx, y - 10, y + h + 10, F.D * (0.24 - 0.04 * k), mix(F.pal.at(0), F.pal.at(1), k / 2.0));
        }
      } else {
        // A horizontal bamboo pole with tied leaves.
        cairo_save(cr);
        double cy = s.side == Top ? y + h * 0.35 : y + h * 0.65;
        cairo_translate(cr, x, cy);
        cairo_rotate(cr, -kPi / 2);
        bambooStalk(cr, r, 0, 0, w, F.D * 0.26, F.pal.at(0));
        cairo_restore(cr);
      }
      auto pts = F.sideLine(s, F.D * 0.55, r, F.D * 0.1);
      alongPath(pts, F.D * 0.7, F.D * 0.3, [&](Pt p, double a, int i) {
        for (int k = 0; k < 3; ++k)
          leaf(cr, p.x, p.y, F.D * r.range(0.35, 0.5), a + (i % 2 ? 1 : -1) * (0.5 + k * 0.35), mix(F.pal.leaf, hex("#9cc45a"), r.uni()), 0.16, true);
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.28);
      if (a.main) {
        // A pale rising sun inside an open ink-brush circle, behind the leaves.
        double rr = a.size * 0.14;
        cairo_arc(F.cr, c.x, c.y, rr, 0, 2 * kPi);
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x - rr * 0.3, c.y - rr * 0.3, rr * 0.1, c.x, c.y, rr);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.99, 0.9, 0.7);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.62, 0.42);
        cairo_set_source(F.cr, g);
        cairo_fill(F.cr);
        cairo_pattern_destroy(g);
        double a0 = r.range(0, 2 * kPi);
        cairo_set_line_cap(F.cr, CAIRO_LINE_CAP_ROUND);
        for (int k = 0; k < 14; ++k) {
          // The brush thins as it goes round and lifts before it closes.
          double t0 = a0 + k * 0.38, t1 = t0 + 0.42;
          cairo_arc(F.cr, c.x, c.y, rr * 1.35, t0, t1);
          setCol(F.cr, hex("#2b2a24"), 0.92);
          cairo_set_line_width(F.cr, std::max(1.2, rr * 0.16 * (1.0 - k / 16.0)));
          cairo_stroke(F.cr);
        }
      }
      // A cut cane across the corner, twigs off its nodes, each with a few narrow leaves
      // hanging from different points along it, as bamboo grows.
      double bis = (a.a0 + a.a1) / 2, across = bis + kPi / 2;
      double S = a.size;
      Pt c0 = c + polar(S * 0.42, across), c1 = c + polar(-S * 0.42, across);
      cairo_save(F.cr);
      cairo_translate(F.cr, c0.x, c0.y);
      cairo_rotate(F.cr, std::atan2(c1.y - c0.y, c1.x - c0.x) - kPi / 2);
      bambooStalk(F.cr, r, 0, 0, std::hypot(c1.x - c0.x, c1.y - c0.y), S * 0.07, F.pal.at(0));
      cairo_restore(F.cr);
      for (int k = 0; k < 3; ++k) {
        Pt node = c0 + (c1 - c0) * (0.25 + 0.25 * k);
        double twigA = bis + (k % 2 ? 0.5 : -0.5) + r.range(-0.15, 0.15);
        Pt tip = node + polar(S * 0.28, twigA);
        cairo_move_to(F.cr, node.x, node.y);
        cairo_line_to(F.cr, tip.x, tip.y);
        setCol(F.cr, darken(F.pal.at(1), 0.2));
        cairo_set_line_width(F.cr, std::max(1.0, S * 0.012));
        cairo_stroke(F.cr);
        int leaves = r.irange(2, 3);
        for (int j = 0; j < leaves; ++j) {
          Pt q = node + (tip - node) * (0.45 + 0.27 * j);
          double la = twigA + (j % 2 ? 1 : -1) * r.range(0.5, 0.9) + 0.25;
          leaf(F.cr, q.x, q.y, S * r.range(0.22, 0.3), la, mix(F.pal.leaf, hex("#9cc45a"), r.uni() * 0.6), 0.15, true);
        }
      }
    };
    T.push_back(f);
  }

  // Shells: sand band with scallops, spirals and starfish.
  {
    Family f;
    f.prefix = "coquillages";
    f.clipRuns = true;
    f.pal = pal({"#f3d9c4", "#e8b4a0", "#f7e8d0", "#d98c6c", "#a7d4d8"}, "#8ab7a0", "#e2c49a", "#5a3a2a");
    f.depth = 0.12;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D * 0.7, x, y, w, h);
      cairo_rectangle(cr, x, y, w, h);
      setCol(cr, hex("#eedcbc"));
      cairo_fill(cr);
      for (int i = 0; i < int(w * h / (60 * F.u * F.u)); ++i) {
        cairo_arc(cr, x + r.uni() * w, y + r.uni() * h, F.u * r.range(0.6, 1.4), 0, 2 * kPi);
        setCol(cr, hex("#c8a878"), 0.6);
        cairo_fill(cr);
      }
      auto pts = F.sideLine(s, F.D * 0.55, r, F.D * 0.1);
      alongPath(pts, F.D * 0.62, F.D * 0.2, [&](Pt p, double a, int i) {
        double rr = F.D * r.range(0.26, 0.34);
        if (i % 3 == 0) scallopShell(cr, p.x, p.y, rr, a + r.range(-0.4, 0.4) - kPi / 2, F.pal.at(size_t(i % 4)));
        else if (i % 3 == 1) spiralShell(cr, p.x, p.y, rr * 0.9, a + r.range(-1, 1), F.pal.at(size_t(i % 4 + 1)));
        else starfish(cr, p.x, p.y, rr * 0.8, r.range(0, 1), hex("#e07a5f"));
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.3);
      scallopShell(F.cr, c.x, c.y, a.size * 0.26, (a.a0 + a.a1) / 2 + kPi / 2 + kPi, F.pal.at(1));
      spiralShell(F.cr, c.x + a.size * 0.25, c.y + a.size * 0.15, a.size * 0.14, r.range(0, 3), F.pal.at(0));
    };
    T.push_back(f);
  }

  // Snowflakes: many crystal flakes of different shapes.
  T.push_back(botanical(
      "neige", pal({"#ffffff", "#cfe6f7", "#9cc8e8", "#e8f4fc"}, "#b8d8ee", "#dff0fb", "#18324a", "#e8f6ff"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         snowflake(cr, r, x, y, rad * 1.3, p.at(size_t(i % 3)));
       },
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         Pt q = Pt{x, y} + polar(len * 0.8, a);
         snowflake(cr, r, q.x, q.y, len * 0.3, p.at(size_t(r.irange(0, 3))));
       },
       nullptr, 0.7, 0.45, 0.0, false}));
  return T;
}

}  // namespace art::table
