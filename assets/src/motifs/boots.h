#pragma once
#include "core/core.h"

namespace art {
// A pair of football boots `len` long, toes along `angle`, soles down.
void footballBoots(cairo_t* cr, double cx, double cy, double len, double angle, Col upper, Col stripe);
}  // namespace art
