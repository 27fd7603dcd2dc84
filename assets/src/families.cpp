// The family table: for each of the 43 catalogue families (and the two wedding
// borders), its palette and its recipe of motifs along the band and in the clusters.
#include "core/emoji.h"
#include "frame.h"

#include <map>

namespace art {

namespace {

using BloomFn = std::function<void(cairo_t*, Rng&, double x, double y, double r, const Palette&, int idx)>;
using LeafFn = std::function<void(cairo_t*, Rng&, double x, double y, double len, double angle, const Palette&)>;
using SprinkleFn = std::function<void(FrameCtx&, Rng&, double x, double y, double s, double angle)>;
using StripFn = std::function<void(FrameCtx&, Rng&, double x, double y, double w, double h, Side side)>;
using MedalFn = std::function<void(FrameCtx&, Rng&, const Anchor&)>;

Palette pal(std::initializer_list<const char*> cs, const char* leafC, const char* accent, const char* dark,
            const char* glow = "#ffe2a8") {
  Palette p;
  for (auto c : cs) p.c.push_back(hex(c));
  p.leaf = hex(leafC);
  p.leafDark = darken(p.leaf, 0.3);
  p.accent = hex(accent);
  p.dark = hex(dark);
  p.glow = hex(glow);
  return p;
}

// Points of a cluster: front-to-back order reversed so the main bloom is drawn last.
struct Spot {
  Pt p;
  double r;
  double angle;
};
std::vector<Spot> clusterSpots(const Anchor& a, Rng& rng) {
  std::vector<Spot> s;
  double S = a.size;
  if (a.role == Role::Corner) {
    double bis = (a.a0 + a.a1) / 2;
    s.push_back({Pt{a.x, a.y} + polar(S * 0.86, a.a0 + 0.1), S * 0.09, a.a0});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.86, a.a1 - 0.1), S * 0.09, a.a1});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.6, a.a0 + 0.2), S * 0.15, a.a0});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.6, a.a1 - 0.2), S * 0.15, a.a1});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.5, bis + rng.range(-0.15, 0.15)), S * 0.13, bis});
    s.push_back({Pt{a.x, a.y} + polar(S * 0.24, bis), S * 0.25, bis});
  } else {
    double dir = a.role == Role::Crown ? 1 : -1;
    for (int k : {-3, 3, -2, 2, -1, 1, 0}) {
      double ak = std::abs(k);
      Pt p{a.x + k * S * 0.3, a.y + dir * S * (0.16 - 0.02 * ak)};
      s.push_back({p, S * (0.2 - 0.035 * ak), dir > 0 ? kPi / 2 : -kPi / 2});
    }
  }
  return s;
}

// ---------------------------------------------------------------- generic botanical family

struct Botanical {
  BloomFn bloom;
  LeafFn leafFn;
  SprinkleFn sprinkle;       // occasional accent along the garland and in clusters
  double bloomEvery = 1.0;   // spacing of blooms along the vine, in band depths
  double leafEvery = 0.3;
  double sprinkleChance = 0.0;
  bool vine = true;
};

void botanicalSeg(const Botanical& b, FrameCtx& F, const Seg& s, Rng& rng) {
  cairo_t* cr = F.cr;
  double D = F.D;
  auto pts = F.sideLine(s, D * 0.4, rng, D * 0.12);
  if (b.vine) vinePath(cr, pts, std::max(1.2, D * 0.035), F.pal.leafDark);
  Rng lr = rng.sub("leaves");
  alongPath(pts, D * b.leafEvery, D * 0.1, [&](Pt p, double ang, int i) {
    double side = (i % 2) ? 1 : -1;
    b.leafFn(cr, lr, p.x, p.y, D * lr.range(0.28, 0.42), ang + side * lr.range(0.6, 1.1), F.pal);
  });
  Rng br = rng.sub("blooms");
  alongPath(pts, D * b.bloomEvery, D * br.range(0.3, 0.7), [&](Pt p, double ang, int i) {
    b.bloom(cr, br, p.x, p.y, D * br.range(0.2, 0.3), F.pal, i);
    (void)ang;
  });
  if (b.sprinkle && b.sprinkleChance > 0) {
    Rng sr = rng.sub("sprinkle");
    alongPath(pts, D * 1.7, D * 1.2, [&](Pt p, double ang, int) {
      if (!sr.chance(b.sprinkleChance)) return;
      double side = sr.chance(0.5) ? 1 : -1;
      Pt q = p + polar(D * 0.35, ang + side * kPi / 2);
      b.sprinkle(F, sr, q.x, q.y, D * 0.36, ang);
    });
  }
}

void botanicalAnchor(const Botanical& b, FrameCtx& F, const Anchor& a, Rng& rng) {
  cairo_t* cr = F.cr;
  double S = a.size;
  Rng lr = rng.sub("leaves");
  if (a.role == Role::Corner) {
    for (int i = 0; i < 11; ++i) {
      double ang = a.a0 - 0.1 + (a.a1 - a.a0 + 0.2) * i / 10.0 + lr.range(-0.08, 0.08);
      b.leafFn(cr, lr, a.x, a.y, S * lr.range(0.45, 0.7), ang, F.pal);
    }
  } else {
    double dir = a.role == Role::Crown ? 1 : -1;
    for (int i = 0; i < 14; ++i) {
      double t = (i - 6.5) / 6.5;
      double x = a.x + t * S * 1.05;
      // Leaves fan outwards along the edge, away from the middle of the crown or base.
      double ang = dir > 0 ? (t < 0 ? kPi - 0.35 + t * 0.2 : 0.35 + t * 0.2) : (t < 0 ? -kPi + 0.35 - t * 0.2 : -0.35 - t * 0.2);
      b.leafFn(cr, lr, x, a.y + dir * S * 0.08, S * lr.range(0.25, 0.36), ang + lr.range(-0.3, 0.3), F.pal);
    }
  }
  Rng br = rng.sub("blooms");
  auto spots = clusterSpots(a, br);
  int i = 0;
  for (auto& sp : spots) b.bloom(cr, br, sp.p.x, sp.p.y, sp.r, F.pal, i++);
  if (b.sprinkle) {
    Rng sr = rng.sub("sprinkle");
    double bis = (a.a0 + a.a1) / 2;
    Pt q = a.role == Role::Corner ? Pt{a.x, a.y} + polar(S * 0.75, bis + sr.range(-0.2, 0.2))
                                  : Pt{a.x + S * 0.75, a.y + (a.role == Role::Crown ? 1 : -1) * S * 0.2};
    if (a.main || a.role != Role::Corner) b.sprinkle(F, sr, q.x, q.y, S * 0.3, bis);
  }
}

// The end of a garland that stops short of a corner: leaves fanned past the vine's tip,
// a bloom over it and a smaller one beside.
void botanicalCap(const Botanical& b, FrameCtx& F, Pt at, double out, Rng& rng) {
  cairo_t* cr = F.cr;
  double D = F.D;
  for (int k = -2; k <= 2; ++k)
    b.leafFn(cr, rng, at.x, at.y, D * rng.range(0.34, 0.46) * (k == 0 ? 1.15 : 1.0), out + k * 0.5 + rng.range(-0.12, 0.12),
             F.pal);
  Pt side = at + polar(D * 0.3, out + (rng.chance(0.5) ? 0.9 : -0.9));
  b.bloom(cr, rng, side.x, side.y, D * 0.15, F.pal, 1);
  b.bloom(cr, rng, at.x, at.y, D * 0.26, F.pal, 0);
}

// Coins fleuris: more of the family's own blooms and leaves round a corner cluster.
void botanicalSpray(const Botanical& b, FrameCtx& F, const Anchor& a, Rng& rng) {
  cairo_t* cr = F.cr;
  for (int i = 0; i < 7; ++i) {
    double ang = a.a0 + 0.12 + (a.a1 - a.a0 - 0.24) * i / 6.0;
    Pt p = Pt{a.x, a.y} + polar(a.size * (i % 2 ? 0.62 : 0.85), ang);
    b.leafFn(cr, rng, p.x, p.y, a.size * 0.2, ang + rng.range(-0.6, 0.6), F.pal);
  }
  for (int i = 0; i < 6; ++i) {
    double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + rng.range(0.1, 0.9)) / 6.0;
    Pt p = Pt{a.x, a.y} + polar(a.size * rng.range(0.45, 0.9), ang);
    b.bloom(cr, rng, p.x, p.y, a.size * rng.range(0.07, 0.11), F.pal, i + 1);
  }
}

Family botanical(const std::string& prefix, Palette p, Botanical b, double depth = 0.14) {
  Family f;
  f.prefix = prefix;
  f.pal = p;
  f.depth = depth;
  f.seg = [b](FrameCtx& F, const Seg& s, Rng& r) { botanicalSeg(b, F, s, r); };
  f.anchor = [b](FrameCtx& F, const Anchor& a, Rng& r) { botanicalAnchor(b, F, a, r); };
  f.cap = [b](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) { botanicalCap(b, F, at, out, r); };
  f.spray = [b](FrameCtx& F, const Anchor& a, Rng& r) { botanicalSpray(b, F, a, r); };
  return f;
}

// ---------------------------------------------------------------- generic panel family

