#include "motifs.h"

#include <algorithm>
#include <string>

namespace art {

void stainedGlass(cairo_t* cr, Rng& rng, double x, double y, double w, double h, const Palette& p, double cell) {
  // Irregular quads from a jittered lattice, some split into triangles; each pane a
  // glass colour with its own light, then the lead came over all of them.
  int nx = std::max(1, int(std::round(w / cell))), ny = std::max(1, int(std::round(h / cell)));
  double cw = w / nx, ch = h / ny;
  std::vector<Pt> v(size_t(nx + 1) * (ny + 1));
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      double jx = (i == 0 || i == nx) ? 0 : rng.range(-0.3, 0.3) * cw;
      double jy = (j == 0 || j == ny) ? 0 : rng.range(-0.3, 0.3) * ch;
      v[size_t(j) * (nx + 1) + i] = {x + i * cw + jx, y + j * ch + jy};
    }
  auto V = [&](int i, int j) { return v[size_t(j) * (nx + 1) + i]; };
  std::vector<std::vector<Pt>> panes;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      Pt a = V(i, j), b = V(i + 1, j), c = V(i + 1, j + 1), d = V(i, j + 1);
      if (rng.chance(0.45)) {
        if (rng.chance(0.5)) { panes.push_back({a, b, c}); panes.push_back({a, c, d}); }
        else { panes.push_back({a, b, d}); panes.push_back({b, c, d}); }
      } else panes.push_back({a, b, c, d});
    }
  for (auto& pane : panes) {
    Pt m{0, 0};
    for (auto& q : pane) m = m + q;
    m = m * (1.0 / pane.size());
    cairo_move_to(cr, pane[0].x, pane[0].y);
    for (size_t k = 1; k < pane.size(); ++k) cairo_line_to(cr, pane[k].x, pane[k].y);
    cairo_close_path(cr);
    Col c = p.at(size_t(rng.irange(0, int(p.c.size()) - 1)));
    c = mix(c, rng.chance(0.5) ? lighten(c, 0.3) : darken(c, 0.2), rng.uni() * 0.6);
    fillRadial(cr, c, m.x, m.y, cell * 0.8, 0.45, 0.3);
    cairo_fill_preserve(cr);
    setCol(cr, p.dark);
    cairo_set_line_width(cr, std::max(2.0, cell * 0.09));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // A highlight along the lead gives it a rounded, metallic look.
  for (auto& pane : panes) {
    cairo_move_to(cr, pane[0].x, pane[0].y);
    for (size_t k = 1; k < pane.size(); ++k) cairo_line_to(cr, pane[k].x, pane[k].y);
    cairo_close_path(cr);
  }
  setCol(cr, lighten(p.dark, 0.35), 0.5);
  cairo_set_line_width(cr, std::max(0.6, cell * 0.025));
  cairo_stroke(cr);
}

std::vector<double> gridCuts(double len, double d0, double d1, double cell) {
  std::vector<double> cuts;
  auto run = [&](double from, double to, int n) {
    for (int i = 0; i < n; ++i) cuts.push_back(from + (to - from) * i / n);
  };
  int n0 = std::max(1, int(std::lround(d0 / cell))), n1 = std::max(1, int(std::lround(d1 / cell)));
  int nm = std::max(1, int(std::lround((len - d0 - d1) / cell)));
  run(0, d0, n0);
  run(d0, len - d1, nm);
  run(len - d1, len, n1);
  cuts.push_back(len);
  return cuts;
}

// The cells of a frame-wide grid that meet the rectangle (x, y, w, h).
static void gridCells(const BandGrid& g, double x, double y, double w, double h,
                      const std::function<void(int i, int j, double x0, double y0, double cw, double ch)>& cell) {
  for (size_t j = 0; j + 1 < g.ys.size(); ++j) {
    if (g.ys[j + 1] <= y || g.ys[j] >= y + h) continue;
    for (size_t i = 0; i + 1 < g.xs.size(); ++i) {
      if (g.xs[i + 1] <= x || g.xs[i] >= x + w) continue;
      cell(int(i), int(j), g.xs[i], g.ys[j], g.xs[i + 1] - g.xs[i], g.ys[j + 1] - g.ys[j]);
    }
  }
}

