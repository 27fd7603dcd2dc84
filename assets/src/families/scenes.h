// The landscape families: scenes whose runs end in the landscape itself (a hill sloping
// down, a cloud thinning out) rather than being cut off.
#pragma once

#include "families/builders.h"

namespace art::table {

// How much of a run stands at `along` (x on the top and the bottom, y on the sides): 1 inside
// the run, easing down to 0 over `taper` at an end that stops short of a corner, 0 past it.
double runEnvelope(const FrameCtx& F, const Seg& s, double along, double taper);
// The same with a rounded end (a cloud's lobe) instead of a slope.
double runEnvelopeRound(const FrameCtx& F, const Seg& s, double along, double taper);

// A flight of `n` birds round c, each about `size` across.
void birds(cairo_t* cr, Rng& r, Pt c, double spread, double size, int n, Col ink);
// A sky along the top from x0 to x1, `deep` at most, ending in a bank of cloud whose rim is
// lit, with birds in it; `env` shapes its ends.
struct SkyColours {
  Col outer, middle, inner, cloud, rim, bird;
};
void skyBand(FrameCtx& F, Rng& r, double x0, double x1, double deep, const std::function<double(double)>& env,
             const SkyColours& k);

// A heap of clouds `w` wide round (cx, cy).
void cloudCluster(FrameCtx& F, Rng& r, double cx, double cy, double w, Col c);

Family savannaFamily();
Family mountainFamily();
Family winterFamily();

}  // namespace art::table
