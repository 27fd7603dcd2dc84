// Frame composition: variant layouts as segments and anchors along the band, the
// family table, and rendering one frame image.
#pragma once

#include "core/core.h"
#include "motifs/motifs.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

enum Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };

// A run of decoration along one side, from t0 to t1 (fractions of that side's length).
struct Seg {
  Side side;
  double t0, t1;
};

enum class Role { Corner, Crown, Base };

// A focal cluster: at (x, y), spreading between angles a0..a1 (radians, y down),
// reaching about `size` pixels.
struct Anchor {
  double x, y, a0, a1, size;
  Role role;
  bool main;
};

// A point of an outline and the unit direction pointing out of the shape there.
struct EdgePt {
  Pt p, out;
};

struct Layout {
  std::string variant;  // the variant's name, for families that lay a variant out their own way
  std::vector<Seg> segs;
  std::vector<Anchor> anchors;
  double thin = 1.0;         // band depth factor
  bool soft = false;         // Coins doux
  bool silhouette = false;   // À contre-jour
  bool pastel = false;       // Pastel
  bool flowers = false;      // Coins fleuris: flowers added to the corner clusters
  bool inverted = false;      // Inversé: the heavy band at the top instead of the bottom
  // The variant is Classique flipped left to right.
  bool mirrorOfClassique = false;
  bool classiqueSeed = false;  // drawn from Classique's seed (same design, other treatment)
  // Depth of each side's band (Top, Right, Bottom, Left) against the family's depth: the
  // classic frame is weighted towards its bottom left, so that its mirror and its reversed
  // form are other cards even where the band itself is symmetric.
  double sideDepth[4] = {1, 1, 1, 1};
  // Where a crown or a base may reach into the picture above or below its middle, as a
  // fraction of the height (0: no limit).
  double crownLimit = 0;
  double baseLimit = 0;  // the same from the bottom
};

Layout layoutFor(const std::string& variant, int w, int h);
bool isKnownVariant(const std::string& variant);

// Where a wedding invitation sets its text on a border image, as fractions of its width
// and height: left, top, right, bottom. The borders' motifs stay out of it.
constexpr double kTextColumn[4] = {0.2, 0.12, 0.8, 0.92};

struct FrameCtx {
  cairo_t* cr;
  int W, H;
  double u;  // pixels per unit at the reference width 900
  double D;  // band depth of the run being drawn (the frame's own depth for the clusters)
  Palette pal;
  const Layout* L;
  double Ds[4] = {0, 0, 0, 0};  // band depth of each side
  double sideD(Side s) const { return Ds[s] > 0 ? Ds[s] : D; }
  // A grid of cells about `cell` band depths across, laid over the whole frame so that the
  // runs meeting in a corner share its cells there.
  BandGrid grid(double cell) const;
  // The points along a side at depth `inset` from the edge, from t0 to t1, wobbling.
  std::vector<Pt> sideLine(const Seg& s, double inset, Rng& rng, double wobble) const;
  // The strip rectangle of a segment, `depth` deep from the edge.
  void segRect(const Seg& s, double depth, double& x, double& y, double& w, double& h) const;
  // Scene families put their landscape on the heavy side and their sky on the light one.
  Side heavy() const { return L && L->inverted ? Top : Bottom; }
  Side light() const { return L && L->inverted ? Bottom : Top; }
};

