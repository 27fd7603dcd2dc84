/*
 * Converts between bytes and Z85 text, each 4-byte big-endian group becoming 5 base-85 digits; 16
 * bytes give 20 characters.
 */
#include "src/shell/z85.hpp"

namespace kadrelle::shell {

std::optional<std::string> z85_encode(const std::uint8_t* data, std::size_t size) {
  if (size % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(size / 4 * 5);
  for (std::size_t i = 0; i < size; i += 4) {
    std::uint32_t value = (std::uint32_t{data[i]} << 24) | (std::uint32_t{data[i + 1]} << 16) |
                          (std::uint32_t{data[i + 2]} << 8) | data[i + 3];
    char block[5];
    for (int k = 4; k >= 0; --k) {
      // The remainder is the lowest digit, so the block is filled from its right end.
      block[k] = kZ85Alphabet[value % 85];
      value /= 85;
    }
    out.append(block, 5);
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> z85_decode(std::string_view text) {
  if (text.size() % 5 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 5 * 4);
  for (std::size_t i = 0; i < text.size(); i += 5) {
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < 5; ++k) {
      const auto digit = kZ85Alphabet.find(text[i + k]);
      if (digit == std::string_view::npos) return std::nullopt;
      value = value * 85 + digit;
    }
    // Five digits can reach 85^5 - 1 = 4437053124, above 0xFFFFFFFF; such a group has no 4-byte
    // form and is refused.
    if (value > 0xffffffffu) return std::nullopt;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  return out;
}

}  // namespace kadrelle::shell
