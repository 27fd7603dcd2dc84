// Winter forest.
//
// Looking out of a snowy wood. Along the bottom, banks of snow with firs of every size: tall
// ones towards the corners, young ones and snowy bushes under the middle of the picture, where
// a face stands. The sides are the edges of two great firs: their snow-laden boughs reach in
// from the frame's edge in whorls, bare barked trunk between, each a flat spray of side
// shoots with short needles and snow lying in clumps on top. Along the top, boughs hang from
// above with pine cones; snowflakes stay in the band and never fall over the picture. A
// robin perches in the main corner. Palette: deep fir green, snow white with blue shadows,
// brown bark, the robin's red breast and winterberries the only warm notes. Runs that stop
// short of a corner end in the scene itself: the snowbank slopes down, the boughs grow
// shorter.
// Variants: Classique (boughs and robin top left, the big firs bottom right), Miroir its flip,
// Inversé (the wood a view in the top band, snowy mounds below), À contre-jour in silhouette,
// Coins fleuris (winterberry sprigs in the corners), Coins opposés, Guirlandes latérales (the
// boughs alone), Couronne et base (boughs with the robin above, a mound of firs below).
#include "families/scenes.h"

#include <algorithm>
#include <cmath>

namespace art::table {

namespace {

const Col kNeedles = hex("#2f5d50");

// A bank of snow along x0..x1 whose top lies `rise` above `base` (times env), with its blue
// shadows; returns its surface.
std::function<double(double)> snowBank(FrameCtx& F, Rng& r, double x0, double x1, double base, double rise,
                                       const std::function<double(double)>& env, double bottom) {
  cairo_t* cr = F.cr;
  double ph = r.range(0, 6), fq = r.range(1.2, 2.2);
  auto surf = [=](double x) {
    return base - rise * env(x) * (0.72 + 0.28 * std::sin(ph + x / F.D * fq));
  };
  cairo_move_to(cr, x0 - 2, bottom);
  for (double x = x0 - 2; x <= x1 + 2; x += 3) cairo_line_to(cr, x, surf(x));
  cairo_line_to(cr, x1 + 2, bottom);
  cairo_close_path(cr);
  fillLinear(cr, hex("#ffffff"), hex("#cfe1ef"), 0, base - rise, 0, bottom);
  cairo_fill(cr);
  // Soft blue hollows in the snow.
  for (double x = x0; x < x1; x += F.D * r.range(0.6, 1.1)) {
    double e = env(x);
    if (e < 0.4) continue;
    double l = F.D * r.range(0.3, 0.6) * e, y = surf(x) + rise * r.range(0.25, 0.5);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + l * 0.3, y - rise * 0.1, x + l * 0.7, y - rise * 0.1, x + l, y + rise * 0.05);
  }
  setCol(cr, hex("#a9c4dc"), 0.7);
  cairo_set_line_width(cr, std::max(1.0, F.D * 0.02));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  return surf;
}

void snowyBush(FrameCtx& F, Rng& r, double x, double y, double e) {
  cairo_arc(F.cr, x, y + 1, F.D * 0.12 * e, kPi, 2 * kPi);
  setCol(F.cr, mix(kNeedles, hex("#4f8a76"), r.uni()));
  cairo_fill(F.cr);
  cairo_arc(F.cr, x, y - F.D * 0.02, F.D * 0.09 * e, kPi * 1.1, kPi * 1.9);
  setCol(F.cr, hex("#f7fbff"));
  cairo_fill(F.cr);
}

// A spruce on the bank, now and then leaning a little as young trees do under their snow.
void leaningSpruce(FrameCtx& F, Rng& r, double x, double base, double h, Col c) {
  double lean = r.chance(0.3) ? r.range(0.04, 0.09) * (r.chance(0.5) ? 1 : -1) : 0;
  cairo_save(F.cr);
  if (lean != 0) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1, 0, -lean, 1, lean * base, 0);
    cairo_transform(F.cr, &m);
  }
  Rng tr = r.sub("spruce");
  snowySpruce(F.cr, tr, x, base, h, c);
  cairo_restore(F.cr);
}

