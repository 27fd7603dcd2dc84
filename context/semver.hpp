#pragma once
// Semantic versions (semver.org 2.0.0): parsing, printing, precedence.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kadrelle::context {

struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre;    // dot-separated identifiers after "-"
  std::vector<std::string> build;  // after "+"; ignored by comparisons

  std::string text() const;
  // Precedence equality: build metadata does not count.
  bool operator==(const Version& o) const;
  bool operator!=(const Version& o) const { return !(*this == o); }
  bool operator<(const Version& o) const;
};

struct VersionError {
  std::string text;
};

std::variant<Version, VersionError> parse_version(std::string_view text);

}  // namespace kadrelle::context