struct Family {
  std::string prefix;
  Palette pal;
  std::function<void(FrameCtx&, Rng&)> backdrop;  // optional, under everything
  std::function<void(FrameCtx&, const Seg&, Rng&)> seg;
  std::function<void(FrameCtx&, const Anchor&, Rng&)> anchor;
  // Where a partial run stops short of a corner. Strip families (`clipRuns`) are cut
  // clean at the run's end and closed with a border line across the strip, `runDepth`
  // band depths deep, rounded back to the edge; `cap` draws a designed end instead (a cluster, a bow), at the
  // run's end point `at`, `out` pointing away from the run.
  bool clipRuns = false;
  bool clipSides = true;  // false: side runs are rows of whole motifs that simply stop
  double runDepth = 1.0;
  double endEdge = 1.0;  // width of the line round a run's rounded end, against the usual (0: none)
  // Strip families whose band finishes itself across a cut end (a mosaic's border row): the
  // run is cut square there, with no rounded end, except in Coins doux.
  bool squareEnds = false;
  std::function<void(FrameCtx&, const Seg&, Pt at, double out, Rng&)> cap;
  // The ends are drawn after the runs' corners are joined, so that a cap lying over its band
  // near a corner is not covered by the band.
  bool endsOverJoins = false;
  // Partial runs that dissolve instead of being cut (night skies, surf): their cut ends, and
  // their inner edge too when `frayInner`, become a ragged soft outline of puffs about `fray`
  // band depths across, without a rim. `frayEdge` paints along that outline (each point with
  // its outward direction), once into the run before it dissolves (`inside`) and once over it,
  // for what lies beyond it (stars thinning out, spray).
  double fray = 0;
  bool frayInner = false;
  double frayTaper = 0;  // band depths over which a cut end thins out (0: rounded, as when cut)
  // Band depths a frayed end reaches past where the run is cut: the run draws its ground that
  // much further, so that what it loses to its soft edge it gains in length.
  double frayLonger = 0;
  double frayLongerSoft = 0;  // the same for Coins doux's long arms (0: as frayLonger)
  double fraySoftDepth = 0;   // band depths of Coins doux's arms where they fray (0: runDepth)
  std::function<void(FrameCtx&, const Seg&, const std::vector<EdgePt>&, bool inside, Rng&)> frayEdge;
  // À contre-jour: light caught on the rims of what stands against it, drawn after the
  // silhouettes so that it stays bright.
  std::function<void(FrameCtx&, const Anchor&, Rng&)> backlitRim;
  // Runs that shape their own ends (no clip, no border line) but still meet on the corner's
  // diagonal with their shares adding up to the whole, so that no seam lets the photo through.
  bool joinUnclipped = false;
  // Coins fleuris: the family's own flowers (or sprays) added around a corner cluster.
  std::function<void(FrameCtx&, const Anchor&, Rng&)> spray;
  // À contre-jour for families whose band is a sky: the light behind the run, drawn
  // under the silhouettes instead of turning dark with them.
  std::function<void(FrameCtx&, const Seg&, Rng&)> backlight;
  // How two strips meet at a corner: cut along the diagonal (a mitre, for patterns with
  // lines and tiles), blended across it (for skies and clouds that have no lines), or laid
  // one over the other (scenes whose sides are not the band of their top and bottom).
  enum class Join { Mitre, Blend, Overlap };
  Join join = Join::Mitre;
  bool warmBacklight = false;  // À contre-jour keeps the colours and lights their rims
  // That light: how wide the lit rim is (× the frame's unit), how much of it goes all round
  // against how much comes from above, and how strong its glow under the motifs is.
  struct Rim {
    double width = 2.5, around = 0.3, above = 0.9, ambient = 0.35, slope = 0.65, glow = 0.5;
    double tint[3] = {0.93, 0.84, 0.7};  // the warm cast of the lit motifs (red, green, blue)
    bool greens = false;  // leaves (greener than red) take a lighter cast than the flowers
  } rim;
  double depth = 0.14;    // band depth as a fraction of the width
  double shadow = 0.35;   // drop shadow opacity
  double grainAmount = 0.025;
};

const std::vector<Family>& families();
const Family* findFamily(const std::string& prefix);

// Renders one frame: the family's design in the named variant, at w × h.
// `seedKey` replaces the variant in the seed when given (older sets draw their own design).
Image renderFrame(const Family& f, const std::string& variant, int w, int h, const std::string& seedKey = "");
// A frame drawn from an explicit layout (`variant` names its seed).
Image renderLayout(const Family& f, const std::string& variant, const Layout& L, int w, int h);
// One cluster alone (corner pieces and ornaments): `corner` 0 top-left, 2 bottom-right.
Image renderCorner(const Family& f, int corner, int w, int h, const std::string& seedKey);

}  // namespace art
