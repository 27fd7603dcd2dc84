/*
 * Draws plant motifs into a cairo context: several kinds of flower, many kinds of leaf and frond,
 * grass, stems, berries, bamboo, pines, mushrooms, a fan palm, vines and tendrils. Most painters
 * build a path, set a gradient as the source through fillRadial or fillLinear, which only set the
 * source and never fill, and then fill or stroke; each path has to be consumed before the next one
 * is begun, or the shapes merge. Petal outlines come from petalPath, laid round a centre by
 * petalRing, which hands every petal to a caller's paint callback. All randomness comes from the
 * caller's Rng, so adding or removing a draw shifts every later motif drawn from the same
 * generator.
 */
#include "motifs.h"

#include <algorithm>

namespace art {

// Sets, but does not fill with, a radial gradient lit from the upper left: the start circle is
// small and shifted up and left of the centre, the end circle surrounds the shape, and the colour
// runs lightened, then base at 0.55, then darkened. The caller must already have, or next build, a
// path and then call cairo_fill. Because cairo locks a pattern to the user space current at
// cairo_set_source, calling this inside a scale squashes the gradient too.
void fillRadial(cairo_t* cr, Col base, double cx, double cy, double r, double light, double shade) {
  // Example with r = 10 at the origin: the highlight circle sits at (-3, -3.5) with radius 0.5,
  // and the outer circle is centred on (0, 0) with radius 10.5, a little beyond the shape so the
  // darkest stop falls just outside its edge.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r * 1.05);
  Col l = lighten(base, light), d = darken(base, shade);
  cairo_pattern_add_color_stop_rgba(g, 0, l.r, l.g, l.b, l.a);
  cairo_pattern_add_color_stop_rgba(g, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(g, 1, d.r, d.g, d.b, d.a);
  cairo_set_source(cr, g);
  // Destroying the pattern at once is fine: cairo_set_source takes its own reference, so the
  // source stays valid until it is replaced.
  cairo_pattern_destroy(g);
}

// Two-stop linear gradient from colour a at (x0, y0) to colour b at (x1, y1), in the current user
// space. Cairo's default padding for gradients keeps the end colours beyond the two points, so a
// gradient shorter than the shape still covers it. Like fillRadial, it only sets the source.
void fillLinear(cairo_t* cr, Col a, Col b, double x0, double y0, double x1, double y1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

// One petal as a closed curve from the centre outwards along `angle`.
static void petalPath(cairo_t* cr, double cx, double cy, double len, double width, double angle, double tip) {
  // d is the unit direction of the petal and n the unit normal to its left. The first control pair
  // sits at 35% of the length and 0.55 of the width to each side, the second at `tip` of the
  // length and half the width, so the petal is about `width` across. A `tip` near 1 gives a blunt
  // end, a smaller one a more pointed end. Example: len 10, width 4, angle 0, tip 0.8 gives p1
  // (3.5, 2.2), p2 (8, 2), end (10, 0), and the mirror image below.
  Pt o{cx, cy};
  Pt d = polar(1, angle), n = polar(1, angle + kPi / 2);
  Pt p1 = o + d * (len * 0.35) + n * (width * 0.55);
  Pt p2 = o + d * (len * tip) + n * (width * 0.5);
  Pt e = o + d * len;
  Pt q2 = o + d * (len * tip) - n * (width * 0.5);
  Pt q1 = o + d * (len * 0.35) - n * (width * 0.55);
  cairo_move_to(cr, o.x, o.y);
  cairo_curve_to(cr, p1.x, p1.y, p2.x, p2.y, e.x, e.y);
  cairo_curve_to(cr, q2.x, q2.y, q1.x, q1.y, o.x, o.y);
  cairo_close_path(cr);
}

// Builds each petal's path and calls `paint` straight after, so the callback must fill or stroke
// it; otherwise the next petal is added to the same path. Petal i points at rot + (i + offset) *
// 2π / n; with n = 5, offset 0.5 and rot 0 the first lies at 0.2π. Random numbers are drawn only
// when angleJitter is positive or lenLo is below lenHi, so those settings also decide how much of
// the Rng is used. With n of zero or less nothing is drawn.
void petalRing(cairo_t* cr, Rng& rng, double cx, double cy, const PetalRing& ring,
               const std::function<void(double angle, double len)>& paint) {
  for (int i = 0; i < ring.n; ++i) {
    double a = ring.rot + (i + ring.offset) * 2 * kPi / ring.n;
    if (ring.angleJitter > 0) a += rng.range(-ring.angleJitter, ring.angleJitter);
    // When lenLo is not below lenHi, lenLo serves as a fixed length factor instead of the low end
    // of a random range.
    double len = ring.len * (ring.lenLo < ring.lenHi ? rng.range(ring.lenLo, ring.lenHi) : ring.lenLo);
    petalPath(cr, cx, cy, len, ring.width, a, ring.tip);
    paint(a, len);
  }
}

// Pale flowers shade towards a warm blush, not towards grey.
static Col shadeOf(Col c, double k) {
  // Perceived brightness from the Rec. 601 weights. Example: (0.8, 0.2, 0.2) gives 0.239 + 0.117 +
  // 0.023 = 0.379, under 0.75, so it is darkened as usual; white gives 1.0 and is instead mixed
  // towards the blush by 0.9 k, 45% for k = 0.5.
  double l = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  if (l < 0.75) return darken(c, k);
  return mix(c, hex("#c98f7f"), k * 0.9);
}

// A broad rose petal along +x from the origin: shoulders of uneven width (`skew`), a
// rounded end that may be notched at the tip.
static void rosePetalPath(cairo_t* cr, double len, double wd, double skew, double notch) {
  // a and b are the half-widths of the upper (negative y) and lower shoulders; skew 0.2 with wd 10
  // gives a = 7.2 and b = 4.8. The end is pulled back to len * (1 - notch), while the shoulder
  // curves still bulge to 1.01 len, so any notch above zero leaves a small dent between them; with
  // notch 0 the end is simply rounded. The path starts and ends at the origin.
  double a = wd * 0.6 * (1 + skew), b = wd * 0.6 * (1 - skew), tip = len * (1 - notch);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.25, -a, len * 0.8, -a * 1.04, len * 0.96, -wd * 0.22);
  cairo_curve_to(cr, len * 1.01, -wd * 0.1, tip, -wd * 0.05, tip, 0);
  cairo_curve_to(cr, tip, wd * 0.05, len * 1.01, wd * 0.1, len * 0.96, wd * 0.22);
  cairo_curve_to(cr, len * 0.8, b * 1.04, len * 0.25, b, 0, 0);
  cairo_close_path(cr);
}

// The edge of a petal rolled outwards: a pale strip of the petal's back along its end,
// wider towards `hookSide`, and a shadow line where it turns.
static void petalCurl(cairo_t* cr, double len, double wd, double reach, Col c, double r, int hookSide) {
  // The strip starts and ends at 0.86 len, a little in from the petal end, and its outer curve
  // reaches len * (1 + reach * (1 ∓ 0.5 hookSide)). Example: reach 0.06 and hookSide 1 put the
  // upper control at 1.03 len and the lower one at 1.09 len, so the curl is broader on the +y
  // side. The closing curve at 0.92 len is the same line stroked afterwards as the shadow.
  double x0 = len * 0.86;
  cairo_move_to(cr, x0, -wd * 0.42);
  cairo_curve_to(cr, len * (1 + reach * (1 - 0.5 * hookSide)), -wd * 0.3, len * (1 + reach * (1 + 0.5 * hookSide)), wd * 0.3,
                 x0, wd * 0.42);
  cairo_curve_to(cr, len * 0.92, wd * 0.2, len * 0.92, -wd * 0.2, x0, -wd * 0.42);
  cairo_close_path(cr);
  // Paler at the turn, less pale at the outer edge, running along the petal's axis.
  fillLinear(cr, lighten(c, 0.5), lighten(c, 0.18), len * 0.9, 0, len * (1 + reach), 0);
  cairo_fill(cr);
  cairo_move_to(cr, x0, -wd * 0.42);
  cairo_curve_to(cr, len * 0.92, -wd * 0.2, len * 0.92, wd * 0.2, x0, wd * 0.42);
  setCol(cr, shadeOf(c, 0.5), 0.55);
  // Each std::max(floor, r * k) width in this file keeps strokes visible on very small motifs.
  cairo_set_line_width(cr, std::max(0.6, r * 0.022));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Paints in back-to-front order: outer petals, then one or two rings of crescent petals, then the
// spiral bud and its highlight. Style 1 gives five broader outer petals; style 2 curls fewer outer
// petals and keeps only the outer crescent ring. The save here and the restore at the end keep the
// line caps and widths set below from reaching the caller.
void rose(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c, int style) {
  cairo_save(cr);
  double rot = rng.range(0, 2 * kPi);
  Col deep = shadeOf(c, 0.35), light = lighten(c, 0.25);
  // Outer petals: broad cupped shapes of uneven size, some notched, most rolled back at
  // the edge; each overlaps the one before.
  int outer = style == 1 ? 5 : 6 + rng.irange(0, 1);
  for (int i = 0; i < outer; ++i) {
    // Outer petals are spread evenly round the rose, each jittered by up to 0.2 rad; each is drawn
    // along +x in its own rotated frame, which is why rosePetalPath and petalCurl only need
    // lengths and widths.
    double a = rot + i * 2 * kPi / outer + rng.range(-0.2, 0.2);
    double len = r * rng.range(0.86, 1.0);
    double wd = len * rng.range(0.95, 1.25) * (style == 1 ? 1.12 : 1.0);
    double skew = rng.range(-0.2, 0.2), notch = rng.chance(0.45) ? rng.range(0.04, 0.09) : 0.0;
    bool curl = rng.chance(style == 2 ? 0.5 : 0.8);
    double reach = rng.range(0.03, 0.08);
    int hook = rng.chance(0.5) ? 1 : -1;
    Placed local(cr, cx, cy, a);
    rosePetalPath(cr, len, wd, skew, notch);
    // The gradient is centred on the rose's centre, dark near it and lightest at the rim; being
    // round, the frame's rotation does not change it.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, r * 0.1, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(g, 0, deep.r, deep.g, deep.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.72, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, light.r, light.g, light.b, 1);
    cairo_set_source(cr, g);
    // fill_preserve keeps the outline so the same path can be stroked as the petal's edge.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setCol(cr, shadeOf(c, 0.45), 0.35);
    cairo_set_line_width(cr, std::max(0.6, r * 0.02));
    cairo_stroke(cr);
    // A shaded fold down the middle of the cupped petal.
    cairo_move_to(cr, len * 0.2, 0);
    // The fold wiggles first to the side given by `hook`, the same side the curl is made broader
    // on.
    cairo_curve_to(cr, len * 0.45, wd * 0.08 * hook, len * 0.65, -wd * 0.06 * hook, len * 0.78, 0);
    setCol(cr, shadeOf(c, 0.4), 0.22);
    cairo_set_line_width(cr, std::max(0.6, r * 0.03));
    cairo_stroke(cr);
    // The curl comes after the fold so it lies over the petal's end.
    if (curl) petalCurl(cr, len, wd, reach, c, r, hook);
  }
  // Two rings of cupped petals, shadowed inside the cup and pale along the rolled lip,
  // round a tight bud: what makes a rose read as a rose.
  int rings = style == 2 ? 1 : 2;
  for (int k = 0; k < rings; ++k) {
    // The outer crescent ring has radius about 0.66 r and four or more petals; the inner one about
    // 0.46 r and exactly three. The irange call is only evaluated for the outer ring.
    double rr = r * (k ? 0.46 : 0.66) * rng.range(0.95, 1.05);
    int n = k ? 3 : 4 + rng.irange(0, 1);
    for (int i = 0; i < n; ++i) {
      // Each ring starts 1.1 rad further round, plus a fixed 0.6 from the outer petals, so
      // crescents of the two rings do not line up. The sweep is 1.15 to 1.35 times an even share,
      // so neighbours overlap: with n = 4 the share is about 1.57 rad and a sweep lies between
      // about 1.81 and 2.12 rad.
      double a0 = rot + 0.6 + k * 1.1 + i * 2 * kPi / n + rng.range(-0.15, 0.15);
      double sweep = 2 * kPi / n * rng.range(1.15, 1.35);
      // The arc's centre is moved 12% to 20% of rr away from the rose centre towards the middle of
      // the crescent's sweep, so the rim bulges out on that side.
      double off = rr * rng.range(0.12, 0.2);
      double ox = cx + std::cos(a0 + sweep / 2) * off, oy = cy + std::sin(a0 + sweep / 2) * off;
      // A crescent along the rim: pointed ends, its hollow side towards the heart.
      double a1 = a0 + sweep;
      // q0 is the arc's start point, where the inner curve closes back; the inner edge runs from
      // the arc's end towards the rose centre through controls at half the radius, 22% of the
      // sweep in from each end.
      Pt q0 = Pt{ox, oy} + polar(rr, a0);
      Pt k0 = Pt{cx, cy} + polar(rr * 0.5, a1 - sweep * 0.22), k1 = Pt{cx, cy} + polar(rr * 0.5, a0 + sweep * 0.22);
      // Clears any current point; otherwise cairo_arc would add a straight line from that point to
      // the start of the arc.
      cairo_new_path(cr);
      cairo_arc(cr, ox, oy, rr, a0, a1);
      cairo_curve_to(cr, k0.x, k0.y, k1.x, k1.y, q0.x, q0.y);
      cairo_close_path(cr);
      // Inner rings are deeper in colour: 20% of the way towards `deep` for the outer ring, 40%
      // for the inner one.
      Col pc = mix(c, deep, 0.2 + k * 0.2);
      // Centred on the rose, not on the shifted arc centre, so shading deepens towards the heart
      // across every crescent alike.
      cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, rr * 0.35, cx, cy, rr);
      Col in = shadeOf(pc, 0.4), out = lighten(pc, 0.1);
      cairo_pattern_add_color_stop_rgba(g, 0, in.r, in.g, in.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, out.r, out.g, out.b, 1);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      setCol(cr, shadeOf(c, 0.55), 0.55);
      cairo_set_line_width(cr, std::max(0.5, r * 0.018));
      cairo_stroke(cr);
      // The lip rolls outwards: a pale band along the rim over a thin shadow.
      cairo_new_path(cr);
      // The shadow arc is trimmed 18% and 14% of the sweep from its ends and the pale band only
      // 10% and 8%, so the wider pale stroke laid on top leaves a thin line of shadow along its
      // inner side.
      cairo_arc(cr, ox, oy, rr * 0.92, a0 + sweep * 0.18, a1 - sweep * 0.14);
      setCol(cr, shadeOf(c, 0.5), 0.35);
      cairo_set_line_width(cr, std::max(0.6, r * 0.022));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_arc(cr, ox, oy, rr * 0.975, a0 + sweep * 0.1, a1 - sweep * 0.08);
      setCol(cr, lighten(c, 0.42), 0.9);
      cairo_set_line_width(cr, std::max(0.9, r * 0.05));
      cairo_stroke(cr);
    }
  }
  // The bud at the heart: a tight spiral of one petal wrapped round itself.
  cairo_new_path(cr);
  // A shaded disc of 0.19 r forms the bud under the spiral.
  cairo_arc(cr, cx, cy, r * 0.19, 0, 2 * kPi);
  fillRadial(cr, shadeOf(c, 0.32), cx, cy, r * 0.19, 0.08, 0.4);
  cairo_fill(cr);
  cairo_new_path(cr);
  // 25 points turning 3.4π (1.7 turns) while the radius grows from 0.03 r to 0.19 r; at i = 12 the
  // angle is rot + 1.7π and the radius 0.11 r. The first point is moved to, the rest joined by
  // lines.
  for (int i = 0; i <= 24; ++i) {
    double t = i / 24.0, a = rot + t * 3.4 * kPi, rad = r * (0.03 + 0.16 * t);
    Pt q = Pt{cx, cy} + polar(rad, a);
    if (i) cairo_line_to(cr, q.x, q.y);
    else cairo_move_to(cr, q.x, q.y);
  }
  setCol(cr, shadeOf(c, 0.65), 0.8);
  cairo_set_line_width(cr, std::max(0.6, r * 0.032));
  cairo_stroke(cr);
  cairo_new_path(cr);
  // A short lit arc shifted up and left of the bud, matching the light direction used by
  // fillRadial.
  cairo_arc(cr, cx - r * 0.03, cy - r * 0.04, r * 0.12, rot + 0.3, rot + 2.4);
  setCol(cr, light, 0.7);
  cairo_set_line_width(cr, std::max(0.6, r * 0.035));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// In its own frame the bud is a teardrop from (0, r) at the base up to (0, -r), so `angle` turns
// the whole bud and up is -y. The two sepals are filled one by one over the bud, starting just
// below its base at 1.1 r and each reaching a random 0.2 to 0.45 r out to its side.
void bud(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c, Col lf) {
  Placed local(cr, cx, cy, angle);
  cairo_move_to(cr, 0, r);
  cairo_curve_to(cr, -r * 0.9, r * 0.2, -r * 0.5, -r * 0.9, 0, -r);
  cairo_curve_to(cr, r * 0.5, -r * 0.9, r * 0.9, r * 0.2, 0, r);
  fillRadial(cr, c, 0, 0, r);
  cairo_fill(cr);
  // Sepals wrap the bud's base.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 0, r * 1.1);
    cairo_curve_to(cr, s * r * 0.9, r * 0.6, s * r * 0.7, -r * 0.1, s * r * rng.range(0.2, 0.45), -r * 0.35);
    cairo_curve_to(cr, s * r * 0.3, r * 0.3, s * r * 0.1, r * 0.7, 0, r * 1.1);
    setCol(cr, lf);
    cairo_fill(cr);
  }
}

// Draws a back ring of petals at full radius and, for eight petals or fewer, a lighter front ring
// at 0.7 r offset by half a petal step, then a shaded centre with a circle of stamen dots. The
// random turn is added to `angle`, so `angle` only shifts an already random rotation.
void flower(cairo_t* cr, Rng& rng, double cx, double cy, double r, int petals, Col petal, Col centre,
            double roundness, double angle) {
  cairo_save(cr);
  double rot = angle + rng.range(0, 2 * kPi);
  for (int layer = 0; layer < 2; ++layer) {
    double lr = layer ? r * 0.7 : r;
    Col pc = layer ? lighten(petal, 0.15) : petal;
    PetalRing ring;
    ring.n = petals;
    ring.len = lr;
    // More petals give narrower ones so the ring does not crowd: with lr 20 and roundness 0.7,
    // five petals are 20 × 0.7 × 1.2 × 1.4 = 23.5 wide; twelve petals at roundness 0.35 are 4.9
    // wide.
    ring.width = lr * roundness * 6.0 / petals * 1.4;
    ring.rot = rot;
    ring.offset = layer * 0.5;
    ring.angleJitter = 0.08;
    ring.lenLo = 0.9;
    ring.lenHi = 1.05;
    // The callback ignores the angle and length it is given; the same gradient, centred on the
    // flower and reaching this layer's radius, shades every petal from a darker base to a lighter
    // tip.
    petalRing(cr, rng, cx, cy, ring, [&](double, double) {
      cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, lr);
      Col in = darken(pc, 0.18), out = lighten(pc, 0.12);
      cairo_pattern_add_color_stop_rgba(g, 0, in.r, in.g, in.b, in.a);
      cairo_pattern_add_color_stop_rgba(g, 1, out.r, out.g, out.b, out.a);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      setCol(cr, darken(pc, 0.35), 0.4);
      cairo_set_line_width(cr, std::max(0.5, r * 0.025));
      cairo_stroke(cr);
    });
    // Stops after the back ring when there are more than eight petals, so dense flowers have a
    // single ring.
    if (petals > 8) break;
  }
  cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * kPi);
  fillRadial(cr, centre, cx, cy, r * 0.22, 0.4, 0.35);
  cairo_fill(cr);
  // Stamens as tiny dots around the heart.
  for (int i = 0; i < 10; ++i) {
    // Ten dots 0.63 rad apart cover 6.3 rad, just over a full turn, at 0.16 r, inside the 0.22 r
    // centre disc.
    Pt p = Pt{cx, cy} + polar(r * 0.16, rot + i * 0.63);
    cairo_arc(cr, p.x, p.y, r * 0.03, 0, 2 * kPi);
    setCol(cr, darken(centre, 0.4));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void orchid(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  // Seen from the front: three narrow sepals behind (one up, two down and out), two broad
  // petals at the sides, and the lip below the column, darker, with a yellow throat.
  cairo_save(cr);
  // One tilt is shared by all five sepals and petals, so the whole flower leans together while the
  // lip and column stay upright.
  double tilt = rng.range(-0.25, 0.25);
  // One sepal or petal along +x: `wave` ripples its edge, `twist` bends it sideways and
  // `curl` rolls its end back to show the paler reverse.
  auto part = [&](double len, double wd, double a, Col pc, double wave, double twist, bool curl) {
    // Each part is drawn along +x from the flower's centre, rotated by its own angle plus the
    // tilt.
    Placed local(cr, cx, cy, a + tilt);
    int n = 7;
    std::vector<Pt> up, dn;
    for (int i = 0; i <= n; ++i) {
      double t = double(i) / n;
      // Half-width rises from 0 at the base and returns to 0 once t reaches about 0.93, so the tip
      // is pointed; the 1 - 0.25 t factor narrows the outer end. The ripple grows with t and with
      // the local half-width, so it vanishes at base and tip; each sample draws a fresh phase from
      // the Rng.
      double half = wd * 0.5 * std::pow(std::sin(kPi * std::min(1.0, t * 1.08)), 0.8) * (1 - 0.25 * t);
      double rip = wave * wd * std::sin(t * kPi * 5 + rng.range(0, 1)) * t * half / (wd * 0.5);
      // The centre line bends quadratically, reaching twist × len at the tip.
      double bend = twist * len * t * t;
      up.push_back({len * t, bend - half - rip});
      // The lower edge ripples only 70% as much as the upper, so the two edges do not wave in
      // step.
      dn.push_back({len * t, bend + half + rip * 0.7});
    }
    // Both edges start and end at (0, 0), because the first sample has zero half-width, ripple and
    // bend.
    cairo_move_to(cr, 0, 0);
    for (int i = 1; i <= n; ++i) {
      Pt a0 = up[size_t(i - 1)], a1 = up[size_t(i)];
      // Each segment's controls sit halfway along in x but at the heights of its own ends, so the
      // edge eases flat into and out of every sample and reads as a smooth wave rather than a
      // zigzag.
      cairo_curve_to(cr, a0.x + (a1.x - a0.x) * 0.5, a0.y, a1.x - (a1.x - a0.x) * 0.5, a1.y, a1.x, a1.y);
    }
    for (int i = n; i >= 1; --i) {
      Pt a0 = dn[size_t(i)], a1 = dn[size_t(i - 1)];
      cairo_curve_to(cr, a0.x + (a1.x - a0.x) * 0.5, a0.y, a1.x - (a1.x - a0.x) * 0.5, a1.y, a1.x, a1.y);
    }
    cairo_close_path(cr);
    fillLinear(cr, darken(pc, 0.12), lighten(pc, 0.2), 0, 0, len, 0);
    cairo_fill_preserve(cr);
    setCol(cr, darken(pc, 0.3), 0.45);
    cairo_set_line_width(cr, std::max(0.5, r * 0.02));
    cairo_stroke(cr);
    // Fine veins from the base.
    for (int v = -1; v <= 1; ++v) {
      cairo_move_to(cr, len * 0.08, 0);
      // The veins follow the part's bend: twist × len × 0.36 and × 0.64 are the bend at t = 0.6
      // and t = 0.8.
      cairo_curve_to(cr, len * 0.4, v * wd * 0.15, len * 0.6, twist * len * 0.36 + v * wd * 0.2, len * 0.8,
                     twist * len * 0.64 + v * wd * 0.18);
    }
    setCol(cr, darken(pc, 0.25), 0.25);
    cairo_set_line_width(cr, std::max(0.4, r * 0.012));
    cairo_stroke(cr);
    if (curl) {
      // The curl joins the next-to-last samples at t = 6/7, bulges out to 1.04 len round the bent
      // tip height, and returns at 0.9 len; it is filled pale as the reverse of the part and
      // outlined.
      Pt e = up[size_t(n - 1)], f = dn[size_t(n - 1)];
      double tipY = twist * len;
      cairo_move_to(cr, e.x, e.y);
      cairo_curve_to(cr, len * 1.04, tipY - wd * 0.12, len * 1.04, tipY + wd * 0.12, f.x, f.y);
      cairo_curve_to(cr, len * 0.9, tipY + wd * 0.05, len * 0.9, tipY - wd * 0.05, e.x, e.y);
      setCol(cr, lighten(pc, 0.45));
      cairo_fill_preserve(cr);
      setCol(cr, darken(pc, 0.3), 0.4);
      cairo_set_line_width(cr, std::max(0.4, r * 0.014));
      cairo_stroke(cr);
    }
  };
  // Sepals are mixed 15% towards white. The first points straight up (negative y), the other two
  // down and out, 0.75 rad either side of straight down, and slightly shorter.
  Col sep = mix(c, hex("#ffffff"), 0.15);
  double sl = rng.range(0.92, 1.05), sw = rng.range(0.32, 0.42);
  part(r * sl, r * sw, -kPi / 2, sep, 0.02, rng.range(-0.08, 0.08), rng.chance(0.5));
  part(r * sl * 0.95, r * sw, kPi / 2 - 0.75, sep, 0.02, rng.range(0.0, 0.12), rng.chance(0.5));
  part(r * sl * 0.95, r * sw, kPi / 2 + 0.75, sep, 0.02, rng.range(-0.12, 0.0), rng.chance(0.5));
  double pl = rng.range(0.82, 0.95), pw = rng.range(0.8, 1.0), wv = rng.range(0.03, 0.07);
  // The two broad petals point right and left, raised 0.2 rad; their twist signs differ because
  // the left one's frame is turned by about π, so both tips bend upwards on screen.
  part(r * pl, r * pw, -0.2 + rng.range(-0.1, 0.1), c, wv, rng.range(-0.15, -0.02), rng.chance(0.7));
  part(r * pl, r * pw, kPi + 0.2 + rng.range(-0.1, 0.1), c, wv, rng.range(0.02, 0.15), rng.chance(0.7));
  // The lip: a rounded tongue hanging from the column, its rim frilled, spotted inside.
  Col lip = darken(c, 0.3);
  // lw sets how far the lip's sides swell out, 0.4 to 0.5 r from the centre line.
  double lx = cx, ly = cy, lw = rng.range(0.4, 0.5);
  cairo_move_to(cr, lx - r * 0.18, ly + r * 0.05);
  cairo_curve_to(cr, lx - r * lw, ly + r * 0.35, lx - r * 0.34, ly + r * 0.6, lx - r * 0.22, ly + r * 0.66);
  // Four scallops, each 0.11 r wide, run from x = -0.22 r to +0.22 r; each ends at 0.67 r with
  // controls at 0.73 r, so the lower rim bulges down between the joins.
  for (int k = 0; k < 4; ++k) {
    double x0 = lx - r * 0.22 + k * r * 0.11, x1 = x0 + r * 0.11;
    cairo_curve_to(cr, x0 + r * 0.02, ly + r * 0.73, x1 - r * 0.02, ly + r * 0.73, x1, ly + r * 0.67);
  }
  cairo_curve_to(cr, lx + r * 0.34, ly + r * 0.6, lx + r * lw, ly + r * 0.35, lx + r * 0.18, ly + r * 0.05);
  cairo_close_path(cr);
  fillLinear(cr, lip, darken(lip, 0.2), 0, ly, 0, ly + r * 0.7);
  cairo_fill(cr);
  for (int k = 0; k < 7; ++k) {
    // Seven spots fall within ±0.2 r across and 0.3 to 0.58 r below the centre, inside the lip.
    Pt q{lx + rng.range(-0.2, 0.2) * r, ly + rng.range(0.3, 0.58) * r};
    cairo_arc(cr, q.x, q.y, r * rng.range(0.015, 0.03), 0, 2 * kPi);
    setCol(cr, darken(lip, 0.35), 0.8);
    cairo_fill(cr);
  }
  for (int sd = -1; sd <= 1; sd += 2) {
    // Side lobes curling up round the column.
    {
      // The ellipse is built inside this block and filled and stroked after it, so the outline's
      // line width is not squashed by the 0.6 scale; cairo applies the transform current at stroke
      // time to the width.
      Placed local(cr, lx + sd * r * 0.2, ly + r * 0.12, sd * 0.6);
      cairo_scale(cr, 0.6, 1.0);
      cairo_arc(cr, 0, 0, r * 0.17, 0, 2 * kPi);
    }
    setCol(cr, mix(lighten(lip, 0.3), c, 0.4));
    cairo_fill_preserve(cr);
    setCol(cr, darken(lip, 0.3), 0.5);
    cairo_set_line_width(cr, std::max(0.4, r * 0.014));
    cairo_stroke(cr);
  }
  // A yellow throat streaked with red where the lip meets the column.
  cairo_save(cr);
  // The path is built under the scale, then the scale is dropped before fillRadial, so the
  // gradient stays round while the throat shape is an ellipse.
  cairo_translate(cr, lx, ly + r * 0.24);
  cairo_scale(cr, 1.0, 0.75);
  cairo_arc(cr, 0, 0, r * 0.1, 0, 2 * kPi);
  cairo_restore(cr);
  fillRadial(cr, hex("#f7d154"), lx, ly + r * 0.24, r * 0.1, 0.4, 0.2);
  cairo_fill(cr);
  for (int k = -1; k <= 1; ++k) {
    // Three red streaks fan out slightly, from k × 0.035 r across at the top to k × 0.05 r at the
    // bottom.
    cairo_move_to(cr, lx + k * r * 0.035, ly + r * 0.18);
    cairo_line_to(cr, lx + k * r * 0.05, ly + r * 0.3);
  }
  setCol(cr, hex("#b8322a"), 0.7);
  cairo_set_line_width(cr, std::max(0.5, r * 0.014));
  cairo_stroke(cr);
  // The column.
  cairo_save(cr);
  // The column is an upright ellipse over the centre, drawn last so it sits on top of the lip and
  // throat.
  cairo_translate(cr, cx, cy - r * 0.02);
  cairo_scale(cr, 0.7, 1.0);
  cairo_arc(cr, 0, 0, r * 0.1, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, hex("#fff7ee"));
  cairo_fill(cr);
  cairo_restore(cr);
}

void peony(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c) {
  cairo_save(cr);
  // A peony is a full round bowl: broad smooth outer petals opening flat, a cup of large
  // petals in front, and a crumpled ball of small petals heaped in the middle, paler and
  // lit from above. Smooth rounded edges, never the toothed rim of a carnation.
  auto petal = [&](Pt base, double len, double wd, double a, Col col, double light) {
    // A petal from base to tip whose sides are pushed out by wd near the base and 1.1 wd near the
    // tip, giving a broad rounded blade. The linear gradient runs from shaded at the base to
    // lightened at the tip by `light`; its colour stops are opaque.
    Pt tip = base + polar(len, a);
    Pt l = base + polar(wd, a - kPi / 2), rr = base + polar(wd, a + kPi / 2);
    Pt lt = tip + polar(wd * 1.1, a - kPi / 2), rt = tip + polar(wd * 1.1, a + kPi / 2);
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, l.x, l.y, lt.x, lt.y, tip.x, tip.y);
    cairo_curve_to(cr, rt.x, rt.y, rr.x, rr.y, base.x, base.y);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(base.x, base.y, tip.x, tip.y);
    Col in = shadeOf(col, 0.25), out = lighten(col, light);
    cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setCol(cr, shadeOf(col, 0.35), 0.25);
    cairo_set_line_width(cr, std::max(0.5, r * 0.01));
    cairo_stroke(cr);
  };
  Pt o{cx, cy};
  double rot = rng.range(0, 2 * kPi);
  // Outer petals, opening flat all round.
  for (int ring = 0; ring < 2; ++ring) {
    // Two rings of seven to nine broad petals; the second is offset by half a step, 82% as long
    // and not darkened, and drawn later so it lies over the first.
    int outer = rng.irange(7, 9);
    for (int i = 0; i < outer; ++i) {
      double a = rot + (i + 0.5 * ring) * 2 * kPi / outer + rng.range(-0.12, 0.12);
      petal(o, r * (ring ? 0.82 : 1.0) * rng.range(0.9, 1.0), r * 0.46, a, darken(c, ring ? 0.0 : 0.08), 0.12);
    }
  }
  // The bowl: big cupped petals, their rims towards the viewer on the lower side.
  for (int i = 0; i < 6; ++i) {
    // Six bowl petals fan round straight down (π/2, since y points down): (i - 2.5) × 0.55 gives
    // -1.375 to +1.375 rad. Their base is raised 0.12 r so the cup sits a little above the centre.
    double a = kPi / 2 + (i - 2.5) * 0.55 + rng.range(-0.1, 0.1);
    petal(o + Pt{0, -r * 0.12}, r * rng.range(0.6, 0.7), r * 0.36, a, c, 0.22);
  }
  // The crumpled heart: many small overlapping petals heaped above the bowl's rim.
  Col heart = lighten(c, 0.22);
  for (int i = 0; i < 28; ++i) {
    // Later heart petals are smaller (w from 0.24 r down to 0.14 r), nearer the centre, paler (40%
    // to 100% towards `heart`) and drawn on top, so the heap rises to a pale middle; at i = 27, u
    // = 1, the petal sits on the centre at full heart colour.
    double u = i / 27.0;
    double a = rng.range(0, 2 * kPi);
    // The square root spreads the petals evenly over the disc instead of crowding them at its
    // middle.
    double d = r * 0.4 * (1 - u) * std::sqrt(rng.uni());
    Pt p = o + Pt{0, -r * 0.1} + polar(d, a);
    double w = r * (0.24 - 0.1 * u);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, rng.range(-0.6, 0.6));
    cairo_scale(cr, 1.0, 0.62);
    // An upper arc and a smaller arc run back the other way round a centre raised by 0.25 w,
    // leaving a thin curved sliver; the 0.62 scale flattens it, and it is removed again before the
    // gradient is set.
    cairo_arc(cr, 0, 0, w, kPi * 1.05, kPi * 1.95);
    cairo_arc_negative(cr, 0, -w * 0.25, w * 0.9, kPi * 1.9, kPi * 1.1);
    cairo_close_path(cr);
    cairo_restore(cr);
    Col pc = mix(c, heart, 0.4 + 0.6 * u);
    // The gradient runs from shaded below the petal to lit above it, so every petal is lit from
    // above.
    fillLinear(cr, shadeOf(pc, 0.2), lighten(pc, 0.15), p.x, p.y + w * 0.3, p.x, p.y - w * 0.5);
    cairo_fill_preserve(cr);
    setCol(cr, shadeOf(pc, 0.35), 0.3);
    cairo_set_line_width(cr, std::max(0.4, r * 0.008));
    cairo_stroke(cr);
  }
  // A soft light on the heart.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.1, cy - r * 0.3, 0, cx - r * 0.1, cy - r * 0.3, r * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.3);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx - r * 0.1, cy - r * 0.3, r * 0.45, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Five petals, each 1.1 r wide at length r, so neighbours overlap heavily. Each is shaded dark at
// the centre, reaching the base colour at 0.3 of the radius and lighter towards the rim.
void hibiscus(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c) {
  cairo_save(cr);
  PetalRing ring;
  ring.n = 5;
  ring.len = r;
  ring.width = r * 1.1;
  ring.rot = angle;
  petalRing(cr, rng, cx, cy, ring, [&](double, double) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    Col in = darken(c, 0.55), out = lighten(c, 0.15);
    cairo_pattern_add_color_stop_rgba(g, 0, in.r, in.g, in.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.3, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, out.r, out.g, out.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setCol(cr, darken(c, 0.4), 0.5);
    cairo_set_line_width(cr, r * 0.02);
    cairo_stroke(cr);
  });
  // The long stamen column.
  Pt e = Pt{cx, cy} + polar(r * 0.95, angle + rng.range(0.3, 1.0));
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, e.x, e.y);
  setCol(cr, hex("#f4e3c1"));
  cairo_set_line_width(cr, r * 0.05);
  cairo_stroke(cr);
  for (int k = 0; k < 5; ++k) {
    Pt p = e + polar(r * 0.07, k * 1.3);
    cairo_arc(cr, p.x, p.y, r * 0.04, 0, 2 * kPi);
    setCol(cr, hex("#f2b705"));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void leaf(cairo_t* cr, double x, double y, double len, double angle, Col c, double width, bool vein) {
  Placed local(cr, x, y, angle);
  // The path is an almond shape along +x; its controls sit at ±w, so the drawn blade is somewhat
  // narrower than 2 w. The gradient across it is light on the -y side and dark on the +y side.
  double w = len * width;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.25, -w, len * 0.7, -w * 0.8, len, 0);
  cairo_curve_to(cr, len * 0.7, w * 0.8, len * 0.25, w, 0, 0);
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.18), darken(c, 0.22), 0, -w, 0, w);
  cairo_fill(cr);
  if (vein) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.4, -w * 0.08, len * 0.7, -w * 0.05, len * 0.95, 0);
    setCol(cr, lighten(c, 0.35), 0.7);
    cairo_set_line_width(cr, std::max(0.5, len * 0.02));
    cairo_stroke(cr);
    // Three pairs of side veins start at 0.22, 0.44 and 0.66 of the length and end 0.14 further on
    // at ±0.45 w; the last pair ends at 0.8 len. All six are stroked together, thinner than the
    // midrib.
    for (int i = 1; i <= 3; ++i) {
      double t = i * 0.22;
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, len * t, 0);
        cairo_line_to(cr, len * (t + 0.14), s * w * 0.45);
      }
    }
    cairo_set_line_width(cr, std::max(0.4, len * 0.01));
    cairo_stroke(cr);
  }
}

