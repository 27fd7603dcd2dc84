// Lake and mountains.
//
// A mountain lake seen through the frame. Along the bottom, a still lake mirrors a range of
// snowy peaks: the high peaks stand towards the sides and only low forested hills lie under
// the middle of the picture, where a face stands; clumps of firs of every size rise from the
// shore in the lower corners, a stag among them in the main one. Along the top, a pale sky
// ends in a bank of white cloud, the sun half behind it. Firs climb the sides in clumps,
// thinning out upwards. Palette: slate and lilac blue peaks with white snow, fir green, a
// lake from sky blue to deep blue. A run that stops short of a corner ends in the landscape
// itself: the peaks come down to the shore and the shore curves round to the edge.
// Firs of three builds (spires, the usual fir, broad low ones) and birches, paler and bluer
// higher up the slopes; clouds lit warm on the sun's side.
// Variants: Classique (sun top left, big clump bottom right), Miroir its flip, Inversé the
// slopes rising on into snowy summits in the upper corners under a bank of cloud, the lake
// along the bottom with pebbly shores and firs in the lower corners, À contre-jour the whole
// in silhouette against the light, Coins fleuris alpine flowers in the four corners, Coins
// opposés, Guirlandes latérales (the firs alone), Couronne et base (a cloud with the sun
// above, a low strip of lake with firs and a stag below, the full width, thin at the corners).
#include "families/scenes.h"

#include <algorithm>
#include <cmath>

