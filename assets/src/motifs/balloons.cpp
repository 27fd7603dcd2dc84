// Hot-air balloons of several makes: broad striped gores, a chequered band, harlequin
// diamonds, rings of colour and flame points, on teardrop, round and tall envelopes, with
// wicker boxes, round tubs and deep baskets hung with sandbags.
#include "balloons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

// Shape constants for one envelope. `halfW` below reads `tm` as the latitude of greatest width and
// `mouth` as the fraction of full width left at t = 1. It reads `p` as the exponent of the lower
// curve, so a larger `p` keeps the sides full further down before they close in.
struct Envelope {
  double hs, ws, tm, mouth, p;  // height and width scale, widest at tm, mouth width, lower fullness
};

// Round and Tall have their own profiles. Teardrop and any other value take the default.
Envelope envelopeOf(BalloonMake::Shape s) {
  switch (s) {
    case BalloonMake::Round: return {0.93, 1.04, 0.5, 0.2, 2.8};
    case BalloonMake::Tall: return {1.16, 0.86, 0.36, 0.27, 1.7};
    default: return {1.0, 1.0, 0.42, 0.3, 2.0};
  }
}

// Basket height in radii. Tub is 0.26, Deep is 0.36, and Wicker or any other value is 0.3.
// `balloonFoot` and the drawing both read it, so the reported foot matches the drawn floor.
double basketHeight(BalloonMake::Basket b) { return b == BalloonMake::Tub ? 0.26 : b == BalloonMake::Deep ? 0.36 : 0.3; }

}  // namespace

// The crown is drawn at cy − H with H = 1.05·r·hs, so this is H in radii. For example, Tall gives
// 1.05 × 1.16 ≈ 1.22.
double balloonTop(const BalloonMake& m) { return 1.05 * envelopeOf(m.shape).hs; }
// The mouth is at +H, the basket top is 0.37 r below it, and the floor is a basket height lower. A
// Teardrop with a Wicker basket gives 1.05 + 0.37 + 0.3 = 1.72 radii.
double balloonFoot(const BalloonMake& m) { return 1.05 * envelopeOf(m.shape).hs + 0.37 + basketHeight(m.basket); }

