// Deep space: moons in their phases, banded planets, comets and shooting stars.
#pragma once

#include "motifs.h"

namespace art {

// A moon `r` across its radius, `lit` of its face in light (0.5 half, 1 full), the light
// coming from `angle`: its face grey-gold with craters and seas, the dark part faint.
void phasedMoon(cairo_t* cr, Rng& rng, double cx, double cy, double r, double lit, double angle, Col c);
// A gas giant without a ring: bands across its disc, tilted by `tilt`, and a storm spot.
void bandedPlanet(cairo_t* cr, Rng& rng, double cx, double cy, double r, double tilt, Col a, Col b);
// A comet, its head at (x, y), its tail `len` long streaming towards `dir`, curving a little.
void comet(cairo_t* cr, double x, double y, double len, double dir, double bend, Col tint);
// A shooting star: a fine streak ending in a small bright star at (x, y), flying along `dir`.
void shootingStar(cairo_t* cr, double x, double y, double len, double dir, Col c);
// The light behind a dark disc `r` across: a thin bright crescent on its rim, widest
// towards `towards`, and a narrow corona round it.
void litRim(cairo_t* cr, double cx, double cy, double r, double towards, Col c);

}  // namespace art
