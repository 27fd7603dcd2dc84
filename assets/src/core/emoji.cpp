#include "emoji.h"

#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include <fstream>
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
  if (it == svg_.end()) return;
  GError* err = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(it->second.data()),
                                            it->second.size(), &err);
  if (!h) { if (err) g_error_free(err); return; }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  if (mirror) cairo_scale(cr, -1, 1);
  RsvgRectangle vp{-size / 2, -size / 2, size, size};
  if (opacity < 1.0) cairo_push_group(cr);
  rsvg_handle_render_document(h, cr, &vp, nullptr);
  if (opacity < 1.0) { cairo_pop_group_to_source(cr); cairo_paint_with_alpha(cr, opacity); }
  cairo_restore(cr);
  g_object_unref(h);
}

static EmojiSet g_emoji;
const EmojiSet& emoji() { return g_emoji; }
void loadEmoji(const std::string& iconsJson) { g_emoji.load(iconsJson); }

}  // namespace art
