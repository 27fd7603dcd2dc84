// What the tide leaves on the sand: more shells, sand dollars, seaweed and pebbles.
#pragma once

#include "motifs.h"

namespace art {

// A cowrie seen from above: a glossy egg with a speckled back and a pale rim.
void cowrie(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c);
// A conch: pointed spire, a big body whorl with knobs and a flared pink lip, `r` half its length.
void conch(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
// A slender auger: a long cone of many whorls, `r` half its length.
void augerShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
// A sand dollar: a pale disc with its five-petalled flower.
void sandDollar(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
// A strand of seaweed lying on the sand from (x, y) along `angle`, with a few side fronds.
void seaweed(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
// A smooth pebble.
void pebble(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);

}  // namespace art