// Firs along a bank, tall towards the frame's sides and low under the middle. Under the
// middle of the picture (`clumps`) the young firs grow in two small clumps with bare snow
// between them, as they seed round an old tree, not in a row.
void firsAlong(FrameCtx& F, Rng& r, double x0, double x1, const std::function<double(double)>& surf,
               const std::function<double(double)>& env, double tall, double lowMiddle, bool clumps = false) {
  const double mid = F.W * 0.29;
  auto inMiddle = [&](double x) { return clumps && std::abs(x - F.W / 2.0) < mid; };
  auto heightAt = [&](double x, double e, double f) {
    double off = std::min(1.0, std::abs(x - F.W / 2.0) / (F.W * 0.42));
    double k = lowMiddle > 0 ? (1 - lowMiddle) + lowMiddle * off * off : 1.0;
    return tall * k * e * f;
  };
  for (int row = 0; row < 2; ++row) {
    for (double x = x0 + F.D * r.range(0.1, 0.4); x < x1;
         x += F.D * (r.chance(0.35) ? r.range(0.9, 1.6) : row ? r.range(0.22, 0.5) : r.range(0.3, 0.7))) {
      double e = env(x);
      if (e < 0.35 || inMiddle(x)) continue;
      double h = heightAt(x, e, row ? r.range(0.55, 1.0) : r.range(0.4, 0.7));
      if (h < F.D * 0.18) {
        // Too small for a tree: a snowy bush.
        snowyBush(F, r, x, surf(x), e);
        continue;
      }
      leaningSpruce(F, r, x, surf(x) + F.D * 0.06, h, row ? kNeedles : mix(kNeedles, hex("#6b8ea8"), 0.35));
    }
  }
  if (!clumps) return;
  // One clump on each side of the middle, not mirrored: one larger and further out.
  const double side = r.chance(0.5) ? 1 : -1;
  const double at[2] = {F.W / 2.0 - side * F.W * r.range(0.17, 0.23), F.W / 2.0 + side * F.W * r.range(0.08, 0.13)};
  for (int c = 0; c < 2; ++c) {
    struct T {
      double x, f;
      bool back;
    };
    std::vector<T> trees;
    int n = c == 0 ? r.irange(3, 4) : r.irange(2, 3);
    double spread = F.D * (c == 0 ? 0.3 : 0.2);
    for (int i = 0; i < n; ++i) {
      // The tallest near the clump's heart, the young ones round it.
      double u = n == 1 ? 0 : (double(i) / (n - 1) * 2 - 1) + r.range(-0.2, 0.2);
      trees.push_back({at[c] + u * spread, (1 - 0.4 * std::abs(u)) * r.range(0.8, 1.0) * (c == 0 ? 0.95 : 0.75), i % 2 == 1});
    }
    std::stable_sort(trees.begin(), trees.end(), [](const T& a, const T& b) { return a.back > b.back; });
    for (auto& t : trees) {
      double e = env(t.x);
      if (e < 0.35 || t.x < x0 || t.x > x1) continue;
      double h = std::max(F.D * 0.2, heightAt(t.x, e, t.f));
      leaningSpruce(F, r, t.x, surf(t.x) + F.D * (t.back ? 0.03 : 0.07), h,
                  t.back ? mix(kNeedles, hex("#6b8ea8"), 0.35) : kNeedles);
    }
    // A snowy bush at the clump's foot.
    double bx = at[c] + (r.chance(0.5) ? 1 : -1) * spread * r.range(0.9, 1.3);
    if (env(bx) > 0.35 && bx > x0 && bx < x1) snowyBush(F, r, bx, surf(bx), env(bx) * 0.85);
  }
}

void flakesIn(FrameCtx& F, Rng& r, double x, double y, double w, double h, double every) {
  int n = int(w * h / (F.D * F.D * every));
  for (int i = 0; i < n; ++i)
    snowflake(F.cr, r, x + r.uni() * w, y + r.uni() * h, F.D * r.range(0.04, 0.1), hex("#ffffff"));
}

