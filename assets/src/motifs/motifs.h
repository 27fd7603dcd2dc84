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
// The garden peony three-quarters, `r` its radius: a deep cup of ruffled guard petals round
// a dome of crumpled petals. Its round bud on a stalk (turned by `angle`, the stalk down at
// 0) and its three-lobed leaf.
void gardenPeony(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
void peonyBud(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c, Col leafC);
// `underside`: the leaf turned over, its matt pale back and raised veins showing.
void peonyLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c, bool underside = false);
void orchid(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
void hibiscus(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c);
// A lavender stem from its foot at (x, y), growing along angle − π/2: kind 0 true lavender
// (whorls apart), 1 lavandin (a long dense spike), 2 French lavender (a plump head with
// bracts like ears); `leaves` adds narrow grey leaves at its foot. Raffia twine tied round
// a bunch, `s` across, the bunch running along angle − π/2.
void lavenderStem(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem, int kind,
                  bool leaves);
// The same stem shaped by hand: `bow` (in lengths, signed: + bows towards the stem's right)
// in place of its own, the head starting from `spikeFrom` along it (0: its own), and a
// stalk that tapers from its foot.
struct StemShape {
  double bow = 0, spikeFrom = 0;
};
void lavenderStem(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem, int kind,
                  bool leaves, const StemShape& shape);
void raffiaTie(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col c);
void leaf(cairo_t* cr, double x, double y, double len, double angle, Col c, double width = 0.36, bool vein = true);
void mapleLeaf(cairo_t* cr, double x, double y, double r, double angle, Col c);
void oakLeaf(cairo_t* cr, double x, double y, double len, double angle, Col c);
void fern(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void monstera(cairo_t* cr, double x, double y, double len, double angle, Col c);
void palmLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
// Graphic tropical leaves, flat: a monstera whose slits show `slit` (the dark of a leaf
// beneath, never the photo), a fan palm, a banana blade and an elephant's-ear leaf, `len`
// from the stalk to the tip along `angle`.
void graphicMonstera(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c, Col slit);
void fanPalm(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void bananaLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void arrowLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void grassTuft(cairo_t* cr, Rng& rng, double x, double y, double h, Col c);
void wildflowerStem(cairo_t* cr, Rng& rng, double x, double y, double h, double angle, Col bloom, Col stem);
// The cottage border. An open rambling rose face-on, `r` its radius; a rose leaf of five
// toothed leaflets `len` long along `angle`; spikes growing from their foot at (x, y) along
// angle - pi/2: foxglove bells, delphinium florets, hollyhock cups.
void ramblerRose(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
void roseLeaflets(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void foxglove(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem);
void delphinium(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem);
void hollyhock(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col bloom, Col stem);
// Clipped box: a hedge block from x0 to x1 between top and foot, a ball of radius `rad`, a
// cone `h` tall standing on `foot`; a stone urn of planting `h` tall standing on `foot`.
void clippedHedge(cairo_t* cr, Rng& rng, double x0, double x1, double top, double foot, Col c);
void topiaryBall(cairo_t* cr, Rng& rng, double cx, double cy, double rad, Col c);
void topiaryCone(cairo_t* cr, Rng& rng, double cx, double foot, double h, Col c);
void gardenUrn(cairo_t* cr, Rng& rng, double cx, double foot, double h, Col stone, Col leafC, Col bloom);
void berryCluster(cairo_t* cr, Rng& rng, double x, double y, double r, Col c);
void eucalyptus(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void bambooStalk(cairo_t* cr, Rng& rng, double x, double y0, double y1, double wdt, Col c);
void pineTree(cairo_t* cr, Rng& rng, double x, double base, double h, Col c, bool snow);
void mushroom(cairo_t* cr, double x, double y, double r, Col cap);
// The traveller's palm (ravinala): a flat fan of paddle leaves on long stalks over a trunk.
// `spread` is the fan's opening angle, centred on the vertical.
void travellersPalm(cairo_t* cr, Rng& rng, double x, double base, double h, Col leafC, double spread = kPi - 0.5);

// Watercolour. One glaze: the path that `shape` traces (in the caller's space) painted as a
// wash of c that dries with a darker rim, an uneven middle, perhaps a bloom, and grain.
struct Glaze {
  double strength = 1.0;     // how much pigment
  double rim = 1.0;          // how strongly it pools at the rim
  double bloom = 0.35;       // the chance of a bloom
  double bloomDepth = 0.5;   // how much pigment a bloom pushes out of its middle
  double floor = 0.0;        // the least opacity inside the shape (a wash that must not haze)
  double granulation = 1.0;
  double rag = 1.0;          // how far the wet edge wanders from the shape
  double soft = 1.0;         // how soft the dried edge is
  double uneven = 1.0;       // patchiness of the middle
  double gradient = 0.5;     // pigment settled towards one side
  bool multiply = true;      // glazes darken where they overlap
  double feather = 0.0;      // pixels over which the edge melts into the paper (0: a dried edge)
  // The colour at a point of the page (device pixels) where the wash changes colour wet in
  // wet along its length; unset, the glaze is all one colour.
  std::function<Col(double x, double y)> colourAt;
};
void wetGlaze(cairo_t* cr, Rng& rng, const std::function<void(cairo_t*)>& shape, Col c, const Glaze& g = {});
// A wash of an oval rx × ry turned by `angle`; blossoms, loose roses, leaves, sprigs of small
// leaves and berries made of glazes; a spatter of drops round (x, y).
void watercolourWashBlob(cairo_t* cr, Rng& rng, double x, double y, double rx, double ry, double angle, Col c,
                         double strength = 1.0);
void watercolourBlossom(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c, int petals);
void watercolourRose(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
void watercolourLeaf(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void watercolourSprig(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c, Col berry);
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
enum class SavannaAnimal { Giraffe, Elephant, Zebra, Lion, Rhinoceros, Antelope, Calf };
void savannaAnimal(cairo_t* cr, Rng& rng, SavannaAnimal kind, double x, double ground, double h, bool faceLeft, Col c);
// Its length from tail to nose, in heights.
double savannaAnimalLength(SavannaAnimal kind);
// An umbrella thorn `h` tall whose flat crown is `spread` heights wide, standing at x on `base`.
// `clump` caps the size of its clumps of leaves, so that a tall near tree keeps a crown of
// many small clumps.
void umbrellaAcacia(cairo_t* cr, Rng& rng, double x, double base, double h, double spread, Col c, double clump = 1e9);
// A low evening sun, a disc in two close rings of light.
void lowSun(cairo_t* cr, double cx, double cy, double r, Col c);
// Winter: a fir bough from (x, y) `len` long along `angle`, bending down by `droop`, snow along
// its top; a pine cone `s` long hanging along `angle`; a perching robin `s` long.
void snowyBough(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, double droop, Col needles);
void pineCone(cairo_t* cr, double x, double y, double s, double angle);
// A long spruce bough: a drooping branch with side shoots, short needles in three greens,
// snow in clumps on top.
void spruceSpray(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, double droop, Col needles);
// A spruce's trunk from y0 to y1 round x, w0 wide at its foot and w1 at its top, its bark in
// plates and lit on the side away from the frame's edge (`left`: the trunk stands at the left).
void spruceTrunk(cairo_t* cr, Rng& rng, double x, double y0, double y1, double w0, double w1, bool left);
// A spruce `h` tall in tiers of drooping, snow-laden boughs.
void snowySpruce(cairo_t* cr, Rng& rng, double x, double base, double h, Col c);
void robin(cairo_t* cr, double cx, double cy, double s, bool faceLeft);
// A stag of the mountain woods, drawn the same way.
void deer(cairo_t* cr, Rng& rng, double x, double ground, double h, bool faceLeft, Col c);

// Sport: a ball of `kind` 0 football, 1 basketball, 2 tennis, 3 volleyball, radius r; a trophy and a
// medal on its ribbon, `s` their height.
void sportBall(cairo_t* cr, double cx, double cy, double r, double angle, int kind);
void trophy(cairo_t* cr, double cx, double cy, double s);
// A rugby ball `len` long along `angle`; a corner flag on its post, `h` tall, standing at
// (x, y) and leaning by `lean`.
void rugbyBall(cairo_t* cr, double cx, double cy, double len, double angle);
void cornerFlag(cairo_t* cr, double x, double y, double h, double lean, Col a, Col b);
// A tennis racket `len` long, head up at angle 0; a goal `w` × `h` standing on `base`; three
// strokes trailing behind a ball of radius r moving along `dir`.
void tennisRacket(cairo_t* cr, double cx, double cy, double len, double angle, Col frame);
void goalNet(cairo_t* cr, double cx, double base, double w, double h);
void motionLines(cairo_t* cr, double cx, double cy, double r, double dir, Col c);
void medal(cairo_t* cr, double cx, double cy, double s, double angle, Col ribbon);

// Food: a bistro cup on its saucer, a croissant, a cupcake, a whole lemon or orange with a
// leaf; `s` their width.
void bistroCup(cairo_t* cr, double cx, double cy, double s, bool steam);
void croissant(cairo_t* cr, double cx, double cy, double s, double angle);
void cupcake(cairo_t* cr, Rng& rng, double cx, double cy, double s, Col frosting, Col wrapper);
void wholeCitrus(cairo_t* cr, double cx, double cy, double r, double angle, Col skin, Col leafC);
// The pastry shop: a macaron of radius r in `pose` 0 side on, 1 tipped towards the eye, 2
// from above; a strawberry tartlet and a meringue kiss `s` across, an éclair `len` long, a
// pair of cherries `s` tall, a two-tier cake stand `s` tall on `base`; a strip of paper lace
// `depth` deep along +x from (x, y), its scallops towards +y when `downward`.
void macaronPose(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col c, Col filling, int pose);
void tartlet(cairo_t* cr, Rng& rng, double cx, double cy, double s);
void eclair(cairo_t* cr, double cx, double cy, double len, double angle, Col glaze);
void meringueKiss(cairo_t* cr, double cx, double cy, double s, Col c);
void cherryPair(cairo_t* cr, double cx, double cy, double s, double angle);
void cakeStand(cairo_t* cr, double cx, double base, double s, Col plate);
void doilyEdge(cairo_t* cr, double x, double y, double len, double depth, bool downward, Col paper, Col under);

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

// A butterfly garden's flowers. A buddleia spray from its foot at (x, y) `len` long along
// `angle`, bowed sideways by `bend` (a fraction of its length), its cone of florets in
// `bloom`; a clover head on its stalk with a trefoil leaf; a trefoil leaf `s` across; a
// cosmos of radius r tipped by `tilt` (0 face-on .. 1 edge-on) along `turn`; a coneflower
// seen from the side, its stalk towards angle + π/2.
void buddleiaSpray(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, double bend, Col bloom,
                   Col stem);
void cloverHead(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col head, Col stem);
void trefoil(cairo_t* cr, Rng& rng, double x, double y, double s, double angle, Col c);
void cosmosBloom(cairo_t* cr, Rng& rng, double cx, double cy, double r, double tilt, double turn, Col petal);
void coneflower(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, Col petal);

// Climbing roses: a bloom `r` across of one of three kinds (0 open from the front, 1 turned
// aside, 2 a half-open cup), and a rose leaf of three or five serrated leaflets `len` long.
void climbingRose(cairo_t* cr, Rng& rng, double x, double y, double r, Col c, Col leafC, int kind);
void roseLeafSpray(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);

// Creatures and objects
// A butterfly of a random species and view.
void butterfly(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col a, Col b);
// A heart `s` across drawn flat, of `kind` 0 matte, 1 stitched, 2 open, 3 nested, 4 paper lace.
void valentineHeart(cairo_t* cr, double cx, double cy, double s, double angle, Col c, int kind);
// species 0 swallowtail, 1 monarch, 2 morpho, 3 small blue, 4 brimstone, 5 peacock; view 0 open, 1 three-quarter, 2 side.
// `outline` weighs the wings' outlines (1: the usual ink line, less: softer).
void butterflySpecies(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, int species, int view, Col a,
                      Col b, double outline = 1.0);
void star(cairo_t* cr, double cx, double cy, double r, int points, double inner, double angle, Col c);
void sparkle(cairo_t* cr, double cx, double cy, double r, Col c);
void snowflake(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
// A snow crystal in `c` over an outline of `rim`; style 0 fern, 1 plate, 2 stellar, 3 sector.
void crystalFlake(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c, Col rim, int style);
// A fleck of snow: a dot of `c` ringed with `rim`.
void snowSparkle(cairo_t* cr, double cx, double cy, double r, Col c, Col rim);
// A bank of packed snow over the points, lumps about r across, its shadow in `shade`
// on the side `inward` points to.
void snowDrift(cairo_t* cr, Rng& rng, const std::vector<Pt>& lumps, double r, Col c, Col shade, Pt inward);
void balloon(cairo_t* cr, double cx, double cy, double r, Col c, double stringLen);
// A bunch of n balloons tied at `knot`, fanned over `spread` radians round the direction `up`,
// about r in radius on strings about `len` long, coloured from `colours` starting at `first`.
void balloonBunch(cairo_t* cr, Rng& rng, Pt knot, double up, double spread, int n, double r, double len,
                  const std::vector<Col>& colours, int first);
void cloud(cairo_t* cr, double cx, double cy, double r, Col c);
void cloudBank(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col c);
// A peacock feather from its quill at (x, y) to its tip `len` along `angle`; `width` narrows
// or widens its vane.
void peacockFeather(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, double width = 1.0);
// A round gold brooch set with a turquoise and seed pearls, `s` across; one seed pearl.
void peacockBrooch(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle);
void seedPearl(cairo_t* cr, double cx, double cy, double r);
void scallopShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
void spiralShell(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
void starfish(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
void citrusSlice(cairo_t* cr, double cx, double cy, double r, Col rind, Col flesh);
// A piece of citrus: kind 0 a wheel face-on, 1 a wheel lying tilted, 2 half a wheel, 3 a wedge.
void citrusPiece(cairo_t* cr, Rng& rng, double cx, double cy, double r, double angle, int kind, Col rind, Col flesh);
void trebleClef(cairo_t* cr, double x, double y, double s, Col c);
// Instruments, `s` their length, turned by `angle` (0: the violin stands with the neck up,
// the trumpet lies with its bell to the right).
void violin(cairo_t* cr, double cx, double cy, double s, double angle);
void trumpet(cairo_t* cr, double cx, double cy, double s, double angle);
// A flute or a clarinet `s` long, lying along `angle`.
void woodwind(cairo_t* cr, double cx, double cy, double s, double angle, bool clarinet);
// Engraved music in a staff's own frame: x along the staff from 0 to `len`, the five lines
// at y = -2 sp .. 2 sp (drawn by the caller), `sp` apart; a clef at its start and a final
// double bar at its end when asked.
void staffMusic(cairo_t* cr, Rng& rng, double len, double sp, Col ink, Col paper, bool clef, bool finalBar);
// A loose page of a score, w × h, turned by `angle`, one corner curling.
void scorePage(cairo_t* cr, Rng& rng, double cx, double cy, double w, double h, double angle, Col paper, Col ink);
// A violin bow `s` long, the frog at the left at angle 0.
void violinBow(cairo_t* cr, double cx, double cy, double s, double angle);
// A gold-rimmed roundel of radius r with a clef in it.
void scoreMedallion(cairo_t* cr, double cx, double cy, double r, Col paper, Col ink, Col gold, Col accent);
void ribbonBow(cairo_t* cr, double cx, double cy, double s, double angle, Col c);
// A satin bow `s` wide with long swallow-tailed tails hanging below it; a rosette of pleated
// ribbon of radius r round a covered button.
void satinBow(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col c);
// The ceremony ribbons' bow: flatter loops that turn over in a crisp fold, their inner face
// in shade, creased where they are pinched into the knot.
void creasedSatinBow(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col c);
void pleatedRosette(cairo_t* cr, double cx, double cy, double r, Col c, Col centre);
// A wedding bouquet's fillers, from the foot of the stem along `angle`: a spray of baby's
// breath, a ruscus sprig of narrow leaves. A satin ribbon `width` wide along the points,
// twisting as it goes.
void gypsophila(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void ruscusSprig(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void satinRibbon(cairo_t* cr, const std::vector<Pt>& pts, double width, Col c);
// Silver-dollar eucalyptus: round leaves on short stalks along a stem `len` long.
void silverDollar(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
// An open rose seen from the side, tipped by `tilt`, its cup over five sepals.
void sideRose(cairo_t* cr, Rng& rng, double cx, double cy, double r, double tilt, Col c, Col leafC);
void pennant(cairo_t* cr, double x, double y, double s, double angle, Col c);
void compassRose(cairo_t* cr, double cx, double cy, double r, Col c, Col d);
void stamp(cairo_t* cr, Rng& rng, double cx, double cy, double w, double h, double angle, Col paper, Col ink);
// The engraved picture of a stamp w × h round the origin, in `ink`.
void stampPicture(cairo_t* cr, Rng& rng, double w, double h, Col ink);
// A journey's things: a railway ticket `w` wide with its stub, a manila luggage tag `s` tall,
// a propeller plane `s` long flying along the angle, and a suitcase `w` wide with stickers.
void travelTicket(cairo_t* cr, Rng& rng, double cx, double cy, double w, double angle, Col band, Col ink);
void luggageTag(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle, Col c, Col ink);
void propPlane(cairo_t* cr, double cx, double cy, double s, double angle, Col c);
void suitcase(cairo_t* cr, Rng& rng, double cx, double cy, double w, Col leather);
// An old picture postcard `w` wide, its view tinted `tint`, its back lined and stamped.
void postcard(cairo_t* cr, Rng& rng, double cx, double cy, double w, double angle, Col tint, Col ink);
// A matte wax seal of radius r, lumpy at its rim, pressed with a star, ribbon tails under it.
void waxSeal(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col wax);
// A rocket `s` long, nose up at angle 0, its flame behind it.
void rocket(cairo_t* cr, double cx, double cy, double s, double angle);
void moon(cairo_t* cr, double cx, double cy, double r, Col c);
void planet(cairo_t* cr, double cx, double cy, double r, Col c, Col ring);
void sun(cairo_t* cr, double cx, double cy, double r, Col c, int rays);
void decoFan(cairo_t* cr, double cx, double cy, double r, double angle, Col line, Col fill);
void confettiPiece(cairo_t* cr, Rng& rng, double x, double y, double s, Col c);
// Party confetti of clear shapes (discs, twisted squares, stars, short curls), `s` across.
// A tiered birthday cake with candles and a party popper bursting, `s` their size.
void birthdayCake(cairo_t* cr, Rng& rng, double cx, double cy, double s, Col icing);
void partyPopper(cairo_t* cr, Rng& rng, double cx, double cy, double s, double angle);
void confettiShape(cairo_t* cr, Rng& rng, double x, double y, double s, Col c);
// A paper streamer curling in loops along a path, `amp` the size of its loops.
void serpentine(cairo_t* cr, const std::vector<Pt>& path, double amp, double period, double width, Col c);
// A flat paper streamer `width` wide along a path, twisting every `twist` of its length so that
// it narrows and shows its lighter and darker faces in turn.
void twistStreamer(cairo_t* cr, const std::vector<Pt>& path, double width, double twist, double phase, Col c);
void pampas(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void lantern(cairo_t* cr, double cx, double cy, double s, Col metal, Col glow);

// Spices, turned by `angle`: a star anise of radius r, a cinnamon quill `len` long and
// `width` thick and a tied bundle of three, a dried chilli from its stalk along the angle, a
// cardamom pod and a clove `len` long, a few saffron threads, and a brass bowl `w` wide with
// a heap of ground spice over its rim (cx, cy the middle of the rim).
void starAnise(cairo_t* cr, double cx, double cy, double r, double angle, Col c);
void cinnamonStick(cairo_t* cr, double cx, double cy, double len, double angle, double width, Col c);
void cinnamonBundle(cairo_t* cr, Rng& rng, double cx, double cy, double len, double angle, Col c, Col twine);
void chilli(cairo_t* cr, double x, double y, double len, double angle, Col c);
void cardamom(cairo_t* cr, double x, double y, double len, double angle, Col c);
void clove(cairo_t* cr, double x, double y, double len, double angle, Col c);
void saffronThreads(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Col c);
void spiceBowl(cairo_t* cr, Rng& rng, double cx, double cy, double w, Col spice, Col metal);
// An engraved brass tray seen face on, radius r.
void brassTray(cairo_t* cr, double cx, double cy, double r, Col metal);

// Bohemian pieces: a sun of radius r with slender straight rays long and short (turned by
// `rot`); a rainbow arch of `bands` from the outside in, radius r, opening downwards at angle
// 0; a hoop of wrapped rattan cane; a twisted macramé cord along `path` with square knots
// every `knotEvery` and bunches of fringe `fringe` long hanging towards `inward`.
void radiantSun(cairo_t* cr, double cx, double cy, double r, double rot, Col disc, Col ray);
void rainbowArch(cairo_t* cr, double cx, double cy, double r, double angle, const std::vector<Col>& bands);
void rattanHoop(cairo_t* cr, double cx, double cy, double r, Col c);
void macrameCord(cairo_t* cr, Rng& rng, const std::vector<Pt>& path, Pt inward, double knotEvery, double fringe,
                 double width, Col c);

// Lace: a needle-lace ribbon laid on a satin band along a strip (`side` 0 top, 1 right, 2 bottom, 3 left),
// its scallops towards the photo; a round doily of radius r on a satin disc.
void laceRibbon(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int side, Col lace, Col satin);
void doily(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col lace, Col satin);
// A lace flower of `petals` in cloth stitch outlined in raised thread, and a lace leaf from (x, y).
void laceFlower(cairo_t* cr, double cx, double cy, double r, int petals, double rot, Col c);
void laceLeaf(cairo_t* cr, double x, double y, double len, double angle, Col c);

// Mediterranean tiles filling (x, y, w, h): an azulejo whose corners and edge middles join
// its neighbours', an eight-pointed star tile, a narrow border listel; and a painted plate.
void azulejo(cairo_t* cr, double x, double y, double w, double h, Col cobalt, Col yellow, Col sky);
void starTile(cairo_t* cr, double x, double y, double w, double h, Col cobalt, Col yellow, Col sky);
void tileListel(cairo_t* cr, double x, double y, double w, double h, Col cobalt, Col yellow);
void paintedPlate(cairo_t* cr, Rng& rng, double cx, double cy, double r, Col cobalt, Col yellow, Col sky);

// Malagasy raffia: a 2/2 twill of rounded strands along a strip (`side` 0 top, 1 right, 2 bottom, 3 left), its
// dyed wefts running the length; a coiled basket lid of radius r stitched with zigzags, or
// with its rounds dyed in bands.
void raffiaTwill(cairo_t* cr, double x, double y, double w, double h, int side, const Palette& p);
void raffiaLid(cairo_t* cr, double cx, double cy, double r, const Palette& p, bool banded = false);
// A baobab standing on `base` at x, `h` tall: a bottle-shaped trunk and a flat crown of stubby
// branches with tufts of leaves.
void baobab(cairo_t* cr, Rng& rng, double x, double base, double h, Col bark, Col leaves);

// Mosaic in tesserae about `cell` across: a frieze along a strip (`side` 0 top, 1 right, 2 bottom, 3 left) with
// border rows and a running wave, and a rosette of radius R whose rings draw a flower. An end
// the run is cut at (`cut0` where it starts, `cut1` where it stops) is finished with border columns.
void mosaicFrieze(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int side, double cell, const Palette& p,
                  bool cut0, bool cut1);
void mosaicRosette(cairo_t* cr, Rng& rng, double cx, double cy, double R, const Palette& p);

// Strip painters: fill the rectangle (x, y, w, h) with a pattern; `vertical` when the
// strip runs down a side.
void stainedGlass(cairo_t* cr, Rng& rng, double x, double y, double w, double h, const Palette& p, double cell);
// A grid laid over the whole frame so that runs meeting in a corner share its cells: `xs` and
// `ys` are the cuts across the width and the height.
struct BandGrid {
  std::vector<double> xs, ys;
};
// Cuts along a length whose two end squares (d0 and d1 deep) hold whole cells of about
// `cell`, the stretch between them cells of nearly the same size.
std::vector<double> gridCuts(double len, double d0, double d1, double cell);
void weaveBand(cairo_t* cr, Rng& rng, double x, double y, double w, double h, bool vertical, const Palette& p);
void lambaStripes(cairo_t* cr, double x, double y, double w, double h, bool vertical, const Palette& p);
// Halftone dots on a frame-wide lattice `sx` by `sy` apart over (x0, y0)–(x1, y1): each dot
// sized by `ink` at its centre and cell (i, j): at ink 1 its radius is `full` steps (over
// 0.5 the dots run together into a solid).
void halftoneDots(cairo_t* cr, double x0, double y0, double x1, double y1, double sx, double sy,
                  const std::function<double(Pt, int i, int j)>& ink, const std::function<Col(Pt, int i, int j)>& colour,
                  double full);
// A flat pop-art disc: `base` shaded with dots of `dots` growing away from the light (at
// angle `light`), in a printed outline of `ring`.
void popDisc(cairo_t* cr, double cx, double cy, double r, Col base, Col dots, Col ring, double light);
// Low-poly triangles in the cells of the grid that meet the rectangle, white lines between them.
void lowPolyBand(cairo_t* cr, const BandGrid& g, double x, double y, double w, double h, const Palette& p);
void moorishBand(cairo_t* cr, double x, double y, double w, double h, double cell, const Palette& p);
void starField(cairo_t* cr, Rng& rng, double x, double y, double w, double h, double density, Col c);
void waveBand(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int side, const Palette& p);
// A wrought-iron balustrade along a strip: two rails, bars and pairs of C-scrolls between
// them; `side` 0 top, 1 right, 2 bottom, 3 left, the outer rail at the edge.
void ironRailing(cairo_t* cr, double x, double y, double w, double h, int side, Col iron);
// The end post of that balustrade at its start (local x = 0) or its end, with a scroll
// curling from it back to the frame's edge (a long one for soft corners).
void railingEnd(cairo_t* cr, double x, double y, double w, double h, int side, bool atEnd, Col iron, bool longScroll);

// The Parisian café: an awning w × h whose stripes shorten over `taperStart` and `taperEnd`
// stripes at finished ends (0: it runs on into a corner); a street lamp `s` tall hanging by
// its ring at (x, y); a bracket arm `len` long out from (x, y) (`dir` +1 rightwards); a
// bistro table `s` across with its top at topY; the Eiffel tower `h` tall on `base`; a pot
// of geraniums `s` tall; an ivy leaf `s` long along `angle`; a square iron post `h` tall
// standing on `base`.
void cafeAwning(cairo_t* cr, double x, double y, double w, double h, Col a, Col b, int taperStart, int taperEnd);
void cafeLamp(cairo_t* cr, double x, double y, double s, Col iron, Col glow);
void lampBracket(cairo_t* cr, double x, double y, double len, double dir, Col iron);
void bistroTable(cairo_t* cr, double cx, double topY, double s, Col iron);
void eiffelTower(cairo_t* cr, double x, double base, double h, Col c);
void geraniumPot(cairo_t* cr, Rng& rng, double x, double base, double s, Col bloom, Col leafC);
void ivyLeaf(cairo_t* cr, double x, double y, double s, double angle, Col c);
void cornerPost(cairo_t* cr, double x, double base, double h, Col iron);
// What `body` draws, with a faint pale rim `r` wide round it, so that thin dark ironwork still
// holds over a dark photo; `under` puts it all behind what is already drawn (far off).
void withPaleRim(cairo_t* cr, double x, double y, double w, double h, double r, Col rim, double alpha,
                 const std::function<void()>& body, bool under = false);
// A pale stone kerb w × h, its lit top face at y, with joints about `joint` apart.
void stoneKerb(cairo_t* cr, double x, double y, double w, double h, double joint);

}  // namespace art