void mapleLeaf(cairo_t* cr, double x, double y, double r, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // Five lobes, each with a sharp tip and two small teeth.
  const double lobes[5] = {-kPi / 2, -kPi / 2 - 1.0, -kPi / 2 + 1.0, -kPi / 2 - 2.0, -kPi / 2 + 2.0};
  const double lens[5] = {1.0, 0.85, 0.85, 0.55, 0.55};
  // The lobes are reordered so the outline sweeps round from the lower left lobe through the top
  // to the lower right lobe, with angles rising by 1 rad each step.
  std::vector<std::pair<double, double>> order = {{lobes[3], lens[3]}, {lobes[1], lens[1]}, {lobes[0], lens[0]},
                                                  {lobes[2], lens[2]}, {lobes[4], lens[4]}};
  // The outline starts and ends at (0, 0.15 r), the notch where the stalk joins, below the centre.
  cairo_move_to(cr, 0, r * 0.15);
  for (auto [a, l] : order) {
    Pt tip = polar(r * l, a);
    Pt s1 = polar(r * l * 0.55, a - 0.35), s2 = polar(r * l * 0.55, a + 0.35);
    // The valley before each lobe lies 0.5 rad back, halfway to the previous lobe, at 0.28 r; the
    // shoulders sit at 55% of the lobe's length, 0.35 rad to either side of its tip.
    Pt v1 = polar(r * 0.28, a - 0.5);
    cairo_line_to(cr, v1.x, v1.y);
    cairo_line_to(cr, s1.x, s1.y);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_line_to(cr, s2.x, s2.y);
  }
  cairo_line_to(cr, 0, r * 0.15);
  cairo_close_path(cr);
  fillRadial(cr, c, 0, -r * 0.3, r, 0.2, 0.3);
  cairo_fill(cr);
  // A vein runs to 0.72 r along each lobe's angle, and the stalk to 0.45 r below; all are stroked
  // together in one pass.
  for (double a : lobes) {
    Pt tip = polar(r * 0.8, a);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, tip.x * 0.9, tip.y * 0.9);
  }
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, r * 0.45);
  setCol(cr, darken(c, 0.35), 0.8);
  cairo_set_line_width(cr, std::max(0.6, r * 0.03));
  cairo_stroke(cr);
}

