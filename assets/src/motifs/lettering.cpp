// Hand-drawn hairline lettering for the few names a frame carries (the constellations').
#include "lettering.h"

#include <vector>

namespace art {

namespace {

// Glyphs in a box one capital high: y 0 at the capitals' top, 1 on the baseline, the
// lower-case letters 0.55 tall.
double advance(char32_t g) {
  // Advances are in capital heights, one capital being the box height. Any glyph not listed takes
  // 0.4 and is drawn with no strokes, so it leaves a blank gap.
  switch (g) {
    case 'O': return 0.82;
    case 'C': return 0.74;
    case 'r': return 0.36;
    case 'i': return 0.22;
    case 'o': case 'n': case 'p': return 0.54;
    case 'a': case U'é': case 'e': return 0.5;
    case 's': return 0.42;
    default: return 0.4;
  }
}

// Scales a unit circle into the ellipse inside save/restore. Cairo fixes path points when they are
// added, so the later stroke uses an unscaled pen.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1, bool negative = false) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  if (negative) cairo_arc_negative(cr, 0, 0, 1, a0, a1);
  else cairo_arc(cr, 0, 0, 1, a0, a1);
  cairo_restore(cr);
}

// Traces glyph g with its box's top left at the origin, one unit a capital.
void glyph(cairo_t* cr, char32_t g, double dotR) {
  auto M = [&](double x, double y) { cairo_move_to(cr, x, y); };
  auto L = [&](double x, double y) { cairo_line_to(cr, x, y); };
  auto Cc = [&](double a, double b, double c, double d, double e, double f) { cairo_curve_to(cr, a, b, c, d, e, f); };
  switch (g) {
    case 'O': cairo_new_sub_path(cr); ellipse(cr, 0.38, 0.5, 0.34, 0.5, 0, 2 * kPi); break;
    // Going negative from -π/4 round to π/4 sweeps through the left, so the gap of the C faces
    // right.
    case 'C': cairo_new_sub_path(cr); ellipse(cr, 0.38, 0.5, 0.34, 0.5, -kPi / 4, kPi / 4, true); break;
    case 'r': M(0.05, 0.45); L(0.05, 1); M(0.05, 0.62); Cc(0.1, 0.5, 0.2, 0.45, 0.32, 0.47); break;
    case 'i':
      M(0.08, 0.47); L(0.08, 1);
      cairo_new_sub_path(cr); cairo_arc(cr, 0.08, 0.3, dotR, 0, 2 * kPi);
      break;
    case 'o': cairo_new_sub_path(cr); ellipse(cr, 0.25, 0.73, 0.21, 0.27, 0, 2 * kPi); break;
    case 'n': M(0.05, 0.45); L(0.05, 1); M(0.05, 0.6); Cc(0.12, 0.46, 0.42, 0.4, 0.44, 0.62); L(0.44, 1); break;
    case 'p':
      M(0.05, 0.45); L(0.05, 1.3);
      cairo_new_sub_path(cr); ellipse(cr, 0.26, 0.73, 0.2, 0.27, 0, 2 * kPi);
      break;
    case 'a':
      M(0.08, 0.52); Cc(0.16, 0.43, 0.4, 0.42, 0.4, 0.6); L(0.4, 1);
      M(0.4, 0.7); Cc(0.1, 0.66, 0.02, 0.8, 0.06, 0.92); Cc(0.12, 1.04, 0.34, 0.98, 0.4, 0.86);
      break;
    case 's':
      M(0.37, 0.5); Cc(0.3, 0.42, 0.04, 0.42, 0.05, 0.58); Cc(0.06, 0.7, 0.38, 0.7, 0.38, 0.85);
      Cc(0.38, 1.02, 0.08, 1.02, 0.02, 0.92);
      break;
    case 'e': case U'é':
      // No new sub-path here, so the crossbar's end at (0.44, 0.72) joins the arc's start at
      // (0.44, 0.73). The negative sweep of 5π/3 leaves the mouth of the e open.
      M(0.04, 0.72); L(0.44, 0.72); ellipse(cr, 0.24, 0.73, 0.2, 0.27, 0, -2 * kPi + kPi / 3, true);
      if (g == U'é') { M(0.18, 0.36); L(0.32, 0.22); }
      break;
    default: break;
  }
}

// Decodes only two-byte sequences led by 0xC3, giving U+00C0..U+00FF. For example, é as C3 A9
// gives 0xC0 + 0x29 = 0xE9. Any other byte becomes its own code point, as does a 0xC3 at the end
// of the string.
std::vector<char32_t> decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == 0xC3 && i + 1 < s.size()) out.push_back(char32_t(0xC0 + (static_cast<unsigned char>(s[++i]) & 0x3F)));
    else out.push_back(c);
  }
  return out;
}

}  // namespace

double hairlineWidth(const std::string& text, double cap) {
  double w = 0;
  for (char32_t g : decode(text)) w += advance(g) + 0.06;
  // Each glyph adds its advance plus a 0.06 gap, and the trailing gap is taken off. For example,
  // "Oi" is (0.88 + 0.28 - 0.06) · cap = 1.1 · cap.
  return (w - 0.06) * cap;
}

double hairlineText(cairo_t* cr, const std::string& text, double cx, double y, double cap, Col c) {
  const double w = hairlineWidth(text, cap);
  double x = cx - w / 2;
  cairo_save(cr);
  // Clears any path left by the caller, so the single stroke below draws only these glyphs.
  cairo_new_path(cr);
  for (char32_t g : decode(text)) {
    cairo_save(cr);
    // Moves the box top one capital above baseline y and scales to capital units. The per-glyph
    // save/restore keeps these moves from piling up.
    cairo_translate(cr, x, y - cap);
    cairo_scale(cr, cap, cap);
    glyph(cr, g, 0.045);
    cairo_restore(cr);
    x += (advance(g) + 0.06) * cap;
  }
  setCol(cr, c);
  // Uses 7% of the capital height, but never less than 0.7, so small lettering still shows.
  cairo_set_line_width(cr, std::max(0.7, cap * 0.07));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  return w;
}

}  // namespace art
