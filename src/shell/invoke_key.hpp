#pragma once
// The per-start key that every page call must carry. Kept in memory only: never stored,
// logged or shown.
#include <string>

namespace kadrelle::shell {

inline constexpr std::size_t kInvokeKeyBytes = 16;
inline constexpr std::size_t kInvokeKeyLength = 20;

// 16 bytes from the kernel's random source, Z85-encoded.
std::string make_invoke_key();

}  // namespace kadrelle::shell
