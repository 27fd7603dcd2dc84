// Butterflies ("papillons"): a butterfly garden in flower round the photo. Along the edges
// grow the plants butterflies come to: arching sprays of buddleia in lilac and violet,
// clover heads, cosmos and coneflowers on their stalks, low sprays of three leaves between
// them, set at uneven gaps and each its own height and lean, growing up from the bottom,
// up and in from the sides and hanging from the top. In the corners a clump of the same
// plants, larger blossoms at its heart for the butterflies to settle on. Butterflies of six
// species fly over it all, seen open, three-quarter or from the side, some in pairs, some
// resting on a blossom, all of them whole inside the card. Lilac, pink and gold flowers on
// a fresh green, the butterflies in their own colours. The ten variants keep the layouts'
// own weights and corners.
#include "families/builders.h"

#include <algorithm>

namespace art::table {

namespace {

double inwardAngle(Side s) { return s == Top ? kPi / 2 : s == Bottom ? -kPi / 2 : s == Left ? 0.0 : kPi; }

const Col kBuddleia[] = {hex("#9b6fd6"), hex("#7d55c2"), hex("#b58ae0"), hex("#c46fb8"), hex("#8a62cc")};
Col buddleiaCol(Rng& r) { return r.chance(0.08) ? hex("#f1ecf4") : kBuddleia[r.irange(0, 4)]; }
Col cloverCol(Rng& r) {
  return r.chance(0.2) ? hex("#f3efe2") : mix(hex("#e48fb0"), hex("#b94f86"), r.uni());
}
Col blossomCol(Rng& r) {
  static const Col c[] = {hex("#f08bb3"), hex("#fbeff3"), hex("#e0579a"), hex("#f5a3c0")};
  return c[r.irange(0, 3)];
}

// A spray of three leaves from (x, y) along `a`.
void leafSpray(cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
  for (int k = -1; k <= 1; ++k) {
    Pt at = Pt{x, y} + polar(len * (k == 0 ? 0.35 : 0.15), a);
    leaf(cr, at.x, at.y, len * (k == 0 ? 0.62 : 0.5) * r.range(0.85, 1.1), a + k * 0.45 + r.range(-0.1, 0.1),
         mix(p.leaf, p.leafDark, r.uni() * 0.6), 0.34);
  }
}

// Moves a point so that a motif reaching `m` round it stays inside the card.
Pt inside(cairo_t* cr, Pt q, double m) {
  cairo_surface_t* t = cairo_get_target(cr);
  double w = cairo_image_surface_get_width(t), h = cairo_image_surface_get_height(t);
  cairo_user_to_device(cr, &q.x, &q.y);
  q.x = std::clamp(q.x, m, std::max(m, w - m));
  q.y = std::clamp(q.y, m, std::max(m, h - m));
  cairo_device_to_user(cr, &q.x, &q.y);
  return q;
}

// The butterflies already drawn in a run or a clump, each as its centre and reach, so that
// none is drawn over another.
struct Flock {
  std::vector<std::pair<Pt, double>> at;
  bool clear(Pt p, double reach) const {
    for (auto& [q, r] : at)
      if (std::hypot(p.x - q.x, p.y - q.y) < (r + reach) * 0.95) return false;
    return true;
  }
  // A free place for a butterfly reaching `reach`, near `p` and inside the card; false
  // when there is none close by.
  bool place(cairo_t* cr, Rng& r, Pt& p, double reach, double gap) {
    Pt want = p;
    for (int k = 0; k < 6; ++k) {
      Pt q = inside(cr, k ? want + polar(reach * (0.8 + 0.4 * k), r.range(0, 2 * kPi)) : want, reach + gap);
      if (clear(q, reach)) {
        p = q;
        at.push_back({q, reach});
        return true;
      }
    }
    return false;
  }
};

// A butterfly in flight of size s, sometimes with a second one of its kind courting it. Its
// wings reach about 1.35 s from its body; it is kept a few pixels clear of the edge and of
// the other butterflies.
void flyer(FrameCtx& F, Rng& r, Pt at, double s, int i, Flock& flock) {
  Rng br(r.next());
  const double gap = 4 * F.u;
  double tilt = br.range(-1.1, 1.1);
  if (!flock.place(F.cr, br, at, s * 1.35, gap)) return;
  int sp = br.irange(0, 5);
  auto view = [&]() { return br.chance(0.35) ? 0 : br.chance(0.55) ? 1 : 2; };
  butterflySpecies(F.cr, br, at.x, at.y, s, tilt, sp, view(), F.pal.at(size_t(i)), F.pal.at(size_t(i + 1)), 0.6);
  if (br.chance(0.3)) {
    double s2 = s * br.range(0.55, 0.75);
    Pt q = at + polar(s * br.range(1.9, 2.3), tilt + br.range(-2.4, -0.7));
    if (flock.place(F.cr, br, q, s2 * 1.35, gap))
      butterflySpecies(F.cr, br, q.x, q.y, s2, tilt + br.range(-0.9, 0.9), sp, view(), F.pal.at(size_t(i)),
                       F.pal.at(size_t(i + 1)), 0.6);
  }
}

// A butterfly resting on a blossom at `at`, wings closed over its back or opened to bask.
void percher(FrameCtx& F, Rng& r, Pt at, double s, int i, Flock& flock) {
  Rng br(r.next());
  if (!flock.place(F.cr, br, at, s * 1.35, 4 * F.u)) return;
  int sp = br.irange(0, 5);
  butterflySpecies(F.cr, br, at.x, at.y, s, br.range(-0.35, 0.35), sp, br.chance(0.55) ? 2 : 0, F.pal.at(size_t(i)),
                   F.pal.at(size_t(i + 1)), 0.6);
}

// A large blossom on its stalk from `foot` along `a`; returns where a butterfly may settle.
Pt blossom(FrameCtx& F, Rng& r, Pt foot, double len, double a, double rad) {
  cairo_t* cr = F.cr;
  double bend = r.range(-0.15, 0.15);
  Pt head = foot + polar(len, a) + polar(len * bend, a + kPi / 2);
  cairo_move_to(cr, foot.x, foot.y);
  Pt c1 = foot + polar(len * 0.5, a);
  cairo_curve_to(cr, c1.x, c1.y, c1.x + (head.x - c1.x) * 0.4, c1.y + (head.y - c1.y) * 0.4, head.x, head.y);
  setCol(cr, darken(F.pal.leaf, 0.15));
  cairo_set_line_width(cr, std::max(0.9, len * 0.025));
  cairo_stroke(cr);
  Pt lp = foot + polar(len * 0.45, a);
  leaf(cr, lp.x, lp.y, len * 0.3, a + (r.chance(0.5) ? 0.8 : -0.8), F.pal.leaf, 0.3);
  Col c = blossomCol(r);
  if (r.chance(0.35)) {
    // A coneflower hangs its petals below its cone: its stalk runs down from the head.
    coneflower(cr, r, head.x, head.y, rad, std::clamp(a + kPi / 2, -0.5, 0.5), mix(c, hex("#d97aa6"), 0.5));
    return head + polar(rad * 0.3, -kPi / 2);
  }
  // A cosmos turned to the light: tipped the more, the more its stalk leans.
  double tilt = std::clamp(0.2 + 0.5 * std::abs(std::sin(a + kPi / 2)) + r.range(-0.15, 0.15), 0.0, 0.8);
  cosmosBloom(cr, r, head.x, head.y, rad, tilt, a + kPi / 2, c);
  return head;
}

// One plant of the border from its foot on the edge, growing along `a`.
// kind 0 buddleia, 1 clover, 2 a blossom, 3 leaves only. Returns a blossom's head (or the foot).
Pt plant(FrameCtx& F, Rng& r, int kind, Pt foot, double a, double D, double bendSign) {
  cairo_t* cr = F.cr;
  switch (kind) {
    case 0: {
      int n = r.chance(0.45) ? 2 : 1;
      for (int k = 0; k < n; ++k)
        // Now and then a long spray too heavy for its stem droops.
        buddleiaSpray(cr, r, foot.x, foot.y, D * r.range(0.8, 1.2) * (k ? 0.8 : 1), a + (k ? r.range(-0.5, 0.5) : 0),
                      bendSign * (r.chance(0.2) ? r.range(0.35, 0.5) : r.range(0.05, 0.24)), buddleiaCol(r), F.pal.leaf);
      break;
    }
    case 1: {
      int n = r.irange(2, 3);
      for (int k = 0; k < n; ++k)
        cloverHead(cr, r, foot.x + r.range(-0.08, 0.08) * D, foot.y + r.range(-0.08, 0.08) * D, D * r.range(0.35, 0.6),
                   a + (k - (n - 1) / 2.0) * 0.45 + r.range(-0.1, 0.1), cloverCol(r), mix(F.pal.leaf, F.pal.leafDark, 0.3));
      break;
    }
    case 2: return blossom(F, r, foot, D * r.range(0.5, 0.75), a, D * r.range(0.17, 0.23));
    default:
      for (int k = -1; k <= 1; ++k) leafSpray(cr, r, foot.x, foot.y, D * r.range(0.35, 0.5), a + k * 0.6, F.pal);
      break;
  }
  return foot;
}

// The way a plant grows from an edge: up from the bottom, up and in from the sides,
// hanging from the top.
double growth(Side s, Rng& r) {
  const double in = inwardAngle(s), up = -kPi / 2;
  switch (s) {
    case Bottom: return up + r.range(-0.45, 0.45);
    // Along the top most sprays lean out along the edge and arch over; a few hang.
    case Top: return r.chance(0.3) ? in + r.range(-0.35, 0.35) : r.chance(0.5) ? r.range(0.45, 0.95) : kPi - r.range(0.45, 0.95);
    case Left: return r.chance(0.2) ? r.range(-0.2, 0.35) : r.range(-1.25, -0.35);
    default: return kPi - (r.chance(0.2) ? r.range(-0.2, 0.35) : r.range(-1.25, -0.35));
  }
}

void meadowRun(FrameCtx& F, const Seg& s, Rng& rng) {
  cairo_t* cr = F.cr;
  const double D = F.D, in = inwardAngle(s.side);
  auto pts = F.sideLine(s, D * 0.02, rng, D * 0.03);
  // A low mass of leaves and grass all along the edge, so that the plants rise from one
  // border rather than standing apart.
  Rng lr = rng.sub("leaves");
  int n = 0;
  walkAlong(pts, D * lr.range(0, 0.2), [&]() { return D * (s.side == Top ? lr.range(0.15, 0.6) : lr.range(0.1, 0.35)); },
       [&](Pt p, double along) {
         Pt q = p + polar(D * lr.range(-0.02, 0.16), in);
         if (n++ % 3 == 1 && s.side == Bottom) {
           grassTuft(cr, lr, q.x, q.y + D * 0.05, D * lr.range(0.3, 0.5), mix(F.pal.leaf, F.pal.leafDark, lr.uni() * 0.7));
           return;
         }
         // Some lie along the edge, some reach in, each its own size.
         double a = lr.chance(0.35) ? along + (lr.chance(0.5) ? 0 : kPi) + lr.range(-0.3, 0.5) * (s.side == Top ? 1 : -1)
                                    : in + lr.range(-0.9, 0.9);
         if (s.side != Top && std::sin(a) > 0.2) a = (a + growth(s.side, lr)) / 2;
         leafSpray(cr, lr, q.x, q.y, D * lr.range(0.22, 0.46), a, F.pal);
       });
  // The plants, each its own kind, height and lean; never two of a kind side by side.
  Rng pr = rng.sub("plants");
  std::vector<Pt> heads;
  int last = -1;
  walkAlong(pts, D * pr.range(0, 0.3), [&]() { return D * (pr.chance(0.25) ? pr.range(0.15, 0.3) : pr.range(0.4, 0.85)); },
       [&](Pt p, double) {
         int kind;
         do {
           double u = pr.uni();
           kind = s.side == Top ? (u < 0.6 ? 0 : u < 0.85 ? 3 : 1) : (u < 0.42 ? 0 : u < 0.67 ? 1 : u < 0.87 ? 2 : 3);
         } while (kind == last);
         last = kind;
         Pt foot = p + polar(D * pr.range(-0.05, 0.05), in);
         double a = growth(s.side, pr);
         // Sprays arch over under their own weight.
         double bendSign = (s.side == Top ? 0.5 : 1.0) * (std::cos(a) > 0 ? 1 : -1);
         Pt h = plant(F, pr, kind, foot, a, D, bendSign);
         if (kind == 2) heads.push_back(h);
       });
  // Butterflies over the border; some settle on the blossoms.
  Rng br = rng.sub("butterflies");
  Flock flock;
  // The corner clumps have butterflies of their own: none of the run's comes near them.
  auto nearClump = [&](Pt q, double reach) {
    for (auto& a : F.L->anchors)
      if (std::hypot(q.x - a.x, q.y - a.y) < a.size * 1.05 + reach) return true;
    return false;
  };
  for (Pt h : heads) {
    double sz = D * br.range(0.22, 0.3);
    if (br.chance(0.4) && !nearClump(h, sz * 1.35)) percher(F, br, h, sz, br.irange(0, 3), flock);
  }
  alongPath(pts, D * 2.1, D * br.range(0.4, 1.6), [&](Pt p, double ang, int i) {
    if (br.chance(0.15)) return;
    // Over the flowers, not out over the photo.
    Pt q = p + polar(D * br.range(0.35, 0.8), in) + polar(D * br.range(-0.4, 0.4), ang);
    double sz = D * br.range(0.24, 0.4);
    if (nearClump(q, sz * 2.2)) return;  // with room for a courting partner
    flyer(F, br, q, sz, i, flock);
  });
}

void meadowCap(FrameCtx& F, const Seg& s, Pt at, double out, Rng& r) {
  // The border ends in a buddleia arching on past its last plant, a clover at its foot.
  const double D = F.D, in = inwardAngle(s.side);
  Pt foot = at - polar(D * 0.38, in);
  double a = growth(s.side, r);
  double lean = std::remainder(out - a, 2 * kPi) > 0 ? 0.35 : -0.35;
  for (int k = -1; k <= 1; k += 2) leafSpray(F.cr, r, foot.x, foot.y, D * 0.45, in + k * 0.8, F.pal);
  buddleiaSpray(F.cr, r, foot.x, foot.y, D * r.range(0.95, 1.15), a + lean, lean > 0 ? -0.2 : 0.2, buddleiaCol(r),
                F.pal.leaf);
  Pt c = foot + polar(D * 0.2, out);
  cloverHead(F.cr, r, c.x, c.y, D * 0.45, s.side == Top ? in : growth(s.side, r), cloverCol(r), F.pal.leaf);
}

void meadowAnchor(FrameCtx& F, const Anchor& a, Rng& rng) {
  cairo_t* cr = F.cr;
  const double S = a.size;
  const Pt at{a.x, a.y};
  if (a.role != Role::Corner) {
    // A low clump along the edge: blossoms at its middle, buddleia to either side.
    double dir = a.role == Role::Crown ? 1 : -1;
    Side side = dir > 0 ? Top : Bottom;
    Rng r = rng.sub("clump");
    Flock flock;
    for (int k = -4; k <= 4; ++k) {
      Pt foot{a.x + k * S * 0.22 + r.range(-0.04, 0.04) * S, a.y};
      int kind = std::abs(k) <= 1 ? 2 : (k % 2 ? 0 : 1);
      if (dir > 0 && kind != 0) kind = 3;
      Pt h = plant(F, r, kind, foot, growth(side, r), S * 0.5, k < 0 ? 1 : -1);
      if (kind == 2 && k == 0) percher(F, r, h, S * 0.09, 0, flock);
    }
    return;
  }
  const double bis = (a.a0 + a.a1) / 2, span = a.a1 - a.a0;
  const Pt corner{a.x - std::cos(bis) * S * 0.12, a.y - std::sin(bis) * S * 0.12};
  // Leaves low in the corner.
  Rng lr = rng.sub("leaves");
  for (int i = 0; i < 22; ++i) {
    double ang = a.a0 - 0.05 + (span + 0.1) * lr.uni();
    Pt p = corner + polar(S * lr.range(0.05, 0.4), ang);
    leafSpray(cr, lr, p.x, p.y, S * lr.range(0.16, 0.24), ang + lr.range(-0.6, 0.6), F.pal);
  }
  // Buddleia sprays fanned out of the corner, arching.
  Rng pr = rng.sub("plants");
  int n = a.main ? 5 : 3;
  for (int i = 0; i < n; ++i) {
    double t = (i + pr.range(0.2, 0.8)) / n;
    double ang = a.a0 + 0.08 + (span - 0.16) * t;
    buddleiaSpray(cr, pr, corner.x, corner.y, S * pr.range(0.6, 0.85) * (std::abs(t - 0.5) < 0.2 ? 0.8 : 1.0), ang,
                  (t < 0.5 ? 1 : -1) * pr.range(0.1, 0.22), buddleiaCol(pr), F.pal.leaf);
  }
  // Clover along both edges of the corner.
  for (int e = 0; e < 2; ++e) {
    double along = e ? a.a1 : a.a0;
    Pt p = corner + polar(S * pr.range(0.35, 0.55), along);
    cloverHead(cr, pr, p.x, p.y, S * pr.range(0.18, 0.24), bis + (e ? 0.5 : -0.5), cloverCol(pr), F.pal.leaf);
  }
  // Blossoms at its heart, the largest drawn last with a butterfly resting on it: the
  // corner's focal group. One or two more fly near it, off along one edge.
  std::vector<Pt> heads;
  int nb = a.main ? 3 : 2;
  const int focal = nb / 2;
  std::vector<int> order;
  for (int i = 0; i < nb; ++i)
    if (i != focal) order.push_back(i);
  order.push_back(focal);
  heads.resize(size_t(nb));
  for (int i : order) {
    double ang = bis + (i - (nb - 1) / 2.0) * 0.42 + pr.range(-0.1, 0.1);
    heads[size_t(i)] = blossom(F, pr, corner, S * pr.range(0.32, 0.5), ang, S * (i == focal ? (a.main ? 0.16 : 0.13) : 0.1));
  }
  Rng br = rng.sub("butterflies");
  Flock flock;
  percher(F, br, heads[size_t(focal)], S * (a.main ? 0.16 : 0.13), 0, flock);
  int nf = a.main ? 2 : 1;
  const double away = br.chance(0.5) ? a.a0 + 0.35 : a.a1 - 0.35;
  for (int i = 0; i < nf; ++i) {
    Pt p = heads[size_t(focal)] + polar(S * (0.45 + 0.25 * i) * br.range(0.9, 1.15), away + br.range(-0.35, 0.35));
    flyer(F, br, p, S * br.range(0.11, 0.15) * (a.main ? 1.0 : 1.3), i + 1, flock);
  }
}

void meadowSpray(FrameCtx& F, const Anchor& a, Rng& rng) {
  const Pt at{a.x, a.y};
  for (int i = 0; i < 5; ++i) {
    double ang = a.a0 + 0.15 + (a.a1 - a.a0 - 0.3) * (i + rng.range(0.1, 0.9)) / 5.0;
    Pt p = at + polar(a.size * rng.range(0.5, 0.85), ang);
    if (i % 2) cloverHead(F.cr, rng, p.x, p.y, a.size * 0.2, ang, cloverCol(rng), F.pal.leaf);
    else leafSpray(F.cr, rng, p.x, p.y, a.size * 0.2, ang + rng.range(-0.5, 0.5), F.pal);
  }
}

}  // namespace

Family butterflyGarden(Palette p) {
  Family f;
  f.prefix = "papillons";
  f.pal = p;
  f.depth = 0.14;
  f.seg = meadowRun;
  f.anchor = meadowAnchor;
  f.cap = meadowCap;
  f.spray = meadowSpray;
  return f;
}

}  // namespace art::table
