// Acorns and the oak twigs that carry them.
#pragma once

#include "motifs.h"

namespace art {

// An acorn hanging from (x, y) along `angle`: the scaly cup, then the glossy nut, `len` long.
void acorn(cairo_t* cr, double x, double y, double len, double angle);
// An oak twig from (x, y) along `angle`, `len` long, with a leaf or two and a few acorns.
void acornSprig(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col leafC);

}  // namespace art
