#include "frame.h"

#include <algorithm>
#include <array>
#include <memory>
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

// A point of a side in its own terms: `u` along the side in the direction its runs are
// drawn, `v` in from the edge.
static Pt sidePoint(const FrameCtx& F, Side side, double u, double v) {
  switch (side) {
    case Top: return {u, v};
    case Right: return {F.W - v, u};
    case Bottom: return {F.W - u, F.H - v};
    default: return {v, F.H - u};
  }
}
static double sideLength(const FrameCtx& F, Side side) { return (side == Top || side == Bottom) ? F.W : F.H; }

// How the band's inner edge comes back to the frame's edge at a run's end, x from the tip (0)
// to where the band has its whole depth (1). A short run ends in a rounded tip; a soft
// corner's arm thins out along a long curve.
static double endProfile(bool soft, double x) {
  x = std::clamp(x, 0.0, 1.0);
  if (soft) return x * x * (3 - 2 * x);
  return std::sqrt(1 - (1 - x) * (1 - x));
}
static double taperLength(const FrameCtx& F, const Seg& s, bool soft) {
  double len = sideLength(F, s.side) * (s.t1 - s.t0);
  return soft ? std::max(F.D, len - F.D * 0.9) : std::min(F.D * 0.9, len * 0.5);
}

// The outline of a run's cut ends: the band stops at its end along a curve from its full
// depth to the frame's edge. Ends that run into a corner are left open.
static void runEndPath(FrameCtx& F, const Seg& s, double reach, bool soft) {
  const double big = 4.0 * std::max(F.W, F.H), len = sideLength(F, s.side);
  const double u0 = s.t0 * len, u1 = s.t1 * len, Lt = taperLength(F, s, soft);
  const bool cut0 = s.t0 > 0, cut1 = s.t1 < 1;
  const int n = 24;
  std::vector<Pt> poly;
  auto add = [&](double u, double v) { poly.push_back(sidePoint(F, s.side, u, v)); };
  if (cut0) {
    add(u0, -big);
    for (int i = 0; i <= n; ++i) add(u0 + Lt * i / n, reach * endProfile(soft, double(i) / n));
    add(u0 + Lt, big);
  } else {
    add(-big, -big);
    add(-big, big);
  }
  if (cut1) {
    add(u1 - Lt, big);
    for (int i = n; i >= 0; --i) add(u1 - Lt * i / n, reach * endProfile(soft, double(i) / n));
    add(u1, -big);
  } else {
    add(big, big);
    add(big, -big);
  }
  cairo_move_to(F.cr, poly[0].x, poly[0].y);
  for (auto& q : poly) cairo_line_to(F.cr, q.x, q.y);
  cairo_close_path(F.cr);
}

// Clips drawing to the stretch of the frame that a run covers along its side, its cut ends
// rounded back to the edge.
static void clipRun(FrameCtx& F, const Family& f, const Seg& s) {
  const bool soft = F.L && F.L->soft;
  if (f.squareEnds && !soft) {
    const double big = 4.0 * std::max(F.W, F.H), len = sideLength(F, s.side);
    const double u0 = s.t0 > 0 ? s.t0 * len : -big, u1 = s.t1 < 1 ? s.t1 * len : big;
    Pt q[4] = {sidePoint(F, s.side, u0, -big), sidePoint(F, s.side, u1, -big), sidePoint(F, s.side, u1, big),
               sidePoint(F, s.side, u0, big)};
    cairo_move_to(F.cr, q[0].x, q[0].y);
    for (int i = 1; i < 4; ++i) cairo_line_to(F.cr, q[i].x, q[i].y);
    cairo_close_path(F.cr);
  } else {
    runEndPath(F, s, F.D * f.runDepth, soft);
  }
  cairo_clip(F.cr);
}