void trimLine(FrameCtx& F, double x, double y, double w, double h, Side side, Col c, double width) {
  cairo_t* cr = F.cr;
  setCol(cr, c);
  cairo_set_line_width(cr, width);
  switch (side) {
    case Top: cairo_move_to(cr, x, y + h); cairo_line_to(cr, x + w, y + h); break;
    case Bottom: cairo_move_to(cr, x, y); cairo_line_to(cr, x + w, y); break;
    case Left: cairo_move_to(cr, x + w, y); cairo_line_to(cr, x + w, y + h); break;
    default: cairo_move_to(cr, x, y); cairo_line_to(cr, x, y + h); break;
  }
  cairo_stroke(cr);
}

Family panel(const std::string& prefix, Palette p, StripFn strip, MedalFn medal, double depth = 0.12,
             double trim = 1.0) {
  Family f;
  f.prefix = prefix;
  f.pal = p;
  f.depth = depth;
  f.shadow = 0.3;
  f.seg = [strip, trim](FrameCtx& F, const Seg& s, Rng& r) {
    double x, y, w, h;
    F.segRect(s, F.D, x, y, w, h);
    cairo_save(F.cr);
    cairo_rectangle(F.cr, x, y, w, h);
    cairo_clip(F.cr);
    strip(F, r, x, y, w, h, s.side);
    cairo_restore(F.cr);
    if (trim > 0) {
      trimLine(F, x, y, w, h, s.side, F.pal.accent, std::max(1.5, F.D * 0.06 * trim));
      trimLine(F, x, y, w, h, s.side, darken(F.pal.accent, 0.35), std::max(0.6, F.D * 0.012));
    }
  };
  f.anchor = [medal](FrameCtx& F, const Anchor& a, Rng& r) { medal(F, r, a); };
  f.clipRuns = true;
  return f;
}

// Where a medallion sits for an anchor: a little inside the corner, or at the middle of the edge.
Pt medalCentre(const FrameCtx& F, const Anchor& a, double r) {
  if (a.role == Role::Corner) {
    double bis = (a.a0 + a.a1) / 2;
    return Pt{a.x, a.y} + polar(std::max(r * 0.9, F.D * 0.7), bis);
  }
  return {a.x, a.y + (a.role == Role::Crown ? 1 : -1) * std::max(r * 0.75, F.D * 0.55)};
}

// ---------------------------------------------------------------- shared pieces

void accentEmoji(FrameCtx& F, Rng& rng, const std::vector<std::string>& names, double x, double y, double s) {
  const std::string& n = names[size_t(rng.irange(0, int(names.size()) - 1))];
  emoji().draw(F.cr, n, x, y, s, rng.range(-0.2, 0.2), rng.chance(0.5));
}

BloomFn roseBloom(std::vector<int> styles = {0, 1, 2}) {
  return [styles](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
    Col c = p.at(size_t(i % 3 == 2 ? 1 : 0));
    c = mix(c, p.at(2), r.uni() * 0.3);
    if (rad < 12 && r.chance(0.5)) bud(cr, r, x, y, rad * 0.9, r.range(-0.6, 0.6), c, p.leaf);
    else rose(cr, r, x, y, rad, c, styles[size_t(r.irange(0, int(styles.size()) - 1))]);
  };
}
LeafFn plainLeaf(double width = 0.36) {
  return [width](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
    leaf(cr, x, y, len, a, mix(p.leaf, p.leafDark, r.uni() * 0.6), width);
  };
}

// ---------------------------------------------------------------- the table

