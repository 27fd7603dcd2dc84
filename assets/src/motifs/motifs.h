// Procedural motifs drawn with cairo. Each draws around a centre with a size in pixels;
// every random choice comes from the Rng handed in.
#pragma once

#include "../core/core.h"

#include <functional>

namespace art {

struct Pt {
  double x, y;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
inline Pt polar(double r, double a) { return {r * std::cos(a), r * std::sin(a)}; }

// Draws in a frame moved to (x, y) and turned by `angle`; the previous state comes back
// when the scope ends.
class Placed {
 public:
  Placed(cairo_t* cr, double x, double y, double angle) : cr_(cr) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
  }
  ~Placed() { cairo_restore(cr_); }
  Placed(const Placed&) = delete;
  Placed& operator=(const Placed&) = delete;

 private:
  cairo_t* cr_;
};

// Shading helpers
void fillRadial(cairo_t* cr, Col base, double cx, double cy, double r, double light = 0.35, double shade = 0.3);
void fillLinear(cairo_t* cr, Col a, Col b, double x0, double y0, double x1, double y1);

// Flora

// A ring of petals round a centre: petal i points at rot + (i + offset) · 2π / n, turned by
// up to ±angleJitter and `len` scaled by lenLo..lenHi (drawn in that order from the Rng).
struct PetalRing {
  int n = 5;
  double len = 1, width = 1, tip = 0.8;
  double rot = 0, offset = 0;
  double angleJitter = 0, lenLo = 1, lenHi = 1;
};
// Traces each petal of the ring in turn and calls `paint` (with its angle and length) to fill it.
void petalRing(cairo_t* cr, Rng& rng, double cx, double cy, const PetalRing& ring,
               const std::function<void(double angle, double len)>& paint);
void rose(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c, int style);
void bud(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c, Col leaf);
void flower(cairo_t* cr, Rng& rng, double cx, double cy, double r, int petals, Col petal, Col centre,
            double roundness = 0.6, double angle = 0);
void peony(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
void orchid(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
void hibiscus(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c);
void lavenderSprig(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem);
void leaf(cairo_t* cr, double x, double y, double len, double angle, Col c, double width = 0.36, bool vein = true);
void mapleLeaf(cairo_t* cr, double x, double y, double r, double angle, Col c);
void oakLeaf(cairo_t* cr, double x, double y, double len, double angle, Col c);
void fern(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void monstera(cairo_t* cr, double x, double y, double len, double angle, Col c);
void palmLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void grassTuft(cairo_t* cr, Rng& rng, double x, double y, double h, Col c);
void wildflowerStem(cairo_t* cr, Rng& rng, double x, double y, double h, double angle, Col bloom, Col stem);
void berryCluster(cairo_t* cr, Rng& rng, double x, double y, double r, Col c);
void eucalyptus(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void bambooStalk(cairo_t* cr, Rng& rng, double x, double y0, double y1, double wdt, Col c);
void pineTree(cairo_t* cr, Rng& rng, double x, double base, double h, Col c, bool snow);
void acacia(cairo_t* cr, Rng& rng, double x, double base, double h, Col c);
void mushroom(cairo_t* cr, double x, double y, double r, Col cap);
// The traveller's palm (ravinala): a flat fan of paddle leaves on long stalks over a trunk.
// `spread` is the fan's opening angle, centred on the vertical.
void travellersPalm(cairo_t* cr, Rng& rng, double x, double base, double h, Col leafC, double spread = kPi - 0.5);

// Watercolour: a wash of thin pigment (an oval rx × ry turned by `angle`) with a wet edge,
// pooling at its rim and sometimes a bloom; blossoms and leaves made of such washes; a
// spatter of drops round (x, y).
void watercolourWashBlob(cairo_t* cr, Rng& rng, double x, double y, double rx, double ry, double angle, Col c,
                         double strength = 1.0);
void watercolourBlossom(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c, int petals);
void watercolourLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void watercolourSplatter(cairo_t* cr, Rng& rng, double x, double y, double r, Col c);

// A smooth curve through points; `visit` is called at even spacing with position and tangent.
void vinePath(cairo_t* cr, const std::vector<Pt>& pts, double width, Col c);
void alongPath(const std::vector<Pt>& pts, double spacing, double offset,
               const std::function<void(Pt, double angle, int index)>& visit);
void tendril(cairo_t* cr, double x, double y, double r, double angle, Col c, double width);

// A smooth closed outline through the points (Catmull-Rom).
void smoothClosedPath(cairo_t* cr, const std::vector<Pt>& pts);

// Animals of the savanna, whole bodies standing with their feet on `ground` at x, about
// `h` tall, facing right unless `faceLeft`, in one flat colour with a lighter ear or face.
enum class SavannaAnimal { Giraffe, Elephant, Zebra, Lion, Rhinoceros };
void savannaAnimal(cairo_t* cr, Rng& rng, SavannaAnimal kind, double x, double ground, double h, bool faceLeft, Col c);
// Its length from tail to nose, in heights.
double savannaAnimalLength(SavannaAnimal kind);
// A stag of the mountain woods, drawn the same way.
void deer(cairo_t* cr, Rng& rng, double x, double ground, double h, bool faceLeft, Col c);

// Sport: a ball of `kind` 0 football, 1 basketball, 2 tennis, radius r; a trophy and a
// medal on its ribbon, `s` their height.
void sportBall(cairo_t* cr, double cx, double cy, double r, double angle, int kind);
void trophy(cairo_t* cr, double cx, double cy, double s);
void medal(cairo_t* cr, double cx, double cy, double s, double angle, Col ribbon);

// Food: a bistro cup on its saucer, a croissant, a cupcake, a whole lemon or orange with a
// leaf; `s` their width.
void bistroCup(cairo_t* cr, double cx, double cy, double s, bool steam);
void croissant(cairo_t* cr, double cx, double cy, double s, double angle);
void cupcake(cairo_t* cr, Rng& rng, double cx, double cy, double s, Col frosting, Col wrapper);
void wholeCitrus(cairo_t* cr, double cx, double cy, double r, double angle, Col skin, Col leafC);

// Woodland creatures, `s` their size: a hedgehog and a sitting fox (facing right unless
// `faceLeft`), a ladybird and a bee (turned by `angle`), a perching owl.
void hedgehog(cairo_t* cr, Rng& rng, double cx, double cy, double s, bool faceLeft);
void ladybird(cairo_t* cr, double cx, double cy, double s, double angle);
void bee(cairo_t* cr, double cx, double cy, double s, double angle);
void owl(cairo_t* cr, double cx, double cy, double s);
void fox(cairo_t* cr, double cx, double cy, double s, bool faceLeft);

// Birds and tokens: a white dove with an olive sprig (`s` its length), two linked
// wedding rings (`s` across).
void dove(cairo_t* cr, double cx, double cy, double s, bool faceLeft);
void weddingRings(cairo_t* cr, double cx, double cy, double s, double angle);
// Tropical birds, `s` their height: a perching macaw (feet at about cy + 0.2 s), a flamingo
// on one leg (feet at cy + 0.5 s); and a clownfish `s` long.
void parrot(cairo_t* cr, double cx, double cy, double s, bool faceLeft);
void flamingo(cairo_t* cr, double cx, double cy, double s, bool faceLeft);
void tropicalFish(cairo_t* cr, double cx, double cy, double s, double angle, bool faceLeft);

// Climbing roses: a bloom `r` across of one of three kinds (0 open from the front, 1 turned
// aside, 2 a half-open cup), and a rose leaf of three or five serrated leaflets `len` long.
void climbingRose(cairo_t* cr, Rng& rng, double x, double y, double r, Col c, Col leafC, int kind);
void roseLeafSpray(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);

// Creatures and objects
void butterfly(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col a, Col b);
void heart(cairo_t* cr, double cx, double cy, double s, double angle, Col c, bool shaded = true);
void star(cairo_t* cr, double cx, double cy, double r, int points, double inner, double angle, Col c);
void sparkle(cairo_t* cr, double cx, double cy, double r, Col c);
void snowflake(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
void balloon(cairo_t* cr, double cx, double cy, double r, Col c, double stringLen);
void hotAirBalloon(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col a, Col b);
void cloud(cairo_t* cr, double cx, double cy, double r, Col c);
void cloudBank(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
void peacockFeather(cairo_t* cr, Rng& rng, double x, double y, double len, double angle);
void peacock(cairo_t* cr, Rng& rng, double x, double y, double s, bool faceLeft);
void scallopShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
void spiralShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
void starfish(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
void citrusSlice(cairo_t* cr, double cx, double cy, double r, Col rind, Col flesh);
void macaron(cairo_t* cr, double cx, double cy, double r, double angle, Col c, Col fill);
void musicNote(cairo_t* cr, double x, double y, double s, double angle, Col c, int kind);
void trebleClef(cairo_t* cr, double x, double y, double s, Col c);
// Instruments, `s` their length, turned by `angle` (0: the violin and guitar stand with the
// neck up, the trumpet lies with its bell to the right).
void violin(cairo_t* cr, double cx, double cy, double s, double angle);
void guitar(cairo_t* cr, double cx, double cy, double s, double angle);
void trumpet(cairo_t* cr, double cx, double cy, double s, double angle);
void ribbonBow(cairo_t* cr, double cx, double cy, double s, double angle, Col c);
void pennant(cairo_t* cr, double x, double y, double s, double angle, Col c);
void compassRose(cairo_t* cr, double cx, double cy, double r, Col c, Col d);
void stamp(cairo_t* cr, Rng& rng, double cx, double cy, double w, double h, double angle, Col paper, Col ink);
// A rocket `s` long, nose up at angle 0, its flame behind it.
void rocket(cairo_t* cr, double cx, double cy, double s, double angle);
void moon(cairo_t* cr, double cx, double cy, double r, Col c);
void planet(cairo_t* cr, double cx, double cy, double r, Col c, Col ring);
void sun(cairo_t* cr, double cx, double cy, double r, Col c, int rays);
// A bohemian sun: slender rays long and short round a disc ringed with dots.
void bohoSun(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
void decoFan(cairo_t* cr, double cx, double cy, double r, double angle, Col line, Col fill);
void confettiPiece(cairo_t* cr, Rng& rng, double x, double y, double s, Col c);
// Party confetti of clear shapes (discs, twisted squares, stars, short curls), `s` across.
// A tiered birthday cake with candles and a party popper bursting, `s` their size.
void birthdayCake(cairo_t* cr, Rng& rng, double cx, double cy, double s, Col icing);
void partyPopper(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle);
void confettiShape(cairo_t* cr, Rng& rng, double x, double y, double s, Col c);
// A paper streamer curling in loops along a path, `amp` the size of its loops.
void serpentine(cairo_t* cr, const std::vector<Pt>& path, double amp, double period, double width, Col c);
void pampas(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void lantern(cairo_t* cr, double cx, double cy, double s, Col metal, Col glow);

// Strip painters: fill the rectangle (x, y, w, h) with a pattern; `vertical` when the
// strip runs down a side.
void stainedGlass(cairo_t* cr, Rng& rng, double x, double y, double w, double h, const Palette& p, double cell);
void laceBand(cairo_t* cr, Rng& rng, double x, double y, double w, double h, bool vertical, int side, Col c);
void tileBand(cairo_t* cr, Rng& rng, double x, double y, double w, double h, double tile, const Palette& p);
// A grid laid over the whole frame so that runs meeting in a corner share its cells: `xs` and
// `ys` are the cuts across the width and the height.
struct BandGrid {
  std::vector<double> xs, ys;
};
// Cuts along a length whose two end squares (d0 and d1 deep) hold whole cells of about
// `cell`, the stretch between them cells of nearly the same size.
std::vector<double> gridCuts(double len, double d0, double d1, double cell);
// Glazed tiles in the cells of the grid that meet the rectangle.
void tileBand(cairo_t* cr, const BandGrid& g, double x, double y, double w, double h, const Palette& p);
void mosaicBand(cairo_t* cr, Rng& rng, double x, double y, double w, double h, double cell, const Palette& p);
void weaveBand(cairo_t* cr, Rng& rng, double x, double y, double w, double h, bool vertical, const Palette& p);
void lambaStripes(cairo_t* cr, double x, double y, double w, double h, bool vertical, const Palette& p);
// Halftone dots on a frame-wide lattice `sx` by `sy` apart, shrinking over `depth` from the edge.
void dotsBand(cairo_t* cr, double x, double y, double w, double h, int side, double depth, double sx, double sy,
              const Palette& p);
// Low-poly triangles in the cells of the grid that meet the rectangle, white lines between them.
void lowPolyBand(cairo_t* cr, const BandGrid& g, double x, double y, double w, double h, const Palette& p);
void moorishBand(cairo_t* cr, double x, double y, double w, double h, double cell, const Palette& p);
void starField(cairo_t* cr, Rng& rng, double x, double y, double w, double h, double density, Col c);
void waveBand(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int side, const Palette& p);
void awning(cairo_t* cr, double x, double y, double w, double h, Col a, Col b);
// A wrought-iron balustrade along a strip: two rails, bars and pairs of C-scrolls between
// them; `side` as for laceBand (0 top, 1 right, 2 bottom, 3 left), the outer rail at the edge.
void ironRailing(cairo_t* cr, double x, double y, double w, double h, int side, Col iron);

}  // namespace art