// The outline of a frayed run (see Family::fray), from the tip of its first cut end along its
// inner edge to the tip of its last, each point with its outward direction; `frayed` tells the
// points where the run dissolves from those where it keeps its own edge. Where it frays, the
// outline keeps a puff's width inside the run's own strip and wanders in and out, so that
// the strip's straight edges never show.
static std::vector<EdgePt> frayOutline(const FrameCtx& F, const Family& f, const Seg& s, double reach, bool soft, Rng& rng,
                                       std::vector<bool>& frayed) {
  const double longer = soft && f.frayLongerSoft > 0 ? f.frayLongerSoft : f.frayLonger;
  const double len = sideLength(F, s.side), u0 = s.t0 * len - F.D * longer, u1 = s.t1 * len + F.D * longer;
  // A long taper thins the run out along the edge, like a wisp; none keeps the rounded end.
  const bool wisp = f.frayTaper > 0 && !soft;
  const double Lt = wisp ? std::min(F.D * f.frayTaper, (u1 - u0) * 0.4) : taperLength(F, s, soft);
  const bool cut0 = s.t0 > 0, cut1 = s.t1 < 1;
  const double P = F.D * f.fray, step = std::max(2.0, P * 0.12);
  // Where the run keeps its own inner edge, the outline passes well beyond it.
  const double vIn = f.frayInner ? reach : reach * 3;
  struct UV {
    Pt p;        // (u, v)
    bool frays;  // whether the run dissolves there
    double in;   // how far it is drawn in from the strip's edge there, 0 to 1
  };
  std::vector<UV> uv;
  auto curve = [&](bool start) {
    const int n = std::max(12, int(Lt / step));
    for (int i = 0; i <= n; ++i) {
      double x = start ? double(i) / n : 1.0 - double(i) / n;
      double u = start ? u0 + Lt * x : u1 - Lt * x;
      uv.push_back({{u, reach * endProfile(soft || wisp, x)}, true, 1.0});
    }
  };
  double a = cut0 ? u0 + Lt : u0 - reach * 1.5, b = cut1 ? u1 - Lt : u1 + reach * 1.5;
  if (cut0) curve(true);
  // Where the run keeps its own inner edge, a little of it dissolves with the end, drawn in
  // less and less, so that the run's own edge comes back without a step.
  auto easeIn = [&](double t) { t = std::clamp(t, 0.0, 1.0); return 1 - t * t * (3 - 2 * t); };
  const double bit = P * 2;
  if (!f.frayInner && cut0) {
    for (double u = a + step; u < std::min(b, a + bit); u += step) {
      double k = easeIn((u - a) / bit);
      uv.push_back({{u, reach}, k > 0.15, k});
    }
    a = std::min(b, a + bit);
  }
  double bIn = !f.frayInner && cut1 ? std::max(a, b - bit) : b;
  for (double u = a; u <= bIn; u += step) uv.push_back({{u, vIn}, f.frayInner, 1.0});
  if (!f.frayInner && cut1)
    for (double u = bIn; u < b; u += step) {
      double k = easeIn((b - u) / bit);
      uv.push_back({{u, reach}, k > 0.15, k});
    }
  if (cut1) curve(false);
  std::vector<EdgePt> out;
  frayed.clear();
  const double ph1 = rng.range(0, 2 * kPi), ph2 = rng.range(0, 2 * kPi), w1 = F.D * rng.range(0.4, 0.55),
               w2 = F.D * rng.range(0.18, 0.26);
  double along = 0;
  for (size_t i = 0; i < uv.size(); ++i) {
    Pt p = uv[i].p, q0 = uv[i > 0 ? i - 1 : 0].p, q1 = uv[std::min(i + 1, uv.size() - 1)].p;
    if (i > 0) along += std::hypot(p.x - q0.x, p.y - q0.y);
    Pt t{q1.x - q0.x, q1.y - q0.y};
    double l = std::hypot(t.x, t.y);
    Pt n = l > 0 ? Pt{-t.y / l, t.x / l} : Pt{0, 1};
    if (uv[i].frays) {
      double wob = 0.5 + 0.3 * std::sin(along / w1 + ph1) + 0.2 * std::sin(along / w2 + ph2);
      p = p - n * (P * (0.7 + wob) * uv[i].in);
    }
    Pt at = sidePoint(F, s.side, p.x, p.y), dir = sidePoint(F, s.side, p.x + n.x, p.y + n.y);
    out.push_back({at, {dir.x - at.x, dir.y - at.y}});
    frayed.push_back(uv[i].frays);
  }
  return out;
}

