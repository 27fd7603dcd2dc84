// Patterns and crafts: lace, dots, art deco, stained glass, geometry, raffia craft, tiles, Moorish lattices, peacock, bohemian, old paper, travel.
#include "families/builders.h"

#include <algorithm>
#include <array>

namespace art::table {

namespace {
// The old paper's torn edge along `edge`: its light fibres, a faint shadow line inside them.
void tornRim(FrameCtx& F, const std::vector<Pt>& edge) {
  cairo_t* cr = F.cr;
  cairo_move_to(cr, edge[0].x, edge[0].y);
  for (auto& q : edge) cairo_line_to(cr, q.x, q.y);
  setCol(cr, lighten(F.pal.at(0), 0.45), 0.95);
  cairo_set_line_width(cr, F.D * 0.035);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setCol(cr, hex("#8a6a3a"), 0.35);
  cairo_set_line_width(cr, F.D * 0.01);
  cairo_stroke(cr);
}
}  // namespace

std::vector<Family> patternFamilies() {
  std::vector<Family> T;

  // Old travel: kraft paper edge, stamps, compass rose, dashed routes, travel objects.
  auto travel = [](const std::string& prefix, Palette p) {
    Family f;
    f.prefix = prefix;
    f.pal = p;
    f.depth = 0.13;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D * 0.62, x, y, w, h);
      // Backlit, the map gives way to a dusk sky (see backlight): only the route and the
      // stamps stand in front of it.
      const bool lit = F.L->silhouette;
      if (!lit) {
        // An old map on kraft paper: the strip, its fibres, a graticule and a coastline.
        cairo_rectangle(cr, x, y, w, h);
        fillLinear(cr, lighten(F.pal.at(0), 0.12), darken(F.pal.at(0), 0.08), x, y, x + w, y + h);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        for (int i = 0; i < int(w * h / (90 * F.u * F.u)); ++i) {
          double fx = x + r.uni() * w, fy = y + r.uni() * h, fa = r.range(0, kPi);
          cairo_move_to(cr, fx, fy);
          cairo_line_to(cr, fx + std::cos(fa) * 4 * F.u, fy + std::sin(fa) * 4 * F.u);
        }
        setCol(cr, darken(F.pal.at(0), 0.25), 0.35);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        double cell = F.D * 0.45;
        for (double gx = x - std::fmod(x, cell); gx < x + w; gx += cell) { cairo_move_to(cr, gx, y); cairo_line_to(cr, gx, y + h); }
        for (double gy = y - std::fmod(y, cell); gy < y + h; gy += cell) { cairo_move_to(cr, x, gy); cairo_line_to(cr, x + w, gy); }
        setCol(cr, F.pal.at(2), 0.22);
        cairo_set_line_width(cr, std::max(0.8, F.D * 0.008));
        cairo_stroke(cr);
        bool horiz = s.side == Top || s.side == Bottom;
        double L = horiz ? w : h;
        cairo_move_to(cr, horiz ? x : x + w * 0.5, horiz ? y + h * 0.5 : y);
        for (double t = 0; t <= L; t += F.D * 0.12) {
          double off = (std::sin(t / (F.D * 0.7)) * 0.25 + r.range(-0.08, 0.08)) * (horiz ? h : w);
          if (horiz) cairo_line_to(cr, x + t, y + h * 0.5 + off);
          else cairo_line_to(cr, x + w * 0.5 + off, y + t);
        }
        setCol(cr, F.pal.at(1), 0.7);
        cairo_set_line_width(cr, std::max(1.0, F.D * 0.018));
        cairo_stroke(cr);
        cairo_restore(cr);
      }
      // Against the light the sky itself ends the band, so the window's edge stays lit.
      if (!lit) trimLine(F, x, y, w, h, s.side, F.pal.at(2), std::max(1.5, F.D * 0.025));
      // Dashed route with little planes between the stamps.
      // On the map, under the stamps.
      auto pts = F.sideLine(s, F.D * 0.5, r, F.D * 0.05);
      cairo_move_to(cr, pts[0].x, pts[0].y);
      for (auto& q : pts) cairo_line_to(cr, q.x, q.y);
      double dash[] = {F.D * 0.08, F.D * 0.06};
      cairo_set_dash(cr, dash, 2, 0);
      setCol(cr, F.pal.at(2));
      cairo_set_line_width(cr, F.D * 0.02);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      // Stamps laid in loose little heaps along the strip, a ticket or a luggage tag among
      // them, some stamps struck with a postmark, gaps where the map shows.
      Rng st = r.sub("stamps");
      static const Col kPapers[] = {hex("#7a9e9f"), hex("#b5523b"), hex("#6b7f4a"), hex("#c9a23a"), hex("#3a4e7a"), hex("#7a4a6a")};
      // Backlit, the stamps keep within the sky, off the photo.
      alongPath(F.sideLine(s, F.D * (lit ? 0.3 : 0.42), st, F.D * (lit ? 0.02 : 0.06)), F.D * 0.62, F.D * 0.3, [&](Pt q0, double along, int i) {
        if (st.chance(0.16)) return;
        Pt q = q0 + polar(F.D * st.range(-0.09, 0.09), along + kPi / 2);
        double sw = F.D * st.range(0.4, 0.6), sh = sw * st.range(1.12, 1.32);
        Col pc = kPapers[size_t(st.irange(0, 5))];
        double ang = st.range(-0.35, 0.35);
        double kind = st.uni();
        if (!lit && i % 7 == 3) {
          // Now and then a larger piece breaks the file: a picture postcard.
          postcard(cr, st, q.x, q.y, F.D * 0.95, along + st.range(-0.2, 0.2), pc, F.pal.at(2));
          return;
        }
        if (!lit && kind < 0.14) {
          travelTicket(cr, st, q.x, q.y, F.D * 0.78, along + st.range(-0.25, 0.25), pc, F.pal.at(2));
          return;
        }
        if (!lit && kind < 0.22) {
          luggageTag(cr, st, q.x, q.y, F.D * 0.62, along + kPi / 2 + st.range(-0.4, 0.4), hex("#d8b98a"), F.pal.at(2));
          return;
        }
        if (lit) {
          // Against the light a stamp is its perforated frame with the sky in its window
          // and the little hills of its picture standing in it, not a dark square.
          cairo_save(cr);
          cairo_push_group(cr);
          cairo_translate(cr, q.x, q.y);
          cairo_rotate(cr, ang);
          cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
          cairo_rectangle(cr, -sw / 2, -sh / 2, sw, sh);
          cairo_rectangle(cr, -sw * 0.36, -sh * 0.38, sw * 0.72, sh * 0.76);
          setCol(cr, pc);
          cairo_fill(cr);
          cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
          double pp = sw / 12;
          for (double t = -sw / 2; t <= sw / 2 + 0.1; t += pp) {
            cairo_arc(cr, t, -sh / 2, pp * 0.3, 0, 2 * kPi);
            cairo_arc(cr, t, sh / 2, pp * 0.3, 0, 2 * kPi);
            cairo_fill(cr);
          }
          for (double t = -sh / 2; t <= sh / 2 + 0.1; t += pp) {
            cairo_arc(cr, -sw / 2, t, pp * 0.3, 0, 2 * kPi);
            cairo_arc(cr, sw / 2, t, pp * 0.3, 0, 2 * kPi);
            cairo_fill(cr);
          }
          cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
          // Its own picture standing against the sky in its window.
          stampPicture(cr, st, sw, sh, pc);
          cairo_pop_group_to_source(cr);
          cairo_paint(cr);
          cairo_restore(cr);
        } else {
          stamp(cr, st, q.x, q.y, sw, sh, ang, pc, F.pal.at(2));
        }
        if (i % 3 == 1) {
          Pt pm = q + Pt{st.range(-0.3, 0.3) * sw, st.range(-0.3, 0.3) * sh};
          cairo_arc(cr, pm.x, pm.y, sw * 0.32, 0, 2 * kPi);
          setCol(cr, darken(F.pal.at(2), 0.2), 0.75);
          cairo_set_line_width(cr, std::max(1.0, F.D * 0.014));
          cairo_stroke(cr);
          for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, pm.x + sw * 0.35, pm.y + k * sw * 0.12);
            for (int j = 1; j <= 6; ++j) cairo_line_to(cr, pm.x + sw * (0.35 + 0.12 * j), pm.y + k * sw * 0.12 + ((j % 2) ? -1 : 1) * sw * 0.05);
          }
          cairo_stroke(cr);
        }
      });
    };
    f.clipRuns = true;
    // À contre-jour: a warm dusk sky over the strip, rose at the edge and gold towards
    // the photo, with a few lit clouds, behind the stamps, the compass and the plane.
    f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      double x, y, w, h;
      F.segRect(s, F.D * 0.62, x, y, w, h);
      fillSky(cr, x, y, w, h, s.side, hex("#e39a6e"), 0.5, hex("#f6c48a"), hex("#fff0cf"));
      cairo_save(cr);
      cairo_rectangle(cr, x, y, w, h);
      cairo_clip(cr);
      for (int i = 0; i < int((w + h) / (F.D * 0.9)); ++i) {
        double cx = x + r.uni() * w, cy = y + r.uni() * h, rr = F.D * r.range(0.25, 0.55);
        cairo_pattern_t* n = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rr);
        Col nc = i % 3 == 0 ? hex("#fff1c9") : i % 3 == 1 ? hex("#ffc49a") : hex("#f7a8b0");
        cairo_pattern_add_color_stop_rgba(n, 0, nc.r, nc.g, nc.b, 0.5);
        cairo_pattern_add_color_stop_rgba(n, 1, nc.r, nc.g, nc.b, 0);
        cairo_set_source(cr, n);
        cairo_arc(cr, cx, cy, rr, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(n);
      }
      cairo_restore(cr);
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      cairo_t* cr = F.cr;
      double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
      Pt c = medalCentre(F, a, S * 0.3);
      const bool top = a.y < F.H / 2;
      // What lies by the compass: a ticket in the upper corners, a suitcase in the lower ones.
      if (a.main || a.role != Role::Corner) {
        if (a.role == Role::Corner && !top) {
          Pt q = Pt{a.x, a.y} + polar(S * 0.62, a.a0 + 0.35);
          suitcase(cr, r, q.x, q.y - S * 0.05, S * 0.36, hex("#8a5a36"));
        } else {
          Pt q = a.role == Role::Corner ? Pt{a.x, a.y} + polar(S * 0.66, a.a0 + 0.3) : Pt{c.x + S * 0.55, c.y};
          travelTicket(cr, r, q.x, q.y, S * 0.4, r.range(-0.35, 0.35), hex("#b5523b"), F.pal.at(2));
          Pt t = a.role == Role::Corner ? Pt{a.x, a.y} + polar(S * 0.6, a.a1 - 0.3) : Pt{c.x - S * 0.55, c.y};
          luggageTag(cr, r, t.x, t.y, S * 0.26, r.range(-0.5, 0.5), hex("#d8b98a"), F.pal.at(2));
        }
      }
      compassRose(cr, c.x, c.y, S * 0.26, F.pal.at(3), F.pal.at(2));
      if (a.main && a.role == Role::Corner) {
        // A plane setting off along the edge, its route dotted behind it.
        double dir = a.a0;  // along the horizontal edge, away from the corner
        Pt p0 = c + polar(S * 0.3, dir - 0.2), p1 = Pt{a.x, a.y} + polar(S * 1.05, dir + (top ? 0.16 : -0.16));
        cairo_move_to(cr, p0.x, p0.y);
        cairo_curve_to(cr, p0.x + (p1.x - p0.x) * 0.4, p0.y + (top ? 1 : -1) * S * 0.12, p1.x - (p1.x - p0.x) * 0.3, p1.y,
                       p1.x, p1.y);
        double dash[] = {S * 0.02, S * 0.015};
        cairo_set_dash(cr, dash, 2, 0);
        setCol(cr, F.pal.at(2), 0.8);
        cairo_set_line_width(cr, std::max(1.0, S * 0.006));
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        double heading = std::cos(dir) >= 0 ? 0.0 : kPi;
        bool flip = heading != 0;
        cairo_save(cr);
        cairo_translate(cr, p1.x, p1.y);
        if (flip) cairo_scale(cr, -1, 1);
        propPlane(cr, 0, 0, S * 0.2, -0.08, hex("#5b3a29"));
        cairo_restore(cr);
      }
    };
    f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
      // A little pile of stamps and postmarks.
      for (int i = 0; i < 3; ++i) {
        Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.55, 0.8), a.a0 + (a.a1 - a.a0) * (0.2 + 0.3 * i));
        stamp(F.cr, r, p.x, p.y, F.D * 0.42, F.D * 0.52, r.range(-0.3, 0.3), i % 2 ? F.pal.at(3) : F.pal.at(1), F.pal.at(2));
      }
    };
    f.grainAmount = 0.05;
    return f;
  };
  T.push_back(travel("voyage", pal({"#d8c29d", "#7a9e9f", "#5b3a29", "#b5523b"}, "#6b7f4a", "#8a6a3a", "#3b2a1e")));

  // Lace, laid on a satin ribbon. Along the edge a footing tape, then a honeycomb net ground
  // over a dusty rose satin, with a stem of cloth-stitch flowers and leaves outlined in a
  // raised thread meandering one way round the frame, and scallops with picots towards the
  // photo. The clusters are doilies (each its own count of lobes, petals and spokes); the
  // main one has a lace spray trailing along the top, so that the mirror and the turned
  // frame are other cards. A band that stops short of a corner ends in a small doily.
  {
    // A warm blush satin; Inversé lays the lace on powder blue.
    auto satinOf = [](const FrameCtx& F) { return F.L->variant == "Inversé" ? hex("#c6d3dc") : hex("#e4c6bb"); };
    Family f = panel(
        "dentelle", pal({"#fdf8ee", "#f3ece0"}, "#c8b8a0", "#e8dcc6", "#6b5a48"),
        [satinOf](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
          laceRibbon(F.cr, r, x, y, w, h, s, F.pal.at(0), satinOf(F));
        },
        [satinOf](FrameCtx& F, Rng& r, const Anchor& a) {
          const Col satin = satinOf(F);
          cairo_t* cr = F.cr;
          const double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.4);
          Pt c = medalCentre(F, a, S * 0.3);
          // The spray only where the band runs on along that edge.
          bool runsOn = false;
          for (auto& g : F.L->segs)
            if (int(g.side) == int(std::lround(a.a0 / (kPi / 2))) % 4 && g.t1 - g.t0 >= 0.5) runsOn = true;
          if (a.role == Role::Corner && a.main && runsOn) {
            // A spray trailing from the doily along its first edge.
            // Along the band, not out over the photo.
            const double dir = a.a0 + 0.1;
            Pt p = c;
            for (int k = 1; k <= 3; ++k) {
              Pt q = Pt{a.x, a.y} + polar(S * (0.5 + 0.2 * k), dir) + polar(F.D * 0.05, a.a0 + kPi / 2);
              laceLeaf(cr, q.x, q.y, S * 0.14, dir + (k % 2 ? -0.9 : 0.9), F.pal.at(0));
              laceFlower(cr, q.x, q.y, S * (0.09 - 0.015 * k), 5, k, F.pal.at(0));
              p = q;
            }
            (void)p;
          } else if (a.role != Role::Corner) {
            for (int k = -1; k <= 1; k += 2) {
              Pt q{c.x + k * S * 0.42, c.y};
              laceLeaf(cr, q.x - k * S * 0.05, q.y, S * 0.14, k > 0 ? -0.3 : kPi + 0.3, F.pal.at(0));
              laceFlower(cr, q.x, q.y, S * 0.07, 5, k, F.pal.at(0));
            }
          }
          doily(cr, r, c.x, c.y, S * (a.role == Role::Corner ? 0.3 : 0.26), F.pal.at(0), satin);
        },
        0.14, 0.0);
    f.cap = [satinOf](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      Pt c = at - polar(F.D * 0.25, out);
      doily(F.cr, r, c.x, c.y, F.D * 0.5, F.pal.at(0), satinOf(F));
    };
    f.endsOverJoins = true;
    T.push_back(f);
  }

  // Malagasy craft. A band of raffia woven in a 2/2 twill of rounded strands, its dyed red
  // and green wefts running the whole length of the band, edged along the frame by the
  // stripes of a lamba cloth. The clusters are coiled raffia basket lids stitched with a
  // zigzag of red triangles; at the lower corners a baobab stands behind the lid.
  T.push_back(panel(
      "artisanat", pal({"#d9b77a", "#b5452b", "#2f6b4f", "#e3a72f", "#3b2f6b", "#f2e3c2"}, "#5a7a3a", "#8b5a2b", "#3a2414"),
      [](FrameCtx& F, Rng&, double x, double y, double w, double h, Side s) {
        bool vert = s == Left || s == Right;
        double sd = F.D * 0.3;
        double wx = x, wy = y, ww = w, wh = h, lx = x, ly = y, lw = w, lh = h;
        if (s == Top) { lh = sd; wy = y + sd; wh = h - sd; }
        else if (s == Bottom) { ly = y + h - sd; lh = sd; wh = h - sd; }
        else if (s == Left) { lw = sd; wx = x + sd; ww = w - sd; }
        else { lx = x + w - sd; lw = sd; ww = w - sd; }
        raffiaTwill(F.cr, wx, wy, ww, wh, s, F.pal);
        lambaStripes(F.cr, lx, ly, lw, lh, vert, F.pal);
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        cairo_t* cr = F.cr;
        Pt c = medalCentre(F, a, a.size * 0.28);
        double rr = a.size * 0.27;
        if (a.role == Role::Corner && a.y > F.H / 2) {
          // A baobab stands on the bottom band behind the lid.
          double px = c.x + (a.x < F.W / 2 ? 1 : -1) * rr * 1.05;
          baobab(cr, r, px, F.H - F.D * 0.3, a.size * 0.95, hex("#9a7656"), hex("#5f7a3a"));
        }
        raffiaLid(cr, c.x, c.y, rr, F.pal, !a.main);
      },
      0.12, 0.6));
  // A run that stops ends bound with a wrap of red raffia and a fringe of loose strands.
  T.back().cap = [](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
    cairo_t* cr = F.cr;
    const Pt along = polar(1, out), across = polar(1, out + kPi / 2);
    Pt b = at - along * (F.D * 0.55);
    for (int k = 0; k < 16; ++k) {
      double off = (k / 15.0 - 0.5) * F.D * 0.9;
      Pt p0 = b + across * off, p1 = p0 + along * (F.D * r.range(0.3, 0.55)) + across * (F.D * r.range(-0.05, 0.05));
      cairo_move_to(cr, p0.x, p0.y);
      cairo_line_to(cr, p1.x, p1.y);
      setCol(cr, mix(F.pal.at(0), darken(F.pal.at(0), 0.25), r.uni()));
      cairo_set_line_width(cr, std::max(1.0, F.D * 0.035));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    Pt w0 = b - across * (F.D * 0.5), w1 = b + across * (F.D * 0.5);
    cairo_move_to(cr, w0.x, w0.y);
    cairo_line_to(cr, w1.x, w1.y);
    setCol(cr, F.pal.at(1));
    cairo_set_line_width(cr, F.D * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
      Pt q0 = w0 + (w1 - w0) * (k / 6.0) - along * (F.D * 0.06), q1 = q0 + (w1 - w0) * (1 / 12.0) + along * (F.D * 0.12);
      cairo_move_to(cr, q0.x, q0.y);
      cairo_line_to(cr, q1.x, q1.y);
    }
    setCol(cr, darken(F.pal.at(1), 0.3), 0.8);
    cairo_set_line_width(cr, std::max(0.6, F.D * 0.015));
    cairo_stroke(cr);
  };
  T.back().endsOverJoins = true;

  // Round dots, a pop halftone print. Round dots on one lattice over the whole frame, big and
  // nearly touching at the outer edge and shrinking to pin points towards the photo, in
  // diagonal rows of coral, sun yellow, cobalt, teal and lilac, over a navy ribbon with a fine
  // white line. A band that stops short of a corner thins out in whole, ever smaller dots,
  // never a cut one. Its clusters are pop-art discs shaded with dots of a second colour.
  // Classique is heavy at the bottom left with a cluster of discs at the top left; Inversé
  // turns that round; Quatre coins sets a quarter circle of dots radiating from each corner;
  // Coins opposés sweeps two long fans from opposite corners; Coins doux lets the band melt
  // away along the sides; Couronne et base hangs a half sun of dots over the picture and
  // stands a smaller one under it; Bords fins is a fine screen.
  {
    Family f;
    f.prefix = "points";
    f.pal = pal({"#247ba0", "#de5b61", "#ffe066", "#70c1b3", "#9c89b8"}, "#70c1b3", "#ffffff", "#1d3557");
    f.depth = 0.13;
    f.shadow = 0.3;
    // The dots end by themselves: no clipped band ends.
    f.clipRuns = false;
    f.seg = [](FrameCtx& F, const Seg& s, Rng&) { dotsRun(F, s); };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) { dotsCluster(F, a, r); };
    T.push_back(f);
  }

  // Art deco: black and gold stepped borders, fans, sunbursts.
  T.push_back(panel(
      "deco", pal({"#14161c", "#1f4e4a", "#d4af37", "#f2e6c9"}, "#1f4e4a", "#d4af37", "#0b0c10", "#f6dd8a"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
        cairo_t* cr = F.cr;
        cairo_rectangle(cr, x, y, w, h);
        setCol(cr, F.pal.at(0));
        cairo_fill(cr);
        bool vert = s == Left || s == Right;
        double L = vert ? h : w, D = vert ? w : h;
        // Parallel gold lines and a row of fans.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (s == Right) { cairo_translate(cr, w, 0); cairo_rotate(cr, kPi / 2); }
        else if (s == Bottom) { cairo_translate(cr, w, h); cairo_rotate(cr, kPi); }
        else if (s == Left) { cairo_translate(cr, 0, h); cairo_rotate(cr, -kPi / 2); }
        setCol(cr, F.pal.at(2));
        for (int i = 0; i < 3; ++i) {
          cairo_rectangle(cr, 0, D * (0.1 + i * 0.07), L, std::max(1.0, D * 0.02));
          cairo_fill(cr);
        }
        int n = int(L / (D * 0.8));
        for (int i = 0; i < n; ++i) decoFan(cr, (i + 0.5) * L / n, D * 0.92, D * 0.45, 0, F.pal.at(2), F.pal.at(1));
        cairo_restore(cr);
        (void)r;
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        cairo_t* cr = F.cr;
        Pt c = medalCentre(F, a, a.size * 0.3);
        double rr = a.size * 0.3;
        // Stepped ziggurat corner with a sunburst.
        cairo_move_to(cr, c.x, c.y - rr);
        for (int i = 0; i < 8; ++i) {
          Pt p = c + polar(rr, -kPi / 2 + (i + 1) * kPi / 4);
          cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
        setCol(cr, F.pal.at(0));
        cairo_fill_preserve(cr);
        setCol(cr, F.pal.at(2));
        cairo_set_line_width(cr, rr * 0.05);
        cairo_stroke(cr);
        for (int i = 0; i < 24; ++i) {
          Pt p = c + polar(rr * 0.85, i * kPi / 12);
          cairo_move_to(cr, c.x, c.y);
          cairo_line_to(cr, p.x, p.y);
        }
        cairo_set_line_width(cr, rr * 0.02);
        cairo_stroke(cr);
        cairo_arc(cr, c.x, c.y, rr * 0.3, 0, 2 * kPi);
        fillRadial(cr, F.pal.at(2), c.x, c.y, rr * 0.3, 0.4, 0.3);
        cairo_fill(cr);
        (void)r;
      },
      0.11, 1.2));

  // Stained glass: leaded glass panes and rose windows.
  T.push_back(panel(
      "vitrail", pal({"#1f4fa3", "#2a7ab8", "#c0392b", "#e0a526", "#2e8b57", "#6a3d9a"}, "#2e8b57", "#d8b04a", "#1d1d22"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side) {
        stainedGlass(F.cr, r, x, y, w, h, F.pal, F.D * 0.42);
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        cairo_t* cr = F.cr;
        Pt c = medalCentre(F, a, a.size * 0.3);
        double rr = a.size * (a.role == Role::Corner ? 0.3 : 0.34);
        cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
        setCol(cr, F.pal.dark);
        cairo_fill(cr);
        for (int i = 0; i < 12; ++i) {
          double a0 = i * kPi / 6;
          cairo_move_to(cr, c.x, c.y);
          cairo_arc(cr, c.x, c.y, rr * 0.92, a0 + 0.04, a0 + kPi / 6 - 0.04);
          cairo_close_path(cr);
          fillRadial(cr, F.pal.at(size_t(i % 2 ? 0 : 3)), c.x, c.y, rr, 0.4, 0.3);
          cairo_fill(cr);
          Pt p = c + polar(rr * 0.62, a0 + kPi / 12);
          cairo_arc(cr, p.x, p.y, rr * 0.14, 0, 2 * kPi);
          setCol(cr, F.pal.dark);
          cairo_fill(cr);
          cairo_arc(cr, p.x, p.y, rr * 0.1, 0, 2 * kPi);
          fillRadial(cr, F.pal.at(2), p.x, p.y, rr * 0.1, 0.4, 0.3);
          cairo_fill(cr);
        }
        cairo_arc(cr, c.x, c.y, rr * 0.26, 0, 2 * kPi);
        setCol(cr, F.pal.dark);
        cairo_fill(cr);
        flower(cr, r, c.x, c.y, rr * 0.22, 8, F.pal.at(5), F.pal.at(3), 0.6);
        cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
        setCol(cr, F.pal.accent);
        cairo_set_line_width(cr, rr * 0.06);
        cairo_stroke(cr);
      },
      0.12, 0.8));

  // Geometry: low-poly triangles framed by white lines on one grid over the frame, so that
  // the bands meet in whole tiles at the corners; a run that stops short of a corner stops
  // at a tile's edge. The clusters are hexagons faceted into the same triangles.
  {
    Family f = panel(
        "geometrique", pal({"#264653", "#2a9d8f", "#e9c46a", "#f4a261", "#e76f51"}, "#2a9d8f", "#ffffff", "#1b2a30"),
        [](FrameCtx&, Rng&, double, double, double, double, Side) {},
        [](FrameCtx& F, Rng& r, const Anchor& a) {
          cairo_t* cr = F.cr;
          Pt c = medalCentre(F, a, a.size * 0.3);
          const double R = a.size * 0.3;
          // Each of the six sectors split into four triangles at its edges' midpoints.
          std::vector<std::array<Pt, 3>> tris;
          for (int i = 0; i < 6; ++i) {
            Pt p0 = c + polar(R, i * kPi / 3 + kPi / 6), p1 = c + polar(R, (i + 1) * kPi / 3 + kPi / 6);
            Pt m0 = (c + p0) * 0.5, m1 = (c + p1) * 0.5, m2 = (p0 + p1) * 0.5;
            tris.push_back({c, m0, m1});
            tris.push_back({m0, p0, m2});
            tris.push_back({m1, m2, p1});
            tris.push_back({m0, m2, m1});
          }
          for (auto& t : tris) {
            cairo_move_to(cr, t[0].x, t[0].y);
            cairo_line_to(cr, t[1].x, t[1].y);
            cairo_line_to(cr, t[2].x, t[2].y);
            cairo_close_path(cr);
            Col k = F.pal.at(size_t(r.irange(0, 4)));
            setCol(cr, mix(k, r.chance(0.5) ? lighten(k, 0.25) : darken(k, 0.2), r.uni()));
            cairo_fill(cr);
          }
          for (auto& t : tris) {
            cairo_move_to(cr, t[0].x, t[0].y);
            cairo_line_to(cr, t[1].x, t[1].y);
            cairo_line_to(cr, t[2].x, t[2].y);
            cairo_close_path(cr);
          }
          setCol(cr, hex("#ffffff"), 0.85);
          cairo_set_line_width(cr, std::max(1.0, a.size * 0.01));
          cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
          cairo_stroke(cr);
          for (int i = 0; i < 6; ++i) {
            Pt p = c + polar(R, i * kPi / 3 + kPi / 6);
            if (i == 0) cairo_move_to(cr, p.x, p.y);
            else cairo_line_to(cr, p.x, p.y);
          }
          cairo_close_path(cr);
          setCol(cr, F.pal.dark);
          cairo_set_line_width(cr, std::max(1.2, a.size * 0.018));
          cairo_stroke(cr);
        },
        0.1, 0.0);
    f.clipRuns = false;
    f.seg = [](FrameCtx& F, const Seg& s, Rng&) {
      BandGrid g = F.grid(0.45);
      double x, y, w, h;
      F.segRect(s, F.D, x, y, w, h);
      snapToGrid(F, g, x, y, w, h);
      const bool partial = s.t0 > 0 || s.t1 < 1;
      if (!F.L->soft || !partial) {
        lowPolyBand(F.cr, g, x, y, w, h, F.pal);
        return;
      }
      // Coins doux: the arm steps down a row at a time towards its end.
      const bool horiz = s.side == Top || s.side == Bottom;
      const auto& along = horiz ? g.xs : g.ys;
      const auto& across = horiz ? g.ys : g.xs;
      const double a0 = horiz ? x : y, a1 = horiz ? x + w : y + h;
      const double lim = horiz ? F.H : F.W;
      const bool fromEdge0 = a0 < 0.5;  // the arm's corner is at its low end
      std::vector<double> cols, rows;
      for (double c : along)
        if (c >= a0 - 0.5 && c <= a1 + 0.5) cols.push_back(c);
      const double edge = (s.side == Top || s.side == Left) ? 0.0 : lim;
      for (double c : across)
        if (std::abs(c - edge) <= F.D + 0.5) rows.push_back(std::abs(c - edge));
      std::sort(rows.begin(), rows.end());
      const int nr = int(rows.size()) - 1, nc = int(cols.size()) - 1;
      const double cornerD = F.sideD(horiz ? (fromEdge0 ? Left : Right) : (fromEdge0 ? Top : Bottom));
      for (int i = 0; i < nc; ++i) {
        double c0 = cols[size_t(i)], c1 = cols[size_t(i + 1)];
        double fromCorner = fromEdge0 ? c0 : lim - c1;
        int k = fromEdge0 ? i : nc - 1 - i;
        int keep = nr;
        if (fromCorner >= cornerD - 0.5) {
          int beyond = 0;
          for (int j = 0; j < nc; ++j) {
            double f = fromEdge0 ? cols[size_t(j)] : lim - cols[size_t(j + 1)];
            if (f >= cornerD - 0.5) ++beyond;
          }
          int first = nc - beyond;
          keep = std::max(1, int(std::ceil(nr * (1.0 - double(k - first + 1) / (beyond + 1)))));
        }
        double d = rows[size_t(std::min(keep, nr))];
        double rx, ry, rw, rh;
        if (horiz) rx = c0, rw = c1 - c0, ry = s.side == Top ? 0 : F.H - d, rh = d;
        else ry = c0, rh = c1 - c0, rx = s.side == Left ? 0 : F.W - d, rw = d;
        lowPolyBand(F.cr, g, rx, ry, rw, rh, F.pal);
      }
    };
    T.push_back(f);
  }

  // Old paper: aged, torn paper edges, ink flourishes, wax seal.
  {
    Family f;
    f.prefix = "papeterie";
    f.clipRuns = true;
    f.pal = pal({"#e8d8b4", "#d2b98a", "#7a5a3a", "#8e2c2c"}, "#6b7a4a", "#8a6a3a", "#3b2a1e");
    f.depth = 0.11;
    f.grainAmount = 0.07;
    f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
      cairo_t* cr = F.cr;
      auto edge = F.sideLine(s, F.D * 0.8, r, F.D * 0.05);
      // Ragged torn edge
      // Torn by hand: slow swells and small bites at several scales, never a saw tooth.
      std::vector<Pt> rag;
      const double f1 = r.range(0.18, 0.26), f2 = r.range(0.55, 0.8), p1 = r.range(0, 2 * kPi), p2 = r.range(0, 2 * kPi);
      int bite = 0;
      double biteDepth = 0;
      int j = 0;
      for (size_t i = 0; i + 1 < edge.size(); ++i)
        for (int k = 0; k < 8; ++k, ++j) {
          Pt p = edge[i] + (edge[i + 1] - edge[i]) * (k / 8.0);
          if (bite <= 0 && r.chance(0.025)) bite = r.irange(3, 6), biteDepth = F.D * r.range(0.03, 0.07);
          double jj = F.D * (0.03 * std::sin(j * f1 + p1) + 0.015 * std::sin(j * f2 + p2)) + r.range(-1, 1) * F.D * 0.008;
          if (bite > 0) jj -= biteDepth * std::sin(kPi * bite / 6.0), --bite;
          p = p + Pt{s.side == Left ? jj : s.side == Right ? -jj : 0, s.side == Top ? jj : s.side == Bottom ? -jj : 0};
          rag.push_back(p);
        }
      rag.push_back(edge.back());
      Pt c0, c1;
      switch (s.side) {
        case Top: c0 = {rag.back().x, 0}; c1 = {rag.front().x, 0}; break;
        case Bottom: c0 = {rag.back().x, double(F.H)}; c1 = {rag.front().x, double(F.H)}; break;
        case Left: c0 = {0, rag.back().y}; c1 = {0, rag.front().y}; break;
        default: c0 = {double(F.W), rag.back().y}; c1 = {double(F.W), rag.front().y}; break;
      }
      cairo_move_to(cr, rag[0].x, rag[0].y);
      for (auto& p : rag) cairo_line_to(cr, p.x, p.y);
      cairo_line_to(cr, c0.x, c0.y);
      cairo_line_to(cr, c1.x, c1.y);
      cairo_close_path(cr);
      setCol(cr, F.pal.at(0));
      cairo_fill(cr);
      // The torn rim shows the paper's light fibres, with a faint shadow line inside them.
      tornRim(F, rag);
      // The paper's age: foxing spots, and lines of faded handwriting along it.
      Rng ag = r.sub("age");
      {
        cairo_save(cr);
        double bx, by, bw, bh;
        F.segRect(s, F.D * 0.75, bx, by, bw, bh);
        for (int i = 0; i < int((bw + bh) / (F.D * 1.6)); ++i) {
          double fx = bx + ag.uni() * bw, fy = by + ag.uni() * bh, fr = F.D * ag.range(0.04, 0.12);
          cairo_pattern_t* g = cairo_pattern_create_radial(fx, fy, 0, fx, fy, fr);
          cairo_pattern_add_color_stop_rgba(g, 0, 0.55, 0.38, 0.18, 0.22);
          cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.38, 0.18, 0);
          cairo_set_source(cr, g);
          cairo_arc(cr, fx, fy, fr, 0, 2 * kPi);
          cairo_fill(cr);
          cairo_pattern_destroy(g);
        }
        for (int row = 0; row < 3; ++row) {
          double inset = F.D * (0.16 + 0.17 * row);
          auto line = F.sideLine(s, inset, ag, F.D * 0.01);
          // Cursive: loops of uneven height along the line, words broken by gaps.
          alongPath(line, F.D * 0.045, ag.range(0, F.D * 0.4), [&](Pt p, double a, int i) {
            if ((i / int(ag.range(5, 9))) % 5 == 4) return;
            double hgt = F.D * (i % 7 == 0 ? 0.09 : 0.045) * ag.range(0.7, 1.1);
            Pt up = polar(hgt, a - kPi / 2);
            Pt q = p + up, e = p + polar(F.D * 0.045, a);
            cairo_move_to(cr, p.x, p.y);
            cairo_curve_to(cr, q.x, q.y, q.x + (e.x - p.x) * 0.8, q.y + (e.y - p.y) * 0.8, e.x, e.y);
          });
          setCol(cr, F.pal.at(2), 0.2);
          cairo_set_line_width(cr, std::max(0.6, F.D * 0.008));
          cairo_stroke(cr);
        }
        cairo_restore(cr);
      }
      // Little posies of pressed flowers and leaves kept between the pages, far apart, with a
      // few ink blots.
      Rng pr = r.sub("pressed");
      alongPath(F.sideLine(s, F.D * 0.5, pr, F.D * 0.04), F.D * 2.3, F.D * 0.9, [&](Pt p, double a, int i) {
        double tilt = a + pr.range(-0.35, 0.35);
        // Every other posy has a whole fern frond laid across the torn edge.
        fern(cr, pr, p.x, p.y, F.D * (i % 2 ? 1.25 : 0.8), tilt + (i % 2 ? 0.35 : 0.5), hex("#7d8450"));
        leaf(cr, p.x, p.y, F.D * 0.36, tilt - 0.6, hex("#8d8a56"), 0.3);
        leaf(cr, p.x, p.y, F.D * 0.3, tilt + kPi - 0.4, hex("#a0703e"), 0.34);
        Col petal = i % 2 ? mix(hex("#b9707a"), F.pal.at(0), 0.25) : mix(hex("#8a7ab0"), F.pal.at(0), 0.35);
        flower(cr, pr, p.x + std::cos(tilt) * F.D * 0.12, p.y + std::sin(tilt) * F.D * 0.12, F.D * 0.17, 5, petal, hex("#c9a45a"), 0.8);
        flower(cr, pr, p.x - std::cos(tilt) * F.D * 0.16, p.y - std::sin(tilt) * F.D * 0.16, F.D * 0.11, 5, petal, hex("#c9a45a"), 0.8);
        if (pr.chance(0.5)) {
          cairo_arc(cr, p.x + F.D * 0.5, p.y + F.D * 0.1, F.D * 0.025, 0, 2 * kPi);
          setCol(cr, F.pal.at(2), 0.7);
          cairo_fill(cr);
        }
      });
    };
    // A run that stops is torn off too: a ragged tip of paper over its rounded end.
    f.endEdge = 0;
    f.endsOverJoins = true;
    f.cap = [](FrameCtx& F, const Seg&, Pt at, double out, Rng& r) {
      // A soft corner's long taper already thins the paper away.
      if (F.L->soft) return;
      cairo_t* cr = F.cr;
      const Pt along = polar(1, out);
      // Across the run, pointing away from the frame's edge it lies along.
      Pt inward = polar(1, out + kPi / 2);
      Pt probe = at + inward * (F.D * 0.3);
      if (std::min({probe.x, probe.y, F.W - probe.x, F.H - probe.y}) < std::min({at.x, at.y, F.W - at.x, F.H - at.y}))
        inward = inward * -1;
      const Pt base = at - inward * (F.D * 0.4);  // on the frame's edge
      // The tear, from the band's inner edge round to the frame's edge, jagged.
      std::vector<Pt> tear;
      const int n = 14;
      for (int i = 0; i <= n; ++i) {
        double t = double(i) / n, ang = t * kPi / 2;
        Pt q = base - along * (F.D * 0.9 * (1 - std::sin(ang))) + inward * (F.D * 0.85 * std::cos(ang));
        tear.push_back(q + polar(F.D * (0.03 * std::sin(i * 1.7) + r.range(-0.025, 0.025)), out + t));
      }
      Pt back = base - along * (F.D * 0.95) - inward * 2;
      cairo_move_to(cr, back.x, back.y);
      for (auto& q : tear) cairo_line_to(cr, q.x, q.y);
      Pt tip = base - inward * 2 + along * (F.D * 0.05);
      cairo_line_to(cr, tip.x, tip.y);
      cairo_close_path(cr);
      setCol(cr, F.pal.at(0));
      cairo_fill(cr);
      tornRim(F, tear);
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      cairo_t* cr = F.cr;
      Pt c = medalCentre(F, a, a.size * 0.3);
      // Ink flourish and a red wax seal.
      for (int k = 0; k < 2; ++k) tendril(cr, c.x, c.y, a.size * 0.25, r.range(0, 2 * kPi), F.pal.at(2), a.size * 0.012);
      if (a.main || a.role != Role::Corner) {
        waxSeal(cr, r, c.x, c.y, a.size * 0.14, F.pal.at(3));
      } else {
        leaf(cr, c.x, c.y, a.size * 0.3, (a.a0 + a.a1) / 2, hex("#8a7a4a"), 0.3);
      }
    };
    T.push_back(f);
  }

  // Bohemian sun. A macramé cord runs along the edge, twisted, with square knots and bunches
  // of fringe hanging towards the photo; pampas plumes, dried ferns, sage eucalyptus and dried
  // daisies in terracotta, mustard and blush are tucked into it along the top and the bottom,
  // and hang in small bunches tied to every other knot down the sides, four kinds in turn (a
  // pampas posy, a dried rose in eucalyptus, a feather under wooden beads, ferns and a daisy).
  // Where no main cluster stands, a long run's own sun rises half out of the cord. The main cluster stands in
  // front of a sun in a warm glow, its tapering rays each of its own length; the lesser top
  // corners hang a rattan hoop behind their posy and the lesser bottom corners raise a whole
  // rainbow arch beside theirs, standing on the bottom cord. Classique has
  // the sun at the top left; Inversé at the bottom right; Quatre coins two suns and two
  // rainbows; Coins opposés two suns face to face; Coins doux hoops and rainbows only.
  {
    Botanical b{[](cairo_t* cr, Rng& r, double x, double y, double rad, const Palette& p, int i) {
                  flower(cr, r, x, y, rad * 0.85, i % 2 ? 8 : 6, p.at(size_t(i % 5)), darken(p.at(1), 0.35), 0.45);
                },
                [](cairo_t* cr, Rng& r, double x, double y, double len, double a, const Palette& p) {
                  double k = r.uni();
                  if (k < 0.4) pampas(cr, r, x, y, len * 1.7, a, hex("#efe0c4"));
                  else if (k < 0.68) eucalyptus(cr, r, x, y, len * 1.3, a, hex("#9aa88a"));
                  else fern(cr, r, x, y, len * 1.25, a, mix(p.leaf, hex("#c9a56a"), r.uni()));
                },
                nullptr, 1.25, 0.42};
    b.vine = false;
    b.underlay = [](FrameCtx& F, const Seg& s, Rng& r) {
      // The fringe falls: full under the top cord, short tassels down the sides, none at the bottom.
      auto pts = F.sideLine(s, F.D * 0.18, r, F.D * 0.03);
      double fringe = s.side == Top ? F.D * 0.8 : s.side == Bottom ? 0 : F.D * 0.45;
      macrameCord(F.cr, r, pts, Pt{0, 1}, F.D * 1.1, fringe, std::max(1.5, F.D * 0.045), hex("#cfae7a"));
    };
    Family f = botanical("boheme", pal({"#d08c60", "#c66b3d", "#e9c46a", "#b5838d", "#f1dcc1"}, "#9a8a5a", "#c8956a", "#3a2416"), b);
    auto garland = f.seg;
    f.seg = [garland](FrameCtx& F, const Seg& s, Rng& r) {
      if (s.side == Left || s.side == Right) {
        // Down the sides the cord carries small bunches tied to every other knot on a short
        // thread, with bare cord between: a pampas plume and a eucalyptus sprig behind one
        // dried daisy, hanging as they fall.
        auto pts = F.sideLine(s, F.D * 0.18, r, F.D * 0.03);
        const double wd = std::max(1.5, F.D * 0.045);
        macrameCord(F.cr, r, pts, Pt{0, 1}, F.D * 1.1, F.D * 0.45, wd, hex("#cfae7a"));
        const double in = s.side == Left ? 1 : -1;
        const Col petals[] = {F.pal.at(0), F.pal.at(2), F.pal.at(3), F.pal.at(1)};
        int idx = 0, kind = s.side == Left ? 0 : 2;
        // Where the run's own sun rises (see below), the cord is left bare round it.
        bool sun = s.t1 - s.t0 >= 0.9;
        for (auto& a : F.L->anchors)
          if (a.main) sun = false;
        const double sunY = (s.side == Left ? 0.38 : 0.62) * F.H;
        alongPath(pts, F.D * 1.1, F.D * 0.55, [&](Pt p, double, int i) {
          if (i % 2 == 0) return;
          if (sun && std::abs(p.y + F.D * 0.3 - sunY) < F.D * 0.95) return;
          Rng g = r.sub("tie" + std::to_string(i));
          Pt end = p + Pt{in * F.D * g.range(0.12, 0.18), F.D * g.range(0.2, 0.28)};
          cairo_move_to(F.cr, p.x, p.y);
          cairo_curve_to(F.cr, p.x + in * F.D * 0.03, p.y + F.D * 0.1, end.x, end.y - F.D * 0.08, end.x, end.y);
          setCol(F.cr, darken(hex("#cfae7a"), 0.2));
          cairo_set_line_width(F.cr, std::max(0.7, wd * 0.35));
          cairo_stroke(F.cr);
          const double down = kPi / 2 - in * g.range(0.2, 0.45);
          const Col centre = darken(F.pal.at(1), 0.35);
          // Four kinds of bunch in turn, each tied by hand: no two alike.
          switch (kind % 4) {
            case 0:
              pampas(F.cr, g, end.x, end.y, F.D * g.range(0.85, 1.0), down - in * 0.2, hex("#efe0c4"));
              eucalyptus(F.cr, g, end.x, end.y, F.D * g.range(0.55, 0.65), down - in * 0.55, hex("#9aa88a"));
              flower(F.cr, g, end.x + in * F.D * 0.08, end.y + F.D * 0.17, F.D * 0.1, 6, petals[(idx + 2) % 4], centre, 0.45);
              flower(F.cr, g, end.x, end.y, F.D * g.range(0.15, 0.17), 8, petals[idx % 4], centre, 0.45);
              break;
            case 1:
              eucalyptus(F.cr, g, end.x, end.y, F.D * g.range(0.55, 0.7), down + in * 0.25, hex("#9aa88a"));
              eucalyptus(F.cr, g, end.x, end.y, F.D * g.range(0.45, 0.55), down - in * 0.45, hex("#a7ae8a"));
              rose(F.cr, g, end.x, end.y + F.D * 0.04, F.D * g.range(0.13, 0.15), hex("#b5838d"), 0);
              break;
            case 2: {
              // A feather on its thread, three wooden beads strung above it.
              for (int k = 0; k < 3; ++k) {
                Pt q = p + (end - p) * (0.35 + 0.25 * k);
                cairo_arc(F.cr, q.x, q.y, F.D * (k == 1 ? 0.05 : 0.04), 0, 2 * kPi);
                fillRadial(F.cr, k == 1 ? F.pal.at(2) : F.pal.at(1), q.x - F.D * 0.01, q.y - F.D * 0.01, F.D * 0.05, 0.3, 0.2);
                cairo_fill(F.cr);
              }
              pampas(F.cr, g, end.x, end.y, F.D * g.range(0.75, 0.9), kPi / 2 - in * 0.12, hex("#f1e6d2"));
              break;
            }
            default:
              fern(F.cr, g, end.x, end.y, F.D * g.range(0.6, 0.72), down + in * 0.3, mix(F.pal.leaf, hex("#c9a56a"), g.uni()));
              fern(F.cr, g, end.x, end.y, F.D * g.range(0.5, 0.6), down - in * 0.35, mix(F.pal.leaf, hex("#c9a56a"), g.uni()));
              flower(F.cr, g, end.x, end.y, F.D * g.range(0.17, 0.19), 6, petals[idx % 4], centre, 0.45);
              break;
          }
          ++kind;
          ++idx;
        });
      } else {
        garland(F, s, r);
      }
      // With no main cluster to stand before, each long run carries a small sun of its own.
      for (auto& a : F.L->anchors)
        if (a.main) return;
      if (s.t1 - s.t0 < 0.9) return;
      Rng sr = r.sub("sun");
      bool horiz = s.side == Top || s.side == Bottom;
      double t = s.side == Top || s.side == Left ? 0.38 : 0.62;
      // A half sun rising from the cord towards the photo, not a disc pinned on it.
      const double on = F.D * 0.2;
      Pt c = horiz ? Pt{t * F.W, s.side == Top ? on : F.H - on} : Pt{s.side == Left ? on : F.W - on, t * F.H};
      cairo_save(F.cr);
      const double big = 4.0 * std::max(F.W, F.H);
      switch (s.side) {
        case Top: cairo_rectangle(F.cr, -big, c.y, 2 * big, big); break;
        case Bottom: cairo_rectangle(F.cr, -big, c.y - big, 2 * big, big); break;
        case Left: cairo_rectangle(F.cr, c.x, -big, big, 2 * big); break;
        default: cairo_rectangle(F.cr, c.x - big, -big, big, 2 * big); break;
      }
      cairo_clip(F.cr);
      radiantSun(F.cr, c.x, c.y, F.D * 0.38, sr.uni(), hex("#e9a84a"), hex("#c66b3d"));
      cairo_restore(F.cr);
    };
    auto posy = f.anchor;
    f.anchor = [posy](FrameCtx& F, const Anchor& a, Rng& r) {
      cairo_t* cr = F.cr;
      const double S = a.size, bis = (a.a0 + a.a1) / 2;
      const std::vector<Col> bands = {hex("#c66b3d"), hex("#e3a27c"), hex("#e9c46a"), hex("#a7ae8a")};
      const bool top = a.y < F.H / 2;
      const int k = (a.x < F.W / 2) ? (top ? 0 : 3) : (top ? 1 : 2);
      // Quatre coins: suns in one diagonal, rainbows in the other.
      const bool sunHere = a.role == Role::Crown ||
                           (a.role == Role::Corner && a.main && !(F.L->variant == "Quatre coins" && (k == 1 || k == 3)));
      // The rainbows stand whole on the bottom cord, their feet on it, not sliced by it.
      const double onCord = F.H - F.D * 0.21;
      if (a.role == Role::Base) {
        rainbowArch(cr, a.x, onCord, S * 0.3, 0, bands);
      } else if (a.role == Role::Corner && !sunHere) {
        if (top) {
          Pt c = Pt{a.x, a.y} + polar(S * 0.4, bis);
          rattanHoop(cr, c.x, c.y, S * 0.3, hex("#c9a06a"));
        } else {
          const double R = S * 0.5;
          double cx = a.x < F.W / 2 ? F.D * 0.3 + R * 1.9 : F.W - F.D * 0.3 - R * 1.9;
          rainbowArch(cr, cx, onCord, R, 0, bands);
        }
      }
      posy(F, a, r);
      // The sun hangs in front of its pampas like a sun mirror on a wall.
      if (sunHere) {
        Pt c = a.role == Role::Crown ? Pt{a.x, a.y + S * 0.1} : Pt{a.x, a.y} + polar(S * 0.34, bis);
        double rs = S * (a.role == Role::Crown ? 0.1 : 0.22);
        radiantSun(cr, c.x, c.y, rs, r.uni(), hex("#e9a84a"), hex("#c66b3d"));
      }
    };
    T.push_back(f);
  }

  // Oriental spices, a spice market's stall. Along the edge a teal frieze set with gold
  // lozenges, then a Moorish star lattice in burgundy and saffron, then a strip of sacking
  // on which whole spices lie spilled over the lattice: star anise, cinnamon quills, dried
  // chillies, cardamom pods, cloves and saffron threads. The clusters are brass bowls heaped
  // with ground spice (turmeric, paprika, sumac, cumin, saffron), cinnamon bundles and star
  // anise before them. A band that stops short of a corner ends round, a tied cinnamon
  // bundle and a star anise laid over its end. Classique sets three bowls at the top left and
  // two at the bottom right; Inversé turns that round; Quatre coins gives each corner one bowl
  // of another spice; Coins opposés two full stalls; Couronne et base a row of bowls over the
  // picture and spices strewn under it; Bords fins keeps the lattice and a few threads.
  T.push_back(spiceMarket(pal({"#7a1f2b", "#e0a526", "#1f5f5b", "#c2571a"}, "#4a6b3a", "#e0b04a", "#2a0e12", "#ffcf6b")));

  // Mediterranean tiles. One row of large hand-painted azulejos along each side, cobalt on
  // a cream glaze: a four-petal flower in a ring, quarter rosettes in yellow at its corners
  // and half diamonds at its edges that join the next tiles' into a second pattern. The
  // corners hold a star tile; a row that stops short of a corner ends on a whole tile closed
  // by a narrow border listel. The clusters are painted plates with a lemon sprig tucked
  // behind them along the edge (two for the main one).
  T.push_back(mediterraneanTiles(pal({"#1f4e9c", "#f2b632", "#2f8fcf", "#ffffff"}, "#3a7a4a", "#1f4e9c", "#0e2340")));

  // Peacock feathers, a precious frame: long feathers laid along the band head to tail, all
  // turning round the frame the same way, so that their eyes make a chain of rings of
  // bronze, gold, turquoise and blue; from the corners fans of feathers spread like a
  // displayed train, the main one in two tiers, each gathered in a gold brooch set with a
  // turquoise; a string of seed pearls along the band's inner edge, ending in a pearl drop.
  // Palette: peacock blue, teal, bronze-green and gold. The variants move the fans (one big
  // train and a small answer, four, two opposed, none) and the chain (all round, sides only,
  // top and bottom, fine).
  {
    Family f;
    f.prefix = "paon";
    f.pal = pal({"#0f6b6b", "#1b3f91", "#c9a437", "#3f8f46"}, "#3f8f46", "#c9a437", "#0a1f2a", "#bff0e0");
    f.depth = 0.15;
    f.shadow = 0.3;
    // A point of a side in its own terms: `u` along it the way its runs go (clockwise), `v` in.
    auto sidePt = [](const FrameCtx& F, Side side, double u, double v) -> Pt {
      switch (side) {
        case Top: return {u, v};
        case Right: return {F.W - v, u};
        case Bottom: return {F.W - u, F.H - v};
        default: return {v, F.H - u};
      }
    };
    auto runAngle = [](Side side) { return side == Top ? 0.0 : side == Right ? kPi / 2 : side == Bottom ? kPi : -kPi / 2; };
    f.seg = [sidePt, runAngle](FrameCtx& F, const Seg& s, Rng& r) {
      const double len = (s.side == Top || s.side == Bottom) ? F.W : F.H;
      const double along = runAngle(s.side);
      // The side before this one (round the corner at its start) and the one after.
      const Side prev = Side((s.side + 3) % 4), next = Side((s.side + 1) % 4);
      double u0 = s.t0 * len, u1 = s.t1 * len;
      // Feathers head to tail, each tilted a little towards the photo so that its eye sits in
      // the middle of the band; drawn from the last so that each eye lies over the next
      // feather's loose barbs.
      struct Plume {
        double u, l, tilt, v;
      };
      std::vector<Plume> plumes;
      // Turned round, the feathers go round the frame the other way.
      const bool back = F.L && F.L->inverted;
      // A run that stops short of a corner holds only whole feathers, their tips before its
      // end. Lengths and gaps vary, so that the eyes are of many sizes and some half hidden.
      for (double u = u0 - F.D * r.range(0.6, 1.4); u < u1 + F.D * 1.4; u += F.D * r.range(0.6, 1.25)) {
        Plume pl{u, F.D * r.range(1.5, 2.8), r.range(0.04, 0.12), F.D * r.range(0.16, 0.28)};
        double tip = back ? u - pl.l : u + pl.l;
        if (back ? u > u1 && s.t1 < 1 : u < u0 && s.t0 > 0) continue;
        if (!back && s.t1 < 1 && tip > u1) pl.l = u1 - u;
        if (back && s.t0 > 0 && tip < u0) pl.l = u - u0;
        if (back ? u > u1 + F.D * 0.5 : u > u1) continue;
        if (pl.l > F.D * 0.9) plumes.push_back(pl);
      }
      auto draw = [&](const Plume& pl) {
        Pt p = sidePt(F, s.side, pl.u, pl.v);
        peacockFeather(F.cr, r, p.x, p.y, pl.l, back ? along + kPi - pl.tilt : along + pl.tilt, 0.82);
      };
      if (back)
        for (auto& pl : plumes) draw(pl);
      else
        for (auto it = plumes.rbegin(); it != plumes.rend(); ++it) draw(*it);
      // A string of seed pearls and gold beads draped over the feathers in shallow swags,
      // stopping where the string round the corner begins.
      const double v = F.D * 0.56;
      double a0 = s.t0 > 0 ? u0 + F.D * 0.4 : u0 + F.sideD(prev) * 0.56;
      double a1 = s.t1 < 1 ? u1 - F.D * 0.4 : u1 - F.sideD(next) * 0.56;
      const double pr = std::max(1.4, F.D * 0.04), step = pr * 2.5;
      const int swags = std::max(1, int(std::lround((a1 - a0) / (F.D * 1.7))));
      auto drape = [&](double u) {
        double ph = (u - a0) / (a1 - a0) * swags;
        return sidePt(F, s.side, u, v + F.D * 0.2 * std::sin(kPi * (ph - std::floor(ph))));
      };
      const int n = std::max(2, int((a1 - a0) / step));
      for (int i = 0; i <= n; ++i) {
        Pt q = drape(a0 + (a1 - a0) * i / n);
        if (i == 0) cairo_move_to(F.cr, q.x, q.y);
        else cairo_line_to(F.cr, q.x, q.y);
      }
      setCol(F.cr, F.pal.accent, 0.9);
      cairo_set_line_width(F.cr, std::max(0.6, pr * 0.3));
      cairo_stroke(F.cr);
      for (int i = 0; i <= n; ++i) {
        Pt q = drape(a0 + (a1 - a0) * i / n);
        if (i % 2) {
          cairo_arc(F.cr, q.x, q.y, pr * 0.7, 0, 2 * kPi);
          fillRadial(F.cr, F.pal.accent, q.x, q.y, pr * 0.7, 0.5, 0.3);
          cairo_fill(F.cr);
        } else {
          seedPearl(F.cr, q.x, q.y, pr);
        }
      }
      // Each swag hangs from a small brooch; where the string meets the one round a corner,
      // a larger pearl knots them.
      for (int k = 0; k <= swags; ++k) {
        Pt q = drape(a0 + (a1 - a0) * k / swags);
        bool corner = (k == 0 && s.t0 <= 0) || (k == swags && s.t1 >= 1);
        if (corner) seedPearl(F.cr, q.x, q.y, pr * 1.7);
        else peacockBrooch(F.cr, r, q.x, q.y, F.D * 0.2, 0);
      }
    };
    // A run ends in a pearl drop on the string and a feather pointing on past it.
    f.cap = [sidePt](FrameCtx& F, const Seg& s, Pt, double out, Rng& r) {
      const double len = (s.side == Top || s.side == Bottom) ? F.W : F.H;
      bool atEnd = std::abs(std::remainder(out - (s.side == Top ? 0.0 : s.side == Right ? kPi / 2 : s.side == Bottom ? kPi : -kPi / 2), 2 * kPi)) < 0.1;
      double u = (atEnd ? s.t1 : s.t0) * len + (atEnd ? -1 : 1) * F.D * 0.4;
      Pt q = sidePt(F, s.side, u, F.D * 0.56);
      Pt d = q + polar(F.D * 0.12, out);
      cairo_move_to(F.cr, q.x, q.y);
      cairo_line_to(F.cr, d.x, d.y);
      setCol(F.cr, F.pal.accent, 0.9);
      cairo_set_line_width(F.cr, std::max(0.6, F.D * 0.012));
      cairo_stroke(F.cr);
      peacockBrooch(F.cr, r, d.x, d.y, F.D * 0.26, out);
    };
    f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
      const double bis = (a.a0 + a.a1) / 2, S = a.size;
      if (a.role != Role::Corner) {
        // A crown or a base: a small fan up from the middle of the edge.
        double S2 = std::min(S, F.D * 2.2), up = a.role == Role::Crown ? kPi / 2 : -kPi / 2;
        for (int i = 0; i < 7; ++i) peacockFeather(F.cr, r, a.x, a.y, S2 * (i % 2 ? 0.7 : 0.95), up + (i - 3) * 0.32);
        peacockBrooch(F.cr, r, a.x, a.y + (a.role == Role::Crown ? 1 : -1) * F.D * 0.2, F.D * 0.4, 0);
        return;
      }
      Pt o = Pt{a.x, a.y} + polar(S * 0.04, bis);
      const bool big = S > F.D * 2.0;
      // The back tier: long feathers right across the corner, their eyes on one arc.
      const int n = big ? 9 : S > F.D * 1.2 ? 7 : 5;
      const double spread = (a.a1 - a.a0) + (big ? 0.1 : -0.1);
      for (int i = 0; i < n; ++i) {
        double ang = bis - spread / 2 + spread * (i + 0.5) / n + r.range(-0.05, 0.05);
        double l = S * (big ? 1.0 : 0.95) * r.range(0.9, 1.04) * (i % 2 ? 0.86 : 1.0);
        peacockFeather(F.cr, r, o.x, o.y, l, ang);
      }
      // The front tier of a train: shorter feathers between them, their eyes a second arc.
      if (big)
        for (int i = 0; i < n - 2; ++i) {
          double ang = bis - spread * 0.38 + spread * 0.76 * (i + 0.5) / (n - 2) + r.range(-0.05, 0.05);
          peacockFeather(F.cr, r, o.x, o.y, S * r.range(0.55, 0.64), ang);
        }
      double bs = std::max(F.D * 0.32, S * (big ? 0.17 : 0.22));
      Pt b = Pt{a.x, a.y} + polar(S * (big ? 0.12 : 0.14), bis);
      peacockBrooch(F.cr, r, b.x, b.y, bs, bis - kPi / 2);
      // The pearl drop hanging from the brooch.
      Pt d = b + Pt{0, bs * 0.62};
      seedPearl(F.cr, d.x, d.y, bs * 0.1);
      cairo_save(F.cr);
      cairo_translate(F.cr, d.x, d.y + bs * 0.22);
      cairo_scale(F.cr, 0.8, 1.1);
      cairo_arc(F.cr, 0, 0, bs * 0.13, 0, 2 * kPi);
      cairo_restore(F.cr);
      fillRadial(F.cr, hex("#f3ecdd"), d.x, d.y + bs * 0.22, bs * 0.14, 0.55, 0.35);
      cairo_fill(F.cr);
    };
    T.push_back(f);
  }

  // Saffron mosaic, laid in tesserae as a mosaicist would: a dark terracotta border row and a
  // gold one at each edge of the band, and between them a doubled wave (a gold ribbon between
  // two lines of burnt orange) rolling along a pale saffron ground, a teal diamond with a gold
  // heart in each hollow it leaves. The tesserae are cut and set a little unevenly, those of
  // the wave turned to follow it; a run that stops short of a corner ends square on a border
  // column. The clusters are rosettes whose rings of tesserae draw an eight-petal flower.
  T.push_back(panel(
      "safran2", pal({"#f4a300", "#d35400", "#f7d154", "#9c2a00", "#ffe7a0", "#1b6b73"}, "#4a6b3a", "#b8860b", "#3a1a00", "#ffd27a"),
      [](FrameCtx& F, Rng& r, double x, double y, double w, double h, Side s) {
        // Where the run stops short of a corner (not in Coins doux, whose ends taper), the
        // band ends square on a border column.
        const bool soft = F.L && F.L->soft;
        const bool a0 = x > 0.5, a1 = x + w < F.W - 0.5, b0 = y > 0.5, b1 = y + h < F.H - 0.5;
        bool cut0 = s == Top ? a0 : s == Bottom ? a1 : s == Left ? b1 : b0;
        bool cut1 = s == Top ? a1 : s == Bottom ? a0 : s == Left ? b0 : b1;
        mosaicFrieze(F.cr, r, x, y, w, h, s, F.D * 0.085, F.pal, cut0 && !soft, cut1 && !soft);
      },
      [](FrameCtx& F, Rng& r, const Anchor& a) {
        Pt c = medalCentre(F, a, a.size * 0.3);
        mosaicRosette(F.cr, r, c.x, c.y, a.size * 0.3, F.pal);
      },
      0.12, 0.7));
  T.back().squareEnds = true;
  return T;
}

}  // namespace art::table