void weaveBand(cairo_t* cr, Rng& rng, double x, double y, double w, double h, bool vertical, const Palette& p) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  double s = (vertical ? w : h) / 5.0;
  Col straw = p.at(0);
  // Warp and weft of raffia strips; over-under alternation shaded at each crossing.
  for (int j = 0; j * s < h + s; ++j)
    for (int i = 0; i * s < w + s; ++i) {
      bool over = (i + j) % 2 == 0;
      double sx = x + i * s, sy = y + j * s;
      Col c = mix(straw, darken(straw, 0.2), rng.uni() * 0.3);
      if (((vertical ? j : i) / 3) % 4 == 1) c = mix(p.at(1), straw, 0.25);
      cairo_rectangle(cr, sx, sy, s, s);
      if (over) fillLinear(cr, lighten(c, 0.2), darken(c, 0.2), sx, sy, sx + s, sy);
      else fillLinear(cr, lighten(c, 0.15), darken(c, 0.25), sx, sy, sx, sy + s);
      cairo_fill(cr);
      // Fibres
      setCol(cr, darken(c, 0.3), 0.35);
      cairo_set_line_width(cr, std::max(0.5, s * 0.03));
      for (int k = 1; k < 4; ++k) {
        if (over) { cairo_move_to(cr, sx + s * k / 4, sy + 1); cairo_line_to(cr, sx + s * k / 4, sy + s - 1); }
        else { cairo_move_to(cr, sx + 1, sy + s * k / 4); cairo_line_to(cr, sx + s - 1, sy + s * k / 4); }
      }
      cairo_stroke(cr);
    }
  cairo_restore(cr);
}

void lambaStripes(cairo_t* cr, double x, double y, double w, double h, bool vertical, const Palette& p) {
  // Stripes of a lamba cloth: bands of unequal width in the family colours.
  const double widths[] = {0.14, 0.05, 0.1, 0.04, 0.2, 0.04, 0.1, 0.05, 0.14, 0.14};
  double D = vertical ? w : h, pos = 0;
  for (int i = 0; i < 10; ++i) {
    double d = widths[i] * D;
    if (vertical) cairo_rectangle(cr, x + pos, y, d + 0.5, h);
    else cairo_rectangle(cr, x, y + pos, w, d + 0.5);
    setCol(cr, p.at(size_t(i % 5 + 1)));
    cairo_fill(cr);
    pos += d;
  }
}

void lowPolyBand(cairo_t* cr, const BandGrid& g, double x, double y, double w, double h, const Palette& p) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  double line = 1;
  // The diagonals alternate like a checkerboard, so that the triangles gather in fours into
  // diamonds round every other grid point. Each diamond takes the next colour of the palette
  // in turn along the band and down it, its four facets lit from the upper left.
  const int n = int(p.c.size());
  auto facet = [&](int I, int J, int quadrant) {
    Col c = p.at(size_t((((I + J) / 2) % n + n) % n));
    static const double shade[4] = {0.2, 0.08, -0.08, -0.2};  // NW, NE, SW, SE of the diamond's centre
    return shade[quadrant] > 0 ? lighten(c, shade[quadrant]) : darken(c, -shade[quadrant]);
  };
  gridCells(g, x, y, w, h, [&](int i, int j, double x0, double y0, double cw, double ch) {
    bool diag = ((i ^ j) & 1) != 0;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + cw, y0);
    cairo_line_to(cr, diag ? x0 + cw : x0, y0 + ch);
    cairo_close_path(cr);
    // The first triangle has its right angle at the cell's top left (or top right): it is the
    // south-east (or south-west) facet of the diamond there.
    setCol(cr, diag ? facet(i + 1, j, 2) : facet(i, j, 3));
    cairo_fill(cr);
    cairo_move_to(cr, diag ? x0 : x0 + cw, y0);
    cairo_line_to(cr, x0 + cw, y0 + ch);
    cairo_line_to(cr, x0, y0 + ch);
    cairo_close_path(cr);
    setCol(cr, diag ? facet(i, j + 1, 1) : facet(i + 1, j + 1, 0));
    cairo_fill(cr);
    line = std::max(1.0, std::min(cw, ch) * 0.04);
  });
  // Faint seams between a diamond's facets, white lines round the diamonds.
  setCol(cr, hex("#ffffff"), 0.22);
  cairo_set_line_width(cr, line * 0.6);
  gridCells(g, x, y, w, h, [&](int, int, double x0, double y0, double cw, double ch) {
    cairo_rectangle(cr, x0, y0, cw, ch);
  });
  cairo_stroke(cr);
  setCol(cr, hex("#ffffff"), 0.85);
  cairo_set_line_width(cr, line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  gridCells(g, x, y, w, h, [&](int i, int j, double x0, double y0, double cw, double ch) {
    bool diag = ((i ^ j) & 1) != 0;
    cairo_move_to(cr, diag ? x0 : x0 + cw, y0);
    cairo_line_to(cr, diag ? x0 + cw : x0, y0 + ch);
  });
  cairo_stroke(cr);
  cairo_restore(cr);
}