namespace art::table {

namespace {

const Col kFir = hex("#2f5d3a");

struct Peak {
  double x, h, wl, wr;
};

// A birch among the firs: a slim white trunk marked with black, a light round crown of
// leaves in a few clumps, `h` tall standing at x on `base`.
void birch(cairo_t* cr, Rng& r, double x, double base, double h) {
  double lean = h * r.range(-0.05, 0.05);
  cairo_move_to(cr, x - h * 0.025, base);
  cairo_line_to(cr, x + lean - h * 0.012, base - h * 0.8);
  cairo_line_to(cr, x + lean + h * 0.012, base - h * 0.8);
  cairo_line_to(cr, x + h * 0.025, base);
  cairo_close_path(cr);
  setCol(cr, hex("#f1ede4"));
  cairo_fill(cr);
  for (int k = 0; k < 5; ++k) {
    double t = r.range(0.1, 0.7);
    cairo_rectangle(cr, x + lean * t - h * 0.02 * (1 - t * 0.5), base - h * t, h * 0.025, h * 0.012);
  }
  setCol(cr, hex("#3a3430"));
  cairo_fill(cr);
  Col leafC = mix(hex("#9cba5a"), hex("#c9c25a"), r.uni());
  for (int k = 0; k < 5; ++k) {
    double cx = x + lean + h * r.range(-0.14, 0.14), cy = base - h * r.range(0.62, 0.92), rr = h * r.range(0.1, 0.16);
    cairo_arc(cr, cx, cy, rr, 0, 2 * kPi);
    fillRadial(cr, leafC, cx, cy, rr, 0.3, 0.3);
    cairo_fill(cr);
  }
}

// A range of peaks from x0 to x1 whose heights lie between lo and hi (times `scale(x)`).
std::vector<Peak> peakRange(Rng& r, double x0, double x1, double width, double lo, double hi) {
  std::vector<Peak> P;
  for (double x = x0 - width * 0.5; x < x1 + width;) {
    double w = width * r.range(0.7, 1.3);
    P.push_back({x + w * 0.5, r.range(lo, hi), w * r.range(0.5, 0.8), w * r.range(0.5, 0.8)});
    x += w * r.range(0.55, 0.9);
  }
  return P;
}
double peakHeight(const std::vector<Peak>& P, double x, const Peak** top) {
  double best = 0;
  for (auto& p : P) {
    double d = x - p.x, w = d < 0 ? p.wl : p.wr;
    double u = std::abs(d) / w;
    if (u >= 1) continue;
    double v = p.h * std::pow(1 - u, 1.15);
    if (v > best) {
      best = v;
      if (top) *top = &p;
    }
  }
  return best;
}

// One range drawn standing on the line y = base: rock, its shaded flanks and its snow.
void drawRange(FrameCtx& F, Rng& r, const std::vector<Peak>& P, double x0, double x1,
               const std::function<double(double)>& baseAt, const std::function<double(double)>& k, Col rock, double snow) {
  cairo_t* cr = F.cr;
  std::vector<double> xs, ys, sn;
  double ph = r.range(0, 6);
  std::vector<double> bs;
  for (double x = x0 - 4; x <= x1 + 4; x += 3) {
    const Peak* top = nullptr;
    const double base = baseAt(x);
    bs.push_back(base);
    double hgt = peakHeight(P, x, &top) * k(x);
    double rough = F.D * 0.012 * std::sin(x * 0.21 + ph) * std::sin(x * 0.05);
    xs.push_back(x);
    ys.push_back(base - std::max(0.0, hgt + rough * k(x)));
    double line = top ? top->h * k(x) * (1 - snow) + F.D * 0.03 * std::sin(x * 0.3 + ph) + F.D * 0.02 * std::sin(x * 0.11) : 1e9;
    sn.push_back(base - line);
  }
  auto ridge = [&]() {
    cairo_move_to(cr, xs.front(), bs.front() + 2);
    for (size_t i = 0; i < xs.size(); ++i) cairo_line_to(cr, xs[i], ys[i]);
    for (size_t i = xs.size(); i-- > 0;) cairo_line_to(cr, xs[i], bs[i] + 2);
    cairo_close_path(cr);
  };
  ridge();
  double tallest = 0, base = *std::min_element(bs.begin(), bs.end());
  for (auto& p : P) tallest = std::max(tallest, p.h);
  fillLinear(cr, lighten(rock, 0.18), rock, 0, base - tallest, 0, base);
  cairo_fill(cr);
  cairo_save(cr);
  ridge();
  cairo_clip(cr);
  // The flanks away from the light, a shade darker.
  for (auto& p : P) {
    double h = p.h * k(p.x), b = baseAt(p.x);
    if (h < 2) continue;
    cairo_move_to(cr, p.x, b - h);
    cairo_line_to(cr, p.x + p.wr * 0.25, b + 2);
    cairo_line_to(cr, p.x + p.wr * 1.05, b + 2);
    cairo_close_path(cr);
  }
  setCol(cr, darken(rock, 0.18), 0.8);
  cairo_fill(cr);
  if (snow > 0) {
    cairo_move_to(cr, xs.front(), ys.front());
    for (size_t i = 0; i < xs.size(); ++i) cairo_line_to(cr, xs[i], ys[i]);
    for (size_t i = xs.size(); i-- > 0;) cairo_line_to(cr, xs[i], std::max(ys[i], sn[i]));
    cairo_close_path(cr);
    setCol(cr, hex("#f6f9fd"));
    cairo_fill(cr);
    // The snow's shaded side.
    for (auto& p : P) {
      double h = p.h * k(p.x), b = baseAt(p.x);
      if (h < 2) continue;
      cairo_move_to(cr, p.x, b - h);
      cairo_line_to(cr, p.x + p.wr * 0.25, b + 2);
      cairo_line_to(cr, p.x + p.wr * 1.05, b + 2);
      cairo_close_path(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setCol(cr, hex("#c9d6e8"), 0.55);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_restore(cr);
}

// The lake and its mountains from x0 to x1: the lake `lake` deep above `bottom`, peaks up to
// `tall` above it (lower under the middle of the picture), its ends shaped by `env`.
void lakeView(FrameCtx& F, Rng& r, double x0, double x1, double bottom, double lake, double tall,
              const std::function<double(double)>& env, bool middleLow) {
  cairo_t* cr = F.cr;
  auto shoreY = [&](double x) { return bottom - lake * env(x); };
  auto k = [&](double x) {
    double e = env(x);
    if (!middleLow) return e;
    double off = std::abs(x - F.W / 2.0) / (F.W / 2.0);
    return e * (0.42 + 0.58 * std::min(1.0, off * 1.35));
  };
  double horizon = bottom - lake;
  // Far peaks, lilac blue with much snow; nearer ones slate with less; then wooded hills.
  auto far = peakRange(r, x0, x1, F.D * 1.5, tall * 0.6, tall);
  auto near = peakRange(r, x0, x1, F.D * 1.1, tall * 0.35, tall * 0.6);
  auto hills = peakRange(r, x0, x1, F.D * 1.6, tall * 0.12, tall * 0.22);
  // Everything stands on the lake's far shore, which curves down to the edge at a run's end.
  drawRange(F, r, far, x0, x1, shoreY, k, hex("#8a9ec4"), 0.42);
  drawRange(F, r, near, x0, x1, shoreY, k, hex("#5d7596"), 0.22);
  drawRange(F, r, hills, x0, x1, shoreY, k, hex("#3c6a4c"), 0);
  // Small firs along the wooded hills.
  for (double x = x0; x < x1; x += F.D * r.range(0.08, 0.16)) {
    double hgt = peakHeight(hills, x, nullptr) * k(x);
    if (hgt < F.D * 0.04 || env(x) < 0.5) continue;
    double th = F.D * r.range(0.1, 0.18) * env(x);
    double b = shoreY(x);
    cairo_move_to(cr, x, b - hgt - th);
    cairo_line_to(cr, x + th * 0.28, b - hgt + th * 0.15);
    cairo_line_to(cr, x - th * 0.28, b - hgt + th * 0.15);
    cairo_close_path(cr);
  }
  setCol(cr, hex("#2b5038"));
  cairo_fill(cr);
  // The lake: sky blue at the far shore to deep blue, the peaks mirrored in it.
  cairo_move_to(cr, x0 - 4, bottom + 2);
  for (double x = x0 - 4; x <= x1 + 4; x += 3) cairo_line_to(cr, x, shoreY(x));
  cairo_line_to(cr, x1 + 4, bottom + 2);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fillLinear(cr, hex("#8fb6d6"), hex("#36628f"), 0, horizon, 0, bottom);
  cairo_fill(cr);
  cairo_move_to(cr, x0 - 4, shoreY(x0 - 4));
  for (double x = x0 - 4; x <= x1 + 4; x += 3) cairo_line_to(cr, x, shoreY(x) + std::min(lake * 0.9, peakHeight(far, x, nullptr) * k(x) * 0.55));
  for (double x = x1 + 4; x >= x0 - 4; x -= 3) cairo_line_to(cr, x, shoreY(x));
  cairo_close_path(cr);
  setCol(cr, hex("#a3b4d2"), 0.7);
  cairo_fill(cr);
  cairo_move_to(cr, x0 - 4, shoreY(x0 - 4));
  for (double x = x0 - 4; x <= x1 + 4; x += 3) cairo_line_to(cr, x, shoreY(x) + std::min(lake * 0.6, peakHeight(hills, x, nullptr) * k(x) * 0.8));
  for (double x = x1 + 4; x >= x0 - 4; x -= 3) cairo_line_to(cr, x, shoreY(x));
  cairo_close_path(cr);
  setCol(cr, hex("#2f5a44"), 0.55);
  cairo_fill(cr);
  // Ripples catching the light.
  for (int i = 0; i < int((x1 - x0) / (F.D * 0.35)); ++i) {
    double rx = x0 + r.uni() * (x1 - x0), ry = horizon + r.range(0.15, 0.95) * lake;
    double l = F.D * r.range(0.12, 0.45);
    if (ry < shoreY(rx) + 2 || ry < shoreY(rx + l) + 2) continue;
    cairo_move_to(cr, rx, ry);
    cairo_line_to(cr, rx + l, ry);
  }
  setCol(cr, hex("#ffffff"), 0.6);
  cairo_set_line_width(cr, std::max(1.0, F.D * 0.014));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The far shore, a fine dark line.
  cairo_move_to(cr, x0, shoreY(x0));
  for (double x = x0; x <= x1; x += 3) cairo_line_to(cr, x, shoreY(x));
  setCol(cr, hex("#24402e"), 0.8);
  cairo_set_line_width(cr, std::max(1.0, F.D * 0.012));
  cairo_stroke(cr);
}

// A clump of firs of every size on a mound of meadow, the tallest `tall`, spread over
// `width` round x, standing on y = base; `stag` adds a stag beside them.
void firClump(FrameCtx& F, Rng& r, double x, double base, double width, double tall, bool outerLeft, bool stag) {
  cairo_t* cr = F.cr;
  // The meadow under them.
  cairo_save(cr);
  cairo_translate(cr, x, base);
  cairo_scale(cr, width * 0.62, tall * 0.16);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  fillLinear(cr, hex("#5f8a4a"), hex("#3b6134"), 0, base - tall * 0.16, 0, base);
  cairo_fill(cr);
  if (base > F.H * 0.8) {
    // Down to the frame's edge below.
    cairo_rectangle(cr, x - width * 0.62, base, width * 1.24, F.H - base + 2);
    setCol(cr, hex("#3b6134"));
    cairo_fill(cr);
  } else {
    // Its underside rounded, under the view's shore.
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_scale(cr, width * 0.62, tall * 0.08);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    setCol(cr, hex("#3b6134"));
    cairo_fill(cr);
  }
  int n = r.irange(4, 6);
  struct T {
    double x, h;
  };
  std::vector<T> trees;
  for (int i = 0; i < n; ++i) {
    double t = (i + r.range(0.1, 0.9)) / n;  // 0 at the frame's edge
    double tx = outerLeft ? x - width * 0.5 + width * t : x + width * 0.5 - width * t;
    trees.push_back({tx, tall * (1.0 - 0.55 * t) * r.range(0.75, 1.0)});
  }
  // The back ones first, a little bluer.
  std::stable_sort(trees.begin(), trees.end(), [](const T& a, const T& b) { return a.h > b.h; });
  for (size_t i = 0; i < trees.size(); ++i) {
    if (i == 1) birch(cr, r, trees[i].x, base - tall * 0.04, trees[i].h * 0.85);
    else pineTree(cr, r, trees[i].x, base - tall * 0.04 * (i % 2), trees[i].h, i % 2 ? kFir : mix(kFir, hex("#4f7a86"), 0.2), false);
  }
  if (stag) {
    // On the meadow, in front of the trees, looking out over the lake.
    double sx = outerLeft ? x + width * 0.3 : x - width * 0.3;
    deer(cr, r, sx, base + tall * 0.03, tall * 0.5, !outerLeft, hex("#6a4a2e"));
  }
}

// A conifer of one of three builds: the usual fir, a slender spire, or a broad, low one;
// each drawn at its own width round its base.
void conifer(cairo_t* cr, Rng& r, double x, double base, double h, Col c, bool snow) {
  double k = r.uni();
  double sx = k < 0.3 ? r.range(0.55, 0.7) : k > 0.8 ? r.range(1.2, 1.4) : 1.0;
  double sh = sx > 1 ? 0.85 : sx < 1 ? 1.1 : 1.0;
  cairo_save(cr);
  cairo_translate(cr, x, base);
  cairo_scale(cr, sx, 1);
  Rng tr = r.sub("conifer");
  pineTree(cr, tr, 0, 0, h * sh, c, snow);
  cairo_restore(cr);
}

// A heap of cloud lit by the sun on the `sunLeft` side: a warm rim there, a cool shade under.
void sunlitClouds(FrameCtx& F, Rng& r, double cx, double cy, double w, bool sunLeft) {
  const double d = F.D * 0.08, sx = sunLeft ? -1 : 1;
  Rng a = r, b = r;
  cloudCluster(F, a, cx - sx * d * 0.6, cy + d * 1.2, w, hex("#aebfd3"));
  cloudCluster(F, b, cx + sx * d, cy - d * 0.5, w, hex("#ffcf8f"));
  cloudCluster(F, r, cx, cy, w, hex("#f6f8fb"));
}

}  // namespace

Family mountainFamily() {
  Family f;
  f.prefix = "montagne";
  f.pal = pal({"#5e7ea6", "#8fb0cf", "#3d5a80", "#f4f7fb"}, "#2f5d3a", "#c7d7e6", "#1d2b3a", "#ffe4b5");
  f.depth = 0.13;
  // A light shadow: the slopes stand in the scene, not in front of it.
  f.shadow = 0.12;
  // The runs shape their own ends.
  f.clipRuns = false;
  f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
    cairo_t* cr = F.cr;
    double x, y, w, h;
    F.segRect(s, F.D, x, y, w, h);
    const bool horiz = s.side == Top || s.side == Bottom;
    const double taper = std::min(F.D * 1.8, (horiz ? w : h) * 0.4);
    auto env = [&F, s, taper](double a) { return runEnvelope(F, s, a, taper); };
    // A short lake fades out sideways along its shore; a long one curves round at its end.
    const bool shortRun = (s.t1 - s.t0) < 0.7;
    auto round = [&F, s, taper, shortRun](double a) {
      return shortRun ? runEnvelope(F, s, a, taper * 1.4) : runEnvelopeRound(F, s, a, taper);
    };
    if (s.side == Bottom && s.side == F.heavy()) {
      // The lake and its peaks, the high ones towards the sides. A short run under the
      // picture is a low, wide strip of shore fading out sideways along the bottom edge.
      if (shortRun) {
        // Under the middle alone (a base), it runs the full width and thins at the corners.
        const bool base = s.t0 > 0 && s.t1 < 1;
        const double x0 = base ? -F.W * 0.02 : x - F.W * 0.1, x1 = base ? F.W * 1.02 : x + w + F.W * 0.1;
        const double fadeW = (x1 - x0) * 0.3, floor = base ? 0.3 : 0.0;
        auto flat = [=](double a) {
          double v = std::clamp(std::min(a - x0, x1 - a) / fadeW, 0.0, 1.0);
          return floor + (1 - floor) * v * v * (3 - 2 * v);
        };
        lakeView(F, r, x0, x1, F.H, F.H * 0.04, F.H * 0.045, flat, false);
      } else {
        lakeView(F, r, x, x + w, F.H, F.H * 0.06, F.H * 0.08, round, true);
      }
      // The near shore in front of the lake: meadow, reeds and a few stones.
      double ph = r.range(0, 6);
      auto near = [&](double a) { return F.H - F.H * 0.02 * round(a) * (0.55 + 0.45 * std::sin(ph + a / (F.D * 0.9))); };
      cairo_move_to(cr, x - 2, F.H + 2);
      for (double a = x - 2; a <= x + w + 2; a += 3) cairo_line_to(cr, a, near(a));
      cairo_line_to(cr, x + w + 2, F.H + 2);
      cairo_close_path(cr);
      fillLinear(cr, hex("#5f8a4a"), hex("#33552f"), 0, F.H - F.H * 0.02, 0, F.H);
      cairo_fill(cr);
      for (double a = x; a < x + w; a += F.D * 0.05) {
        double e = round(a);
        if (e < 0.2) continue;
        grassTuft(cr, r, a, near(a) + 2, F.D * r.range(0.06, 0.16) * e, mix(hex("#4f7a45"), hex("#7a9a52"), r.uni()));
      }
    } else if (s.side == Top && s.side == F.heavy()) {
      // Turned round, the peaks rise from the side slopes into the upper corners (drawn with
      // the sides); between them a long bank of sunlit cloud hangs from the top edge.
      if (F.L->silhouette) return;
      sunlitClouds(F, r, F.W * 0.5, F.D * 0.12, F.W * 0.5, true);
    } else if (s.side == Bottom) {
      // Turned round, the lake lies at the bottom, a pebbly shore in front of it.
      double d = F.D * 0.32;
      {
        double lk = F.D * 0.62;
        auto top = [&](double a) { return F.H - lk * env(a); };
        cairo_move_to(cr, x - 2, F.H + 2);
        for (double a = x - 2; a <= x + w + 2; a += 3) cairo_line_to(cr, a, top(a));
        cairo_line_to(cr, x + w + 2, F.H + 2);
        cairo_close_path(cr);
        fillLinear(cr, hex("#8fb6d6"), hex("#36628f"), 0, F.H - lk, 0, F.H);
        cairo_fill(cr);
        for (double a = x + F.D * 0.3; a < x + w; a += F.D * r.range(0.25, 0.6)) {
          double e = env(a);
          if (e < 0.6) continue;
          double ry = F.H - lk * e * r.range(0.55, 0.9), l = F.D * r.range(0.12, 0.35);
          cairo_move_to(cr, a, ry);
          cairo_line_to(cr, a + l, ry);
        }
        setCol(cr, hex("#ffffff"), 0.55);
        cairo_set_line_width(cr, std::max(1.0, F.D * 0.014));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
      cairo_move_to(cr, x - 2, F.H + 2);
      for (double a = x - 2; a <= x + w + 2; a += 3)
        cairo_line_to(cr, a, F.H - d * env(a) * (0.8 + 0.2 * std::sin(a / F.D * 2.3)));
      cairo_line_to(cr, x + w + 2, F.H + 2);
      cairo_close_path(cr);
      fillLinear(cr, hex("#a9b3a0"), hex("#6f7d68"), 0, F.H - d, 0, F.H);
      cairo_fill(cr);
      for (double a = x; a < x + w; a += F.D * r.range(0.12, 0.3)) {
        double e = env(a);
        if (e < 0.3) continue;
        double pr = F.D * r.range(0.04, 0.09) * e;
        cairo_save(cr);
        cairo_translate(cr, a, F.H - d * e * r.range(0.1, 0.5));
        cairo_scale(cr, 1.0, 0.6);
        cairo_arc(cr, 0, 0, pr, 0, 2 * kPi);
        cairo_restore(cr);
        fillRadial(cr, mix(hex("#c9c2b4"), hex("#8d9490"), r.uni()), a, F.H - d * 0.3, pr, 0.35, 0.3);
        cairo_fill(cr);
      }
    } else if (s.side == Top) {
      // Weather, not a strip: heaps of cloud in the corners the run reaches, and over the
      // middle of a crown; open sky elsewhere.
      // Against the light, dark clouds would only hang there: the sky stays open.
      if (F.L->silhouette) return;
      const bool l = x <= 1, rr = x + w >= F.W - 1;
      // Lit from the sun in the upper left.
      if (l) sunlitClouds(F, r, F.W * 0.1, F.D * 0.32, F.W * 0.3, true);
      if (rr) sunlitClouds(F, r, F.W * 0.9, F.D * 0.28, F.W * 0.26, true);
      // A crown's clouds hang from the top edge.
      if (!l && !rr) sunlitClouds(F, r, x + w / 2, F.D * 0.08, w * 0.7, true);
    } else {
      // The side of the valley: a slope rising from the shore along the frame's edge, meadow
      // below, a rock face higher up, firs of every size on it thinning out upwards; open
      // sky above it.
      const bool left = s.side == Left;
      // The slope rises from the shore: a run that does not reach the bottom has none.
      if (left ? s.t0 > 0 : s.t1 < 1) return;
      const double yBot = F.H + 2, yPeak = F.H * (F.L->inverted ? r.range(0.17, 0.21) : r.range(0.3, 0.38));
      const double foot = F.D * 1.25;
      double ph = r.range(0, 6);
      // Turned round, the slope rises on into a peak in the upper corner: its summit a little
      // in from the edge, its inner flank widening down into the slope, its outer flank
      // falling to the edge; no lower edge of its own.
      const bool peak = F.L->inverted;
      Rng pr = r.sub("peak");
      const double xs = F.W * pr.range(0.07, 0.09), ys = F.H * pr.range(0.025, 0.04);
      const double wIn = F.W * pr.range(0.07, 0.09), hIn = F.H * pr.range(0.1, 0.13), hDown = F.H * 0.16;
      const double h2 = F.H * pr.range(0.05, 0.07), pph = pr.range(0, 6);
      const double yTop = peak ? ys : yPeak;
      // How far the slope reaches in at height y, shaped by the run's envelope.
      auto reach = [&](double yy) {
        double up = std::clamp((yBot - yy) / (yBot - yPeak), 0.0, 1.0);
        double w0 = foot * std::pow(1 - up, 0.75) + F.D * 0.05 * std::sin(ph + yy / (F.D * 0.37)) * (1 - up);
        if (peak && yy >= ys) {
          double v = yy - ys, tent = v < hIn ? xs + wIn * std::pow(v / hIn, 0.8) : (xs + wIn) * (1 - (v - hIn) / hDown);
          tent += F.D * 0.03 * std::sin(pph + yy / (F.D * 0.21));
          w0 = std::max(w0, tent);
        }
        return std::max(0.0, w0) * env(yy);
      };
      auto X = [&](double d) { return left ? d : F.W - d; };
      auto outline = [&]() {
        cairo_move_to(cr, X(-2), yBot);
        if (peak) {
          for (double yy = yBot; yy > ys; yy -= 4) cairo_line_to(cr, X(reach(yy)), yy);
          cairo_line_to(cr, X(xs), ys);
          cairo_line_to(cr, X(xs * 0.5), ys + h2 * 0.4);
          cairo_line_to(cr, X(xs * 0.3), ys + h2 * 0.75);
          cairo_line_to(cr, X(-2), ys + h2);
        } else {
          for (double yy = yBot; yy >= yPeak - 2; yy -= 4) cairo_line_to(cr, X(reach(yy)), yy);
          cairo_line_to(cr, X(-2), yPeak - 2);
        }
        cairo_close_path(cr);
      };
      outline();
      fillLinear(cr, hex("#8d9cb0"), hex("#4f7a45"), 0, yTop, 0, yTop + (yBot - yTop) * (peak ? 0.3 : 0.55));
      cairo_fill(cr);
      if (peak) {
        // The peak's flank away from the sun in the upper left, in shade.
        cairo_save(cr);
        outline();
        cairo_clip(cr);
        if (left) {
          cairo_move_to(cr, X(xs), ys);
          cairo_line_to(cr, X(xs + wIn * 1.05), ys + hIn);
          cairo_line_to(cr, X(xs + wIn * 0.2), ys + hIn + hDown * 0.7);
        } else {
          cairo_move_to(cr, X(xs), ys);
          cairo_line_to(cr, X(-2), ys + h2);
          cairo_line_to(cr, X(-2), ys + hIn + hDown * 0.5);
          cairo_line_to(cr, X(xs * 0.6), ys + hIn);
        }
        cairo_close_path(cr);
        setCol(cr, hex("#5d6b7e"), 0.45);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      // The ridge catches the light along its edge.
      cairo_move_to(cr, X(reach(yBot)), yBot);
      for (double yy = yBot; yy >= yTop; yy -= 4) cairo_line_to(cr, X(reach(yy)), yy);
      setCol(cr, hex("#c9d8c0"), 0.8);
      cairo_set_line_width(cr, std::max(1.0, F.D * 0.025));
      cairo_stroke(cr);
      cairo_save(cr);
      outline();
      cairo_clip(cr);
      // Rock ledges in the upper part, snow on the highest.
      for (double yy = yPeak + F.D * 0.3; yy < yPeak + (yBot - yPeak) * 0.45; yy += F.D * r.range(0.25, 0.45)) {
        double rw = reach(yy);
        cairo_move_to(cr, X(rw * r.range(0.1, 0.4)), yy);
        cairo_line_to(cr, X(rw * 1.05), yy - F.D * 0.08);
        setCol(cr, hex("#5d6b7e"), 0.7);
        cairo_set_line_width(cr, std::max(1.0, F.D * 0.025));
        cairo_stroke(cr);
      }
      const double snowTo = peak ? F.D * 0.75 : F.D * 0.9;
      cairo_move_to(cr, X(-2), yTop - 2);
      for (double yy = yTop; yy < yTop + snowTo; yy += 4) cairo_line_to(cr, X(reach(yy) * 1.02), yy);
      for (double yy = yTop + snowTo; yy >= yTop; yy -= 4)
        cairo_line_to(cr, X(reach(yy) * (0.35 + 0.2 * std::sin(yy * 0.15 + ph))), yy + F.D * 0.06);
      cairo_close_path(cr);
      setCol(cr, hex("#f4f7fb"));
      cairo_fill(cr);
      cairo_restore(cr);
      // Firs on the slope: many and big low down, few and small higher up; the far ones first.
      struct Tree {
        double y, d, h;
        Col c;
        bool snow;
      };
      std::vector<Tree> trees;
      for (int i = 0; i < 90; ++i) {
        double up = std::pow(r.uni(), 1.6);
        double yy = yBot - (yBot - yPeak) * up * 0.85;
        double rw = reach(yy);
        if (rw < F.D * 0.12) continue;
        double d = rw * r.range(0.05, 0.95);
        double th = F.D * (1.15 - 0.9 * up) * r.range(0.45, 1.0);
        if (th < F.D * 0.15 || yy > F.H - F.sideD(Bottom) * 0.3) continue;
        // Higher up and further off, lighter and bluer in the haze; near ones vary in green.
        Col c = mix(mix(kFir, r.chance(0.5) ? hex("#3f6b3a") : hex("#27503a"), r.uni()), hex("#7d9aa6"),
                    0.5 * up + r.range(0, 0.12));
        trees.push_back({yy, d, th, c, up > 0.5});
      }
      std::stable_sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.y < b.y; });
      // Now and then a birch among the firs low on the slope.
      for (auto& t : trees) {
        if (!t.snow && t.y > F.H * 0.7 && r.chance(0.14)) birch(cr, r, X(t.d), t.y, t.h * 0.9);
        else conifer(cr, r, X(t.d), t.y, t.h, t.c, t.snow);
      }
    }
  };
  f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
    cairo_t* cr = F.cr;
    const bool topHalf = a.y < F.H / 2, left = a.x < F.W / 2;
    const bool heavyTop = F.heavy() == Top;
    if (a.role == Role::Crown) {
      birds(cr, r, {a.x + F.D * 0.8, F.D * 0.75}, F.D * 0.35, F.D * 0.07, 3, hex("#3a4a5a"));
      return;
    }
    if (a.role == Role::Base) {
      // Under the picture: a few firs on the near shore and a stag, no mound of its own.
      const double shore = F.H - F.H * 0.012;
      for (int k = 0; k < 3; ++k) {
        double tx = a.x + (k - 1) * a.size * 0.28 + r.range(-0.05, 0.05) * a.size;
        pineTree(cr, r, tx, shore, F.D * (k == 1 ? 0.95 : 0.7) * r.range(0.85, 1.0), kFir, false);
      }
      deer(cr, r, a.x + a.size * 0.14, shore, F.D * 0.5, r.chance(0.5), hex("#6a4a2e"));
      return;
    }
    if (topHalf && !heavyTop) {
      if (a.main || left) {
        Pt c = Pt{a.x, a.y} + polar(std::min(a.size * 0.3, F.D * 0.65), (a.a0 + a.a1) / 2);
        lowSun(cr, c.x, c.y, std::min(a.size * 0.13, F.D * 0.3), hex("#ffd27a"));
      } else {
        Pt c = Pt{a.x, a.y} + polar(F.D * 0.9, (a.a0 + a.a1) / 2);
        birds(cr, r, c, F.D * 0.4, F.D * 0.07, 3, hex("#3a4a5a"));
      }
      return;
    }
    bool big = a.size > F.W * 0.2;
    double width = F.D * (big ? 2.0 : 1.5), cx = left ? width * 0.5 : F.W - width * 0.5;
    if (topHalf) {
      // Turned round, the upper corners are the peaks themselves: only birds over them.
      if (big) birds(cr, r, {left ? F.D * 2.6 : F.W - F.D * 2.6, F.D * 0.7}, F.D * 0.35, F.D * 0.07, 3, hex("#3a4a5a"));
      return;
    }
    if (heavyTop) {
      // Turned round: a pebbly shore with reeds in the lower corners, a stag in the main one.
      firClump(F, r, cx, F.H - F.D * 0.1, width * 0.9, F.D * (a.main ? 0.9 : 0.65), left, a.main);
      return;
    }
    firClump(F, r, cx, F.H - F.D * 0.1, width * 1.15, F.D * (big ? 1.95 : 1.5), left, big);
  };
  f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
    // Coins fleuris: a tuft of alpine flowers, edelweiss and gentians, growing in each corner.
    // Flowers grow up from the ground, so only in the lower corners, two tufts there.
    cairo_t* cr = F.cr;
    const bool upper = a.y < F.H / 2, left = a.x < F.W / 2;
    if (upper) return;
    Pt o{left ? F.D * 0.15 : F.W - F.D * 0.15, F.H - F.D * 1.3};
    for (int i = 0; i < 16; ++i) {
      if (i == 8) o = Pt{left ? F.D * 1.6 : F.W - F.D * 1.6, F.H - F.D * 0.35};
      double ang = (upper ? kPi / 2 : -kPi / 2) + (left ? 1 : -1) * (upper ? -1 : 1) * r.range(0.1, 0.9);
      double len = a.size * r.range(0.25, 0.6);
      Pt p = o + polar(len, ang);
      cairo_move_to(cr, o.x, o.y);
      cairo_curve_to(cr, o.x + (p.x - o.x) * 0.3, o.y + (p.y - o.y) * 0.6, p.x, p.y + (o.y - p.y) * 0.3, p.x, p.y);
      setCol(cr, hex("#4f7a45"));
      cairo_set_line_width(cr, std::max(1.0, F.D * 0.018));
      cairo_stroke(cr);
      leaf(cr, p.x + (o.x - p.x) * 0.4, p.y + (o.y - p.y) * 0.4, a.size * 0.08, ang + 0.7, hex("#5f8a5a"), 0.3);
      leaf(cr, p.x + (o.x - p.x) * 0.5, p.y + (o.y - p.y) * 0.5, a.size * 0.08, ang - 0.7, hex("#5f8a5a"), 0.3);
      if (i % 2) flower(cr, r, p.x, p.y, a.size * 0.055, 5, hex("#3d5fc4"), hex("#f4e9b0"), 0.5);
      else flower(cr, r, p.x, p.y, a.size * 0.06, 9, hex("#f3f1e6"), hex("#d8c77a"), 0.35);
    }
  };
  return f;
}

}  // namespace art::table
