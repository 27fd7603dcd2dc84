// Hand-drawn hairline lettering for the few names a frame carries (the constellations').
#pragma once

#include "motifs.h"

#include <string>

namespace art {

// Writes `text` (lower-case letters, a few capitals and é, UTF-8) in a fine upright hand,
// centred on (cx, baseline y), its capitals `cap` tall, stroked in `c`. Returns its width.
double hairlineText(cairo_t* cr, const std::string& text, double cx, double y, double cap, Col c);
// The width `text` would take.
double hairlineWidth(const std::string& text, double cap);

}  // namespace art
