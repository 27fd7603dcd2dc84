// Hand-painted tiles of the Mediterranean: an azulejo whose corners and edges join its
// neighbours' into a second pattern, a star tile for the corners, a border listel and a
// painted plate.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// Lays a diagonal sheen over the whole rectangle: white at 0.28 alpha at the top-left corner,
// fading to clear by 45% of the way, then a faint dark tint at the bottom-right; it is painted
// last, over all of the tile.
void glaze(cairo_t* cr, double x, double y, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.07);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context keeps its own reference to the source pattern, so this one is released straight
  // after the fill.
  cairo_pattern_destroy(g);
}

// Adds a closed petal path from c to the tip, bulging `width` to each side at half its length; it
// does not fill, so callers add several petals and fill them all at once.
void pointedPetal(cairo_t* cr, Pt c, double len, double width, double a) {
  Pt tip = c + polar(len, a), l = c + polar(len * 0.5, a) + polar(width, a - kPi / 2),
     r = c + polar(len * 0.5, a) + polar(width, a + kPi / 2);
  cairo_move_to(cr, c.x, c.y);
  cairo_curve_to(cr, l.x, l.y, l.x + (tip.x - c.x) * 0.3, l.y + (tip.y - c.y) * 0.3, tip.x, tip.y);
  cairo_curve_to(cr, r.x + (tip.x - c.x) * 0.3, r.y + (tip.y - c.y) * 0.3, r.x, r.y, c.x, c.y);
  cairo_close_path(cr);
}

const Col kCream = hex("#f7f0de"), kGrout = hex("#cfc6b2");

// A tile's grout line round it, then its glazed ground; the tile's drawing is clipped inside
// the grout until the caller's cairo_restore.
void beginTile(cairo_t* cr, double x, double y, double w, double h, Col ground) {
  // This save is undone by the caller's cairo_restore, which also lifts the clip set below.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  setCol(cr, kGrout);
  cairo_fill(cr);
  // The grout is 1.2% of the shorter side, and never under 0.8; a 100×100 tile gets 1.2.
  const double g = std::max(0.8, std::min(w, h) * 0.012);
  cairo_rectangle(cr, x + g, y + g, w - 2 * g, h - 2 * g);
  // The clip trims the corner rosettes and edge diamonds, which are centred on the tile's border,
  // so only a quarter or half of each shows and the neighbouring tile supplies the rest.
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, h);
  setCol(cr, ground);
  cairo_fill(cr);
}

}  // namespace

