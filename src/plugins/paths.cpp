#include "src/plugins/paths.hpp"

#include <cstdlib>
#include <vector>

#include "src/shell/text_decode.hpp"

namespace kadrelle::plugins {
namespace {

bool is_scheme_char(char c, bool first) {
  const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return alpha;
  return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The scheme of a URL text, or nothing when the text does not start with one.
std::optional<std::string> url_scheme(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  for (std::size_t i = 0; i < colon; ++i)
    if (!is_scheme_char(text[i], i == 0)) return std::nullopt;
  std::string scheme(text.substr(0, colon));
  for (char& c : scheme)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return scheme;
}

// The path of a file URL as a file path: "." and ".." resolved as a URL parser does, the
// escapes decoded; nothing when it names no local file.
std::optional<std::string> file_url_path(std::string_view url) {
  std::string_view rest = url.substr(url.find(':') + 1);
  const auto end = rest.find_first_of("?#");
  if (end != std::string_view::npos) rest = rest.substr(0, end);
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    const auto slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
  }
  if (rest.empty() || rest[0] != '/') return std::nullopt;
  // Each segment is decoded before it is looked at, so "%2e%2e" and ".%2E" are the ".." they
  // stand for, resolved here as a URL parser resolves them.
  std::vector<std::string> parts;
  std::size_t i = 1;
  for (;;) {
    const auto next = rest.find('/', i);
    const std::string seg = shell::percent_decode(rest.substr(i, next == std::string_view::npos ? next : next - i));
    if (seg == "..") {
      if (!parts.empty()) parts.pop_back();
      if (next == std::string_view::npos) parts.emplace_back();
    } else if (seg == ".") {
      if (next == std::string_view::npos) parts.emplace_back();
    } else {
      parts.push_back(seg);
    }
    if (next == std::string_view::npos) break;
    i = next + 1;
  }
  std::string path;
  for (const std::string& p : parts) path += "/" + p;
  if (path.empty()) path = "/";
  if (!shell::is_utf8(path) || path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

bool has_parent_segment(std::string_view path) {
  std::size_t start = 0;
  for (;;) {
    const auto slash = path.find('/', start);
    if (path.substr(start, slash == std::string_view::npos ? slash : slash - start) == "..") return true;
    if (slash == std::string_view::npos) return false;
    start = slash + 1;
  }
}

constexpr const char* kTraversal = "cannot traverse directory, rewrite the path without the use of `../`";

std::string env_or(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v == '/' ? std::string(v) : fallback;
}

}  // namespace

context::Outcome<std::string> read_page_path(std::string_view text) {
  if (const auto scheme = url_scheme(text); scheme && scheme->size() > 1) {
    if (*scheme == "file")
      if (auto path = file_url_path(text)) {
        // A ".." can still come out of an encoded "/" inside a segment ("a%2F..%2Fb").
        if (has_parent_segment(*path)) return context::fail(kTraversal);
        return std::move(*path);
      }
    return context::fail("URL is not a valid path");
  }
  if (has_parent_segment(text)) return context::fail(kTraversal);
  return std::string(text);
}

std::optional<std::string> base_directory(std::string_view name) {
  const std::string home = env_or("HOME", "/");
  if (name == "Home") return home;
  if (name == "Temp") return env_or("TMPDIR", "/tmp");
  if (name == "Cache") return env_or("XDG_CACHE_HOME", home + "/.cache");
  if (name == "Config") return env_or("XDG_CONFIG_HOME", home + "/.config");
  if (name == "Data" || name == "LocalData") return env_or("XDG_DATA_HOME", home + "/.local/share");
  if (name == "Runtime") {
    const char* v = std::getenv("XDG_RUNTIME_DIR");
    if (v && *v == '/') return std::string(v);
    return std::nullopt;
  }
  if (name == "Desktop") return home + "/Desktop";
  if (name == "Document") return home + "/Documents";
  if (name == "Download") return home + "/Downloads";
  if (name == "Picture") return home + "/Pictures";
  if (name == "Audio") return home + "/Music";
  if (name == "Video") return home + "/Videos";
  return std::nullopt;
}

}  // namespace kadrelle::plugins
