// Sides of a frame in reading order, and the runs that reach its corners.
#include "families/sides.h"

namespace art::table {

Pt sidePt(const FrameCtx& F, Side s, double u, double v) {
  switch (s) {
    case Top: return {u, v};
    case Bottom: return {u, F.H - v};
    case Left: return {v, F.H - u};
    default: return {F.W - v, u};
  }
}
double sideLen(const FrameCtx& F, Side s) { return s == Top || s == Bottom ? F.W : F.H; }
// The corner (0 top left, clockwise) at the start or the end of a side in reading order.
int cornerAt(Side s, bool atEnd) {
  switch (s) {
    case Top: return atEnd ? 1 : 0;
    case Right: return atEnd ? 2 : 1;
    case Bottom: return atEnd ? 2 : 3;
    default: return atEnd ? 0 : 3;
  }
}
Side otherSideAt(Side s, bool atEnd) {
  switch (s) {
    case Top: return atEnd ? Right : Left;
    case Right: return atEnd ? Bottom : Top;
    case Bottom: return atEnd ? Right : Left;
    default: return atEnd ? Top : Bottom;
  }
}
// The run's stretch in reading order, and whether it reaches the corner at each end.
void readingSpan(const FrameCtx& F, const Seg& s, double& ua, double& ub, bool& ra, bool& rb) {
  const double L = sideLen(F, s.side);
  if (s.side != Bottom) {
    ua = s.t0 * L, ub = s.t1 * L, ra = s.t0 <= 0, rb = s.t1 >= 1;
  } else {
    ua = (1 - s.t1) * L, ub = (1 - s.t0) * L, ra = s.t1 >= 1, rb = s.t0 <= 0;
  }
}
bool runReachesCorner(const FrameCtx& F, Side side, int corner) {
  for (auto& o : F.L->segs) {
    if (o.side != side) continue;
    double ua, ub;
    bool ra, rb;
    readingSpan(F, o, ua, ub, ra, rb);
    if ((ra && cornerAt(side, false) == corner) || (rb && cornerAt(side, true) == corner)) return true;
  }
  return false;
}

// Both runs round corner k (0 top left, clockwise) reach it.
bool cornerMeets(const FrameCtx& F, int k) {
  static const Side a[4] = {Top, Top, Right, Bottom}, b[4] = {Left, Right, Bottom, Left};
  return runReachesCorner(F, a[k], k) && runReachesCorner(F, b[k], k);
}
}  // namespace art::table
