// Flowers and foliage: roses, watercolour, lavender, peonies, graphic leaves, the English garden, butterflies.
#include "families/builders.h"

namespace art::table {

namespace {

// A trail of roses from a corner along one of its sides: a cane curving away from the corner
// with leaf sprays, blooms getting smaller and further apart towards its tip, a bud at the end.
void roseTrail(FrameCtx& F, Rng& r, const Botanical& b, Pt from, Pt along, Pt in, double length, double inset, int blooms,
               double size) {
  cairo_t* cr = F.cr;
  std::vector<Pt> cane;
  const double ph = r.range(0, kPi);
  for (int k = 0; k <= 24; ++k) {
    double t = k / 24.0, d = length * t;
    cane.push_back(from + along * d + in * (inset + F.D * 0.12 * std::sin(ph + t * 5.0) * t));
  }
  vinePath(cr, cane, std::max(1.2, F.D * 0.04), F.pal.leafDark);
  alongPath(cane, F.D * 0.28, F.D * 0.05, [&](Pt p, double ang, int i) {
    double t = std::hypot(p.x - from.x, p.y - from.y) / length;
    double side = (i % 2) ? 1 : -1;
    b.leafFn(cr, r, p.x, p.y, F.D * r.range(0.3, 0.44) * (1 - 0.35 * t), ang + side * r.range(0.6, 1.1), F.pal);
  });
  double t = r.range(0.08, 0.14);
  for (int k = 0; k < blooms && t < 0.95; ++k) {
    size_t at = std::min(cane.size() - 1, size_t(t * 24 + 0.5));
    Pt p = cane[at] + in * (F.D * r.range(-0.08, 0.1));
    b.bloom(cr, r, p.x, p.y, size * (1 - 0.55 * t) * r.range(0.85, 1.1), F.pal, k == 0 ? 5 : k);
    t += r.range(0.14, 0.3) * (1 + t);
  }
  Pt tip = cane.back();
  bud(cr, r, tip.x, tip.y, F.D * 0.12, std::atan2(along.y, along.x) + kPi / 2, F.pal.at(1), F.pal.leaf);
}

void cascade(FrameCtx& F, const Anchor& a, Rng& r, const Botanical& b) {
  Pt c{a.x, a.y};
  // The corner's two sides: the one running down (or up) the frame gets the long trail.
  Pt d0 = polar(1, a.a0), d1 = polar(1, a.a1);
  const bool firstVertical = std::abs(d0.y) > 0.5;
  Pt down = firstVertical ? d0 : d1, across = firstVertical ? d1 : d0;
  const Side vs = a.x < F.W / 2 ? Left : Right, hs = a.y < F.H / 2 ? Top : Bottom;
  const double m = a.x < F.W / 2 ? a.x : F.W - a.x;
  roseTrail(F, r, b, c + across * (F.sideD(vs) * 0.42 - m), down, across, F.H * 0.42, 0, 5, F.D * 0.36);
  roseTrail(F, r, b, c + down * (F.sideD(hs) * 0.42 - m), across, down, F.W * 0.36, 0, 3, F.D * 0.3);
}

}  // namespace

std::vector<Family> flowerFamilies() {
  std::vector<Family> T;

  // Roses: a climbing rose along the edge, the way it grows on a cane. Blooms come in knots of
  // one to three, open (a few outer petals fallen loose), cups seen from the side, tipped aside
  // or half-open cups, with buds, at uneven sizes and gaps; the leaves are true rose leaves
  // of serrated leaflets. The main bouquet is a rambler spilling from its corner down the
  // side and along the top. Crimson, rose pink and deep wine on fresh green. Backlit, the
  // band is a warm evening light behind the canes, the blooms lit at their rims.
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
                  // The focal bloom of a corner (the sixth, biggest spot) and now and then one on
                  // the cane is a cup seen from the side.
                  int kind = i % 4 == 3 ? 2 : i == 5 || r.chance(0.22) ? 3 : r.chance(0.35) ? 1 : 0;
                  climbingRose(cr, r, x + rad * r.range(-0.3, 0.3), y + rad * r.range(-0.3, 0.3), rad * k, c, p.leaf, kind);
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  roseLeafSpray(cr, r, x, y, len * r.range(0.95, 1.35), a, mix(p.leaf, p.leafDark, r.uni() * 0.5));
                },
                nullptr, 1.25, 0.34};
    b.bloomJitter = 0.55;
    Family f = botanical("roses", pal({"#c8324a", "#e0708a", "#8e1c32"}, "#4c7a38", "#c9a14a", "#3b1820", "#ffd9a0"), b);
    f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      // The light ends in a calm line at the window, a barely rolling edge.
      auto inner = glowBand(F, s, r, F.D * 0.9, F.D * 0.025, F.D * 1.0, hex("#f6b58e"), 0.5, hex("#fbd9b0"), hex("#fff4e2"));
      cairo_move_to(cr, inner[0].x, inner[0].y);
      for (auto& q : inner) cairo_line_to(cr, q.x, q.y);
      setCol(cr, hex("#e8b07a"), 0.9);
      cairo_set_line_width(cr, std::max(1.2, F.D * 0.03));
      cairo_stroke(cr);
    };
    // The main bouquet does not sit in its corner: it spills from it down the side like a
    // rambler over a wall, blooms thinning out and smaller as the canes trail away, a shorter
    // spray along the top. This is the family's own composition.
    auto cluster = f.anchor;
    f.anchor = [cluster, b](FrameCtx& F, const Anchor& a, Rng& r) {
      if (a.role == Role::Corner && a.main && a.size >= F.W * 0.33) {
        Rng cr_ = r.sub("cascade");
        cascade(F, a, cr_, b);
      }
      cluster(F, a, r);
    };
    T.push_back(f);
  }

  // Watercolour: a bouquet painted loose and wet, as on a card: no outline and no stem drawn
  // with a pen, every petal and leaf one glaze that dried with a darker rim, an uneven
  // middle and here and there a bloom, glazes darkening where they overlap. The corners hold
  // the bouquets (loose roses, open blossoms with bleeding hearts, leaves of two brush
  // strokes, sprigs and berries reaching along the sides); the sides are only a pale wash
  // wandering along the edge, variegated wet in wet, with a few sprigs and buds and drops
  // of spatter. Palette: rose madder, violet, warm sienna and cerulean, sap green.
  // Variants: one big bouquet answered by a small one, reversed, four, two opposed, sides,
  // a crown and a base; backlit it stays luminous, the paint lit from behind.
  {
    Family f;
    f.prefix = "aquarelle";
    f.pal = pal({"#d9607a", "#8a72c8", "#e8955a", "#5aa0c0"}, "#5f9a6a", "#c8a96a", "#3b3150", "#fff1d6");
    f.shadow = 0.0;
    f.grainAmount = 0.0;
    f.warmBacklight = true;
    static const char* kTints[] = {"#e895a9", "#ad9ade", "#f2ad84", "#8cc6d8"};
    auto inwardOf = [](Side s) { return s == Top ? kPi / 2 : s == Bottom ? -kPi / 2 : s == Left ? 0.0 : kPi; };
    // One flower of the bouquet, of kind 0 loose rose, 1 open blossom, 2 berries on a sprig.
    auto bloomOf = [](FrameCtx& F, Rng& r, int kind, Pt p, double rad, int colour) {
      Col c = F.pal.at(size_t(colour));
      if (kind == 0) watercolourRose(F.cr, r, p.x, p.y, rad, c);
      else watercolourBlossom(F.cr, r, p.x, p.y, rad, c, r.irange(5, 6));
    };
    f.seg = [inwardOf, bloomOf](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      const double inward = inwardOf(s.side);
      // The wash: one wet band along the edge whose colour drifts from tint to tint wet in
      // wet, its inner edge a smooth wandering curve that melts into the paper.
      auto outer = F.sideLine(s, -F.D * 0.2, r, 0);
      const size_t n = outer.size();
      const double runLen = ((s.side == Top || s.side == Bottom) ? F.W : F.H) * (s.t1 - s.t0);
      std::vector<Col> knots;
      int first = r.irange(0, 3);
      for (int k = 0; k <= int(runLen / (F.D * 2.6)) + 1; ++k) knots.push_back(hex(kTints[(first + k + r.irange(0, 1)) % 4]));
      Glaze g;
      g.strength = 1.15;
      g.bloom = 0.7;
      g.bloomDepth = 0.15;
      g.rag = 0.5;
      g.uneven = 0.45;
      g.floor = 0.55;
      g.feather = std::max(2.0, 6.0 * F.u);
      g.rag = 0.9;
      cairo_matrix_t toPage;
      cairo_get_matrix(cr, &toPage);
      cairo_matrix_invert(&toPage);
      const Side side = s.side;
      const double t0 = s.t0, t1 = s.t1, W = F.W, H = F.H, step = F.D * 2.6;
      g.colourAt = [&, toPage, side, t0, t1, W, H, step](double x, double y) {
        double ux = x, uy = y;
        cairo_matrix_transform_point(&toPage, &ux, &uy);
        double along = side == Top ? ux - t0 * W : side == Bottom ? (1 - t0) * W - ux : side == Right ? uy - t0 * H : (1 - t0) * H - uy;
        (void)t1;
        double f = std::clamp(along / step, 0.0, double(knots.size() - 1) - 1e-6);
        size_t k = size_t(f);
        double u = f - double(k);
        u = u * u * (3 - 2 * u);
        return mix(knots[k], knots[std::min(k + 1, knots.size() - 1)], u);
      };
      double ph = r.range(0, 6.3), fq = r.range(1.5, 3.0), depth = F.D * r.range(0.4, 0.5);
      // The band's outline, its inner edge drawn `k` of the way in.
      auto band = [&](cairo_t* t, double k) {
        std::vector<Pt> poly;
        poly.push_back(outer[0] + polar(F.D * 0.3, inward + kPi));
        for (size_t i = 0; i < n; ++i) poly.push_back(outer[i]);
        poly.push_back(outer[n - 1] + polar(F.D * 0.3, inward + kPi));
        const int steps = int(4 * (n - 1));
        for (int j = steps; j >= 0; --j) {
          double u = double(j) / steps, fi = u * (n - 1);
          size_t a = std::min(size_t(fi), n - 2);
          Pt q = outer[a] + (outer[a + 1] - outer[a]) * (fi - a);
          // Full where the run meets a corner, thinning away over its last stretch where it
          // stops short of one.
          const double fade = 0.22;
          double e = 1.0;
          if (s.t0 > 0 && u < fade) e = std::sin(kPi / 2 * u / fade);
          if (s.t1 < 1 && u > 1 - fade) e = std::sin(kPi / 2 * (1 - u) / fade);
          e = std::sqrt(std::max(0.0, e));
          double d = depth * e * (1 + 0.3 * std::sin(ph + u * fq * 2 * kPi) + 0.12 * std::sin(ph * 2 + u * fq * 5.3 * kPi));
          poly.push_back(q + polar((F.D * 0.2 * e + d) * k, inward));
        }
        smoothClosedPath(t, poly);
      };
      // Paint on paper: a sheet of paper white under the wash, stopping a little short of
      // the wash's edge, so that only its last stretch lies over the photo.
      Glaze paper;
      paper.strength = 2.0;
      paper.floor = 0.97;
      paper.rim = 0;
      paper.bloom = 0;
      paper.granulation = 0.3;
      paper.uneven = 0.2;
      paper.rag = 0.6;
      paper.multiply = false;
      paper.feather = std::max(2.0, 4.0 * F.u);
      wetGlaze(cr, r, [&](cairo_t* t) { band(t, 0.88); }, hex("#fbf7ef"), paper);
      wetGlaze(cr, r, [&](cairo_t* t) { band(t, 1.0); }, hex(kTints[0]), g);
      // A few sprigs and buds along it, far apart, leaning along the run.
      auto pts = F.sideLine(s, F.D * 0.35, r, F.D * 0.12);
      alongPath(pts, F.D * 1.0, F.D * r.range(0.3, 0.8), [&](Pt p, double ang, int i) {
        double lean = ang + (i % 2 ? 0.35 : -0.35) * (i % 3 ? 1 : -1);
        if (i % 3 == 2) {
          // A medium spray: leaves and a sprig behind an open blossom.
          watercolourSprig(cr, r, p.x, p.y, F.D * r.range(0.6, 0.8), lean, F.pal.leaf, F.pal.at(size_t(r.irange(0, 3))));
          watercolourLeaf(cr, r, p.x, p.y, F.D * 0.45, lean + kPi, mix(F.pal.leaf, hex("#7fae8a"), r.uni()));
          watercolourLeaf(cr, r, p.x, p.y, F.D * 0.38, lean + kPi * 0.6, mix(F.pal.leaf, hex("#3f7a6a"), r.uni()));
          bloomOf(F, r, i % 2, p, F.D * r.range(0.2, 0.26), r.irange(0, 3));
        } else {
          watercolourSprig(cr, r, p.x, p.y, F.D * r.range(0.55, 0.8), lean, F.pal.leaf,
                           r.chance(0.5) ? F.pal.at(size_t(r.irange(0, 3))) : Col{0, 0, 0, 0});
        }
        if (r.chance(0.3)) watercolourSplatter(cr, r, p.x, p.y, F.D * 0.5, F.pal.at(size_t(r.irange(0, 3))));
      });
    };
    auto bouquet = [bloomOf](FrameCtx& F, const Anchor& a, Rng& r, bool extra) {
      cairo_t* cr = F.cr;
      const double S = a.size;
      const bool corner = a.role == Role::Corner;
      const double bis = corner ? (a.a0 + a.a1) / 2 : (a.role == Role::Crown ? kPi / 2 : -kPi / 2);
      const double lo = corner ? a.a0 : bis - kPi / 2, hi = corner ? a.a1 : bis + kPi / 2;
      Pt o{a.x, a.y};
      Pt heart = o + polar(S * (corner ? 0.3 : 0.12), bis);
      // A soft wash under the bouquet.
      if (!extra)
        watercolourWashBlob(cr, r, heart.x, heart.y, S * 0.4, S * 0.3, bis + kPi / 2, hex(kTints[r.irange(0, 3)]), 0.6);
      // The flowers: a big loose rose, open blossoms beside it, small ones further out; each
      // with a leaf or two tucked behind it, pointing away from the heart of the bouquet.
      struct B {
        double d, da, rad;
        int kind;
      };
      std::vector<B> bs = extra ? std::vector<B>{{0.62, -0.5, 0.1, 1}, {0.66, 0.55, 0.09, 1}, {0.8, 0.05, 0.08, 0}}
                                : std::vector<B>{{0.66, -0.6, 0.11, 1}, {0.68, 0.62, 0.12, 0}, {0.4, -0.5, 0.17, 1},
                                                 {0.42, 0.52, 0.16, 1}, {0.05, 0.0, 0.26, 0}};
      const double spread = corner ? 1.0 : 1.7;
      // Long sprigs along the two edges first, then the leaves, then the flowers over them.
      for (int k = 0; k < (extra ? 1 : 2); ++k) {
        double ang = k ? hi - 0.14 : lo + 0.14;
        Pt p = heart + polar(S * 0.2, ang);
        watercolourSprig(cr, r, p.x, p.y, S * r.range(0.45, 0.55), ang, F.pal.leaf, F.pal.at(size_t(r.irange(0, 3))));
      }
      for (auto& b : bs) {
        Pt p = heart + polar(S * b.d, bis + b.da * spread);
        double out = b.d < 0.1 ? bis : std::atan2(p.y - heart.y, p.x - heart.x);
        for (int sd = -1; sd <= 1; sd += 2) {
          if (b.d < 0.1 ? false : r.chance(0.3)) continue;
          Col lc = mix(F.pal.leaf, sd < 0 ? hex("#3f7a6a") : hex("#9ab86a"), r.uni() * 0.6);
          watercolourLeaf(cr, r, p.x, p.y, S * r.range(0.22, 0.3) * (b.rad / 0.15 * 0.5 + 0.5), out + sd * r.range(0.5, 0.9), lc);
        }
      }
      int ci = r.irange(0, 3);
      for (auto& b : bs) {
        Pt p = heart + polar(S * b.d, bis + b.da * spread);
        bloomOf(F, r, b.kind, p, S * b.rad * r.range(0.9, 1.1), ci++);
      }
      if (!extra) watercolourSplatter(cr, r, heart.x, heart.y, S * 0.45, F.pal.at(size_t(r.irange(0, 3))));
    };
    f.anchor = [bouquet](FrameCtx& F, const Anchor& a, Rng& r) {
      Anchor b = a;
      b.size = a.role != Role::Corner ? std::min(a.size, F.D * 2.6) : a.size * (a.main ? 0.98 : 0.92);
      bouquet(F, b, r, false);
    };
    f.spray = [bouquet](FrameCtx& F, const Anchor& a, Rng& r) {
      Anchor b = a;
      b.size = a.size * 1.25;
      bouquet(F, b, r, true);
    };
    // A run ends in a sprig reaching on past it and a small blossom.
    f.cap = [bloomOf](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      watercolourSprig(F.cr, r, at.x, at.y, F.D * 0.8, out + r.range(-0.2, 0.2), F.pal.leaf, F.pal.at(size_t(r.irange(0, 3))));
      watercolourLeaf(F.cr, r, at.x, at.y, F.D * 0.45, out + 0.7, F.pal.leaf);
      bloomOf(F, r, 1, at, F.D * 0.2, r.irange(0, 3));
    };
    // Backlit: the same paint with the light coming through the paper, a warm glow laid
    // along the edge behind it.
    f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
      auto outer = F.sideLine(s, -F.D * 0.2, r, 0);
      double inward = s.side == Top ? kPi / 2 : s.side == Bottom ? -kPi / 2 : s.side == Left ? 0.0 : kPi;
      Glaze g;
      g.strength = 0.5;
      g.bloom = 0.6;
      g.rag = 0.6;
      g.floor = 0.55;
      g.multiply = false;
      double ph = r.range(0, 6.3);
      wetGlaze(F.cr, r, [&](cairo_t* t) {
        for (size_t i = 0; i < outer.size(); ++i) {
          if (i == 0) cairo_move_to(t, outer[i].x, outer[i].y);
          else cairo_line_to(t, outer[i].x, outer[i].y);
        }
        for (size_t i = outer.size(); i-- > 0;) {
          double u = double(i) / (outer.size() - 1);
          // No deeper than the paint itself: the light shows at the paint's edge, never as a
          // veil over the photo.
          Pt q = outer[i] + polar(F.D * (0.5 + 0.08 * std::sin(ph + u * 9)), inward);
          cairo_line_to(t, q.x, q.y);
        }
        cairo_close_path(t);
      }, hex("#f6c98a"), g);
    };
    T.push_back(f);
  }

  // Butterflies over a butterfly garden in flower (families/butterflies.cpp).
  T.push_back(butterflyGarden(pal({"#f08bb3", "#f7b538", "#6fa8dc", "#9b6fd6"}, "#6b9a4a", "#d8b34a", "#2c2220")));

  // Lavender, as it grows in Provence and as it is dried: along the sides tufts of stems
  // rise from the edge, a few close together and then a gap, each tuft fanned its own way
  // with a stem or two crossing, the stalks short and bowing up so that the heads stay near
  // the edge; along the bottom the plants grow in two or three dense clumps with lower
  // stretches between, as at the end of a field; along the top cut stems lie in bundles,
  // one of them tied with raffia like the corner bunch. True lavender with its whorls apart,
  // lavandin with long dense spikes and now and then a French lavender with its bracts like
  // ears, each stem its own height, bow and shade; in the corners bunches tied with raffia,
  // their cut stems crossing below the tie and their heads fanned out above it. Palette:
  // lavender blues and violets, grey-green stems, natural raffia. Variants: one big bunch
  // and its smaller answer, reversed, four, two opposed, sides, top and bottom, soft arms,
  // fine, pastel.
  {
    Family f;
    f.prefix = "lavande";
    f.pal = pal({"#8a6cc2", "#a98fd8", "#6a4ca0", "#c9b8ec"}, "#7a9a6a", "#c8b6e2", "#2a1f3a");
    f.depth = 0.14;
    const Col raffia = hex("#d6bf8a");
    auto kindOf = [](Rng& r) { return r.chance(0.1) ? 2 : r.chance(0.4) ? 1 : 0; };
    auto inwardOf = [](Side s) { return s == Top ? kPi / 2 : s == Bottom ? -kPi / 2 : s == Left ? 0.0 : kPi; };
    // A tuft of stems from one foot, fanned about `towards`.
    auto tuft = [kindOf](FrameCtx& F, Rng& r, Pt p, double towards, double len, int n) {
      for (int k = 0; k < n; ++k) {
        double a = towards + (k - (n - 1) / 2.0) * r.range(0.12, 0.2) + r.range(-0.08, 0.08);
        Pt foot = p + polar(F.D * r.range(-0.06, 0.06), towards + kPi / 2);
        lavenderStem(F.cr, r, foot.x, foot.y, len * r.range(0.7, 1.05), a + kPi / 2, F.pal.at(size_t(r.irange(0, 3))), F.pal.leaf,
                     kindOf(r), k == 0);
      }
    };
    // A bunch tied with raffia at `tie`, its heads fanned along `towards` over `spread`.
    auto bunch = [kindOf, raffia](FrameCtx& F, Rng& r, Pt tie, double towards, double spread, double S, int n) {
      for (int k = 0; k < n; ++k) {
        double u = (k + r.range(0.2, 0.8)) / n;
        double a = towards + spread * (u - 0.5);
        // The stem crosses the tie: its cut foot lies on the far side.
        Pt foot = tie + polar(S * r.range(0.14, 0.22), a + kPi) + polar(S * r.range(-0.03, 0.03), a + kPi / 2);
        lavenderStem(F.cr, r, foot.x, foot.y, S * r.range(0.62, 0.9), a + kPi / 2, F.pal.at(size_t(r.irange(0, 3))), F.pal.leaf,
                     kindOf(r), false);
      }
      raffiaTie(F.cr, r, tie.x, tie.y, std::max(F.D * 0.3, S * 0.16), towards + kPi / 2, raffia);
    };
    auto lengthOf = [](const std::vector<Pt>& pts) {
      double l = 0;
      for (size_t i = 0; i + 1 < pts.size(); ++i) l += std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
      return l;
    };
    f.seg = [tuft, bunch, lengthOf, inwardOf, kindOf](FrameCtx& F, const Seg& s, Rng& r) {
      auto pts = F.sideLine(s, -F.D * 0.02, r, 0);
      const double inward = inwardOf(s.side), up = -kPi / 2;
      const double wind = 0.38;  // the mistral bends everything towards the right
      const double runLen = lengthOf(pts);
      if (s.side == Bottom) {
        // Two or three clumps along the run, each a swell of taller, denser tufts; between
        // them the plants stand lower and further apart.
        struct Clump {
          double at, half;
        };
        std::vector<Clump> clumps;
        const int nc = runLen > F.D * 9 ? r.irange(2, 3) : runLen > F.D * 4 ? r.irange(1, 2) : 1;
        for (int k = 0; k < nc; ++k)
          clumps.push_back({runLen * (k + r.range(0.25, 0.75)) / nc, F.D * r.range(1.2, 2.2) * (runLen > F.D * 4 ? 1.0 : 0.7)});
        auto swell = [&](double d) {
          double e = 0;
          for (auto& c : clumps) e = std::max(e, std::exp(-std::pow((d - c.at) / c.half, 2)));
          return e;
        };
        double d = F.D * r.range(0.02, 0.2);
        alongPath(pts, F.D * 0.04, 0, [&](Pt p, double, int i) {
          double here = i * F.D * 0.04;
          if (here < d) return;
          double e = swell(here);
          d = here + F.D * (0.16 + 0.2 * (1 - e)) * r.range(0.75, 1.3);
          double h = F.D * (0.66 + 0.6 * e) * r.range(0.88, 1.12);
          tuft(F, r, p, up + wind + r.range(-0.14, 0.14), h, e > 0.5 ? r.irange(5, 7) : r.irange(4, 5));
        });
        return;
      }
      if (s.side == Top) {
        // Bundles of cut stems laid along the top, their heads pointing along the edge; the
        // one nearest the middle of a long run is tied with raffia.
        const double step = F.D * 0.7, off = F.D * r.range(0.2, 0.5);
        const int count = runLen > off ? int((runLen - off) / step) + 1 : 0;
        const int tied = runLen > F.D * 3.5 ? std::clamp(count / 2 + r.irange(-1, 1), 0, count - 1) : -1;
        alongPath(pts, step, off, [&](Pt p, double, int i) {
          double dir = (i % 2 ? 0.0 : kPi) + r.range(-0.06, 0.06);
          if (i == tied) {
            Pt tie = p + polar(F.D * 0.5, inward);
            bunch(F, r, tie, (i % 2 ? 0.0 : kPi) + (i % 2 ? -1 : 1) * 0.1, 0.38, F.D * 1.9, 11);
            return;
          }
          if (tied >= 0 && std::abs(i - tied) == 1 && r.chance(0.6)) return;  // room round the tied bundle
          for (int k = 0; k < r.irange(3, 5); ++k) {
            // Laid against the edge and against each other, not strewn below it.
            Pt foot = p + polar(F.D * r.range(0.12, 0.3), inward) + polar(F.D * r.range(-0.18, 0.05), dir);
            double a = dir + (i % 2 ? -1 : 1) * r.range(-0.06, 0.1);  // > 0: towards the edge
            // Cut short, so that little bare stalk lies along the edge.
            StemShape shape{r.range(-0.06, 0.06), r.range(0.42, 0.55)};
            lavenderStem(F.cr, r, foot.x, foot.y, F.D * r.range(0.75, 1.1), a + kPi / 2, F.pal.at(size_t(r.irange(0, 3))),
                         F.pal.leaf, kindOf(r), false, shape);
          }
        });
        return;
      }
      // Up a side: tufts of a few stems from the edge with gaps between, fuller low down and
      // thinning towards the top. Each tuft leans into the frame at its own angle, its stems
      // fanned and of several lengths, one now and then crossing its neighbours; every stalk
      // bows upwards, so that the heads stand along the edge rather than out in the photo.
      const double H = F.H, sgn = s.side == Left ? 1 : -1;
      double d = F.D * r.range(0.05, 0.4);
      bool wasGap = false;
      alongPath(pts, F.D * 0.04, 0, [&](Pt p, double, int i) {
        double here = i * F.D * 0.04;
        if (here < d) return;
        double fromFoot = std::clamp(1 - p.y / H, 0.0, 1.0);  // 0 at the bottom, 1 at the top
        bool gap = !wasGap && r.chance(0.1 + 0.12 * fromFoot);
        wasGap = gap;
        d = here + F.D * (gap ? r.range(0.5, 0.85) : r.range(0.18, 0.36));
        if (gap) return;
        int n = std::max(3, r.irange(5, 8) - int(fromFoot * 2.0));
        double lean = r.range(0.55, 1.0) + wind * 0.3 * sgn;
        double len0 = F.D * r.range(0.85, 1.15) * (1.0 - 0.2 * fromFoot);
        for (int k = 0; k < n; ++k) {
          double fan = (k - (n - 1) / 2.0) * r.range(0.1, 0.22);
          // Now and then a stem crosses over to the other side of the tuft.
          if (n > 1 && r.chance(0.15)) fan = -fan * r.range(1.6, 2.4);
          double a = up + sgn * std::clamp(lean + fan + r.range(-0.08, 0.08), 0.1, 1.15);
          Pt foot = p + polar(F.D * r.range(-0.12, 0.12), up);
          double len = len0 * r.range(0.6, 1.05) * (k == n / 2 ? 1.0 : 0.85);
          StemShape shape{-sgn * r.range(0.04, 0.16), r.range(0.4, 0.52)};
          lavenderStem(F.cr, r, foot.x, foot.y, len, a + kPi / 2, F.pal.at(size_t(r.irange(0, 3))), F.pal.leaf, kindOf(r),
                       k == 0 && r.chance(0.5), shape);
        }
      });
    };
    // A run ends in a small tuft leaning on past its end.
    f.cap = [tuft, inwardOf](FrameCtx& F, const Seg& s, Pt at, double out, Rng& r) {
      double inward = inwardOf(s.side);
      Pt foot = at + polar(F.D * 0.38, inward + kPi);
      double lean = std::remainder(out - inward, 2 * kPi) > 0 ? 0.6 : -0.6;
      tuft(F, r, foot, inward + lean, F.D * 0.8, 3);
    };
    f.anchor = [bunch](FrameCtx& F, const Anchor& a, Rng& r) {
      if (a.role != Role::Corner) {
        // Two bunches tied together at the middle of the edge, lying along it.
        double S = std::min(a.size, F.D * 2.6), inward = a.role == Role::Crown ? kPi / 2 : -kPi / 2;
        Pt tie = Pt{a.x, a.y} + polar(F.D * 0.35, inward);
        bunch(F, r, tie, inward - 1.25, 0.7, S * 0.8, 9);
        bunch(F, r, tie, inward + 1.25, 0.7, S * 0.8, 9);
        return;
      }
      const double bis = (a.a0 + a.a1) / 2;
      Pt tie = Pt{a.x, a.y} + polar(a.size * 0.2, bis);
      bunch(F, r, tie, bis, a.main ? 1.3 : 1.0, a.size, a.main ? 30 : a.size > F.D * 1.5 ? 16 : 9);
    };
    T.push_back(f);
  }

  // Peonies: big cupped blooms, a deep cup of broad ruffled guard petals round a dome of
  // crumpled petals, deep at the heart and pale at the rim, in heavy bouquets in the
  // corners with round buds and three-lobed leaves, the main one of four large blooms;
  // along the sides a low bank of peony foliage from the edge, leaves of all sizes
  // overlapping, some turned over to show their pale backs, buds rising from it and now and
  // then one open bloom half tucked behind a leaf, never a vine. Palette: blush, peony pink,
  // shell and raspberry, deep foliage green. Variants: one big bouquet and its answer,
  // reversed, four, two opposed, sides, top and bottom, soft arms, fine, pastel.
  {
    Family f;
    f.prefix = "pivoines";
    f.pal = pal({"#f4a6b8", "#e56b8d", "#fbd3dc", "#c94f7c", "#f2b8c0", "#a8325e"}, "#4f7a3a", "#e8c07a", "#4a1a2a");
    f.depth = 0.14;
    f.shadow = 0.3;
    auto inwardOf = [](Side s) { return s == Top ? kPi / 2 : s == Bottom ? -kPi / 2 : s == Left ? 0.0 : kPi; };
    auto leafCol = [](FrameCtx& F, Rng& r) { return mix(F.pal.leaf, r.chance(0.5) ? hex("#2f5a2a") : hex("#7a9a4a"), r.uni() * 0.6); };
    f.seg = [inwardOf, leafCol](FrameCtx& F, const Seg& s, Rng& r) {
      const double inward = inwardOf(s.side);
      auto pts = F.sideLine(s, -F.D * 0.04, r, 0);
      Rng lr = r.sub("leaves");
      // The bank in two layers: behind, large dark leaves far apart; in front, smaller and
      // lighter ones at uneven steps, overlapping them, leaning this way or that (not
      // strictly in turn), now and then one turned over to show its pale back.
      double next = F.D * lr.range(0.0, 0.3);
      alongPath(pts, F.D * 0.04, 0, [&](Pt p, double, int i) {
        double here = i * F.D * 0.04;
        if (here < next) return;
        next = here + F.D * lr.range(0.45, 0.85);
        double a = inward + (lr.chance(0.5) ? 1 : -1) * lr.range(0.3, 0.95);
        Pt foot = p + polar(F.D * lr.range(-0.04, 0.06), inward);
        peonyLeaf(F.cr, lr, foot.x, foot.y, F.D * lr.range(0.82, 1.0), a, mix(leafCol(F, lr), hex("#24401f"), 0.35));
      });
      next = F.D * lr.range(0.0, 0.2);
      int sideOf = 1;
      alongPath(pts, F.D * 0.04, 0, [&](Pt p, double, int i) {
        double here = i * F.D * 0.04;
        if (here < next) return;
        next = here + F.D * lr.range(0.18, 0.5);
        if (lr.chance(0.7)) sideOf = -sideOf;
        double a = inward + sideOf * lr.range(0.15, 1.0);
        Pt foot = p + polar(F.D * lr.range(0.0, 0.16), inward);
        double len = F.D * lr.range(0.38, 0.7);
        peonyLeaf(F.cr, lr, foot.x, foot.y, len, a, leafCol(F, lr), lr.chance(0.2));
      });
      // Blooms come in twos and threes with stretches of foliage and buds between.
      Rng br = r.sub("blooms"), bl = r.sub("behind");
      auto mid = F.sideLine(s, F.D * 0.36, r, F.D * 0.06);
      int left = 0, gap = br.irange(2, 5);
      struct Tuck {
        Pt at;
        double rad;
      };
      std::vector<Tuck> tucks;
      alongPath(mid, F.D * 0.62, F.D * br.range(0.2, 0.6), [&](Pt p, double, int) {
        if (left == 0 && --gap <= 0) {
          left = br.irange(1, 2);
          gap = br.irange(3, 6);
        }
        if (left > 0) {
          --left;
          // A group spreads across the band as well as along it.
          Pt q = p + polar(F.D * (left % 2 ? br.range(0.1, 0.22) : br.range(-0.12, 0.0)), inward);
          double rad = F.D * (left % 2 ? br.range(0.4, 0.5) : br.range(0.26, 0.34));
          // Every bloom grows from the bank: a leaf from the edge behind it.
          Pt foot = q + polar(rad * 1.2 + F.D * 0.1, inward + kPi);
          peonyLeaf(F.cr, bl, foot.x, foot.y, rad * bl.range(1.9, 2.3), inward + bl.range(-0.45, 0.45), leafCol(F, bl));
          int ci = br.irange(0, 4);
          gardenPeony(F.cr, br, q.x, q.y, rad, F.pal.at(size_t(ci == 2 ? 5 : ci)));
          if (br.chance(0.7)) tucks.push_back({q, rad});
        } else if (br.chance(0.45)) {
          Pt q = p + polar(F.D * br.range(0.0, 0.15), inward);
          peonyBud(F.cr, br, q.x, q.y, F.D * br.range(0.06, 0.14), inward + kPi / 2 + br.range(-0.5, 0.5), F.pal.at(size_t(br.chance(0.3) ? 5 : 1)),
                   F.pal.leaf);
        }
      });
      // Some blooms sit down in the foliage: a leaf from the edge laid across their near side.
      Rng tr = r.sub("tucks");
      for (auto& t : tucks) {
        double along = inward + kPi / 2 * (tr.chance(0.5) ? 1 : -1);
        // Over the rim only: the leaf's foot well outside the bloom, its tips reaching its edge.
        Pt foot = t.at + polar(t.rad * tr.range(1.45, 1.65), inward + kPi) + polar(t.rad * tr.range(0.3, 0.7), along);
        double a = std::atan2(t.at.y - foot.y, t.at.x - foot.x) + (tr.chance(0.5) ? 1 : -1) * tr.range(0.45, 0.7);
        peonyLeaf(F.cr, tr, foot.x, foot.y, t.rad * tr.range(0.9, 1.1), a, leafCol(F, tr), tr.chance(0.2));
      }
    };
    f.cap = [leafCol](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      // Leaves of three sizes reaching on past the end, not a rosette, and a bud on its
      // stalk back into them.
      const double side = r.chance(0.5) ? 1 : -1;
      peonyLeaf(F.cr, r, at.x, at.y, F.D * 0.62, out + side * 0.45, leafCol(F, r));
      peonyLeaf(F.cr, r, at.x, at.y, F.D * 0.48, out - side * 0.3, leafCol(F, r), r.chance(0.3));
      peonyLeaf(F.cr, r, at.x, at.y, F.D * 0.36, out - side * 1.1, leafCol(F, r));
      Pt q = at + polar(F.D * 0.34, out + side * 0.1);
      peonyBud(F.cr, r, q.x, q.y, F.D * 0.1, out + kPi / 2, F.pal.at(1), F.pal.leaf);
    };
    f.anchor = [leafCol](FrameCtx& F, const Anchor& a, Rng& r) {
      const bool corner = a.role == Role::Corner;
      const double S = corner ? a.size : std::min(a.size, F.D * 2.4);
      const double bis = corner ? (a.a0 + a.a1) / 2 : (a.role == Role::Crown ? kPi / 2 : -kPi / 2);
      const double spread = corner ? a.a1 - a.a0 : kPi;
      Pt o{a.x, a.y};
      // Foliage fanned out behind, of several sizes, one or two turned over; then buds on
      // their stalks, then the blooms, and last a few leaves over the outer blooms' rims.
      for (int i = 0; i < 10; ++i) {
        double ang = bis - spread / 2 - 0.05 + (spread + 0.1) * (i + r.range(0.1, 0.9)) / 10;
        peonyLeaf(F.cr, r, o.x, o.y, S * r.range(0.5, 0.82), ang, leafCol(F, r), i % 4 == 2 && r.chance(0.6));
      }
      for (int k = 0; k < 3; ++k) {
        double ang = bis + spread * (k - 1) * 0.36 + r.range(-0.1, 0.1);
        Pt q = o + polar(S * r.range(0.6, 0.72), ang);
        peonyBud(F.cr, r, q.x, q.y, S * r.range(0.05, 0.07), ang + kPi / 2, F.pal.at(size_t(k % 2 ? 3 : 1)), F.pal.leaf);
      }
      const bool big = a.main || S > F.D * 2.2;
      struct B {
        double d, da, rad;
      };
      // The main bouquet carries a fourth large bloom, so that its corner is the focus.
      std::vector<B> bs = a.main ? std::vector<B>{{0.62, -0.42, 0.17}, {0.64, 0.42, 0.18}, {0.5, 0.16, 0.25}, {0.3, -0.1, 0.29}}
                          : big  ? std::vector<B>{{0.6, -0.4, 0.17}, {0.62, 0.4, 0.18}, {0.34, 0.03, 0.29}}
                                 : std::vector<B>{{0.55, 0.36, 0.19}, {0.3, -0.12, 0.31}};
      int ci = r.irange(0, 3);
      std::vector<std::pair<Pt, double>> drawn;
      for (auto& b : bs) {
        Pt p = o + polar(S * b.d, bis + b.da * spread);
        double rad = S * b.rad * r.range(0.92, 1.08);
        gardenPeony(F.cr, r, p.x, p.y, rad, F.pal.at(size_t(ci++)));
        drawn.push_back({p, rad});
      }
      // The outer blooms sit down among the leaves: a leaf laid over the rim of some, on the
      // side away from the heart of the bouquet.
      for (size_t k = 0; k + 1 < bs.size(); ++k) {
        if (!r.chance(0.65)) continue;
        double out = bis + bs[k].da * spread + (bs[k].da > 0 ? 1 : -1) * r.range(0.7, 1.2);
        Pt foot = drawn[k].first + polar(drawn[k].second * r.range(0.55, 0.8), out);
        peonyLeaf(F.cr, r, foot.x, foot.y, drawn[k].second * r.range(1.1, 1.4), out + r.range(-0.5, 0.5), leafCol(F, r));
      }
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      for (int i = 0; i < 3; ++i) {
        double ang = a.a0 + 0.2 + (a.a1 - a.a0 - 0.4) * (i + r.range(0.1, 0.9)) / 3.0;
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.6, 0.85), ang);
        peonyBud(F.cr, r, p.x, p.y, a.size * 0.05, ang + kPi / 2, F.pal.at(size_t(i)), F.pal.leaf);
      }
    };
    T.push_back(f);
  }

  // Graphic leaves, a flat botanical print: big tropical leaves each in one flat colour
  // with lighter veins, monstera (its slits in the dark of the leaf beneath, never open onto
  // the photo), fan palms, banana blades and elephant's ears. Along the sides they grow in
  // one rhythm, a dark back row leaning one way and a lighter front row leaning the other,
  // all turning round the frame the same way; the corners burst into a layered spray, banana
  // blades fanned at the back, palms, then monstera and elephant's ears in front, with a
  // mustard leaf or two as the print's accent. Palette: forest, emerald, sage, mint, teal
  // and mustard. Variants: one burst and its smaller answer, reversed, four, two opposed,
  // sides, top and bottom, soft arms, fine, pastel.
  {
    Family f;
    f.prefix = "feuilles";
    f.pal = pal({"#123f2e", "#1f6b48", "#3f9a68", "#8cc49a", "#0f4c4c", "#d9a441"}, "#2e8b57", "#e0c97a", "#0b2a18");
    f.shadow = 0.25;
    f.grainAmount = 0.0;
    // One leaf of kind 0 monstera, 1 fan palm, 2 banana blade, 3 elephant's ear.
    auto oneLeaf = [](FrameCtx& F, Rng& r, int kind, Pt p, double len, double ang, Col c) {
      Col slit = darken(F.pal.at(0), 0.35);
      if (kind == 0) graphicMonstera(F.cr, r, p.x, p.y, len, ang, c, slit);
      else if (kind == 1) fanPalm(F.cr, r, p.x, p.y, len, ang, c);
      else if (kind == 2) bananaLeaf(F.cr, r, p.x, p.y, len * 1.25, ang, c);
      else arrowLeaf(F.cr, r, p.x, p.y, len * 0.85, ang, c);
    };
    auto inwardOf = [](Side s) { return s == Top ? kPi / 2 : s == Bottom ? -kPi / 2 : s == Left ? 0.0 : kPi; };
    auto alongOf = [](Side s) { return s == Top ? 0.0 : s == Right ? kPi / 2 : s == Bottom ? kPi : -kPi / 2; };
    f.seg = [oneLeaf, inwardOf, alongOf](FrameCtx& F, const Seg& s, Rng& r) {
      auto pts = F.sideLine(s, -F.D * 0.08, r, 0);
      const double inward = inwardOf(s.side), along = alongOf(s.side);
      // The back row: long dark blades and palms leaning forward along the run, some much
      // longer than others.
      Rng br = r.sub("back");
      alongPath(pts, F.D * 0.7, F.D * br.range(0.1, 0.6), [&](Pt p, double, int i) {
        double lean = br.range(0.35, 0.95);
        double a = inward + (along - inward) * lean / (kPi / 2);
        double size = br.chance(0.2) ? br.range(1.2, 1.4) : br.range(0.65, 1.0);
        oneLeaf(F, br, i % 3 == 1 ? 1 : 2, p, F.D * size, a, F.pal.at(size_t(i % 2 ? 0 : 4)));
      });
      // The front row: monstera and elephant's ears leaning back against them, a big one
      // reaching in now and then, small ones tucked between; the mustard accents come in
      // twos and threes of different kinds.
      Rng fr = r.sub("front");
      int accent = fr.irange(3, 6);
      alongPath(pts, F.D * 0.95, F.D * fr.range(0.2, 0.9), [&](Pt p, double, int i) {
        double lean = fr.range(0.05, 0.6);
        double a = inward - (along - inward) * lean / (kPi / 2);
        bool big = fr.chance(0.22);
        int kind = big ? 0 : i % 3 == 2 ? 3 : fr.chance(0.5) ? 0 : 3;
        Col c = F.pal.at(size_t(kind == 3 ? 3 : 1 + (i % 2)));
        bool mustard = i >= accent && i < accent + 2 + (accent % 2);
        if (mustard) c = F.pal.at(5);
        double size = big ? fr.range(1.15, 1.35) : fr.range(0.55, 0.9);
        if (mustard) size *= 0.8;
        oneLeaf(F, fr, kind, p + polar(F.D * (big ? 0.0 : fr.range(0.0, 0.1)), inward + kPi), F.D * size, a, c);
        if (i >= accent + 3) accent = i + fr.irange(5, 8);
      });
    };
    f.cap = [oneLeaf](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      oneLeaf(F, r, 2, at, F.D * 0.85, out + 0.35, F.pal.at(0));
      oneLeaf(F, r, 1, at, F.D * 0.7, out - 0.2, F.pal.at(4));
      oneLeaf(F, r, 0, at, F.D * 0.65, out + 0.9, F.pal.at(2));
    };
    f.anchor = [oneLeaf](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt o{a.x, a.y};
      if (a.role != Role::Corner) {
        // A spray from the middle of the edge: blades out to both sides, a monstera on top.
        double S = std::min(a.size, F.D * 2.4), inward = a.role == Role::Crown ? kPi / 2 : -kPi / 2;
        for (int k = -3; k <= 3; ++k)
          oneLeaf(F, r, std::abs(k) == 3 ? 2 : 1, o, S * r.range(0.55, 0.7), inward + k * 0.42, F.pal.at(size_t(std::abs(k) % 2 ? 0 : 4)));
        oneLeaf(F, r, 0, o, S * 0.5, inward - 0.35, F.pal.at(2));
        oneLeaf(F, r, 3, o, S * 0.42, inward + 0.45, F.pal.at(3));
        return;
      }
      const double S = a.size * (a.main ? 0.9 : 1.0), spread = a.a1 - a.a0;
      const bool big = a.main;
      // Back: long blades fanned across the corner.
      int nb = big ? 6 : 4;
      for (int i = 0; i < nb; ++i) {
        double ang = a.a0 - 0.05 + (spread + 0.1) * (i + 0.5) / nb + r.range(-0.08, 0.08);
        oneLeaf(F, r, 2, o, S * r.range(0.72, 0.9), ang, F.pal.at(size_t(i % 2 ? 0 : 4)));
      }
      // Then fan palms between them.
      int np = big ? 3 : 2;
      for (int i = 0; i < np; ++i) {
        double ang = a.a0 + spread * (i + 0.5) / np + r.range(-0.1, 0.1);
        oneLeaf(F, r, 1, o, S * r.range(0.62, 0.75), ang, F.pal.at(size_t(1 + i % 2)));
      }
      // A mustard accent tucked in among them.
      oneLeaf(F, r, 3, o + polar(S * 0.12, a.a0 + spread * 0.3), S * 0.45, a.a0 + spread * r.range(0.2, 0.4), F.pal.at(5));
      // Front: monstera and an elephant's ear.
      int nf = big ? 3 : 2;
      for (int i = 0; i < nf; ++i) {
        double ang = a.a0 + spread * (i + 0.5) / nf + r.range(-0.12, 0.12);
        oneLeaf(F, r, i == 1 ? 3 : 0, o + polar(S * 0.04, ang), S * r.range(0.5, 0.6), ang, F.pal.at(size_t(i == 1 ? 3 : 2)));
      }
    };
    f.spray = [oneLeaf](FrameCtx& F, const Anchor& a, Rng& r) {
      for (int i = 0; i < 4; ++i) {
        double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + r.range(0.1, 0.9)) / 4.0;
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.5, 0.7), ang);
        oneLeaf(F, r, 3, p, a.size * 0.22, ang + r.range(-0.4, 0.4), F.pal.at(size_t(i % 2 ? 3 : 5)));
      }
    };
    T.push_back(f);
  }

  // English garden. A painted green trellis panel runs round the photo, white laths crossed
  // over it, and rambling roses climb it: open single roses of three pinks with golden hearts
  // on toothed rose leaves, a foxglove or a delphinium spike among them. Along the foot a
  // cottage border stands in front of the panel: delphiniums, foxgloves and hollyhocks rise
  // behind a box hedge clipped into blocks of uneven height, broken by a ball, a cone and a
  // stone urn. Palette: garden green, white paint, rose pinks, foxglove purple, delphinium
  // blue, box green.
  {
    auto spike = [](cairo_t* cr, Rng& r, int kind, double x, double y, double len, double angle, const Palette& p) {
      if (kind == 0) delphinium(cr, r, x, y, len, angle, p.at(4), p.leaf);
      else if (kind == 1) foxglove(cr, r, x, y, len, angle, p.at(r.chance(0.5) ? 1 : 3), p.leaf);
      else hollyhock(cr, r, x, y, len, angle, p.at(r.chance(0.5) ? 0 : 2), p.leaf);
    };
    // Spikes grow upwards, so they are left out where they would run into the top edge.
    static thread_local bool spikesUp = true;
    // Along a run the rambler flowers in trusses of three with a leafy stretch between.
    static thread_local bool inRun = false;
    Botanical b{[spike](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  if (inRun) {
                    if (i % 5 >= 3) return;
                    i = i % 5 == 2 ? 1 : i % 5 == 1 ? 2 : 0;
                  }
                  if (i % 4 == 1 && spikesUp) {
                    spike(cr, r, r.irange(0, 1), x, y + rad, rad * 2.6, r.range(-0.3, 0.3), p);
                    return;
                  }
                  // A rambler flowers in small trusses: a bloom, often a second beside it.
                  Col c = p.at(size_t(i % 3 == 0 ? 0 : i % 3 == 1 ? 3 : 2));
                  if (i % 4 == 2) ramblerRose(cr, r, x + rad * 0.75, y - rad * 0.45, rad * 0.55, p.at(2));
                  ramblerRose(cr, r, x, y, rad * 0.85, c);
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double angle, const Palette& p) {
                  // Past the size of one rose leaf, a leafy cane of several.
                  const int surfW = cairo_image_surface_get_width(cairo_get_target(cr));
                  const double one = 64 * surfW / 900.0;
                  if (surfW <= 0 || len * 1.15 <= one) {
                    roseLeaflets(cr, r, x, y, len * 1.15, angle, p.leaf);
                    return;
                  }
                  Pt d = polar(1, angle);
                  for (int k = 0; k < 4; ++k) {
                    double t = 0.2 + 0.22 * k;
                    double side = (k % 2 ? 1 : -1) * r.range(0.5, 0.9);
                    roseLeaflets(cr, r, x + d.x * len * t, y + d.y * len * t, std::min(one, len * 0.5), angle + side, p.leaf);
                  }
                  roseLeaflets(cr, r, x + d.x * len * 0.8, y + d.y * len * 0.8, std::min(one, len * 0.45), angle, p.leaf);
                },
                nullptr, 0.5, 0.22};
    Family f = botanical("jardin", pal({"#f2a7b5", "#a17cc0", "#fbe1e6", "#d96f8a", "#6f8fd8"}, "#3f6e35", "#c7b48a", "#1e3319", "#fff0d0"), b);
    auto anchor0 = f.anchor, spray0 = f.spray;
    auto cap0 = f.cap;
    f.anchor = [anchor0](FrameCtx& F, const Anchor& a, Rng& r) {
      spikesUp = a.y > F.H * 0.5;
      anchor0(F, a, r);
      spikesUp = true;
    };
    f.spray = [spray0](FrameCtx& F, const Anchor& a, Rng& r) {
      spikesUp = a.y > F.H * 0.5;
      spray0(F, a, r);
      spikesUp = true;
    };
    f.cap = [cap0](FrameCtx& F, const Seg& s, Pt at, double out, Rng& r) {
      spikesUp = s.side != Top;
      cap0(F, s, at, out, r);
      spikesUp = true;
    };
    // The trellis panels, all of them before any rose: a painted board behind the laths, so
    // the photo never shows through the lattice, the laths on one diagonal grid over the
    // whole frame so that two panels meet in a corner without a seam, and a white rail
    // capping each along the photo. A panel that stops short of a corner ends in an arch
    // down to the edge, railed like the rest.
    f.backdrop = [](FrameCtx& F, Rng&) {
      cairo_t* cr = F.cr;
      const double W = F.W, H = F.H;
      auto P = [&](Side side, double a, double d) -> Pt {
        switch (side) {
          case Top: return {a, d};
          case Right: return {W - d, a};
          case Bottom: return {W - a, H - d};
          default: return {d, H - a};
        }
      };
      auto reaches = [&](int side, bool atEnd) {
        for (auto& o : F.L->segs)
          if (int(o.side) == side && (atEnd ? o.t1 >= 1 : o.t0 <= 0)) return true;
        return false;
      };
      // Each panel's outline (closed) or its rail (open).
      auto outline = [&](const Seg& s, bool rail) {
        const double D = F.sideD(s.side), len = (s.side == Top || s.side == Bottom) ? W : H;
        const double A = s.t0 * len, B = s.t1 * len, R = std::min(D * 0.9, (B - A) * 0.4);
        const bool openA = s.t0 > 0, openB = s.t1 < 1;
        auto to = [&](Pt p) { cairo_line_to(cr, p.x, p.y); };
        auto curve = [&](Pt c1, Pt c2, Pt e) { cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y); };
        Pt p0 = P(s.side, A, 0);
        if (openA) {
          cairo_move_to(cr, p0.x, p0.y);
          curve(P(s.side, A, D * 0.6), P(s.side, A + R * 0.4, D), P(s.side, A + R, D));
        } else {
          double a0 = rail && reaches((int(s.side) + 3) % 4, true) ? A + F.sideD(Side((int(s.side) + 3) % 4)) : A;
          if (rail) cairo_move_to(cr, P(s.side, a0, D).x, P(s.side, a0, D).y);
          else {
            cairo_move_to(cr, p0.x, p0.y);
            to(P(s.side, A, D));
          }
        }
        if (openB) {
          to(P(s.side, B - R, D));
          curve(P(s.side, B - R * 0.4, D), P(s.side, B, D * 0.6), P(s.side, B, 0));
        } else {
          double b0 = rail && reaches((int(s.side) + 1) % 4, false) ? B - F.sideD(Side((int(s.side) + 1) % 4)) : B;
          to(P(s.side, b0, D));
          if (!rail) to(P(s.side, B, 0));
        }
        if (!rail) cairo_close_path(cr);
      };
      const double st = F.D * 0.46;
      auto lattice = [&](double dx, double dy, Col c, double lw) {
        for (double k = std::floor(-H / st) - 1; k * st <= W + st; k += 1) {
          cairo_move_to(cr, k * st - 1 + dx, -1 + dy);
          cairo_line_to(cr, k * st + H + 1 + dx, H + 1 + dy);
        }
        for (double k = -1; k * st <= W + H + st; k += 1) {
          cairo_move_to(cr, k * st + 1 + dx, -1 + dy);
          cairo_line_to(cr, k * st - H - 1 + dx, H + 1 + dy);
        }
        setCol(cr, c);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
      };
      cairo_new_path(cr);
      for (auto& s : F.L->segs) outline(s, false);
      cairo_save(cr);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      setCol(cr, hex("#5c7a55"));
      cairo_fill_preserve(cr);
      cairo_clip(cr);
      lattice(F.D * 0.022, F.D * 0.03, hex("#1f331c", 0.5), F.D * 0.05);
      lattice(0, 0, hex("#f3efe4"), F.D * 0.042);
      cairo_restore(cr);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
      for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (auto& s : F.L->segs) outline(s, true);
        setCol(cr, pass ? hex("#f6f2e8") : hex("#2a3f24", 0.5));
        cairo_set_line_width(cr, F.D * (pass ? 0.07 : 0.1));
        cairo_stroke(cr);
      }
    };
    auto seg0 = f.seg;
    f.seg = [seg0, spike](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      const double D = F.D;
      double x, y, w, h;
      F.segRect(s, D, x, y, w, h);
      spikesUp = s.side != Top;
      inRun = true;
      seg0(F, s, r);
      inRun = false;
      spikesUp = true;
      if (s.side != Bottom) return;
      // The cottage border at the foot: spikes rising behind a clipped hedge in drifts of
      // two to four, tall and low in turn, over a flagged path along the edge.
      Rng br = r.sub("border");
      const double path = F.H - D * 0.08;
      // Where the panel ends short of a corner the border ends before its arch, the hedge
      // and the path rounded off there.
      const bool openL = s.t1 < 1, openR = s.t0 > 0;
      const double endR = std::min(D * 0.9, w * 0.4);
      const double x0 = openL ? x + endR * 0.6 : x, x1 = openR ? x + w - endR * 0.6 : x + w;
      for (double bx = x0 + D * br.range(0.0, 0.3); bx < x1 - (openR ? D * 0.15 : 0);) {
        const int kind = br.irange(0, 2), many = br.irange(2, 4);
        const double tall = br.range(0.45, 0.72) * (kind == 2 ? 1.1 : 1.0);
        for (int k = 0; k < many && bx < x1; ++k, bx += D * br.range(0.1, 0.16))
          spike(cr, br, kind, bx, path - D * 0.25, D * tall * br.range(0.78, 1.0), br.range(-0.14, 0.14), F.pal);
        bx += D * br.range(0.12, 0.3);
      }
      cairo_save(cr);
      {
        const double top = F.H - D * 0.9, rr = D * 0.45;
        cairo_move_to(cr, x0, F.H + 2);
        if (openL) {
          cairo_line_to(cr, x0, top + rr);
          cairo_arc(cr, x0 + rr, top + rr, rr, kPi, 1.5 * kPi);
        } else cairo_line_to(cr, x0, top);
        if (openR) {
          cairo_line_to(cr, x1 - rr, top);
          cairo_arc(cr, x1 - rr, top + rr, rr, 1.5 * kPi, 2 * kPi);
        } else cairo_line_to(cr, x1, top);
        cairo_line_to(cr, x1, F.H + 2);
        cairo_close_path(cr);
        cairo_clip(cr);
      }
      cairo_rectangle(cr, x, path, w, F.H - path + 2);
      fillLinear(cr, hex("#ddd2b6"), hex("#b9ab8a"), 0, path, 0, F.H);
      cairo_fill(cr);
      Rng pr = r.sub("path");
      for (double px = x + D * pr.range(0, 0.3); px < x + w; px += D * pr.range(0.28, 0.42)) {
        cairo_move_to(cr, px, path);
        cairo_line_to(cr, px + D * pr.range(-0.03, 0.03), F.H + 1);
      }
      cairo_move_to(cr, x, path);
      cairo_line_to(cr, x + w, path);
      setCol(cr, hex("#8a7c5e", 0.7));
      cairo_set_line_width(cr, std::max(0.6, D * 0.012));
      cairo_stroke(cr);
      // Blocks of box of uneven height, and between some of them a clipped ball, a cone or
      // an urn, never the same twice running.
      Rng hr = r.sub("hedge");
      const Col box = hex("#3f6e35");
      int last = -1;
      double hx = x - D * hr.range(0.2, 0.8);
      while (hx < x + w) {
        double bw = D * hr.range(1.1, 2.3);
        double top = path - D * hr.range(0.3, 0.46);
        clippedHedge(cr, hr, hx, hx + bw, top, path, mix(box, hex("#2f5a2a"), hr.range(0, 0.5)));
        hx += bw;
        if (hx >= x + w) break;
        int kind = hr.irange(0, 2);
        if (kind == last) kind = (kind + 1) % 3;
        last = kind;
        double fw = D * 0.56, cx = hx + fw / 2;
        if (kind == 0) {
          // A ball on a low block of its own.
          clippedHedge(cr, hr, hx - D * 0.02, hx + fw + D * 0.02, path - D * 0.2, path, box);
          topiaryBall(cr, hr, cx, path - D * 0.42, D * 0.24, mix(box, hex("#5f8f45"), 0.4));
        } else if (kind == 1) {
          topiaryCone(cr, hr, cx, path, D * 0.78, mix(box, hex("#2f5a2a"), 0.4));
        } else {
          gardenUrn(cr, hr, cx, path + D * 0.01, D * 0.66, hex("#d8d0bc"), box, F.pal.at(3));
        }
        hx += fw;
      }
      // Lavender edging the path in front of the hedge here and there.
      for (double lx = x + D * hr.range(0.2, 1.0); lx < x + w; lx += D * hr.range(1.6, 2.8))
        for (int k = 0; k < 4; ++k)
          lavenderStem(cr, hr, lx + k * D * 0.06, path + 1, D * hr.range(0.2, 0.3), (k - 1.5) * 0.18, hex("#8a72c8"), hex("#6f8a5a"), 0, false);
      cairo_restore(cr);
    };
    T.push_back(f);
  }
  return T;
}

}  // namespace art::table
