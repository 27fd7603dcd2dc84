/*
 * Loads a JSON icon collection, keeps only the names in kAllowList, and stores each as a complete
 * SVG document in a map. draw parses the stored SVG with librsvg on every call, renders it onto a
 * surface of its own, and paints that surface onto the caller's context with translation,
 * rotation, mirroring and opacity. A single file-level EmojiSet is filled by loadEmoji and read
 * through emoji(). Until loadEmoji has run, the set is empty and every draw returns without
 * painting.
 */
#include "emoji.h"

#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <cmath>
#include <set>
#include <stdexcept>

namespace art {

// Subjects that code draws badly; each is placed at most a few times per frame.
const char* const EmojiSet::kAllowList[] = {
    "giraffe", "elephant", "zebra", "lion", "rhinoceros", "parrot", "flamingo", "peacock",
    "dove", "lemon", "tangerine", "cupcake", "croissant", "shortcake", "birthday-cake",
    "soccer-ball", "basketball", "tennis", "trophy", "sports-medal", "violin", "guitar", "trumpet",
    "saxophone", "musical-notes", "compass", "globe-showing-europe-africa", "airplane", "camera",
    "luggage", "hot-beverage", "teacup-without-handle", "party-popper", "balloon", "wrapped-gift",
    "spiral-shell", "tropical-fish", "hibiscus", "ringed-planet", "rocket", "crescent-moon",
    "shooting-star", "fox", "hedgehog", "owl", "deer", "mushroom", "ring", "wedding", "ribbon",
    "honeybee", "lady-beetle", "sun", "cherries", "world-map", "ship", "crab", "dolphin",
    nullptr};

// Allow-listed names missing from the JSON are skipped. Each icon's size comes from its own width
// and height, else the top-level ones, else 128. Malformed JSON throws from parse, and a missing
// "icons" or "body" throws from at. A repeated load overwrites entries with the same name.
void EmojiSet::load(const std::string& iconsJson) {
  std::ifstream f(iconsJson);
  if (!f) throw std::runtime_error("cannot read " + iconsJson);
  nlohmann::json j = nlohmann::json::parse(f);
  int vw = j.value("width", 128), vh = j.value("height", 128);
  const auto& icons = j.at("icons");
  for (const char* const* n = kAllowList; *n; ++n) {
    auto it = icons.find(*n);
    if (it == icons.end()) continue;
    int w = it->value("width", vw), h = it->value("height", vh);
    svg_[*n] = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " +
               std::to_string(h) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
               "\">" + it->at("body").get<std::string>() + "</svg>";
  }
}

void EmojiSet::draw(cairo_t* cr, const std::string& name, double cx, double cy, double size, double angle,
                    bool mirror, double opacity) const {
  auto it = svg_.find(name);
  // The negated comparison also rejects NaN, as well as sizes below one pixel.
  if (it == svg_.end() || !(size >= 1)) return;
  GError* err = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(it->second.data()),
                                            it->second.size(), &err);
  if (!h) { if (err) g_error_free(err); return; }
  // Rendered apart on a surface of its own: a failed render can leave the context it was
  // given with an unbalanced save, shifting everything drawn after it.
  int px = int(std::ceil(size)) + 2;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
  cairo_t* c = cairo_create(s);
  RsvgRectangle vp{1, 1, size, size};
  bool ok = rsvg_handle_render_document(h, c, &vp, nullptr);
  cairo_destroy(c);
  g_object_unref(h);
  if (ok) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    if (mirror) cairo_scale(cr, -1, 1);
    // Offsetting by half the size plus the margin puts the icon's centre on (cx, cy). Mirroring
    // comes after the rotation, so the icon flips in its own frame.
    cairo_set_source_surface(cr, s, -size / 2 - 1, -size / 2 - 1);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    if (opacity < 1.0) cairo_paint_with_alpha(cr, opacity);
    else cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(s);
}

static EmojiSet g_emoji;
const EmojiSet& emoji() { return g_emoji; }
void loadEmoji(const std::string& iconsJson) { g_emoji.load(iconsJson); }

}  // namespace art
