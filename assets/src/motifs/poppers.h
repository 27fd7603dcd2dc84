// Party poppers and large flat confetti.
#pragma once

#include "motifs.h"

namespace art {

// A popper that has gone off, `len` long, its mouth towards `angle`: a striped card cone with
// its pull string and a torn foil fringe round the mouth.
void paperPopper(cairo_t* cr, Rng& rng, double cx, double cy, double len, double angle, Col stripe, Col ground);
// A large flat piece of confetti (a disc or a slip) seen at an angle, about `s` across.
void flatConfetti(cairo_t* cr, Rng& rng, double x, double y, double s, Col c);

}  // namespace art
