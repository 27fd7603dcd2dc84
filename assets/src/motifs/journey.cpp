// Things of an old journey: a railway ticket, a luggage tag, a propeller plane and a
// suitcase covered in stickers, drawn in the engraved, flat style of the stamps.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

// Lines of small print: bars of ink of uneven length.
void printLines(cairo_t* cr, Rng& rng, double x, double y, double w, double lh, int n, Col ink) {
  for (int i = 0; i < n; ++i) {
    double l = w * rng.range(0.45, 1.0);
    cairo_rectangle(cr, x, y + i * lh * 1.9, l, lh);
  }
  setCol(cr, ink, 0.55);
  cairo_fill(cr);
}

}  // namespace

void travelTicket(cairo_t* cr, Rng& rng, double cx, double cy, double w, double angle, Col band, Col ink) {
  Placed local(cr, cx, cy, angle);
  const double h = w * 0.46, x = -w / 2, y = -h / 2;
  roundRect(cr, x, y, w, h, w * 0.03);
  setCol(cr, hex("#efe2c2"));
  cairo_fill_preserve(cr);
  setCol(cr, darken(hex("#efe2c2"), 0.35), 0.8);
  cairo_set_line_width(cr, std::max(0.6, w * 0.01));
  cairo_stroke(cr);
  // A coloured band across the top, the stub at the right behind a perforated line.
  cairo_rectangle(cr, x + w * 0.03, y + h * 0.1, w * 0.66, h * 0.2);
  setCol(cr, band);
  cairo_fill(cr);
  for (double t = y + h * 0.08; t < y + h * 0.95; t += h * 0.1) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w * 0.74, t, w * 0.008, 0, 2 * kPi);
  }
  setCol(cr, ink, 0.7);
  cairo_fill(cr);
  printLines(cr, rng, x + w * 0.06, y + h * 0.42, w * 0.58, h * 0.06, 4, ink);
  // The stub: a big class numeral in a box and a punched hole.
  cairo_rectangle(cr, x + w * 0.8, y + h * 0.15, w * 0.14, h * 0.36);
  setCol(cr, ink, 0.75);
  cairo_set_line_width(cr, std::max(0.6, w * 0.012));
  cairo_stroke(cr);
  cairo_move_to(cr, x + w * 0.86, y + h * 0.2);
  cairo_line_to(cr, x + w * 0.88, y + h * 0.2);
  cairo_line_to(cr, x + w * 0.88, y + h * 0.46);
  cairo_set_line_width(cr, std::max(0.8, w * 0.02));
  cairo_stroke(cr);
  cairo_arc(cr, x + w * 0.87, y + h * 0.74, w * 0.035, 0, 2 * kPi);
  setCol(cr, hex("#4a3a2a"), 0.85);
  cairo_fill(cr);
}

void luggageTag(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col c, Col ink) {
  Placed local(cr, cx, cy, angle);
  const double w = s * 0.5, h = s;
  // A manila tag, its top corners clipped, a ring round its eyelet and its string.
  cairo_move_to(cr, -w / 2, -h / 2 + w * 0.3);
  cairo_line_to(cr, -w / 2 + w * 0.3, -h / 2);
  cairo_line_to(cr, w / 2 - w * 0.3, -h / 2);
  cairo_line_to(cr, w / 2, -h / 2 + w * 0.3);
  cairo_line_to(cr, w / 2, h / 2);
  cairo_line_to(cr, -w / 2, h / 2);
  cairo_close_path(cr);
  setCol(cr, c);
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.35));
  cairo_set_line_width(cr, std::max(0.6, s * 0.012));
  cairo_stroke(cr);
  cairo_arc(cr, 0, -h / 2 + w * 0.3, w * 0.12, 0, 2 * kPi);
  setCol(cr, lighten(c, 0.3));
  cairo_fill_preserve(cr);
  setCol(cr, darken(c, 0.4));
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -h / 2 + w * 0.3);
  cairo_curve_to(cr, -w * 0.3, -h * 0.75, w * 0.4, -h * 0.85, w * 0.1, -h * 0.62);
  setCol(cr, hex("#8a2a22"));
  cairo_set_line_width(cr, std::max(0.8, s * 0.015));
  cairo_stroke(cr);
  printLines(cr, rng, -w * 0.36, -h * 0.05, w * 0.72, s * 0.025, 5, ink);
}

