#pragma once
// Content-security-policy hash sources for the page's scripts.
#include <string>
#include <string_view>

namespace kadrelle::shell {

// "'sha256-" + standard Base64 (padded) of the SHA-256 of `script` + "'": 53 characters.
std::string script_hash_source(std::string_view script);

}  // namespace kadrelle::shell