void oakLeaf(cairo_t* cr, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  cairo_move_to(cr, 0, 0);
  int lobes = 4;
  for (int s = -1; s <= 1; s += 2) {
    // Each side starts its own subpath from the origin and is never closed explicitly: cairo_fill
    // closes it with a straight line from the tip back to the origin along the midrib, so each
    // half is filled as its own region.
    cairo_move_to(cr, 0, 0);
    for (int i = 0; i < lobes; ++i) {
      double t0 = 0.1 + 0.85 * i / lobes, t1 = 0.1 + 0.85 * (i + 1) / lobes;
      // Lobes shrink towards the tip: for i = 0 to 3 the amplitude is about 0.140, 0.219, 0.144
      // and 0.020 of len. Controls at 1.6 amplitude with ends at 0.5 amplitude make a waist
      // between lobes.
      double wv = len * 0.22 * std::sin(kPi * (i + 0.5) / lobes + 0.3);
      cairo_curve_to(cr, len * t0, s * wv * 1.6, len * t1, s * wv * 1.6, len * t1, s * wv * 0.5);
    }
    cairo_line_to(cr, len, 0);
  }
  fillLinear(cr, lighten(c, 0.15), darken(c, 0.2), 0, -len * 0.3, 0, len * 0.3);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, len * 0.95, 0);
  setCol(cr, darken(c, 0.35));
  cairo_set_line_width(cr, len * 0.02);
  cairo_stroke(cr);
}

