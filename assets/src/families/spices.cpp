// The spice market: a band of lattice and sacking strewn with whole spices, and stalls of
// brass bowls heaped with ground spice at its clusters.
#include "families/builders.h"

#include <algorithm>

namespace art::table {

namespace {

const Col kAnise = hex("#7a3b1e"), kCinnamon = hex("#9a5428"), kChilli = hex("#b3261e"), kCardamom = hex("#8fa556"),
          kClove = hex("#4a2a18"), kSaffron = hex("#c8201a"), kTwine = hex("#d9c08a"), kBrass = hex("#c9973a");
// Ground spices heaped in the bowls: turmeric, paprika, sumac, saffron, cumin, za'atar.
const Col kHeaps[] = {hex("#e8b01e"), hex("#c2412b"), hex("#8a2a3a"), hex("#e86a12"), hex("#a0703a"), hex("#7d8a3c")};

double sideLen(const FrameCtx& F, Side s) { return (s == Top || s == Bottom) ? F.W : F.H; }

// One whole spice of kind k (0..5) lying at p, about `d` across.
void wholeSpice(cairo_t* cr, Rng& r, int k, Pt p, double a, double d) {
  switch (k) {
    case 0: starAnise(cr, p.x, p.y, d * 0.42, r.range(0, kPi), kAnise); break;
    case 1: cinnamonStick(cr, p.x, p.y, d * 1.1, a + r.range(-0.5, 0.5), d * 0.2, kCinnamon); break;
    case 2: chilli(cr, p.x - std::cos(a) * d * 0.45, p.y - std::sin(a) * d * 0.45, d, a + r.range(-0.6, 0.6), kChilli); break;
    case 3:
      for (int j = 0; j < 2; ++j)
        cardamom(cr, p.x + j * d * 0.22, p.y + (j ? -1 : 1) * d * 0.12, d * 0.42, a + r.range(-1, 1), kCardamom);
      break;
    case 4:
      for (int j = 0; j < 3; ++j) {
        Pt q = p + polar(d * 0.18, j * 2.1 + r.uni());
        clove(cr, q.x, q.y, d * 0.34, r.range(0, 2 * kPi), kClove);
      }
      break;
    default: saffronThreads(cr, r, p.x, p.y, d * 0.55, r.range(0, 2 * kPi), kSaffron); break;
  }
}

// Sacking: the coarse cloth of the sacks the spices come in.
void sacking(cairo_t* cr, double x, double y, double w, double h, double d) {
  cairo_rectangle(cr, x, y, w, h);
  setCol(cr, hex("#d8bf8e"));
  cairo_fill(cr);
  const double st = std::max(2.0, d * 0.045);
  for (double t = x; t < x + w; t += st) {
    cairo_move_to(cr, t, y);
    cairo_line_to(cr, t, y + h);
  }
  setCol(cr, hex("#b89a66"), 0.45);
  cairo_set_line_width(cr, std::max(0.6, st * 0.3));
  cairo_stroke(cr);
  for (double t = y; t < y + h; t += st) {
    cairo_move_to(cr, x, t);
    cairo_line_to(cr, x + w, t);
  }
  setCol(cr, hex("#f0dcb0"), 0.35);
  cairo_stroke(cr);
}

// The part of a strip from `from` to `to` of its depth, counted from the edge.
void stripPart(const Seg& s, double x, double y, double w, double h, double from, double to, double& px, double& py,
               double& pw, double& ph) {
  px = x, py = y, pw = w, ph = h;
  switch (s.side) {
    case Top: py = y + h * from; ph = h * (to - from); break;
    case Bottom: py = y + h * (1 - to); ph = h * (to - from); break;
    case Left: px = x + w * from; pw = w * (to - from); break;
    default: px = x + w * (1 - to); pw = w * (to - from); break;
  }
}

void marketRun(FrameCtx& F, const Seg& s, Rng& r) {
  cairo_t* cr = F.cr;
  double x, y, w, h;
  F.segRect(s, F.D, x, y, w, h);
  const bool vertical = s.side == Left || s.side == Right;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  sacking(cr, x, y, w, h, F.D);
  double lx, ly, lw, lh;
  stripPart(s, x, y, w, h, 0, 0.54, lx, ly, lw, lh);
  moorishBand(cr, lx, ly, lw, lh, F.D * 0.38, F.pal);
  // A veil of the sacking's colour calms the tiles, so that the spices lead.
  cairo_rectangle(cr, lx, ly, lw, lh);
  setCol(cr, hex("#d8bf8e"), 0.28);
  cairo_fill(cr);
  trimLine(F, lx, ly, lw, lh, s.side, F.pal.accent, std::max(1.2, F.D * 0.03));
  // The frieze along the edge: a teal stripe set with gold lozenges.
  double bx, by, bw, bh;
  stripPart(s, x, y, w, h, 0, 0.12, bx, by, bw, bh);
  cairo_rectangle(cr, bx, by, bw, bh);
  setCol(cr, darken(F.pal.at(2), 0.25));
  cairo_fill(cr);
  const double bd = F.D * 0.12, len = vertical ? h : w, step = bd * 1.6;
  for (double t = step / 2; t < len; t += step) {
    Pt c = vertical ? Pt{bx + bd / 2, y + t} : Pt{x + t, by + bd / 2};
    cairo_move_to(cr, c.x, c.y - bd * 0.32);
    cairo_line_to(cr, c.x + bd * 0.32, c.y);
    cairo_line_to(cr, c.x, c.y + bd * 0.32);
    cairo_line_to(cr, c.x - bd * 0.32, c.y);
    cairo_close_path(cr);
    setCol(cr, F.pal.accent);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  trimLine(F, x, y, w, h, s.side, F.pal.accent, std::max(1.5, F.D * 0.04));
  trimLine(F, x, y, w, h, s.side, darken(F.pal.accent, 0.35), std::max(0.6, F.D * 0.01));
  // Whole spices spilled along the sacking, kept out of the corner squares (where the runs meet
  // on the diagonal) and off the band's ends.
  const double L = sideLen(F, s.side), u0 = s.t0 * L, u1 = s.t1 * L;
  const double prevD = F.sideD(Side((int(s.side) + 3) % 4)), nextD = F.sideD(Side((int(s.side) + 1) % 4));
  const double lo = s.t0 <= 0 ? prevD * 1.45 : u0 + F.D * 1.2, hi = s.t1 >= 1 ? L - nextD * 1.45 : u1 - F.D * 1.2;
  Rng sp = r.sub("spices");
  auto line = F.sideLine(s, F.D * 0.76, sp, F.D * 0.03);
  // Little still lifes with the sacking showing between them: three chillies fanned, two
  // crossed cinnamon quills, a pinch of saffron by a star anise, cardamom and cloves.
  int last = -1;
  alongPath(line, F.D * 1.5, F.D * 0.8, [&](Pt p, double a, int) {
    double u = s.side == Top ? p.x : s.side == Right ? p.y : s.side == Bottom ? F.W - p.x : F.H - p.y;
    if (u < lo || u > hi) return;
    int k = sp.irange(0, 4);
    if (k == last) k = (k + 1) % 5;
    last = k;
    const double d = F.D * 0.55;
    switch (k) {
      case 0:
        for (int j = -1; j <= 1; ++j) chilli(cr, p.x - std::cos(a) * d * 0.4, p.y - std::sin(a) * d * 0.4, d * 0.95, a + j * 0.35, j ? kChilli : darken(kChilli, 0.12));
        break;
      case 1:
        cinnamonStick(cr, p.x, p.y, d * 1.2, a + 0.3, d * 0.2, kCinnamon);
        cinnamonStick(cr, p.x, p.y, d * 1.1, a - 0.3, d * 0.19, darken(kCinnamon, 0.1));
        break;
      case 2:
        saffronThreads(cr, sp, p.x - std::cos(a) * d * 0.3, p.y - std::sin(a) * d * 0.3, d * 0.6, a, kSaffron);
        starAnise(cr, p.x + std::cos(a) * d * 0.35, p.y + std::sin(a) * d * 0.35, d * 0.4, sp.uni(), kAnise);
        break;
      case 3:
        wholeSpice(cr, sp, 3, p, a, d);
        wholeSpice(cr, sp, 4, p + polar(d * 0.55, a), a, d * 0.8);
        break;
      default:
        starAnise(cr, p.x, p.y, d * 0.42, sp.uni(), kAnise);
        starAnise(cr, p.x + std::cos(a) * d * 0.7, p.y + std::sin(a) * d * 0.7, d * 0.3, sp.uni(), kAnise);
        break;
    }
  });
}

// A stall of bowls: (dx, dy) from the corner along its two edges as shares of its size, and
// the bowl's width.
struct BowlAt {
  double dx, dy, w;
};

void marketCluster(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  int heap = r.irange(0, 5);
  auto nextHeap = [&] { return kHeaps[heap++ % 6]; };
  if (a.role == Role::Corner) {
    const double S = a.size, sx = a.x < F.W / 2 ? 1 : -1, sy = a.y < F.H / 2 ? 1 : -1;
    std::vector<BowlAt> bowls = a.main ? std::vector<BowlAt>{{0.68, 0.08, 0.24}, {0.1, 0.62, 0.24}, {0.3, 0.2, 0.36}}
                                       : std::vector<BowlAt>{{0.3, 0.26, 0.46}};
    // Bowls stand upright: the heap above the rim, the belly below it.
    auto centre = [&](const BowlAt& b) {
      double cy = a.y + sy * S * b.dy;
      cy += sy > 0 ? S * b.w * 0.55 : -S * b.w * 0.3;
      return Pt{a.x + sx * S * b.dx, cy};
    };
    // An engraved tray behind the stall holds it together.
    const BowlAt& big = a.main ? bowls[2] : bowls[0];
    Pt tc = centre(big) - Pt{0, S * big.w * 0.3};
    brassTray(cr, tc.x, tc.y, S * big.w * 0.7, kBrass);
    std::sort(bowls.begin(), bowls.end(), [&](const BowlAt& p, const BowlAt& q) { return centre(p).y < centre(q).y; });
    for (auto& b : bowls) {
      Pt c = centre(b);
      spiceBowl(cr, r, c.x, c.y, S * b.w, nextHeap(), kBrass);
    }
    // Whole spices before the bowls.
    Pt front = centre(bowls.back());
    double fw = S * (a.main ? 0.42 : 0.5);
    cinnamonBundle(cr, r, front.x + sx * fw * 0.25, front.y + fw * 0.3, fw * 0.9, r.range(-0.25, 0.25), kCinnamon, kTwine);
    starAnise(cr, front.x - sx * fw * 0.45, front.y + fw * 0.28, fw * 0.16, r.range(0, kPi), kAnise);
    if (a.main) {
      chilli(cr, front.x + sx * fw * 0.8, front.y - fw * 0.05, fw * 0.45, sx > 0 ? 1.9 : kPi - 1.9, kChilli);
      chilli(cr, front.x + sx * fw * 0.9, front.y + fw * 0.02, fw * 0.4, sx > 0 ? 2.3 : kPi - 2.3, darken(kChilli, 0.1));
      starAnise(cr, front.x - sx * fw * 0.1, front.y + fw * 0.42, fw * 0.13, r.range(0, kPi), kAnise);
      saffronThreads(cr, r, front.x + sx * fw * 0.55, front.y + fw * 0.38, fw * 0.22, 0.3, kSaffron);
    }
  } else {
    // A row of bowls over the picture, or spices strewn under it.
    const double S = std::min(a.size, F.D * 2.8), dir = a.role == Role::Crown ? 1 : -1;
    if (a.role == Role::Crown) {
      brassTray(cr, a.x, a.y + S * 0.12, S * 0.28, kBrass);
      for (int k : {-1, 1, 0}) {
        double w = S * (k ? 0.24 : 0.32);
        double cy = a.y + w * 0.62 + (k ? S * 0.04 : 0);
        spiceBowl(cr, r, a.x + k * S * 0.36, cy, w, nextHeap(), kBrass);
      }
      cinnamonBundle(cr, r, a.x, a.y + S * 0.36, S * 0.3, r.range(-0.15, 0.15), kCinnamon, kTwine);
      for (int k = -1; k <= 1; k += 2) starAnise(cr, a.x + k * S * 0.19, a.y + S * 0.34, S * 0.05, r.uni(), kAnise);
    } else {
      double w = S * 0.3;
      spiceBowl(cr, r, a.x, a.y - w * 0.42, w, nextHeap(), kBrass);
      for (int k = -1; k <= 1; k += 2) {
        chilli(cr, a.x + k * S * 0.2, a.y - S * 0.08, S * 0.16, k > 0 ? -0.3 : kPi + 0.3, kChilli);
        starAnise(cr, a.x + k * S * 0.36, a.y - S * 0.08, S * 0.055, r.uni(), kAnise);
        cinnamonStick(cr, a.x + k * S * 0.5, a.y - S * 0.06, S * 0.2, k * 0.2, S * 0.035, kCinnamon);
      }
    }
    (void)dir;
  }
}

}  // namespace

Family spiceMarket(Palette p) {
  Family f;
  f.prefix = "safran";
  f.pal = p;
  f.depth = 0.12;
  f.shadow = 0.3;
  f.clipRuns = true;
  f.seg = marketRun;
  f.anchor = marketCluster;
  f.endsOverJoins = true;
  // A run that stops ends round, a tied bundle of cinnamon laid across its end.
  f.cap = [](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
    Pt c = at - polar(F.D * 0.55, out);
    cinnamonBundle(F.cr, r, c.x, c.y, F.D * 0.85, out + kPi / 2 + r.range(-0.2, 0.2), kCinnamon, kTwine);
    Pt q = c + polar(F.D * 0.3, out + kPi / 2);
    starAnise(F.cr, q.x, q.y, F.D * 0.17, r.uni(), kAnise);
  };
  return f;
}

}  // namespace art::table
