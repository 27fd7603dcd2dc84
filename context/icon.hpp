#pragma once
// The default window icon: the application icon's 16-pixel image as RGBA bytes, rows top to
// bottom. The pixels are generated from icons/ at build time.
#include <cstddef>
#include <cstdint>

namespace kadrelle::context {

inline constexpr int kWindowIconSize = 16;
inline constexpr std::size_t kWindowIconBytes = kWindowIconSize * kWindowIconSize * 4;

extern const std::uint8_t kWindowIconRgba[kWindowIconBytes];

struct WindowIcon {
  const std::uint8_t* rgba = nullptr;  // constant program data, referred to, not copied
  int width = 0;
  int height = 0;
  bool operator==(const WindowIcon& o) const;
};

}  // namespace kadrelle::context