void fern(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  double curl = rng.range(-0.25, 0.25);
  std::vector<Pt> spine;
  // 21 spine points; the spine bends by curl × t² of the length, up to ±0.25 len at the tip.
  for (int i = 0; i <= 20; ++i) {
    double t = i / 20.0;
    spine.push_back({len * t, len * curl * t * t});
  }
  cairo_move_to(cr, 0, 0);
  for (auto& p : spine) cairo_line_to(cr, p.x, p.y);
  setCol(cr, darken(c, 0.2));
  cairo_set_line_width(cr, std::max(0.8, len * 0.012));
  cairo_stroke(cr);
  // Only interior points get leaflets, so both neighbours exist for the central difference that
  // gives the spine direction at each point.
  for (int i = 1; i < 20; ++i) {
    double t = i / 20.0;
    // Leaflets are longest near the middle and shrink to nothing at the tip: at i = 19 the sine's
    // argument is capped at π, giving zero length, and at i = 18 the length is about 0.006 len.
    // Colour lightens towards the tip.
    double l = len * 0.2 * std::sin(kPi * std::min(1.0, t * 1.1));
    double dir = std::atan2(spine[i + 1].y - spine[i - 1].y, spine[i + 1].x - spine[i - 1].x);
    for (int s = -1; s <= 1; s += 2) leaf(cr, spine[i].x, spine[i].y, l, dir + s * 1.05, mix(c, lighten(c, 0.2), t), 0.22, false);
  }
}

