// Percent-decoding and UTF-8 checks: the page-request decoder and the path decoder of the fs
// commands must agree with each other and with a plain reading of the rule.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/plugins/paths.hpp"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kadrelle;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string raw = plugins::percent_decode(text);
  if (raw != reference_decode(text)) std::abort();
  const std::string lossy = shell::percent_decode_lossy(text);
  if (lossy != shell::utf8_lossy(raw)) std::abort();
  if (!shell::is_utf8(lossy) || !plugins::is_valid_utf8(lossy)) std::abort();

  // The two UTF-8 checks agree, and a well-formed text passes the lossy reading unchanged.
  if (shell::is_utf8(text) != plugins::is_valid_utf8(text)) std::abort();
  const std::string fixed = shell::utf8_lossy(text);
  if (shell::is_utf8(text) != (fixed == text)) std::abort();
  if (!shell::is_utf8(fixed)) std::abort();
  return 0;
}