void propPlane(cairo_t* cr, double cx, double cy, double s, double angle, Col c) {
  Placed local(cr, cx, cy, angle);
  // Side on, flying to the right: fuselage, the wing seen edge on, tail fin and propeller.
  cairo_move_to(cr, s * 0.5, 0);
  cairo_curve_to(cr, s * 0.45, -s * 0.09, s * 0.1, -s * 0.1, -s * 0.35, -s * 0.04);
  cairo_line_to(cr, -s * 0.5, -s * 0.2);
  cairo_line_to(cr, -s * 0.56, -s * 0.2);
  cairo_line_to(cr, -s * 0.52, s * 0.02);
  cairo_curve_to(cr, -s * 0.1, s * 0.07, s * 0.4, s * 0.08, s * 0.5, 0);
  cairo_close_path(cr);
  setCol(cr, c);
  cairo_fill(cr);
  cairo_move_to(cr, s * 0.2, s * 0.0);
  cairo_line_to(cr, -s * 0.12, s * 0.16);
  cairo_line_to(cr, -s * 0.2, s * 0.16);
  cairo_line_to(cr, s * 0.02, -s * 0.01);
  cairo_close_path(cr);
  cairo_move_to(cr, -s * 0.38, -s * 0.02);
  cairo_line_to(cr, -s * 0.56, s * 0.05);
  cairo_line_to(cr, -s * 0.52, -s * 0.03);
  cairo_close_path(cr);
  setCol(cr, darken(c, 0.25));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, s * 0.53, 0);
  cairo_scale(cr, 0.18, 1);
  cairo_arc(cr, 0, 0, s * 0.15, 0, 2 * kPi);
  cairo_restore(cr);
  setCol(cr, c, 0.45);
  cairo_fill(cr);
  // The cockpit window.
  cairo_arc(cr, s * 0.15, -s * 0.045, s * 0.03, 0, 2 * kPi);
  setCol(cr, lighten(c, 0.6));
  cairo_fill(cr);
}

