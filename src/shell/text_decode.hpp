#pragma once
// Decoding of request text: percent-encoding and UTF-8 with replacement characters. The one
// decoder of the host: the page's file requests, the bridge's command keys and the fs paths.
#include <string>
#include <string_view>

namespace kadrelle::shell {

inline bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Whether `text` is well-formed UTF-8.
bool is_utf8(std::string_view text);

// `text` as valid UTF-8: every maximal ill-formed subsequence becomes U+FFFD.
std::string utf8_lossy(std::string_view text);

// Decodes every "%XX" (two hex digits) to its byte; a "%" without two hex digits stays as it
// is. The bytes are not checked.
std::string percent_decode(std::string_view text);

// `percent_decode`, then the bytes read as UTF-8 (`utf8_lossy`).
std::string percent_decode_lossy(std::string_view text);

}  // namespace kadrelle::shell
