// Pieces of citrus as they lie on a table: wheels face-on or tilted, half wheels, wedges.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// Seeds and a little juice shine on a cut face of radius r at the origin.
void cutFaceDetails(cairo_t* cr, Rng& rng, double r) {
  for (int k = 0; k < 3; ++k) {
    double a = rng.range(0, 2 * kPi);
    cairo_save(cr);
    cairo_translate(cr, std::cos(a) * r * 0.42, std::sin(a) * r * 0.42);
    cairo_rotate(cr, a);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r * 0.06, 0, 2 * kPi);
    cairo_restore(cr);
    setCol(cr, hex("#fbf0c8"));
    cairo_fill(cr);
  }
  cairo_arc(cr, -r * 0.3, -r * 0.35, r * 0.18, 0, 2 * kPi);
  setCol(cr, hex("#ffffff"), 0.28);
  cairo_fill(cr);
}

}  // namespace

void citrusPiece(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, int kind, Col rind, Col flesh) {
  Placed local(cr, cx, cy, angle);
  switch (kind) {
    case 1: {  // a wheel lying tilted: its rind edge shows below the face
      double squash = rng.range(0.5, 0.68);
      cairo_save(cr);
      cairo_scale(cr, 1, squash);
      cairo_arc(cr, 0, r * 0.22, r, 0, 2 * kPi);
      cairo_restore(cr);
      setCol(cr, darken(rind, 0.18));
      cairo_fill(cr);
      cairo_save(cr);
      cairo_scale(cr, 1, squash);
      citrusSlice(cr, 0, 0, r, rind, flesh);
      cutFaceDetails(cr, rng, r);
      cairo_restore(cr);
      break;
    }
    case 2: {  // half a wheel, the cut side pale with pith
      cairo_save(cr);
      cairo_rectangle(cr, -r * 1.1, -r * 1.1, r * 2.2, r * 1.1);
      cairo_clip(cr);
      citrusSlice(cr, 0, 0, r, rind, flesh);
      cutFaceDetails(cr, rng, r);
      cairo_restore(cr);
      cairo_rectangle(cr, -r, -r * 0.04, r * 2, r * 0.1);
      setCol(cr, mix(rind, hex("#fbf4dc"), 0.6));
      cairo_fill(cr);
      break;
    }
    case 3: {  // a wedge seen from the side: a boat of rind with the flesh in it
      cairo_save(cr);
      cairo_scale(cr, 1, 0.62);
      cairo_arc(cr, 0, 0, r, 0, kPi);
      cairo_close_path(cr);
      cairo_restore(cr);
      fillRadial(cr, rind, 0, r * 0.2, r * 1.1, 0.35, 0.3);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_scale(cr, 1, 0.62);
      cairo_arc(cr, 0, 0, r * 0.86, 0, kPi);
      cairo_restore(cr);
      cairo_curve_to(cr, -r * 0.5, -r * 0.18, r * 0.5, -r * 0.18, r * 0.86, 0);
      cairo_close_path(cr);
      setCol(cr, hex("#fbf4dc"));
      cairo_fill(cr);
      cairo_save(cr);
      cairo_scale(cr, 1, 0.62);
      cairo_arc(cr, 0, 0, r * 0.76, 0, kPi);
      cairo_restore(cr);
      cairo_curve_to(cr, -r * 0.45, -r * 0.1, r * 0.45, -r * 0.1, r * 0.76, 0);
      cairo_close_path(cr);
      fillRadial(cr, flesh, 0, 0, r * 0.8, 0.3, 0.15);
      cairo_fill(cr);
      setCol(cr, hex("#fbf4dc"), 0.8);
      cairo_set_line_width(cr, std::max(0.6, r * 0.03));
      for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, k * r * 0.12, -r * 0.08);
        cairo_line_to(cr, k * r * 0.3, r * 0.4);
      }
      cairo_stroke(cr);
      break;
    }
    default:  // a wheel face-on
      citrusSlice(cr, 0, 0, r, rind, flesh);
      cutFaceDetails(cr, rng, r);
      break;
  }
}

}  // namespace art