void suitcase(cairo_t* cr, Rng& rng, double cx, double cy, double w, Col leather) {
  cairo_save(cr);
  const double h = w * 0.68, x = cx - w / 2, y = cy - h / 2;
  // The handle, then the case with its corner caps, straps and stickers.
  cairo_move_to(cr, cx - w * 0.14, y);
  cairo_curve_to(cr, cx - w * 0.14, y - h * 0.22, cx + w * 0.14, y - h * 0.22, cx + w * 0.14, y);
  setCol(cr, darken(leather, 0.4));
  cairo_set_line_width(cr, w * 0.045);
  cairo_stroke(cr);
  roundRect(cr, x, y, w, h, w * 0.06);
  fillLinear(cr, lighten(leather, 0.12), darken(leather, 0.15), x, y, x, y + h);
  cairo_fill_preserve(cr);
  setCol(cr, darken(leather, 0.45));
  cairo_set_line_width(cr, std::max(0.8, w * 0.015));
  cairo_stroke(cr);
  for (int k = 0; k < 4; ++k) {
    double ax = (k & 1) ? x + w : x, ay = (k & 2) ? y + h : y;
    cairo_arc(cr, ax + ((k & 1) ? -1 : 1) * w * 0.05, ay + ((k & 2) ? -1 : 1) * w * 0.05, w * 0.07, 0, 2 * kPi);
    setCol(cr, hex("#c9a45a"));
    cairo_fill(cr);
  }
  // Travel stickers: discs and ovals of colour, each with a ring and a little picture band.
  const Col stickers[] = {hex("#b5523b"), hex("#3a6e8f"), hex("#e0b34a"), hex("#6b7f4a"), hex("#7a4a6a")};
  for (int i = 0; i < 4; ++i) {
    double sx = x + w * (0.2 + 0.6 * rng.uni()), sy = y + h * (0.25 + 0.5 * rng.uni()), sr = w * rng.range(0.09, 0.14);
    Col sc = stickers[size_t(rng.irange(0, 4))];
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_scale(cr, rng.chance(0.5) ? 1.35 : 1.0, 1.0);
    cairo_arc(cr, 0, 0, sr, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, sc);
    cairo_fill(cr);
    cairo_arc(cr, sx, sy, sr * 0.72, 0, 2 * kPi);
    setCol(cr, hex("#f3e6c8"), 0.9);
    cairo_set_line_width(cr, std::max(0.6, sr * 0.12));
    cairo_stroke(cr);
    cairo_rectangle(cr, sx - sr * 0.5, sy - sr * 0.12, sr, sr * 0.24);
    setCol(cr, hex("#f3e6c8"), 0.85);
    cairo_fill(cr);
  }
  for (int k = -1; k <= 1; k += 2) {
    cairo_rectangle(cr, cx + k * w * 0.28 - w * 0.04, y, w * 0.08, h);
    setCol(cr, darken(leather, 0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, cx + k * w * 0.28 - w * 0.05, y + h * 0.12, w * 0.1, h * 0.1);
    setCol(cr, hex("#c9a45a"));
    cairo_set_line_width(cr, std::max(0.6, w * 0.015));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace art

namespace art {

void waxSeal(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col wax) {
  cairo_save(cr);
  // Two ribbon tails caught under it.
  for (int k = -1; k <= 1; k += 2) {
    double a = kPi / 2 + k * 0.45;
    Pt e = Pt{cx, cy} + polar(r * 1.9, a);
    Pt n = polar(r * 0.22, a + kPi / 2);
    cairo_move_to(cr, cx + n.x, cy + n.y);
    cairo_line_to(cr, e.x + n.x, e.y + n.y);
    Pt notch = e - polar(r * 0.3, a);  // the tail's swallowtail cut
    cairo_line_to(cr, notch.x, notch.y);
    cairo_line_to(cr, e.x - n.x, e.y - n.y);
    cairo_line_to(cr, cx - n.x, cy - n.y);
    cairo_close_path(cr);
    setCol(cr, hex("#7a5a8a"));
    cairo_fill(cr);
  }
  // The poured wax: a lumpy disc, darker at its squeezed rim.
  std::vector<Pt> rim;
  const double ph = rng.range(0, 2 * kPi);
  for (int i = 0; i < 18; ++i) {
    double a = i * 2 * kPi / 18;
    double rr = r * (1.0 + 0.07 * std::sin(a * 3 + ph) + rng.range(-0.05, 0.05));
    rim.push_back(Pt{cx, cy} + polar(rr, a));
  }
  smoothClosedPath(cr, rim);
  setCol(cr, darken(wax, 0.12));
  cairo_fill(cr);
  // The stamp's pressed hollow, its raised ring and a six-pointed star in it.
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
  setCol(cr, darken(wax, 0.28));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
  setCol(cr, lighten(wax, 0.12), 0.8);
  cairo_set_line_width(cr, std::max(0.8, r * 0.07));
  cairo_stroke(cr);
  star(cr, cx, cy, r * 0.42, 6, 0.5, 0, darken(wax, 0.05));
  cairo_arc(cr, cx, cy, r * 0.55, kPi * 1.1, kPi * 1.5);
  setCol(cr, lighten(wax, 0.25), 0.5);
  cairo_set_line_width(cr, std::max(0.6, r * 0.04));
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art

namespace art {

void postcard(cairo_t* cr, Rng& rng, double cx, double cy, double w, double angle, Col tint, Col ink) {
  Placed local(cr, cx, cy, angle);
  const double h = w * 0.66, x = -w / 2, y = -h / 2;
  cairo_rectangle(cr, x, y, w, h);
  setCol(cr, hex("#f1e6cc"));
  cairo_fill_preserve(cr);
  setCol(cr, darken(hex("#f1e6cc"), 0.35), 0.8);
  cairo_set_line_width(cr, std::max(0.6, w * 0.008));
  cairo_stroke(cr);
  // The view on its left half, tinted like an old print, with its engraved picture.
  const double px = x + w * 0.05, py = y + h * 0.08, pw = w * 0.46, ph = h * 0.84;
  cairo_rectangle(cr, px, py, pw, ph);
  fillLinear(cr, lighten(tint, 0.35), tint, 0, py, 0, py + ph);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, px, py, pw, ph);
  cairo_clip(cr);
  cairo_translate(cr, px + pw / 2, py + ph / 2);
  stampPicture(cr, rng, pw * 1.15, ph * 1.15, ink);
  cairo_restore(cr);
  // The back: a stamp box, a postmark over it, and the lines of an address.
  cairo_move_to(cr, x + w * 0.56, y + h * 0.1);
  cairo_line_to(cr, x + w * 0.56, y + h * 0.9);
  setCol(cr, ink, 0.4);
  cairo_set_line_width(cr, std::max(0.5, w * 0.006));
  cairo_stroke(cr);
  cairo_rectangle(cr, x + w * 0.8, y + h * 0.1, w * 0.14, h * 0.24);
  setCol(cr, ink, 0.6);
  cairo_stroke(cr);
  cairo_arc(cr, x + w * 0.8, y + h * 0.26, w * 0.08, 0, 2 * kPi);
  setCol(cr, ink, 0.45);
  cairo_stroke(cr);
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, x + w * 0.62, y + h * (0.55 + 0.14 * k));
    cairo_line_to(cr, x + w * 0.94, y + h * (0.55 + 0.14 * k));
  }
  setCol(cr, ink, 0.45);
  cairo_stroke(cr);
}

}  // namespace art
