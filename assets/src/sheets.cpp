/*
 * Draws one review PNG per catalogue family: rows are grouped by prefix in the order prefixes
 * first appear, and each group gets a header, then a five-column grid. Each cell holds a generated
 * sample photo, the family's WebP frame scaled over it, and an id and variant caption. samplePhoto
 * is drawn once per sheet and reused for every cell.
 */
#include "sheets.h"

#include "motifs/motifs.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace art {

namespace {
// An arc of the ellipse centred on (cx, cy) with radii rx, ry, filled in one colour.
void fillEllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1, const Col& colour) {
  // The ellipse is traced as a unit circle under a scale. The path survives cairo_restore, so only
  // its shape is scaled, and the fill runs in normal user space.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, a0, a1);
  cairo_restore(cr);
  setCol(cr, colour);
  cairo_fill(cr);
}
}  // namespace

Image samplePhoto(int w, int h) {
  Image img(w, h);
  {
    auto ctx = img.context();
    cairo_t* cr = ctx.get();
    fillLinear(cr, hex("#a9c4e4"), hex("#e8dccb"), 0, 0, 0, h * 0.7);
    cairo_paint(cr);
    cairo_move_to(cr, 0, h * 0.72);
    cairo_curve_to(cr, w * 0.3, h * 0.62, w * 0.7, h * 0.66, w, h * 0.7);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    setCol(cr, hex("#6b8f4e"));
    cairo_fill(cr);
    // A person: body, face and hair.
    fillEllipseArc(cr, w * 0.5, h * 0.68, w * 0.22, h * 0.26, 0, 2 * kPi, hex("#b46f5a"));
    fillEllipseArc(cr, w * 0.5, h * 0.33, w * 0.12, h * 0.1, 0, 2 * kPi, hex("#f0c9a4"));
    // Angles from pi to 2pi sweep the upper half, since cairo's y points down. The fill closes
    // that arc with its chord, giving a cap over the face.
    fillEllipseArc(cr, w * 0.5, h * 0.27, w * 0.125, h * 0.06, kPi, 2 * kPi, hex("#4a3426"));
  }
  return img;
}

void writeContactSheets(const std::vector<CatalogRow>& rows, const std::string& artDir, const std::string& sheetDir,
                        const std::set<std::string>& only) {
  fs::create_directories(sheetDir);
  std::vector<std::string> order;
  std::map<std::string, std::vector<const CatalogRow*>> byFamily;
  for (auto& r : rows) {
    // count is checked before operator[] creates the entry, so each prefix enters `order` once.
    if (!byFamily.count(r.prefix)) order.push_back(r.prefix);
    byFamily[r.prefix].push_back(&r);
  }
  const int tw = 240, th = 339, cols = 5, pad = 14, label = 34;
  for (size_t fi = 0; fi < order.size(); ++fi) {
    if (!only.empty() && !only.count(order[fi])) continue;
    auto& list = byFamily[order[fi]];
    int n = int(list.size());
    // Rounds up, so 12 frames need 3 rows.
    int rowsN = (n + cols - 1) / cols;
    // The extra 40 is the header strip. With 3 rows: W = 5*254+14 = 1284 and H = 3*387+14+40 =
    // 1215.
    int W = cols * (tw + pad) + pad, H = rowsN * (th + pad + label) + pad + 40;
    Image sheet(W, H);
    auto ctx = sheet.context();
    cairo_t* cr = ctx.get();
    setCol(cr, hex("#f4f1ec"));
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 18);
    setCol(cr, hex("#333333"));
    // When the separator is absent, find returns npos and the whole title is kept. list[0] always
    // exists because every group holds at least one row.
    std::string head = list[0]->title.substr(0, list[0]->title.find(" \xC2\xB7 ")) + "  (" + order[fi] + ", " + list[0]->type + ")";
    cairo_move_to(cr, pad, 28);
    cairo_show_text(cr, head.c_str());
    Image photo = samplePhoto(tw, th);
    for (int i = 0; i < n; ++i) {
      double x = pad + (i % cols) * (tw + pad), y = 40 + pad + (i / cols) * (th + pad + label);
      cairo_set_source_surface(cr, photo.surface(), x, y);
      cairo_paint(cr);
      Image* frame = nullptr;
      // A missing or unreadable frame is swallowed, leaving that cell as photo and caption only.
      try {
        auto bytes = readFile((fs::path(artDir) / ("assets/frames/" + list[i]->id + ".webp")).string());
        if (decodeWebP(bytes, frame)) {
          cairo_save(cr);
          cairo_translate(cr, x, y);
          // Stretches the frame to exactly the cell, whatever its own size.
          cairo_scale(cr, double(tw) / frame->w(), double(th) / frame->h());
          cairo_set_source_surface(cr, frame->surface(), 0, 0);
          cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
          cairo_paint(cr);
          cairo_restore(cr);
          delete frame;
        }
      } catch (...) {
      }
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, 13);
      setCol(cr, hex("#333333"));
      std::string v = list[i]->id + "  " + list[i]->variant;
      cairo_move_to(cr, x, y + th + 18);
      cairo_show_text(cr, v.c_str());
    }
    ctx.reset();
    char name[64];
    // Numbered by position in `order`, e.g. "01-roses.png". Families skipped by `only` still use
    // up a number.
    std::snprintf(name, sizeof name, "%02zu-%s.png", fi + 1, order[fi].c_str());
    writeFile((fs::path(sheetDir) / name).string(), encodePNG(sheet));
  }
  std::printf("contact sheets: %zu in %s\n", order.size(), sheetDir.c_str());
}

}  // namespace art