void azulejo(cairo_t* cr, double x, double y, double w, double h, Col cobalt, Col yellow, Col sky) {
  beginTile(cr, x, y, w, h, kCream);
  const double m = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
  const double lw = std::max(0.8, m * 0.018);
  // The corners: quarter rosettes in yellow that make whole ones with the next tiles.
  for (int k = 0; k < 4; ++k) {
    // The bits of k pick the corner: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    Pt o{(k & 1) ? x + w : x, (k & 2) ? y + h : y};
    cairo_arc(cr, o.x, o.y, m * 0.26, 0, 2 * kPi);
    setCol(cr, yellow);
    cairo_fill_preserve(cr);
    setCol(cr, cobalt);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // All eight petals go into one path and share one fill.
    for (int p = 0; p < 8; ++p) pointedPetal(cr, o, m * 0.2, m * 0.035, p * kPi / 4);
    setCol(cr, cobalt);
    cairo_fill(cr);
  }
  // The edges' middles: half diamonds of sky blue that close with the neighbour's.
  for (int k = 0; k < 4; ++k) {
    // The edges' middles are taken in turn: top, right, bottom, left.
    Pt o = k == 0 ? Pt{cx, y} : k == 1 ? Pt{x + w, cy} : k == 2 ? Pt{cx, y + h} : Pt{x, cy};
    double d = m * 0.12;
    cairo_move_to(cr, o.x - d, o.y);
    cairo_line_to(cr, o.x, o.y - d);
    cairo_line_to(cr, o.x + d, o.y);
    cairo_line_to(cr, o.x, o.y + d);
    cairo_close_path(cr);
    setCol(cr, sky);
    cairo_fill_preserve(cr);
    setCol(cr, cobalt);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
  }
  // The middle: a ring with a four-petal flower, small leaves between the petals.
  cairo_arc(cr, cx, cy, m * 0.34, 0, 2 * kPi);
  setCol(cr, cobalt);
  cairo_set_line_width(cr, lw * 1.6);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, m * 0.3, 0, 2 * kPi);
  setCol(cr, cobalt);
  cairo_set_line_width(cr, lw * 0.6);
  cairo_stroke(cr);
  // Each pass adds a cobalt petal, a narrower sky petal inside it, and an outlined sky leaf turned
  // 45° between the petals.
  for (int p = 0; p < 4; ++p) {
    pointedPetal(cr, {cx, cy}, m * 0.27, m * 0.09, p * kPi / 2);
    setCol(cr, cobalt);
    cairo_fill(cr);
    pointedPetal(cr, {cx, cy}, m * 0.19, m * 0.045, p * kPi / 2);
    setCol(cr, sky);
    cairo_fill(cr);
    pointedPetal(cr, {cx, cy}, m * 0.2, m * 0.05, p * kPi / 2 + kPi / 4);
    setCol(cr, sky);
    cairo_fill_preserve(cr);
    setCol(cr, cobalt);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy, m * 0.07, 0, 2 * kPi);
  setCol(cr, yellow);
  cairo_fill_preserve(cr);
  setCol(cr, cobalt);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // The glaze goes on before the restore, so it is still clipped inside the grout.
  glaze(cr, x, y, w, h);
  cairo_restore(cr);
}

void starTile(cairo_t* cr, double x, double y, double w, double h, Col cobalt, Col yellow, Col sky) {
  beginTile(cr, x, y, w, h, cobalt);
  const double m = std::min(w, h), cx = x + w / 2, cy = y + h / 2, lw = std::max(0.8, m * 0.018);
  // An eight-pointed star of two squares, a rosette in it.
  for (int k = 0; k < 2; ++k) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, k * kPi / 4);
    cairo_rectangle(cr, -m * 0.32, -m * 0.32, m * 0.64, m * 0.64);
    cairo_restore(cr);
  }
  // Both squares are traced the same way round, so their overlap has winding 2 and is filled; an
  // even-odd fill would leave it hollow.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setCol(cr, yellow);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, m * 0.27, 0, 2 * kPi);
  setCol(cr, kCream);
  cairo_fill_preserve(cr);
  setCol(cr, cobalt);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // The cobalt petals are turned π/8, so they lie between the star's points, while the sky petals
  // below point straight at them.
  for (int p = 0; p < 8; ++p) pointedPetal(cr, {cx, cy}, m * 0.24, m * 0.05, p * kPi / 4 + kPi / 8);
  setCol(cr, cobalt);
  cairo_fill(cr);
  for (int p = 0; p < 8; ++p) pointedPetal(cr, {cx, cy}, m * 0.14, m * 0.03, p * kPi / 4);
  setCol(cr, sky);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, m * 0.05, 0, 2 * kPi);
  setCol(cr, yellow);
  cairo_fill(cr);
  for (int k = 0; k < 4; ++k) {
    // The cream dots sit 0.12 m in from each corner of the tile.
    Pt o{x + ((k & 1) ? w - m * 0.12 : m * 0.12), y + ((k & 2) ? h - m * 0.12 : m * 0.12)};
    cairo_arc(cr, o.x, o.y, m * 0.045, 0, 2 * kPi);
    setCol(cr, kCream);
    cairo_fill(cr);
  }
  glaze(cr, x, y, w, h);
  cairo_restore(cr);
}

