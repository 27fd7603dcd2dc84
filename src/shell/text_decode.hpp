#pragma once
// Decoding of request text: percent-encoding and UTF-8 with replacement characters.
#include <string>
#include <string_view>

namespace kadrelle::shell {

// Whether `text` is well-formed UTF-8.
bool is_utf8(std::string_view text);

// `text` as valid UTF-8: every maximal ill-formed subsequence becomes U+FFFD.
std::string utf8_lossy(std::string_view text);

// Decodes every "%XX" (two hex digits) to its byte; a "%" without two hex digits stays as it
// is. The decoded bytes are then read as UTF-8 (`utf8_lossy`).
std::string percent_decode_lossy(std::string_view text);

}  // namespace kadrelle::shell
