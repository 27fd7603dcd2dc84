// The turquoise shore (mer): surf, foam and what the tide leaves in the corners.
#include "families/nightsky.h"
#include "motifs/beach.h"
#include "motifs/reef.h"

namespace art::table {

namespace {

// A corner's heap of finds: each corner of a card its own, at its own sizes. `kind` 0 is the
// main corner's (a big scallop, an auger, a whelk and a starfish), 1 a sand dollar with a
// sprig of coral and a crab, 2 a conch with pebbles, 3 a crab beside an auger and a scallop.
void shoreCluster(cairo_t* cr, Rng& r, Pt c, double s, double bis, int kind) {
  // `bis` points from the corner into the frame; `side` runs across it.
  auto at = [&](double along, double across) { return c + polar(s * along, bis) + polar(s * across, bis + kPi / 2); };
  switch (kind) {
    case 0: {
      Pt p = at(-0.1, -0.75);
      augerShell(cr, p.x, p.y, s * 0.55, bis + kPi / 2 + r.range(-0.3, 0.3), hex("#e2b58e"));
      p = at(0.1, 0.1);
      scallopShell(cr, p.x, p.y, s * 1.0, bis - kPi / 2 + r.range(-0.4, 0.4), hex("#f6ddd0"));
      p = at(-0.2, 0.95);
      spiralShell(cr, p.x, p.y, s * 0.45, bis + kPi / 2 + r.range(-0.5, 0.5), hex("#eab98f"));
      p = at(0.75, -0.45);
      starfish(cr, p.x, p.y, s * 0.5, r.range(0, 1), hex("#ef7d50"));
      break;
    }
    case 1: {
      // The coral stands up from the sand at the frame's edge, the crab scuttles beside it.
      Pt p = at(-0.45, 0.7);
      coral(cr, r, p.x, p.y, s * 1.5, -kPi / 2 + r.range(-0.25, 0.25), hex("#f0766a"));
      p = at(0.1, -0.55);
      sandDollar(cr, p.x, p.y, s * 0.6, r.range(0, kPi), hex("#efe2c6"));
      p = at(0.25, -1.1);
      crab(cr, p.x, p.y, s * 0.34, bis + r.range(-0.4, 0.4), hex("#e0553a"));
      break;
    }
    case 2: {
      Pt p = at(0.0, 0.0);
      conch(cr, p.x, p.y, s * 0.62, bis + kPi * 0.8 + r.range(-0.3, 0.3), hex("#f2d2b0"));
      for (int i = 0; i < 3; ++i) {
        Pt q = at(r.range(-0.4, 0.6), (i - 1) * 0.7 + r.range(-0.1, 0.1));
        pebble(cr, r, q.x, q.y, s * r.range(0.12, 0.2), mix(hex("#b9b2a4"), hex("#8fa6a8"), r.uni()));
      }
      break;
    }
    default: {
      Pt p = at(0.25, -0.45);
      crab(cr, p.x, p.y, s * 0.42, bis + r.range(-0.5, 0.5), hex("#e8683f"));
      p = at(-0.1, 0.55);
      augerShell(cr, p.x, p.y, s * 0.45, bis + r.range(-0.6, 0.6), hex("#e9c29c"));
      p = at(0.55, 0.55);
      scallopShell(cr, p.x, p.y, s * 0.42, bis - kPi / 2 + r.range(-0.5, 0.5), hex("#f3cfb3"));
      break;
    }
  }
}

// Short runs of surf are drawn deeper and longer than the band, so that their finds lie
// inside the water and their ends run out along the edge as they thin.
constexpr double kSurfDeeper = 1.3, kSurfLonger = 0.6;
bool partialRun(const Seg& s) { return s.t0 > 0 || s.t1 < 1; }
bool shortRuns(const FrameCtx& F) {
  for (auto& sg : F.L->segs)
    if (partialRun(sg)) return true;
  return false;
}
void surfRect(const FrameCtx& F, const Seg& s, double& x, double& y, double& w, double& h) {
  if (!partialRun(s)) return F.segRect(s, F.D, x, y, w, h);
  const double len = (s.side == Top || s.side == Bottom) ? F.W : F.H, more = F.D * kSurfLonger / len;
  F.segRect(Seg{s.side, s.t0 > 0 ? s.t0 - more : s.t0, s.t1 < 1 ? s.t1 + more : s.t1}, F.D * kSurfDeeper, x, y, w, h);
}

int cornerIndex(const FrameCtx& F, const Anchor& a) {
  bool right = a.x > F.W / 2.0, low = a.y > F.H / 2.0;
  return low ? (right ? 2 : 3) : (right ? 1 : 0);
}

}  // namespace

// Turquoise shore. Surf in layers from deep teal at the outer edge to a clean white foam
// next to the picture, every breaker its own length and height, foam bubbles in clusters of
// every size along it; shells and starfish lie along the top and the bottom. Each corner holds
// its own heap of finds: a big scallop with a cowrie and a starfish (and a fish in the waves),
// a sand dollar with coral and a crab, a conch among pebbles, a crab by an auger. Where a
// variant stops the surf short of a corner, it ends in a breaking crest of foam and spray, not
// a rimmed tab. Backlit, the sea turns to sunset gold behind dark shells. Palette: teal,
// turquoise, white foam, sand, coral.
Family shoreFamily() {
  Family f;
  f.prefix = "mer";
  f.pal = pal({"#e8f7f4", "#7fd3d0", "#2bb3b8", "#0f7f9a", "#e9d3a6"}, "#4aa37a", "#e9d3a6", "#0b4a5a", "#bff3ff");
  f.depth = 0.12;
  f.seg = [](FrameCtx& F, const Seg& s, Rng& r) {
    double x, y, w, h;
    surfRect(F, s, x, y, w, h);
    // Backlit, the sea is the light behind the shells (see backlight).
    if (!F.L->silhouette) waveBand(F.cr, r, x, y, w, h, s.side, F.pal);
    if (s.side == Bottom || s.side == Top) {
      const double len = s.side == Top || s.side == Bottom ? F.W : F.H;
      for (int i = 0; i < int(w / (F.D * 2.2)); ++i) {
        double sx = x + r.uni() * w, sy = s.side == Bottom ? y + h * 0.35 : y + h * 0.45;
        // Not where a short run thins out into spray.
        double along = s.side == Top ? sx : F.W - sx;
        if ((s.t0 > 0 && along < s.t0 * len + F.D) || (s.t1 < 1 && along > s.t1 * len - F.D)) continue;
        double u = r.uni();
        if (u < 0.45) starfish(F.cr, sx, sy, F.D * r.range(0.12, 0.18), r.range(0, 1), hex("#f08a5d"));
        else scallopShell(F.cr, sx, sy, F.D * r.range(0.1, 0.16), (s.side == Bottom ? 0 : kPi) + r.range(-0.4, 0.4), hex("#f3cfb3"));
      }
    }
  };
  f.clipRuns = true;
  // A short run's surf runs out along the edge and breaks at its end: a lip of white water
  // thinning towards the tip, fine spray beyond.
  f.fray = 0.22;
  f.frayTaper = 1.2;
  f.frayLonger = kSurfLonger;
  f.runDepth = kSurfDeeper;
  f.frayEdge = [](FrameCtx& F, const Seg& s, const std::vector<EdgePt>& edge, bool inside, Rng& r) {
    cairo_t* cr = F.cr;
    if (F.L->silhouette) return;
    auto depthOf = [&](Pt p) {
      return s.side == Top ? p.y : s.side == Bottom ? F.H - p.y : s.side == Left ? p.x : F.W - p.x;
    };
    if (inside) {
      // The breaking lip: a ribbon of white water along the end, widest where it meets the
      // surf's foam and thinning to nothing at the tip, its outer edge frilled, a turquoise
      // shadow under its curl. The outline comes in pieces, one per cut end.
      std::vector<std::vector<EdgePt>> pieces(1);
      for (size_t i = 0; i < edge.size(); ++i) {
        if (i && std::hypot(edge[i].p.x - edge[i - 1].p.x, edge[i].p.y - edge[i - 1].p.y) > F.D * 0.2) pieces.emplace_back();
        pieces.back().push_back(edge[i]);
      }
      for (auto& pc : pieces) {
        if (pc.size() < 3) continue;
        std::vector<Pt> outer, inner, shade;
        std::vector<double> grown;
        double ph = r.range(0, 2 * kPi);
        // The lip starts inside the surf's own foam: its inner end (the deeper one) grows from
        // nothing, a little in from the outline.
        const size_t n = pc.size();
        const bool innerFirst = depthOf(pc.front().p) > depthOf(pc.back().p);
        for (size_t i = 0; i < n; ++i) {
          double k = std::clamp(depthOf(pc[i].p) / (F.D * 0.9), 0.0, 1.0);
          double fromInner = double(innerFirst ? i : n - 1 - i) / std::max<size_t>(1, n - 1);
          double grow = std::clamp(fromInner / 0.25, 0.0, 1.0);
          grow = grow * grow * (3 - 2 * grow);
          double wdt = F.D * (0.015 + 0.11 * k * k) * grow;
          double frill = F.D * 0.025 * k * grow * (0.5 + 0.5 * std::sin(ph + i * 0.9));
          Pt base = pc[i].p - pc[i].out * (F.D * 0.04 * (1 - grow));
          outer.push_back(base + pc[i].out * frill);
          inner.push_back(base - pc[i].out * wdt);
          shade.push_back(base - pc[i].out * (wdt * 0.75));
          grown.push_back(grow);
        }
        // The trough and the lip's shadow only where the lip has grown.
        auto along = [&](const std::vector<Pt>& line, double push) {
          bool on = false;
          for (size_t i = 0; i < line.size(); ++i) {
            if (grown[i] < 0.6) continue;
            Pt q = line[i] - pc[i].out * push;
            if (!on) cairo_move_to(cr, q.x, q.y);
            else cairo_line_to(cr, q.x, q.y);
            on = true;
          }
          return on;
        };
        // The trough under the lip, darker water, and light glinting on the swell behind it.
        {
          along(inner, F.D * 0.08);
          setCol(cr, darken(F.pal.at(3), 0.1), 0.45);
          cairo_set_line_width(cr, F.D * 0.07);
          cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
          cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
          cairo_stroke(cr);
          for (size_t i = 0; i < pc.size(); i += std::max<size_t>(1, pc.size() / 5)) {
            if (grown[i] < 0.6) continue;
            Pt q = inner[i] - pc[i].out * (F.D * r.range(0.22, 0.45));
            double gl = F.D * r.range(0.05, 0.09);
            double ang = std::atan2(pc[i].out.y, pc[i].out.x) + kPi / 2;
            cairo_save(cr);
            cairo_translate(cr, q.x, q.y);
            cairo_rotate(cr, ang);
            cairo_scale(cr, 1, 0.22);
            cairo_arc(cr, 0, 0, gl, 0, 2 * kPi);
            cairo_restore(cr);
            setCol(cr, hex("#ffffff"), 0.55);
            cairo_fill(cr);
          }
        }
        cairo_move_to(cr, outer[0].x, outer[0].y);
        for (auto& q : outer) cairo_line_to(cr, q.x, q.y);
        for (size_t i = inner.size(); i-- > 0;) cairo_line_to(cr, inner[i].x, inner[i].y);
        cairo_close_path(cr);
        setCol(cr, hex("#fbfefe"));
        cairo_fill(cr);
        along(shade, 0);
        setCol(cr, F.pal.at(1), 0.9);
        cairo_set_line_width(cr, std::max(1.0, F.D * 0.018));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
      return;
    }
    const Pt toPicture = s.side == Top ? Pt{0, 1} : s.side == Bottom ? Pt{0, -1} : s.side == Left ? Pt{1, 0} : Pt{-1, 0};
    double next = 0, run = 0;
    for (size_t i = 0; i < edge.size(); ++i) {
      if (i) run += std::hypot(edge[i].p.x - edge[i - 1].p.x, edge[i].p.y - edge[i - 1].p.y);
      if (run < next) continue;
      const Pt p = edge[i].p, o = edge[i].out;
      if (inside) {
        // The crest is drawn whole below, as one ribbon.
        next = 1e18;
      } else {
        // Spray: droplets and a few bubbles flung past the crest, along the shore, not
        // into the picture.
        next = run + F.D * r.range(0.03, 0.07);
        if (o.x * toPicture.x + o.y * toPicture.y > 0.6) continue;
        double d = F.D * (0.03 + 0.16 * r.uni() * r.uni());
        Pt q = p + o * d + polar(F.D * r.range(0, 0.04), r.range(0, 2 * kPi));
        double rr = std::max(1.2, F.D * r.range(0.008, 0.018) * (1 - d / (F.D * 0.3)));
        cairo_arc(cr, q.x, q.y, rr, 0, 2 * kPi);
        setCol(cr, hex("#ffffff"));
        cairo_fill_preserve(cr);
        setCol(cr, F.pal.at(2), 0.6);
        cairo_set_line_width(cr, std::max(0.6, rr * 0.25));
        cairo_stroke(cr);
      }
    }
  };
  // À contre-jour: the waves at sunset, gold and peach with glitter, behind dark shells.
  f.backlight = [](FrameCtx& F, const Seg& s, Rng& r) {
    double x, y, w, h;
    F.segRect(s, F.D, x, y, w, h);
    Palette sunset = pal({"#fff6e0", "#ffd79a", "#f4b173", "#d9825a", "#f6ddb0"}, "#c9a06a", "#f6ddb0", "#7a3f2a");
    waveBand(F.cr, r, x, y, w, h, s.side, sunset);
    cairo_save(F.cr);
    cairo_rectangle(F.cr, x, y, w, h);
    cairo_clip(F.cr);
    for (int i = 0; i < int((w + h) / (F.D * 0.5)); ++i)
      sparkle(F.cr, x + r.uni() * w, y + r.uni() * h, F.D * r.range(0.04, 0.08), hex("#ffffff"));
    cairo_restore(F.cr);
  };
  f.anchor = [](FrameCtx& F, const Anchor& a, Rng& r) {
    double S = a.role == Role::Corner ? a.size : std::min(a.size, F.D * 2.0);
    Pt c = medalCentre(F, a, S * 0.3);
    const int k = cornerIndex(F, a);
    // On a short run of surf the finds lie well inside the water.
    const bool partial = shortRuns(F);
    if (partial) {
      const bool left = a.x < F.W / 2, top = a.y < F.H / 2;
      if (a.role == Role::Corner) c = {left ? F.D * 0.62 : F.W - F.D * 0.62, top ? F.D * 0.62 : F.H - F.D * 0.62};
      else c.y = a.role == Role::Crown ? F.D * 0.5 : F.H - F.D * 0.5;
      S *= 0.8;
    }
    // The richest heap after the main one goes to the corner across from it.
    int kind = a.role == Role::Crown ? 0 : a.role == Role::Base ? 1 : k == 0 ? 0 : k == 2 ? 1 : k == 1 ? 2 : 3;
    // Each heap its own size: the main corner's the largest.
    double s = S * (a.main ? 0.2 : 0.24) * r.range(0.9, 1.1);
    double bis = a.role == Role::Corner ? (a.a0 + a.a1) / 2 : a.role == Role::Crown ? kPi / 2 : -kPi / 2;
    shoreCluster(F.cr, r, c, s, bis, kind);
    // The fish swims in the waves along the edge, not over the photo.
    if (a.main && a.role == Role::Corner && k == 0 && !partial) {
      Pt q = Pt{a.x, a.y} + polar(a.size * 0.62, a.a0 + 0.22);
      tropicalFish(F.cr, q.x, q.y, F.D * 0.62, 0.1, std::cos(a.a0) < 0);
    }
  };
  f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
    // Along the two arms of surf, inside them.
    for (int i = 0; i < 6; ++i) {
      double ang = i % 2 ? a.a0 + r.range(0.1, 0.28) : a.a1 - r.range(0.1, 0.28);
      Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.4, 0.55), ang);
      double rr = a.size * r.range(0.05, 0.095);
      switch ((i + cornerIndex(F, a)) % 5) {
        case 0: scallopShell(F.cr, p.x, p.y, rr, r.range(-0.5, 0.5), hex("#f6ddd0")); break;
        case 1: spiralShell(F.cr, p.x, p.y, rr * 0.9, r.range(0, 3), hex("#f1c9a5")); break;
        case 2: starfish(F.cr, p.x, p.y, rr * 0.8, r.range(0, 1), hex("#ef7d50")); break;
        case 3: spiralShell(F.cr, p.x, p.y, rr * 0.8, r.range(0, 3), hex("#eab98f")); break;
        default: sandDollar(F.cr, p.x, p.y, rr * 0.75, r.range(0, kPi), hex("#efe2c6")); break;
      }
    }
  };
  return f;
}

}  // namespace art::table
