// Engraved music: the notes on a staff, a loose page of a score, a violin bow and the
// medallion that stands over a corner of a score's band.
#include "motifs.h"

#include <algorithm>

namespace art {

namespace {

// Positions on the staff: step 0 is the bottom line, 8 the top one; y grows downwards.
double stepY(int step, double sp) { return (4 - step) * sp * 0.5; }

// Fills the head as an ellipse 0.66sp by 0.46sp, tilted -0.35 rad about (x, y). A hollow head then
// gets a narrower, more tilted ellipse in the paper colour filled over it, leaving a ring of ink.
// Each path is built inside its own block and filled after it, so the scale shapes only the path.
void noteHead(cairo_t* cr, double x, double y, double sp, bool hollow, Col ink, Col paper) {
  {
    Placed local(cr, x, y, -0.35);
    cairo_scale(cr, 0.66 * sp, 0.46 * sp);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  }
  setCol(cr, ink);
  cairo_fill(cr);
  if (hollow) {
    {
      Placed local(cr, x, y, -0.6);
      cairo_scale(cr, 0.46 * sp, 0.22 * sp);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    }
    setCol(cr, paper);
    cairo_fill(cr);
  }
}

// Adds a 2sp line for each even step from -2 down to the note's step, and from 10 up to it, then
// strokes them together. Steps -1 and 9 lie in the spaces just outside the staff and get none,
// while step -2 gets one line at y = 3sp. With the melody clamped to -2..10, a note gets at most
// one.
void ledgers(cairo_t* cr, double x, int step, double sp, Col ink) {
  for (int s = -2; s >= step; s -= 2) {
    cairo_move_to(cr, x - sp * 1.0, stepY(s, sp));
    cairo_line_to(cr, x + sp * 1.0, stepY(s, sp));
  }
  for (int s = 10; s <= step; s += 2) {
    cairo_move_to(cr, x - sp * 1.0, stepY(s, sp));
    cairo_line_to(cr, x + sp * 1.0, stepY(s, sp));
  }
  setCol(cr, ink);
  cairo_set_line_width(cr, sp * 0.1);
  cairo_stroke(cr);
}

// A stem from the head at (x, y) to `tipY`, on the right of the head going up, on the left going down.
double stemX(double x, double sp, bool up) { return up ? x + sp * 0.6 : x - sp * 0.6; }
// The stem starts 0.15sp inside the head, towards the tip, so it meets ink rather than the head's
// centre. The butt cap ends it exactly at tipY, where a beam or flag attaches.
void stem(cairo_t* cr, double x, double y, double tipY, double sp, bool up, Col ink) {
  double sx = stemX(x, sp, up);
  cairo_move_to(cr, sx, y + (up ? -0.15 : 0.15) * sp);
  cairo_line_to(cr, sx, tipY);
  setCol(cr, ink);
  cairo_set_line_width(cr, sp * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
}

// d flips the curves' y offsets, so for an up stem (tip above) the flag hangs downwards and for a
// down stem it rises. Either way it leans right of the stem and reaches 2.6sp from the tip.
void flag(cairo_t* cr, double sx, double tipY, double sp, bool up, Col ink) {
  double d = up ? 1 : -1;
  cairo_move_to(cr, sx, tipY);
  cairo_curve_to(cr, sx + sp * 0.2, tipY + d * sp * 1.0, sx + sp * 1.3, tipY + d * sp * 1.3, sx + sp * 0.9, tipY + d * sp * 2.6);
  cairo_curve_to(cr, sx + sp * 1.0, tipY + d * sp * 1.6, sx + sp * 0.4, tipY + d * sp * 1.3, sx, tipY + d * sp * 1.1);
  cairo_close_path(cr);
  setCol(cr, ink);
  cairo_fill(cr);
}

// The rest ignores the note's step and always spans the middle of the staff, from 1.5sp above the
// middle line to 1.45sp below it. It is a thick, round-jointed zigzag ending in a hook.
void crotchetRest(cairo_t* cr, double x, double sp, Col ink) {
  cairo_move_to(cr, x - sp * 0.3, -sp * 1.5);
  cairo_line_to(cr, x + sp * 0.35, -sp * 0.7);
  cairo_line_to(cr, x - sp * 0.25, 0.0);
  cairo_line_to(cr, x + sp * 0.35, sp * 0.75);
  cairo_curve_to(cr, x - sp * 0.3, sp * 0.5, x - sp * 0.45, sp * 1.0, x + sp * 0.05, sp * 1.45);
  setCol(cr, ink);
  cairo_set_line_width(cr, sp * 0.28);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Runs from the top line (y = -2sp) to the bottom one (2sp), centred on x. The thin and thick
// strokes of the final double bar differ only by width.
void barLine(cairo_t* cr, double x, double sp, double width, Col ink) {
  cairo_rectangle(cr, x - width / 2, -2 * sp, width, 4 * sp);
  setCol(cr, ink);
  cairo_fill(cr);
}

// The common-time sign: a C over the middle line.
void commonTime(cairo_t* cr, double x, double sp, Col ink) {
  // Going counter-clockwise from -0.75 rad the long way round to 0.75 - 2π leaves the arc open on
  // the right between those angles. The vertical stroke drawn next crosses its centre.
  cairo_arc_negative(cr, x, 0, sp * 0.85, -0.75, 0.75 - 2 * kPi);
  setCol(cr, ink);
  cairo_set_line_width(cr, sp * 0.32);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, x, -sp * 0.75);
  cairo_line_to(cr, x, sp * 0.75);
  cairo_set_line_width(cr, sp * 0.1);
  cairo_stroke(cr);
}

// One entry of the melody, laid out before anything is drawn, so that the drawing pass can look
// ahead to the next note when pairing quavers.
struct Note {
  double x;
  int step;
  int kind;  // 0 crotchet, 1 minim, 2 whole, 3 quaver, 4 crotchet rest, 5 dotted minim
  int beam;  // index of its beam group, -1 for none
};

}  // namespace

// Draws a clef, maybe a time sign, bars of notes and an optional closing double bar along a staff
// whose middle line is y = 0 and which starts at x = 0. The five staff lines are left to the
// caller. The cairo state is saved on entry and restored on both ways out.
void staffMusic(cairo_t* cr, Rng& rng, double len, double sp, Col ink, Col paper, bool clef, bool finalBar) {
  cairo_save(cr);
  double x = sp * 0.8;
  if (clef) {
    trebleClef(cr, x + sp * 0.9, sp, sp * 4.4, ink);
    x += sp * 2.6;
    // The time sign, and the random draw for it, only come when there is a clef.
    if (rng.chance(0.6)) {
      commonTime(cr, x + sp * 0.6, sp, ink);
      x += sp * 2.2;
    }
  }
  // Room is kept at the end for the double bar (1.4sp) or for a small margin (0.4sp).
  const double end = len - (finalBar ? sp * 1.4 : sp * 0.4);
  const double room = end - x;
  const double want = sp * 11.5;
  // Bars aim at 11.5sp each and are then stretched to fill the room exactly. With 40sp of room, 40
  // / 11.5 = 3.48 rounds to 3 bars of about 13.3sp.
  const int bars = std::max(1, int(std::lround(room / want)));
  // Under 6sp of room no bars are drawn at all, but a clef or time sign already drawn stays.
  if (room < sp * 6) {
    cairo_restore(cr);
    return;
  }
  const double bw = room / bars;
  // A melody walking up and down the staff by steps and small leaps.
  int step = rng.irange(2, 6);
  // Each call moves the shared step by one of ten moves picked at random, where +1 and -1 appear
  // twice each. It then clamps the result to -2..10, one ledger line beyond either end of the
  // staff.
  auto nextStep = [&]() {
    static const int moves[] = {-2, -1, -1, 1, 1, 2, 3, -3, 0, 4};
    step = std::clamp(step + moves[rng.irange(0, 9)], -2, 10);
    return step;
  };
  std::vector<Note> notes;
  int beams = 0;
  // Bars of four beats: a beat's value is its width.
  static const std::vector<std::vector<int>> patterns = {
      {0, 0, 0, 0}, {3, 3, 0, 0, 0}, {1, 0, 0}, {3, 3, 3, 3, 1}, {2}, {0, 4, 3, 3, 0}, {5, 0}, {3, 3, 3, 3, 3, 3, 0},
      {0, 0, 1}, {1, 4, 4}, {2}, {4, 0, 1}, {1, 1}};
  // Beats per kind: minim 2, whole 4, quaver 0.5, dotted minim 3, crotchet and rest 1. Every
  // pattern adds up to four, e.g. {3,3,0,0,0} is 0.5 + 0.5 + 1 + 1 + 1, so t stays within 0..4 in
  // a bar.
  auto beats = [](int kind) { return kind == 1 ? 2.0 : kind == 2 ? 4.0 : kind == 3 ? 0.5 : kind == 5 ? 3.0 : 1.0; };
  for (int b = 0; b < bars; ++b) {
    // Notes sit in the bar's inner width, 1.6sp less than the bar, and start 1.1sp after its left
    // edge.
    double x0 = x + b * bw, inner = bw - sp * 1.6;
    // One pattern is picked per bar. {2} is listed twice, so a whole-bar note comes up more often
    // than the others.
    const auto& pat = patterns[size_t(rng.irange(0, int(patterns.size()) - 1))];
    double t = 0;
    int run = 0;
    for (size_t i = 0; i < pat.size(); ++i) {
      int k = pat[i];
      // x follows the elapsed beats. In a 13.3sp bar the inner width is 11.7sp, so a note at t = 2
      // lands 1.1sp + 5.85sp after the bar start. A whole note is pushed 0.35 of the way in. Rests
      // take step 4 without calling nextStep, so the melody carries on from the last pitch.
      Note n{x0 + sp * 1.1 + inner * (t / 4.0) + (k == 2 ? inner * 0.35 : 0), k == 4 ? 4 : nextStep(), k, -1};
      // Quavers pair up. run restarts at each bar and each non-quaver, and a new beam index opens
      // at every even position in the run, so six quavers get beams n, n, n+1, n+1, n+2, n+2.
      // Indices start at 1, so a quaver's beam is never -1.
      if (k == 3) {
        if (run % 2 == 0) ++beams;
        n.beam = beams;
        ++run;
      } else {
        run = 0;
      }
      notes.push_back(n);
      t += beats(k);
    }
    // Each bar's line sits at its right edge, so the last one falls exactly at end.
    barLine(cr, x0 + bw, sp, sp * 0.13, ink);
  }
  // Heads, ledger lines and stems; quavers share a beam in pairs.
  for (size_t i = 0; i < notes.size(); ++i) {
    const Note& n = notes[i];
    double y = stepY(n.step, sp);
    // Rests get no head, stem or ledger lines.
    if (n.kind == 4) {
      crotchetRest(cr, n.x, sp, ink);
      continue;
    }
    ledgers(cr, n.x, n.step, sp, ink);
    // Minims, whole notes and dotted minims get hollow heads.
    noteHead(cr, n.x, y, sp, n.kind == 1 || n.kind == 2 || n.kind == 5, ink, paper);
    if (n.kind == 5) {
      // The dot sits 1sp to the right, in a space. An odd step is already a space and is kept; a
      // note on a line (even step) moves its dot to the space above, so step 4 puts it at step 5.
      cairo_arc(cr, n.x + sp * 1.0, stepY(n.step % 2 ? n.step : n.step + 1, sp), sp * 0.16, 0, 2 * kPi);
      setCol(cr, ink);
      cairo_fill(cr);
    }
    if (n.kind == 2) continue;
    // A quaver whose next note has the same beam index is drawn together with it: two stems, a
    // joining beam and the partner's head and ledgers, after which ++i skips the partner. The
    // first note's head was already drawn above.
    if (n.kind == 3 && n.beam >= 0 && i + 1 < notes.size() && notes[i + 1].beam == n.beam) {
      const Note& m = notes[i + 1];
      // Both stems point the same way: up when the pair's mean step is below the middle line, step
      // 4.
      bool up = (n.step + m.step) < 8;
      double ya = stepY(n.step, sp), yb = stepY(m.step, sp);
      double dir = up ? -1 : 1;
      // The beam starts 3.3sp beyond the head nearer the tips and slopes by a quarter of the
      // heads' height difference, capped at 0.8sp. For steps 4 and 6 (stems down): ya = 0 and yb =
      // -sp, so tipA = 3.3sp, slope = -0.25sp, ta = 3.425sp and tb = 3.175sp.
      double tipA = (up ? std::min(ya, yb) : std::max(ya, yb)) + dir * sp * 3.3;
      double slope = std::clamp((yb - ya) * 0.25, -sp * 0.8, sp * 0.8);
      double ta = tipA - slope / 2, tb = tipA + slope / 2;
      double sa = stemX(n.x, sp, up), sb = stemX(m.x, sp, up);
      stem(cr, n.x, ya, ta, sp, up, ink);
      stem(cr, m.x, yb, tb, sp, up, ink);
      // The beam is 0.5sp thick, grown from the tips back towards the heads. It reaches 0.06sp
      // past each stem's centre, covering half of the 0.12sp stem width.
      double bh = sp * 0.5 * (up ? 1 : -1);
      cairo_move_to(cr, sa - sp * 0.06, ta);
      cairo_line_to(cr, sb + sp * 0.06, tb);
      cairo_line_to(cr, sb + sp * 0.06, tb + bh);
      cairo_line_to(cr, sa - sp * 0.06, ta + bh);
      cairo_close_path(cr);
      setCol(cr, ink);
      cairo_fill(cr);
      ledgers(cr, m.x, m.step, sp, ink);
      noteHead(cr, m.x, yb, sp, false, ink, paper);
      ++i;
      continue;
    }
    // An unpaired note's stem goes up below the middle line and down from it upwards, 3.4sp long.
    // An unpaired quaver gets a flag instead of a beam.
    bool up = n.step < 4;
    double tip = y + (up ? -1 : 1) * sp * 3.4;
    stem(cr, n.x, y, tip, sp, up, ink);
    if (n.kind == 3) flag(cr, stemX(n.x, sp, up), tip, sp, up, ink);
  }
  // Now and then a slur over three notes of a bar.
  for (size_t i = 0; i + 2 < notes.size(); ++i) {
    const Note &n0 = notes[i], &n2 = notes[i + 2];
    // The chance is only drawn when none of the three notes is a rest, so rests also shift which
    // random numbers later slurs get.
    if (n0.kind == 4 || notes[i + 1].kind == 4 || n2.kind == 4 || !rng.chance(0.22)) continue;
    double xa = n0.x, xb = n2.x;
    // A slur must span at least 3sp and less than 0.9 of a bar, which keeps it mostly inside one
    // bar.
    if (xb - xa > bw * 0.9 || xb - xa < sp * 3) continue;
    // Over the heads when their stems hang down, under them when the stems go up.
    bool over = n0.step >= 4;
    // The ends sit 0.8sp off the heads, on the side away from the stems of the single-stem rule.
    double ya = stepY(n0.step, sp) + (over ? -sp * 0.8 : sp * 0.8), yb = stepY(n2.step, sp) + (over ? -sp * 0.8 : sp * 0.8);
    double d = over ? -1 : 1, lift = sp * 1.1;
    cairo_move_to(cr, xa, ya);
    // The outer curve bows by lift and the return curve by 0.7 of it. The fill is therefore a
    // crescent pointed at both ends and about 0.25sp thick in the middle: 0.75 × (1.1 - 0.77)sp.
    cairo_curve_to(cr, xa + (xb - xa) * 0.25, ya + d * lift, xb - (xb - xa) * 0.25, yb + d * lift, xb, yb);
    cairo_curve_to(cr, xb - (xb - xa) * 0.25, yb + d * lift * 0.7, xa + (xb - xa) * 0.25, ya + d * lift * 0.7, xa, ya);
    cairo_close_path(cr);
    setCol(cr, ink);
    cairo_fill(cr);
    // Together with the loop's own ++i, this means the next slur can only begin at the note after
    // this slur's last one.
    i += 2;
  }
  // A thin line at len - 1.1sp, then a thick 0.5sp one centred at len - 0.5sp, so its right edge
  // lies at len - 0.25sp.
  if (finalBar) {
    barLine(cr, len - sp * 1.1, sp, sp * 0.13, ink);
    barLine(cr, len - sp * 0.5, sp, sp * 0.5, ink);
  }
  cairo_restore(cr);
}

// Draws one loose sheet centred at (cx, cy) and turned by angle: a shadow, the sheet with its
// lower right corner curled back, then six staves of music. Both shadow offsets scale with w.
void scorePage(cairo_t* cr, Rng& rng, double cx, double cy, double w, double h, double angle, Col paper, Col ink) {
  Placed local(cr, cx, cy, angle);
  // The sheet with a soft shadow on its lower edge and a slight curl at one corner.
  cairo_rectangle(cr, -w / 2 + w * 0.02, -h / 2 + w * 0.03, w, h);
  setCol(cr, hex("#2a1a10"), 0.18);
  cairo_fill(cr);
  cairo_move_to(cr, -w / 2, -h / 2);
  cairo_line_to(cr, w / 2, -h / 2);
  // The right edge stops 0.12w above the bottom, and a curve cuts across to 0.14w left of the
  // corner. The curl below fills between exactly these two points.
  cairo_line_to(cr, w / 2, h / 2 - w * 0.12);
  cairo_curve_to(cr, w / 2 - w * 0.02, h / 2 - w * 0.04, w / 2 - w * 0.06, h / 2, w / 2 - w * 0.14, h / 2);
  cairo_line_to(cr, -w / 2, h / 2);
  cairo_close_path(cr);
  fillLinear(cr, lighten(paper, 0.35), darken(paper, 0.06), -w / 2, -h / 2, w / 2, h / 2);
  cairo_fill_preserve(cr);
  setCol(cr, darken(paper, 0.3), 0.6);
  cairo_set_line_width(cr, std::max(0.6, w * 0.004));
  cairo_stroke(cr);
  // The curl turned back over the corner.
  cairo_move_to(cr, w / 2, h / 2 - w * 0.12);
  // The flap is a lens between the same two points, shaded dark at the corner end and light at the
  // fold.
  cairo_curve_to(cr, w / 2 - w * 0.08, h / 2 - w * 0.1, w / 2 - w * 0.12, h / 2 - w * 0.06, w / 2 - w * 0.14, h / 2);
  cairo_curve_to(cr, w / 2 - w * 0.06, h / 2 - w * 0.04, w / 2 - w * 0.02, h / 2 - w * 0.04, w / 2, h / 2 - w * 0.12);
  fillLinear(cr, darken(paper, 0.15), lighten(paper, 0.2), w / 2 - w * 0.14, h / 2, w / 2, h / 2 - w * 0.12);
  cairo_fill(cr);
  // Staves down the page, each with a run of small notes.
  const int staves = 6;
  // The staff space is 1.4% of the sheet's height, and the six staves share 80% of it below a 10%
  // margin. With h = 1000: sp = 14 and gap ≈ 133.3, and the first middle line sits at y0 = -400 +
  // 28 = -372, which puts its top line on the margin.
  const double sp = h * 0.014, top = -h / 2 + h * 0.1, gap = (h * 0.8) / staves;
  for (int k = 0; k < staves; ++k) {
    double y0 = top + k * gap + sp * 2;
    // Five lines at -2sp..2sp around y0 match stepY's range for steps 0..8, which staffMusic draws
    // against.
    for (int l = -2; l <= 2; ++l) {
      cairo_move_to(cr, -w / 2 + w * 0.08, y0 + l * sp);
      cairo_line_to(cr, w / 2 - w * 0.08, y0 + l * sp);
    }
    setCol(cr, ink, 0.7);
    cairo_set_line_width(cr, std::max(0.5, sp * 0.1));
    cairo_stroke(cr);
    cairo_save(cr);
    // The origin moves to the left end of the middle line, the frame staffMusic expects. Its
    // length, 0.84w, matches the lines drawn from 0.08w to 0.92w.
    cairo_translate(cr, -w / 2 + w * 0.08, y0);
    // Each staff takes its generator from rng.sub under its own name, staff0 to staff5.
    Rng nr = rng.sub("staff" + std::to_string(k));
    // The first staff always has a clef, with no chance drawn for it; the others get one three
    // times in ten. Only the last staff closes with the double bar.
    staffMusic(cr, nr, w * 0.84, sp, withAlpha(ink, 0.85), paper, k == 0 || nr.chance(0.3), k == staves - 1);
    cairo_restore(cr);
  }
}

// Draws in unit coordinates scaled by s, from the end piece at x = -0.52 to the tip at 0.51,
// centred on (cx, cy) and turned by angle. Stick, hair, frog, its eye, end piece and tip are each
// painted over the last.
void violinBow(cairo_t* cr, double cx, double cy, double s, double angle) {
  Placed local(cr, cx, cy, angle);
  cairo_scale(cr, s, s);
  // The stick, faintly curved towards the hair; the hair; the frog and the tip.
  cairo_move_to(cr, -0.5, 0.0);
  cairo_curve_to(cr, -0.2, 0.012, 0.2, 0.012, 0.5, -0.004);
  setCol(cr, hex("#4a2410"));
  cairo_set_line_width(cr, 0.011);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.44, 0.03);
  cairo_line_to(cr, 0.49, 0.012);
  setCol(cr, hex("#f4eee0"));
  cairo_set_line_width(cr, 0.007);
  cairo_stroke(cr);
  cairo_rectangle(cr, -0.47, -0.006, 0.07, 0.042);
  setCol(cr, hex("#1c1410"));
  cairo_fill(cr);
  cairo_arc(cr, -0.435, 0.015, 0.008, 0, 2 * kPi);
  setCol(cr, hex("#e8e0c8"));
  cairo_fill(cr);
  cairo_rectangle(cr, -0.52, -0.005, 0.05, 0.012);
  setCol(cr, hex("#c9b27a"));
  cairo_fill(cr);
  cairo_move_to(cr, 0.485, -0.01);
  cairo_line_to(cr, 0.51, -0.012);
  cairo_line_to(cr, 0.5, 0.016);
  cairo_close_path(cr);
  setCol(cr, hex("#efe6d0"));
  cairo_fill(cr);
}

void scoreMedallion(cairo_t* cr, double cx, double cy, double r, Col paper, Col ink, Col gold, Col accent) {
  // A gold-rimmed roundel over the corner of the band, a clef in it.
  cairo_arc(cr, cx + r * 0.05, cy + r * 0.08, r, 0, 2 * kPi);
  setCol(cr, hex("#2a1a10"), 0.25);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillLinear(cr, lighten(gold, 0.45), darken(gold, 0.3), cx - r, cy - r, cx + r, cy + r);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * kPi);
  fillRadial(cr, paper, cx, cy, r * 0.84, 0.3, 0.08);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.76, 0, 2 * kPi);
  setCol(cr, accent);
  cairo_set_line_width(cr, r * 0.035);
  cairo_stroke(cr);
  trebleClef(cr, cx - r * 0.02, cy + r * 0.12, r * 0.95, ink);
}

}  // namespace art
