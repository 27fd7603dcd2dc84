// The builders the family table shares, and the groups of families it is made of.
#pragma once

#include "frame.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace art::table {

using BloomFn = std::function<void(cairo_t*, Rng&, double x, double y, double r, const Palette&, int idx)>;
using LeafFn = std::function<void(cairo_t*, Rng&, double x, double y, double len, double angle, const Palette&)>;
using SprinkleFn = std::function<void(FrameCtx&, Rng&, double x, double y, double s, double angle)>;
using StripFn = std::function<void(FrameCtx&, Rng&, double x, double y, double w, double h, Side side)>;
using MedalFn = std::function<void(FrameCtx&, Rng&, const Anchor&)>;

Palette pal(std::initializer_list<const char*> cs, const char* leafC, const char* accent, const char* dark,
            const char* glow = "#ffe2a8");

// A garland family: blooms and leaves along a vine, clusters of them at the anchors.
struct Botanical {
  BloomFn bloom;
  LeafFn leafFn;
  SprinkleFn sprinkle;       // occasional accent along the garland and in clusters
  double bloomEvery = 1.0;   // spacing of blooms along the vine, in band depths
  double leafEvery = 0.3;
  double sprinkleChance = 0.0;
  bool vine = true;
  // How the garland hangs along a side: on a wavy vine, draped in swags between knots
  // (each knot tied with a bow of `bow` colour), or as loose sprays with no stem at all.
  enum class Drape { Vine, Swag, Scatter };
  Drape drape = Drape::Vine;
  Col bow = hex("#f4e4c8");
  // Painted along each run before the garland (a wash of colour behind it).
  std::function<void(FrameCtx&, const Seg&, Rng&)> underlay;
  // Corner clusters made bigger or smaller than the garland's usual ones.
  double clusterScale = 1.0;
  // A corner's leaf fan reaches this far past the corner's angles on each side (negative:
  // it stays inside them), from a point `fanInset` cluster sizes in along the bisector.
  double fanOver = 0.1;
  double fanInset = 0.0;
  // Blooms along a vine at gaps varying by this fraction of bloomEvery either way (0: evenly
  // spaced). Last, so that the families' positional initialisers keep their meaning.
  double bloomJitter = 0.0;
};
Family botanical(const std::string& prefix, Palette p, Botanical b, double depth = 0.14);

// A strip family: `strip` fills each run's rectangle (clipped), `medal` draws the anchors.
Family panel(const std::string& prefix, Palette p, StripFn strip, MedalFn medal, double depth = 0.12,
             double trim = 1.0);
// A backlit sky across a strip: `outer` at its outer edge, `middle` at `midAt`, `inner` at the photo.
cairo_pattern_t* skyGradient(double x, double y, double w, double h, Side side, Col outer, double midAt, Col middle,
                             Col inner);
// That sky behind a run of foliage, from the edge to a wobbling line `innerDepth` in (the light
// of À contre-jour); `rectDepth` is how deep its gradient reaches. Returns the inner line.
std::vector<Pt> glowBand(FrameCtx& F, const Seg& s, Rng& r, double innerDepth, double wobble, double rectDepth,
                         Col outer, double midAt, Col middle, Col inner);
// The strip's rectangle filled with that sky.
void fillSky(cairo_t* cr, double x, double y, double w, double h, Side side, Col outer, double midAt, Col middle,
             Col inner);
// Stripes of `step` across the strip, along its length, the i-th in colour(i).
void bandStripes(cairo_t* cr, double x, double y, double w, double h, Side side, double step,
                 const std::function<Col(int)>& colour);
// The line along a strip's inner edge.
void trimLine(FrameCtx& F, double x, double y, double w, double h, Side side, Col c, double width);
// The line along a run's inner edge, stopping where it meets the inner edge of the run
// round the corner instead of crossing that band.
void innerEdgeLine(FrameCtx& F, const Seg& s, Col c, double width);
// A run's rectangle with the ends that stop short of the frame's edge moved to the nearest
// cuts of the grid, so that it holds whole cells.
void snapToGrid(const FrameCtx& F, const BandGrid& g, double& x, double& y, double& w, double& h);
// Where a medallion sits for an anchor: a little inside the corner, or at the middle of the edge.
Pt medalCentre(const FrameCtx& F, const Anchor& a, double r);

// Leaves fanned out from one point: leaf i of n at start + spread · i / (n − 1), turned by up
// to ±jitter, its length `size` times lenLo..lenHi (drawn in that order from the Rng).
void leafFan(FrameCtx& F, Rng& rng, const LeafFn& leafFn, Pt at, double start, double spread, int n, double size,
             double lenLo, double lenHi, double jitter);
// Visits points along the path from `start`, at gaps that `gap` draws afresh each time (as
// a hand sets plants: never at a steady step), with the path's direction there.
void walkAlong(const std::vector<Pt>& pts, double start, const std::function<double()>& gap,
               const std::function<void(Pt, double)>& visit);
BloomFn roseBloom(std::vector<int> styles = {0, 1, 2});
LeafFn plainLeaf(double width = 0.36);

// Butterflies ("papillons") over a butterfly garden in flower.
Family butterflyGarden(Palette p);

// The wedding garden ("mariage").
Family weddingGarden(Palette p);

// The round dots' halftone: a run's dots and ribbon, and a cluster of pop-art discs.
void dotsRun(FrameCtx& F, const Seg& s);
void dotsCluster(FrameCtx& F, const Anchor& a, Rng& r);

// The spice market ("safran"): a lattice band strewn with whole spices, bowls of ground spice.
Family spiceMarket(Palette p);

// Mediterranean tiles ("ceramique"): rows of whole azulejos, star tiles at the corners, plates.
Family mediterraneanTiles(Palette p);

// Hot-air balloons ("montgolfieres"): groups of balloons of several makes in an open sky.
Family hotAirBalloons();

// Shells ("coquillages"): finds on a strip of sand edged with lacy foam.
Family tideShells();

// The groups of the table, by kind of theme.
std::vector<Family> flowerFamilies();
std::vector<Family> natureFamilies();
std::vector<Family> celebrationFamilies();
std::vector<Family> patternFamilies();
std::vector<Family> tasteFamilies();

}  // namespace art::table
