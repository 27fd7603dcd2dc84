// Celebrations: party, confetti, wedding, ribbons, hearts, hot-air balloons, and the two wedding borders.
#include "families/builders.h"
#include "families/sides.h"
#include "motifs/poppers.h"

namespace art::table {

namespace {

// The column of text on a wedding invitation, kept clear of motifs (with room for the
// drop shadow).
struct KeepOut {
  double x0, y0, x1, y1;
  bool hits(Pt p, double r) const { return p.x + r > x0 && p.x - r < x1 && p.y + r > y0 && p.y - r < y1; }
};

double runDirectionOf(Side s) { return s == Top ? 0 : s == Right ? kPi / 2 : s == Bottom ? kPi : -kPi / 2; }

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

// A run of the ceremony ribbon: satin across its width, folded on the diagonal where it meets
// the next run, cut in a swallowtail where it stops.
void ceremonyRibbon(FrameCtx& F, const Seg& s, Rng& r) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  // Turned round, the card is dressed the other way: a rose ribbon under ivory bows.
  const bool rose = F.L && F.L->inverted;
  const Col satinC = rose ? lighten(F.pal.at(0), 0.25) : F.pal.at(2), gold = F.pal.accent;
  double ua, ub;
  bool ra, rb;
  readingSpan(F, s, ua, ub, ra, rb);
  enum class End { Cut, Edge, Mitre };
  auto endOf = [&](bool atEnd) {
    if (!(atEnd ? rb : ra)) return End::Cut;
    return runReachesCorner(F, otherSideAt(s.side, atEnd), cornerAt(s.side, atEnd)) ? End::Mitre : End::Edge;
  };
  const End ea = endOf(false), eb = endOf(true);
  // A run that stops is an arm reaching out of its corner: longer than its run, a narrower
  // ribbon on a mat that tapers away towards its tail.
  const bool arm = ea == End::Cut || eb == End::Cut;
  const double va = D * (arm ? 0.12 : 0.2), vb = D * (arm ? 0.52 : 0.8);
  const double uCorner = ea == End::Cut ? ub : ua;
  if (ea == End::Cut) ua -= D * 0.8;
  if (eb == End::Cut) ub += D * 0.8;
  const double Da = F.sideD(otherSideAt(s.side, false)), Db = F.sideD(otherSideAt(s.side, true));
  auto P = [&](double u, double v) { return sidePt(F, s.side, u, v); };
  auto mv = [&](double u, double v) { Pt p = P(u, v); cairo_move_to(cr, p.x, p.y); };
  auto ln = [&](double u, double v) { Pt p = P(u, v); cairo_line_to(cr, p.x, p.y); };
  cairo_save(cr);
  {
    // A little past the diagonal: the frame's join cuts the runs there, their shares adding up.
    const double e = 0.4, pad = D * 0.5, past = std::max(2.0, D * 0.03);
    if (ea == End::Mitre) mv(ua - past - Da * e, -D * e), ln(ua - past + Da * (1 + e), D * (1 + e));
    else mv(ua - pad, -pad), ln(ua - pad, D + pad);
    if (eb == End::Mitre) ln(ub + past - Db * (1 + e), D * (1 + e)), ln(ub + past + Db * e, -D * e);
    else ln(ub + pad, D + pad), ln(ub + pad, -pad);
    cairo_close_path(cr);
    cairo_clip(cr);
  }
  // The ivory mat the ribbon lies on, out to the frame's edge; where the run stops it rounds
  // off just past the ribbon's tail.
  {
    const Col mat = hex("#f8f2e8");
    // Past the swallowtail the mat rounds off to the edge, so that the tail lies on it whole.
    const double over = D * 0.4, m0 = ea == End::Cut ? ua - over : ua - D, m1 = eb == End::Cut ? ub + over : ub + D;
    auto matDepth = [&](double u) {
      double k = 1;
      if (ea == End::Cut && u < ua) k = std::min(k, std::sqrt(std::max(0.0, 1 - std::pow((ua - u) / over, 2))));
      if (eb == End::Cut && u > ub) k = std::min(k, std::sqrt(std::max(0.0, 1 - std::pow((u - ub) / over, 2))));
      if (arm) {
        // Whole across the corner square, tapering only past it.
        const double sq = ea == End::Cut ? Db : Da;
        double t = std::clamp((std::abs(u - uCorner) - sq) / std::max(1.0, ub - ua - sq), 0.0, 1.0);
        double tip = (vb + D * 0.09) / D;
        k *= 1 - (1 - tip) * t * t * (3 - 2 * t);
      }
      return D * k;
    };
    mv(m0, -D * 0.1);
    for (int i = 0; i <= 60; ++i) {
      double u = m0 + (m1 - m0) * i / 60.0;
      ln(u, matDepth(u));
    }
    ln(m1, -D * 0.1);
    cairo_close_path(cr);
    Pt a = P(ua, 0), b = P(ua, D);
    fillLinear(cr, darken(mat, 0.06), lighten(mat, 0.4), a.x, a.y, b.x, b.y);
    cairo_fill_preserve(cr);
    // A watered-silk moiré in the mat, tone on tone: long wavy lines along the run.
    {
      cairo_save(cr);
      cairo_clip(cr);
      Rng mr = r.sub("moire");
      const double fq = 1 / (D * mr.range(0.5, 0.7));
      for (double v = D * 0.02; v < D; v += D * 0.032) {
        double ph = mr.range(0, 6.28), amp = D * mr.range(0.008, 0.018);
        for (int i = 0; i <= 90; ++i) {
          double u = m0 + (m1 - m0) * i / 90.0;
          double w = v + amp * std::sin(u * fq + ph) + amp * 0.6 * std::sin(u * fq * 2.3 + ph * 1.7);
          if (i == 0) mv(u, w);
          else ln(u, w);
        }
        bool lightLine = int(v / (D * 0.032)) % 2 == 0;
        setCol(cr, lightLine ? hex("#ffffff") : darken(mat, 0.4), lightLine ? 0.4 : 0.1);
        cairo_set_line_width(cr, std::max(0.8, D * 0.016));
        cairo_stroke(cr);
      }
      cairo_restore(cr);
    }
    cairo_new_path(cr);
    for (int i = 0; i <= 60; ++i) {
      double u = m0 + (m1 - m0) * i / 60.0;
      if (i == 0) mv(u, matDepth(u) - D * 0.03);
      else ln(u, matDepth(u) - D * 0.03);
    }
    setCol(cr, gold, 0.8);
    cairo_set_line_width(cr, std::max(0.8, D * 0.014));
    cairo_stroke(cr);
    // A second, finer gold rule just inside it, as on a ceremony card.
    bool on = false;
    for (int i = 0; i <= 120; ++i) {
      double u = m0 + (m1 - m0) * i / 120.0;
      double v = matDepth(u) - D * 0.065;
      if (v < vb + D * 0.03) {
        on = false;
        continue;
      }
      if (on) ln(u, v);
      else mv(u, v);
      on = true;
    }
    setCol(cr, gold, 0.55);
    cairo_set_line_width(cr, std::max(0.6, D * 0.007));
    cairo_stroke(cr);
  }
  // The ribbon's outline: past the corner where it folds or runs off the edge, notched at a cut.
  const double notch = (vb - va) * 0.55;
  const double u0 = ea == End::Cut ? ua : ua - D, u1 = eb == End::Cut ? ub : ub + D;
  mv(u0, va);
  ln(u1, va);
  if (eb == End::Cut) ln(u1 - notch, (va + vb) / 2);
  ln(u1, vb);
  ln(u0, vb);
  if (ea == End::Cut) ln(u0 + notch, (va + vb) / 2);
  cairo_close_path(cr);
  {
    Pt a = P(ua, va), b = P(ua, vb);
    cairo_pattern_t* g = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    Col d = darken(satinC, 0.25), l = lighten(satinC, 0.6), m = darken(satinC, 0.06);
    cairo_pattern_add_color_stop_rgb(g, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(g, 0.28, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, satinC.r, satinC.g, satinC.b);
    cairo_pattern_add_color_stop_rgb(g, 0.85, m.r, m.g, m.b);
    cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
  }
  // The woven grain and the gold edges, inside the ribbon.
  cairo_save(cr);
  cairo_clip(cr);
  for (double v = va + D * 0.02; v < vb; v += D * 0.028) {
    mv(u0, v);
    ln(u1, v);
  }
  setCol(cr, darken(satinC, 0.4), 0.06);
  cairo_set_line_width(cr, std::max(0.5, D * 0.006));
  cairo_stroke(cr);
  for (double v : {va + D * 0.045, vb - D * 0.045}) {
    mv(u0, v);
    ln(u1, v);
    setCol(cr, gold);
    cairo_set_line_width(cr, std::max(1.0, D * 0.028));
    cairo_stroke(cr);
    mv(u0, v + D * 0.012);
    ln(u1, v + D * 0.012);
    setCol(cr, darken(gold, 0.35), 0.6);
    cairo_set_line_width(cr, std::max(0.5, D * 0.006));
    cairo_stroke(cr);
  }
  // The crease where the ribbon folds round a corner: a shadow with a gleam beside it.
  for (int e = 0; e < 2; ++e) {
    if ((e ? eb : ea) != End::Mitre) continue;
    double uc = e ? ub : ua, Dn = e ? Db : Da, dir = e ? -1 : 1;
    mv(uc + dir * Dn * va / D, va);
    ln(uc + dir * Dn * vb / D, vb);
    setCol(cr, darken(satinC, 0.5), 0.35);
    cairo_set_line_width(cr, std::max(1.0, D * 0.045));
    cairo_stroke(cr);
    mv(uc + dir * (Dn * va / D + D * 0.05), va);
    ln(uc + dir * (Dn * vb / D + D * 0.05), vb);
    setCol(cr, hex("#ffffff"), 0.35);
    cairo_set_line_width(cr, std::max(0.8, D * 0.02));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A string of pearls along the ribbon's inner edge, clear of the corner squares.
  {
    double p0 = ea == End::Mitre ? ua + Da + D * 0.1 : ea == End::Cut ? ua + D * 0.5 : ua;
    double p1 = eb == End::Mitre ? ub - Db - D * 0.1 : eb == End::Cut ? ub - D * 0.5 : ub;
    const double step = D * 0.11, pr = D * 0.04;
    for (double u = p0 + step / 2; u < p1; u += step) {
      Pt p = P(u, vb - D * 0.045);
      cairo_arc(cr, p.x, p.y, pr, 0, 2 * kPi);
      fillRadial(cr, hex("#f6f1ea"), p.x, p.y, pr, 0.6, 0.25);
      cairo_fill(cr);
    }
  }
  // The cut edge of a swallowtail, drawn crisp.
  for (int e = 0; e < 2; ++e) {
    if ((e ? eb : ea) != End::Cut) continue;
    double uc = e ? u1 : u0, dir = e ? -1 : 1;
    mv(uc, va);
    ln(uc + dir * notch, (va + vb) / 2);
    ln(uc, vb);
    setCol(cr, darken(satinC, 0.4), 0.7);
    cairo_set_line_width(cr, std::max(0.6, D * 0.012));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void ceremonyCorner(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  const int k = a.role == Role::Corner ? int(std::lround(a.a0 / (kPi / 2))) % 4 : 0;
  const bool left = k == 0 || k == 3, top = k <= 1;
  const double Dv = F.sideD(left ? Left : Right), Dh = F.sideD(top ? Top : Bottom);
  Pt cross = a.role == Role::Corner ? Pt{left ? Dv * 0.5 : F.W - Dv * 0.5, top ? Dh * 0.5 : F.H - Dh * 0.5}
                                    : medalCentre(F, a, F.D * 0.5);
  if (a.role == Role::Corner && a.size < F.W * 0.2) {
    pleatedRosette(cr, cross.x, cross.y, std::min(Dv, Dh) * 0.44, F.pal.at(0), F.pal.accent);
    return;
  }
  int index = 0;
  for (auto& o : F.L->anchors) {
    if (&o == &a || (o.x == a.x && o.y == a.y)) break;
    if (o.role == Role::Corner && o.size >= F.W * 0.2) ++index;
  }
  const double S = a.size;
  // The bow sits on the ribbon's fold, a little in from the corner, its tails hanging over
  // the band; at the bottom it sits higher so that the tails stay in the frame.
  double bw = S * (index % 2 ? 0.5 : 0.62);
  Pt c = cross + Pt{(left ? 1 : -1) * S * 0.06, top ? S * 0.04 : -S * 0.36};
  // Its loops stay inside the frame.
  double reach = bw * 0.74 + F.W * 0.015;
  c.x = left ? std::max(c.x, reach) : std::min(c.x, F.W - reach);
  if (top) c.y = std::max(c.y, bw * 0.45 + F.W * 0.015);
  // Its tails end inside it too.
  else c.y = std::min(c.y, F.H - bw * 1.2 - F.W * 0.015);
  const bool rose = F.L && F.L->inverted;
  creasedSatinBow(cr, r, c.x, c.y, bw, (left ? 1 : -1) * r.range(0.05, 0.16), (index % 2 == 0) != rose ? F.pal.at(0) : hex("#efe2cc"));
}

// A run of the hearts border: lace at the edge, the ribbon, the hearts strung along it.
void heartRun(FrameCtx& F, const Seg& s, Rng& r) {
  cairo_t* cr = F.cr;
  const double D = F.D;
  double ua, ub;
  bool ra, rb;
  readingSpan(F, s, ua, ub, ra, rb);
  auto meets = [&](bool atEnd) {
    return (atEnd ? rb : ra) && runReachesCorner(F, otherSideAt(s.side, atEnd), cornerAt(s.side, atEnd));
  };
  const bool ma = meets(false), mb = meets(true);
  const double Da = F.sideD(otherSideAt(s.side, false)), Db = F.sideD(otherSideAt(s.side, true));
  // Where two runs meet each keeps its side of the corner's diagonal, so that mat and lace
  // turn the corner as one piece.
  cairo_save(cr);
  {
    auto mv = [&](double u, double v) { Pt p = sidePt(F, s.side, u, v); cairo_move_to(cr, p.x, p.y); };
    auto ln = [&](double u, double v) { Pt p = sidePt(F, s.side, u, v); cairo_line_to(cr, p.x, p.y); };
    const double e = 0.4, pad = D * 0.6;
    if (ma) mv(ua - Da * e, -D * e), ln(ua + Da * (1 + e), D * (1 + e));
    else mv(ua - pad, -pad), ln(ua - pad, D + pad);
    if (mb) ln(ub - Db * (1 + e), D * (1 + e)), ln(ub + Db * e, -D * e);
    else ln(ub + pad, D + pad), ln(ub + pad, -pad);
    cairo_close_path(cr);
    cairo_clip(cr);
  }
  // A blush paper mat across the band, rounded off where the run stops; the lace at its
  // outer edge, a fine rose line along the photo.
  const double lace = D * 0.3;
  {
    const double over = D * 0.5;
    const double m0 = ra ? ua - D : ua - D * 0.1, m1 = rb ? ub + D : ub + D * 0.1;
    auto matDepth = [&](double u) {
      double k = 1;
      if (!ra) k = std::min(k, std::sqrt(std::max(0.0, 1 - std::pow(std::max(0.0, (ua + over - u) / (over + D * 0.1)), 2))));
      if (!rb) k = std::min(k, std::sqrt(std::max(0.0, 1 - std::pow(std::max(0.0, (u - (ub - over)) / (over + D * 0.1)), 2))));
      return D * k;
    };
    auto edge = [&](double inset) {
      for (int i = 0; i <= 80; ++i) {
        double u = m0 + (m1 - m0) * i / 80.0;
        Pt p = sidePt(F, s.side, u, std::max(0.0, matDepth(u) - inset));
        if (i == 0) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
      }
    };
    edge(0);
    Pt e1 = sidePt(F, s.side, m1, -D * 0.1), e0 = sidePt(F, s.side, m0, -D * 0.1);
    cairo_line_to(cr, e1.x, e1.y);
    cairo_line_to(cr, e0.x, e0.y);
    cairo_close_path(cr);
    setCol(cr, hex("#fdeef2"));
    cairo_fill(cr);
    edge(D * 0.04);
    setCol(cr, F.pal.at(1), 0.7);
    cairo_set_line_width(cr, std::max(0.8, D * 0.015));
    cairo_stroke(cr);
    double x0, y0, w, h;
    F.segRect(s, D, x0, y0, w, h);
    cairo_save(cr);
    Col paper = hex("#ffffff"), under = F.pal.at(2);
    double l0 = s.side == Top || s.side == Bottom ? x0 : y0, ll = s.side == Top || s.side == Bottom ? w : h;
    // The lace stops where the mat starts to round off.
    if (s.t0 > 0 || s.t1 < 1) {
      double cutA = 0, cutB = 0;
      if (!ra) cutA = over;
      if (!rb) cutB = over;
      bool reversed = s.side == Left;
      double lo = reversed ? cutB : cutA, hi = reversed ? cutA : cutB;
      l0 += lo;
      ll -= lo + hi;
    }
    switch (s.side) {
      case Top: doilyEdge(cr, l0, 0, ll, lace, true, paper, under); break;
      case Bottom: doilyEdge(cr, l0, F.H, ll, lace, false, paper, under); break;
      case Left:
        cairo_translate(cr, 0, l0);
        cairo_rotate(cr, kPi / 2);
        doilyEdge(cr, 0, 0, ll, lace, false, paper, under);
        break;
      default:
        cairo_translate(cr, F.W, l0);
        cairo_rotate(cr, kPi / 2);
        doilyEdge(cr, 0, 0, ll, lace, true, paper, under);
        break;
    }
    cairo_restore(cr);
  }
  // The ribbon, flat and twisting along the mat, stopping short of a corner's cluster, tied
  // in a bow where the run stops.
  cairo_restore(cr);
  const double a0 = ma ? ua + Da * 0.7 : ra ? ua - D * 0.2 : ua + D * 0.55;
  const double b0 = mb ? ub - Db * 0.7 : rb ? ub + D * 0.2 : ub - D * 0.55;
  if (b0 - a0 < D) return;
  const double ph = r.range(0, 2 * kPi), period = D * r.range(2.4, 3.0);
  auto wave = [&](double u) { return D * 0.6 + D * 0.1 * std::sin(ph + u / period * 2 * kPi); };
  std::vector<Pt> path;
  for (double u = a0; u <= b0; u += D * 0.1) path.push_back(sidePt(F, s.side, u, wave(u)));
  Col rc = F.pal.at(1);
  twistStreamer(cr, path, D * 0.2, D * r.range(2.2, 3.0), r.range(0, kPi), rc);
  for (int e = 0; e < 2; ++e) {
    if (e ? (mb || rb) : (ma || ra)) continue;
    Pt p = sidePt(F, s.side, e ? b0 : a0, wave(e ? b0 : a0));
    ribbonBow(cr, p.x, p.y, D * 0.46, 0, darken(rc, 0.05));
  }
  // Hearts in small groups along the ribbon, open mat between the groups.
  Rng hr = r.sub("hearts");
  int last = -1;
  for (double u = a0 + D * hr.range(0.5, 1.0); u < b0 - D * 0.5; u += D * hr.range(1.7, 2.5)) {
    int n = hr.irange(2, 3);
    for (int k = 0; k < n; ++k) {
      double size = D * (k == 0 ? hr.range(0.46, 0.58) : hr.range(0.26, 0.38));
      double du = (k == 0 ? 0 : (k == 1 ? -1 : 1) * D * hr.range(0.3, 0.42));
      double v = std::clamp(wave(u) + (k == 0 ? -D * 0.08 : D * hr.range(-0.2, 0.15)), lace * 0.9 + size * 0.4, D - size * 0.42);
      int kind = hr.irange(0, 4);
      if (kind == last) kind = (kind + 1) % 5;
      last = kind;
      Pt p = sidePt(F, s.side, u + du, v);
      valentineHeart(cr, p.x, p.y, size, hr.range(-0.45, 0.45), F.pal.at(size_t(hr.irange(0, 3))), kind);
    }
  }
  for (double u = a0 + D * hr.range(0.1, 0.4); u < b0; u += D * hr.range(0.5, 0.9)) {
    Pt p = sidePt(F, s.side, u, D * hr.range(0.3, 0.9));
    valentineHeart(cr, p.x, p.y, D * hr.range(0.09, 0.14), hr.range(-0.6, 0.6), F.pal.at(size_t(hr.irange(0, 3))), 0);
  }
}

void heartCorner(FrameCtx& F, const Anchor& a, Rng& r) {
  cairo_t* cr = F.cr;
  Pt c = medalCentre(F, a, a.size * 0.3);
  if (a.role == Role::Corner && a.size < F.W * 0.2) {
    valentineHeart(cr, c.x, c.y + a.size * 0.05, a.size * 0.34, r.range(-0.3, 0.3), F.pal.at(0), 1);
    ribbonBow(cr, c.x, c.y + a.size * 0.2, a.size * 0.3, 0, F.pal.at(1));
    return;
  }
  int index = 0;
  for (auto& o : F.L->anchors) {
    if (&o == &a || (o.x == a.x && o.y == a.y)) break;
    if (o.role == Role::Corner && o.size >= F.W * 0.2) ++index;
  }
  const double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.4);
  if (index % 2 == 0) {
    // Smaller hearts round a big stitched one, a bow at its point.
    for (int k = 0; k < 7; ++k) {
      double ang = (a.a0 + a.a1) / 2 + (k - 3) * 0.5 + r.range(-0.1, 0.1);
      Pt p = c + polar(S * r.range(0.24, 0.34), ang);
      valentineHeart(cr, p.x, p.y, S * r.range(0.14, 0.22), r.range(-0.5, 0.5), F.pal.at(size_t(k % 4)), k % 2 ? 0 : 4);
    }
    valentineHeart(cr, c.x, c.y, S * 0.44, r.range(-0.15, 0.15), F.pal.at(0), 1);
    ribbonBow(cr, c.x, c.y + S * 0.15, S * 0.24, 0, F.pal.at(1));
  } else {
    // Two open hearts linked, a small matte one beside them.
    valentineHeart(cr, c.x - S * 0.1, c.y, S * 0.34, -0.25, F.pal.at(0), 2);
    valentineHeart(cr, c.x + S * 0.1, c.y + S * 0.04, S * 0.3, 0.25, F.pal.at(1), 2);
    valentineHeart(cr, c.x + S * 0.04, c.y + S * 0.26, S * 0.16, 0.1, F.pal.at(3), 1);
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
        // Bunches of two to four balloons tied near the outer edge, each fanned on its own
        // strings and leaning its own way, with open band between them.
        const bool sideRun = s.side == Left || s.side == Right;
        auto edge = F.sideLine(s, sideRun ? F.D * 0.42 : F.D * 0.2, r, 0);
        // Along the bottom, fewer bunches with floor between them, so that the base has the
        // sides' rhythm rather than a row.
        const double every = s.side == Bottom ? F.D * 2.6 : F.D * 1.55;
        alongPath(edge, every, F.D * r.range(0.3, 0.9), [&](Pt p, double, int i) {
          Pt knot = p + polar(F.D * r.range(-0.35, 0.35), runDirectionOf(s.side));
          double up = -kPi / 2 + r.range(-0.25, 0.25), len = F.D * r.range(0.55, 0.8);
          if (s.side == Top) {
            // Reversed, the heavy band is the top: the bunch is tied low in it and rises.
            knot.y = F.D * 0.92;
            len = F.D * r.range(0.4, 0.5);
          } else if (s.side == Left) {
            // Leaning in, so that the bunch sits inside the frame rather than off its edge.
            up += 0.45;
          } else if (s.side == Right) {
            up -= 0.45;
          } else {
            knot.y = F.H - F.D * 0.08;
          }
          balloonBunch(cr, r, knot, up, r.range(0.7, 1.1), r.irange(3, 5), F.D * r.range(0.19, 0.27), len, F.pal.c,
                       i * 3 + r.irange(0, 4));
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
      if (a.role == Role::Crown) {
        // Bunting swagged under the top edge with stars: nothing hangs down into the face.
        double x0 = a.x - a.size * 0.45, x1 = a.x + a.size * 0.45, line = F.D * 0.12;
        for (int k = 0; k < 2; ++k) {
          double xa = x0 + (x1 - x0) * k / 2, xb = xa + (x1 - x0) / 2, sag = F.D * 0.45;
          cairo_move_to(F.cr, xa, line);
          cairo_curve_to(F.cr, xa + (xb - xa) * 0.3, line + sag, xb - (xb - xa) * 0.3, line + sag, xb, line);
          setCol(F.cr, hex("#6b4f3a"));
          cairo_set_line_width(F.cr, F.D * 0.02);
          cairo_stroke(F.cr);
          for (int i = 1; i < 6; ++i) {
            double t = i / 6.0;
            pennant(F.cr, xa + (xb - xa) * t, line + sag * 4 * t * (1 - t) * 0.75, F.D * 0.24, 0, F.pal.at(size_t(i + 2 * k)));
          }
        }
        for (int i = 0; i < 5; ++i)
          star(F.cr, a.x + (i - 2) * a.size * 0.2 + r.range(-8, 8), F.D * r.range(0.2, 0.75), F.D * r.range(0.08, 0.13), 5, 0.45,
               r.range(0, 1), F.pal.at(1));
        return;
      }
      if (a.role == Role::Base) {
        // The cake on the bottom edge between two bunches tied beside it.
        for (int k = -1; k <= 1; k += 2)
          balloonBunch(F.cr, r, {a.x + k * S * 0.5, F.H - F.D * 0.1}, -kPi / 2 + k * 0.2, 0.9, 3, F.D * 0.2, F.D * 0.6, F.pal.c, r.irange(0, 4));
        birthdayCake(F.cr, r, a.x, F.H - F.D * 0.55, F.D * 0.9, hex("#fbe3ec"));
        return;
      }
      // A corner: a bunch tied low in the band's corner, fanned up and in, round and oval balloons.
      int k = int(std::lround(a.a0 / (kPi / 2))) % 4;
      bool left = k == 0 || k == 3, top = k <= 1;
      double lean = left ? 0.3 : -0.3;
      Pt knot = top ? Pt{c.x, F.sideD(Top) * 0.95 + S * 0.12} : Pt{c.x, F.H - F.sideD(Bottom) * 0.1};
      double len = top ? S * 0.3 : S * 0.42;
      balloonBunch(F.cr, r, knot, -kPi / 2 + lean, 1.4, a.main ? 6 : 4, S * (a.main ? 0.085 : 0.095), len, F.pal.c, r.irange(0, 4));
      if (a.main) partyPopper(F.cr, r, c.x + (left ? 1 : -1) * S * 0.34, c.y + S * 0.3, S * 0.3, left ? 0 : -kPi / 2);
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

  T.push_back(weddingGarden(pal({"#fff6ee", "#f3c6cc", "#f7e2d6"}, "#6f8f7a", "#c9a45c", "#4a3b35", "#fff4dc")));

  // Hearts: a love letter's border. Paper lace along the outer edge, a rose satin ribbon
  // waving along the band, and hearts of five kinds set along it at their own sizes and
  // tilts: matte, stitched, open, nested and paper lace, with tiny hearts scattered between.
  // The main corner holds a cluster of hearts round a big stitched one tied with a bow, the
  // other large corner two open hearts linked; the small corners a bow with a heart.
  {
    Family f;
    f.prefix = "coeurs";
    f.pal = pal({"#d7263d", "#f46197", "#ff9bb3", "#a4133c"}, "#d98aa0", "#f3c6d1", "#4a0d1e", "#ffd6e0");
    f.depth = 0.13;
    f.shadow = 0.3;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) { heartRun(F, s, r); };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) { heartCorner(F, a, r); };
    T.push_back(f);
  }

  // Hot-air balloons: families/balloons.cpp.
  T.push_back(hotAirBalloons());

  // Confetti: a shower of paper confetti, denser towards the outer edge, with flat paper
  // streamers twisting in arcs along the band and a few curls; at each corner a striped
  // popper with a torn foil mouth has just gone off, its streamers fanning out along the two
  // edges (never across the photo), large flat pieces of confetti thinning out along them.
  // Crowns and bases are two poppers fired back to back along the edge. The variants that
  // share a sparse layout each throw their own colours (warm, cool, gold, fresh, jewel), and
  // Bords fins is a close strip of confetti, so that no two read as the same card.
  {
    Family f;
    f.prefix = "confettis";
    f.pal = pal({"#ff595e", "#ffca3a", "#8ac926", "#1982c4", "#6a4c93", "#ff9f1c"}, "#8ac926", "#ffca3a", "#222222");
    f.depth = 0.13;
    f.shadow = 0.3;
    // The colours a variant throws, as indices into the palette.
    auto colours = [](const FrameCtx& F) -> std::vector<int> {
      const std::string v = F.L ? F.L->variant : "";
      if (v == "Coins opposés") return {0, 5, 1, 0, 5};
      if (v == "Bords latéraux") return {3, 4, 2, 3};
      if (v == "Haut et bas") return {1, 0, 1, 5};
      if (v == "Coins doux") return {2, 1, 3, 2};
      if (v == "Bords fins") return {4, 0, 4, 2};
      return {0, 1, 2, 3, 4, 5};
    };
    auto pick = [colours](const FrameCtx& F, Rng& r) {
      auto c = colours(F);
      return F.pal.at(size_t(c[size_t(r.irange(0, int(c.size()) - 1))]));
    };
    // Bords fins is a close strip; the two-sided variants carry their sides more fully.
    auto dense = [](const FrameCtx& F) {
      const std::string v = F.L ? F.L->variant : "";
      return v == "Bords fins" ? 2.6 : (v == "Bords latéraux" || v == "Haut et bas") ? 1.6 : 1.0;
    };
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
    f.seg = [inStrip, pick, dense](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double len = ((s.side == Top || s.side == Bottom) ? F.W : F.H) * (s.t1 - s.t0);
      // Short paper streamers thrown in arcs along the band, each with its own start, end,
      // width and twist: most flat and twisting, some curled tight, with calm band between.
      {
        Rng sr = r.sub("streamers");
        double u = len * sr.range(0.0, 0.1);
        while (u < len) {
          double piece = F.D * sr.range(1.1, 2.8);
          double t0 = u / len, t1 = std::min(1.0, (u + piece) / len);
          double v0 = F.D * sr.range(0.2, 0.7), v1 = F.D * sr.range(0.2, 0.7), bulge = F.D * sr.range(-0.35, 0.35);
          std::vector<Pt> arc;
          for (int i = 0; i <= 16; ++i) {
            double t = i / 16.0;
            double v = std::clamp(v0 + (v1 - v0) * t + bulge * 4 * t * (1 - t), F.D * 0.1, F.D * 0.88);
            arc.push_back(inStrip(F, s, t0 + (t1 - t0) * t, v));
          }
          Col c = pick(F, sr);
          if (sr.chance(0.7)) twistStreamer(cr, arc, F.D * sr.range(0.07, 0.19), F.D * sr.range(0.4, 1.1), sr.range(0, kPi), c);
          else serpentine(cr, arc, F.D * sr.range(0.06, 0.12), F.D * sr.range(0.22, 0.45), std::max(1.4, F.D * sr.range(0.03, 0.05)), c);
          u += piece + F.D * sr.range(0.5, 1.6) / dense(F);
        }
      }
      // Confetti thickest at the outer edge, thinning out towards the photo, a few larger
      // stars catching the eye.
      int n = int(len / F.D * 12 * dense(F));
      for (int i = 0; i < n; ++i) {
        double in = F.D * (0.03 + 0.8 * std::pow(r.uni(), 2.2));
        Pt p = inStrip(F, s, r.uni(), in);
        double sz = F.D * r.range(0.1, 0.2) * (1.15 - 0.45 * in / F.D);
        confettiShape(cr, r, p.x, p.y, sz, pick(F, r));
      }
      // Large flat pieces that carry over a dark photo.
      int big = int(len / F.D * 0.9 * dense(F));
      for (int i = 0; i < big; ++i) {
        Pt p = inStrip(F, s, r.uni(), F.D * r.range(0.15, 0.65));
        flatConfetti(cr, r, p.x, p.y, F.D * r.range(0.2, 0.3), pick(F, r));
      }
      int stars = int(len / F.D * 0.6);
      for (int i = 0; i < stars; ++i) {
        Pt p = inStrip(F, s, r.uni(), F.D * r.range(0.15, 0.6));
        star(cr, p.x, p.y, F.D * r.range(0.1, 0.17), 5, 0.45, r.range(0, 1), F.pal.at(1));
      }
    };
    // A run that stops: its streamers end in a curl, a last handful of confetti round it.
    f.cap = [pick](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      std::vector<Pt> tail{at + polar(F.D * 0.5, out + kPi), at, at + polar(F.D * 0.35, out)};
      serpentine(F.cr, tail, F.D * 0.1, F.D * 0.34, std::max(1.5, F.D * 0.045), pick(F, r));
      for (int i = 0; i < 9; ++i) {
        Pt p = at + polar(F.D * r.range(0.1, 0.45), out + r.range(-1.4, 1.4));
        confettiShape(F.cr, r, p.x, p.y, F.D * r.range(0.09, 0.15), pick(F, r));
      }
    };
    // A popper's streamers fired along one edge: from its mouth they run along `u` (the edge)
    // at depths below `maxDepth` from it (`nrm` points inwards), confetti thinning out after.
    auto fire = [pick](FrameCtx& F, Rng& r, Pt edge0, Pt u, Pt nrm, Pt mouth, int rays, double reach, double maxDepth,
                       bool loop) {
      const Pt m = mouth - edge0;
      const double mu = m.x * u.x + m.y * u.y, md = m.x * nrm.x + m.y * nrm.y;
      for (int i = 0; i < rays; ++i) {
        double L = reach * r.range(0.5, 1.0) * (i == 0 && loop ? 1.15 : 1.0);
        double v = maxDepth * r.range(0.15, 0.85), wave = F.D * r.range(0.05, 0.25), ph = r.range(0, kPi);
        bool loops = loop && i == 0;
        std::vector<Pt> arc;
        const int N = loops ? 40 : 18;
        for (int k = 0; k <= N; ++k) {
          double t = double(k) / N, e = t * t * (3 - 2 * t);
          double along = mu + L * t, depth = md + (v - md) * std::min(1.0, e * 1.6) + wave * std::sin(t * kPi * 1.5 + ph) * t;
          // One long streamer turns a loop on its way out.
          if (loops && t > 0.35 && t < 0.65) {
            double a = (t - 0.35) / 0.3 * 2 * kPi, rad = std::min(maxDepth * 0.35, F.D * 0.4);
            along -= rad * std::sin(a);
            depth += rad * (1 - std::cos(a)) * 0.8;
          }
          depth = std::clamp(depth, F.D * 0.08, maxDepth);
          arc.push_back(edge0 + u * along + nrm * depth);
        }
        twistStreamer(F.cr, arc, F.D * r.range(0.07, 0.18), F.D * r.range(0.4, 1.0), r.range(0, kPi), pick(F, r));
      }
      for (int k = 0; k < rays * 5; ++k) {
        double t = std::pow(r.uni(), 1.5);
        Pt p = edge0 + u * (mu + reach * (0.1 + 0.95 * t)) + nrm * std::clamp(maxDepth * r.range(0.1, 0.9), F.D * 0.1, maxDepth);
        if (r.chance(0.35)) flatConfetti(F.cr, r, p.x, p.y, F.D * r.range(0.18, 0.28) * (1.2 - 0.5 * t), pick(F, r));
        else confettiShape(F.cr, r, p.x, p.y, F.D * r.range(0.1, 0.17) * (1.2 - 0.6 * t), pick(F, r));
      }
    };
    auto popperColours = [pick](const FrameCtx& F, Rng& r, Col& stripe, Col& ground) {
      stripe = pick(F, r);
      ground = hex("#fbf6ea");
    };
    f.anchor = [fire, popperColours](FrameCtx& F, const Anchor& a, Rng& r) {
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 1.8);
      if (a.role == Role::Corner) {
        double bis = (a.a0 + a.a1) / 2;
        // The popper sits in the corner, its mouth along the bisector; its streamers fan out
        // along the two edges, confetti thinning out along them.
        const double len = F.D * (a.main ? 1.25 : 0.95);
        Pt ctr = Pt{a.x, a.y} + polar(len * 0.42, bis);
        Pt mouth = ctr + polar(len * 0.4, bis);
        // The frame's own corner and its two edges from it.
        Pt corner{a.x < F.W / 2 ? 0.0 : double(F.W), a.y < F.H / 2 ? 0.0 : double(F.H)};
        const int rays = a.main ? 4 : 3;
        const double maxDepth = F.D * (a.main ? 1.25 : 1.0);
        fire(F, r, corner, polar(1, a.a0), polar(1, a.a1), mouth, rays, S * 0.85, maxDepth, a.main);
        fire(F, r, corner, polar(1, a.a1), polar(1, a.a0), mouth, rays, S * 0.85, maxDepth, false);
        Col stripe, ground;
        popperColours(F, r, stripe, ground);
        paperPopper(F.cr, r, ctr.x, ctr.y, len, bis, stripe, ground);
      } else {
        // Two poppers back to back at the middle of the edge, fired along it both ways.
        const double dir = a.role == Role::Crown ? 1 : -1;
        Pt edge0{0, a.role == Role::Crown ? 0.0 : double(F.H)}, nrm{0, dir};
        const double len = F.D * 0.9;
        for (int side = -1; side <= 1; side += 2) {
          Pt ctr{a.x + side * len * 0.45, a.y + dir * F.D * 0.45};
          double ang = side > 0 ? -dir * 0.35 : kPi + dir * 0.35;
          Pt mouth = ctr + polar(len * 0.4, ang);
          fire(F, r, edge0, Pt{double(side), 0}, nrm, mouth, 3, S * 0.9, F.D * 0.95, false);
          Col stripe, ground;
          popperColours(F, r, stripe, ground);
          paperPopper(F.cr, r, ctr.x, ctr.y, len, ang, stripe, ground);
        }
      }
    };
    f.spray = [pick](FrameCtx& F, const Anchor& a, Rng& r) {
      Pt c = Pt{a.x, a.y} + polar(a.size * 0.5, (a.a0 + a.a1) / 2);
      for (int i = 0; i < 14; ++i) {
        Pt p = c + polar(a.size * 0.3 * std::sqrt(r.range(0.05, 1.0)), r.range(0, 2 * kPi));
        confettiShape(F.cr, r, p.x, p.y, F.D * r.range(0.09, 0.16), pick(F, r));
      }
      for (int i = 0; i < 5; ++i) {
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.5, 0.9), r.range(a.a0 + 0.1, a.a1 - 0.1));
        star(F.cr, p.x, p.y, a.size * r.range(0.03, 0.05), 5, 0.45, r.range(0, 1), F.pal.at(1));
      }
    };
    T.push_back(f);
  }

  // Ceremony ribbons: a wide satin ribbon laid round the photo as on a wedding gift, ivory
  // with a champagne sheen, fine gold edges and a woven grain, on an ivory mat of watered
  // silk with a double gold rule, folded on each corner's diagonal with a crease; where a run
  // stops it is a slim arm, the mat tapering away to the ribbon's swallowtail. The corners
  // hold satin bows whose loops turn over in a crisp fold, creased at the knot, with long
  // tails, dusty rose in the main corner answered by an ivory one, pleated rosettes in the
  // small corners. Classique weights its top left; Inversé is a rose ribbon under ivory bows.
  {
    Family f;
    f.prefix = "rubans";
    f.pal = pal({"#d9a3b0", "#c9a45c", "#efe2cc", "#b8707f"}, "#9ab39a", "#c9a45c", "#4a2a33", "#fff0f4");
    f.depth = 0.12;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) { ceremonyRibbon(F, s, r); };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) { ceremonyCorner(F, a, r); };
    f.joinUnclipped = true;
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
