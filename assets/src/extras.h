/*
 * Declares the art helpers that return SVG text for ornaments and ribbons, the ornament colour
 * list, and three Image renderers sized by width and height.
 */
#pragma once

#include "core/core.h"

#include <string>
#include <vector>

namespace art {

std::string ornamentSVG(const std::string& motif, const std::string& colour);  // 1000 × 1400
std::string ribbonSVG(const std::string& colour);
const std::vector<std::string>& ornamentColours();
Image renderLavender(int w, int h);
Image renderArabesque(int w, int h);
Image renderSatinRibbon(int w, int h);

}  // namespace art
