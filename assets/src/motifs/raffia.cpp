// Malagasy raffia: a twill of rounded strands with dyed wefts running the band's length, and a
// coiled basket lid stitched with zigzags.
#include "motifs.h"

#include <algorithm>

namespace art {

void raffiaTwill(cairo_t* cr, double x, double y, double w, double h, int side, const Palette& p) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  const bool vertical = side == 1 || side == 3;
  const double L = vertical ? h : w, D = vertical ? w : h;
  cairo_translate(cr, x, y);
  if (side == 1) { cairo_translate(cr, w, 0); cairo_rotate(cr, kPi / 2); }
  else if (side == 2) { cairo_translate(cr, w, h); cairo_rotate(cr, kPi); }
  else if (side == 3) { cairo_translate(cr, 0, h); cairo_rotate(cr, -kPi / 2); }
  // The dark of the gaps between strands.
  cairo_rectangle(cr, -1, -1, L + 2, D + 2);
  setCol(cr, darken(p.at(0), 0.55));
  cairo_fill(cr);
  const int rows = 5;
  const double sy = D / rows, sx = sy, gap = sy * 0.1;
  // Wefts run the band's length; the dyed ones make continuous stripes: straw, red, straw,
  // green, straw from the edge in.
  const Col weft[rows] = {p.at(0), p.at(1), lighten(p.at(0), 0.08), p.at(2), p.at(0)};
  const Col warp = darken(p.at(0), 0.1);
  const int cols = int(std::ceil(L / sx)) + 2;
  for (int j = 0; j < rows; ++j)
    for (int i = -1; i < cols; ++i) {
      double cx0 = i * sx, cy0 = j * sy;
      // A 2/2 twill: each weft goes over two warps and under two, one step on per row.
      bool weftOver = ((i + j) % 4 + 4) % 4 < 2;
      if (weftOver) {
        cairo_rectangle(cr, cx0 - gap * 0.2, cy0 + gap, sx + gap * 0.4, sy - 2 * gap);
        Col c = weft[j];
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy0 + gap, 0, cy0 + sy - gap);
        Col hi = lighten(c, 0.25), lo = darken(c, 0.28);
        cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
        cairo_pattern_add_color_stop_rgb(g, 0.35, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
      } else {
        cairo_rectangle(cr, cx0 + gap, cy0 - gap * 0.2, sx - 2 * gap, sy + gap * 0.4);
        cairo_pattern_t* g = cairo_pattern_create_linear(cx0 + gap, 0, cx0 + sx - gap, 0);
        Col hi = lighten(warp, 0.22), lo = darken(warp, 0.3);
        cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
        cairo_pattern_add_color_stop_rgb(g, 0.4, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
      }
      // Fibres along the strand on top.
      for (int k = 1; k < 3; ++k) {
        if (weftOver) {
          cairo_move_to(cr, cx0 + sx * 0.1, cy0 + sy * k / 3);
          cairo_line_to(cr, cx0 + sx * 0.9, cy0 + sy * k / 3);
        } else {
          cairo_move_to(cr, cx0 + sx * k / 3, cy0 + sy * 0.1);
          cairo_line_to(cr, cx0 + sx * k / 3, cy0 + sy * 0.9);
        }
      }
      setCol(cr, hex("#3a2414"), 0.18);
      cairo_set_line_width(cr, std::max(0.5, sy * 0.03));
      cairo_stroke(cr);
    }
  cairo_restore(cr);
}

void raffiaLid(cairo_t* cr, double cx, double cy, double r, const Palette& p, bool banded) {
  cairo_save(cr);
  // The coil: a tight spiral of straw, one round after another.
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, darken(p.at(0), 0.3));
  cairo_fill(cr);
  const int turns = 9;
  cairo_new_path(cr);
  for (int i = 0; i <= turns * 48; ++i) {
    double t = double(i) / (turns * 48), a = t * turns * 2 * kPi;
    Pt q = Pt{cx, cy} + polar(r * (0.04 + 0.92 * t), a);
    if (i) cairo_line_to(cr, q.x, q.y);
    else cairo_move_to(cr, q.x, q.y);
  }
  setCol(cr, p.at(0));
  cairo_set_line_width(cr, r * 0.092);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setCol(cr, lighten(p.at(0), 0.25), 0.6);
  cairo_set_line_width(cr, r * 0.03);
  cairo_stroke(cr);
  if (banded) {
    // The other kind of lid: rounds of the coil dyed in bands, a plain straw heart.
    const double bands[][3] = {{0.78, 0.9, 1}, {0.52, 0.62, 2}, {0.3, 0.38, 1}};
    for (auto& b : bands) {
      cairo_arc(cr, cx, cy, (b[0] + b[1]) / 2 * r, 0, 2 * kPi);
      setCol(cr, p.at(size_t(b[2])), 0.9);
      cairo_set_line_width(cr, (b[1] - b[0]) * r);
      cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setCol(cr, darken(p.at(0), 0.5));
    cairo_set_line_width(cr, std::max(0.8, r * 0.03));
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  // Stitched motifs: a zigzag ring of dyed triangles and a ring of small diamonds.
  const int n = 14;
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * kPi / n;
    Pt b0 = Pt{cx, cy} + polar(r * 0.56, a - kPi / n * 0.8), b1 = Pt{cx, cy} + polar(r * 0.56, a + kPi / n * 0.8),
       t = Pt{cx, cy} + polar(r * 0.8, a);
    cairo_move_to(cr, b0.x, b0.y);
    cairo_line_to(cr, t.x, t.y);
    cairo_line_to(cr, b1.x, b1.y);
    cairo_close_path(cr);
    setCol(cr, i % 2 ? p.at(1) : darken(p.at(1), 0.2));
    cairo_fill(cr);
  }
  for (int i = 0; i < 8; ++i) {
    Pt q = Pt{cx, cy} + polar(r * 0.34, i * kPi / 4 + kPi / 8);
    double d = r * 0.07;
    cairo_move_to(cr, q.x, q.y - d);
    cairo_line_to(cr, q.x + d, q.y);
    cairo_line_to(cr, q.x, q.y + d);
    cairo_line_to(cr, q.x - d, q.y);
    cairo_close_path(cr);
    setCol(cr, p.at(2));
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r * 0.12, 0, 2 * kPi);
  fillRadial(cr, darken(p.at(0), 0.2), cx, cy, r * 0.12, 0.35, 0.3);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setCol(cr, darken(p.at(0), 0.5));
  cairo_set_line_width(cr, std::max(0.8, r * 0.03));
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art
