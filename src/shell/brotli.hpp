#pragma once
// Brotli streams, both ways: the build's embedder compresses, the asset table decodes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kadrelle::shell {

// One complete stream of `bytes` (quality 0 to 11, the default window); nothing if the encoder fails.
std::optional<std::string> brotli_compress(std::string_view bytes, int quality);

// The whole stream decoded, or nothing if it is broken, truncated, followed by more bytes, or
// (when `size` is given) not of that size.
std::optional<std::string> brotli_decompress(std::string_view stream, std::optional<std::size_t> size);

}  // namespace kadrelle::shell