void monstera(cairo_t* cr, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // Drawn as a group: the slits and holes are cut out of this leaf alone, never out of
  // what lies under it, and only inside its own outline.
  cairo_push_group(cr);
  // The outline is needed twice, once to fill the blade and once to clip the cuts, so it is kept
  // in a lambda.
  auto outline = [&]() {
    // A heart-shaped blade: the stalk joins it in the notch between two rounded lobes.
    cairo_move_to(cr, len * 0.06, 0);
    cairo_curve_to(cr, -len * 0.04, -len * 0.3, len * 0.3, -len * 0.5, len * 0.58, -len * 0.42);
    cairo_curve_to(cr, len * 0.85, -len * 0.33, len * 0.98, -len * 0.12, len, 0);
    cairo_curve_to(cr, len * 0.98, len * 0.12, len * 0.85, len * 0.33, len * 0.58, len * 0.42);
    cairo_curve_to(cr, len * 0.3, len * 0.5, -len * 0.04, len * 0.3, len * 0.06, 0);
    cairo_close_path(cr);
  };
  outline();
  fillLinear(cr, lighten(c, 0.14), darken(c, 0.22), 0, -len * 0.45, len * 0.3, len * 0.45);
  cairo_fill(cr);
  // Side veins, lighter, one into each segment between two slits.
  setCol(cr, lighten(c, 0.22), 0.7);
  cairo_set_line_width(cr, std::max(0.6, len * 0.008));
  // Veins are drawn before the cuts, so the slits and holes cut through them as well.
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 5; ++i) {
      double t = 0.16 + i * 0.15;
      cairo_move_to(cr, len * t, 0);
      cairo_curve_to(cr, len * (t + 0.04), s * len * 0.12, len * (t + 0.1), s * len * 0.25, len * (t + 0.16), s * len * 0.4);
    }
  cairo_stroke(cr);
  // DEST_OUT with an opaque source clears the layer wherever a slit or hole is filled, so what
  // lies under the leaf shows through once the layer is painted.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  // The save is taken after the operator is set, so the restore below lifts only the clip; the
  // operator has to be set back by hand.
  cairo_save(cr);
  outline();
  cairo_clip(cr);
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 4; ++i) {
      // Slits from the rim inwards, stopping short of the midrib; an oval hole near it.
      double t = 0.2 + i * 0.17;
      // Each slit starts at ±0.55 len, outside the blade, whose edge comes no further out than
      // about 0.42 len, and the clip trims it to the outline. It narrows to a rounded inner end
      // near ±0.13 len; slits start at 0.2, 0.37, 0.54 and 0.71 of the length.
      cairo_move_to(cr, len * (t + 0.1), s * len * 0.55);
      cairo_curve_to(cr, len * (t + 0.06), s * len * 0.32, len * (t + 0.01), s * len * 0.2, len * (t + 0.01), s * len * 0.13);
      cairo_curve_to(cr, len * (t + 0.02), s * len * 0.11, len * (t + 0.04), s * len * 0.11, len * (t + 0.045), s * len * 0.13);
      cairo_curve_to(cr, len * (t + 0.06), s * len * 0.22, len * (t + 0.12), s * len * 0.3, len * (t + 0.17), s * len * 0.55);
      cairo_close_path(cr);
      cairo_fill(cr);
      // Only the first three gaps on each side get an oval hole near the midrib.
      if (i < 3) {
        Placed hole(cr, len * (t + 0.11), s * len * 0.07, s * 0.5);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, len * 0.03, 0, 2 * kPi);
        cairo_fill(cr);
      }
    }
  cairo_restore(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The midrib is stroked after the cuts, so it stays whole; it extends 0.12 len behind the blade
  // as the stalk.
  cairo_move_to(cr, -len * 0.12, len * 0.02);
  cairo_line_to(cr, len * 0.06, 0);
  cairo_curve_to(cr, len * 0.4, -len * 0.02, len * 0.7, -len * 0.01, len * 0.96, 0);
  setCol(cr, lighten(c, 0.3));
  cairo_set_line_width(cr, len * 0.02);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The finished leaf, holes and all, is composited onto the canvas in one paint.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void palmLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  // droop sets how far the rachis falls, 0.1 to 0.3 of the length at its tip.
  double droop = rng.range(0.1, 0.3);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.4, -len * 0.05, len * 0.7, len * droop * 0.5, len, len * droop);
  setCol(cr, darken(c, 0.25));
  cairo_set_line_width(cr, len * 0.015);
  cairo_stroke(cr);
  // Leaflets at t = 2/22 to 21/22 follow y = droop × t² along the length. Their length, 0.32 len ×
  // sin(πt) + 0.04 len, is greatest mid-frond and never below 0.04 len.
  for (int i = 2; i < 22; ++i) {
    double t = i / 22.0;
    double px = len * t, py = len * droop * t * t;
    // Each leaflet opens 0.9 rad from the rachis near the base, closing to 0.6 rad at the tip, and
    // both sides are turned by droop × t; at t = 0.5 the spread is 0.75 rad each way.
    double l = len * 0.32 * std::sin(kPi * t) + len * 0.04;
    for (int s = -1; s <= 1; s += 2)
      leaf(cr, px, py, l, s * (0.9 - 0.3 * t) + droop * t, mix(c, lighten(c, 0.2), rng.uni() * 0.5), 0.12, false);
  }
}

