/*
 * Decodes request text: percent escapes become raw bytes, and raw bytes become UTF-8 where each
 * ill-formed run turns into one replacement character. sequence_at classifies a single sequence;
 * is_utf8 and utf8_lossy walk the text with it.
 */
#include "src/shell/text_decode.hpp"

#include <cstddef>

namespace kadrelle::shell {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence starting at text[i], or the length of its maximal
// ill-formed prefix (at least 1) negated.
long sequence_at(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  int length = 0;
  // The narrowed second-byte ranges rule out overlong forms (E0, F0), UTF-16 surrogates (ED) and
  // values past U+10FFFF (F4).
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // C0, C1, F5 to FF and any lone continuation byte never start a sequence: each counts as one
    // ill-formed byte.
    return -1;
  }
  for (int k = 1; k < length; ++k) {
    // A sequence cut off by the end is ill-formed up to there: E0 A0 at the end gives -2, one
    // replacement for both bytes.
    if (i + k >= text.size()) return -k;
    const unsigned char b = byte(i + k);
    const bool ok = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
    // The failing byte is not consumed: for E0 80, 80 is below the A0 bound, so -1 is returned and
    // 80 is examined next as its own lead.
    if (!ok) return -k;
  }
  return length;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const long n = sequence_at(text, i);
    if (n < 0) return false;
    i += static_cast<std::size_t>(n);
  }
  return true;
}

std::string utf8_lossy(std::string_view text) {
  std::size_t i = 0;
  // Valid text (the usual case) is copied once, without rebuilding it.
  while (i < text.size()) {
    const long n = sequence_at(text, i);
    if (n < 0) break;
    i += static_cast<std::size_t>(n);
  }
  std::string out(text.substr(0, i));
  while (i < text.size()) {
    const long n = sequence_at(text, i);
    if (n > 0) {
      out.append(text.substr(i, static_cast<std::size_t>(n)));
      i += static_cast<std::size_t>(n);
    } else {
      out.append(kReplacement);
      i += static_cast<std::size_t>(-n);
    }
  }
  return out;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    int hi = -1, lo = -1;
    // Two characters must follow the percent sign; for "%4g" hex_value('g') is -1, so '%', '4' and
    // 'g' are copied as they are.
    if (text[i] == '%' && i + 2 < text.size()) {
      hi = hex_value(text[i + 1]);
      lo = hex_value(text[i + 2]);
    }
    if (hi >= 0 && lo >= 0) {
      bytes.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else {
      bytes.push_back(text[i]);
    }
  }
  return bytes;
}

std::string percent_decode_lossy(std::string_view text) { return utf8_lossy(percent_decode(text)); }

}  // namespace kadrelle::shell