void moorishBand(cairo_t* cr, double x, double y, double w, double h, double cell, const Palette& p) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  setCol(cr, p.at(0));
  cairo_paint(cr);
  // Eight-pointed stars and crosses in a continuous lattice, outlined in gold.
  int nx = int(w / cell) + 2, ny = int(h / cell) + 2;
  for (int j = -1; j < ny; ++j)
    for (int i = -1; i < nx; ++i) {
      double cx = x + (i + 0.5) * cell, cy = y + (j + 0.5) * cell;
      star(cr, cx, cy, cell * 0.5, 8, 0.72, kPi / 8, p.at(1));
      star(cr, cx, cy, cell * 0.3, 8, 0.6, 0, p.at(2));
      cairo_arc(cr, cx, cy, cell * 0.1, 0, 2 * kPi);
      setCol(cr, p.at(3));
      cairo_fill(cr);
    }
  setCol(cr, p.accent);
  cairo_set_line_width(cr, std::max(1.0, cell * 0.04));
  for (int j = -1; j < ny; ++j)
    for (int i = -1; i < nx; ++i) {
      double cx = x + (i + 0.5) * cell, cy = y + (j + 0.5) * cell;
      for (int k = 0; k < 16; ++k) {
        double a = kPi / 8 - kPi / 2 + k * kPi / 8;
        Pt q = Pt{cx, cy} + polar((k % 2) ? cell * 0.36 : cell * 0.5, a);
        if (k == 0) cairo_move_to(cr, q.x, q.y);
        else cairo_line_to(cr, q.x, q.y);
      }
      cairo_close_path(cr);
      cairo_stroke(cr);
    }
  cairo_restore(cr);
}

void starField(cairo_t* cr, Rng& rng, double x, double y, double w, double h, double density, Col c) {
  int n = int(w * h * density);
  for (int i = 0; i < n; ++i) {
    double sx = x + rng.uni() * w, sy = y + rng.uni() * h;
    double r = rng.chance(0.9) ? rng.range(0.6, 1.6) : rng.range(2.0, 3.2);
    cairo_arc(cr, sx, sy, r, 0, 2 * kPi);
    setCol(cr, mix(c, hex("#fff3c4"), rng.uni()), rng.range(0.5, 1.0));
    cairo_fill(cr);
  }
}

void waveBand(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int side, const Palette& p) {
  cairo_save(cr);
  double L = (side == 1 || side == 3) ? h : w, D = (side == 1 || side == 3) ? w : h;
  cairo_translate(cr, x, y);
  if (side == 1) { cairo_translate(cr, w, 0); cairo_rotate(cr, kPi / 2); }
  else if (side == 2) { cairo_translate(cr, w, h); cairo_rotate(cr, kPi); }
  else if (side == 3) { cairo_translate(cr, 0, h); cairo_rotate(cr, -kPi / 2); }
  // Layers of curling waves, deep water outside, foam towards the inner edge.
  // Widest (palest, nearest the photo) first, so each deeper layer lies over it.
  // Each crest its own length and height, as breakers come in, never one stamped curl.
  for (int layer = 3; layer >= 0; --layer) {
    double base = D * (0.35 + layer * 0.16);
    double ph = rng.range(0, D * 0.9);
    cairo_move_to(cr, -10, 0);
    cairo_line_to(cr, -10, base);
    for (double t = -ph; t < L + D;) {
      double wl = D * rng.range(0.55, 1.15), amp = D * rng.range(0.05, 0.1);
      cairo_curve_to(cr, t + wl * 0.3, base - amp * 2, t + wl * 0.6, base - amp * 1.5, t + wl * 0.55, base + amp * 0.3);
      cairo_curve_to(cr, t + wl * 0.7, base - amp * 0.2, t + wl * 0.9, base + amp, t + wl, base);
      t += wl;
    }
    cairo_line_to(cr, L + D * 2, 0);
    cairo_close_path(cr);
    Col c = p.at(size_t(3 - layer));
    // The nearest layer is the white of the foam, clean against the picture.
    if (layer == 3) {
      setCol(cr, hex("#fbfefe"));
      cairo_fill_preserve(cr);
      setCol(cr, p.at(1), 0.9);
      cairo_set_line_width(cr, std::max(1.0, D * 0.018));
      cairo_stroke(cr);
    } else {
      fillLinear(cr, darken(c, 0.15), lighten(c, 0.15), 0, 0, 0, base);
      cairo_fill(cr);
    }
  }
  // Foam along the last breaker: bubbles in clusters of every size with gaps between, now
  // and then a big one with a rim and a glint.
  for (double t = rng.range(0, D * 0.2); t < L;) {
    int n = rng.irange(3, 9);
    double spread = D * rng.range(0.08, 0.22);
    for (int i = 0; i < n; ++i) {
      double bx = t + rng.uni() * spread, by = D * 0.77 + rng.range(-1, 1) * D * 0.04;
      bool bigOne = rng.chance(0.12);
      double br = bigOne ? D * rng.range(0.035, 0.055) : D * rng.range(0.008, 0.028) * (rng.chance(0.3) ? 1.4 : 1.0);
      cairo_arc(cr, bx, by, br, 0, 2 * kPi);
      setCol(cr, hex("#ffffff"), bigOne ? 0.95 : 0.88);
      cairo_fill_preserve(cr);
      if (bigOne) {
        setCol(cr, p.at(2), 0.55);
        cairo_set_line_width(cr, std::max(0.6, br * 0.18));
        cairo_stroke(cr);
        cairo_arc(cr, bx - br * 0.35, by - br * 0.35, br * 0.25, 0, 2 * kPi);
        setCol(cr, p.at(1), 0.5);
        cairo_fill(cr);
      } else {
        cairo_new_path(cr);
      }
    }
    t += spread + D * rng.range(0.04, 0.3);
  }
  cairo_restore(cr);
}

