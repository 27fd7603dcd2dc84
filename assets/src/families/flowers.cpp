// Flowers and foliage: roses, watercolour, lavender, peonies, graphic leaves, the English garden, butterflies.
#include "families/builders.h"

namespace art::table {

std::vector<Family> flowerFamilies() {
  std::vector<Family> T;

  // Roses: a climbing rose along the edge, the way it grows on a cane. Blooms come in knots of
  // one to three, open, turned aside or half-open cups, with buds, at uneven sizes and gaps;
  // the leaves are true rose leaves of serrated leaflets. Crimson, rose pink and deep wine
  // on fresh green. Backlit, the band is a warm evening light behind the canes, the blooms
  // lit at their rims.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  Col c = mix(p.at(size_t(i % 3 == 2 ? 1 : 0)), p.at(2), r.uni() * 0.35);
                  double k = r.range(0.75, 1.3);
                  int n = r.chance(0.35) ? 1 : r.chance(0.6) ? 2 : 3;
                  // The smaller ones first, so the main bloom sits over them.
                  for (int j = n - 1; j >= 1; --j) {
                    Pt q = Pt{x, y} + polar(rad * k * r.range(0.8, 1.15), r.range(0, 2 * kPi));
                    Col cj = mix(c, p.at(size_t(r.irange(0, 2))), 0.4);
                    if (r.chance(0.4)) bud(cr, r, q.x, q.y, rad * k * 0.45, r.range(-0.8, 0.8), cj, p.leaf);
                    else climbingRose(cr, r, q.x, q.y, rad * k * r.range(0.5, 0.7), cj, p.leaf, r.irange(1, 2));
                  }
                  int kind = i % 4 == 3 ? 2 : r.chance(0.4) ? 1 : 0;
                  climbingRose(cr, r, x + rad * r.range(-0.3, 0.3), y + rad * r.range(-0.3, 0.3), rad * k, c, p.leaf, kind);
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  roseLeafSpray(cr, r, x, y, len * r.range(0.95, 1.35), a, mix(p.leaf, p.leafDark, r.uni() * 0.5));
                },
                nullptr, 1.25, 0.34};
    Family f = botanical("roses", pal({"#c8324a", "#e0708a", "#8e1c32"}, "#4c7a38", "#c9a14a", "#3b1820", "#ffd9a0"), b);
    f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto outer = F.sideLine(s, 0, r, 0);
      auto inner = F.sideLine(s, F.D * 0.9, r, F.D * 0.08);
      double x, y, w, h;
      F.segRect(s, F.D * 1.0, x, y, w, h);
      cairo_pattern_t* g = skyGradient(x, y, w, h, s.side, hex("#f6b58e"), 0.5, hex("#fbd9b0"), hex("#fff4e2"));
      cairo_move_to(cr, outer[0].x, outer[0].y);
      for (auto& q : outer) cairo_line_to(cr, q.x, q.y);
      for (auto it = inner.rbegin(); it != inner.rend(); ++it) cairo_line_to(cr, it->x, it->y);
      cairo_close_path(cr);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      cairo_move_to(cr, inner[0].x, inner[0].y);
      for (auto& q : inner) cairo_line_to(cr, q.x, q.y);
      setCol(cr, hex("#e8b07a"), 0.9);
      cairo_set_line_width(cr, std::max(1.2, F.D * 0.03));
      cairo_stroke(cr);
    };
    T.push_back(f);
  }

  // Watercolour flowers: loose wet blooms with ragged pigment edges.
  {
    // Loose blossoms and leaves set about a pale wash along the edge, spattered with drops;
    // no stem and no outline: each shape is a wet glaze with its rim pooled darker.
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  watercolourBlossom(cr, r, x, y, rad * 1.25, p.at(size_t(i)), r.irange(5, 7));
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  watercolourLeaf(cr, r, x, y, len * 1.1, a, mix(p.leaf, hex("#8fb3a3"), r.uni()));
                },
                [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
                  watercolourSplatter(F.cr, r, x, y, s * 1.2, F.pal.at(size_t(r.irange(0, 3))));
                },
                0.95, 0.32, 0.7};
    b.drape = Botanical::Drape::Scatter;
    b.clusterScale = 1.1;
    b.underlay = [](FrameCtx& F, const Seg& s, Rng& r) {
      // A pale wash laid along the edge first, the blossoms painted into it.
      auto pts = F.sideLine(s, F.D * 0.35, r, F.D * 0.1);
      alongPath(pts, F.D * 0.55, 0, [&](Pt p, double ang, int i) {
        static const char* tints[] = {"#f6d3da", "#ddd6f0", "#fbe2c8", "#d3e9ef"};
        watercolourWashBlob(F.cr, r, p.x, p.y, F.D * r.range(0.45, 0.7), F.D * r.range(0.3, 0.45), ang, hex(tints[i % 4]),
                            0.8);
      });
    };
    Family f = botanical("aquarelle", pal({"#e48a9c", "#9b8ccf", "#f2a65a", "#6fb1c8"}, "#6e9c7a", "#c8a96a", "#3b3150"), b);
    f.watercolour = true;
    f.shadow = 0.0;
    // À contre-jour: a luminous wash of pale pigments along the band, lightest towards the
    // photo, its inner edge ragged and rimmed like dried paint, behind the blooms turned to
    // darker pigment.
    f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto outer = F.sideLine(s, 0, r, 0);
      auto inner = F.sideLine(s, F.D * 0.95, r, F.D * 0.07);
      auto wash = [&]() {
        cairo_move_to(cr, outer[0].x, outer[0].y);
        for (auto& q : outer) cairo_line_to(cr, q.x, q.y);
        for (auto it = inner.rbegin(); it != inner.rend(); ++it) cairo_line_to(cr, it->x, it->y);
        cairo_close_path(cr);
      };
      double x, y, w, h;
      F.segRect(s, F.D * 1.05, x, y, w, h);
      cairo_pattern_t* g = skyGradient(x, y, w, h, s.side, hex("#f4c9cf"), 0.45, hex("#fbe6d6"), hex("#fffaf0"));
      wash();
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      // Blooms of wet colour inside the wash.
      cairo_save(cr);
      wash();
      cairo_clip(cr);
      static const char* tints[] = {"#f2a2b6", "#c3b2ec", "#f9c48e", "#a9d6e6"};
      for (int i = 0; i < int((w + h) / (F.D * 0.6)); ++i) {
        double cx = x + r.uni() * w, cy = y + r.uni() * h * 0.8, rr = F.D * r.range(0.3, 0.6);
        if (s.side == Bottom) cy = y + h - (cy - y);
        if (s.side == Left || s.side == Right) {
          cx = x + r.uni() * w * 0.8;
          cy = y + r.uni() * h;
          if (s.side == Right) cx = x + w - (cx - x);
        }
        cairo_pattern_t* n = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rr);
        Col nc = hex(tints[i % 4]);
        cairo_pattern_add_color_stop_rgba(n, 0, nc.r, nc.g, nc.b, 0.75);
        cairo_pattern_add_color_stop_rgba(n, 0.7, nc.r, nc.g, nc.b, 0.45);
        cairo_pattern_add_color_stop_rgba(n, 1, nc.r, nc.g, nc.b, 0);
        cairo_set_source(cr, n);
        cairo_arc(cr, cx, cy, rr, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(n);
      }
      // Pigment pooled along the dried edge.
      cairo_move_to(cr, inner[0].x, inner[0].y);
      for (auto& q : inner) cairo_line_to(cr, q.x, q.y);
      setCol(cr, hex("#e7b9c4"), 0.8);
      cairo_set_line_width(cr, std::max(2.0, F.D * 0.05));
      cairo_stroke(cr);
      cairo_restore(cr);
    };
    T.push_back(f);
  }

  // Butterflies: fluttering among small flowers on a fine vine.
  T.push_back(botanical(
      "papillons", pal({"#f08bb3", "#f7b538", "#6fa8dc", "#9b6fd6"}, "#6b9a4a", "#d8b34a", "#2c2220"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         if (i % 2 == 0) butterfly(cr, r, x, y, rad * 1.9, r.range(-0.6, 0.6), p.at(size_t(i / 2)), p.at(size_t(i / 2 + 1)));
         else flower(cr, r, x, y, rad * 0.55, 5, lighten(p.at(size_t(i)), 0.3), hex("#f4c542"), 0.8);
       },
       plainLeaf(0.3), nullptr, 0.8, 0.3}));

  // Lavender: sprigs of lavender in bunches, tied with ribbon.
  {
    Family f;
    f.prefix = "lavande";
    // A run ends in a few sprigs tied with a bow.
    f.cap = [](FrameCtx& F, const Seg& s, Pt at, double out, Rng& r) {
      double inward = s.side == Top ? kPi / 2 : s.side == Bottom ? -kPi / 2 : s.side == Left ? 0 : kPi;
      Pt base = at + polar(F.D * 0.3, inward + kPi);
      for (int k = -2; k <= 2; ++k)
        lavenderSprig(F.cr, r, base.x, base.y, F.D * r.range(0.85, 1.05), inward + kPi / 2 + k * 0.16 + (out - inward) * 0.25,
                      F.pal.at(size_t(k + 2)), F.pal.leaf);
      Pt knot = base + polar(F.D * 0.22, inward);
      ribbonBow(F.cr, knot.x, knot.y, F.D * 0.24, inward - kPi / 2, hex("#d9c6f0"));
    };
    f.pal = pal({"#8a6cc2", "#a98fd8", "#6a4ca0", "#c9b8ec"}, "#7a9a6a", "#c8b6e2", "#2a1f3a");
    f.depth = 0.14;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      auto pts = F.sideLine(s, F.D * 0.05, r, 0);
      double inward = s.side == Top ? kPi / 2 : s.side == Bottom ? -kPi / 2 : s.side == Left ? 0 : kPi;
      // Sprigs grow from the edge towards the photo (a sprig's own "up" turned onto `inward`).
      alongPath(pts, F.D * 0.13, 0, [&](Pt p, double, int i) {
        lavenderSprig(F.cr, r, p.x, p.y, F.D * r.range(0.75, 1.05) * (i % 2 ? 0.8 : 1.0), inward + kPi / 2 + r.range(-0.4, 0.4),
                      F.pal.at(size_t(i % 3)), F.pal.leaf);
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      cairo_t* cr = F.cr;
      double bis = (a.a0 + a.a1) / 2;
      Pt base{a.x, a.y};
      for (int i = 0; i < 9; ++i) {
        double ang = bis + (i - 4) * 0.15;
        lavenderSprig(cr, r, base.x, base.y, a.size * r.range(0.7, 0.95), ang + kPi / 2, F.pal.at(size_t(i % 3)), F.pal.leaf);
      }
      Pt knot = base + polar(a.size * 0.2, bis);
      ribbonBow(cr, knot.x, knot.y, a.size * 0.2, bis - kPi / 2, hex("#d9c6f0"));
    };
    T.push_back(f);
  }

  // Peonies: heavy bouquets of full peonies in the corners, the sides only loose sprays of
  // leaves and buds between single blooms, no vine.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  if (rad < 14 || i % 3 == 2) bud(cr, r, x, y, std::min(rad, 12.0 + rad * 0.3), r.range(-0.5, 0.5), p.at(1), p.leaf);
                  else peony(cr, r, x, y, rad * 1.2, p.at(size_t(i)));
                },
                plainLeaf(0.4), nullptr, 1.5, 0.34};
    b.drape = Botanical::Drape::Scatter;
    b.clusterScale = 1.25;
    T.push_back(botanical("pivoines", pal({"#f4a6b8", "#e56b8d", "#fbd3dc", "#c94f7c"}, "#55803f", "#e8c07a", "#4a1a2a"), b));
  }

  // Graphic leaves: big flat leaves tucked in from the edge, overlapping in layers, dark
  // ones behind and light ones in front; monstera, palm fronds and long banana blades.
  {
    Family f;
    f.prefix = "feuilles";
    f.pal = pal({"#1b5e3b", "#2e8b57", "#6fbf73", "#a3d9a5"}, "#2e8b57", "#e0c97a", "#0b2a18");
    f.shadow = 0.2;
    f.grainAmount = 0.0;
    // One leaf of the family, of kind 0 monstera, 1 palm frond, 2 banana blade, 3 small oval.
    auto oneLeaf = [](FrameCtx& F, Rng& r, int kind, Pt p, double len, double ang, Col c) {
      if (kind == 0) monstera(F.cr, p.x, p.y, len, ang, c);
      else if (kind == 1) palmLeaf(F.cr, r, p.x, p.y, len * 1.15, ang, c);
      else if (kind == 2) leaf(F.cr, p.x, p.y, len * 1.2, ang, c, 0.24, true);
      else leaf(F.cr, p.x, p.y, len * 0.7, ang, c, 0.46, true);
    };
    auto inwardOf = [](Side s) { return s == Top ? kPi / 2 : s == Bottom ? -kPi / 2 : s == Left ? 0.0 : kPi; };
    f.seg = [oneLeaf, inwardOf](FrameCtx& F, const Seg& s, Rng& r) {
      auto pts = F.sideLine(s, -F.D * 0.05, r, 0);
      double inward = inwardOf(s.side);
      // Three layers, back to front; each leaf leans along the run by its own angle.
      for (int layer = 0; layer < 3; ++layer) {
        Rng lr = r.sub("layer" + std::to_string(layer));
        double step = F.D * (layer == 0 ? 0.55 : layer == 1 ? 0.75 : 1.1);
        alongPath(pts, step, step * lr.range(0.2, 0.9), [&](Pt p, double, int i) {
          int kind = layer == 2 ? (i % 2 ? 0 : 2) : layer == 1 ? (i % 3 == 0 ? 0 : 1) : (i % 2 ? 1 : 2);
          double lean = (i % 2 ? 1 : -1) * lr.range(0.25, 0.75);
          double len = F.D * (layer == 0 ? 1.0 : layer == 1 ? 0.95 : 0.8) * lr.range(0.8, 1.1);
          Col c = F.pal.at(size_t(std::min(3, layer + lr.irange(0, 1))));
          oneLeaf(F, lr, kind, p, len, inward + lean, c);
        });
      }
    };
    f.cap = [oneLeaf](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      for (int k = 0; k < 3; ++k)
        oneLeaf(F, r, k == 1 ? 0 : 1, at, F.D * r.range(0.8, 1.0), out + (k - 1) * 0.55, F.pal.at(size_t(k + 1)));
    };
    f.anchor = [oneLeaf](FrameCtx& F, const Anchor& a, Rng& r) {
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.4);
      Pt o{a.x, a.y};
      if (a.role != Role::Corner) {
        // A spray from the middle of the edge: fronds out to both sides, a monstera on top.
        double inward = a.role == Role::Crown ? kPi / 2 : -kPi / 2;
        for (int k = -3; k <= 3; ++k)
          oneLeaf(F, r, std::abs(k) == 3 ? 2 : 1, o, S * r.range(0.55, 0.7), inward + k * 0.42, F.pal.at(size_t(std::abs(k) % 2)));
        oneLeaf(F, r, 0, o, S * 0.5, inward - 0.35, F.pal.at(2));
        oneLeaf(F, r, 0, o, S * 0.42, inward + 0.45, F.pal.at(3));
        return;
      }
      // A corner: long dark blades at the back, palm fronds, then two or three big monsteras.
      double spread = a.a1 - a.a0;
      for (int i = 0; i < 6; ++i) {
        double ang = a.a0 + spread * (i + 0.5) / 6 + r.range(-0.08, 0.08);
        oneLeaf(F, r, i % 2 ? 1 : 2, o, S * r.range(0.75, 0.95), ang, F.pal.at(0));
      }
      for (int i = 0; i < 4; ++i) {
        double ang = a.a0 + spread * (i + 0.5) / 4 + r.range(-0.1, 0.1);
        oneLeaf(F, r, 1, o, S * r.range(0.6, 0.75), ang, F.pal.at(1));
      }
      int big = a.main ? 3 : 2;
      for (int i = 0; i < big; ++i) {
        double ang = a.a0 + spread * (i + 0.5) / big + r.range(-0.12, 0.12);
        oneLeaf(F, r, 0, o + polar(S * 0.05, ang), S * r.range(0.5, 0.62), ang, F.pal.at(size_t(2 + i % 2)));
      }
      oneLeaf(F, r, 3, o + polar(S * 0.1, a.a0 + spread * 0.5), S * 0.3, a.a0 + spread * r.range(0.3, 0.7), F.pal.at(3));
    };
    f.spray = [oneLeaf](FrameCtx& F, const Anchor& a, Rng& r) {
      for (int i = 0; i < 5; ++i) {
        double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + r.range(0.1, 0.9)) / 5.0;
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.5, 0.75), ang);
        oneLeaf(F, r, 3, p, a.size * 0.22, ang + r.range(-0.5, 0.5), F.pal.at(size_t(i % 4)));
      }
    };
    T.push_back(f);
  }

  // English garden: trellis with climbing roses, foxgloves, box hedges.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  if (i % 3 == 1) wildflowerStem(cr, r, x, y + rad, rad * 3.0, r.range(-0.3, 0.3), p.at(1), p.leaf);
                  else rose(cr, r, x, y, rad * 0.9, p.at(size_t(i % 3 == 0 ? 0 : 2)), r.irange(0, 2));
                },
                plainLeaf(0.42), nullptr, 0.9, 0.28};
    Family f = botanical("jardin", pal({"#f2a7b5", "#a17cc0", "#fbe1e6", "#d96f8a"}, "#3f6e35", "#c7b48a", "#1e3319"), b);
    auto seg0 = f.seg;
    f.seg = [seg0](FrameCtx& F, const Seg& s, Rng& r) {
      // A white trellis behind the roses.
      double x, y, w, h;
      F.segRect(s, F.D * 0.8, x, y, w, h);
      cairo_save(F.cr);
      cairo_rectangle(F.cr, x, y, w, h);
      cairo_clip(F.cr);
      double st = F.D * 0.28;
      for (double t = -h; t < w + h; t += st) {
        cairo_move_to(F.cr, x + t, y);
        cairo_line_to(F.cr, x + t + h, y + h);
        cairo_move_to(F.cr, x + t + h, y);
        cairo_line_to(F.cr, x + t, y + h);
      }
      setCol(F.cr, hex("#f4efe4"));
      cairo_set_line_width(F.cr, F.D * 0.045);
      cairo_stroke(F.cr);
      cairo_restore(F.cr);
      seg0(F, s, r);
      if (s.side == Bottom) {
        // A clipped box hedge along the foot of the garden, in front of the trellis.
        double x, y, w, h;
        F.segRect(s, F.D * 0.42, x, y, w, h);
        cairo_move_to(F.cr, x, F.H + 2);
        double bump = F.D * 0.5;
        for (double bx = x; bx < x + w + bump; bx += bump) {
          double top = y + F.D * r.range(0.0, 0.06);
          cairo_line_to(F.cr, bx, top + F.D * 0.1);
          cairo_curve_to(F.cr, bx + bump * 0.1, top - F.D * 0.04, bx + bump * 0.9, top - F.D * 0.04, bx + bump, top + F.D * 0.1);
        }
        cairo_line_to(F.cr, x + w + bump, F.H + 2);
        cairo_close_path(F.cr);
        fillLinear(F.cr, hex("#4f7f3a"), hex("#22401c"), 0, y, 0, F.H);
        cairo_fill(F.cr);
        Rng lr = r.sub("hedge");
        for (int i = 0; i < int(w / (F.D * 0.05)); ++i) {
          double lx = x + lr.uni() * w, ly = y + F.D * lr.range(0.05, 0.4);
          cairo_arc(F.cr, lx, ly, F.D * lr.range(0.015, 0.03), 0, 2 * kPi);
          setCol(F.cr, lr.chance(0.5) ? hex("#6f9f4a") : hex("#2c4f22"), 0.8);
          cairo_fill(F.cr);
        }
      }
    };
    T.push_back(f);
  }
  return T;
}

}  // namespace art::table
