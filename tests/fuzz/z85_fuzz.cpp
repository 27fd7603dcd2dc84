// Z85 both ways: any text decodes to nothing or to bytes that encode back to that text; any
// bytes cut to whole words encode to text that decodes back to them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/shell/z85.hpp"

using namespace kadrelle::shell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto bytes = z85_decode(text)) {
    const auto again = z85_encode(bytes->data(), bytes->size());
    if (!again || *again != text) std::abort();
  } else if (text.size() % 5 == 0 && text.find_first_not_of(kZ85Alphabet) == std::string_view::npos) {
    // A well-formed text is refused only when a block is above 2^32 − 1 ("%nSvP" is the largest).
    bool over = false;
    for (std::size_t i = 0; i < text.size(); i += 5) {
      std::uint64_t v = 0;
      for (std::size_t k = 0; k < 5; ++k) v = v * 85 + kZ85Alphabet.find(text[i + k]);
      over = over || v > 0xFFFFFFFFu;
    }
    if (!over) std::abort();
  }
  const std::size_t whole = size - size % 4;
  const auto encoded = z85_encode(data, whole);
  if (!encoded || encoded->size() != whole / 4 * 5) std::abort();
  const auto decoded = z85_decode(*encoded);
  if (!decoded || decoded->size() != whole || !std::equal(decoded->begin(), decoded->end(), data)) std::abort();
  if (size % 4 != 0 && z85_encode(data, size)) std::abort();
  return 0;
}