// Boughs fanning out of a point between angles a0 and a1, with pine cones hanging from them.
void boughFan(FrameCtx& F, Rng& r, Pt o, double a0, double a1, int n, double len, bool cones) {
  for (int i = 0; i < n; ++i) {
    double t = n == 1 ? 0.5 : double(i) / (n - 1);
    double ang = a0 + (a1 - a0) * t + r.range(-0.08, 0.08);
    double l = len * r.range(0.75, 1.05) * (1 - 0.25 * std::abs(t * 2 - 1));
    Rng sr = r.sub("spray");
    spruceSpray(F.cr, sr, o.x, o.y, l, ang, 0.22, kNeedles);
    if (cones && i % 2 == 1) {
      Pt q = o + polar(l * 0.55, ang);
      pineCone(F.cr, q.x, q.y + l * 0.06, F.D * 0.26, r.range(-0.2, 0.2));
    }
  }
}

}  // namespace

Family winterFamily() {
  Family f;
  f.prefix = "hiver";
  f.pal = pal({"#2f5d50", "#dfeef7", "#9cc3da", "#6b8ea8"}, "#2f5d50", "#cfe3f1", "#14293a", "#e6f4ff");
  f.depth = 0.13;
  // The runs shape their own ends.
  f.clipRuns = false;
  f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
    cairo_t* cr = F.cr;
    double x, y, w, h;
    F.segRect(s, F.D, x, y, w, h);
    const bool horiz = s.side == Top || s.side == Bottom;
    const double taper = std::min(F.D * 1.8, (horiz ? w : h) * 0.4);
    auto env = [&F, s, taper](double a) { return runEnvelope(F, s, a, taper); };
    if (s.side == Bottom && s.side == F.heavy()) {
      // Banks of snow with firs, the tall ones towards the corners; a nearer bank in front.
      auto back = snowBank(F, r, x, x + w, F.H, F.D * 0.6, env, F.H + 2);
      firsAlong(F, r, x, x + w, back, env, F.D * 1.45, 0.65, true);
      snowBank(F, r, x, x + w, F.H, F.D * 0.28, env, F.H + 2);
    } else if (s.side == Top && s.side == F.heavy()) {
      // Turned round, the weight hangs from the top: a deep swag of boughs in two layers,
      // the far one darker, with cones; no bank of trees across the picture.
      const double dir = r.chance(0.5) ? 1 : -1;
      for (int layer = 0; layer < 2; ++layer) {
        int i = 0;
        for (double a = dir > 0 ? x - F.D * 0.6 : x + w + F.D * 0.6; dir > 0 ? a < x + w + F.D * 0.2 : a > x - F.D * 0.2;
             a += dir * F.D * r.range(0.35, 0.6), ++i) {
          double e = runEnvelopeRound(F, s, a + dir * F.D * 0.4, taper);
          if (e < 0.35) continue;
          double ang = (dir > 0 ? 0 : kPi) + dir * r.range(0.1, 0.45);
          snowyBough(cr, r, a, F.D * (layer ? r.range(0.1, 0.35) : r.range(0.05, 0.2)),
                     F.D * (layer ? r.range(0.8, 1.25) : r.range(0.7, 1.0)) * e, ang, r.range(0.15, 0.35),
                     layer ? kNeedles : darken(kNeedles, 0.28));
          if (layer && i % 4 == 1 && e > 0.7) pineCone(cr, a + dir * F.D * 0.35, F.D * 0.45, F.D * 0.26, r.range(-0.2, 0.2));
        }
      }
    } else if (s.side == Bottom) {
      // Turned round, the light band at the bottom is a bank of snow with a few bushes.
      auto surf = snowBank(F, r, x, x + w, F.H, F.D * 0.34, env, F.H + 2);
      for (double a = x + F.D * 0.5; a < x + w; a += F.D * r.range(0.8, 1.8)) {
        double e = env(a);
        if (e < 0.6) continue;
        cairo_arc(cr, a, surf(a) + 2, F.D * 0.11 * e, kPi, 2 * kPi);
        setCol(cr, mix(kNeedles, hex("#4f8a76"), r.uni()));
        cairo_fill(cr);
        cairo_arc(cr, a, surf(a) - F.D * 0.01, F.D * 0.08 * e, kPi * 1.1, kPi * 1.9);
        setCol(cr, hex("#f7fbff"));
        cairo_fill(cr);
      }
    } else if (s.side == Top) {
      // A swag of fir along the top: boughs lying one over the next, all leaning the same
      // way, with pine cones hanging here and there.
      const double dir = r.chance(0.5) ? 1 : -1;
      int i = 0;
      for (double a = dir > 0 ? x - F.D * 0.6 : x + w + F.D * 0.6; dir > 0 ? a < x + w + F.D * 0.2 : a > x - F.D * 0.2;
           a += dir * F.D * r.range(0.3, 0.5), ++i) {
        double e = runEnvelopeRound(F, s, a + dir * F.D * 0.4, taper);
        if (e < 0.35) continue;
        double ang = (dir > 0 ? 0 : kPi) + dir * r.range(0.05, 0.3);
        snowyBough(cr, r, a, F.D * r.range(0.05, 0.25), F.D * r.range(0.7, 1.05) * e, ang, r.range(0.15, 0.3), kNeedles);
        if (i % 4 == 2 && e > 0.7) pineCone(cr, a + dir * F.D * 0.3, F.D * 0.32, F.D * 0.24, r.range(-0.2, 0.2));
      }
      flakesIn(F, r, x + w * 0.05, F.D * 0.1, w * 0.9, F.D * 0.35, 3.0);
    } else {
      // The edge of a great fir: its trunk along the frame's edge, boughs reaching in.
      const double yTop = F.sideD(Top) * 0.5, yBot = F.H - F.sideD(Bottom) * 0.6;
      const bool left = s.side == Left;
      const double tx = left ? F.D * 0.06 : F.W - F.D * 0.06;
      double t0 = std::max(yTop, y), t1 = std::min(yBot, y + h);
      // The trunk shows only where the side is whole; a shorter run is boughs alone.
      if (t1 > t0 && s.t0 <= 0 && s.t1 >= 1) {
        // Tapering upwards, barked, most of it hidden behind the boughs.
        Rng tr = r.sub("trunk");
        spruceTrunk(cr, tr, left ? F.D * 0.07 : F.W - F.D * 0.07, t0, t1, F.D * 0.3, F.D * 0.13, left);
      }
      // Like a fir's own outline, the boughs are longer low down and shorter higher up;
      // shorter, darker ones behind fill the gaps.
      static const Col tones[3] = {darken(kNeedles, 0.3), mix(kNeedles, hex("#3d6b52"), 0.4), kNeedles};
      if (F.L && F.L->inverted) {
        // Turned round, the band is thinner and three layers grouped on their own would
        // fill each other's gaps: here the boughs of all layers grow in the same whorls,
        // bare trunk between, each whorl's lowest bough the longest and the most bowed.
        const double sgn = left ? 1 : -1;
        // Spaced as on the heavy side, so that both sides read as the same kind of tree.
        const double G = std::max({F.D, F.sideD(Left), F.sideD(Right)});
        for (double g1 = t1 - F.D * r.range(0.1, 0.3); g1 > t0;) {
          double up = (yBot - g1) / std::max(1.0, yBot - yTop);
          double span = G * (r.chance(0.4) ? r.range(0.8, 1.1) : r.range(0.45, 0.7)) * (1 - 0.3 * up);
          double g0 = g1 - span;
          double e = env(g1) * std::min(1.0, (g1 - yTop) / (F.D * 0.6) + 0.3);
          if (e >= 0.2 && g0 > t0) {
            double whorl = r.range(1.05, 1.5) * (1 - 0.35 * up) * e;
            double lean = r.range(-0.1, 0.25);
            for (int layer = 0; layer < 3; ++layer) {
              int n = std::max(1, int(std::lround(span / F.D * (layer == 2 ? r.range(3.0, 4.0) : r.range(1.8, 2.6)))));
              for (int i = 0; i < n; ++i) {
                double t = n == 1 ? r.range(0.3, 0.7) : double(i) / (n - 1);  // 0 at the whorl's foot
                double by = g1 - span * t + F.D * r.range(-0.05, 0.05) - (layer == 0 ? F.D * 0.08 : 0);
                double len = F.D * whorl * (layer == 2 ? 1.0 : layer == 1 ? 0.8 : 0.6) * (1.05 - 0.4 * t) * r.range(0.85, 1.05);
                double tilt = lean + 0.3 * t + r.range(-0.06, 0.06);
                double ang = left ? tilt - 0.2 : kPi - tilt + 0.2;
                double droop = (0.5 - 0.3 * t) * r.range(0.75, 1.15);
                Rng sr = r.sub("spray");
                spruceSpray(cr, sr, tx + sgn * F.D * r.range(-0.02, 0.06), by, len, ang, droop, tones[layer]);
              }
            }
          }
          g1 = g0 - G * (r.chance(0.5) ? r.range(1.4, 2.0) : r.range(0.7, 1.0)) * (1 + 0.5 * up);
        }
        return;
      }
      for (int layer = 0; layer < 3; ++layer) {
        // In groups of two or three, then a gap; thinner in the upper third.
        int inGroup = 0;
        for (double by = t1 - F.D * (0.1 + 0.17 * (2 - layer)); by > t0;) {
          double up = (yBot - by) / std::max(1.0, yBot - yTop);
          bool gap = ++inGroup > r.irange(2, 3);
          if (gap) inGroup = 0;
          by -= F.D * (gap ? r.range(0.9, 1.5) * (1 + up) : r.range(0.25, 0.45));
          if (by <= t0) break;
          double e = env(by) * std::min(1.0, (by - yTop) / (F.D * 0.6) + 0.3);
          if (e < 0.2 || (up > 0.66 && r.chance(0.5))) continue;
          double len = F.D * (layer == 2 ? r.range(0.6, 1.25) : layer == 1 ? r.range(0.5, 0.95) : r.range(0.35, 0.7)) *
                       (1 - 0.35 * up) * e;
          double tilt = r.range(-0.05, 0.5);
          double ang = left ? tilt - 0.2 : kPi - tilt + 0.2;
          // Each spray draws from its own stream, so that its detail leaves the layout alone.
          Rng sr = r.sub("spray");
          spruceSpray(cr, sr, tx + (left ? 1 : -1) * F.D * r.range(-0.02, 0.08), by, len, ang, r.range(0.12, 0.5), tones[layer]);
        }
      }
    }
  };
  f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
    cairo_t* cr = F.cr;
    const bool topHalf = a.y < F.H / 2, left = a.x < F.W / 2;
    const bool heavyTop = F.heavy() == Top;
    if (a.role == Role::Crown) {
      // Boughs with cones over the middle, a robin on the nearest one.
      boughFan(F, r, {a.x, -F.D * 0.1}, kPi / 2 - 1.1, kPi / 2 + 1.1, 4, F.D * 0.9, true);
      robin(cr, a.x + F.D * 0.3, F.D * 0.3, F.D * 0.6, false);
      return;
    }
    if (a.role == Role::Base) {
      auto env = [&](double x) {
        double u = std::abs(x - a.x) / (a.size * 0.6);
        return u >= 1 ? 0.0 : std::pow(1 - u * u, 1.5);
      };
      auto surf = snowBank(F, r, a.x - a.size * 0.6, a.x + a.size * 0.6, F.H, F.D * 0.5, env, F.H + 2);
      snowySpruce(cr, r, a.x - a.size * 0.22, surf(a.x - a.size * 0.22) + F.D * 0.06, F.D * 1.15, kNeedles);
      snowySpruce(cr, r, a.x + a.size * 0.05, surf(a.x) + F.D * 0.06, F.D * 0.8, kNeedles);
      snowySpruce(cr, r, a.x + a.size * 0.28, surf(a.x + a.size * 0.28) + F.D * 0.06, F.D * 0.55,
               mix(kNeedles, hex("#6b8ea8"), 0.3));
      return;
    }
    Pt corner{left ? 0.0 : double(F.W), topHalf ? 0.0 : double(F.H)};
    bool big = a.size > F.W * 0.2;
    if (topHalf && !heavyTop) {
      // Boughs fanning out of the corner; the main corner has a robin and cones.
      double mid = left ? kPi / 4 : 3 * kPi / 4;
      boughFan(F, r, corner, mid - 0.6, mid + 0.6, big ? 4 : 3, F.D * (big ? 1.5 : 1.1), big);
      if (a.main) robin(cr, left ? F.D * 1.45 : F.W - F.D * 1.45, F.D * 0.36, F.D * 0.75, !left);
      return;
    }
    double width = F.D * (big ? 2.2 : 1.6), cx = left ? width * 0.42 : F.W - width * 0.42;
    if (topHalf) {
      // Turned round: boughs fanning out of the upper corners under the swag.
      double mid = left ? kPi / 4 : 3 * kPi / 4;
      boughFan(F, r, corner, mid - 0.5, mid + 0.5, big ? 4 : 3, F.D * (big ? 1.5 : 1.15), big);
      return;
    }
    auto env = [&](double x) {
      double u = std::abs(x - cx) / (width * 0.6);
      return u >= 1 ? 0.0 : std::pow(1 - u * u, 1.5);
    };
    if (heavyTop) {
      // Turned round: a mound of snow with a young fir, the robin on it in the main corner.
      auto surf = snowBank(F, r, cx - width * 0.6, cx + width * 0.6, F.H, F.D * (a.main ? 0.55 : 0.4), env, F.H + 2);
      snowySpruce(cr, r, cx, surf(cx) + F.D * 0.06, F.D * (a.main ? 0.85 : 0.6), kNeedles);
      if (a.main) robin(cr, cx + (left ? 1 : -1) * width * 0.3, surf(cx) - F.D * 0.05, F.D * 0.36, !left);
      return;
    }
    // A lower corner: great firs on a snowy mound.
    auto surf = snowBank(F, r, cx - width * 0.6, cx + width * 0.6, F.H, F.D * 0.6, env, F.H + 2);
    int n = big ? 3 : 2;
    for (int k = 0; k < n; ++k) {
      double tx = cx + (left ? 1 : -1) * (k * width * 0.3 - width * 0.15);
      snowySpruce(cr, r, tx, surf(tx) + F.D * 0.08, F.D * (big ? 1.8 : 1.4) * (1 - 0.25 * k) * r.range(0.9, 1.05),
               k == 1 ? mix(kNeedles, hex("#6b8ea8"), 0.25) : kNeedles);
    }
  };
  f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
    // Coins fleuris: winterberry sprigs with a snowy bough and cones, out of each corner.
    cairo_t* cr = F.cr;
    const bool upper = a.y < F.H / 2, left = a.x < F.W / 2;
    Pt o{left ? F.D * 0.1 : F.W - F.D * 0.1, upper ? F.D * 0.1 : F.H - F.D * 0.9};
    double mid = upper ? (left ? kPi / 3 : 2 * kPi / 3) : (left ? -kPi / 3 : -2 * kPi / 3);
    for (int k = 0; k < 4; ++k) {
      double ang = mid + (k - 1.5) * 0.35;
      double len = a.size * r.range(0.55, 0.8);
      Pt e = o + polar(len, ang);
      cairo_move_to(cr, o.x, o.y);
      cairo_curve_to(cr, o.x + (e.x - o.x) * 0.4, o.y + (e.y - o.y) * 0.3, e.x - (e.x - o.x) * 0.2, e.y, e.x, e.y);
      setCol(cr, hex("#5a3a2a"));
      cairo_set_line_width(cr, std::max(1.2, F.D * 0.022));
      cairo_stroke(cr);
      for (int b = 0; b < 5; ++b) {
        Pt q = o + (e - o) * (0.45 + 0.12 * b) + polar(F.D * 0.05, r.range(0, 2 * kPi));
        berryCluster(cr, r, q.x, q.y, F.D * 0.05, hex("#c0282d"));
        cairo_arc(cr, q.x - F.D * 0.02, q.y - F.D * 0.05, F.D * 0.035, kPi, 2 * kPi);
        setCol(cr, hex("#ffffff"));
        cairo_fill(cr);
      }
    }
  };
  return f;
}

}  // namespace art::table
