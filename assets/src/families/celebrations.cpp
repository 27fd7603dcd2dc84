// Celebrations: party, confetti, wedding, ribbons, hearts, hot-air balloons, and the two wedding borders.
#include "families/builders.h"

namespace art::table {

namespace {

// The column of text on a wedding invitation, kept clear of motifs (with room for the
// drop shadow).
struct KeepOut {
  double x0, y0, x1, y1;
  bool hits(Pt p, double r) const { return p.x + r > x0 && p.x - r < x1 && p.y + r > y0 && p.y - r < y1; }
};

KeepOut textColumn(const FrameCtx& F) {
  double pad = F.W * 0.016;
  return {F.W * kTextColumn[0] - pad, F.H * kTextColumn[1] - pad, F.W * kTextColumn[2] + pad, F.H * kTextColumn[3] + pad};
}

// Does a leaf from `p` along `a`, `len` long and `width` wide, touch the column?
bool leafHits(const KeepOut& k, Pt p, double a, double len, double width) {
  for (int i = 0; i <= 20; ++i) {
    double t = i / 20.0;
    if (k.hits(p + polar(len * t, a), len * width * 0.8 * std::sin(kPi * t) + 1)) return true;
  }
  return false;
}

// A wedding border's corner: the cluster's fronds and orchids shortened and drawn in until
// they clear the text column; the lower corners add a traveller's palm standing in the
// side margin, its fan narrowed to fit.
void borderCorner(FrameCtx& F, const Anchor& a, Rng& rng, const Botanical& b) {
  const KeepOut k = textColumn(F);
  const Pt at{a.x, a.y};
  const double S = a.size;
  Rng lr = rng.sub("leaves");
  for (int i = 0; i < 11; ++i) {
    double ang = a.a0 - 0.1 + (a.a1 - a.a0 + 0.2) * i / 10.0 + lr.range(-0.08, 0.08);
    double len = S * lr.range(0.45, 0.7);
    while (len > 1 && leafHits(k, at, ang, len * 1.6, 0.22)) len *= 0.94;
    b.leafFn(F.cr, lr, at.x, at.y, len, ang, F.pal);
  }
  if (a.y > F.H / 2) {
    // Standing up out of the fronds, in front of them: a palm this small would be lost behind.
    bool left = a.x < F.W / 2;
    double xa = left ? F.W * 0.012 : k.x1, xb = left ? k.x0 : F.W * 0.988;
    const double spread = 1.5;
    double h = std::min(S * 1.5, (xb - xa) / 2 / (0.64 * std::sin(spread / 2) + 0.08));
    travellersPalm(F.cr, rng, (xa + xb) / 2, a.y - S * 0.3, h, hex("#4f9a52"), spread);
  }
  Rng br = rng.sub("blooms");
  double bis = (a.a0 + a.a1) / 2;
  struct Spot {
    double dist, ang, rad;
  };
  const Spot spots[] = {{0.86, a.a0 + 0.1, 0.09},
                        {0.86, a.a1 - 0.1, 0.09},
                        {0.6, a.a0 + 0.2, 0.15},
                        {0.6, a.a1 - 0.2, 0.15},
                        {0.5, bis + br.range(-0.15, 0.15), 0.13},
                        {0.24, bis, 0.25}};
  int i = 0;
  for (auto sp : spots) {
    double d = S * sp.dist, rad = S * sp.rad;
    // An orchid's sepals reach about 1.4 radii from its heart.
    while (rad > 1 && k.hits(at + polar(d, sp.ang), rad * 1.4)) d *= 0.94, rad *= 0.94;
    Pt p = at + polar(d, sp.ang);
    b.bloom(F.cr, br, p.x, p.y, rad, F.pal, i++);
  }
}

}  // namespace

std::vector<Family> celebrationFamilies() {
  std::vector<Family> T;

  // Colourful party: bunting, balloons, streamers, confetti, a cake.
  {
    Family f;
    f.prefix = "anniversaire";
    f.pal = pal({"#ef476f", "#ffd166", "#06d6a0", "#118ab2", "#9b5de5"}, "#06d6a0", "#ffd166", "#2a1b3d", "#fff1b8");
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto pts = F.sideLine(s, F.D * 0.2, r, 0);
      if (s.side == F.light()) {
        // Bunting swags along the light band, over the run only; the flags always hang down.
        double xa = s.side == Top ? s.t0 * F.W : (1 - s.t1) * F.W, xb = s.side == Top ? s.t1 * F.W : (1 - s.t0) * F.W;
        int swags = std::max(1, int(std::round((xb - xa) / (F.W / 4.0))));
        double sw = (xb - xa) / swags;
        double line = s.side == Top ? F.D * 0.15 : F.H - F.D * 0.8;
        for (int k = 0; k < swags; ++k) {
          double x0 = xa + k * sw, x1 = x0 + sw;
          cairo_move_to(cr, x0, line);
          cairo_curve_to(cr, x0 + sw * 0.3, line + F.D * 0.55, x1 - sw * 0.3, line + F.D * 0.55, x1, line);
          setCol(cr, hex("#6b4f3a"));
          cairo_set_line_width(cr, F.D * 0.02);
          cairo_stroke(cr);
          for (int i = 1; i < 7; ++i) {
            double t = i / 7.0;
            double px = x0 + sw * t, py = line + F.D * 0.55 * 4 * t * (1 - t) * 0.75;
            pennant(cr, px, py, F.D * 0.22, 0, F.pal.at(size_t(i + k)));
          }
        }
      } else {
        // Balloons in bunches of one to four, tied along the edge, each bunch its own: big and
        // small balloons, long and short strings, leaning apart, never a column of one shape.
        alongPath(pts, F.D * 1.1, F.D * 0.4, [&](Pt p, double a, int i) {
          Pt in = p + polar(F.D * r.range(0.3, 0.55), a + kPi / 2);  // sides run clockwise: inward is to the right
          in = in + polar(F.D * r.range(-0.25, 0.25), a);
          int n = r.irange(1, 4);
          for (int k = 0; k < n; ++k) {
            double along = (k - (n - 1) / 2.0) * F.D * r.range(0.28, 0.42);
            double lift = F.D * r.range(-0.12, 0.14);
            balloon(cr, in.x + along * std::cos(a) - lift * std::sin(a), in.y + along * std::sin(a) + lift * std::cos(a),
                    F.D * r.range(0.17, 0.29), F.pal.at(size_t(i * 3 + k + r.irange(0, 1))), F.D * r.range(0.2, 0.42));
          }
        });
      }
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      int n = int((w + h) / (F.D * 0.12));
      for (int i = 0; i < n; ++i)
        confettiPiece(cr, r, x + r.uni() * w, y + r.uni() * h, F.D * r.range(0.08, 0.15), F.pal.at(size_t(r.irange(0, 4))));
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // Crowns and bases keep to the band, clear of the face.
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 1.8);
      Pt c = medalCentre(F, a, S * 0.35);
      double s = S * 0.24;
      for (int i = 0; i < 5; ++i)
        balloon(F.cr, c.x + (i - 2) * s * 0.8, c.y - s * 0.4 + ((i % 2) ? -s * 0.6 : 0), s * 0.7, F.pal.at(size_t(i + r.irange(0, 4))), s * 1.2);
      if (a.main || a.role != Role::Corner)
        if (a.role == Role::Base) birthdayCake(F.cr, r, c.x + s * 1.6, c.y + s * 1.0, s * 1.4, hex("#fbe3ec"));
        else partyPopper(F.cr, r, c.x + s * 1.6, c.y + s * 1.0, s * 1.4, 0);
    };
    // A run ends in a small bunch of balloons tied to it.
    f.cap = [](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      for (int k = 0; k < 2; ++k) {
        Pt p = at + polar(F.D * (0.12 + 0.2 * k), out) + Pt{0, -F.D * 0.1 * k};
        balloon(F.cr, p.x, p.y, F.D * 0.2, F.pal.at(size_t(r.irange(0, 4))), F.D * 0.3);
      }
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      for (int i = 0; i < 22; ++i) {
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.3, 0.9), r.range(a.a0 + 0.1, a.a1 - 0.1));
        confettiPiece(F.cr, r, p.x, p.y, F.D * r.range(0.08, 0.14), F.pal.at(size_t(r.irange(0, 4))));
      }
      for (int i = 0; i < 3; ++i) {
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.55, 0.8), a.a0 + (a.a1 - a.a0) * (0.2 + 0.3 * i));
        star(F.cr, p.x, p.y, F.D * 0.12, 5, 0.45, r.range(0, 1), F.pal.at(1));
      }
    };
    T.push_back(f);
  }

  // Wedding garden: white roses and peonies among eucalyptus, gold rings, doves.
  T.push_back(botanical(
      "mariage", pal({"#fff6ee", "#f3c6cc", "#f7e2d6"}, "#6f8f7a", "#c9a45c", "#4a3b35", "#fff4dc"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         if (i % 3 == 1) peony(cr, r, x, y, rad, p.at(1));
         else rose(cr, r, x, y, rad, p.at(size_t(i % 3 == 0 ? 0 : 2)), r.irange(0, 1));
       },
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         if (r.chance(0.3)) leaf(cr, x, y, len * 0.9, a, hex("#d4b264"), 0.3);
         else eucalyptus(cr, r, x, y, len * 1.3, a, mix(p.leaf, hex("#9db5a6"), r.uni()));
       },
       [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
         if (r.chance(0.5)) dove(F.cr, x, y, s * 1.1, r.chance(0.5));
         else weddingRings(F.cr, x, y, s * 0.8, r.range(-0.3, 0.3));
       },
       1.0, 0.35, 0.25, true, Botanical::Drape::Swag, hex("#d9b87a")}));

  // Hearts: hearts of many sizes strung and clustered.
  T.push_back(botanical(
      "coeurs", pal({"#d7263d", "#f46197", "#ff9bb3", "#a4133c"}, "#d98aa0", "#f3c6d1", "#4a0d1e", "#ffd6e0"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         heart(cr, x, y, rad * 2.0, r.range(-0.4, 0.4), p.at(size_t(i)));
       },
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         Pt q = Pt{x, y} + polar(len * 0.6, a);
         heart(cr, q.x, q.y, len * 0.45, a + kPi / 2, p.at(size_t(r.irange(1, 2))));
       },
       nullptr, 0.7, 0.4, 0.0, false}));

  // Hot-air balloons: clouds of many shapes drifting at uneven gaps along the edge (tall
  // heaps, long flat banks, small puffs), balloons in two lanes over them, near ones large
  // and full-coloured, far ones small and paler, each swaying a little on its ropes. In a
  // corner one balloon rises whole inside the frame with a smaller one behind it.
  {
    Family f;
    f.prefix = "montgolfieres";
    // A cloud heap stretched to `sx` and squashed to `sy` about its foot.
    auto cloudAt = [](cairo_t* cr, Rng& r, double x, double y, double rad, double sx, double sy, Col c) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, r.range(-0.12, 0.12));
      cairo_scale(cr, sx, sy);
      cloudBank(cr, r, 0, 0, rad, c);
      cairo_restore(cr);
    };
    auto balloonAt = [](cairo_t* cr, Rng& r, double x, double y, double rad, double tilt, Col a, Col b) {
      // Swung about the basket's ropes, high over the envelope's middle.
      cairo_save(cr);
      cairo_translate(cr, x, y + rad * 1.4);
      cairo_rotate(cr, tilt);
      hotAirBalloon(cr, r, 0, -rad * 1.4, rad, a, b);
      cairo_restore(cr);
    };
    f.cap = [cloudAt](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      Pt c = at + polar(F.D * 0.15, out);
      cloudAt(F.cr, r, c.x, c.y + F.D * 0.1, F.D * 0.36, r.range(1.1, 1.4), r.range(0.8, 1.0), hex("#eef4fa"));
      cloudAt(F.cr, r, c.x + std::cos(out) * F.D * 0.35, c.y + F.D * 0.22, F.D * 0.2, 1.0, 0.85, hex("#f4f8fc"));
    };
    f.pal = pal({"#e63946", "#f4a261", "#2a9d8f", "#e9c46a", "#457b9d"}, "#8ab17d", "#ffffff", "#1d3557");
    f.depth = 0.14;
    f.seg = [cloudAt, balloonAt](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      const bool side = s.side == Left || s.side == Right;
      // A balloon of radius rr kept whole inside the frame's outer edge.
      auto keepIn = [&F](Pt q, double rr) {
        const double m = F.D * 0.05;
        q.y = std::clamp(q.y, rr * 1.1 + m, F.H - rr * 1.75 - m);
        q.x = std::clamp(q.x, rr * 1.05 + m, F.W - rr * 1.05 - m);
        return q;
      };
      Rng far = r.sub("far");
      auto farLine = F.sideLine(s, F.D * (side ? 0.32 : 0.45), r, F.D * 0.14);
      alongPath(farLine, F.D * 1.3, F.D * far.range(0.4, 1.2), [&](Pt p, double, int i) {
        if (far.chance(0.3)) return;
        Col a = mix(F.pal.at(size_t(i + 1)), hex("#dfe8f2"), 0.4), b = mix(F.pal.at(size_t(i + 3)), hex("#f4f1ea"), 0.5);
        double fr = F.D * far.range(0.09, 0.16);
        Pt q = keepIn(p + Pt{F.D * far.range(-0.35, 0.35), -F.D * far.range(0.1, 0.3)}, fr);
        balloonAt(cr, far, q.x, q.y, fr, far.range(-0.12, 0.12), a, b);
      });
      // Clouds at uneven gaps, each its own shape.
      Rng cl = r.sub("clouds");
      auto edge = F.sideLine(s, F.D * 0.2, r, F.D * 0.08);
      alongPath(edge, F.D * 0.6, F.D * cl.range(0.1, 0.4), [&](Pt p, double, int) {
        double u = cl.uni();
        if (u < 0.22) return;
        Pt q = p + Pt{F.D * cl.range(-0.2, 0.2), F.D * cl.range(-0.05, 0.12)};
        // Along the sides a cloud stays a heap: stretched flat there it would read as a shelf.
        const bool flat = !side && u < 0.45;
        if (flat) cloudAt(cr, cl, q.x, q.y, F.D * cl.range(0.22, 0.3), cl.range(1.3, 1.6), cl.range(0.7, 0.8), hex("#eef4fa"));
        else if (u < 0.8) cloudAt(cr, cl, q.x, q.y, F.D * cl.range(0.24, 0.34), cl.range(0.85, 1.1), cl.range(0.95, 1.2), hex("#eef4fa"));
        else cloudAt(cr, cl, q.x, q.y, F.D * cl.range(0.12, 0.18), 1.0, cl.range(0.8, 1.0), hex("#f4f8fc"));
      });
      auto mid = F.sideLine(s, F.D * 0.55, r, F.D * 0.12);
      alongPath(mid, F.D * 1.5, F.D * 0.45, [&](Pt p, double ang, int i) {
        double rr = F.D * (i % 2 ? r.range(0.2, 0.26) : r.range(0.28, 0.34));
        Pt q = p + polar(F.D * r.range(-0.35, 0.35), ang);
        // Small ones ride higher in the band than the big ones.
        Pt in = s.side == Top ? Pt{0, 1} : s.side == Bottom ? Pt{0, -1} : s.side == Left ? Pt{1, 0} : Pt{-1, 0};
        q = keepIn(q + in * (F.D * (i % 2 ? -0.1 : 0.05)) - Pt{0, F.D * 0.12}, rr);
        balloonAt(cr, r, q.x, q.y, rr, r.range(-0.14, 0.14), F.pal.at(size_t(i)), F.pal.at(size_t(i + 3)));
      });
    };
    f.anchor = [cloudAt, balloonAt](FrameCtx& F, const Anchor& a, Rng& r) {
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
      Pt c = medalCentre(F, a, S * 0.3);
      double rr = std::min(S * 0.3, F.D * (a.main ? 0.48 : 0.4));
      double tilt = r.range(-0.1, 0.1);
      Pt bc{c.x, c.y - rr * 0.35};
      if (a.role == Role::Corner) {
        // Clouds come in along both edges into the corner, so that the cluster grows from them.
        Pt corner{a.x, a.y};
        for (int k = 0; k < 3; ++k)
          for (double e : {a.a0, a.a1}) {
            Pt q = corner + polar(F.D * (0.25 + 0.55 * k), e) + polar(F.D * 0.12, (a.a0 + a.a1) / 2);
            cloudAt(F.cr, r, q.x, q.y, F.D * r.range(0.26, 0.36) * (1.0 - 0.18 * k), r.range(0.95, 1.2), r.range(0.9, 1.05),
                    hex("#eef4fa"));
          }
        // The whole balloon inside the frame, its crown and basket clear of the edge.
        const double m = F.D * 0.1;
        bc.x = std::clamp(bc.x, rr * 1.2 + m, F.W - rr * 1.2 - m);
        bc.y = a.y < F.H / 2 ? std::max(bc.y, rr * 1.1 + m) : std::min(bc.y, F.H - rr * 1.8 - m);
        // A smaller, paler one further off beside it.
        double bis = (a.a0 + a.a1) / 2;
        Pt o = bc + polar(rr * 1.9, bis + (a.x < F.W / 2 ? -0.7 : 0.7));
        int fi = r.irange(0, 4);
        Col fa = mix(F.pal.at(size_t(fi)), hex("#dfe8f2"), 0.35), fb = mix(F.pal.at(size_t((fi + 2) % 5)), hex("#f4f1ea"), 0.4);
        o.y = std::clamp(o.y, rr * 0.5 + m, F.H - rr * 0.9 - m);
        o.x = std::clamp(o.x, rr * 0.6 + m, F.W - rr * 0.6 - m);
        balloonAt(F.cr, r, o.x, o.y, rr * 0.42, -tilt * 2, fa, fb);
      }
      Pt low = bc + Pt{0, rr * 1.85};
      cloudAt(F.cr, r, low.x - rr * 0.9, low.y, rr * 0.8, r.range(1.2, 1.5), r.range(0.7, 0.85), hex("#eef4fa"));
      // Two different colours, so that its gores show.
      int ca = r.irange(0, 4), cb = (ca + r.irange(1, 4)) % 5;
      balloonAt(F.cr, r, bc.x, bc.y, rr, tilt, F.pal.at(size_t(ca)), F.pal.at(size_t(cb)));
      cloudAt(F.cr, r, low.x + rr * 0.8, low.y + rr * 0.3, rr * 0.6, r.range(0.9, 1.1), r.range(0.9, 1.1), hex("#f4f8fc"));
    };
    f.spray = [balloonAt](FrameCtx& F, const Anchor& a, Rng& r) {
      for (int k = 0; k < 3; ++k) {
        double ang = a.a0 + (a.a1 - a.a0) * (0.2 + 0.3 * k);
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.55, 0.8), ang);
        balloonAt(F.cr, r, p.x, p.y, a.size * r.range(0.045, 0.075), r.range(-0.15, 0.15), F.pal.at(size_t(k + 1)), F.pal.at(size_t(k + 3)));
      }
    };
    T.push_back(f);
  }

  // Confetti: a shower of paper confetti, denser towards the outer edge, with curling
  // streamers, party poppers bursting at the corners.
  {
    Family f;
    f.prefix = "confettis";
    f.pal = pal({"#ff595e", "#ffca3a", "#8ac926", "#1982c4", "#6a4c93", "#ff9f1c"}, "#8ac926", "#ffca3a", "#222222");
    f.depth = 0.13;
    f.shadow = 0.3;
    // A point in a run's strip, `along` of its length and `in` from the outer edge.
    auto inStrip = [](FrameCtx& F, const Seg& s, double along, double in) {
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      switch (s.side) {
        case Top: return Pt{x + along * w, y + in};
        case Bottom: return Pt{x + along * w, y + h - in};
        case Left: return Pt{x + in, y + along * h};
        default: return Pt{x + w - in, y + along * h};
      }
    };
    f.seg = [inStrip](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double len = ((s.side == Top || s.side == Bottom) ? F.W : F.H) * (s.t1 - s.t0);
      for (int k = 0; k < 2; ++k) {
        auto pts = F.sideLine(s, F.D * (k ? 0.62 : 0.3), r, F.D * 0.12);
        serpentine(cr, pts, F.D * 0.1, F.D * r.range(0.32, 0.4), std::max(1.5, F.D * 0.04), F.pal.at(size_t(r.irange(0, 5))));
      }
      int n = int(len / F.D * 34);
      for (int i = 0; i < n; ++i) {
        double in = F.D * (0.04 + 0.84 * std::pow(r.uni(), 1.4));
        Pt p = inStrip(F, s, r.uni(), in);
        double sz = F.D * r.range(0.1, 0.19) * (1.1 - 0.4 * in / F.D);
        confettiShape(cr, r, p.x, p.y, sz, F.pal.at(size_t(r.irange(0, 5))));
      }
    };
    // A run that stops: its streamers end in a curl, a last handful of confetti round it.
    f.cap = [](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      std::vector<Pt> tail{at + polar(F.D * 0.5, out + kPi), at, at + polar(F.D * 0.35, out)};
      serpentine(F.cr, tail, F.D * 0.1, F.D * 0.34, std::max(1.5, F.D * 0.045), F.pal.at(size_t(r.irange(0, 5))));
      for (int i = 0; i < 9; ++i) {
        Pt p = at + polar(F.D * r.range(0.1, 0.45), out + r.range(-1.4, 1.4));
        confettiShape(F.cr, r, p.x, p.y, F.D * r.range(0.09, 0.15), F.pal.at(size_t(i)));
      }
    };
    // A burst from a popper (or round a bunch of balloons): streamers and confetti fanning out.
    auto burst = [](FrameCtx& F, Rng& r, Pt c, double a0, double a1, double reach, int n) {
      for (int k = 0; k < 4; ++k) {
        double a = a0 + (a1 - a0) * (k + 0.5) / 4 + r.range(-0.1, 0.1);
        std::vector<Pt> ray{c, c + polar(reach * 0.5, a), c + polar(reach * r.range(0.8, 1.0), a + r.range(-0.2, 0.2))};
        serpentine(F.cr, ray, F.D * 0.08, F.D * 0.3, std::max(1.4, F.D * 0.035), F.pal.at(size_t(k + 1)));
      }
      for (int i = 0; i < n; ++i) {
        Pt p = c + polar(reach * std::sqrt(r.range(0.05, 1.0)), r.range(a0, a1));
        confettiShape(F.cr, r, p.x, p.y, F.D * r.range(0.09, 0.16), F.pal.at(size_t(r.irange(0, 5))));
      }
    };
    f.anchor = [burst](FrameCtx& F, const Anchor& a, Rng& r) {
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 1.8);
      if (a.role == Role::Corner) {
        double bis = (a.a0 + a.a1) / 2;
        Pt c = Pt{a.x, a.y} + polar(S * 0.22, bis);
        burst(F, r, c, a.a0 + 0.05, a.a1 - 0.05, S * 0.75, a.main ? 34 : 22);
        // The popper points into the corner's bisector, its mouth towards the burst.
        partyPopper(F.cr, r, c.x, c.y, S * (a.main ? 0.34 : 0.26), bis - kPi / 4 - kPi / 2);
      } else {
        double dir = a.role == Role::Crown ? 1 : -1;
        Pt c{a.x, a.y + dir * F.D * 0.5};
        burst(F, r, c, dir > 0 ? 0.2 : -kPi + 0.2, dir > 0 ? kPi - 0.2 : -0.2, S * 0.6, 20);
        burst(F, r, c, dir > 0 ? -kPi + 0.3 : 0.3, dir > 0 ? -0.3 : kPi - 0.3, F.D * 0.45, 8);
        for (int k = -1; k <= 1; ++k)
          balloon(F.cr, c.x + k * F.D * 0.3, c.y - dir * F.D * 0.05 - std::abs(k) * F.D * 0.1 * dir, F.D * 0.2,
                  F.pal.at(size_t(k + 1)), F.D * 0.25);
      }
    };
    f.spray = [burst](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = Pt{a.x, a.y} + polar(a.size * 0.5, (a.a0 + a.a1) / 2);
      burst(F, r, c, 0, 2 * kPi, a.size * 0.3, 14);
      for (int i = 0; i < 5; ++i) {
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.5, 0.9), r.range(a.a0 + 0.1, a.a1 - 0.1));
        star(F.cr, p.x, p.y, a.size * r.range(0.03, 0.05), 5, 0.45, r.range(0, 1), F.pal.at(1));
      }
    };
    T.push_back(f);
  }

  // Ceremony ribbons: satin ribbons along the edges, bows at the corners.
  {
    Family f;
    f.prefix = "rubans";
    // A ribbon ends tied in a bow.
    f.cap = [](FrameCtx& F, const Seg&, Pt at, double, Rng& r) {
      ribbonBow(F.cr, at.x, at.y, F.D * 0.5, 0, F.pal.at(r.chance(0.5) ? 3 : 0));
    };
    f.pal = pal({"#e8a4bc", "#c9a45c", "#f5e6ea", "#d27a98"}, "#9ab39a", "#c9a45c", "#4a2a33", "#fff0f4");
    f.depth = 0.11;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto pts = F.sideLine(s, F.D * 0.4, r, F.D * 0.15);
      for (int k = 0; k < 2; ++k) {
        std::vector<Pt> p2;
        double off = (k ? 1 : -1) * F.D * 0.06;
        Pt n = s.side == Top ? Pt{0, 1} : s.side == Bottom ? Pt{0, -1} : s.side == Left ? Pt{1, 0} : Pt{-1, 0};
        for (size_t i = 0; i < pts.size(); ++i) p2.push_back(pts[i] + n * (off * std::sin(i * 0.8 + k * 1.5)));
        // Satin: a dark edge, the ribbon, then a bright sheen along its middle.
        Col rc = k ? F.pal.at(1) : F.pal.at(3);
        double wd = F.D * (k ? 0.14 : 0.26);
        vinePath(cr, p2, wd * 1.12, darken(rc, 0.3));
        vinePath(cr, p2, wd, rc);
        vinePath(cr, p2, wd * 0.45, lighten(rc, 0.25));
        vinePath(cr, p2, wd * 0.15, lighten(rc, 0.6));
      }
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.2);
      ribbonBow(F.cr, c.x, c.y, a.size * (a.main ? 0.55 : 0.4), 0, F.pal.at(r.chance(0.3) ? 3 : 0));
    };
    T.push_back(f);
  }

  // Wedding borders (not in the catalogue): traveller's palm with orchids; raffia weave with jasmine.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  orchid(cr, r, x, y, rad, p.at(size_t(i % 2)));
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  // Ravinala fronds: long paddle leaves with split edges.
                  leaf(cr, x, y, len * 1.6, a, mix(p.leaf, hex("#4f9a5a"), r.uni()), 0.22, true);
                },
                nullptr, 1.0, 0.3};
    // A band a little shallower than the catalogue's keeps the bottom garland under the text.
    Family f = botanical("ravinala", pal({"#e9a6d1", "#c86fb0", "#fbe3f2"}, "#2f7a45", "#d8b45a", "#1e3a22"), b, 0.12);
    auto runs = f.seg;
    f.seg = [runs](FrameCtx& F, const Seg& s, Rng& r) {
      // Now and then a garland leaf tips over the band's edge: never into the text.
      cairo_save(F.cr);
      cairo_set_fill_rule(F.cr, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_rectangle(F.cr, 0, 0, F.W, F.H);
      cairo_rectangle(F.cr, F.W * kTextColumn[0], F.H * kTextColumn[1], F.W * (kTextColumn[2] - kTextColumn[0]),
                      F.H * (kTextColumn[3] - kTextColumn[1]));
      cairo_clip(F.cr);
      runs(F, s, r);
      cairo_restore(F.cr);
    };
    auto flowers = f.anchor;
    f.anchor = [flowers, b](FrameCtx& F, const Anchor& a, Rng& r) {
      // A piece on its own has no runs; a whole border frames the invitation's text, and its
      // corners grow only into the margins around that column.
      if (!F.L->segs.empty() && a.role == Role::Corner) {
        borderCorner(F, a, r, b);
        return;
      }
      // A traveller's palm stands beside each lower cluster, its fan open towards the photo.
      if (a.y > F.H / 2 && a.role == Role::Corner) {
        // Small enough that the whole fan stays inside the piece.
        double h = std::min(a.size * 1.5, F.W * 0.5);
        double x = a.x + (a.x < F.W / 2 ? 1 : -1) * std::min(a.size * 0.62, h * 0.45);
        travellersPalm(F.cr, r, x, a.y + a.size * 0.05, h, hex("#3f8a4f"));
      } else if (a.role == Role::Base) {
        for (int k = -1; k <= 1; k += 2) travellersPalm(F.cr, r, a.x + k * a.size * 0.9, a.y, a.size * 1.2, hex("#3f8a4f"));
      }
      flowers(F, a, r);
    };
    T.push_back(f);
  }
  {
    Family f = panel(
        "raphia", pal({"#dcc089", "#a0522d", "#f7f3e8", "#6b8e23", "#c49848", "#3b2f1a"}, "#6b8e23", "#a07a3a", "#3b2f1a"),
        [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
          weaveBand(F.cr, r, x, y, w, h, s == Left || s == Right, F.pal);
          // Jasmine sprays along the weave.
          auto pts = F.sideLine({s, 0, 1}, F.D * 0.5, r, F.D * 0.1);
          alongPath(pts, F.D * 0.55, F.D * 0.2, [&](Pt p, double a, int i) {
            leaf(F.cr, p.x, p.y, F.D * 0.3, a + (i % 2 ? 1 : -1), F.pal.leaf, 0.35);
            flower(F.cr, r, p.x, p.y, F.D * 0.13, 5, hex("#fffdf7"), hex("#f3e3a0"), 0.55);
          });
        },
        [](FrameCtx& F, Rng& r, const Anchor& a) {
          // Jasmine sprays along both edges, tied at the corner with a raffia bow.
          cairo_t* cr = F.cr;
          double S = a.size;
          std::vector<double> dirs;
          if (a.role == Role::Corner) dirs = {a.a0 + 0.12, a.a1 - 0.12, (a.a0 + a.a1) / 2};
          else dirs = {a.a0 + 0.15, a.a1 - 0.15};
          Pt o = a.role == Role::Corner ? Pt{a.x, a.y} + polar(S * 0.12, (a.a0 + a.a1) / 2) : Pt{a.x, a.y};
          for (double d : dirs) {
            double len = S * (d == dirs.back() && dirs.size() == 3 ? 0.5 : 0.85);
            Pt e = o + polar(len, d);
            cairo_move_to(cr, o.x, o.y);
            cairo_curve_to(cr, o.x + (e.x - o.x) * 0.3, o.y + (e.y - o.y) * 0.3 + S * 0.04, e.x - (e.x - o.x) * 0.3,
                           e.y - (e.y - o.y) * 0.3 - S * 0.04, e.x, e.y);
            setCol(cr, darken(F.pal.leaf, 0.3));
            cairo_set_line_width(cr, std::max(1.0, S * 0.01));
            cairo_stroke(cr);
            for (int k = 1; k <= 7; ++k) {
              Pt p = o + polar(len * k / 7.5, d);
              leaf(cr, p.x, p.y, S * 0.13, d + (k % 2 ? 0.8 : -0.8), mix(F.pal.leaf, hex("#8fb35a"), r.uni()), 0.38);
              if (k % 2 == 0 || k == 7)
                flower(cr, r, p.x + r.range(-1, 1) * S * 0.03, p.y + r.range(-1, 1) * S * 0.03, S * r.range(0.05, 0.075), 5,
                       hex("#fffdf7"), hex("#f3e3a0"), 0.55);
            }
          }
          ribbonBow(cr, o.x, o.y, S * 0.26, 0, F.pal.at(0));
        },
        // Shallow enough that the bottom weave and its trim end under the invitation's text.
        0.115, 0.5);
    T.push_back(f);
  }
  return T;
}

}  // namespace art::table
