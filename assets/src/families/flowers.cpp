// Flowers and foliage: roses, watercolour, lavender, peonies, graphic leaves, the English garden, butterflies.
#include "families/builders.h"

namespace art::table {

std::vector<Family> flowerFamilies() {
  std::vector<Family> T;

  // Roses: climbing roses with buds on a green vine.
  T.push_back(botanical("roses", pal({"#c8324a", "#e0708a", "#8e1c32"}, "#4c7a38", "#c9a14a", "#3b1820"),
                        {roseBloom(), plainLeaf(), nullptr, 0.95, 0.26}));

  // Watercolour flowers: loose wet blooms with ragged pigment edges.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  int k = r.irange(0, 2);
                  Col c = p.at(size_t(i));
                  if (k == 0) flower(cr, r, x, y, rad * 1.1, 5, c, darken(c, 0.4), 0.85);
                  else if (k == 1) peony(cr, r, x, y, rad, c);
                  else flower(cr, r, x, y, rad, 8, c, hex("#f0c24f"), 0.5);
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  leaf(cr, x, y, len * 1.1, a, mix(p.leaf, hex("#8fb3a3"), r.uni()), 0.32, false);
                },
                nullptr, 0.9, 0.32};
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

  // Peonies: big ruffled peonies with buds.
  T.push_back(botanical(
      "pivoines", pal({"#f4a6b8", "#e56b8d", "#fbd3dc", "#c94f7c"}, "#55803f", "#e8c07a", "#4a1a2a"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         if (rad < 14) bud(cr, r, x, y, rad, r.range(-0.5, 0.5), p.at(1), p.leaf);
         else peony(cr, r, x, y, rad * 1.15, p.at(size_t(i)));
       },
       plainLeaf(0.4), nullptr, 1.2, 0.3}));

  // Graphic leaves: flat, bold monstera and palm shapes.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  monstera(cr, x, y, rad * 2.2, r.range(0, 2 * kPi), p.at(size_t(i)));
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  if (r.chance(0.5)) palmLeaf(cr, r, x, y, len * 1.4, a, p.at(size_t(r.irange(0, 3))));
                  else leaf(cr, x, y, len * 1.2, a, p.at(size_t(r.irange(0, 3))), 0.4, true);
                },
                nullptr, 1.0, 0.32, 0.0, false};
    Family f = botanical("feuilles", pal({"#1b5e3b", "#2e8b57", "#6fbf73", "#a3d9a5"}, "#2e8b57", "#e0c97a", "#0b2a18"), b);
    f.shadow = 0.2;
    f.grainAmount = 0.0;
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
    };
    T.push_back(f);
  }
  return T;
}

}  // namespace art::table