// Draws a run that dissolves at its ends (and its inner edge): the run is shown through a mask
// of a solid core inside its outline and soft puffs along it, a cloud's edge rather than a cut.
static void frayedRun(FrameCtx& F, const Family& f, const Seg& s, Rng& r,
                      const std::function<void(FrameCtx&, const Seg&, Rng&)>& seg) {
  cairo_t* cr = F.cr;
  const Rng edge = r.sub("fray");
  std::vector<bool> frayed;
  Rng wr = edge.sub("outline");
  const bool arms = F.L && F.L->soft;
  const auto outline = frayOutline(F, f, s, F.D * (arms && f.fraySoftDepth > 0 ? f.fraySoftDepth : f.runDepth), arms, wr, frayed);
  const double P = F.D * f.fray, big = 4.0 * std::max(F.W, F.H);
  // What the family draws along the edge goes where the run dissolves only.
  std::vector<EdgePt> soft;
  for (size_t i = 0; i < outline.size(); ++i)
    if (frayed[i]) soft.push_back(outline[i]);
  cairo_push_group(cr);
  seg(F, s, r);
  if (f.frayEdge) {
    Rng er = edge.sub("inside");
    f.frayEdge(F, s, soft, true, er);
  }
  cairo_pattern_t* run = cairo_pop_group(cr);
  cairo_push_group(cr);
  // The core: the outline drawn in by half a puff where it frays, closed beyond the frame's edge.
  {
    const Pt along = sidePoint(F, s.side, 1, 0) - sidePoint(F, s.side, 0, 0), outward = sidePoint(F, s.side, 0, -1) - sidePoint(F, s.side, 0, 0);
    Pt first = outline.front().p + outward * big - along * big, last = outline.back().p + outward * big + along * big;
    cairo_move_to(cr, first.x, first.y);
    for (size_t i = 0; i < outline.size(); ++i) {
      Pt q = frayed[i] ? outline[i].p - outline[i].out * (P * 0.5) : outline[i].p;
      cairo_line_to(cr, q.x, q.y);
    }
    cairo_line_to(cr, last.x, last.y);
    cairo_close_path(cr);
    setCol(cr, Col{1, 1, 1, 1});
    cairo_fill(cr);
  }
  // The puffs, each its own size and a little in from the outline or out past it.
  {
    Rng pr = edge.sub("puffs");
    double next = 0, run_ = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
      if (i > 0) run_ += std::hypot(outline[i].p.x - outline[i - 1].p.x, outline[i].p.y - outline[i - 1].p.y);
      if (!frayed[i] || run_ < next) continue;
      double rr = P * pr.range(0.55, 1.0);
      next = run_ + rr * pr.range(0.35, 0.6);
      Pt c = outline[i].p - outline[i].out * (rr * pr.range(0.15, 0.5));
      cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, rr);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
      cairo_pattern_add_color_stop_rgba(g, 0.65, 1, 1, 1, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
      cairo_set_source(cr, g);
      cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
  }
  cairo_pattern_t* mask = cairo_pop_group(cr);
  cairo_set_source(cr, run);
  cairo_mask(cr, mask);
  cairo_pattern_destroy(mask);
  cairo_pattern_destroy(run);
  if (f.frayEdge) {
    Rng er = edge.sub("beyond");
    f.frayEdge(F, s, soft, false, er);
  }
}