void grassTuft(cairo_t* cr, Rng& rng, double x, double y, double h, Col c) {
  // Each blade stands on y, shifted up to ±0.12 h sideways, with a height of 0.5 to 1.0 h. Its
  // base is 0.05 h wide and it tapers to a point leaning by up to half its height.
  int n = rng.irange(5, 9);
  for (int i = 0; i < n; ++i) {
    double lean = rng.range(-0.5, 0.5);
    double hh = h * rng.range(0.5, 1.0);
    double bx = x + rng.range(-h * 0.12, h * 0.12);
    cairo_move_to(cr, bx - h * 0.02, y);
    cairo_curve_to(cr, bx, y - hh * 0.5, bx + lean * hh * 0.5, y - hh * 0.8, bx + lean * hh, y - hh);
    cairo_curve_to(cr, bx + lean * hh * 0.4, y - hh * 0.75, bx + h * 0.03, y - hh * 0.4, bx + h * 0.03, y);
    cairo_close_path(cr);
    setCol(cr, mix(c, lighten(c, 0.3), rng.uni()));
    cairo_fill(cr);
  }
}

void wildflowerStem(cairo_t* cr, Rng& rng, double x, double y, double h, double angle, Col bloom, Col stem) {
  Placed local(cr, x, y, angle);
  // In the stem's own frame it rises along -y to (bend, -h); `angle` turns the whole stem. One
  // leaf sits 0.4 h up, pointing up and to the left.
  double bend = rng.range(-0.15, 0.15) * h;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, 0, -h * 0.4, bend, -h * 0.7, bend, -h);
  setCol(cr, stem);
  cairo_set_line_width(cr, std::max(1.0, h * 0.015));
  cairo_stroke(cr);
  leaf(cr, bend * 0.3, -h * 0.4, h * 0.22, -kPi / 2 + rng.range(-1.2, -0.5), stem, 0.25, false);
  int kind = rng.irange(0, 2);
  // The first kind is a five-petal flower; the second a twelve-petal, much paler flower, which
  // flower draws with a single ring.
  if (kind == 0) flower(cr, rng, bend, -h, h * 0.12, 5, bloom, hex("#f6c945"), 0.7);
  else if (kind == 1) flower(cr, rng, bend, -h, h * 0.11, 12, lighten(bloom, 0.6), hex("#f1c232"), 0.35);
  else {
    // The last kind is five dots stepping 0.05 h down the stem from its head, each jittered up to
    // ±0.04 h sideways.
    for (int i = 0; i < 5; ++i) {
      cairo_arc(cr, bend + rng.range(-1, 1) * h * 0.04, -h + i * h * 0.05, h * 0.035, 0, 2 * kPi);
      setCol(cr, mix(bloom, lighten(bloom, 0.3), rng.uni()));
      cairo_fill(cr);
    }
  }
}

