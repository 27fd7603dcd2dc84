// The turquoise shore (mer): surf, foam and what the tide leaves in the corners.
#include "families/nightsky.h"
#include "motifs/beach.h"
#include "motifs/reef.h"

namespace art::table {

namespace {

// A corner's heap of finds: each corner of a card its own, at its own sizes. `kind` 0 is the
// main corner's (a big scallop, an auger, a cowrie and a starfish), 1 a sand dollar with a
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
      cowrie(cr, r, p.x, p.y, s * 0.45, bis + r.range(-0.5, 0.5), hex("#c98f62"));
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
    F.segRect(s, F.D, x, y, w, h);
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
        if (u < 0.4) starfish(F.cr, sx, sy, F.D * r.range(0.12, 0.18), r.range(0, 1), hex("#f08a5d"));
        else if (u < 0.75) scallopShell(F.cr, sx, sy, F.D * r.range(0.11, 0.16), s.side == Bottom ? 0 : kPi, hex("#f3cfb3"));
        else cowrie(F.cr, r, sx, sy, F.D * r.range(0.1, 0.13), r.range(0, kPi), hex("#d39a6e"));
      }
    }
  };
  f.clipRuns = true;
  // A short run's surf breaks at its end: the crest turns to foam, then spray flies beyond.
  f.fray = 0.3;
  f.frayEdge = [](FrameCtx& F, const Seg& s, const std::vector<EdgePt>& edge, bool inside, Rng& r) {
    cairo_t* cr = F.cr;
    if (F.L->silhouette) return;
    const Pt toPicture = s.side == Top ? Pt{0, 1} : s.side == Bottom ? Pt{0, -1} : s.side == Left ? Pt{1, 0} : Pt{-1, 0};
    double next = 0, run = 0;
    for (size_t i = 0; i < edge.size(); ++i) {
      if (i) run += std::hypot(edge[i].p.x - edge[i - 1].p.x, edge[i].p.y - edge[i - 1].p.y);
      if (run < next) continue;
      const Pt p = edge[i].p, o = edge[i].out;
      if (inside) {
        // Foam heaped along the breaking crest, white with a turquoise shade underneath.
        next = run + F.D * r.range(0.06, 0.14);
        Pt c = p - o * (F.D * r.range(0.02, 0.16));
        double rr = F.D * r.range(0.07, 0.16);
        cairo_arc(cr, c.x - o.x * rr * 0.25, c.y - o.y * rr * 0.25, rr, 0, 2 * kPi);
        setCol(cr, mix(F.pal.at(1), hex("#ffffff"), 0.35));
        cairo_fill(cr);
        cairo_arc(cr, c.x, c.y, rr * 0.9, 0, 2 * kPi);
        setCol(cr, hex("#fbfefe"));
        cairo_fill(cr);
      } else {
        // Spray: droplets and a few bubbles flung past the crest, along the shore, not
        // into the picture.
        next = run + F.D * r.range(0.05, 0.12);
        if (o.x * toPicture.x + o.y * toPicture.y > 0.6) continue;
        double d = F.D * (0.06 + 0.3 * r.uni() * r.uni());
        Pt q = p + o * d + polar(F.D * r.range(0, 0.05), r.range(0, 2 * kPi));
        double rr = std::max(1.3, F.D * r.range(0.012, 0.035) * (1 - d / (F.D * 0.5)));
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
    // The richest heap after the main one goes to the corner across from it.
    int kind = a.role == Role::Crown ? 0 : a.role == Role::Base ? 1 : k == 0 ? 0 : k == 2 ? 1 : k == 1 ? 2 : 3;
    // Each heap its own size: the main corner's the largest.
    double s = S * (a.main ? 0.2 : 0.24) * r.range(0.9, 1.1);
    double bis = a.role == Role::Corner ? (a.a0 + a.a1) / 2 : a.role == Role::Crown ? kPi / 2 : -kPi / 2;
    shoreCluster(F.cr, r, c, s, bis, kind);
    // The fish swims in the waves along the edge, not over the photo.
    if (a.main && a.role == Role::Corner && k == 0) {
      Pt q = Pt{a.x, a.y} + polar(a.size * 0.62, a.a0 + 0.22);
      tropicalFish(F.cr, q.x, q.y, F.D * 0.62, 0.1, std::cos(a.a0) < 0);
    }
  };
  f.spray = [](FrameCtx& F, const Anchor& a, Rng& r) {
    // Along the two arms of surf, inside them.
    for (int i = 0; i < 6; ++i) {
      double ang = i % 2 ? a.a0 + r.range(0.1, 0.28) : a.a1 - r.range(0.1, 0.28);
      Pt p = Pt{a.x, a.y} + polar(a.size * r.range(0.42, 0.7), ang);
      double rr = a.size * r.range(0.05, 0.095);
      switch ((i + cornerIndex(F, a)) % 5) {
        case 0: scallopShell(F.cr, p.x, p.y, rr, r.range(-0.5, 0.5), hex("#f6ddd0")); break;
        case 1: spiralShell(F.cr, p.x, p.y, rr * 0.9, r.range(0, 3), hex("#f1c9a5")); break;
        case 2: starfish(F.cr, p.x, p.y, rr * 0.8, r.range(0, 1), hex("#ef7d50")); break;
        case 3: cowrie(F.cr, r, p.x, p.y, rr * 0.7, r.range(0, kPi), hex("#c98f62")); break;
        default: sandDollar(F.cr, p.x, p.y, rr * 0.75, r.range(0, kPi), hex("#efe2c6")); break;
      }
    }
  };
  return f;
}

}  // namespace art::table
