#include "src/plugins/paths.hpp"

#include <cstdlib>
#include <vector>

namespace kadrelle::plugins {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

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
    const std::string seg = percent_decode(rest.substr(i, next == std::string_view::npos ? next : next - i));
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
  if (!is_valid_utf8(path) || path.find('\0') != std::string::npos) return std::nullopt;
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

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hex_value(text[i + 1]), lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

bool is_valid_utf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned c = s[i];
    if (c < 0x80) { ++i; continue; }
    std::size_t len;
    unsigned cp;
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
    else return false;
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

PagePath read_page_path(std::string_view text) {
  if (const auto scheme = url_scheme(text); scheme && scheme->size() > 1) {
    if (*scheme == "file")
      if (auto path = file_url_path(text)) {
        // A ".." can still come out of an encoded "/" inside a segment ("a%2F..%2Fb").
        if (has_parent_segment(*path)) return {{}, kTraversal};
        return {*path, {}};
      }
    return {{}, "URL is not a valid path"};
  }
  if (has_parent_segment(text)) return {{}, kTraversal};
  return {std::string(text), {}};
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