void berryCluster(cairo_t* cr, Rng& rng, double x, double y, double r, Col c) {
  for (int i = 0; i < 5; ++i) {
    // Each berry is 0.5 to 1.4 r from the shared stalk point in a random direction. Its stalk is
    // stroked before the berry, so the berry covers the stalk's end, and later berries overlap
    // earlier ones.
    Pt p = Pt{x, y} + polar(r * rng.range(0.5, 1.4), rng.range(0, 2 * kPi));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, p.x, p.y);
    setCol(cr, hex("#5a4a32"));
    cairo_set_line_width(cr, std::max(0.5, r * 0.12));
    cairo_stroke(cr);
    cairo_arc(cr, p.x, p.y, r * 0.45, 0, 2 * kPi);
    fillRadial(cr, c, p.x, p.y, r * 0.45, 0.5, 0.3);
    cairo_fill(cr);
  }
}

void eucalyptus(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c) {
  Placed local(cr, x, y, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, len * 0.05, len * 0.7, -len * 0.05, len, 0);
  setCol(cr, hex("#7d6b5d"));
  cairo_set_line_width(cr, len * 0.012);
  cairo_stroke(cr);
  // Nine pairs of round leaves at t = 0.1 to 0.9 shrink along the stem: the radius is 0.063 len at
  // t = 0.1 and 0.039 len at t = 0.9. Discs sit 0.9 radius off the stem so they overlap it; their
  // gradients are centred slightly further out.
  for (int i = 0; i < 9; ++i) {
    double t = 0.1 + i * 0.1;
    double rr = len * 0.06 * (1.1 - t * 0.5);
    for (int s = -1; s <= 1; s += 2) {
      cairo_arc(cr, len * t, s * rr * 0.9, rr, 0, 2 * kPi);
      Col cc = mix(c, lighten(c, 0.25), rng.uni());
      fillRadial(cr, cc, len * t, s * rr, rr, 0.2, 0.2);
      cairo_fill(cr);
    }
  }
}

