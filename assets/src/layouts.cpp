#include "frame.h"

#include <set>

namespace art {

static const std::set<std::string> kVariants = {
    "Classique",     "Miroir",         "Inversé",    "À contre-jour", "Coins fleuris",
    "Coins opposés", "Guirlandes latérales", "Couronne et base", "Quatre coins", "Bords latéraux",
    "Haut et bas",   "Coins doux",     "Bords fins", "Pastel"};

bool isKnownVariant(const std::string& v) { return kVariants.count(v) != 0; }

// The classic frame's band: deeper at the bottom, like a mat weighted below the picture, and
// deeper on the left under its main cluster (Top, Right, Bottom, Left).
// How far a crown or a base may reach into the picture over its middle: above a face's eyes.
static constexpr double kCrownLimit = 0.112;

static constexpr double kClassiqueDepth[4] = {0.85, 0.8, 1.15, 1.2};

Layout layoutFor(const std::string& v, int w, int h) {
  Layout L;
  L.variant = v;
  double m = w * 0.035;
  auto corner = [&](int k, double size, bool main) {
    // k: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left
    double x = (k == 1 || k == 2) ? w - m : m, y = k >= 2 ? h - m : m;
    double a0 = k * kPi / 2;
    L.anchors.push_back({x, y, a0, a0 + kPi / 2, size, Role::Corner, main});
  };
  auto all4 = [&]() {
    for (int s = 0; s < 4; ++s) L.segs.push_back({Side(s), 0, 1});
  };
  if (v == "Inversé") {
    // The composition turned round, each motif still standing upright and lit from
    // above: the main bouquet at the bottom right, the heavy band at the top.
    all4();
    corner(2, w * 0.34, true);
    corner(0, w * 0.26, false);
    corner(3, w * 0.15, false);
    corner(1, w * 0.15, false);
    L.inverted = true;
    L.classiqueSeed = true;
    L.crownLimit = kCrownLimit;
    // Classique's weighting turned round with it: the heavy sides are the top and the right.
    for (int k = 0; k < 4; ++k) L.sideDepth[k] = kClassiqueDepth[(k + 2) % 4];
  } else if (v == "Classique" || v == "À contre-jour" || v == "Pastel" || v == "Miroir") {
    all4();
    // Deliberately asymmetric: a main bouquet top left answered bottom right, so that
    // the mirror and the upside-down variants are visibly different frames.
    corner(0, w * 0.34, true);
    corner(2, w * 0.26, false);
    corner(1, w * 0.15, false);
    corner(3, w * 0.15, false);
    L.silhouette = v == "À contre-jour";
    L.pastel = v == "Pastel";
    L.classiqueSeed = v != "Classique";
    L.mirrorOfClassique = v == "Miroir";
    // Pastel is the calm one: an even band all round.
    if (!L.pastel)
      for (int k = 0; k < 4; ++k) L.sideDepth[k] = kClassiqueDepth[k];
  } else if (v == "Coins fleuris") {
    for (int k = 0; k < 4; ++k) corner(k, w * 0.25, k == 0 || k == 2);
    for (int s = 0; s < 4; ++s) {
      L.segs.push_back({Side(s), 0, 0.22});
      L.segs.push_back({Side(s), 0.78, 1});
    }
    L.flowers = true;
  } else if (v == "Coins opposés") {
    corner(0, w * 0.31, true);
    corner(2, w * 0.31, true);
    // Sides run clockwise: top left to right, right downwards, bottom right to left, left upwards.
    L.segs.push_back({Top, 0, 0.45});
    L.segs.push_back({Left, 0.6, 1});
    L.segs.push_back({Bottom, 0, 0.45});
    L.segs.push_back({Right, 0.6, 1});
  } else if (v == "Guirlandes latérales") {
    L.segs.push_back({Left, 0, 1});
    L.segs.push_back({Right, 0, 1});
    corner(0, w * 0.13, false);
    corner(1, w * 0.13, false);
    corner(2, w * 0.13, false);
    corner(3, w * 0.13, false);
  } else if (v == "Couronne et base") {
    L.anchors.push_back({w / 2.0, m * 0.6, 0, kPi, w * 0.40, Role::Crown, true});
    L.anchors.push_back({w / 2.0, h - m * 0.6, kPi, 2 * kPi, w * 0.30, Role::Base, false});
    L.segs.push_back({Top, 0.12, 0.88});
    L.segs.push_back({Bottom, 0.22, 0.78});
    L.crownLimit = L.baseLimit = kCrownLimit;
  } else if (v == "Quatre coins") {
    for (int k = 0; k < 4; ++k) corner(k, w * 0.25, true);
    for (int s = 0; s < 4; ++s) {
      L.segs.push_back({Side(s), 0, 0.2});
      L.segs.push_back({Side(s), 0.8, 1});
    }
  } else if (v == "Bords latéraux") {
    L.segs.push_back({Left, 0, 1});
    L.segs.push_back({Right, 0, 1});
  } else if (v == "Haut et bas") {
    L.segs.push_back({Top, 0, 1});
    L.segs.push_back({Bottom, 0, 1});
  } else if (v == "Coins doux") {
    // Long arms from each corner, thinning out along a curve towards the middle of the sides.
    for (int k = 0; k < 4; ++k) corner(k, w * 0.21, false);
    for (int s = 0; s < 4; ++s) {
      L.segs.push_back({Side(s), 0, 0.27});
      L.segs.push_back({Side(s), 0.73, 1});
    }
    L.soft = true;
  } else if (v == "Bords fins") {
    all4();
    L.thin = 0.45;
    for (int k = 0; k < 4; ++k) corner(k, w * 0.09, false);
  }
  return L;
}

std::vector<Pt> FrameCtx::sideLine(const Seg& s, double inset, Rng& rng, double wobble) const {
  std::vector<Pt> pts;
  double len = (s.side == Top || s.side == Bottom) ? W : H;
  int n = std::max(3, int(len * (s.t1 - s.t0) / (40 * u)));
  double ph = rng.range(0, 2 * kPi), fq = rng.range(2.5, 4.0);
  for (int i = 0; i <= n; ++i) {
    double t = s.t0 + (s.t1 - s.t0) * i / n;
    double d = inset + wobble * std::sin(ph + t * fq * 2 * kPi);
    Pt p;
    switch (s.side) {
      case Top: p = {t * W, d}; break;
      case Bottom: p = {(1 - t) * W, H - d}; break;
      case Left: p = {d, (1 - t) * H}; break;
      default: p = {W - d, t * H}; break;
    }
    pts.push_back(p);
  }
  return pts;
}

BandGrid FrameCtx::grid(double cell) const {
  double mean = (sideD(Top) + sideD(Right) + sideD(Bottom) + sideD(Left)) / 4;
  return {gridCuts(W, sideD(Left), sideD(Right), cell * mean), gridCuts(H, sideD(Top), sideD(Bottom), cell * mean)};
}

void FrameCtx::segRect(const Seg& s, double depth, double& x, double& y, double& w, double& h) const {
  switch (s.side) {
    case Top: x = s.t0 * W; y = 0; w = (s.t1 - s.t0) * W; h = depth; break;
    case Bottom: x = (1 - s.t1) * W; y = H - depth; w = (s.t1 - s.t0) * W; h = depth; break;
    case Left: x = 0; y = (1 - s.t1) * H; w = depth; h = (s.t1 - s.t0) * H; break;
    default: x = W - depth; y = s.t0 * H; w = depth; h = (s.t1 - s.t0) * H; break;
  }
}

}  // namespace art
