#include "frame.h"

#include <stdexcept>

namespace art {

// A drawing fault (unbalanced groups, bad geometry) must fail the build, not leave a blank frame.
static void checkStatus(cairo_t* cr, const Family& f, const std::string& variant, const std::string& what) {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(f.prefix + " " + variant + " " + what + ": " + cairo_status_to_string(cairo_status(cr)));
}

// Where a run stops: the point at `inset` from the edge at fraction t of its side, and
// the direction along the side in which the run is drawn (sides run clockwise).
static Pt runPoint(const FrameCtx& F, Side side, double t, double inset) {
  switch (side) {
    case Top: return {t * F.W, inset};
    case Right: return {F.W - inset, t * F.H};
    case Bottom: return {(1 - t) * F.W, F.H - inset};
    default: return {inset, (1 - t) * F.H};
  }
}
static double runDirection(Side side) {
  switch (side) {
    case Top: return 0;
    case Right: return kPi / 2;
    case Bottom: return kPi;
    default: return -kPi / 2;
  }
}

// Clips drawing to the stretch of the frame that a run covers along its side.
static void clipRun(FrameCtx& F, const Seg& s) {
  double x, y, w, h;
  F.segRect(s, std::max(F.W, F.H), x, y, w, h);
  // Only the ends that stop short of a corner cut; a run into a corner may spill round it.
  bool horiz = s.side == Top || s.side == Bottom;
  double big = 4.0 * std::max(F.W, F.H);
  if (horiz) {
    bool cutLeft = s.side == Top ? s.t0 > 0 : s.t1 < 1, cutRight = s.side == Top ? s.t1 < 1 : s.t0 > 0;
    double x0 = cutLeft ? x : -big, x1 = cutRight ? x + w : big;
    cairo_rectangle(F.cr, x0, -big, x1 - x0, 3 * big);
  } else {
    bool cutTop = s.side == Right ? s.t0 > 0 : s.t1 < 1, cutBottom = s.side == Right ? s.t1 < 1 : s.t0 > 0;
    double y0 = cutTop ? y : -big, y1 = cutBottom ? y + h : big;
    cairo_rectangle(F.cr, -big, y0, 3 * big, y1 - y0);
  }
  cairo_clip(F.cr);
}

// The clean end of a strip: a border bar across it, a fine dark line on its inner
// side, and a small knob where the bar meets the inner edge of the band.
static void endLine(FrameCtx& F, const Family& f, const Seg& s, double t, double out) {
  cairo_t* cr = F.cr;
  double bar = std::max(2.0, F.D * 0.07), reach = F.D * f.runDepth;
  Pt back = polar(bar / 2, out + kPi);  // the bar sits just inside the run, over the cut
  Pt p0 = runPoint(F, s.side, t, -2) + back, p1 = runPoint(F, s.side, t, reach) + back;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, p0.x, p0.y);
  cairo_line_to(cr, p1.x, p1.y);
  setCol(cr, darken(F.pal.accent, 0.35));
  cairo_set_line_width(cr, bar * 1.35);
  cairo_stroke(cr);
  cairo_move_to(cr, p0.x, p0.y);
  cairo_line_to(cr, p1.x, p1.y);
  fillLinear(cr, lighten(F.pal.accent, 0.3), darken(F.pal.accent, 0.15), p0.x - bar, p0.y - bar, p0.x + bar, p0.y + bar);
  cairo_set_line_width(cr, bar);
  cairo_stroke(cr);
  cairo_arc(cr, p1.x, p1.y, bar * 1.1, 0, 2 * kPi);
  fillRadial(cr, F.pal.accent, p1.x, p1.y, bar * 1.1, 0.45, 0.3);
  cairo_fill_preserve(cr);
  setCol(cr, darken(F.pal.accent, 0.4));
  cairo_set_line_width(cr, std::max(0.8, bar * 0.15));
  cairo_stroke(cr);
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
      bool clip = partial && f.clipRuns && (f.clipSides || s.side == Top || s.side == Bottom);
      cairo_save(cr);
      if (clip) clipRun(F, s);
      f.seg(F, s, r);
      cairo_restore(cr);
      // A run that stops short of a corner ends in a designed end, never a fade.
      for (int end = 0; end < 2 && partial; ++end) {
        double t = end ? s.t1 : s.t0;
        if (end ? t >= 1 : t <= 0) continue;
        double out = runDirection(s.side) + (end ? 0 : kPi);
        Rng cr_ = rng.sub("end" + std::to_string(i) + (end ? "b" : "a"));
        cairo_save(cr);
        if (f.cap) f.cap(F, s, runPoint(F, s.side, t, F.D * 0.4), out, cr_);
        else if (clip) endLine(F, f, s, t, out);
        cairo_restore(cr);
      }
      checkStatus(cr, f, variant, "run " + std::to_string(i));
    }
    for (size_t i = 0; i < L.anchors.size(); ++i) {
      Rng r = rng.sub("anchor" + std::to_string(i));
      cairo_save(cr);
      f.anchor(F, L.anchors[i], r);
      cairo_restore(cr);
      if (L.flowers && f.spray) {
        Rng fr = rng.sub("flowers" + std::to_string(i));
        cairo_save(cr);
        f.spray(F, L.anchors[i], fr);
        cairo_restore(cr);
      }
      checkStatus(cr, f, variant, "cluster " + std::to_string(i));
    }
  }
  img.flush();
  const bool backlit = L.silhouette && f.backlight;
  Image sky(backlit ? w : 1, backlit ? h : 1);
  if (backlit) {
    auto ctx = sky.context();
    cairo_t* cr = ctx.get();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    FrameCtx F{cr, w, h, w / 900.0, f.depth * w * L.thin, f.pal, &L};
    Rng rng(f.prefix, "backlight");
    for (size_t i = 0; i < L.segs.size(); ++i) {
      Rng r = rng.sub("seg" + std::to_string(i));
      const Seg& s = L.segs[i];
      cairo_save(cr);
      if ((s.t0 > 0 || s.t1 < 1) && f.clipRuns) clipRun(F, s);
      f.backlight(F, s, r);
      cairo_restore(cr);
      checkStatus(cr, f, variant, "backlight " + std::to_string(i));
    }
  }
  uint64_t seed = fnv1a(variant, fnv1a(f.prefix));
  if (f.watercolour) watercolourWash(img, seed, w / 900.0);
  double u = w / 900.0;
  if (L.silhouette) {
    silhouette(img, f.pal.dark, f.pal.glow, int(5 * u) + 1);
    if (backlit) overOnto(img, sky);
  } else if (L.soft) {
    // Soft corners: opaque motifs over a wide, light shadow.
    dropShadow(img, int(9 * u) + 1, int(2 * u), int(4 * u), std::max(0.22, f.shadow * 0.8));
  } else if (f.shadow > 0) {
    dropShadow(img, int(5 * u) + 1, int(3 * u), int(5 * u), f.shadow);
  }
  if (L.pastel) pastelise(img, f.pal);
  if (f.grainAmount > 0) grain(img, seed ^ 0x5bd1e995, f.grainAmount);
  return img;
}

Image renderFrame(const Family& f, const std::string& variant, int w, int h, const std::string& seedKey) {
  Layout L = layoutFor(variant, w, h);
  if (L.mirrorOfClassique) return flipped(renderFrame(f, "Classique", w, h, seedKey), true, false);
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
  L.flowers = true;  // a piece on its own gets the family's sprays round its cluster
  Image img = renderDesign(f, seedKey, L, w, h, seedKey);
  return img;
}

}  // namespace art