void bambooStalk(cairo_t* cr, Rng& rng, double x, double y0, double y1, double w, Col c) {
  // A culm: internodes lit along one side with a gloss, each a little other in tone, joined
  // by swollen darker nodes with a pale waxy band below them.
  double seg = w * rng.range(4.5, 6.0);
  Col base = mix(c, rng.chance(0.5) ? hex("#c9c25a") : hex("#6f7a34"), rng.range(0.05, 0.3));
  for (double y = y0; y < y1; y += seg * rng.range(0.9, 1.1)) {
    // Each internode stops 0.15 w short of its step, or at y1. The step is scaled by a fresh
    // random factor while ye uses the unscaled seg, so the gap under each node varies. Example: w
    // = 10, seg 50, y = 0 gives ye = 48.5 and a node centred at 48.9.
    double ye = std::min(y1, y + seg - w * 0.15);
    Col k = mix(base, hex("#b8a455"), rng.range(0, 0.15));
    cairo_rectangle(cr, x - w / 2, y, w, ye - y);
    // The gradient runs across the culm, dark at both edges with a gloss at 0.36, so the highlight
    // falls left of centre; its y is irrelevant to a horizontal gradient.
    cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    Col d = darken(k, 0.32), l = lighten(k, 0.22), hl = lighten(k, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(g, 0.28, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 0.36, hl.r, hl.g, hl.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The waxy band under the node above, then the node itself, a little wider.
    cairo_rectangle(cr, x - w / 2, y + w * 0.08, w, w * 0.28);
    setCol(cr, hex("#f2f0d8"), 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, ye + w * 0.04);
    cairo_scale(cr, w * 0.56, w * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, darken(k, 0.4));
    cairo_fill(cr);
    cairo_rectangle(cr, x - w * 0.53, ye - w * 0.02, w * 1.06, w * 0.05);
    setCol(cr, lighten(k, 0.3), 0.7);
    cairo_fill(cr);
  }
}

void pineTree(cairo_t* cr, Rng& rng, double x, double base, double h, Col c, bool snow) {
  // No two trees alike: slender spruces and broad firs, more or fewer tiers, ragged
  // boughs drooping at their tips, a slight lean, more or less snow.
  int tiers = rng.irange(4, 7);
  double breadth = h * rng.range(0.2, 0.34);
  double lean = h * rng.range(-0.025, 0.025);
  double droop = rng.range(0.02, 0.06);
  Col tone = mix(c, rng.chance(0.5) ? hex("#1f4a3c") : hex("#3d6b52"), rng.range(0, 0.5));
  cairo_rectangle(cr, x - h * 0.028, base - h * 0.12, h * 0.056, h * 0.12);
  setCol(cr, hex("#5b4330"));
  cairo_fill(cr);
  for (int i = 0; i < tiers; ++i) {
    double u0 = double(i) / tiers, u1 = double(i + 1) / tiers;
    // Tiers overlap: with 5 tiers, tier 0 spans from base - 0.08 h up to base - 0.44 h and tier 1
    // starts at base - 0.22 h; the top tier's apex reaches base - h. The lean moves tier centres
    // by u0 and each apex by u1.
    double bot = base - h * (0.08 + 0.7 * u0);
    double top = base - h * (0.3 + 0.7 * u1);
    double cx = x + lean * u0, tx = x + lean * u1;
    // Half-width shrinks from `breadth` at the bottom to 22% of it at the top end, with up to ±10%
    // random change per tier.
    double hw = breadth * (1.0 - 0.78 * u0) * rng.range(0.9, 1.08);
    // The bough's lower edge: tips hanging down at both ends, ragged in between.
    cairo_move_to(cr, tx, top);
    cairo_curve_to(cr, cx + hw * 0.35, top + (bot - top) * 0.4, cx + hw * 0.75, bot - h * 0.02, cx + hw, bot + h * droop);
    int jags = 5 + rng.irange(0, 2);
    // The lower edge zigzags from right to left between the drooping tips. With five jags the
    // upper points fall at 0.6, 0.2, -0.2 and -0.6 of the half-width, each followed by a point 0.2
    // further left; upper points rise up to 0.035 h and lower ones fall up to 0.02 h.
    for (int k = jags - 1; k >= 1; --k) {
      double fx = -1 + 2.0 * k / jags;
      cairo_line_to(cr, cx + hw * fx, bot - h * rng.range(0.0, 0.035));
      cairo_line_to(cr, cx + hw * (fx - 1.0 / jags), bot + h * rng.range(0.0, 0.02));
    }
    cairo_line_to(cr, cx - hw, bot + h * droop);
    cairo_curve_to(cr, cx - hw * 0.75, bot - h * 0.02, cx - hw * 0.35, top + (bot - top) * 0.4, tx, top);
    cairo_close_path(cr);
    // Lit from the left: lightened at the tier's left tip, darkened at its right.
    fillLinear(cr, lighten(tone, 0.12), darken(tone, 0.32), cx - hw, 0, cx + hw, 0);
    cairo_fill(cr);
    if (snow) {
      // Snow lying on the bough, thicker on the upper tiers of some trees.
      double k = rng.range(0.35, 0.6);
      cairo_move_to(cr, tx, top);
      cairo_curve_to(cr, cx + hw * 0.3, top + (bot - top) * 0.35, cx + hw * 0.6, top + (bot - top) * k, cx + hw * 0.8,
                     top + (bot - top) * (k + 0.15));
      cairo_curve_to(cr, cx + hw * 0.3, top + (bot - top) * (k - 0.05), cx - hw * 0.2, top + (bot - top) * (k + 0.2),
                     cx - hw * 0.75, top + (bot - top) * (k + 0.1));
      cairo_curve_to(cr, cx - hw * 0.5, top + (bot - top) * 0.4, cx - hw * 0.25, top + (bot - top) * 0.3, tx, top);
      cairo_close_path(cr);
      setCol(cr, hex("#f7fbff"));
      cairo_fill(cr);
    }
  }
}

void mushroom(cairo_t* cr, double x, double y, double r, Col cap) {
  // The stem tapers from 0.5 r wide at y to 0.3 r at 0.9 r above it; the cap, drawn after, starts
  // at 0.85 r, so it overlaps the stem's top.
  cairo_move_to(cr, x - r * 0.25, y);
  cairo_curve_to(cr, x - r * 0.3, y - r * 0.5, x - r * 0.2, y - r * 0.8, x - r * 0.15, y - r * 0.9);
  cairo_line_to(cr, x + r * 0.15, y - r * 0.9);
  cairo_curve_to(cr, x + r * 0.2, y - r * 0.8, x + r * 0.3, y - r * 0.5, x + r * 0.25, y);
  cairo_close_path(cr);
  setCol(cr, hex("#f3ead8"));
  cairo_fill(cr);
  cairo_move_to(cr, x - r, y - r * 0.85);
  // With both controls at 1.7 r the dome peaks at (2 × 0.85 + 6 × 1.7) / 8 = 1.49 r above y.
  cairo_curve_to(cr, x - r, y - r * 1.7, x + r, y - r * 1.7, x + r, y - r * 0.85);
  cairo_close_path(cr);
  fillRadial(cr, cap, x, y - r * 1.2, r, 0.3, 0.3);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Four spots at x offsets of -0.63, -0.21, 0.21 and 0.63 r, alternating between 1.05 r and
    // 1.25 r above y.
    cairo_arc(cr, x + (i - 1.5) * r * 0.42, y - r * (1.05 + 0.2 * (i % 2)), r * 0.1, 0, 2 * kPi);
    setCol(cr, hex("#fff8ee"));
    cairo_fill(cr);
  }
}

void travellersPalm(cairo_t* cr, Rng& rng, double x, double base, double h, Col leafC, double spread) {
  // The trunk is a trapezoid 0.07 h wide at the base and 0.05 h at the crown, 0.42 h up; eight
  // ring marks every 0.05 h each rise 0.01 h across.
  double top = base - h * 0.42;
  cairo_move_to(cr, x - h * 0.035, base);
  cairo_line_to(cr, x - h * 0.025, top);
  cairo_line_to(cr, x + h * 0.025, top);
  cairo_line_to(cr, x + h * 0.035, base);
  cairo_close_path(cr);
  fillLinear(cr, hex("#8a7a64"), hex("#5e5040"), x - h * 0.04, 0, x + h * 0.04, 0);
  cairo_fill(cr);
  for (int k = 0; k < 8; ++k) {
    cairo_move_to(cr, x - h * 0.03, base - h * 0.05 * k);
    cairo_line_to(cr, x + h * 0.03, base - h * 0.05 * k - h * 0.01);
  }
  setCol(cr, hex("#4a3e30"), 0.6);
  cairo_set_line_width(cr, h * 0.006);
  cairo_stroke(cr);
  // The fan: stalks spread in one plane from the crown, each ending in a long paddle leaf
  // frayed into strips by the wind.
  int n = 11;
  for (int i = 0; i < n; ++i) {
    // The fan is centred on straight up: angles run from -π + (π - spread) / 2 across `spread`.
    // With spread π/2 the first stalk points at -3π/4, the sixth straight up and the last at -π/4.
    // Stalks grow from 0.22 h at the ends to 0.28 h in the middle.
    double a = -kPi + (kPi - spread) / 2 + spread * i / (n - 1) + rng.range(-0.04, 0.04);
    double stalk = h * (0.22 + 0.06 * std::sin(kPi * i / (n - 1)));
    Pt s0{x, top}, s1 = s0 + polar(stalk, a);
    cairo_move_to(cr, s0.x, s0.y);
    cairo_line_to(cr, s1.x, s1.y);
    setCol(cr, darken(leafC, 0.15));
    cairo_set_line_width(cr, h * 0.012);
    cairo_stroke(cr);
    double len = h * rng.range(0.3, 0.36);
    leaf(cr, s1.x, s1.y, len, a, mix(leafC, lighten(leafC, 0.2), rng.uni()), 0.2, true);
    // Three pale tear lines at 0.4, 0.58 and 0.76 of the leaf, slanting 0.5 rad alternately to
    // each side, are stroked together over each leaf.
    for (int k = 0; k < 3; ++k) {
      Pt q = s1 + polar(len * (0.4 + 0.18 * k), a);
      Pt e = q + polar(len * 0.1, a + (k % 2 ? 0.5 : -0.5));
      cairo_move_to(cr, q.x, q.y);
      cairo_line_to(cr, e.x, e.y);
    }
    setCol(cr, hex("#fdfbf4"), 0.7);
    cairo_set_line_width(cr, h * 0.004);
    cairo_stroke(cr);
  }
}

void vinePath(cairo_t* cr, const std::vector<Pt>& pts, double width, Col c) {
  // With fewer than two points nothing is drawn; with exactly two the loop is skipped and the
  // result is a straight line.
  if (pts.size() < 2) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  // Each interior point is used as both controls of a curve ending halfway to the next point, so
  // corners are rounded and the line passes near, not through, the interior points. Example with
  // A, B, C: move to A, curve with controls B, B to the middle of BC, then a straight line to C.
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    Pt m = (pts[i] + pts[i + 1]) * 0.5;
    cairo_curve_to(cr, pts[i].x, pts[i].y, pts[i].x, pts[i].y, m.x, m.y);
  }
  cairo_line_to(cr, pts.back().x, pts.back().y);
  setCol(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void alongPath(const std::vector<Pt>& pts, double spacing, double offset,
               const std::function<void(Pt, double, int)>& visit) {
  // next is the arc length of the next visit, done the length of all earlier segments. Visits fall
  // every `spacing` from `offset`, each given its point, its segment's angle and a running index.
  // Zero-length segments are skipped, which also avoids dividing by zero.
  double next = offset, done = 0;
  int idx = 0;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Pt d = pts[i + 1] - pts[i];
    double l = std::hypot(d.x, d.y);
    if (l <= 0) continue;
    // Example: points (0,0), (10,0), (10,10), spacing 4, offset 1: visits at 1, 5 and 9 along the
    // first segment with angle 0, then at (10,3) and (10,7) with angle π/2; 21 exceeds the total
    // length of 20 and ends the walk. A visit exactly on a vertex goes to the earlier segment.
    while (next <= done + l) {
      double t = (next - done) / l;
      visit(pts[i] + d * t, std::atan2(d.y, d.x), idx++);
      next += spacing;
    }
    done += l;
  }
}

void tendril(cairo_t* cr, double x, double y, double r, double angle, Col c, double width) {
  cairo_move_to(cr, x, y);
  double a = angle, rr = r;
  Pt p{x, y};
  // Each of the 40 steps turns 0.22 rad and shortens by 5%, so the line curls inward about 1.4
  // turns (8.8 rad); the steps add up to about 3.3 r, since 0.95^40 is about 0.13. The first step
  // already heads 0.22 rad past `angle`.
  for (int i = 0; i < 40; ++i) {
    a += 0.22;
    rr *= 0.95;
    p = p + polar(rr * 0.2, a);
    cairo_line_to(cr, p.x, p.y);
  }
  setCol(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace art
