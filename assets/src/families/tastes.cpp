// Food and pastimes: pastry, citrus, the Parisian café, sport, music.
#include "families/builders.h"

namespace art::table {

namespace {

// ---------------------------------------------------------------- the score band

// A side in its reading order: u along it (the top and the bottom left to right, the left
// side upwards, the right side downwards), v in from the frame's edge.
Pt sidePt(const FrameCtx& F, Side s, double u, double v) {
  switch (s) {
    case Top: return {u, v};
    case Bottom: return {u, F.H - v};
    case Left: return {v, F.H - u};
    default: return {F.W - v, u};
  }
}
double sideLen(const FrameCtx& F, Side s) { return s == Top || s == Bottom ? F.W : F.H; }
// The corner (0 top left, clockwise) at the start or the end of a side in reading order.
int cornerAt(Side s, bool atEnd) {
  switch (s) {
    case Top: return atEnd ? 1 : 0;
    case Right: return atEnd ? 2 : 1;
    case Bottom: return atEnd ? 2 : 3;
    default: return atEnd ? 0 : 3;
  }
}
Side otherSideAt(Side s, bool atEnd) {
  switch (s) {
    case Top: return atEnd ? Right : Left;
    case Right: return atEnd ? Bottom : Top;
    case Bottom: return atEnd ? Right : Left;
    default: return atEnd ? Top : Bottom;
  }
}
// The run's stretch in reading order, and whether it reaches the corner at each end.
void readingSpan(const FrameCtx& F, const Seg& s, double& ua, double& ub, bool& ra, bool& rb) {
  const double L = sideLen(F, s.side);
  if (s.side == Top || s.side == Right) {
    ua = s.t0 * L, ub = s.t1 * L, ra = s.t0 <= 0, rb = s.t1 >= 1;
  } else {
    ua = (1 - s.t1) * L, ub = (1 - s.t0) * L, ra = s.t1 >= 1, rb = s.t0 <= 0;
  }
}
bool runReachesCorner(const FrameCtx& F, Side side, int corner) {
  for (auto& o : F.L->segs) {
    if (o.side != side) continue;
    double ua, ub;
    bool ra, rb;
    readingSpan(F, o, ua, ub, ra, rb);
    if ((ra && cornerAt(side, false) == corner) || (rb && cornerAt(side, true) == corner)) return true;
  }
  return false;
}

void musicRun(FrameCtx& F, const Seg& s, Rng& r) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  const Col paper = hex("#f3ead4"), foxed = hex("#dcc592"), ink = hex("#2b211c"), gold = F.pal.accent,
            binding = F.pal.at(0);
  double ua, ub;
  bool ra, rb;
  readingSpan(F, s, ua, ub, ra, rb);
  enum class End { Cut, Edge, Mitre };
  auto endOf = [&](bool atEnd) {
    bool reaches = atEnd ? rb : ra;
    if (!reaches) return End::Cut;
    return runReachesCorner(F, otherSideAt(s.side, atEnd), cornerAt(s.side, atEnd)) ? End::Mitre : End::Edge;
  };
  const End ea = endOf(false), eb = endOf(true);
  const double Da = F.sideD(otherSideAt(s.side, false)), Db = F.sideD(otherSideAt(s.side, true));
  const bool soft = F.L && F.L->soft;
  const double runLen = ub - ua;
  const double Lt = soft ? runLen * 0.62 : std::min(D * 1.2, runLen * 0.4);
  auto ease = [](double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
  };
  auto depthAt = [&](double u) {
    double k = 1;
    if (ea == End::Cut) k = std::min(k, ease((u - ua) / Lt));
    if (eb == End::Cut) k = std::min(k, ease((ub - u) / Lt));
    return D * k;
  };
  auto moveTo = [&](double u, double v) {
    Pt p = sidePt(F, s.side, u, v);
    cairo_move_to(cr, p.x, p.y);
  };
  auto lineTo = [&](double u, double v) {
    Pt p = sidePt(F, s.side, u, v);
    cairo_line_to(cr, p.x, p.y);
  };
  // Where two runs meet, each keeps its side of the corner's diagonal.
  cairo_save(cr);
  {
    const double e = 0.4, pad = D * 0.4;
    if (ea == End::Mitre) moveTo(ua - Da * e, -D * e), lineTo(ua + Da * (1 + e), D * (1 + e));
    else moveTo(ua - pad, -pad), lineTo(ua - pad, D + pad);
    if (eb == End::Mitre) lineTo(ub - Db * (1 + e), D * (1 + e)), lineTo(ub + Db * e, -D * e);
    else lineTo(ub + pad, D + pad), lineTo(ub + pad, -pad);
    cairo_close_path(cr);
    cairo_clip(cr);
  }
  const int n = std::max(8, int(runLen / (D * 0.05)));
  auto edgePath = [&](double frac, double at0) {
    // The line at `frac` of the band's local depth (at0 outside it), from ua to ub.
    for (int i = 0; i <= n; ++i) {
      double u = ua + runLen * i / n;
      if (i == 0) moveTo(u, depthAt(u) * frac + at0);
      else lineTo(u, depthAt(u) * frac + at0);
    }
  };
  // The paper, foxed towards the outer edge.
  edgePath(1, 0);
  lineTo(ub + D, -D);
  lineTo(ua - D, -D);
  cairo_close_path(cr);
  {
    Pt o = sidePt(F, s.side, ua, 0), i = sidePt(F, s.side, ua, D);
    cairo_pattern_t* g = cairo_pattern_create_linear(o.x, o.y, i.x, i.y);
    cairo_pattern_add_color_stop_rgb(g, 0, foxed.r, foxed.g, foxed.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, paper.r, paper.g, paper.b);
    Col li = lighten(paper, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, li.r, li.g, li.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    Rng fr = r.sub("foxing");
    int spots = int(runLen / D * 1.5);
    for (int k = 0; k < spots; ++k) {
      double u = ua + fr.uni() * runLen, v = D * fr.range(0.05, 0.6), rad = D * fr.range(0.12, 0.35);
      Pt p = sidePt(F, s.side, u, v);
      cairo_pattern_t* b = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, rad);
      cairo_pattern_add_color_stop_rgba(b, 0, 0.62, 0.45, 0.22, fr.range(0.06, 0.14));
      cairo_pattern_add_color_stop_rgba(b, 1, 0.62, 0.45, 0.22, 0);
      cairo_set_source(cr, b);
      cairo_arc(cr, p.x, p.y, rad, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(b);
    }
    cairo_restore(cr);
  }
  // The binding along the outer edge, with a gold line inside it.
  edgePath(0.075, 0);
  lineTo(ub + D, -D);
  lineTo(ua - D, -D);
  cairo_close_path(cr);
  setCol(cr, binding);
  cairo_fill(cr);
  edgePath(0.095, 0);
  setCol(cr, gold);
  cairo_set_line_width(cr, std::max(1.0, D * 0.014));
  cairo_stroke(cr);
  // The staff, its lines following the paper where it sweeps away.
  const double vc = 0.52, spf = 0.078, sp = D * spf;
  for (int k = -2; k <= 2; ++k) {
    edgePath(vc + k * spf, 0);
    setCol(cr, ink, 0.85);
    cairo_set_line_width(cr, std::max(0.8, sp * 0.1));
    cairo_stroke(cr);
  }
  // The notation, where the paper has its whole depth.
  double a0 = ua + (ea == End::Mitre ? Da + D * 0.25 : ea == End::Cut ? Lt : D * 0.35);
  double b0 = ub - (eb == End::Mitre ? Db + D * 0.25 : eb == End::Cut ? Lt : D * 0.35);
  if (b0 - a0 > sp * 8) {
    cairo_save(cr);
    Pt o = sidePt(F, s.side, a0, D * vc);
    cairo_translate(cr, o.x, o.y);
    cairo_rotate(cr, s.side == Right ? kPi / 2 : s.side == Left ? -kPi / 2 : 0);
    Rng nr = r.sub("notes");
    staffMusic(cr, nr, b0 - a0, sp, ink, paper, true, true);
    cairo_restore(cr);
  }
  // The gold fillet along the photo, following the sweep to the edge.
  edgePath(1, 0);
  setCol(cr, gold);
  cairo_set_line_width(cr, std::max(1.5, D * 0.05));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  edgePath(1, -D * 0.025);
  setCol(cr, darken(gold, 0.4));
  cairo_set_line_width(cr, std::max(0.6, D * 0.01));
  cairo_stroke(cr);
  edgePath(1, D * 0.025);
  setCol(cr, darken(gold, 0.3));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A corner of the score: loose pages under a violin and its bow, or under a trumpet; a small
// corner gets a gold roundel over the band's turn.
void musicCorner(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const Col paper = hex("#f3ead4"), ink = hex("#2b211c");
  if (a.role != Role::Corner || a.size < F.W * 0.2) {
    Pt c;
    double rad;
    if (a.role == Role::Corner) {
      int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
      double dv = F.sideD(k == 0 || k == 3 ? Left : Right), dh = F.sideD(k <= 1 ? Top : Bottom);
      c = {k == 1 || k == 2 ? F.W - dv * 0.5 : dv * 0.5, k >= 2 ? F.H - dh * 0.5 : dh * 0.5};
      rad = std::min(dv, dh) * 0.56;
    } else {
      c = medalCentre(F, a, F.D * 0.5);
      rad = F.D * 0.6;
    }
    scoreMedallion(cr, c.x, c.y, rad, paper, ink, F.pal.accent, F.pal.at(0));
    return;
  }
  // Violin or trumpet, by turns among the large corners of the layout.
  int index = 0;
  for (auto& o : F.L->anchors) {
    if (&o == &a || (o.x == a.x && o.y == a.y)) break;
    if (o.role == Role::Corner && o.size >= F.W * 0.2) ++index;
  }
  const double S = a.size, bis = (a.a0 + a.a1) / 2;
  const Pt at{a.x, a.y};
  // Across the corner, the end that points upwards.
  double chord = bis - kPi / 2;
  if (std::sin(chord) > 0) chord += kPi;
  Pt c = at + polar(S * 0.45, bis);
  for (int k = 0; k < 3; ++k) {
    double ang = chord + kPi / 2 + (k - 1) * 0.32 + r.range(-0.1, 0.1);
    Pt p = at + polar(S * r.range(0.46, 0.54), bis + (k - 1) * 0.28);
    scorePage(cr, r, p.x, p.y, S * 0.4, S * 0.52, ang, lighten(paper, 0.1 * k), ink);
  }
  if (index % 2 == 0) {
    double len = S * 0.84;
    Pt neck = polar(1, chord);
    Pt vc = c - neck * (len * 0.18);
    violinBow(cr, c.x + std::cos(bis) * S * 0.05, c.y + std::sin(bis) * S * 0.05, len * 1.05, chord + 0.5 * (std::cos(chord) > 0 ? 1 : -1) + r.range(-0.08, 0.08));
    violin(cr, vc.x, vc.y, len, chord + kPi / 2 + r.range(-0.08, 0.08));
  } else {
    double len = S * 0.88;
    // The bell towards the frame's edge on its side.
    trumpet(cr, c.x, c.y, len, chord + r.range(-0.08, 0.08));
  }
}

}  // namespace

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

