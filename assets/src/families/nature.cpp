// Nature and the sky: forest, space, savanna, sea, mountains, the seasons, birds, bamboo, shells, stars.
#include "families/builders.h"
#include "families/nightsky.h"
#include "families/scenes.h"
#include "families/sides.h"
#include "motifs/acorns.h"
#include "motifs/beach.h"

namespace art::table {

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

  // Starry universe (families/nightsky.cpp).
  T.push_back(spaceFamily());

  // Wild life of the savanna (families/savanna.cpp).
  T.push_back(savannaFamily());

  // Turquoise shore (families/shore.cpp).
  T.push_back(shoreFamily());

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

  // Constellations (families/nightsky.cpp).
  T.push_back(constellationFamily());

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
      // Washi: long kozo strands wandering through the sheet, darker and paler ones, and a few
      // short flecks of bark.
      cairo_save(cr);
      cairo_rectangle(cr, x, y, w, h);
      cairo_clip(cr);
      for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < int((w + h) * 1.6 / F.D); ++i) {
          double fx = x + r.uni() * w, fy = y + r.uni() * h, fl = F.D * r.range(0.25, 0.7), fa = r.range(0, kPi);
          double bend = fl * r.range(-0.35, 0.35);
          Pt a{fx, fy}, e = a + polar(fl, fa), n = polar(bend, fa + kPi / 2);
          Pt m0 = a + (e - a) * 0.33 + n, m1 = a + (e - a) * 0.66 - n * 0.5;
          cairo_move_to(cr, a.x, a.y);
          cairo_curve_to(cr, m0.x, m0.y, m1.x, m1.y, e.x, e.y);
        }
        setCol(cr, pass ? hex("#fcf9ee") : hex("#c9b78c"), pass ? 0.75 : 0.55);
        cairo_set_line_width(cr, std::max(0.5, F.D * (pass ? 0.009 : 0.005)));
        cairo_stroke(cr);
      }
      for (int i = 0; i < int((w + h) * 0.5 / F.D); ++i) {
        double fx = x + r.uni() * w, fy = y + r.uni() * h, fl = F.D * r.range(0.02, 0.05), fa = r.range(0, kPi);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + std::cos(fa) * fl, fy + std::sin(fa) * fl);
      }
      setCol(cr, hex("#8a7550"), 0.45);
      cairo_set_line_width(cr, std::max(0.6, F.D * 0.01));
      cairo_stroke(cr);
      cairo_restore(cr);
      if (s.side == Left || s.side == Right) {
        int canes = inv ? 1 : 3;
        for (int k = 0; k < canes; ++k) {
          // One thick culm and two thinner ones, not a stack of equals.
          static const double pos[3] = {0.23, 0.52, 0.79}, dia[3] = {0.31, 0.15, 0.22};
          double sx = inv ? x + w * 0.5 : x + w * pos[k] + r.range(-0.03, 0.03) * w;
          bambooStalk(cr, r, sx, y - 10, y + h + 10, F.D * (inv ? 0.2 : dia[k]), mix(F.pal.at(0), F.pal.at(1), k / 2.0));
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
        // Sprays of their own sizes: a sparse twig of two, a fuller one of four, now and then a
        // big one; some leaves turn their darker undersides.
        const bool big = r.chance(0.25);
        const int n = big ? 4 : r.irange(2, 3);
        const double reach = F.D * (big ? 0.36 : r.range(0.26, 0.33)), ls = big ? 1.05 : r.range(0.82, 0.98);
        Pt tip = p + polar(reach, twigA);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, tip.x, tip.y);
        setCol(cr, darken(F.pal.at(1), 0.2));
        cairo_set_line_width(cr, std::max(1.0, F.D * 0.014));
        cairo_stroke(cr);
        for (int k = 0; k < n; ++k) {
          Pt q = p + (tip - p) * (0.3 + 0.7 * k / double(n));
          // Bamboo leaves hang: each turns down from the twig, alternately to either side.
          double la = twigA + (k % 2 ? 0.7 : -0.7) + r.range(-0.15, 0.15);
          la = std::atan2(std::sin(la) + 0.9, std::cos(la));
          Col lc = r.chance(0.3) ? darken(F.pal.leaf, 0.28) : mix(F.pal.leaf, hex("#9cc45a"), r.uni());
          leaf(cr, q.x, q.y, F.D * ls * r.range(0.32, 0.44), la, lc, r.range(0.14, 0.19), true);
        }
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.28);
      // Where the canes and the pole meet in a corner, a cord lashes them together.
      const int ck = int(std::lround(a.a0 / (kPi / 2))) % 4;
      if (a.role == Role::Corner && table::cornerMeets(F, ck)) {
        const double dl = F.sideD(ck == 0 || ck == 3 ? Left : Right), dv = F.sideD(ck <= 1 ? Top : Bottom);
        Pt lp{ck == 0 || ck == 3 ? dl * 0.5 : F.W - dl * 0.5, ck <= 1 ? dv * 0.35 : F.H - dv * 0.35};
        const double ls = std::min(dl, dv) * 0.2;
        cairo_set_line_cap(F.cr, CAIRO_LINE_CAP_ROUND);
        for (int pass = 0; pass < 2; ++pass)
          for (int d = 0; d < 2; ++d)
            for (int j = -1; j <= 1; ++j) {
              Pt ax = polar(1, kPi / 4 + d * kPi / 2), nx = polar(1, kPi * 3 / 4 + d * kPi / 2);
              Pt q = lp + nx * (j * ls * 0.32);
              cairo_move_to(F.cr, q.x - ax.x * ls, q.y - ax.y * ls);
              cairo_line_to(F.cr, q.x + ax.x * ls, q.y + ax.y * ls);
              setCol(F.cr, pass ? hex("#b08a5a") : hex("#5a3e22"));
              cairo_set_line_width(F.cr, ls * (pass ? 0.12 : 0.3));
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
        if (a.main && k == 1) continue;
        // Round the emblem the twigs leave its circle clear.
        Pt node = c0 + (c1 - c0) * (a.main ? (k ? 0.92 : 0.08) : 0.25 + 0.25 * k);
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
      if (a.main) {
        // A red seal of a sun inside an ensō: one brush stroke, thick where the brush lands,
        // thinning as it goes round, lifting dry before it closes.
        double rr = a.size * 0.14;
        // The cane passes behind a round of paper of its own, so the emblem stands clear.
        cairo_arc(F.cr, c.x, c.y, rr * 1.8, 0, 2 * kPi);
        fillRadial(F.cr, hex("#f6f0de"), c.x, c.y, rr * 1.8, 0.0, 0.06);
        cairo_fill(F.cr);
        cairo_arc(F.cr, c.x, c.y, rr * 1.8, 0, 2 * kPi);
        setCol(F.cr, hex("#d2c39c"), 0.5);
        cairo_set_line_width(F.cr, std::max(0.5, rr * 0.02));
        cairo_stroke(F.cr);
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
