/*
 * Parses semantic version text by splitting off build metadata after the first '+', then
 * pre-release identifiers after the first '-', then three dot-separated numbers. Versions are
 * ordered by those numbers, then by pre-release identifiers, and never by build metadata.
 */
#include "context/semver.hpp"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace kadrelle::context {
namespace {

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool identifier_chars(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// Accepts only canonical decimals: digits alone, no leading zero except "0" itself, and failure
// instead of wrapping past 64 bits.
bool number(std::string_view s, std::uint64_t& out) {
  if (!all_digits(s) || (s.size() > 1 && s[0] == '0')) return false;
  std::uint64_t v = 0;
  for (char c : s) {
    const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
    // Checked before multiplying: with v = 1844674407370955161, digit 5 still fits (the result is
    // UINT64_MAX), while digit 6 fails.
    if (v > (UINT64_MAX - d) / 10) return false;
    v = v * 10 + d;
  }
  out = v;
  return true;
}

// An empty part ("rc..1", a trailing dot, or nothing at all) fails, and with numeric_rules so does
// an all-digit part with a leading zero, such as "01".
bool identifiers(std::string_view s, bool numeric_rules, std::vector<std::string>& out) {
  for (;;) {
    const auto dot = s.find('.');
    const auto part = s.substr(0, dot);
    if (!identifier_chars(part)) return false;
    if (numeric_rules && all_digits(part) && part.size() > 1 && part[0] == '0') return false;
    out.emplace_back(part);
    if (dot == std::string_view::npos) return true;
    s.remove_prefix(dot + 1);
  }
}

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : ".") + p;
  return out;
}

// Pre-release precedence: numeric identifiers numerically and below alphanumeric ones.
int compare_pre(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // No pre-release ranks above any pre-release, so 1.0.0 > 1.0.0-rc.1; two empty lists are equal.
  if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    const bool an = all_digits(a[i]), bn = all_digits(b[i]);
    if (an && bn) {
      // With no leading zeros, the longer digit string is the larger number, so 10 > 9; equal
      // lengths fall through to the byte comparison, which then orders them numerically.
      if (a[i].size() != b[i].size()) return a[i].size() < b[i].size() ? -1 : 1;
    } else if (an != bn) {
      return an ? -1 : 1;
    }
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  // When every shared identifier is equal, the longer list ranks higher, so rc.1 < rc.1.1.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

std::string Version::text() const {
  std::string out = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  if (!pre.empty()) out += "-" + join(pre);
  if (!build.empty()) out += "+" + join(build);
  return out;
}

bool Version::operator==(const Version& o) const {
  return std::tie(major, minor, patch) == std::tie(o.major, o.minor, o.patch) && compare_pre(pre, o.pre) == 0;
}

bool Version::operator<(const Version& o) const {
  if (std::tie(major, minor, patch) != std::tie(o.major, o.minor, o.patch))
    return std::tie(major, minor, patch) < std::tie(o.major, o.minor, o.patch);
  return compare_pre(pre, o.pre) < 0;
}

std::variant<Version, VersionError> parse_version(std::string_view text) {
  Version v;
  auto core = text;
  const auto plus = core.find('+');
  if (plus != std::string_view::npos) {
    if (!identifiers(core.substr(plus + 1), false, v.build)) return VersionError{"invalid build metadata"};
    core = core.substr(0, plus);
  }
  const auto dash = core.find('-');
  if (dash != std::string_view::npos) {
    if (!identifiers(core.substr(dash + 1), true, v.pre)) return VersionError{"invalid pre-release identifier"};
    core = core.substr(0, dash);
  }
  std::uint64_t* fields[] = {&v.major, &v.minor, &v.patch};
  for (int i = 0; i < 3; ++i) {
    const auto dot = core.find('.');
    if ((i < 2) == (dot == std::string_view::npos)) return VersionError{"expected major.minor.patch"};
    if (!number(core.substr(0, dot), *fields[i])) return VersionError{"invalid version number"};
    core = i < 2 ? core.substr(dot + 1) : std::string_view{};
  }
  return v;
}

}  // namespace kadrelle::context