void madeBalloon(cairo_t* cr, Rng& rng, double cx, double cy, double r, const BalloonMake& m) {
  const Envelope E = envelopeOf(m.shape);
  // H is half the envelope's height: Y(0) = cy − H is the crown and Y(1) = cy + H is the mouth.
  const double H = 1.05 * r * E.hs;
  // The envelope's half width at t (0 at the crown, 1 at the mouth), and the point of
  // meridian u (−1 to 1 across the front) there.
  auto halfW = [&](double t) {
    double w;
    // Above `tm` this is an ellipse quarter whose denominator is padded by 0.01, so the crown
    // keeps some width. With tm = 0.42, t = 0 gives √(1 − (0.42/0.43)²) ≈ 0.21. `max` stops a
    // negative value reaching `sqrt`. Both branches give 1 at t = tm, and the lower one falls to
    // `mouth` at t = 1.
    if (t < E.tm) w = std::sqrt(std::max(0.0, 1 - std::pow((E.tm - t) / (E.tm + 0.01), 2)));
    else w = E.mouth + (1 - E.mouth) * std::sqrt(std::max(0.0, 1 - std::pow((t - E.tm) / (1 - E.tm), E.p)));
    // Full width at `tm` is r·ws, for example 1.04 r for Round.
    return r * E.ws * w;
  };
  auto Y = [&](double t) { return cy - H + 2 * H * t; };
  // sin(u·π/2) projects the meridians of a round envelope onto the flat picture. u = ±1 lands on
  // the outline, and u = 0.5 lands at about 0.71 of the half width, so equal steps in u crowd
  // towards the edges.
  auto at = [&](double u, double t) { return Pt{cx + halfW(t) * std::sin(u * kPi / 2), Y(t)}; };
  const int steps = 32;
  // Traces the right edge from crown to mouth, then the left edge back up, as one closed path. The
  // same path serves the clip, the outline stroke and the burner glow's clip.
  auto envelope = [&]() {
    for (int i = 0; i <= steps; ++i) {
      Pt q = at(1, double(i) / steps);
      if (i) cairo_line_to(cr, q.x, q.y);
      else cairo_move_to(cr, q.x, q.y);
    }
    for (int i = steps; i >= 0; --i) {
      Pt q = at(-1, double(i) / steps);
      cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
  };
  // The piece of the envelope between meridians u0, u1 and latitudes t0, t1.
  auto panel = [&](double u0, double u1, double t0, double t1) {
    // At least two segments, otherwise about one per 1/32 of latitude spanned. A thin 0.024 trim
    // strip gets ceil(0.77) = 1, which is raised to 2.
    const int n = std::max(2, int(std::ceil((t1 - t0) * steps)));
    for (int i = 0; i <= n; ++i) {
      // Runs down meridian u0 and back up u1. With u0 = −1 and u1 = 1 the band covers the full
      // width.
      Pt q = at(u0, t0 + (t1 - t0) * i / n);
      if (i) cairo_line_to(cr, q.x, q.y);
      else cairo_move_to(cr, q.x, q.y);
    }
    for (int i = n; i >= 0; --i) {
      Pt q = at(u1, t0 + (t1 - t0) * i / n);
      cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
  };
  auto seams = [&](int gores, double alpha) {
    // Only the gores − 1 inner meridians are drawn, because the outline stroke already gives u =
    // ±1. They are built as separate subpaths and stroked once.
    for (int g = 1; g < gores; ++g) {
      double u = -1 + 2.0 * g / gores;
      for (int i = 0; i <= steps; ++i) {
        Pt q = at(u, double(i) / steps);
        if (i) cairo_line_to(cr, q.x, q.y);
        else cairo_move_to(cr, q.x, q.y);
      }
    }
    setCol(cr, darken(m.a, 0.55), alpha);
    cairo_set_line_width(cr, std::max(0.5, r * 0.014));
    cairo_stroke(cr);
  };
  // The clip is bounded by this save. The restore after the shading drops it, so the outline
  // stroke and rigging can reach outside the cloth.
  cairo_save(cr);
  envelope();
  cairo_clip(cr);
  setCol(cr, m.a);
  // The base colour floods the clip first, so anything a pattern leaves unpainted shows `m.a`.
  cairo_paint(cr);
  switch (m.pattern) {
    case BalloonMake::Stripes: {
      // Broad gores in two or three colours.
      int gores = rng.chance(0.5) ? 6 : 8;
      // Gore colours cycle a, b by index, or a, b, c when `three` is set.
      bool three = rng.chance(0.5);
      for (int g = 0; g < gores; ++g) {
        // Each gore spans 2/gores of u. With 6 gores the first runs from −1 to −2/3.
        panel(-1 + 2.0 * g / gores, -1 + 2.0 * (g + 1) / gores, 0, 1);
        int k = three ? g % 3 : g % 2;
        setCol(cr, k == 0 ? m.a : k == 1 ? m.b : m.c);
        cairo_fill(cr);
      }
      // Using the same gore count puts each seam on a panel edge.
      seams(gores, 0.3);
      break;
    }
    case BalloonMake::ChequerBand: {
      // A plain envelope with a crown cap and two rows of chequers round its widest part.
      int gores = rng.chance(0.5) ? 8 : 10;
      panel(-1, 1, 0, 0.12);
      setCol(cr, m.b);
      cairo_fill(cr);
      // The band starts between 0.36 and 0.42, near the widest latitude, and is 0.15 to 0.19 deep.
      double t0 = rng.range(0.36, 0.42), t1 = t0 + rng.range(0.15, 0.19);
      // Two chequers per gore, so the seams, spaced 2/gores apart, fall on every second chequer
      // edge.
      int cols = gores * 2;
      for (int row = 0; row < 2; ++row)
        for (int k = 0; k < cols; ++k) {
          // Each row is half the band. The offset `(k + row) % 2` makes the second row alternate
          // against the first.
          panel(-1 + 2.0 * k / cols, -1 + 2.0 * (k + 1) / cols, t0 + (t1 - t0) * row / 2, t0 + (t1 - t0) * (row + 1) / 2);
          setCol(cr, (k + row) % 2 ? m.b : m.c);
          cairo_fill(cr);
        }
      // Strips 0.024 deep centred on each band edge are painted after the chequers, so they cover
      // the joins.
      for (double t : {t0, t1}) {
        panel(-1, 1, t - 0.012, t + 0.012);
        setCol(cr, darken(m.b, 0.25));
        cairo_fill(cr);
      }
      seams(gores, 0.25);
      break;
    }
    case BalloonMake::Harlequin: {
      // Diamonds in rows, each row its own colour, sewn between the gores.
      int gores = rng.chance(0.5) ? 6 : 8, rows = rng.irange(4, 5);
      // Diamonds fill only t 0.1 to 0.86, leaving crown and mouth in the base colour.
      double ta = 0.1, tb = 0.86;
      for (int k = 0; k < rows; ++k) {
        double t0 = ta + (tb - ta) * k / rows, t1 = ta + (tb - ta) * (k + 1) / rows, tm = (t0 + t1) / 2;
        for (int g = 0; g < gores; ++g) {
          double u0 = -1 + 2.0 * g / gores, u1 = -1 + 2.0 * (g + 1) / gores, um = (u0 + u1) / 2;
          // The top and bottom corners sit on the gore's middle meridian and the side corners on
          // its edges at mid latitude. Neighbouring diamonds therefore touch at their sides. The
          // edges are straight lines between projected points.
          Pt p0 = at(um, t0), p1 = at(u1, tm), p2 = at(um, t1), p3 = at(u0, tm);
          cairo_move_to(cr, p0.x, p0.y);
          cairo_line_to(cr, p1.x, p1.y);
          cairo_line_to(cr, p2.x, p2.y);
          cairo_line_to(cr, p3.x, p3.y);
          cairo_close_path(cr);
          // Colours alternate across gores and shift by one on each row.
          setCol(cr, (k + g) % 2 ? m.b : m.c);
          cairo_fill(cr);
        }
      }
      seams(gores, 0.2);
      break;
    }
    case BalloonMake::Rings: {
      // Rings of colour from the crown down, of uneven widths.
      std::vector<double> cuts{0};
      // The first ring ends 0.14 to 0.2 below the crown. Further cuts come every 0.1 to 0.2 until
      // t reaches 0.95, then the last cut is at 1. The final ring is therefore at least 0.05 deep.
      double t = rng.range(0.14, 0.2);
      while (t < 0.95) {
        cuts.push_back(t);
        t += rng.range(0.1, 0.2);
      }
      cuts.push_back(1);
      for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        panel(-1, 1, cuts[i], cuts[i + 1]);
        // Ring colours cycle a, b, c from the crown down.
        setCol(cr, i % 3 == 0 ? m.a : i % 3 == 1 ? m.b : m.c);
        cairo_fill(cr);
      }
      // The seam count is drawn independently of the rings.
      seams(rng.chance(0.5) ? 8 : 10, 0.25);
      break;
    }
    // Flames and any other pattern value land here.
    default: {
      // The crown in one colour coming down in long points over the other, edged with the trim.
      setCol(cr, m.b);
      // Replaces the base `m.a` with `m.b`, which stays visible below the points.
      cairo_paint(cr);
      int points = rng.chance(0.5) ? 4 : 5;
      // `hi` is the edge's latitude at the troughs and `lo` its latitude at the point tips.
      double hi = rng.range(0.3, 0.36), lo = rng.range(0.6, 0.68);
      const int n = points * 16;
      std::vector<Pt> edge;
      for (int i = 0; i <= n; ++i) {
        // `ph` runs 0 to 1 across each of `points` equal spans of u. With 4 points, u = −0.75
        // gives ph = 0.5, so tri = 1, a tip.
        double u = -1 + 2.0 * i / n, ph = std::fmod((u + 1) * points / 2, 1.0);
        double tri = 1 - std::abs(ph * 2 - 1);  // 0 at the seams, 1 at the points
        // Raising `tri` to 1.4 keeps the edge nearer `hi` until close to a tip, which narrows the
        // points.
        edge.push_back(at(u, hi + (lo - hi) * std::pow(tri, 1.4)));
      }
      // Starts r above the left crown point, follows the jagged edge, and ends r above the right
      // one. The clip trims the excess above the crown.
      auto outline = [&]() {
        Pt c0 = at(-1, 0);
        cairo_move_to(cr, c0.x, c0.y - r);
        for (auto& q : edge) cairo_line_to(cr, q.x, q.y);
        Pt c1 = at(1, 0);
        cairo_line_to(cr, c1.x, c1.y - r);
        cairo_close_path(cr);
      };
      outline();
      setCol(cr, m.a);
      cairo_fill(cr);
      // The edge is retraced alone, so the trim stroke follows only the points and not the
      // outline's upper sides. Round joins keep the tips from spiking.
      for (size_t i = 0; i < edge.size(); ++i) {
        if (i) cairo_line_to(cr, edge[i].x, edge[i].y);
        else cairo_move_to(cr, edge[i].x, edge[i].y);
      }
      setCol(cr, m.c);
      cairo_set_line_width(cr, r * 0.07);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      // points × 2 gores places a seam at every trough and every tip.
      seams(points * 2, 0.22);
      break;
    }
  }
  // Round shading over the cloth: lit from the upper left.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - H * 0.43, r * 0.05, cx - r * 0.1, cy - H * 0.1, r * 1.35 * std::max(E.hs, E.ws));
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.4);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  envelope();
  setCol(cr, darken(m.a, 0.5), 0.7);
  cairo_set_line_width(cr, std::max(0.6, r * 0.025));
  cairo_stroke(cr);

  // The skirt at the mouth, the ropes and the basket.
  const double mw = halfW(1), my = cy + H;
  cairo_rectangle(cr, cx - mw, my - r * 0.03, mw * 2, r * 0.1);
  setCol(cr, darken(m.b, 0.3));
  cairo_fill(cr);
  // The basket top is 0.37 r below the mouth and its height is the same `basketHeight` that
  // `balloonFoot` adds.
  const double bt = my + r * 0.37, bh = r * basketHeight(m.basket);
  const double bw = m.basket == BalloonMake::Tub ? r * 0.5 : m.basket == BalloonMake::Deep ? r * 0.34 : r * 0.44;
  // A hero always has 4 ropes a side. Otherwise the rope count depends on the basket.
  const int ropes = m.hero ? 4 : m.basket == BalloonMake::Tub ? 3 : m.basket == BalloonMake::Deep ? 1 : 2;
  if (m.hero) {
    // The burner alight under the mouth: its glow inside the envelope, the flame, the frame.
    cairo_save(cr);
    // The glow is clipped to the envelope and centred on the mouth, so it lights only the cloth
    // just above the opening.
    envelope();
    cairo_clip(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, my, 0, cx, my, r * 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.4, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.2, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    // The flame's base is 0.24 r below the mouth and its tip is 0.3 r higher, reaching just inside
    // the mouth.
    const double fy = my + r * 0.24;
    cairo_move_to(cr, cx - r * 0.06, fy);
    cairo_curve_to(cr, cx - r * 0.08, fy - r * 0.12, cx - r * 0.02, fy - r * 0.2, cx, fy - r * 0.3);
    cairo_curve_to(cr, cx + r * 0.02, fy - r * 0.2, cx + r * 0.08, fy - r * 0.12, cx + r * 0.06, fy);
    cairo_close_path(cr);
    fillLinear(cr, hex("#fff3b0"), hex("#f08a2c"), cx, fy - r * 0.3, cx, fy);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - r * 0.1, fy, r * 0.2, r * 0.05);
    setCol(cr, hex("#4a4a52"));
    cairo_fill(cr);
  }
  for (int sd = -1; sd <= 1; sd += 2)
    for (int k = 0; k < ropes; ++k) {
      // Ropes leave the mouth from 0.9 of its half width, for k = 0, to 0.35, for the last. They
      // reach the basket top from 0.45 bw to 0.25 bw. `max(1, …)` avoids dividing by zero with one
      // rope. With 2 ropes the pairs are 0.9/0.45 and 0.35/0.25.
      double from = ropes == 1 ? 0.9 : 0.9 - 0.55 * k / (ropes - 1);
      cairo_move_to(cr, cx + sd * mw * from, my + r * 0.06);
      cairo_line_to(cr, cx + sd * bw * (0.45 - 0.2 * k / std::max(1, ropes - 1)), bt);
    }
  setCol(cr, hex("#5a4633"));
  cairo_set_line_width(cr, std::max(0.6, r * 0.022));
  // All ropes on both sides are stroked at once.
  cairo_stroke(cr);
  const double bx = cx - bw / 2;
  switch (m.basket) {
    case BalloonMake::Tub: {
      // A round wicker tub with a padded leather rim.
      cairo_move_to(cr, bx, bt);
      cairo_line_to(cr, bx + bw, bt);
      // Flat top, sides curving down to a rounded bottom that meets at cx.
      cairo_curve_to(cr, bx + bw, bt + bh * 0.7, bx + bw * 0.8, bt + bh, cx, bt + bh);
      cairo_curve_to(cr, bx + bw * 0.2, bt + bh, bx, bt + bh * 0.7, bx, bt);
      cairo_close_path(cr);
      fillLinear(cr, hex("#d29a5a"), hex("#7a5230"), bx, bt, bx + bw, bt + bh);
      cairo_fill(cr);
      for (int k = 1; k < 3; ++k) {
        // Weave lines at bh/3.2 and 2bh/3.2. The inset grows as k², 0.04 bw then 0.16 bw,
        // following the narrowing tub.
        double yy = bt + bh * k / 3.2, inset = bw * 0.04 * k * k;
        cairo_move_to(cr, bx + inset, yy);
        cairo_line_to(cr, bx + bw - inset, yy);
      }
      setCol(cr, hex("#5e3d22"), 0.6);
      cairo_set_line_width(cr, std::max(0.5, r * 0.015));
      cairo_stroke(cr);
      // The rim overhangs 0.02 r at each end, with round caps.
      cairo_move_to(cr, bx - r * 0.02, bt);
      cairo_line_to(cr, bx + bw + r * 0.02, bt);
      setCol(cr, hex("#4a2f1c"));
      cairo_set_line_width(cr, std::max(0.8, r * 0.06));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      break;
    }
    case BalloonMake::Deep: {
      // A deep basket, upright weave, a sandbag hung on each side.
      cairo_rectangle(cr, bx, bt, bw, bh);
      // Both gradient ends share y = bt, so the shading runs across the width.
      fillLinear(cr, hex("#b98550"), hex("#6e4a2a"), bx, bt, bx + bw, bt);
      cairo_fill(cr);
      for (int k = 1; k < 4; ++k) {
        cairo_move_to(cr, bx + bw * k / 4, bt);
        cairo_line_to(cr, bx + bw * k / 4, bt + bh);
      }
      cairo_move_to(cr, bx, bt + bh * 0.5);
      cairo_line_to(cr, bx + bw, bt + bh * 0.5);
      setCol(cr, hex("#4e3320"), 0.6);
      cairo_set_line_width(cr, std::max(0.5, r * 0.014));
      cairo_stroke(cr);
      for (int sd = -1; sd <= 1; sd += 2) {
        cairo_save(cr);
        // Each sandbag sits 0.045 r beyond a side at 0.42 of the basket's height. The scale
        // squashes it to 0.7 wide, and the restore before stroking keeps the line width unscaled.
        cairo_translate(cr, cx + sd * (bw / 2 + r * 0.045), bt + bh * 0.42);
        cairo_scale(cr, 0.7, 1.0);
        cairo_arc(cr, 0, 0, r * 0.07, 0, 2 * kPi);
        cairo_restore(cr);
        setCol(cr, hex("#d8c493"));
        cairo_fill_preserve(cr);
        setCol(cr, hex("#8a7546"), 0.8);
        cairo_set_line_width(cr, std::max(0.4, r * 0.012));
        cairo_stroke(cr);
      }
      cairo_rectangle(cr, bx - r * 0.02, bt - r * 0.03, bw + r * 0.04, r * 0.06);
      setCol(cr, hex("#6e4a2a"));
      cairo_fill(cr);
      break;
    }
    default: {
      // A wicker box, a little narrower at its floor.
      cairo_move_to(cr, bx, bt);
      cairo_line_to(cr, bx + bw, bt);
      // The floor is inset 8% of the width at each side.
      cairo_line_to(cr, bx + bw * 0.92, bt + bh);
      cairo_line_to(cr, bx + bw * 0.08, bt + bh);
      cairo_close_path(cr);
      fillLinear(cr, hex("#c08a4e"), hex("#7a5230"), cx, bt, cx, bt + bh);
      cairo_fill(cr);
      for (int k = 1; k < 3; ++k) {
        cairo_move_to(cr, bx + bw * 0.04, bt + bh * k / 3);
        cairo_line_to(cr, bx + bw * 0.96, bt + bh * k / 3);
      }
      for (int k = 1; k < 4; ++k) {
        cairo_move_to(cr, bx + bw * k / 4, bt);
        // Upright weave lines start at k/4 across the top and end at 0.06 + 0.88·k/4 at the floor,
        // so they slant with the tapered sides. For k = 1 that is 0.25 then 0.28.
        cairo_line_to(cr, bx + bw * (0.06 + 0.88 * k / 4), bt + bh);
      }
      setCol(cr, hex("#5e3d22"), 0.7);
      cairo_set_line_width(cr, std::max(0.5, r * 0.015));
      cairo_stroke(cr);
      cairo_rectangle(cr, bx - r * 0.02, bt - r * 0.03, bw + r * 0.04, r * 0.06);
      setCol(cr, hex("#6e4a2a"));
      cairo_fill(cr);
      break;
    }
  }
}

}  // namespace art
