// Nature and the sky: forest, space, savanna, sea, mountains, the seasons, birds, bamboo, shells, stars.
#include "families/builders.h"
#include "families/scenes.h"
#include "motifs/acorns.h"
#include "motifs/beach.h"

namespace art::table {

namespace {

// The nebulae and stars of the whole band of an espace frame, the same for every run: each
// run draws those in its rectangle (x, y, w, h). Backlit, the nebula is a dawn glow.
void spaceField(FrameCtx& F, double x, double y, double w, double h, bool backlit) {
  cairo_t* cr = F.cr;
  Rng r("espace", "field");
  const double perim = 2.0 * (F.W + F.H), deep = std::max({F.sideD(Top), F.sideD(Right), F.sideD(Bottom), F.sideD(Left)});
  // A point `d` in from the edge at `t` along the perimeter.
  auto at = [&](double t, double d) -> Pt {
    if (t < F.W) return {t, d};
    t -= F.W;
    if (t < F.H) return {F.W - d, t};
    t -= F.H;
    if (t < F.W) return {F.W - t, F.H - d};
    t -= F.W;
    return {d, F.H - t};
  };
  auto near = [&](Pt p, double m) { return p.x > x - m && p.x < x + w + m && p.y > y - m && p.y < y + h + m; };
  const int blobs = int(perim / (F.D * (backlit ? 0.5 : 0.6)));
  for (int i = 0; i < blobs; ++i) {
    Pt c = at(r.uni() * perim, r.uni() * deep);
    double rr = F.D * (backlit ? r.range(0.35, 0.8) : r.range(0.35, 0.7));
    if (!near(c, rr)) continue;
    cairo_pattern_t* n = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, rr);
    Col nc = backlit ? (i % 3 == 0 ? hex("#ffd9a8") : i % 3 == 1 ? F.pal.glow : hex("#e7a8d8"))
                     : (i % 3 == 0 ? hex("#3f7fbf") : F.pal.at(2));
    double al = backlit ? 0.55 : 0.45;
    cairo_pattern_add_color_stop_rgba(n, 0, nc.r, nc.g, nc.b, al);
    cairo_pattern_add_color_stop_rgba(n, 1, nc.r, nc.g, nc.b, 0);
    cairo_set_source(cr, n);
    cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(n);
  }
  const int stars = int(perim * deep * (backlit ? 0.003 : 0.004) / (F.u * F.u));
  Col sc = hex("#ffffff");
  for (int i = 0; i < stars; ++i) {
    Pt p = at(r.uni() * perim, r.uni() * deep * 1.05);
    double rad = r.chance(0.9) ? r.range(0.6, 1.6) : r.range(2.0, 3.2);
    Col c = mix(sc, hex("#fff3c4"), r.uni());
    double al = r.range(0.5, 1.0);
    if (!near(p, rad)) continue;
    cairo_arc(cr, p.x, p.y, rad, 0, 2 * kPi);
    setCol(cr, c, al);
    cairo_fill(cr);
  }
  const int glints = int(perim / (F.D * (backlit ? 0.8 : 0.7)));
  for (int i = 0; i < glints; ++i) {
    Pt p = at(r.uni() * perim, r.uni() * deep);
    double rad = F.D * r.range(0.05, 0.11);
    if (near(p, rad)) sparkle(cr, p.x, p.y, rad, hex(backlit ? "#ffffff" : "#fff4c8"));
  }
}

// Stars round the whole band of a frame, the same for every run: each run draws those in its
// rectangle (x, y, w, h).
void bandStars(FrameCtx& F, double x, double y, double w, double h, double density, Col c) {
  Rng r("etoiles", "field");
  const double perim = 2.0 * (F.W + F.H), deep = std::max({F.sideD(Top), F.sideD(Right), F.sideD(Bottom), F.sideD(Left)});
  const int n = int(perim * deep * density);
  for (int i = 0; i < n; ++i) {
    double t = r.uni() * perim, d = r.uni() * deep * 1.05;
    Pt p;
    if (t < F.W) p = {t, d};
    else if ((t -= F.W) < F.H) p = {F.W - d, t};
    else if ((t -= F.H) < F.W) p = {F.W - t, F.H - d};
    else p = {d, F.H - (t - F.W)};
    double rad = r.chance(0.9) ? r.range(0.6, 1.6) : r.range(2.0, 3.2);
    Col sc = mix(c, hex("#fff3c4"), r.uni());
    double al = r.range(0.5, 1.0);
    if (p.x < x - rad || p.x > x + w + rad || p.y < y - rad || p.y > y + h + rad) continue;
    cairo_arc(F.cr, p.x, p.y, rad, 0, 2 * kPi);
    setCol(F.cr, sc, al);
    cairo_fill(F.cr);
  }
}

}  // namespace

