// Hot-air balloons of several makes: the envelope's shape, the way its panels are sewn and
// coloured, and the basket hung under it each chosen on its own.
#pragma once

#include "motifs.h"

namespace art {

struct BalloonMake {
  enum Pattern { Stripes, ChequerBand, Harlequin, Rings, Flames, kPatterns };
  enum Shape { Teardrop, Round, Tall, kShapes };
  enum Basket { Wicker, Tub, Deep, kBaskets };
  Pattern pattern = Stripes;
  Shape shape = Teardrop;
  Basket basket = Wicker;
  Col a, b, c;  // main colour, second colour, trim
  bool hero = false;  // drawn near: its burner alight, more rigging
};

// A balloon centred on its envelope at (cx, cy), `r` the envelope's half width: the crown
// is about 1.1 r above the centre, the basket's floor about 1.75 r below it.
void madeBalloon(cairo_t* cr, Rng& rng, double cx, double cy, double r, const BalloonMake& m);

// How far a balloon of this make reaches above and below its centre, in radii.
double balloonTop(const BalloonMake& m);
double balloonFoot(const BalloonMake& m);

}  // namespace art
