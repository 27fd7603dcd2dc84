// Colour-emoji accents: a curated allow-list of Noto Emoji icons (Apache-2.0), rendered
// with librsvg onto a cairo surface. Used sparingly, as focal accents among drawn foliage.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

namespace art {

class EmojiSet {
 public:
  // Reads the iconify JSON and keeps the allow-listed icons only.
  void load(const std::string& iconsJson);
  bool has(const std::string& name) const { return svg_.count(name) != 0; }
  // Draws the icon centred at (cx, cy), `size` pixels wide, turned by `angle` radians,
  // mirrored when `mirror` is set. Unknown names draw nothing.
  void draw(cairo_t* cr, const std::string& name, double cx, double cy, double size, double angle = 0,
            bool mirror = false, double opacity = 1.0) const;
  static const char* const kAllowList[];

 private:
  std::map<std::string, std::string> svg_;
};

const EmojiSet& emoji();
void loadEmoji(const std::string& iconsJson);

}  // namespace art
