// Food and pastimes: pastry, citrus, the Parisian café, sport, music.
#include "families/builders.h"

namespace art::table {

std::vector<Family> tasteFamilies() {
  std::vector<Family> T;

  // Pastry: pastel stripes, macarons, cupcakes, cherries.
  {
    Family f = panel(
        "patisserie", pal({"#f6c1cc", "#bfe3d0", "#f9e3a3", "#c9b6e4", "#f4a6a6"}, "#8fc1a9", "#f7f0e6", "#6b3e3e"),
        [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
          cairo_t* cr = F.cr;
          bool vert = s == Left || s == Right;
          bandStripes(cr, x, y, w, h, s, F.D * 0.18,
                      [&](int i) { return (i % 2) ? hex("#fff8f2") : lighten(F.pal.at(0), 0.45); });
          // Macarons in a row along the inner edge.
          // Macarons along the inner edge, set down by hand: sizes, tilts and gaps differ, and
          // now and then two lean on each other.
          double L = vert ? h : w;
          int n = int(L / (F.D * 0.95));
          for (int i = 0; i < n; ++i) {
            double t = (i + 0.5 + r.range(-0.22, 0.22)) / n;
            double across = r.range(-0.08, 0.08);
            double cx = vert ? (s == Left ? x + w * (0.55 + across) : x + w * (0.45 + across)) : x + t * w;
            double cy = vert ? y + t * h : (s == Top ? y + h * (0.55 + across) : y + h * (0.45 + across));
            double rr = F.D * r.range(0.28, 0.4);
            Col c = darken(F.pal.at(size_t(i % 4 + 1 + r.irange(0, 1))), r.range(0.0, 0.15));
            if (r.chance(0.2)) {
              Pt o = vert ? Pt{0, rr * 0.7} : Pt{rr * 0.7, 0};
              macaron(cr, cx - o.x, cy - o.y, rr * 0.85, r.range(-0.6, 0.6), darken(F.pal.at(size_t(i + 2)), 0.08), hex("#fffaf0"));
            }
            macaron(cr, cx, cy, rr, r.range(-0.5, 0.5), c, hex("#fffaf0"));
          }
        },
        [](FrameCtx& F, Rng& r, const Anchor& a) {
          Pt c = medalCentre(F, a, a.size * 0.3);
          cupcake(F.cr, r, c.x, c.y, a.size * (a.main ? 0.5 : 0.42), F.pal.at(size_t(r.irange(0, 4))), F.pal.at(size_t(r.irange(1, 3))));
          berryCluster(F.cr, r, c.x + a.size * 0.25, c.y + a.size * 0.22, a.size * 0.05, hex("#c81d3a"));
        },
        0.11, 0.4);
    f.pal.accent = hex("#f1d6b8");
    T.push_back(f);
  }

  // Sport: stadium turf band with field lines, balls, pennants, trophy.
  T.push_back(panel(
      "sport", pal({"#2e8b3e", "#3aa04c", "#ffffff", "#1d5fa8", "#e63946"}, "#2e8b3e", "#ffffff", "#0e2a14"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
        cairo_t* cr = F.cr;
        bool vert = s == Left || s == Right;
        bandStripes(cr, x, y, w, h, s, F.D * 0.4, [&](int i) { return (i % 2) ? F.pal.at(0) : F.pal.at(1); });
        setCol(cr, hex("#ffffff"));
        cairo_set_line_width(cr, F.D * 0.035);
        cairo_rectangle(cr, x + F.D * 0.15, y + F.D * 0.15, w - F.D * 0.3, h - F.D * 0.3);
        cairo_stroke(cr);
        double L = vert ? h : w;
        int n = int(L / (F.D * 2.0));
        for (int i = 0; i < n; ++i) {
          double t = (i + 0.5) / n;
          double cx = vert ? x + w / 2 : x + t * w, cy = vert ? y + t * h : y + h / 2;
          if (i % 2) sportBall(cr, cx, cy, F.D * r.range(0.26, 0.32), r.range(0, 2 * kPi), r.irange(0, 2));
          else star(cr, cx, cy, F.D * 0.22, 5, 0.45, 0, hex("#ffd23f"));
        }
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        Pt c = medalCentre(F, a, a.size * 0.3);
        if (a.main) trophy(F.cr, c.x, c.y, a.size * 0.42);
        else if (r.chance(0.5)) medal(F.cr, c.x, c.y, a.size * 0.36, r.range(-0.2, 0.2), F.pal.at(3));
        else sportBall(F.cr, c.x, c.y, a.size * 0.17, r.range(0, 2 * kPi), 0);
        // Bunting hangs from the top edge only; at the bottom it would float over the photo.
        if (a.y < F.H / 2) {
          double y0 = F.D * 0.12;
          cairo_move_to(F.cr, c.x - a.size * 0.45, y0);
          cairo_curve_to(F.cr, c.x - a.size * 0.15, y0 + a.size * 0.08, c.x + a.size * 0.15, y0 + a.size * 0.08, c.x + a.size * 0.45, y0);
          setCol(F.cr, hex("#f4f4f0"));
          cairo_set_line_width(F.cr, std::max(1.0, a.size * 0.008));
          cairo_stroke(F.cr);
          for (int i = 0; i < 4; ++i) {
            double px = c.x - a.size * 0.33 + i * a.size * 0.22;
            pennant(F.cr, px, y0 + a.size * 0.05, a.size * 0.12, 0, F.pal.at(size_t(3 + i % 2)));
          }
        }
      },
      0.11, 0.5));

  // Music: a flowing staff with notes, clefs, instruments.
  {
    Family f;
    f.prefix = "musique";
    f.clipRuns = true;
    f.pal = pal({"#1c1c28", "#7a2e3a", "#c9a14a", "#3b4a7a"}, "#3b4a7a", "#c9a14a", "#0c0c12", "#ffe8b0");
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto pts = F.sideLine(s, F.D * 0.45, r, F.D * 0.18);
      for (int k = -2; k <= 2; ++k) {
        std::vector<Pt> line;
        for (size_t i = 0; i < pts.size(); ++i) {
          Pt n = {0, 0};
          if (s.side == Top) n = {0, 1};
          else if (s.side == Bottom) n = {0, -1};
          else if (s.side == Left) n = {1, 0};
          else n = {-1, 0};
          line.push_back(pts[i] + n * (k * F.D * 0.07));
        }
        vinePath(cr, line, std::max(1.0, F.D * 0.012), F.pal.at(0));
      }
      alongPath(pts, F.D * 0.6, F.D * 0.3, [&](Pt p, double a, int i) {
        double off = (r.irange(-2, 2)) * F.D * 0.035;
        Pt q = p + polar(off, a + kPi / 2);
        if (i % 7 == 0) trebleClef(cr, q.x, q.y, F.D * 0.45, F.pal.at(0));
        else musicNote(cr, q.x, q.y, F.D * 0.2, a, F.pal.at(size_t(i % 3 == 2 ? 1 : 0)), i % 2);
      });
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.3);
      // The main corner holds a violin leaning on a guitar; the others one instrument each,
      // laid along the corner's diagonal so that it stays out of the photo.
      double bis = (a.a0 + a.a1) / 2;
      // Across the diagonal, the neck pointing up rather than down.
      double along = std::cos(bis) > 0 ? bis : bis + kPi;
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
      if (a.role != Role::Corner) {
        trumpet(F.cr, c.x, c.y, S * 0.55, r.chance(0.5) ? 0.0 : kPi);
      } else if (a.main) {
        guitar(F.cr, c.x - S * 0.05, c.y, S * 0.78, along + 0.25);
        violin(F.cr, c.x + S * 0.12, c.y + S * 0.02, S * 0.62, along - 0.35);
      } else {
        int k = r.irange(0, 2);
        if (k == 0) violin(F.cr, c.x, c.y, S * 0.7, along + r.range(-0.2, 0.2));
        else if (k == 1) guitar(F.cr, c.x, c.y, S * 0.75, along + r.range(-0.2, 0.2));
        else trumpet(F.cr, c.x, c.y, S * 0.6, bis - kPi / 2 + r.range(-0.2, 0.2));
      }
      musicNote(F.cr, c.x + S * 0.32, c.y - S * 0.25, S * 0.12, 0.2, F.pal.at(1), 1);
    };
    T.push_back(f);
  }

  // Citrus: lemons, oranges and limes cut every way (wheels face-on and tilted, half
  // wheels, wedges) with a few whole fruits among glossy leaves and orange blossom, set at
  // uneven sizes and offsets so that the vine reads as a heap rather than a chain; the
  // whole fruits stay inside the band.
  T.push_back(botanical(
      "agrumes", pal({"#f7c948", "#f29e38", "#8cc84b", "#f6e27a"}, "#2f7d32", "#f2c14e", "#3a2a0a"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         Rng cr2(r.next());
         Pt at = Pt{x, y} + polar(rad * cr2.range(0, 0.35), cr2.range(0, 2 * kPi));
         double rr = rad * cr2.range(0.75, 1.2);
         if (i % 4 == 3) {
           flower(cr, cr2, at.x, at.y, rr * 0.6, 5, hex("#fffdf5"), hex("#f6d155"), 0.7);
           if (cr2.chance(0.5)) flower(cr, cr2, at.x + rr * 0.7, at.y + rr * 0.3, rr * 0.38, 5, hex("#fffdf5"), hex("#f6d155"), 0.7);
           return;
         }
         // Every third spot of the vine is left to its leaves; others hold two or three
         // pieces heaped together, so that the fruit comes in groups along a branch.
         if (i % 4 == 2 && cr2.chance(0.6)) return;
         int n = cr2.chance(0.55) ? cr2.irange(2, 3) : 1;
         for (int k = 0; k < n; ++k) {
           Pt q = k ? at + polar(rr * cr2.range(0.7, 0.95), cr2.range(0, 2 * kPi)) : at;
           double rk = k ? rr * cr2.range(0.6, 0.8) : rr;
           Col c = p.at(size_t((i + k + cr2.irange(0, 2)) % 3));
           double u = cr2.uni();
           if (u < 0.14) wholeCitrus(cr, q.x, q.y, rk * 0.72, cr2.range(-0.8, 0.8), c, p.leaf);
           else citrusPiece(cr, cr2, q.x, q.y, rk, cr2.range(-kPi, kPi), u < 0.38 ? 0 : u < 0.62 ? 1 : u < 0.82 ? 2 : 3,
                            darken(c, 0.08), c);
         }
       },
       // Glossy citrus leaves: a dark leaf with a lighter sheen along one half.
       [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
         Col c = mix(p.leaf, p.leafDark, r.uni() * 0.7);
         leaf(cr, x, y, len, a, c, 0.42);
         Pt o = Pt{x, y} + polar(len * 0.06, a - kPi / 2);
         leaf(cr, o.x, o.y, len * 0.88, a - 0.04, lighten(c, 0.28), 0.16, false);
       },
       nullptr, 0.9, 0.35, 0.0}));

  // Parisian café: striped awning, bistro cups, croissants, wrought iron scrolls.
  {
    Family f;
    f.prefix = "cafe";
    f.clipRuns = true;
    f.pal = pal({"#b22234", "#f5efe6", "#2b2b2b", "#6f4e37"}, "#4a6b3a", "#c9a14a", "#1a1a1a");
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      if (s.side == Top) {
        awning(cr, x, y, w, h * 1.1, F.pal.at(0), F.pal.at(1));
      } else {
        // A wrought-iron balustrade; window boxes of geraniums on the sides, the bistro
        // table's cups and croissants standing along the bottom rail.
        ironRailing(cr, x, y, w, h, int(s.side), F.pal.at(2));
        auto pts = F.sideLine(s, F.D * 0.62, r, 0);
        if (s.side == Bottom) {
          alongPath(pts, F.D * 1.6, F.D * r.range(0.8, 1.4), [&](Pt p, double, int i) {
            int k = (i + r.irange(0, 2)) % 3;
            if (k == 1) croissant(cr, p.x, p.y - F.D * 0.12, F.D * 0.55, r.range(-0.2, 0.2));
            else bistroCup(cr, p.x, p.y - F.D * 0.22, F.D * (k ? 0.42 : 0.5), k == 0);
          });
        } else {
          alongPath(pts, F.D * 2.8, F.D * r.range(1.0, 2.0), [&](Pt p, double, int) {
            // The box hangs on the railing's inner bar; the flowers stand upright over it.
            for (int k = 0; k < 5; ++k) {
              Pt q = p + Pt{r.range(-0.25, 0.25) * F.D, F.D * (k - 2) * 0.16};
              leaf(cr, q.x, q.y, F.D * 0.22, r.range(0, 2 * kPi), F.pal.leaf, 0.45);
            }
            for (int k = 0; k < 4; ++k) {
              Pt q = p + Pt{r.range(-0.18, 0.18) * F.D, F.D * (k - 1.5) * 0.2};
              flower(cr, r, q.x, q.y, F.D * r.range(0.1, 0.13), 5, k % 2 ? F.pal.at(0) : hex("#e8475a"), hex("#f2c14e"), 0.8);
            }
          });
        }
      }
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = medalCentre(F, a, a.size * 0.3);
      if (a.y < F.H / 2) {
        for (int k = 0; k < 3; ++k) tendril(F.cr, c.x, c.y, a.size * 0.2, k * 2.1 + r.range(0, 0.5), F.pal.at(2), a.size * 0.015);
        flower(F.cr, r, c.x, c.y, a.size * 0.08, 5, F.pal.at(0), hex("#f2c14e"), 0.7);
      } else {
        bistroCup(F.cr, c.x, c.y, a.size * 0.42, true);
        croissant(F.cr, c.x + a.size * 0.32, c.y + a.size * 0.12, a.size * 0.32, 0.3);
      }
    };
    T.push_back(f);
  }
  return T;
}

}  // namespace art::table
