// Mediterranean tiles: one row of whole azulejos along each side, star tiles in the corners,
// a listel closing a row that stops, and painted plates with a lemon sprig at the clusters.
#include "families/builders.h"

#include <algorithm>

namespace art::table {

namespace {

// Does some run of the layout reach corner k (side k's start, side k - 1's end) along `side`?
bool reachesCorner(const Layout& L, Side side, bool atStart) {
  for (auto& g : L.segs)
    if (g.side == side && (atStart ? g.t0 <= 0 : g.t1 >= 1)) return true;
  return false;
}

// The rectangle of the stretch [a, b] along a side (in the direction its runs are drawn),
// `d` deep from its edge.
void stretch(const FrameCtx& F, Side s, double a, double b, double d, double& x, double& y, double& w, double& h) {
  switch (s) {
    case Top: x = a; y = 0; w = b - a; h = d; break;
    case Right: x = F.W - d; y = a; w = d; h = b - a; break;
    case Bottom: x = F.W - b; y = F.H - d; w = b - a; h = d; break;
    default: x = 0; y = F.H - b; w = d; h = b - a; break;
  }
}

void tileRun(FrameCtx& F, const Seg& s, Rng&) {
  cairo_t* cr = F.cr;
  const Layout& L = *F.L;
  const Col cobalt = F.pal.at(0), yellow = F.pal.at(1), sky = F.pal.at(2);
  const bool horiz = s.side == Top || s.side == Bottom;
  const double len = horiz ? F.W : F.H, D = F.sideD(s.side);
  const Side prev = Side((int(s.side) + 3) % 4), next = Side((int(s.side) + 1) % 4);
  const double Dp = F.sideD(prev), Dn = F.sideD(next);
  const int n = std::max(1, int(std::lround((len - Dp - Dn) / D)));
  const double tw = (len - Dp - Dn) / n, u0 = s.t0 * len, u1 = s.t1 * len;
  // The corner squares belong to the top and bottom rows, or to a side's row where no top or
  // bottom row reaches them.
  const bool ownStart = s.t0 <= 0 && (horiz || !reachesCorner(L, prev, false));
  const bool ownEnd = s.t1 >= 1 && (horiz || !reachesCorner(L, next, true));
  double x, y, w, h;
  auto cornerTile = [&](bool atStart) {
    double a = atStart ? 0 : len - Dn, b = atStart ? Dp : len;
    // The square's depth along the crossing side is that side's depth.
    stretch(F, s.side, a, b, D, x, y, w, h);
    starTile(cr, x, y, w, h, cobalt, yellow, sky);
  };
  if (ownStart) cornerTile(true);
  if (ownEnd) cornerTile(false);
  if (L.soft && (s.t0 > 0 || s.t1 < 1)) {
    // Coins doux: from the corner, tiles set on point, each smaller than the last.
    const bool fromStart = s.t0 <= 0;
    double at = fromStart ? Dp : len - Dn, sz = D * 0.8;
    const double stop = fromStart ? u1 : u0;
    while (sz > D * 0.3) {
      double half = sz * 0.7071;
      double cu = fromStart ? at + half : at - half;
      if (fromStart ? cu + half > stop + D * 0.3 : cu - half < stop - D * 0.3) break;
      stretch(F, s.side, cu, cu, D * 0.5, x, y, w, h);
      Pt c = horiz ? Pt{x, s.side == Top ? D * 0.5 : F.H - D * 0.5} : Pt{s.side == Left ? D * 0.5 : F.W - D * 0.5, y};
      cairo_save(cr);
      cairo_translate(cr, c.x, c.y);
      cairo_rotate(cr, kPi / 4);
      azulejo(cr, -sz / 2, -sz / 2, sz, sz, cobalt, yellow, sky);
      cairo_restore(cr);
      at = fromStart ? cu + half * 0.8 : cu - half * 0.8;
      sz *= 0.78;
    }
    return;
  }
  int first = n, last = -1;
  for (int k = 0; k < n; ++k) {
    double a = Dp + k * tw, b = a + tw;
    // Whole tiles only: a tile mostly inside the run is laid, the rest left out.
    if (a < u0 - 0.45 * tw || b > u1 + 0.45 * tw) continue;
    stretch(F, s.side, a, b, D, x, y, w, h);
    azulejo(cr, x, y, w, h, cobalt, yellow, sky);
    first = std::min(first, k);
    last = std::max(last, k);
  }
  // A row that stops short of a corner is closed by a narrow border tile.
  const double lw = D * 0.24;
  if (s.t0 > 0 && last >= first) {
    double a = Dp + first * tw;
    stretch(F, s.side, a - lw, a, D, x, y, w, h);
    tileListel(cr, x, y, w, h, cobalt, yellow);
  }
  if (s.t1 < 1 && last >= first) {
    double b = Dp + (last + 1) * tw;
    stretch(F, s.side, b, b + lw, D, x, y, w, h);
    tileListel(cr, x, y, w, h, cobalt, yellow);
  }
}

void plateCluster(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.6);
  Pt c = medalCentre(F, a, S * 0.3);
  const double pr = S * (a.role == Role::Corner ? (a.main ? 0.28 : 0.3) : 0.22);
  const Col lemon = hex("#f2d13a"), leafC = hex("#4f7a3a");
  // A lemon sprig tucked behind the plate, lying along the edge.
  auto sprig = [&](double dir) {
    Pt base = c + polar(pr * 0.7, dir);
    for (int k = -1; k <= 1; ++k) leaf(cr, base.x, base.y, pr * 0.75, dir + k * 0.45 + r.range(-0.1, 0.1), mix(leafC, darken(leafC, 0.3), r.uni()), 0.34);
    Pt l0 = base + polar(pr * 0.45, dir - 0.35), l1 = base + polar(pr * 0.62, dir + 0.25);
    wholeCitrus(cr, l0.x, l0.y, pr * 0.24, dir + 0.4, lemon, leafC);
    if (a.main || a.role != Role::Corner) wholeCitrus(cr, l1.x, l1.y, pr * 0.2, dir - 0.5, lemon, leafC);
  };
  if (a.role == Role::Corner) {
    sprig(a.a0 + 0.12);
    if (a.main) sprig(a.a1 - 0.12);
  } else {
    sprig(0.05);
    sprig(kPi - 0.05);
  }
  paintedPlate(cr, r, c.x, c.y, pr, F.pal.at(0), F.pal.at(1), F.pal.at(2));
}

}  // namespace

Family mediterraneanTiles(Palette p) {
  Family f;
  f.prefix = "ceramique";
  f.pal = p;
  f.depth = 0.11;
  f.shadow = 0.3;
  // Whole tiles end the rows: nothing is cut.
  f.clipRuns = false;
  f.seg = tileRun;
  f.anchor = plateCluster;
  return f;
}

}  // namespace art::table