// The edge of a run's rounded end, in the band's trim colours, from its inner edge to the
// frame's edge: the band ends in a finished curve, not a cut.
static void endEdge(FrameCtx& F, const Family& f, const Seg& s, bool atEnd) {
  if (f.endEdge <= 0) return;
  cairo_t* cr = F.cr;
  const bool soft = F.L && F.L->soft;
  if (f.squareEnds && !soft) return;
  const double len = sideLength(F, s.side), Lt = taperLength(F, s, soft), reach = F.D * f.runDepth;
  const double u = atEnd ? s.t1 * len : s.t0 * len, dir = atEnd ? -1 : 1;
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    Pt q = sidePoint(F, s.side, u + dir * Lt * i / n, reach * endProfile(soft, double(i) / n));
    if (i == 0) cairo_move_to(cr, q.x, q.y);
    else cairo_line_to(cr, q.x, q.y);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  double wdt = std::max(1.5, F.D * 0.05 * f.endEdge);
  cairo_set_line_width(cr, wdt);
  setCol(cr, F.pal.accent);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, std::max(0.6, wdt * 0.25));
  setCol(cr, darken(F.pal.accent, 0.35));
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- crowns and bases

// How far the motifs (alpha of a quarter and more) of `img` reach into the picture from the
// top or the bottom over the middle of the width, where a face stands, as a fraction of H.
static double reachIntoPicture(const Image& img, bool fromTop) {
  img.flush();
  const int w = img.w(), h = img.h(), x0 = int(w * 0.32), x1 = int(w * 0.68);
  for (int i = 0; i < h / 2; ++i) {
    int y = fromTop ? h / 2 - 1 - i : h / 2 + i;
    const uint32_t* p = img.row(y);
    for (int x = x0; x < x1; ++x)
      if ((p[x] >> 24) >= 64) return fromTop ? double(y + 1) / h : double(h - y) / h;
  }
  return 0;
}

// Draws with `paint(cr, k)` (k: the scale to draw at, 1 at first), shrinking the drawing
// until it reaches no further than `limit` into the picture from its edge.
static void drawWithin(FrameCtx& F, double limit, bool fromTop, const std::function<void(cairo_t*, double)>& paint) {
  double k = 1;
  if (limit > 0) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      Image probe(F.W, F.H);
      {
        auto ctx = probe.context();
        cairo_set_antialias(ctx.get(), CAIRO_ANTIALIAS_GOOD);
        paint(ctx.get(), k);
      }
      double reach = reachIntoPicture(probe, fromTop);
      if (reach <= limit) break;
      k *= 0.97 * limit / reach;
    }
  }
  paint(F.cr, k);
}

// ---------------------------------------------------------------- corners where runs meet

// Corner k (0 top left, 1 top right, 2 bottom right, 3 bottom left) is where side k starts
// and side (k + 3) % 4 ends.
static std::array<bool, 4> meetingCorners(const Layout& L) {
  bool starts[4] = {}, ends[4] = {};
  for (auto& s : L.segs) {
    if (s.t0 <= 0) starts[s.side] = true;
    if (s.t1 >= 1) ends[(s.side + 1) % 4] = true;
  }
  std::array<bool, 4> m{};
  for (int k = 0; k < 4; ++k) m[size_t(k)] = starts[k] && ends[k];
  return m;
}

// The share of a corner that its horizontal side (top or bottom) owns: 1 on its side of the
// line from the frame's corner to the band's inner corner, 0 on the other, over 2 × `soft`.
static cairo_pattern_t* cornerRamp(const FrameCtx& F, int k, double soft, bool horizontal) {
  Side hs = k <= 1 ? Top : Bottom, vs = (k == 0 || k == 3) ? Left : Right;
  double sx = (k == 0 || k == 3) ? 1 : -1, sy = k <= 1 ? 1 : -1;
  Pt O{k == 1 || k == 2 ? double(F.W) : 0.0, k >= 2 ? double(F.H) : 0.0};
  Pt d{sx * F.sideD(vs), sy * F.sideD(hs)};
  Pt n{d.y, -d.x};
  if (n.x * sx < 0) n = n * -1;
  double l = std::hypot(n.x, n.y);
  n = n * (soft / l);
  cairo_pattern_t* g = cairo_pattern_create_linear(O.x - n.x, O.y - n.y, O.x + n.x, O.y + n.y);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, horizontal ? 0 : 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, horizontal ? 1 : 0);
  return g;
}

