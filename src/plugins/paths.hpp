#pragma once
// Turning the page's path texts into file paths, as the fs commands need them.
#include <optional>
#include <string>
#include <string_view>

#include "context/outcome.hpp"

namespace kadrelle::plugins {

// A path text as the page sends it: a URL (a scheme of two characters or more; only file URLs
// name a path) or a plain path without "..". The failure is the answer when it is refused.
context::Outcome<std::string> read_page_path(std::string_view text);

// A base folder named in the write options ("Home", "Temp", "Download", ...), from the
// environment; nothing for an unknown name.
std::optional<std::string> base_directory(std::string_view name);

}  // namespace kadrelle::plugins