std::vector<Family> build() {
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
    T.push_back(f);
  }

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
                  static const std::vector<std::string> n = {"fox", "hedgehog", "lady-beetle", "honeybee", "owl"};
                  accentEmoji(F, r, n, x, y, s);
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
      // Deep space, opaque to a crisp inner edge: darkest at the outer edge.
      cairo_pattern_t* g;
      switch (s.side) {
        case Top: g = cairo_pattern_create_linear(0, y, 0, y + h); break;
        case Bottom: g = cairo_pattern_create_linear(0, y + h, 0, y); break;
        case Left: g = cairo_pattern_create_linear(x, 0, x + w, 0); break;
        default: g = cairo_pattern_create_linear(x + w, 0, x, 0); break;
      }
      Col a = F.pal.dark, b = F.pal.at(0), c = F.pal.at(1);
      cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
      cairo_pattern_add_color_stop_rgb(g, 0.55, b.r, b.g, b.b);
      cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
      cairo_rectangle(cr, x, y, w, h);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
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
      trimLine(F, x, y, w, h, s.side, F.pal.accent, std::max(1.5, F.D * 0.035));
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      cairo_t* cr = F.cr;
      // Crowns and bases keep to the band; corner pieces sit in their corner.
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
      Pt c = a.role == Role::Corner ? medalCentre(F, a, S * 0.3)
                                    : Pt{a.x, a.y + (a.role == Role::Crown ? 1 : -1) * F.D * 0.55};
      double rr = a.role == Role::Corner ? std::min(S * 0.24, F.D * 0.75) : F.D * 0.42;
      int kind = (a.main ? 0 : r.irange(1, 3));
      if (kind == 0) planet(cr, c.x, c.y, rr, hex("#e0a862"), hex("#f6e2b0"));
      else if (kind == 1) moon(cr, c.x, c.y, rr * 0.8, hex("#f6e7b0"));
      else if (kind == 2) planet(cr, c.x, c.y, rr * 0.6, hex("#6f9fe6"), hex("#c7def8"));
      else emoji().draw(cr, "rocket", c.x, c.y, rr * 1.5, -0.6);
      for (int i = 0; i < 6; ++i) {
        Pt p = c + polar(rr * r.range(1.2, 1.8), r.range(0, 2 * kPi));
        star(cr, p.x, p.y, rr * r.range(0.08, 0.16), 5, 0.45, r.range(0, 1), hex("#ffe9a0"));
      }
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // Clusters of stars, each a small constellation joined by a thread of light.
      for (int k = 0; k < 3; ++k) {
        double ang = a.a0 + (a.a1 - a.a0) * (0.2 + 0.3 * k) + r.range(-0.1, 0.1);
        Pt c = Pt{a.x, a.y} + polar(a.size * r.range(0.4, 0.62), ang);
        std::vector<Pt> pts;
        for (int i = 0; i < 5; ++i) pts.push_back(c + polar(a.size * r.range(0.04, 0.12), r.range(0, 2 * kPi)));
        cairo_move_to(F.cr, pts[0].x, pts[0].y);
        for (auto& q : pts) cairo_line_to(F.cr, q.x, q.y);
        setCol(F.cr, hex("#cfe0ff"), 0.8);
        cairo_set_line_width(F.cr, std::max(1.2, F.D * 0.014));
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
    auto dwellers = [](FrameCtx& F, Rng& r, double x0, double x1, const std::function<double(double)>& surf, double tall) {
      static const std::vector<std::string> animals = {"giraffe", "elephant", "zebra", "lion", "rhinoceros"};
      double span = x1 - x0;
      int n = std::max(1, int(std::round(span / (F.W * 0.3))));
      int first = r.irange(0, 4);
      for (int i = 0; i < n; ++i) {
        double ax = x0 + (i + 0.5) * span / n + r.range(-0.12, 0.12) * span / n;
        if (i % 2 == 0) acacia(F.cr, r, ax - span / n * 0.22, surf(ax) + 3, tall, hex("#4a3a22"));
        std::string a = animals[size_t((first + i) % 5)];
        double sz = tall * (a == "giraffe" ? 0.62 : a == "elephant" ? 0.52 : 0.4);
        double sx = ax + (i % 2 ? 0 : span / n * 0.12);
        emoji().draw(F.cr, a, sx, surf(sx) - sz * 0.42, sz, 0, r.chance(0.5));
      }
    };
    f.seg = [ground, dwellers, blade](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      if (s.side == Bottom && s.side == F.heavy()) {
        // The savanna itself: golden ground along the bottom, acacias and animals standing on it.
        auto surf = ground(F, r, x, x + w, F.H, F.D * 0.42, F.H + 2);
        dwellers(F, r, x, x + w, surf, F.D * 1.5);
      } else if (s.side == Top && s.side == F.heavy()) {
        // Turned round, the landscape becomes a view in the top band: sky, then the ground.
        double hh = F.D * 1.65;
        cairo_rectangle(cr, x, 0, w, hh);
        fillLinear(cr, hex("#ee8a3c"), hex("#fbd98c"), 0, 0, 0, hh);
        cairo_fill(cr);
        auto surf = ground(F, r, x, x + w, hh, F.D * 0.32, hh);
        dwellers(F, r, x, x + w, surf, F.D * 1.2);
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
        static const std::vector<std::string> small = {"zebra", "lion"};
        double sx = x0 + span * 0.5, sz = F.D * (a.main ? 0.75 : 0.55);
        emoji().draw(cr, small[size_t(r.irange(0, 1))], sx, surf(sx) - sz * 0.42, sz, 0, a.x > F.W / 2);
        return;
      }
      // Lower corners and the base: a stretch of savanna with a tree and an animal.
      double span = a.role == Role::Corner ? std::min(a.size, F.D * 2.6) : a.size * 1.1;
      double x0 = a.role == Role::Corner ? (a.x < F.W / 2 ? 0 : F.W - span) : a.x - span / 2;
      auto surf = ground(F, r, x0, x0 + span, F.H, F.D * 0.5, F.H + 2);
      double ax = x0 + span * (a.x < F.W / 2 ? 0.35 : 0.65);
      acacia(cr, r, ax, surf(ax) + 3, F.D * (a.main ? 1.8 : 1.5), hex("#4a3a22"));
      static const std::vector<std::string> animals = {"giraffe", "elephant", "zebra", "lion"};
      std::string an = animals[size_t(r.irange(0, 3))];
      double sz = F.D * (an == "giraffe" ? 1.05 : 0.8);
      double sx = x0 + span * (a.x < F.W / 2 ? 0.7 : 0.3);
      emoji().draw(cr, an, sx, surf(sx) - sz * 0.42, sz, 0, a.x > F.W / 2);
      (void)dwellers;
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // Acacia blossoms: yellow puff balls among feathery leaves.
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
      waveBand(F.cr, r, x, y, w, h, s.side, F.pal);
      if (s.side == Bottom || s.side == Top) {
        for (int i = 0; i < int(w / (F.D * 2.2)); ++i) {
          double sx = x + r.uni() * w, sy = s.side == Bottom ? y + h * 0.35 : y + h * 0.45;
          if (r.chance(0.5)) starfish(F.cr, sx, sy, F.D * 0.16, r.range(0, 1), hex("#f08a5d"));
          else scallopShell(F.cr, sx, sy, F.D * 0.15, s.side == Bottom ? 0 : kPi, hex("#f3cfb3"));
        }
      }
    };
    f.clipRuns = true;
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
        emoji().draw(F.cr, "tropical-fish", q.x, q.y, F.D * 0.55, 0.1, std::cos(a.a0) < 0);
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
      if (a.main) emoji().draw(F.cr, "deer", c.x + S * 0.35, c.y + S * 0.1, S * 0.3, 0);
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
         emoji().draw(F.cr, r.chance(0.5) ? "mushroom" : "hedgehog", x, y, s * 0.9, 0, r.chance(0.5));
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
        double tx = s.side == Left ? x + F.D * 0.4 : x + w - F.D * 0.4;
        for (double ty = y + F.D; ty < y + h + F.D; ty += F.D * 0.9)
          pineTree(cr, r, tx, ty, F.D * 0.9, F.pal.at(0), true);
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

  // Colourful party: bunting, balloons, streamers, confetti, a cake.
  {
    Family f;
    f.prefix = "anniversaire";
    f.pal = pal({"#ef476f", "#ffd166", "#06d6a0", "#118ab2", "#9b5de5"}, "#06d6a0", "#ffd166", "#2a1b3d", "#fff1b8");
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto pts = F.sideLine(s, F.D * 0.2, r, 0);
      if (s.side == F.light()) {
        // Bunting swags along the light band, over the run only; the flags always hang down.
        double xa = s.side == Top ? s.t0 * F.W : (1 - s.t1) * F.W, xb = s.side == Top ? s.t1 * F.W : (1 - s.t0) * F.W;
        int swags = std::max(1, int(std::round((xb - xa) / (F.W / 4.0))));
        double sw = (xb - xa) / swags;
        double line = s.side == Top ? F.D * 0.15 : F.H - F.D * 0.8;
        for (int k = 0; k < swags; ++k) {
          double x0 = xa + k * sw, x1 = x0 + sw;
          cairo_move_to(cr, x0, line);
          cairo_curve_to(cr, x0 + sw * 0.3, line + F.D * 0.55, x1 - sw * 0.3, line + F.D * 0.55, x1, line);
          setCol(cr, hex("#6b4f3a"));
          cairo_set_line_width(cr, F.D * 0.02);
          cairo_stroke(cr);
          for (int i = 1; i < 7; ++i) {
            double t = i / 7.0;
            double px = x0 + sw * t, py = line + F.D * 0.55 * 4 * t * (1 - t) * 0.75;
            pennant(cr, px, py, F.D * 0.22, 0, F.pal.at(size_t(i + k)));
          }
        }
      } else {
        // Balloons in bunches of two or three, tied along the edge.
        alongPath(pts, F.D * 1.1, F.D * 0.4, [&](Pt p, double a, int i) {
          Pt in = p + polar(F.D * 0.45, a + kPi / 2);  // sides run clockwise: inward is to the right
          int n = 2 + (i % 2);
          for (int k = 0; k < n; ++k)
            balloon(cr, in.x + (k - (n - 1) / 2.0) * F.D * 0.38 * std::cos(a), in.y + (k - (n - 1) / 2.0) * F.D * 0.38 * std::sin(a) + (k % 2) * F.D * 0.1,
                    F.D * 0.24, F.pal.at(size_t(i * 3 + k)), F.D * 0.3);
        });
      }
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      int n = int((w + h) / (F.D * 0.12));
      for (int i = 0; i < n; ++i)
        confettiPiece(cr, r, x + r.uni() * w, y + r.uni() * h, F.D * r.range(0.08, 0.15), F.pal.at(size_t(r.irange(0, 4))));
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // Crowns and bases keep to the band, clear of the face.
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 1.8);
      Pt c = medalCentre(F, a, S * 0.35);
      double s = S * 0.24;
      for (int i = 0; i < 5; ++i)
        balloon(F.cr, c.x + (i - 2) * s * 0.8, c.y - s * 0.4 + ((i % 2) ? -s * 0.6 : 0), s * 0.7, F.pal.at(size_t(i + r.irange(0, 4))), s * 1.2);
      if (a.main || a.role != Role::Corner)
        emoji().draw(F.cr, a.role == Role::Base ? "birthday-cake" : "party-popper", c.x + s * 1.6, c.y + s * 1.0, s * 1.4, 0);
    };
    // A run ends in a small bunch of balloons tied to it.
    f.cap = [](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      for (int k = 0; k < 2; ++k) {
        Pt p = at + polar(F.D * (0.12 + 0.2 * k), out) + Pt{0, -F.D * 0.1 * k};
        balloon(F.cr, p.x, p.y, F.D * 0.2, F.pal.at(size_t(r.irange(0, 4))), F.D * 0.3);
      }
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      for (int i = 0; i < 22; ++i) {
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.3, 0.9), r.range(a.a0 + 0.1, a.a1 - 0.1));
        confettiPiece(F.cr, r, p.x, p.y, F.D * r.range(0.08, 0.14), F.pal.at(size_t(r.irange(0, 4))));
      }
      for (int i = 0; i < 3; ++i) {
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.55, 0.8), a.a0 + (a.a1 - a.a0) * (0.2 + 0.3 * i));
        star(F.cr, p.x, p.y, F.D * 0.12, 5, 0.45, r.range(0, 1), F.pal.at(1));
      }
    };
    T.push_back(f);
  }

  // Wedding garden: white roses and peonies among eucalyptus, gold rings, doves.
  T.push_back(botanical(
      "mariage", pal({"#fff6ee", "#f3c6cc", "#f7e2d6"}, "#6f8f7a", "#c9a45c", "#4a3b35", "#fff4dc"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         if (i % 3 == 1) peony(cr, r, x, y, rad, p.at(1));
         else rose(cr, r, x, y, rad, p.at(size_t(i % 3 == 0 ? 0 : 2)), r.irange(0, 1));
       },
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         if (r.chance(0.3)) leaf(cr, x, y, len * 0.9, a, hex("#d4b264"), 0.3);
         else eucalyptus(cr, r, x, y, len * 1.3, a, mix(p.leaf, hex("#9db5a6"), r.uni()));
       },
       [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
         emoji().draw(F.cr, r.chance(0.5) ? "dove" : "ring", x, y, s * 0.85, 0, r.chance(0.5));
       },
       1.0, 0.35, 0.25}));

  // Tropical birds: palm and monstera leaves, hibiscus, parrots and flamingos.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  hibiscus(cr, r, x, y, rad, r.range(0, 2 * kPi), p.at(size_t(i)));
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  if (r.chance(0.35)) monstera(cr, x, y, len * 1.3, a, p.leaf);
                  else palmLeaf(cr, r, x, y, len * 1.5, a, mix(p.leaf, hex("#3f9a4a"), r.uni()));
                },
                [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
                  static const std::vector<std::string> n = {"parrot", "flamingo", "parrot"};
                  accentEmoji(F, r, n, x, y, s * 2.0);
                },
                1.3, 0.45, 0.6, false};
    T.push_back(botanical("oiseaux", pal({"#e63946", "#ff8c42", "#ff5d8f"}, "#1f7a4a", "#f4c542", "#0f2a1c"), b));
  }

  // Old travel: kraft paper edge, stamps, compass rose, dashed routes, travel objects.
  auto travel = [](const std::string& prefix, Palette p) {
    Family f;
    f.prefix = prefix;
    f.pal = p;
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D * 0.62, x, y, w, h);
      // An old map on kraft paper: the strip, its fibres, a graticule and a coastline.
      cairo_rectangle(cr, x, y, w, h);
      fillLinear(cr, lighten(F.pal.at(0), 0.12), darken(F.pal.at(0), 0.08), x, y, x + w, y + h);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_rectangle(cr, x, y, w, h);
      cairo_clip(cr);
      for (int i = 0; i < int(w * h / (90 * F.u * F.u)); ++i) {
        double fx = x + r.uni() * w, fy = y + r.uni() * h, fa = r.range(0, kPi);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + std::cos(fa) * 4 * F.u, fy + std::sin(fa) * 4 * F.u);
      }
      setCol(cr, darken(F.pal.at(0), 0.25), 0.35);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      double cell = F.D * 0.45;
      for (double gx = x - std::fmod(x, cell); gx < x + w; gx += cell) { cairo_move_to(cr, gx, y); cairo_line_to(cr, gx, y + h); }
      for (double gy = y - std::fmod(y, cell); gy < y + h; gy += cell) { cairo_move_to(cr, x, gy); cairo_line_to(cr, x + w, gy); }
      setCol(cr, F.pal.at(2), 0.22);
      cairo_set_line_width(cr, std::max(0.8, F.D * 0.008));
      cairo_stroke(cr);
      bool horiz = s.side == Top || s.side == Bottom;
      double L = horiz ? w : h;
      cairo_move_to(cr, horiz ? x : x + w * 0.5, horiz ? y + h * 0.5 : y);
      for (double t = 0; t <= L; t += F.D * 0.12) {
        double off = (std::sin(t / (F.D * 0.7)) * 0.25 + r.range(-0.08, 0.08)) * (horiz ? h : w);
        if (horiz) cairo_line_to(cr, x + t, y + h * 0.5 + off);
        else cairo_line_to(cr, x + w * 0.5 + off, y + t);
      }
      setCol(cr, F.pal.at(1), 0.7);
      cairo_set_line_width(cr, std::max(1.0, F.D * 0.018));
      cairo_stroke(cr);
      cairo_restore(cr);
      trimLine(F, x, y, w, h, s.side, F.pal.at(2), std::max(1.5, F.D * 0.025));
      // Dashed route with little planes between the stamps.
      auto pts = F.sideLine(s, F.D * 0.8, r, F.D * 0.08);
      cairo_move_to(cr, pts[0].x, pts[0].y);
      for (auto& q : pts) cairo_line_to(cr, q.x, q.y);
      double dash[] = {F.D * 0.08, F.D * 0.06};
      cairo_set_dash(cr, dash, 2, 0);
      setCol(cr, F.pal.at(2));
      cairo_set_line_width(cr, F.D * 0.02);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      // Stamps overlapping along the strip, some struck with a postmark.
      Rng st = r.sub("stamps");
      alongPath(F.sideLine(s, F.D * 0.42, st, F.D * 0.06), F.D * 0.72, F.D * 0.3, [&](Pt q, double, int i) {
        double sw = F.D * st.range(0.42, 0.52), sh = sw * st.range(1.15, 1.3);
        Col pc = i % 3 == 0 ? F.pal.at(1) : i % 3 == 1 ? F.pal.at(3) : F.pal.leaf;
        stamp(cr, st, q.x, q.y, sw, sh, st.range(-0.3, 0.3), pc, F.pal.at(2));
        if (i % 3 == 1) {
          Pt pm = q + Pt{st.range(-0.3, 0.3) * sw, st.range(-0.3, 0.3) * sh};
          cairo_arc(cr, pm.x, pm.y, sw * 0.32, 0, 2 * kPi);
          setCol(cr, darken(F.pal.at(2), 0.2), 0.75);
          cairo_set_line_width(cr, std::max(1.0, F.D * 0.014));
          cairo_stroke(cr);
          for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, pm.x + sw * 0.35, pm.y + k * sw * 0.12);
            for (int j = 1; j <= 6; ++j) cairo_line_to(cr, pm.x + sw * (0.35 + 0.12 * j), pm.y + k * sw * 0.12 + ((j % 2) ? -1 : 1) * sw * 0.05);
          }
          cairo_stroke(cr);
        }
      });
    };
    f.clipRuns = true;
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
      Pt c = medalCentre(F, a, S * 0.3);
      compassRose(F.cr, c.x, c.y, S * 0.26, F.pal.at(3), F.pal.at(2));
      static const std::vector<std::string> n = {"airplane", "compass", "luggage", "camera", "globe-showing-europe-africa"};
      if (a.main || a.role != Role::Corner) {
        // Beside the compass along the edge, inside the band.
        Pt q = a.role == Role::Corner ? Pt{a.x, a.y} + polar(a.size * 0.7, a.a0 + 0.2)
                                      : Pt{c.x + S * 0.55, c.y};
        accentEmoji(F, r, n, q.x, q.y, F.D * 0.55);
      }
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // A little pile of stamps and postmarks.
      for (int i = 0; i < 3; ++i) {
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.55, 0.8), a.a0 + (a.a1 - a.a0) * (0.2 + 0.3 * i));
        stamp(F.cr, r, p.x, p.y, F.D * 0.42, F.D * 0.52, r.range(-0.3, 0.3), i % 2 ? F.pal.at(3) : F.pal.at(1), F.pal.at(2));
      }
    };
    f.grainAmount = 0.05;
    return f;
  };
  T.push_back(travel("voyage", pal({"#d8c29d", "#7a9e9f", "#5b3a29", "#b5523b"}, "#6b7f4a", "#8a6a3a", "#3b2a1e")));

  // Butterflies: fluttering among small flowers on a fine vine.
  T.push_back(botanical(
      "papillons", pal({"#f08bb3", "#f7b538", "#6fa8dc", "#9b6fd6"}, "#6b9a4a", "#d8b34a", "#2c2220"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         if (i % 2 == 0) butterfly(cr, r, x, y, rad * 1.9, r.range(-0.6, 0.6), p.at(size_t(i / 2)), p.at(size_t(i / 2 + 1)));
         else flower(cr, r, x, y, rad * 0.55, 5, lighten(p.at(size_t(i)), 0.3), hex("#f4c542"), 0.8);
       },
       plainLeaf(0.3), nullptr, 0.8, 0.3}));

  // Lace: white openwork bands with scallops, doily medallions.
  T.push_back(panel(
      "dentelle", pal({"#fbf4e6", "#f3ece0"}, "#c8b8a0", "#e8dcc6", "#6b5a48"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
        laceBand(F.cr, r, x, y, w, h, s == Left || s == Right, s, F.pal.at(0));
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        cairo_t* cr = F.cr;
        Pt c = medalCentre(F, a, a.size * 0.3);
        double rr = a.size * 0.3;
        cairo_push_group(cr);
        setCol(cr, F.pal.at(0));
        for (int i = 0; i < 16; ++i) {
          Pt q = c + polar(rr * 0.85, i * kPi / 8);
          cairo_arc(cr, q.x, q.y, rr * 0.2, 0, 2 * kPi);
          cairo_fill(cr);
        }
        cairo_arc(cr, c.x, c.y, rr * 0.9, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        for (int ring = 0; ring < 3; ++ring)
          for (int i = 0; i < 8 + ring * 4; ++i) {
            Pt q = c + polar(rr * (0.2 + ring * 0.25), i * 2 * kPi / (8 + ring * 4));
            cairo_arc(cr, q.x, q.y, rr * (0.05 + ring * 0.015), 0, 2 * kPi);
            cairo_fill(cr);
          }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.95);
        // Thread outlines make the openwork read as lace.
        setCol(cr, hex("#b9a88f"), 0.7);
        cairo_set_line_width(cr, std::max(0.8, rr * 0.012));
        for (int ring = 0; ring < 3; ++ring)
          for (int i = 0; i < 8 + ring * 4; ++i) {
            Pt q = c + polar(rr * (0.2 + ring * 0.25), i * 2 * kPi / (8 + ring * 4));
            cairo_new_sub_path(cr);
            cairo_arc(cr, q.x, q.y, rr * (0.05 + ring * 0.015), 0, 2 * kPi);
          }
        cairo_stroke(cr);
        flower(cr, r, c.x, c.y, rr * 0.18, 6, hex("#fbf8f2"), hex("#efe4d0"), 0.7);
        (void)F;
      },
      0.14, 0.0));

  // Pastry: pastel stripes, macarons, cupcakes, cherries.
  {
    Family f = panel(
        "patisserie", pal({"#f6c1cc", "#bfe3d0", "#f9e3a3", "#c9b6e4", "#f4a6a6"}, "#8fc1a9", "#f7f0e6", "#6b3e3e"),
        [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
          cairo_t* cr = F.cr;
          bool vert = s == Left || s == Right;
          double step = F.D * 0.18;
          for (int i = 0; i * step < (vert ? h : w); ++i) {
            if (vert) cairo_rectangle(cr, x, y + i * step, w, step);
            else cairo_rectangle(cr, x + i * step, y, step, h);
            setCol(cr, (i % 2) ? hex("#fff8f2") : lighten(F.pal.at(0), 0.45));
            cairo_fill(cr);
          }
          // Macarons in a row along the inner edge.
          double L = vert ? h : w;
          int n = int(L / (F.D * 0.95));
          for (int i = 0; i < n; ++i) {
            double t = (i + 0.5) / n;
            double cx = vert ? (s == Left ? x + w * 0.55 : x + w * 0.45) : x + t * w;
            double cy = vert ? y + t * h : (s == Top ? y + h * 0.55 : y + h * 0.45);
            macaron(cr, cx, cy, F.D * 0.36, r.range(-0.3, 0.3), darken(F.pal.at(size_t(i % 4 + 1)), 0.08), hex("#fffaf0"));
          }
        },
        [](FrameCtx& F, Rng& r, const Anchor& a) {
          Pt c = medalCentre(F, a, a.size * 0.3);
          emoji().draw(F.cr, a.main ? "cupcake" : (r.chance(0.5) ? "shortcake" : "cupcake"), c.x, c.y, a.size * 0.6, 0);
          berryCluster(F.cr, r, c.x + a.size * 0.25, c.y + a.size * 0.22, a.size * 0.05, hex("#c81d3a"));
        },
        0.11, 0.4);
    f.pal.accent = hex("#f1d6b8");
    T.push_back(f);
  }

  // Sport: stadium turf band with field lines, balls, pennants, trophy.
  T.push_back(panel(
      "sport", pal({"#2e8b3e", "#3aa04c", "#ffffff", "#1d5fa8", "#e63946"}, "#2e8b3e", "#ffffff", "#0e2a14"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
        cairo_t* cr = F.cr;
        bool vert = s == Left || s == Right;
        double step = F.D * 0.4;
        for (int i = 0; i * step < (vert ? h : w); ++i) {
          if (vert) cairo_rectangle(cr, x, y + i * step, w, step);
          else cairo_rectangle(cr, x + i * step, y, step, h);
          setCol(cr, (i % 2) ? F.pal.at(0) : F.pal.at(1));
          cairo_fill(cr);
        }
        setCol(cr, hex("#ffffff"));
        cairo_set_line_width(cr, F.D * 0.035);
        cairo_rectangle(cr, x + F.D * 0.15, y + F.D * 0.15, w - F.D * 0.3, h - F.D * 0.3);
        cairo_stroke(cr);
        static const std::vector<std::string> balls = {"soccer-ball", "basketball", "tennis"};
        double L = vert ? h : w;
        int n = int(L / (F.D * 2.0));
        for (int i = 0; i < n; ++i) {
          double t = (i + 0.5) / n;
          double cx = vert ? x + w / 2 : x + t * w, cy = vert ? y + t * h : y + h / 2;
          if (i % 2) emoji().draw(cr, balls[size_t(r.irange(0, 2))], cx, cy, F.D * 0.72, r.range(0, 1));
          else star(cr, cx, cy, F.D * 0.22, 5, 0.45, 0, hex("#ffd23f"));
        }
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        Pt c = medalCentre(F, a, a.size * 0.3);
        emoji().draw(F.cr, a.main ? "trophy" : (r.chance(0.5) ? "sports-medal" : "soccer-ball"), c.x, c.y, a.size * 0.42, 0);
        for (int i = 0; i < 3; ++i)
          pennant(F.cr, c.x - a.size * 0.3 + i * a.size * 0.3, c.y - a.size * 0.35, a.size * 0.14, 0, F.pal.at(size_t(3 + i)));
      },
      0.11, 0.5));

  // Malagasy craft: raffia weave bands and lamba stripes, woven rosettes.
  T.push_back(panel(
      "artisanat", pal({"#d9b77a", "#b5452b", "#2f6b4f", "#e3a72f", "#3b2f6b", "#f2e3c2"}, "#5a7a3a", "#8b5a2b", "#3a2414"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
        bool vert = s == Left || s == Right;
        double sd = F.D * 0.3;
        double wx = x, wy = y, ww = w, wh = h, lx = x, ly = y, lw = w, lh = h;
        if (s == Top) { lh = sd; wy = y + sd; wh = h - sd; }
        else if (s == Bottom) { ly = y + h - sd; lh = sd; wh = h - sd; }
        else if (s == Left) { lw = sd; wx = x + sd; ww = w - sd; }
        else { lx = x + w - sd; lw = sd; ww = w - sd; }
        weaveBand(F.cr, r, wx, wy, ww, wh, vert, F.pal);
        lambaStripes(F.cr, lx, ly, lw, lh, vert, F.pal);
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        cairo_t* cr = F.cr;
        Pt c = medalCentre(F, a, a.size * 0.28);
        double rr = a.size * 0.27;
        // A coiled raffia basket lid: concentric rings stitched in colour.
        for (int i = 8; i >= 1; --i) {
          cairo_arc(cr, c.x, c.y, rr * i / 8.0, 0, 2 * kPi);
          setCol(cr, (i % 3 == 0) ? F.pal.at(1) : (i % 3 == 1 ? F.pal.at(0) : darken(F.pal.at(0), 0.15)));
          cairo_fill(cr);
        }
        for (int i = 0; i < 24; ++i) {
          Pt p0 = c + polar(rr * 0.3, i * kPi / 12), p1 = c + polar(rr, i * kPi / 12 + 0.1);
          cairo_move_to(cr, p0.x, p0.y);
          cairo_line_to(cr, p1.x, p1.y);
        }
        setCol(cr, darken(F.pal.at(0), 0.4), 0.5);
        cairo_set_line_width(cr, rr * 0.02);
        cairo_stroke(cr);
        star(cr, c.x, c.y, rr * 0.35, 8, 0.5, 0, F.pal.at(3));
        (void)r;
      },
      0.12, 0.6));

  // Hearts: hearts of many sizes strung and clustered.
  T.push_back(botanical(
      "coeurs", pal({"#d7263d", "#f46197", "#ff9bb3", "#a4133c"}, "#d98aa0", "#f3c6d1", "#4a0d1e", "#ffd6e0"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         heart(cr, x, y, rad * 2.0, r.range(-0.4, 0.4), p.at(size_t(i)));
       },
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         Pt q = Pt{x, y} + polar(len * 0.6, a);
         heart(cr, q.x, q.y, len * 0.45, a + kPi / 2, p.at(size_t(r.irange(1, 2))));
       },
       nullptr, 0.7, 0.4, 0.0, false}));

  // Round dots: halftone dots fading towards the photo.
  T.push_back(panel(
      "points", pal({"#f25f5c", "#ffe066", "#247ba0", "#70c1b3", "#9c89b8"}, "#70c1b3", "#ffffff", "#1d3557"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) { dotsBand(F.cr, r, x, y, w, h, s, F.pal); },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        Pt c = medalCentre(F, a, a.size * 0.3);
        for (int ring = 4; ring >= 0; --ring) {
          cairo_arc(F.cr, c.x, c.y, a.size * 0.06 * (ring + 1), 0, 2 * kPi);
          setCol(F.cr, F.pal.at(size_t(ring + r.irange(0, 1))));
          cairo_fill(F.cr);
        }
      },
      0.13, 0.0));

  // Art deco: black and gold stepped borders, fans, sunbursts.
  T.push_back(panel(
      "deco", pal({"#14161c", "#1f4e4a", "#d4af37", "#f2e6c9"}, "#1f4e4a", "#d4af37", "#0b0c10", "#f6dd8a"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
        cairo_t* cr = F.cr;
        cairo_rectangle(cr, x, y, w, h);
        setCol(cr, F.pal.at(0));
        cairo_fill(cr);
        bool vert = s == Left || s == Right;
        double L = vert ? h : w, D = vert ? w : h;
        // Parallel gold lines and a row of fans.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (s == Right) { cairo_translate(cr, w, 0); cairo_rotate(cr, kPi / 2); }
        else if (s == Bottom) { cairo_translate(cr, w, h); cairo_rotate(cr, kPi); }
        else if (s == Left) { cairo_translate(cr, 0, h); cairo_rotate(cr, -kPi / 2); }
        setCol(cr, F.pal.at(2));
        for (int i = 0; i < 3; ++i) {
          cairo_rectangle(cr, 0, D * (0.1 + i * 0.07), L, std::max(1.0, D * 0.02));
          cairo_fill(cr);
        }
        int n = int(L / (D * 0.8));
        for (int i = 0; i < n; ++i) decoFan(cr, (i + 0.5) * L / n, D * 0.92, D * 0.45, 0, F.pal.at(2), F.pal.at(1));
        cairo_restore(cr);
        (void)r;
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        cairo_t* cr = F.cr;
        Pt c = medalCentre(F, a, a.size * 0.3);
        double rr = a.size * 0.3;
        // Stepped ziggurat corner with a sunburst.
        cairo_move_to(cr, c.x, c.y - rr);
        for (int i = 0; i < 8; ++i) {
          Pt p = c + polar(rr, -kPi / 2 + (i + 1) * kPi / 4);
          cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
        setCol(cr, F.pal.at(0));
        cairo_fill_preserve(cr);
        setCol(cr, F.pal.at(2));
        cairo_set_line_width(cr, rr * 0.05);
        cairo_stroke(cr);
        for (int i = 0; i < 24; ++i) {
          Pt p = c + polar(rr * 0.85, i * kPi / 12);
          cairo_move_to(cr, c.x, c.y);
          cairo_line_to(cr, p.x, p.y);
        }
        cairo_set_line_width(cr, rr * 0.02);
        cairo_stroke(cr);
        cairo_arc(cr, c.x, c.y, rr * 0.3, 0, 2 * kPi);
        fillRadial(cr, F.pal.at(2), c.x, c.y, rr * 0.3, 0.4, 0.3);
        cairo_fill(cr);
        (void)r;
      },
      0.11, 1.2));

  // Music: a flowing staff with notes, clefs, instruments.
  {
    Family f;
    f.prefix = "musique";
    f.clipRuns = true;
    f.pal = pal({"#1c1c28", "#7a2e3a", "#c9a14a", "#3b4a7a"}, "#3b4a7a", "#c9a14a", "#0c0c12", "#ffe8b0");
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto pts = F.sideLine(s, F.D * 0.45, r, F.D * 0.18);
      for (int k = -2; k <= 2; ++k) {
        std::vector<Pt> line;
        for (size_t i = 0; i < pts.size(); ++i) {
          Pt n = {0, 0};
          if (s.side == Top) n = {0, 1};
          else if (s.side == Bottom) n = {0, -1};
          else if (s.side == Left) n = {1, 0};
          else n = {-1, 0};
          line.push_back(pts[i] + n * (k * F.D * 0.07));
        }
        vinePath(cr, line, std::max(1.0, F.D * 0.012), F.pal.at(0));
      }
      alongPath(pts, F.D * 0.6, F.D * 0.3, [&](Pt p, double a, int i) {
        double off = (r.irange(-2, 2)) * F.D * 0.035;
        Pt q = p + polar(off, a + kPi / 2);
        if (i % 7 == 0) trebleClef(cr, q.x, q.y, F.D * 0.45, F.pal.at(0));
        else musicNote(cr, q.x, q.y, F.D * 0.2, a, F.pal.at(size_t(i % 3 == 2 ? 1 : 0)), i % 2);
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.3);
      static const std::vector<std::string> n = {"violin", "guitar", "trumpet", "saxophone"};
      accentEmoji(F, r, n, c.x, c.y, a.size * (a.main ? 0.5 : 0.38));
      musicNote(F.cr, c.x + a.size * 0.3, c.y - a.size * 0.25, a.size * 0.12, 0.2, F.pal.at(1), 1);
    };
    T.push_back(f);
  }

  // Stained glass: leaded glass panes and rose windows.
  T.push_back(panel(
      "vitrail", pal({"#1f4fa3", "#2a7ab8", "#c0392b", "#e0a526", "#2e8b57", "#6a3d9a"}, "#2e8b57", "#d8b04a", "#1d1d22"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side) {
        stainedGlass(F.cr, r, x, y, w, h, F.pal, F.D * 0.42);
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        cairo_t* cr = F.cr;
        Pt c = medalCentre(F, a, a.size * 0.3);
        double rr = a.size * (a.role == Role::Corner ? 0.3 : 0.34);
        cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
        setCol(cr, F.pal.dark);
        cairo_fill(cr);
        for (int i = 0; i < 12; ++i) {
          double a0 = i * kPi / 6;
          cairo_move_to(cr, c.x, c.y);
          cairo_arc(cr, c.x, c.y, rr * 0.92, a0 + 0.04, a0 + kPi / 6 - 0.04);
          cairo_close_path(cr);
          fillRadial(cr, F.pal.at(size_t(i % 2 ? 0 : 3)), c.x, c.y, rr, 0.4, 0.3);
          cairo_fill(cr);
          Pt p = c + polar(rr * 0.62, a0 + kPi / 12);
          cairo_arc(cr, p.x, p.y, rr * 0.14, 0, 2 * kPi);
          setCol(cr, F.pal.dark);
          cairo_fill(cr);
          cairo_arc(cr, p.x, p.y, rr * 0.1, 0, 2 * kPi);
          fillRadial(cr, F.pal.at(2), p.x, p.y, rr * 0.1, 0.4, 0.3);
          cairo_fill(cr);
        }
        cairo_arc(cr, c.x, c.y, rr * 0.26, 0, 2 * kPi);
        setCol(cr, F.pal.dark);
        cairo_fill(cr);
        flower(cr, r, c.x, c.y, rr * 0.22, 8, F.pal.at(5), F.pal.at(3), 0.6);
        cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
        setCol(cr, F.pal.accent);
        cairo_set_line_width(cr, rr * 0.06);
        cairo_stroke(cr);
      },
      0.12, 0.8));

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
      trimLine(F, x, y, w, h, s.side, withAlpha(F.pal.at(2), 0.85), std::max(1.2, F.D * 0.025));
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
        cairo_move_to(cr, ch[0].x, ch[0].y);
        for (auto& q : ch) cairo_line_to(cr, q.x, q.y);
        setCol(cr, F.pal.at(3), 0.8);
        cairo_set_line_width(cr, std::max(1.4, F.D * 0.018));
        cairo_stroke(cr);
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

  // Geometry: low-poly triangles framed by white lines, hexagon corners.
  T.push_back(panel(
      "geometrique", pal({"#264653", "#2a9d8f", "#e9c46a", "#f4a261", "#e76f51"}, "#2a9d8f", "#ffffff", "#1b2a30"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side) {
        lowPolyBand(F.cr, r, x, y, w, h, F.D * 0.45, F.pal);
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        cairo_t* cr = F.cr;
        Pt c = medalCentre(F, a, a.size * 0.3);
        for (int k = 3; k >= 1; --k) {
          double rr = a.size * 0.1 * k;
          for (int i = 0; i < 6; ++i) {
            Pt p = c + polar(rr, i * kPi / 3 + kPi / 6);
            if (i == 0) cairo_move_to(cr, p.x, p.y);
            else cairo_line_to(cr, p.x, p.y);
          }
          cairo_close_path(cr);
          setCol(cr, F.pal.at(size_t(k + r.irange(0, 1))));
          cairo_fill_preserve(cr);
          setCol(cr, hex("#ffffff"));
          cairo_set_line_width(cr, std::max(1.0, a.size * 0.012));
          cairo_stroke(cr);
        }
      },
      0.1, 0.0));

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
      for (int k = 0; k < 5; ++k)
        leaf(F.cr, c.x, c.y + a.size * 0.1, a.size * 0.3, -kPi / 2 + (k - 2) * 0.45 + r.range(-0.1, 0.1), F.pal.leaf, 0.16);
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

  // Citrus: lemon and orange slices with glossy leaves and blossoms.
  T.push_back(botanical(
      "agrumes", pal({"#f7c948", "#f29e38", "#8cc84b", "#f6e27a"}, "#2f7d32", "#f2c14e", "#3a2a0a"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         if (i % 4 == 3) flower(cr, r, x, y, rad * 0.6, 5, hex("#fffdf5"), hex("#f6d155"), 0.7);
         else citrusSlice(cr, x, y, rad, darken(p.at(size_t(i % 3)), 0.08), p.at(size_t(i % 3)));
       },
       plainLeaf(0.42),
       [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
         emoji().draw(F.cr, r.chance(0.5) ? "lemon" : "tangerine", x, y, s, r.range(-0.4, 0.4));
       },
       0.9, 0.35, 0.4}));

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

  // Old paper: aged, torn paper edges, ink flourishes, wax seal.
  {
    Family f;
    f.prefix = "papeterie";
    f.clipRuns = true;
    f.pal = pal({"#e8d8b4", "#d2b98a", "#7a5a3a", "#8e2c2c"}, "#6b7a4a", "#8a6a3a", "#3b2a1e");
    f.depth = 0.11;
    f.grainAmount = 0.07;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto edge = F.sideLine(s, F.D * 0.8, r, F.D * 0.05);
      // Ragged torn edge
      std::vector<Pt> rag;
      for (size_t i = 0; i + 1 < edge.size(); ++i)
        for (int k = 0; k < 6; ++k) {
          Pt p = edge[i] + (edge[i + 1] - edge[i]) * (k / 6.0);
          double jj = r.range(-1, 1) * F.D * 0.05;
          p = p + Pt{s.side == Left || s.side == Right ? jj : 0, s.side == Top || s.side == Bottom ? jj : 0};
          rag.push_back(p);
        }
      rag.push_back(edge.back());
      Pt c0, c1;
      switch (s.side) {
        case Top: c0 = {rag.back().x, 0}; c1 = {rag.front().x, 0}; break;
        case Bottom: c0 = {rag.back().x, double(F.H)}; c1 = {rag.front().x, double(F.H)}; break;
        case Left: c0 = {0, rag.back().y}; c1 = {0, rag.front().y}; break;
        default: c0 = {double(F.W), rag.back().y}; c1 = {double(F.W), rag.front().y}; break;
      }
      cairo_move_to(cr, rag[0].x, rag[0].y);
      for (auto& p : rag) cairo_line_to(cr, p.x, p.y);
      cairo_line_to(cr, c0.x, c0.y);
      cairo_line_to(cr, c1.x, c1.y);
      cairo_close_path(cr);
      setCol(cr, F.pal.at(0));
      cairo_fill_preserve(cr);
      setCol(cr, hex("#8a6a3a"), 0.6);
      cairo_set_line_width(cr, F.D * 0.03);
      cairo_stroke(cr);
      // Handwriting-like ink lines.
      auto ink = F.sideLine(s, F.D * 0.4, r, F.D * 0.06);
      cairo_move_to(cr, ink[0].x, ink[0].y);
      for (size_t i = 1; i < ink.size(); ++i) {
        Pt m = (ink[i - 1] + ink[i]) * 0.5;
        cairo_curve_to(cr, m.x + r.range(-1, 1) * F.D * 0.1, m.y + r.range(-1, 1) * F.D * 0.1, m.x, m.y, ink[i].x, ink[i].y);
      }
      setCol(cr, F.pal.at(2), 0.55);
      cairo_set_line_width(cr, F.D * 0.015);
      cairo_stroke(cr);
      // Pressed flowers and leaves kept between the pages, and a few ink blots.
      Rng pr = r.sub("pressed");
      alongPath(F.sideLine(s, F.D * 0.45, pr, F.D * 0.05), F.D * 0.95, F.D * 0.4, [&](Pt p, double a, int i) {
        if (i % 3 == 0) {
          fern(cr, pr, p.x, p.y, F.D * 0.55, a + pr.range(-0.5, 0.5), hex("#7d8450"));
        } else if (i % 3 == 1) {
          for (int k = -1; k <= 1; k += 2) leaf(cr, p.x, p.y, F.D * 0.22, a + k * 1.9, hex("#8d8a56"), 0.3);
          flower(cr, pr, p.x, p.y, F.D * 0.13, 5, mix(hex("#b9707a"), F.pal.at(0), 0.25), hex("#c9a45a"), 0.8);
        } else {
          leaf(cr, p.x, p.y, F.D * 0.34, a + pr.range(-0.4, 0.4), hex("#a0703e"), 0.34);
          cairo_arc(cr, p.x + F.D * 0.2, p.y + F.D * 0.08, F.D * 0.025, 0, 2 * kPi);
          setCol(cr, F.pal.at(2), 0.7);
          cairo_fill(cr);
        }
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      cairo_t* cr = F.cr;
      Pt c = medalCentre(F, a, a.size * 0.3);
      // Ink flourish and a red wax seal.
      for (int k = 0; k < 2; ++k) tendril(cr, c.x, c.y, a.size * 0.25, r.range(0, 2 * kPi), F.pal.at(2), a.size * 0.012);
      if (a.main || a.role != Role::Corner) {
        cairo_arc(cr, c.x, c.y, a.size * 0.14, 0, 2 * kPi);
        fillRadial(cr, F.pal.at(3), c.x, c.y, a.size * 0.14, 0.25, 0.35);
        cairo_fill(cr);
        star(cr, c.x, c.y, a.size * 0.07, 6, 0.5, 0, darken(F.pal.at(3), 0.3));
      } else {
        leaf(cr, c.x, c.y, a.size * 0.3, (a.a0 + a.a1) / 2, hex("#8a7a4a"), 0.3);
      }
    };
    T.push_back(f);
  }

  // Bohemian sun: pampas grass, dried leaves, terracotta suns.
  T.push_back(botanical(
      "boheme", pal({"#d08c60", "#c66b3d", "#e9c46a", "#b5838d", "#f1dcc1"}, "#9a8a5a", "#c8956a", "#3a2416"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         if (i % 3 == 0) sun(cr, x, y, rad * 0.7, p.at(size_t(i % 3)), 12);
         else flower(cr, r, x, y, rad * 0.8, 6, p.at(size_t(i)), darken(p.at(1), 0.3), 0.5);
       },
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         if (r.chance(0.5)) pampas(cr, r, x, y, len * 1.6, a, hex("#f1e3c8"));
         else fern(cr, r, x, y, len * 1.2, a, mix(p.leaf, hex("#c9a56a"), r.uni()));
       },
       nullptr, 1.1, 0.35}));

  // Hot-air balloons: drifting balloons and clouds.
  {
    Family f;
    f.prefix = "montgolfieres";
    f.cap = [](FrameCtx& F, const Seg&, Pt at, double out, Rng&) {
      Pt c = at + polar(F.D * 0.2, out);
      cloud(F.cr, c.x, c.y, F.D * 0.32, hex("#eef4fa"));
    };
    f.pal = pal({"#e63946", "#f4a261", "#2a9d8f", "#e9c46a", "#457b9d"}, "#8ab17d", "#ffffff", "#1d3557");
    f.depth = 0.14;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      auto pts = F.sideLine(s, F.D * 0.5, r, F.D * 0.25);
      alongPath(pts, F.D * 1.25, F.D * 0.5, [&](Pt p, double, int i) {
        if (i % 2) cloud(F.cr, p.x, p.y, F.D * 0.3, hex("#e8f1f8"));
        else hotAirBalloon(F.cr, r, p.x, p.y - F.D * 0.15, F.D * r.range(0.3, 0.4), F.pal.at(size_t(i)), F.pal.at(size_t(i + 3)));
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.3);
      cloud(F.cr, c.x, c.y + a.size * 0.25, a.size * 0.3, hex("#eef4fa"));
      hotAirBalloon(F.cr, r, c.x, c.y - a.size * 0.05, a.size * 0.3, F.pal.at(size_t(r.irange(0, 4))), F.pal.at(size_t(r.irange(0, 4))));
    };
    T.push_back(f);
  }

  // Oriental spices: Moorish star lattice, arches, lanterns, spice colours.
  auto moorish = [](const std::string& prefix, Palette p, bool mosaic) {
    Family f = panel(
        prefix, p,
        [mosaic](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side) {
          if (mosaic) mosaicBand(F.cr, r, x, y, w, h, F.D * 0.11, F.pal);
          else moorishBand(F.cr, x, y, w, h, F.D * 0.5, F.pal);
        },
        [mosaic](FrameCtx& F, Rng& r, const Anchor& a) {
          Pt c = medalCentre(F, a, a.size * 0.3);
          if (mosaic) {
            for (int ring = 5; ring >= 0; --ring) {
              int n = 6 + ring * 6;
              for (int i = 0; i < n; ++i) {
                Pt q = c + polar(a.size * 0.05 * ring, i * 2 * kPi / n);
                cairo_rectangle(F.cr, q.x - a.size * 0.022, q.y - a.size * 0.022, a.size * 0.044, a.size * 0.044);
                setCol(F.cr, F.pal.at(size_t(ring)));
                cairo_fill(F.cr);
              }
            }
          } else {
            lantern(F.cr, c.x, c.y, a.size * 0.25, F.pal.accent, hex("#ffcf6b"));
          }
          (void)r;
        },
        0.12, 0.7);
    return f;
  };
  T.push_back(moorish("safran", pal({"#7a1f2b", "#e0a526", "#1f5f5b", "#c2571a"}, "#4a6b3a", "#e0b04a", "#2a0e12", "#ffcf6b"), false));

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

  // Confetti: a shower of paper confetti and streamers.
  T.push_back(botanical(
      "confettis", pal({"#ff595e", "#ffca3a", "#8ac926", "#1982c4", "#6a4c93", "#ff9f1c"}, "#8ac926", "#ffca3a", "#222222"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         for (int k = 0; k < 16; ++k)
           confettiPiece(cr, r, x + r.range(-1.8, 1.8) * rad, y + r.range(-1.8, 1.8) * rad, rad * r.range(0.4, 0.7),
                         p.at(size_t(i + k)));
       },
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         confettiPiece(cr, r, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5, len * 0.3, p.at(size_t(r.irange(0, 5))));
       },
       [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
         emoji().draw(F.cr, r.chance(0.6) ? "party-popper" : "balloon", x, y, s, r.range(-0.3, 0.3));
       },
       0.5, 0.2, 0.15, false}));

  // Mediterranean tiles: glazed blue, yellow and white tiles.
  T.push_back(panel(
      "ceramique", pal({"#1f4e9c", "#f2b632", "#2f8fcf", "#ffffff"}, "#3a7a4a", "#1f4e9c", "#0e2340"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side) { tileBand(F.cr, r, x, y, w, h, F.D * 0.5, F.pal); },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        Pt c = medalCentre(F, a, a.size * 0.3);
        double t = a.size * 0.4;
        cairo_save(F.cr);
        cairo_translate(F.cr, c.x, c.y);
        cairo_rotate(F.cr, kPi / 4);
        tileBand(F.cr, r, -t / 2, -t / 2, t, t, t, F.pal);
        cairo_restore(F.cr);
        berryCluster(F.cr, r, c.x + t * 0.5, c.y + t * 0.5, t * 0.08, hex("#f2b632"));
      },
      0.11, 0.5));

  // Peacock feathers: fanned feathers with their iridescent eyes.
  {
    Family f;
    f.prefix = "paon";
    // A run ends in one feather laid along the edge, pointing away.
    f.cap = [](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      peacockFeather(F.cr, r, at.x - std::cos(out) * F.D * 0.2, at.y - std::sin(out) * F.D * 0.2, F.D * 0.95, out);
    };
    f.pal = pal({"#0f6b6b", "#1b3f91", "#c9a437", "#3f8f46"}, "#3f8f46", "#c9a437", "#0a1f2a", "#bff0e0");
    f.depth = 0.15;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      auto pts = F.sideLine(s, F.D * 0.08, r, 0);
      double inward = s.side == Top ? kPi / 2 : s.side == Bottom ? -kPi / 2 : s.side == Left ? 0 : kPi;
      alongPath(pts, F.D * 0.4, F.D * 0.1, [&](Pt p, double, int i) {
        peacockFeather(F.cr, r, p.x, p.y, F.D * (i % 2 ? 0.85 : 1.05), inward + r.range(-0.35, 0.35));
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      double bis = (a.a0 + a.a1) / 2;
      // Staggered lengths keep the eyes apart instead of piled in one arc.
      int n = a.role == Role::Corner ? 6 : 7;
      double spread = a.role == Role::Corner ? (a.a1 - a.a0) * 0.95 : kPi * 0.8;
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.2);
      for (int i = 0; i < n; ++i)
        peacockFeather(F.cr, r, a.x, a.y, S * (i % 2 ? 0.62 : 0.9) * r.range(0.95, 1.05), bis - spread / 2 + spread * i / (n - 1));
      if (a.main && a.role == Role::Corner) {
        // The bird on a short branch out of the side, facing the photo.
        bool left = a.x < F.W / 2;
        double bx = left ? F.D * 0.75 : F.W - F.D * 0.75;
        double by = a.y < F.H / 2 ? a.y + S * 0.62 : a.y - S * 0.12;
        double px0 = left ? 0 : F.W, px1 = bx + (left ? 1 : -1) * F.D * 0.45;
        cairo_move_to(F.cr, px0, by + F.D * 0.04);
        cairo_curve_to(F.cr, (px0 + px1) / 2, by - F.D * 0.02, px1, by + F.D * 0.02, px1, by - F.D * 0.04);
        setCol(F.cr, hex("#5b4330"));
        cairo_set_line_width(F.cr, F.D * 0.06);
        cairo_set_line_cap(F.cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(F.cr);
        leaf(F.cr, px1, by - F.D * 0.04, F.D * 0.25, left ? -0.4 : kPi + 0.4, F.pal.leaf, 0.32);
        peacock(F.cr, r, bx, by, S * 0.5, !left);
      }
    };
    T.push_back(f);
  }

  // Parisian café: striped awning, bistro cups, croissants, wrought iron scrolls.
  {
    Family f;
    f.prefix = "cafe";
    f.clipRuns = true;
    f.pal = pal({"#b22234", "#f5efe6", "#2b2b2b", "#6f4e37"}, "#4a6b3a", "#c9a14a", "#1a1a1a");
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      if (s.side == Top) {
        awning(cr, x, y, w, h * 1.1, F.pal.at(0), F.pal.at(1));
      } else {
        // Wrought-iron railing: bars with scrolls.
        auto pts = F.sideLine(s, F.D * 0.35, r, 0);
        vinePath(cr, pts, F.D * 0.03, F.pal.at(2));
        alongPath(pts, F.D * 0.4, F.D * 0.2, [&](Pt p, double a, int i) {
          tendril(cr, p.x, p.y, F.D * 0.18, a + (i % 2 ? kPi / 2 : -kPi / 2), F.pal.at(2), F.D * 0.022);
          if (i % 4 == 2 && s.side == Bottom) {
            static const std::vector<std::string> n = {"hot-beverage", "croissant", "teacup-without-handle"};
            emoji().draw(cr, n[size_t(r.irange(0, 2))], p.x, p.y - F.D * 0.35, F.D * 0.45, 0);
          }
        });
      }
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.3);
      if (a.y < F.H / 2) {
        for (int k = 0; k < 3; ++k) tendril(F.cr, c.x, c.y, a.size * 0.2, k * 2.1 + r.range(0, 0.5), F.pal.at(2), a.size * 0.015);
        flower(F.cr, r, c.x, c.y, a.size * 0.08, 5, F.pal.at(0), hex("#f2c14e"), 0.7);
      } else {
        emoji().draw(F.cr, "hot-beverage", c.x, c.y, a.size * 0.42, 0);
        emoji().draw(F.cr, "croissant", c.x + a.size * 0.32, c.y + a.size * 0.15, a.size * 0.28, 0.3);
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
    };
    T.push_back(f);
  }

  T.push_back(moorish("safran2", pal({"#f4a300", "#d35400", "#f7d154", "#9c2a00", "#ffe7a0", "#1b6b73"}, "#4a6b3a", "#b8860b", "#3a1a00", "#ffd27a"), true));

  // Ceremony ribbons: satin ribbons along the edges, bows at the corners.
  {
    Family f;
    f.prefix = "rubans";
    // A ribbon ends tied in a bow.
    f.cap = [](FrameCtx& F, const Seg&, Pt at, double, Rng& r) {
      ribbonBow(F.cr, at.x, at.y, F.D * 0.5, 0, F.pal.at(r.chance(0.5) ? 3 : 0));
    };
    f.pal = pal({"#e8a4bc", "#c9a45c", "#f5e6ea", "#d27a98"}, "#9ab39a", "#c9a45c", "#4a2a33", "#fff0f4");
    f.depth = 0.11;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto pts = F.sideLine(s, F.D * 0.4, r, F.D * 0.15);
      for (int k = 0; k < 2; ++k) {
        std::vector<Pt> p2;
        double off = (k ? 1 : -1) * F.D * 0.06;
        Pt n = s.side == Top ? Pt{0, 1} : s.side == Bottom ? Pt{0, -1} : s.side == Left ? Pt{1, 0} : Pt{-1, 0};
        for (size_t i = 0; i < pts.size(); ++i) p2.push_back(pts[i] + n * (off * std::sin(i * 0.8 + k * 1.5)));
        // Satin: a dark edge, the ribbon, then a bright sheen along its middle.
        Col rc = k ? F.pal.at(1) : F.pal.at(3);
        double wd = F.D * (k ? 0.14 : 0.26);
        vinePath(cr, p2, wd * 1.12, darken(rc, 0.3));
        vinePath(cr, p2, wd, rc);
        vinePath(cr, p2, wd * 0.45, lighten(rc, 0.25));
        vinePath(cr, p2, wd * 0.15, lighten(rc, 0.6));
      }
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.2);
      ribbonBow(F.cr, c.x, c.y, a.size * (a.main ? 0.55 : 0.4), 0, F.pal.at(r.chance(0.3) ? 3 : 0));
    };
    T.push_back(f);
  }

  // Wedding borders (not in the catalogue): traveller's palm with orchids; raffia weave with jasmine.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  orchid(cr, r, x, y, rad, p.at(size_t(i % 2)));
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  // Ravinala fronds: long paddle leaves with split edges.
                  leaf(cr, x, y, len * 1.6, a, mix(p.leaf, hex("#4f9a5a"), r.uni()), 0.22, true);
                },
                nullptr, 1.0, 0.3};
    Family f = botanical("ravinala", pal({"#e9a6d1", "#c86fb0", "#fbe3f2"}, "#2f7a45", "#d8b45a", "#1e3a22"), b);
    auto flowers = f.anchor;
    f.anchor = [flowers](FrameCtx& F, const Anchor& a, Rng& r) {
      // A traveller's palm stands beside each lower cluster, its fan open towards the photo.
      if (a.y > F.H / 2 && a.role == Role::Corner) {
        // Small enough that the whole fan stays inside the piece.
        double h = std::min(a.size * 1.5, F.W * 0.5);
        double x = a.x + (a.x < F.W / 2 ? 1 : -1) * std::min(a.size * 0.62, h * 0.45);
        travellersPalm(F.cr, r, x, a.y + a.size * 0.05, h, hex("#3f8a4f"));
      } else if (a.role == Role::Base) {
        for (int k = -1; k <= 1; k += 2) travellersPalm(F.cr, r, a.x + k * a.size * 0.9, a.y, a.size * 1.2, hex("#3f8a4f"));
      }
      flowers(F, a, r);
    };
    T.push_back(f);
  }
  {
    Family f = panel(
        "raphia", pal({"#dcc089", "#a0522d", "#f7f3e8", "#6b8e23", "#c49848", "#3b2f1a"}, "#6b8e23", "#a07a3a", "#3b2f1a"),
        [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
          weaveBand(F.cr, r, x, y, w, h, s == Left || s == Right, F.pal);
          // Jasmine sprays along the weave.
          auto pts = F.sideLine({s, 0, 1}, F.D * 0.5, r, F.D * 0.1);
          alongPath(pts, F.D * 0.55, F.D * 0.2, [&](Pt p, double a, int i) {
            leaf(F.cr, p.x, p.y, F.D * 0.3, a + (i % 2 ? 1 : -1), F.pal.leaf, 0.35);
            flower(F.cr, r, p.x, p.y, F.D * 0.13, 5, hex("#fffdf7"), hex("#f3e3a0"), 0.55);
          });
        },
        [](FrameCtx& F, Rng& r, const Anchor& a) {
          // Jasmine sprays along both edges, tied at the corner with a raffia bow.
          cairo_t* cr = F.cr;
          double S = a.size;
          std::vector<double> dirs;
          if (a.role == Role::Corner) dirs = {a.a0 + 0.12, a.a1 - 0.12, (a.a0 + a.a1) / 2};
          else dirs = {a.a0 + 0.15, a.a1 - 0.15};
          Pt o = a.role == Role::Corner ? Pt{a.x, a.y} + polar(S * 0.12, (a.a0 + a.a1) / 2) : Pt{a.x, a.y};
          for (double d : dirs) {
            double len = S * (d == dirs.back() && dirs.size() == 3 ? 0.5 : 0.85);
            Pt e = o + polar(len, d);
            cairo_move_to(cr, o.x, o.y);
            cairo_curve_to(cr, o.x + (e.x - o.x) * 0.3, o.y + (e.y - o.y) * 0.3 + S * 0.04, e.x - (e.x - o.x) * 0.3,
                           e.y - (e.y - o.y) * 0.3 - S * 0.04, e.x, e.y);
            setCol(cr, darken(F.pal.leaf, 0.3));
            cairo_set_line_width(cr, std::max(1.0, S * 0.01));
            cairo_stroke(cr);
            for (int k = 1; k <= 7; ++k) {
              Pt p = o + polar(len * k / 7.5, d);
              leaf(cr, p.x, p.y, S * 0.13, d + (k % 2 ? 0.8 : -0.8), mix(F.pal.leaf, hex("#8fb35a"), r.uni()), 0.38);
              if (k % 2 == 0 || k == 7)
                flower(cr, r, p.x + r.range(-1, 1) * S * 0.03, p.y + r.range(-1, 1) * S * 0.03, S * r.range(0.05, 0.075), 5,
                       hex("#fffdf7"), hex("#f3e3a0"), 0.55);
            }
          }
          ribbonBow(cr, o.x, o.y, S * 0.26, 0, F.pal.at(0));
        },
        0.12, 0.5);
    T.push_back(f);
  }
  return T;
}

}  // namespace

const std::vector<Family>& families() {
  static const std::vector<Family> table = build();
  return table;
}

const Family* findFamily(const std::string& prefix) {
  for (auto& f : families())
    if (f.prefix == prefix) return &f;
  return nullptr;
}

}  // namespace art