// The half of the frame on a side's corner-k end, split across the middle of that side.
static void cornerZone(const FrameCtx& F, Side side, int k, double& x, double& y, double& w, double& h) {
  const double big = 4.0 * std::max(F.W, F.H);
  bool horiz = side == Top || side == Bottom;
  if (horiz) {
    bool left = k == 0 || k == 3;
    x = left ? -big : F.W / 2.0;
    w = left ? F.W / 2.0 + big : big;
    y = -big;
    h = 2 * big;
  } else {
    bool top = k <= 1;
    y = top ? -big : F.H / 2.0;
    h = top ? F.H / 2.0 + big : big;
    x = -big;
    w = 2 * big;
  }
}

// Draws the runs of a layout; where two runs meet in a corner each keeps its own side of the
// corner's diagonal, so that the band turns the corner as one piece. `ends` draws a run's
// designed ends over it.
static void drawRuns(FrameCtx& F, const Family& f, const Layout& L, Rng& rng, const std::string& what,
                     const std::function<void(FrameCtx&, const Seg&, Rng&)>& seg,
                     const std::function<void(size_t, const Seg&)>& ends) {
  cairo_t* cr = F.cr;
  const double D0 = F.D;
  const auto meet = meetingCorners(L);
  const bool joins = (f.clipRuns || f.joinUnclipped) && f.join != Family::Join::Overlap && (meet[0] || meet[1] || meet[2] || meet[3]);
  std::unique_ptr<Image> acc;
  ContextPtr actx;
  if (joins) {
    acc = std::make_unique<Image>(F.W, F.H);
    actx = acc->context();
  }
  std::vector<size_t> deferred;
  for (size_t i = 0; i < L.segs.size(); ++i) {
    Rng r = rng.sub(what + std::to_string(i));
    const Seg& s = L.segs[i];
    F.D = F.sideD(s.side);
    bool partial = s.t0 > 0 || s.t1 < 1;
    bool clip = partial && f.clipRuns && (f.clipSides || s.side == Top || s.side == Bottom);
    int k0 = int(s.side), k1 = (int(s.side) + 1) % 4;
    bool m0 = joins && meet[size_t(k0)] && s.t0 <= 0, m1 = joins && meet[size_t(k1)] && s.t1 >= 1;
    if (m0 || m1) cairo_push_group(cr);
    // A run along the top or the bottom keeps within the height its layout allows there: drawn
    // smaller, as if along a longer side, when it would reach further.
    const double limit = s.side == Top ? L.crownLimit : s.side == Bottom ? L.baseLimit : 0;
    drawWithin(F, limit, s.side == Top, [&](cairo_t* to, double k) {
      cairo_t* keep = F.cr;
      const int keepW = F.W;
      Rng rr = r;
      F.cr = to;
      cairo_save(to);
      if (k < 1) {
        if (s.side == Bottom) cairo_translate(to, 0, F.H * (1 - k));
        cairo_scale(to, k, k);
        F.W = int(std::lround(keepW / k));
      }
      if (clip && f.fray > 0) {
        frayedRun(F, f, s, rr, seg);
      } else {
        if (clip) clipRun(F, f, s);
        seg(F, s, rr);
      }
      cairo_restore(to);
      F.W = keepW;
      F.cr = keep;
    });
    if (m0 || m1) {
      cairo_pattern_t* run = cairo_pop_group(cr);
      const bool horiz = s.side == Top || s.side == Bottom;
      for (int k : {k0, k1}) {
        // Both runs meeting in a corner blend over the same width, so that their shares add up.
        const Side hs = k <= 1 ? Top : Bottom, vs = (k == 0 || k == 3) ? Left : Right;
        const double soft = f.join == Family::Join::Blend ? 0.2 * (F.sideD(hs) + F.sideD(vs)) : std::max(0.7, 0.8 * F.u);
        double x, y, w, h;
        cornerZone(F, s.side, k, x, y, w, h);
        bool mitred = k == k0 ? m0 : m1;
        cairo_t* to = mitred ? actx.get() : cr;
        cairo_save(to);
        cairo_rectangle(to, x, y, w, h);
        cairo_clip(to);
        cairo_set_source(to, run);
        if (mitred) {
          // The two runs' shares add up to the whole corner.
          cairo_set_operator(to, CAIRO_OPERATOR_ADD);
          cairo_pattern_t* ramp = cornerRamp(F, k, soft, horiz);
          cairo_mask(to, ramp);
          cairo_pattern_destroy(ramp);
        } else {
          cairo_paint(to);
        }
        cairo_restore(to);
      }
      cairo_pattern_destroy(run);
    }
    if (partial) {
      if (f.endsOverJoins) deferred.push_back(i);
      else ends(i, s);
    }
    F.D = D0;
  }
  if (acc) {
    actx.reset();
    cairo_set_source_surface(cr, acc->surface(), 0, 0);
    cairo_paint(cr);
  }
  for (size_t i : deferred) {
    F.D = F.sideD(L.segs[i].side);
    ends(i, L.segs[i]);
  }
  F.D = D0;
}