  // Music: an engraved score. The band is a strip of old sheet music, ivory foxed towards a
  // burgundy binding at the outer edge, a gold fillet along the photo; a five-line staff runs
  // round it at a fixed depth, so that its lines turn each corner on the mitre like a
  // moulding, and carries real notation: a clef where each side starts, bars of crotchets,
  // beamed quavers and minims, rests and slurs, a final double bar where it ends. A run that
  // stops short of a corner sweeps its staff off the paper along a curve. The corners hold
  // still lifes of loose score pages under a violin with its bow, or a trumpet; the small
  // corners a gold roundel with a clef. Classique leans its weight to the top left (the
  // violin) and the bottom right (the trumpet), so its mirror and its reversal are other cards.
  {
    Family f;
    f.prefix = "musique";
    f.pal = pal({"#6e2233", "#c9a14a", "#f3ead4", "#2b211c"}, "#3b4a7a", "#c9a14a", "#0c0c12", "#ffe8b0");
    f.depth = 0.13;
    f.shadow = 0.3;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) { musicRun(F, s, r); };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) { musicCorner(F, a, r); };
    T.push_back(f);
  }

  // Citrus: lemon and orange slices with glossy leaves and blossoms.
  T.push_back(botanical(
      "agrumes", pal({"#f7c948", "#f29e38", "#8cc84b", "#f6e27a"}, "#2f7d32", "#f2c14e", "#3a2a0a"),
      {[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
         if (i % 4 == 3) flower(cr, r, x, y, rad * 0.6, 5, hex("#fffdf5"), hex("#f6d155"), 0.7);
         else citrusSlice(cr, x, y, rad, darken(p.at(size_t(i % 3)), 0.08), p.at(size_t(i % 3)));
       },
       plainLeaf(0.42),
       [](FrameCtx& F, Rng& r, double x, double y, double s, double) {
         wholeCitrus(F.cr, x, y, s * 0.38, r.range(-0.4, 0.4), r.chance(0.5) ? F.pal.at(0) : F.pal.at(1), F.pal.leaf);
       },
       0.9, 0.35, 0.4}));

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
