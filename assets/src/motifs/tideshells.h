// Large shells drawn in the round for the shell frames, each lying in its own soft shadow,
// and the lacy foam the last wave leaves at the water's edge.
#pragma once

#include "motifs.h"

#include <vector>

namespace art {

// A soft shadow on the sand under a find: an ellipse `rx` × `ry` turned by `angle`, fading out.
void sandShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha);
// A cockle seen from above, `r` its radius: ribs lit on one flank and shaded on the other,
// bands of colour growing out from the hinge, a domed highlight. `angle` 0: hinge down.
void modelledCockle(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c);
// A moon snail seen from above: a glossy spiral of whorls round a dark mouth, `r` its radius.
void moonSnail(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c);
// The broken lace of foam along the water's edge: `edge` the wave's reach on the sand,
// `sea` pointing from the sand to the water. The foam is a broken white rim with a net of
// bubbles behind it thinning out over a film of water, `depth` deep.
void foamLace(cairo_t* cr, Rng& rng, const std::vector<Pt>& edge, Pt sea, double depth);
// The same along a curved edge, `seas` the way to the water at each of its points.
void foamLace(cairo_t* cr, Rng& rng, const std::vector<Pt>& edge, const std::vector<Pt>& seas, double depth);

}  // namespace art
