// The reef and the rock pool: branching coral and a shore crab.
#pragma once

#include "motifs.h"

namespace art {

// A branching coral growing from (x, y) towards `angle`, about `size` tall.
void coral(cairo_t* cr, Rng& rng, double x, double y, double size, double angle, Col c);
// A shore crab seen from above, `r` half its width, its claws forward along `angle`.
void crab(cairo_t* cr, double cx, double cy, double r, double angle, Col c);

}  // namespace art
