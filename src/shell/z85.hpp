#pragma once
// Z85, the base-85 encoding of ZeroMQ (RFC 32/Z85): each 4 bytes, big-endian, become 5 characters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadrelle::shell {

// The input's length must be a multiple of 4; otherwise nothing.
std::optional<std::string> z85_encode(const std::uint8_t* data, std::size_t size);
// Nothing when the text's length is not a multiple of 5 or it holds a character outside the alphabet.
std::optional<std::vector<std::uint8_t>> z85_decode(std::string_view text);

inline constexpr std::string_view kZ85Alphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

}  // namespace kadrelle::shell
