// Percent-decoding and UTF-8 checks: the host's one decoder must agree with a plain reading of
// each rule, written here a second time on purpose.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/shell/text_decode.hpp"

namespace {

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XY" with two hex digits is that byte; anything else is itself.
std::string reference_decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
        hex(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Well-formed UTF-8 by code point: no overlong form, no surrogate, nothing above U+10FFFF.
bool reference_utf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    unsigned cp;
    if ((c & 0xE0) == 0xC0) {
      len = 2, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kadrelle;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string raw = shell::percent_decode(text);
  if (raw != reference_decode(text)) std::abort();
  const std::string lossy = shell::percent_decode_lossy(text);
  if (lossy != shell::utf8_lossy(raw)) std::abort();
  if (!shell::is_utf8(lossy) || !reference_utf8(lossy)) std::abort();

  // The UTF-8 check agrees with the reference, and a well-formed text passes the lossy reading unchanged.
  if (shell::is_utf8(text) != reference_utf8(text)) std::abort();
  const std::string fixed = shell::utf8_lossy(text);
  if (shell::is_utf8(text) != (fixed == text)) std::abort();
  if (!shell::is_utf8(fixed)) std::abort();
  return 0;
}