// Draws no beginTile and no clip; its grout is 4% of the shorter side, with the same 0.8 floor.
void tileListel(cairo_t* cr, double x, double y, double w, double h, Col cobalt, Col yellow) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  setCol(cr, kGrout);
  cairo_fill(cr);
  const double g = std::max(0.8, std::min(w, h) * 0.04);
  cairo_rectangle(cr, x + g, y + g, w - 2 * g, h - 2 * g);
  setCol(cr, cobalt);
  cairo_fill(cr);
  // A rope of yellow beads down its length.
  const bool vertical = h > w;
  // t is the listel's thickness and L its length; a 200×20 listel gets beads of radius 4 every 11,
  // from 10 to 186, 17 in all.
  const double t = vertical ? w : h, L = vertical ? h : w;
  for (double s = t * 0.5; s < L - t * 0.3; s += t * 0.55) {
    Pt c = vertical ? Pt{x + w / 2, y + s} : Pt{x + s, y + h / 2};
    cairo_arc(cr, c.x, c.y, t * 0.2, 0, 2 * kPi);
    setCol(cr, yellow);
    cairo_fill(cr);
  }
  glaze(cr, x, y, w, h);
  cairo_restore(cr);
}

void paintedPlate(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col cobalt, Col yellow, Col sky) {
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, kCream);
  cairo_fill(cr);
  // The rim: a cobalt band with a cream wave, a yellow ring inside it.
  cairo_arc(cr, cx, cy, r * 0.93, 0, 2 * kPi);
  setCol(cr, cobalt);
  cairo_set_line_width(cr, r * 0.14);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // Ninety-six segments trace twelve waves round the band; the radius swings ±0.035 r about 0.93
  // r, inside the band's ±0.07 r. Because i reaches 96, the last point meets the first.
  for (int i = 0; i <= 96; ++i) {
    double a = i * 2 * kPi / 96, rr = r * (0.93 + 0.035 * std::sin(a * 12));
    Pt q = Pt{cx, cy} + polar(rr, a);
    if (i) cairo_line_to(cr, q.x, q.y);
    else cairo_move_to(cr, q.x, q.y);
  }
  setCol(cr, kCream);
  cairo_set_line_width(cr, std::max(0.7, r * 0.025));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
  setCol(cr, yellow);
  cairo_set_line_width(cr, r * 0.06);
  cairo_stroke(cr);
  // In the well, a painted flower with leaves.
  const double rot = rng.range(0, kPi);
  for (int p = 0; p < 4; ++p) {
    // The long sky petals are drawn first and sit at 45° steps, so they show between the cobalt
    // ones.
    pointedPetal(cr, {cx, cy}, r * 0.62, r * 0.1, rot + p * kPi / 2 + kPi / 4);
    setCol(cr, sky);
    cairo_fill(cr);
  }
  for (int p = 0; p < 6; ++p) {
    pointedPetal(cr, {cx, cy}, r * 0.42, r * 0.16, rot + p * kPi / 3);
    setCol(cr, cobalt);
    cairo_fill(cr);
    pointedPetal(cr, {cx, cy}, r * 0.28, r * 0.07, rot + p * kPi / 3);
    setCol(cr, sky);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r * 0.12, 0, 2 * kPi);
  setCol(cr, yellow);
  cairo_fill_preserve(cr);
  setCol(cr, cobalt);
  cairo_set_line_width(cr, std::max(0.7, r * 0.025));
  cairo_stroke(cr);
  // The glaze's gleam and the rim's edge.
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.4, r * 0.18, 0, 2 * kPi);
  // The highlight is a circle up and to the left, fading from 0.6 white at its centre to clear at
  // its edge.
  cairo_pattern_t* gl = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, 0, cx - r * 0.35, cy - r * 0.4, r * 0.18);
  cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(gl, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gl);
  cairo_fill(cr);
  cairo_pattern_destroy(gl);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, darken(cobalt, 0.3));
  cairo_set_line_width(cr, std::max(0.7, r * 0.02));
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art