std::vector<Family> natureFamilies() {
  std::vector<Family> T;

  // Wild garden: ferns, grasses, wildflowers, mushrooms and a fox peeking out. Along the
  // runs, clumps of fern and grass grow in from the edge at uneven gaps under the vine, so
  // the sides are undergrowth rather than a dotted line; the fox and the hedgehog sit on
  // grass at the bottom, butterflies take the top corner. À contre-jour stays green and lit.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  // Every fourth bloom a little posy: a daisy and a smaller wildflower beside it.
                  if (i % 4 == 3) {
                    flower(cr, r, x + rad * 0.45, y - rad * 0.3, rad * 0.5, 5, p.at(size_t(i + 1)), hex("#f6d55c"), 0.75);
                    flower(cr, r, x - rad * 0.2, y + rad * 0.2, rad * 0.7, 12, hex("#fbf6ee"), hex("#f1c232"), 0.35);
                  } else if (i % 2) flower(cr, r, x, y, rad * 0.8, 12, hex("#fbf6ee"), hex("#f1c232"), 0.35);
                  else flower(cr, r, x, y, rad * 0.8, 5, p.at(size_t(i)), hex("#f6d55c"), 0.75);
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  if (r.chance(0.4)) fern(cr, r, x, y, len * 1.6, a, p.leaf);
                  else leaf(cr, x, y, len, a, mix(p.leaf, hex("#7a8f3a"), r.uni()), 0.3);
                },
                [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
                  // A creature of the undergrowth, drawn in the garden's own flat style: on the
                  // ground at the bottom, on the wing higher up.
                  bool corner = s > F.D * 0.5;
                  bool ground = y > F.H - F.D * 1.6;
                  Col grass = hex("#4f7a34");
                  if (ground) {
                    double feet = F.H - F.D * 0.3;
                    if (corner && r.chance(0.65)) {
                      fox(F.cr, x, feet - s * 1.25 * 0.42, s * 1.25, r.chance(0.5));
                      for (int k = -1; k <= 1; ++k) grassTuft(F.cr, r, x + k * s * 0.35, feet + s * 0.05, s * 0.35, grass);
                    } else if (corner) {
                      owl(F.cr, x, feet - s * 1.1 * 0.42, s * 1.1);
                    } else {
                      hedgehog(F.cr, r, x, feet - s * 1.3 * 0.2, s * 1.3, r.chance(0.5));
                      grassTuft(F.cr, r, x + s * 0.3, feet + s * 0.05, s * 0.3, grass);
                    }
                  } else if (corner) {
                    butterfly(F.cr, r, x, y, s * 0.55, r.range(-0.4, 0.4), hex("#e8a23c"), hex("#8e6cc0"));
                    butterfly(F.cr, r, x + s * 0.55, y - s * 0.35, s * 0.38, r.range(-0.6, 0.2), hex("#d2566e"), hex("#f6d55c"));
                  } else if (r.chance(0.5)) {
                    ladybird(F.cr, x, y, s * 0.6, r.range(0, 2 * kPi));
                  } else {
                    bee(F.cr, x, y, s * 0.7, r.range(-0.5, 0.5));
                  }
                },
                1.1, 0.24, 0.35};
    b.underlay = [](FrameCtx& F, const Seg& s, Rng& r) {
      Pt in = s.side == Top ? Pt{0, 1} : s.side == Bottom ? Pt{0, -1} : s.side == Left ? Pt{1, 0} : Pt{-1, 0};
      double inA = std::atan2(in.y, in.x);
      auto pts = F.sideLine(s, F.D * 0.05, r, F.D * 0.03);
      double step = F.D * 0.1, next = F.D * r.range(0.1, 0.6);
      alongPath(pts, step, 0, [&](Pt p, double, int i) {
        double at = i * step;
        if (at < next) return;
        next = at + F.D * r.range(0.45, 1.5);
        int n = r.irange(2, 4);
        for (int k = 0; k < n; ++k) {
          Col c = mix(hex("#3f6e2c"), hex("#7a9a3a"), r.uni());
          fern(F.cr, r, p.x, p.y, F.D * r.range(0.45, 0.9), inA + r.range(-0.8, 0.8), c);
        }
        if (s.side != Bottom) return;
        // Toadstools grow on the ground only, at the foot of the ferns.
        if (r.chance(0.35)) {
          double mx = p.x + F.D * r.range(-0.3, 0.3);
          mushroom(F.cr, mx, F.H - F.D * 0.25, F.D * r.range(0.16, 0.24), hex("#c0392b"));
        }
        if (r.chance(0.5)) grassTuft(F.cr, r, p.x, p.y, F.D * r.range(0.35, 0.6), hex("#5a8a3a"));
      });
    };
    Family f = botanical("foret", pal({"#8e6cc0", "#e8a23c", "#d2566e"}, "#3f6e2c", "#b58b3a", "#1f2a18", "#fff0b8"), b);
    f.warmBacklight = true;
    T.push_back(f);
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
      // Nebulae and stars belong to the whole frame, not to each run, so that where two
      // runs meet in a corner they go on across the join.
      cairo_save(cr);
      cairo_rectangle(cr, x, y, w, h);
      cairo_clip(cr);
      spaceField(F, x, y, w, h, false);
      // Along the run, away from the corners' clusters: now a small planet, now a comet,
      // now a constellation in gold.
      {
        auto pts = F.sideLine(s, F.D * 0.5, r, F.D * 0.12);
        alongPath(pts, F.D * 2.6, F.D * r.range(1.0, 1.8), [&](Pt p, double ang, int i) {
          double cx = std::min(p.x, F.W - p.x), cy = std::min(p.y, F.H - p.y);
          if (cx < F.D * 2.4 && cy < F.D * 2.4) return;
          double k = F.D * r.range(0.14, 0.2);
          switch (i % 3) {
            case 0: {
              Col pc = r.chance(0.5) ? hex("#6f9fe6") : hex("#d9725a");
              cairo_arc(cr, p.x, p.y, k, 0, 2 * kPi);
              fillRadial(cr, pc, p.x, p.y, k, 0.35, 0.45);
              cairo_fill(cr);
              break;
            }
            case 1: {
              double dir = ang + r.range(-0.5, 0.5);
              Pt tail = p + polar(F.D * 0.55, dir);
              cairo_pattern_t* g = cairo_pattern_create_linear(p.x, p.y, tail.x, tail.y);
              cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
              cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.85, 1, 0);
              Pt n = polar(F.D * 0.05, dir + kPi / 2);
              cairo_move_to(cr, p.x + n.x, p.y + n.y);
              cairo_line_to(cr, tail.x, tail.y);
              cairo_line_to(cr, p.x - n.x, p.y - n.y);
              cairo_close_path(cr);
              cairo_set_source(cr, g);
              cairo_fill(cr);
              cairo_pattern_destroy(g);
              cairo_arc(cr, p.x, p.y, F.D * 0.05, 0, 2 * kPi);
              setCol(cr, hex("#ffffff"));
              cairo_fill(cr);
              break;
            }
            default: {
              std::vector<Pt> c{p};
              for (int j = 0; j < 4; ++j) {
                Pt q = c.back() + polar(F.D * r.range(0.14, 0.24), r.range(0, 2 * kPi));
                q.x = std::clamp(q.x, x + 6, x + w - 6);
                q.y = std::clamp(q.y, y + 6, y + h - 6);
                c.push_back(q);
              }
              cairo_move_to(cr, c[0].x, c[0].y);
              for (auto& q : c) cairo_line_to(cr, q.x, q.y);
              setCol(cr, hex("#e8c45a"), 0.85);
              cairo_set_line_width(cr, std::max(1.2, F.D * 0.018));
              cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
              cairo_stroke(cr);
              for (auto& q : c) star(cr, q.x, q.y, F.D * 0.045, 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
            }
          }
        });
      }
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
      spaceField(F, x, y, w, h, true);
      cairo_restore(cr);
      (void)r;
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      cairo_t* cr = F.cr;
      if (F.L->segs.empty()) {
        // A corner piece on its own carries its own patch of night: a nebula spreading from
        // the corner and fading out, full of stars, round the planet.
        double R = a.size * 1.22;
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
        for (int i = 0; i < 14; ++i) {
          Pt q = Pt{a.x, a.y} + polar(R * r.range(0.15, 0.8), r.range(a.a0, a.a1));
          double rr = R * r.range(0.15, 0.32);
          cairo_pattern_t* n = cairo_pattern_create_radial(q.x, q.y, 0, q.x, q.y, rr);
          Col nc = i % 3 == 0 ? hex("#3f7fbf") : F.pal.at(2);
          cairo_pattern_add_color_stop_rgba(n, 0, nc.r, nc.g, nc.b, 0.5);
          cairo_pattern_add_color_stop_rgba(n, 1, nc.r, nc.g, nc.b, 0);
          cairo_set_source(cr, n);
          cairo_paint(cr);
          cairo_pattern_destroy(n);
        }
        for (int i = 0; i < 260; ++i) {
          double t = std::sqrt(r.uni());
          Pt q = Pt{a.x, a.y} + polar(R * 0.9 * t, r.range(a.a0, a.a1));
          cairo_arc(cr, q.x, q.y, R * r.range(0.003, 0.008), 0, 2 * kPi);
          setCol(cr, hex("#ffffff"), r.range(0.5, 1.0));
          cairo_fill(cr);
        }
        for (int i = 0; i < 16; ++i) {
          Pt q = Pt{a.x, a.y} + polar(R * r.range(0.2, 0.85), r.range(a.a0, a.a1));
          sparkle(cr, q.x, q.y, R * r.range(0.02, 0.045), hex("#fff4c8"));
        }
        // A small constellation joined by threads of light, and a comet with its tail.
        {
          Pt c0 = Pt{a.x, a.y} + polar(R * 0.62, (a.a0 + a.a1) / 2 + 0.25);
          std::vector<Pt> pts{c0};
          for (int i = 0; i < 4; ++i) pts.push_back(pts.back() + polar(R * r.range(0.07, 0.12), r.range(0, 2 * kPi)));
          cairo_move_to(cr, pts[0].x, pts[0].y);
          for (auto& q : pts) cairo_line_to(cr, q.x, q.y);
          setCol(cr, hex("#cfe0ff"), 0.85);
          cairo_set_line_width(cr, std::max(1.5, R * 0.006));
          cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
          cairo_stroke(cr);
          for (auto& q : pts) star(cr, q.x, q.y, R * 0.018, 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
          Pt head = Pt{a.x, a.y} + polar(R * 0.5, a.a0 + 0.35);
          double dir = (a.a0 + a.a1) / 2 + kPi;
          Pt tail = head + polar(R * 0.26, dir - 0.5);
          cairo_pattern_t* g = cairo_pattern_create_linear(head.x, head.y, tail.x, tail.y);
          cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
          cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.85, 1, 0);
          Pt n = polar(R * 0.022, dir - 0.5 + kPi / 2);
          cairo_move_to(cr, head.x + n.x, head.y + n.y);
          cairo_line_to(cr, tail.x, tail.y);
          cairo_line_to(cr, head.x - n.x, head.y - n.y);
          cairo_close_path(cr);
          cairo_set_source(cr, g);
          cairo_fill(cr);
          cairo_pattern_destroy(g);
          cairo_arc(cr, head.x, head.y, R * 0.022, 0, 2 * kPi);
          setCol(cr, hex("#ffffff"));
          cairo_fill(cr);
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
      // A ringed planet stays whole inside the frame, its ring clear of the edges.
      if (kind == 0 && a.role == Role::Corner) {
        rr = std::min(rr, F.D * 0.5);
        c.x = a.x < F.W / 2 ? std::max(c.x, rr * 1.85) : std::min(c.x, F.W - rr * 1.85);
        c.y = a.y < F.H / 2 ? std::max(c.y, rr * 1.15) : std::min(c.y, F.H - rr * 1.15);
      }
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

  // Wild life of the savanna (families/savanna.cpp).
  T.push_back(savannaFamily());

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

  // Lake and mountains (families/mountains.cpp).
  T.push_back(mountainFamily());

  // Autumn leaves: a twig garland of maple and oak leaves in every shade from gold to
  // rust, with berries; the corners fan their leaves inside the frame and hang an oak sprig
  // with acorns; a hedgehog or a toadstool only where there is ground, along the bottom.
  // À contre-jour keeps the leaves warm, their rims lit by the low sun.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  if (i % 3 == 2) berryCluster(cr, r, x, y, rad * 0.3, hex("#b3261e"));
                  else mapleLeaf(cr, x, y, rad * 1.3, r.range(-1, 1), p.at(size_t(i)));
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  if (r.chance(0.5)) oakLeaf(cr, x, y, len, a, p.at(size_t(r.irange(0, 3))));
                  else mapleLeaf(cr, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5, len * 0.5, a + kPi / 2,
                                 p.at(size_t(r.irange(0, 3))));
                },
                [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
                  bool corner = s > F.D * 0.5;
                  bool ground = y > F.H - F.D * 1.3;
                  if (corner) acornSprig(F.cr, r, x, y - s * 0.3, s * 0.9, kPi / 2 + r.range(-0.4, 0.4), hex("#b5651d"));
                  else if (ground && r.chance(0.5)) mushroom(F.cr, x, F.H - F.D * 0.35, s * 0.4, hex("#b8452a"));
                  else if (ground) hedgehog(F.cr, r, x, F.H - F.D * 0.55, s * 1.3, r.chance(0.5));
                  else acorn(F.cr, x, y, s * 0.8, kPi / 2 + r.range(-0.8, 0.8));
                },
                0.8, 0.3, 0.3};
    b.fanOver = -0.22;
    b.fanInset = 0.08;
    Family f = botanical("automne", pal({"#d9531e", "#e8a33d", "#a83a1f", "#c8782e"}, "#b5651d", "#c88a2e", "#3a1d0e",
                                        "#ffd27a"),
                         b);
    f.warmBacklight = true;
    T.push_back(f);
  }

  // Winter forest (families/winter.cpp).
  T.push_back(winterFamily());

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
      glowBand(F, s, r, F.D * 0.95, F.D * 0.1, F.D * 1.05, hex("#f26b4f"), 0.45, hex("#f9a94b"), hex("#ffe9a8"));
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
      // One night round the whole band: its tone runs across the frame, and the stars are laid
      // out once, so that two runs meeting in a corner go on across the join.
      cairo_rectangle(cr, x, y, w, h);
      fillLinear(cr, F.pal.at(0), F.pal.at(1), 0, 0, F.W, F.H);
      cairo_fill(cr);
      bandStars(F, x, y, w, h, 0.003 / (F.u * F.u), F.pal.at(3));
      innerEdgeLine(F, s, withAlpha(F.pal.at(2), 0.85), std::max(1.2, F.D * 0.025));
      // Constellations: the real figures of the night sky, turned a little, one after another
      // along the run, their brightest stars drawn larger.
      struct Figure {
        std::vector<Pt> stars;  // in a unit box
        std::vector<std::pair<int, int>> lines;
        std::vector<int> bright;
      };
      static const std::vector<Figure> figures = {
          // The Plough
          {{{0, 0.35}, {0.22, 0.3}, {0.4, 0.38}, {0.55, 0.45}, {0.62, 0.7}, {0.9, 0.75}, {0.95, 0.45}},
           {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 3}},
           {3, 5, 6}},
          // Cassiopeia
          {{{0, 0.3}, {0.25, 0.7}, {0.5, 0.4}, {0.72, 0.75}, {1, 0.35}}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, {1, 2}},
          // Orion
          {{{0.2, 0}, {0.75, 0.05}, {0.38, 0.45}, {0.5, 0.48}, {0.62, 0.51}, {0.15, 0.95}, {0.85, 1}},
           {{0, 2}, {1, 4}, {2, 3}, {3, 4}, {2, 5}, {4, 6}, {0, 1}},
           {0, 6, 3}},
          // The Southern Cross
          {{{0.5, 0}, {0.5, 1}, {0.15, 0.45}, {0.8, 0.4}, {0.62, 0.68}}, {{0, 1}, {2, 3}}, {0, 1, 3}},
          // Leo
          {{{0.05, 0.75}, {0.35, 0.6}, {0.3, 0.3}, {0.15, 0.15}, {0.2, 0.0}, {0.7, 0.55}, {0.95, 0.8}, {0.65, 0.85}},
           {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 5}, {5, 6}, {6, 7}, {7, 0}},
           {0, 6}},
      };
      auto pts = F.sideLine(s, F.D * 0.5, r, F.D * 0.08);
      int first = r.irange(0, int(figures.size()) - 1);
      alongPath(pts, F.D * 1.7, F.D * r.range(0.5, 1.2), [&](Pt p, double, int i) {
        const Figure& fg = figures[size_t((first + i) % int(figures.size()))];
        double size = F.D * r.range(0.62, 0.78), turn = r.range(-0.5, 0.5);
        std::vector<Pt> at;
        for (auto& q : fg.stars) {
          Pt d{(q.x - 0.5) * size, (q.y - 0.5) * size};
          Pt e{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
          Pt c = p + e;
          c.x = std::clamp(c.x, x + 5, x + w - 5);
          c.y = std::clamp(c.y, y + 5, y + h - 5);
          at.push_back(c);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (auto& l : fg.lines) {
          cairo_move_to(cr, at[size_t(l.first)].x, at[size_t(l.first)].y);
          cairo_line_to(cr, at[size_t(l.second)].x, at[size_t(l.second)].y);
        }
        setCol(cr, F.pal.at(3), 0.8);
        cairo_set_line_width(cr, std::max(1.5, F.D * 0.016));
        cairo_stroke(cr);
        for (size_t k = 0; k < at.size(); ++k) {
          bool big = std::count(fg.bright.begin(), fg.bright.end(), int(k)) > 0;
          star(cr, at[k].x, at[k].y, F.D * (big ? 0.075 : 0.048), 4, 0.35, 0, F.pal.at(2));
        }
      });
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
      // Turned round, the weight moves from the standing canes to the poles: one cane on
      // each side, the poles along the top and the bottom doubled and hung with leaves.
      const bool inv = F.L->inverted;
      // The canes lie on a strip of rice paper, so that the band is one piece, not sticks
      // laid on the picture.
      cairo_rectangle(cr, x, y, w, h);
      setCol(cr, hex("#efe7d0"));
      cairo_fill(cr);
      for (int i = 0; i < int((w + h) * 1.5 / F.D); ++i) {
        double fx = x + r.uni() * w, fy = y + r.uni() * h, fl = F.D * r.range(0.1, 0.3), fa = r.range(0, kPi);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + std::cos(fa) * fl, fy + std::sin(fa) * fl);
      }
      setCol(cr, hex("#d9ccaa"), 0.6);
      cairo_set_line_width(cr, std::max(0.6, F.D * 0.006));
      cairo_stroke(cr);
      if (s.side == Left || s.side == Right) {
        int canes = inv ? 1 : 3;
        for (int k = 0; k < canes; ++k) {
          double sx = inv ? x + w * 0.5 : x + w * (0.2 + 0.3 * k) + r.range(-0.05, 0.05) * w;
          bambooStalk(cr, r, sx, y - 10, y + h + 10, F.D * (inv ? 0.2 : 0.24 - 0.04 * k), mix(F.pal.at(0), F.pal.at(1), k / 2.0));
        }
      } else {
        // A horizontal bamboo pole (two, turned round) with leaves tied on.
        for (int k = 0; k < (inv ? 2 : 1); ++k) {
          cairo_save(cr);
          double cy = s.side == Top ? y + h * (inv ? 0.25 + 0.4 * k : 0.35) : y + h * (inv ? 0.75 - 0.4 * k : 0.65);
          cairo_translate(cr, x, cy);
          cairo_rotate(cr, -kPi / 2);
          bambooStalk(cr, r, 0, 0, w, F.D * (k ? 0.2 : 0.26), mix(F.pal.at(0), F.pal.at(1), 0.5 * k));
          cairo_restore(cr);
        }
      }
      // Sprigs off the canes: a short twig with narrow leaves hanging one after another along
      // it, never fanned out from one point.
      auto pts = F.sideLine(s, F.D * 0.55, r, F.D * 0.1);
      alongPath(pts, F.D * (inv ? 0.55 : 0.7), F.D * 0.3, [&](Pt p, double a, int i) {
        double sd = i % 2 ? 1 : -1;
        double twigA = a + sd * r.range(0.5, 0.8);
        Pt tip = p + polar(F.D * 0.32, twigA);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, tip.x, tip.y);
        setCol(cr, darken(F.pal.at(1), 0.2));
        cairo_set_line_width(cr, std::max(1.0, F.D * 0.014));
        cairo_stroke(cr);
        int n = r.irange(2, 3);
        for (int k = 0; k < n; ++k) {
          Pt q = p + (tip - p) * (0.35 + 0.3 * k);
          // Bamboo leaves hang: each turns down from the twig, alternately to either side.
          double la = twigA + (k % 2 ? 0.7 : -0.7);
          la = std::atan2(std::sin(la) + 0.9, std::cos(la));
          leaf(cr, q.x, q.y, F.D * r.range(0.34, 0.46), la, mix(F.pal.leaf, hex("#9cc45a"), r.uni()), 0.17, true);
        }
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.28);
      if (a.main) {
        // A red seal of a sun inside an ensō: one brush stroke, thick where the brush lands,
        // thinning as it goes round, lifting dry before it closes.
        double rr = a.size * 0.14;
        cairo_arc(F.cr, c.x, c.y, rr, 0, 2 * kPi);
        fillRadial(F.cr, hex("#c8402e"), c.x, c.y, rr, 0.15, 0.2);
        cairo_fill(F.cr);
        double a0 = r.range(0, 2 * kPi), sweep = r.range(5.4, 5.8), R = rr * 1.45;
        const int n = 60;
        cairo_move_to(F.cr, c.x + std::cos(a0) * (R + rr * 0.14), c.y + std::sin(a0) * (R + rr * 0.14));
        for (int i = 0; i <= n; ++i) {
          double t = double(i) / n, ang = a0 + sweep * t, half = rr * (0.2 * (1 - t) * (1 - t) + 0.02) * (1 + 0.15 * std::sin(t * 17));
          cairo_line_to(F.cr, c.x + std::cos(ang) * (R + half), c.y + std::sin(ang) * (R + half));
        }
        for (int i = n; i >= 0; --i) {
          double t = double(i) / n, ang = a0 + sweep * t, half = rr * (0.2 * (1 - t) * (1 - t) + 0.02);
          cairo_line_to(F.cr, c.x + std::cos(ang) * (R - half), c.y + std::sin(ang) * (R - half));
        }
        cairo_close_path(F.cr);
        setCol(F.cr, hex("#2b2a24"), 0.92);
        cairo_fill(F.cr);
        // Dry-brush streaks where the ink runs out.
        cairo_set_line_cap(F.cr, CAIRO_LINE_CAP_ROUND);
        for (int k = -1; k <= 1; ++k) {
          double off = k * rr * 0.05, ang1 = a0 + sweep * r.range(0.72, 0.82), ang2 = a0 + sweep * r.range(0.95, 1.03);
          cairo_arc(F.cr, c.x, c.y, R + off, ang1, ang2);
          setCol(F.cr, hex("#2b2a24"), 0.55);
          cairo_set_line_width(F.cr, std::max(0.6, rr * 0.018));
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

  // Shells: families/shells.cpp.
  T.push_back(tideShells());

  // Snowflakes: a fall of snow crystals of four kinds (fern, plate, stellar, sector) at
  // three distances, big near flakes, smaller ones and fine flecks, scattered at uneven
  // spacing across the band over a soft drift of snow along the outer edge. White flakes
  // carry an ice-blue rim so that they keep their weight over a dark picture. Each corner
  // holds one large star flake with a few smaller ones set round it, clear of each other.
  {
    Family f;
    f.prefix = "neige";
    f.pal = pal({"#ffffff", "#e8f4fc", "#cfe6f7", "#9cc8e8"}, "#b8d8ee", "#dff0fb", "#18324a", "#e8f6ff");
    f.depth = 0.14;
    struct Flake {
      Pt p;
      double r;
    };
    // Places a crystal unless it would overlap one already there.
    auto place = [](FrameCtx& F, Rng& r, std::vector<Flake>& at, Pt p, double rad, bool force) {
      for (auto& o : at)
        if (std::hypot(o.p.x - p.x, o.p.y - p.y) < (o.r + rad) * 0.92) {
          if (!force) return false;
        }
      at.push_back({p, rad});
      Col rims[] = {hex("#7fa9cf"), hex("#6b96c2"), hex("#8db6d8")};
      Col rim = rims[r.irange(0, 2)];
      if (rad < F.D * 0.07) snowSparkle(F.cr, p.x, p.y, rad, F.pal.at(size_t(r.irange(0, 1))), rim);
      else crystalFlake(F.cr, r, p.x, p.y, rad, F.pal.at(size_t(r.irange(0, 2))), rim, r.irange(0, 3));
      return true;
    };
    auto inward = [](Side s) { return s == Top ? Pt{0, 1} : s == Bottom ? Pt{0, -1} : s == Left ? Pt{1, 0} : Pt{-1, 0}; };
    f.seg = [place, inward](FrameCtx& F, const Seg& s, Rng& r) {
      Pt in = inward(s.side);
      auto edge = F.sideLine(s, F.D * 0.05, r, F.D * 0.08);
      Rng dr = r.sub("drift");
      std::vector<Pt> lumps;
      alongPath(edge, F.D * 0.22, F.D * dr.range(0, 0.2), [&](Pt p, double, int) { lumps.push_back(p - in * (F.D * 0.08)); });
      snowDrift(F.cr, dr, lumps, F.D * 0.22, hex("#f4f9fd"), hex("#a9c2da"), in);
      std::vector<Flake> at;
      auto line = F.sideLine(s, 0, r, 0);
      // Near flakes first, then the ones between, then flecks in what is left.
      struct Tier {
        double every, lo, hi, depthLo, depthHi;
      } tiers[] = {{1.35, 0.24, 0.32, 0.3, 0.52}, {0.55, 0.11, 0.18, 0.15, 0.7}, {0.4, 0.02, 0.06, 0.1, 1.0}};
      for (auto& tr : tiers) {
        alongPath(line, F.D * tr.every, F.D * r.range(0, tr.every), [&](Pt p, double ang, int) {
          Pt q = p + in * (F.D * r.range(tr.depthLo, tr.depthHi)) + polar(F.D * r.range(-0.4, 0.4) * tr.every, ang);
          place(F, r, at, q, F.D * r.range(tr.lo, tr.hi), false);
        });
      }
    };
    f.anchor = [place](FrameCtx& F, const Anchor& a, Rng& r) {
      std::vector<Flake> at;
      double S = a.size;
      if (a.role == Role::Corner) {
        double bis = (a.a0 + a.a1) / 2;
        Pt o{a.x, a.y};
        // Snow banked into the corner, along both edges.
        std::vector<Pt> lumps;
        for (int k = 0; k < 6; ++k) {
          lumps.push_back(o + polar(F.D * 0.25 * k, a.a0 - 0.05));
          lumps.push_back(o + polar(F.D * 0.25 * k, a.a1 + 0.05));
        }
        snowDrift(F.cr, r, lumps, F.D * 0.24, hex("#f4f9fd"), hex("#a9c2da"), polar(1, (a.a0 + a.a1) / 2));
        place(F, r, at, o + polar(S * 0.3, bis + r.range(-0.12, 0.12)), S * (a.main ? 0.22 : 0.19), true);
        for (int k = 0; k < 14; ++k) {
          double ang = a.a0 + 0.08 + (a.a1 - a.a0 - 0.16) * r.uni();
          double d = S * r.range(0.45, 0.8);
          place(F, r, at, o + polar(d, ang), S * (k < 5 ? r.range(0.07, 0.11) : r.range(0.02, 0.045)), false);
        }
      } else {
        double dir = a.role == Role::Crown ? 1 : -1;
        place(F, r, at, {a.x, a.y + dir * S * 0.17}, S * 0.16, true);
        for (int k = 0; k < 14; ++k) {
          double t = r.range(-1, 1);
          Pt p{a.x + t * S * 1.1, a.y + dir * S * r.range(0.06, 0.3) * (1.0 - 0.4 * std::abs(t))};
          place(F, r, at, p, S * (k < 6 ? r.range(0.06, 0.1) : r.range(0.02, 0.04)), false);
        }
      }
    };
    f.cap = [place](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      // The fall thins out past the run's end: smaller flakes, further apart.
      std::vector<Flake> fl;
      for (int k = 0; k < 6; ++k) {
        Pt p = at + polar(F.D * (0.1 + 0.22 * k), out + r.range(-0.6, 0.6));
        place(F, r, fl, p, F.D * (k < 2 ? r.range(0.14, 0.2) : r.range(0.03, 0.06)), k == 0);
      }
    };
    f.spray = [place](FrameCtx& F, const Anchor& a, Rng& r) {
      std::vector<Flake> fl;
      for (int k = 0; k < 8; ++k) {
        double ang = a.a0 + 0.1 + (a.a1 - a.a0 - 0.2) * (k + r.uni()) / 8.0;
        place(F, r, fl, Pt{a.x, a.y} + polar(a.size * r.range(0.55, 0.95), ang), a.size * r.range(0.04, 0.08), false);
      }
    };
    T.push_back(f);
  }
  return T;
}

}  // namespace art::table
