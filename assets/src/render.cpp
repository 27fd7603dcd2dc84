#include "frame.h"

#include <stdexcept>

namespace art {

// Flowers added around a corner cluster for "Coins fleuris", in the family's colours.
static void cornerFlowers(FrameCtx& F, const Anchor& a, Rng& rng) {
  cairo_t* cr = F.cr;
  double bis = (a.a0 + a.a1) / 2;
  for (int i = 0; i < 7; ++i) {
    double ang = a.a0 + 0.12 + (a.a1 - a.a0 - 0.24) * i / 6.0;
    double d = a.size * (i % 2 ? 0.62 : 0.85);
    Pt p = Pt{a.x, a.y} + polar(d, ang);
    leaf(cr, p.x, p.y, a.size * 0.2, ang + rng.range(-0.6, 0.6), F.pal.leaf, 0.34);
  }
  for (int i = 0; i < 6; ++i) {
    double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * rng.uni();
    double d = a.size * rng.range(0.35, 0.85);
    Pt p = Pt{a.x, a.y} + polar(d, ang);
    Col c = F.pal.at(size_t(i));
    flower(cr, rng, p.x, p.y, a.size * rng.range(0.09, 0.14), rng.chance(0.5) ? 5 : 6, lighten(c, 0.1),
           hex("#f4c542"), 0.7);
  }
  Pt m = Pt{a.x, a.y} + polar(a.size * 0.3, bis);
  rose(cr, rng, m.x, m.y, a.size * 0.16, F.pal.at(0), 0);
}

// A drawing fault (unbalanced groups, bad geometry) must fail the build, not leave a blank frame.
static void checkStatus(cairo_t* cr, const Family& f, const std::string& variant, const std::string& what) {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(f.prefix + " " + variant + " " + what + ": " + cairo_status_to_string(cairo_status(cr)));
}

// A run that stops short of a corner fades out over its last stretch instead of ending
// in a hard edge. Expects the run set as the source.
static void fadeEnds(FrameCtx& F, const Seg& s) {
  auto at = [&](double t) -> Pt {
    switch (s.side) {
      case Top: return {t * F.W, 0};
      case Right: return {0, t * F.H};
      case Bottom: return {(1 - t) * F.W, 0};
      default: return {0, (1 - t) * F.H};
    }
  };
  Pt a = at(s.t0), b = at(s.t1);
  double len = std::hypot(b.x - a.x, b.y - a.y);
  double fade = std::min(0.45, F.D * 0.9 / std::max(1.0, len));
  cairo_pattern_t* g = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, s.t0 > 0 ? 0 : 1);
  cairo_pattern_add_color_stop_rgba(g, fade, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 1 - fade, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, s.t1 < 1 ? 0 : 1);
  cairo_mask(F.cr, g);
  cairo_pattern_destroy(g);
}

static Image renderDesign(const Family& f, const std::string& variant, const Layout& L, int w, int h,
                          const std::string& seedKey = "") {
  Image img(w, h);
  {
    auto ctx = img.context();
    cairo_t* cr = ctx.get();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    FrameCtx F{cr, w, h, w / 900.0, f.depth * w * L.thin, f.pal, &L};
    Rng rng(f.prefix, !seedKey.empty() ? seedKey : L.classiqueSeed ? std::string("Classique") : variant);
    if (f.backdrop) {
      Rng r = rng.sub("backdrop");
      cairo_save(cr);
      f.backdrop(F, r);
      cairo_restore(cr);
    }
    for (size_t i = 0; i < L.segs.size(); ++i) {
      Rng r = rng.sub("seg" + std::to_string(i));
      const Seg& s = L.segs[i];
      bool partial = s.t0 > 0 || s.t1 < 1;
      cairo_save(cr);
      if (partial) {
        // Drawn apart on its own surface (emoji rendering does not mix with groups),
        // then laid on with the fading mask.
        Image part(w, h);
        auto pctx = part.context();
        FrameCtx P = F;
        P.cr = pctx.get();
        cairo_set_antialias(P.cr, CAIRO_ANTIALIAS_GOOD);
        f.seg(P, s, r);
        checkStatus(P.cr, f, variant, "run " + std::to_string(i));
        pctx.reset();
        part.flush();
        cairo_set_source_surface(cr, part.surface(), 0, 0);
        fadeEnds(F, s);
      } else {
        f.seg(F, s, r);
      }
      cairo_restore(cr);
      checkStatus(cr, f, variant, "run " + std::to_string(i));
    }
    for (size_t i = 0; i < L.anchors.size(); ++i) {
      Rng r = rng.sub("anchor" + std::to_string(i));
      cairo_save(cr);
      f.anchor(F, L.anchors[i], r);
      cairo_restore(cr);
      if (L.flowers) {
        Rng fr = rng.sub("flowers" + std::to_string(i));
        cairo_save(cr);
        cornerFlowers(F, L.anchors[i], fr);
        cairo_restore(cr);
      }
      checkStatus(cr, f, variant, "cluster " + std::to_string(i));
    }
  }
  img.flush();
  uint64_t seed = fnv1a(variant, fnv1a(f.prefix));
  if (f.watercolour) watercolourEdge(img, seed, 0.8);
  double u = w / 900.0;
  if (L.silhouette) {
    silhouette(img, f.pal.dark, f.pal.glow, int(22 * u));
  } else {
    if (f.shadow > 0) dropShadow(img, int(5 * u) + 1, int(3 * u), int(5 * u), f.shadow);
  }
  if (L.soft) {
    // Soft corners: a watercolour wash of the family colour blooms behind the clusters.
    auto a = alphaPlane(img);
    boxBlur(a, w, h, int(34 * u), 3);
    for (auto& v : a) v = std::min(1.f, v * 2.2f);
    multiplyAlpha(img, 0.9);
    compositeUnder(img, a, 0, 0, lighten(f.pal.at(0), 0.55), 0.6);
  }
  if (L.pastel) pastelise(img);
  if (f.grainAmount > 0) grain(img, seed ^ 0x5bd1e995, f.grainAmount);
  return img;
}

Image renderFrame(const Family& f, const std::string& variant, int w, int h, const std::string& seedKey) {
  Layout L = layoutFor(variant, w, h);
  if (L.mirrorOfClassique) return flipped(renderFrame(f, "Classique", w, h, seedKey), true, false);
  if (L.invertOfClassique) return flipped(renderFrame(f, "Classique", w, h, seedKey), false, true);
  Image img = renderDesign(f, variant, L, w, h, seedKey);
  applyBandClip(img, int(16 * w / 900.0));
  return img;
}

Image renderCorner(const Family& f, int corner, int w, int h, const std::string& seedKey) {
  Layout L;
  double m = std::min(w, h) * 0.06;
  double size = std::min(w, h) * 0.8;
  if (corner == 0) L.anchors.push_back({m, m, 0, kPi / 2, size, Role::Corner, true});
  else L.anchors.push_back({w - m, h - m, kPi, 1.5 * kPi, size, Role::Corner, true});
  Image img = renderDesign(f, seedKey, L, w, h, seedKey);
  return img;
}

}  // namespace art