void ironRailing(cairo_t* cr, double x, double y, double w, double h, int side, Col iron) {
  cairo_save(cr);
  // A local frame where the strip runs along +x and its inner edge is at +y.
  bool vertical = side == 1 || side == 3;
  double L = vertical ? h : w, D = vertical ? w : h;
  cairo_translate(cr, x, y);
  if (side == 1) { cairo_translate(cr, w, 0); cairo_rotate(cr, kPi / 2); }
  else if (side == 2) { cairo_translate(cr, w, h); cairo_rotate(cr, kPi); }
  else if (side == 3) { cairo_translate(cr, 0, h); cairo_rotate(cr, -kPi / 2); }
  double y0 = D * 0.18, y1 = D * 0.72, bar = std::max(1.2, D * 0.035);
  int n = std::max(2, int(std::round(L / (D * 0.5))));
  double step = L / n;
  Col hi = lighten(iron, 0.35);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A C-scroll from (sx, sy) curling to a spiral, `dir` +1 or -1 across the panel.
  auto scroll = [&](double sx, double sy, double dir, double down) {
    double rr = step * 0.2;
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, sx + dir * rr * 1.4, sy + down * rr * 0.2, sx + dir * rr * 1.6, sy + down * rr * 1.8, sx + dir * rr * 0.7,
                   sy + down * rr * 1.9);
    Pt c{sx + dir * rr * 0.7, sy + down * rr * 1.35};
    double a = down > 0 ? kPi / 2 : -kPi / 2, rad = rr * 0.55;
    for (int i = 0; i < 14; ++i) {
      a += dir * down * 0.42;
      rad *= 0.9;
      Pt q = c + polar(rad, a);
      cairo_line_to(cr, q.x, q.y);
    }
  };
  auto ironwork = [&](double width, Col c) {
    for (int i = 0; i <= n; ++i) {
      cairo_move_to(cr, i * step, y0);
      cairo_line_to(cr, i * step, y1);
    }
    for (int i = 0; i < n; ++i) {
      double xm = (i + 0.5) * step;
      for (int d = -1; d <= 1; d += 2) {
        scroll(xm, y0 + bar, d, 1);
        scroll(xm, y1 - bar, d, -1);
      }
      cairo_move_to(cr, xm, y0 + bar);
      cairo_line_to(cr, xm, y1 - bar);
    }
    setCol(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  ironwork(bar, iron);
  ironwork(bar * 0.3, hi);
  // The rails: a broad handrail at the outer side, a flat bar at the inner side, with knobs.
  for (int k = 0; k < 2; ++k) {
    double ry = k ? y1 : y0, rh = k ? bar * 1.4 : bar * 2.2;
    cairo_rectangle(cr, -2, ry - rh / 2, L + 4, rh);
    fillLinear(cr, hi, darken(iron, 0.2), 0, ry - rh / 2, 0, ry + rh / 2);
    cairo_fill(cr);
  }
  for (int i = 0; i <= n; ++i) {
    cairo_arc(cr, i * step, y1 + bar * 1.1, bar * 0.8, 0, 2 * kPi);
    fillRadial(cr, iron, i * step, y1 + bar * 1.1, bar * 0.8, 0.5, 0.2);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace art