// À contre-jour for a happy frame: the motifs keep their colours, warmed and a little
// shaded, with a rim of warm light along their upper edges where the sun behind them catches
// them, and a glow that hugs their outline instead of hazing the photo.
static void warmBacklight(Image& img, Col glow, double u, const Family::Rim& rim) {
  const int w = img.w(), h = img.h();
  auto a = alphaPlane(img);
  auto soft = a;
  const int r = int(rim.width * u) + 1;
  boxBlur(soft, w, h, r, 2);
  img.flush();
  const Col rimC = mix(glow, Col{1, 1, 1, 1}, 0.45);
  for (int y = 0; y < h; ++y) {
    uint32_t* p = img.row(y);
    for (int x = 0; x < w; ++x) {
      uint32_t al = p[x] >> 24;
      if (!al) continue;
      size_t i = size_t(y) * w + x;
      double cr = ((p[x] >> 16) & 255) / double(al), cg = ((p[x] >> 8) & 255) / double(al), cb = (p[x] & 255) / double(al);
      // Near an edge the blurred alpha falls below the alpha; light comes from above.
      double gy = soft[size_t(std::min(y + r, h - 1)) * w + x] - soft[size_t(std::max(y - r, 0)) * w + x];
      double gx = soft[i - x + size_t(std::min(x + r, w - 1))] - soft[i - x + size_t(std::max(x - r, 0))];
      double edge = std::clamp((a[i] - soft[i]) * 3.5, 0.0, 1.0);
      double g = std::hypot(gx, gy);
      double fromAbove = g > 1e-4 ? std::clamp(rim.ambient + rim.slope * gy / g, 0.0, 1.0) : rim.ambient;
      // Warmer and a little shaded inside, keeping the colour's strength.
      Col c{cr * rim.tint[0], cg * rim.tint[1], cb * rim.tint[2], 1};
      if (rim.greens && cg > cr) {
        double k = std::clamp((cg - cr) * 8, 0.0, 1.0);
        c = mix(c, Col{cr * 0.93, cg * 0.92, cb * 0.82, 1}, k);
      }
      c = mix(c, rimC, std::min(0.95, edge * (rim.around + rim.above * fromAbove)));
      auto q = [&](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * al)); };
      p[x] = (al << 24) | (q(c.r) << 16) | (q(c.g) << 8) | q(c.b);
    }
  }
  img.dirty();
  for (auto& v : soft) v = std::min(1.f, v * 1.5f);
  compositeUnder(img, soft, 0, 0, glow, rim.glow);
}

