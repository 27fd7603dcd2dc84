// Sides of a frame in reading order, and which runs of a layout reach its corners: for
// families that draw their own corners and run ends.
#pragma once

#include "frame.h"

namespace art::table {

// A side in its reading order: u along it (the top and the bottom left to right, the left
// side upwards, the right side downwards), v in from the frame's edge.
Pt sidePt(const FrameCtx& F, Side s, double u, double v);
double sideLen(const FrameCtx& F, Side s);
// The corner (0 top left, clockwise) at the start or the end of a side in reading order,
// and the side met there.
int cornerAt(Side s, bool atEnd);
Side otherSideAt(Side s, bool atEnd);
// The run's stretch in reading order, and whether it reaches the corner at each end.
void readingSpan(const FrameCtx& F, const Seg& s, double& ua, double& ub, bool& ra, bool& rb);
// Some run of the layout on `side` reaches corner `corner`.
bool runReachesCorner(const FrameCtx& F, Side side, int corner);
// Both runs round corner k reach it.
bool cornerMeets(const FrameCtx& F, int k);

}  // namespace art::table
