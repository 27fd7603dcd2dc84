#pragma once
#include <string_view>

namespace kadrelle::context {

inline constexpr std::string_view kProductName = "KADRELLE";
inline constexpr std::string_view kVersionText = "1.7.3";

}  // namespace kadrelle::context