static Image renderDesign(const Family& f, const std::string& variant, const Layout& L, int w, int h,
                          const std::string& seedKey = "") {
  Image img(w, h);
  {
    auto ctx = img.context();
    cairo_t* cr = ctx.get();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    FrameCtx F{cr, w, h, w / 900.0, f.depth * w * L.thin, f.pal, &L};
    for (int k = 0; k < 4; ++k) F.Ds[k] = F.D * L.sideDepth[k];
    Rng rng(f.prefix, !seedKey.empty() ? seedKey : L.classiqueSeed ? std::string("Classique") : variant);
    if (f.backdrop) {
      Rng r = rng.sub("backdrop");
      cairo_save(cr);
      f.backdrop(F, r);
      cairo_restore(cr);
    }
    drawRuns(F, f, L, rng, "seg", f.seg, [&](size_t i, const Seg& s) {
      // A run that stops short of a corner ends in a designed end (a frayed run dissolves in its own edge).
      bool clip = f.clipRuns && (f.clipSides || s.side == Top || s.side == Bottom);
      for (int end = 0; end < 2; ++end) {
        double t = end ? s.t1 : s.t0;
        if (end ? t >= 1 : t <= 0) continue;
        double out = runDirection(s.side) + (end ? 0 : kPi);
        Rng cr_ = rng.sub("end" + std::to_string(i) + (end ? "b" : "a"));
        cairo_save(cr);
        if (f.cap) f.cap(F, s, runPoint(F, s.side, t, F.D * 0.4), out, cr_);
        else if (clip && f.fray <= 0) endEdge(F, f, s, end == 1);
        cairo_restore(cr);
      }
      checkStatus(cr, f, variant, "run " + std::to_string(i));
    });
    for (size_t i = 0; i < L.anchors.size(); ++i) {
      Rng r = rng.sub("anchor" + std::to_string(i));
      const Anchor& a = L.anchors[i];
      const double limit = a.role == Role::Crown ? L.crownLimit : a.role == Role::Base ? L.baseLimit : 0;
      // A crown or a base that would hang into the face is drawn smaller round its anchor.
      drawWithin(F, limit, a.role == Role::Crown, [&](cairo_t* to, double k) {
        cairo_t* keep = F.cr;
        Rng rr = r;
        F.cr = to;
        cairo_save(to);
        cairo_translate(to, a.x, a.y);
        cairo_scale(to, k, k);
        cairo_translate(to, -a.x, -a.y);
        f.anchor(F, a, rr);
        cairo_restore(to);
        F.cr = keep;
      });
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
    F.Ds[0] = F.D * L.sideDepth[0];
    F.Ds[1] = F.D * L.sideDepth[1];
    F.Ds[2] = F.D * L.sideDepth[2];
    F.Ds[3] = F.D * L.sideDepth[3];
    drawRuns(F, f, L, rng, "seg", f.backlight, [&](size_t i, const Seg&) {
      checkStatus(cr, f, variant, "backlight " + std::to_string(i));
    });
  }
  uint64_t seed = fnv1a(variant, fnv1a(f.prefix));
  double u = w / 900.0;
  if (L.silhouette && f.warmBacklight) {
    warmBacklight(img, f.pal.glow, u, f.rim);
    if (backlit) overOnto(img, sky);
  } else if (L.silhouette) {
    silhouette(img, f.pal.dark, f.pal.glow, int(5 * u) + 1);
    if (backlit) overOnto(img, sky);
    if (f.backlitRim) {
      auto ctx = img.context();
      cairo_set_antialias(ctx.get(), CAIRO_ANTIALIAS_GOOD);
      FrameCtx F{ctx.get(), w, h, u, f.depth * w * L.thin, f.pal, &L};
      for (int k = 0; k < 4; ++k) F.Ds[k] = F.D * L.sideDepth[k];
      Rng rng(f.prefix, "rims");
      for (auto& a : L.anchors) f.backlitRim(F, a, rng);
      ctx.reset();
      img.flush();
    }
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

Image renderLayout(const Family& f, const std::string& variant, const Layout& L, int w, int h) {
  Image img = renderDesign(f, variant, L, w, h);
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
