/*
 * Parses absolute URLs that have an authority into a Url, lower-casing scheme and host, and prints
 * them back with text(). Parsing runs left to right: the scheme up to the first colon, the
 * required "//", the authority up to the first '/', '?' or '#', then fragment, query and path from
 * what remains.
 */
#include "context/url.hpp"

#include <algorithm>
#include <cctype>

namespace kadrelle::context {
namespace {

bool is_scheme_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool special(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" || scheme == "ftp";
}

}  // namespace

std::string Url::text() const {
  std::string out = scheme + "://" + host;
  if (port) out += ":" + std::to_string(*port);
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

std::variant<Url, UrlError> parse_url(std::string_view text) {
  Url url;
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
    return UrlError{"relative URL without a base"};
  const auto scheme = text.substr(0, colon);
  if (!std::all_of(scheme.begin(), scheme.end(), is_scheme_char)) return UrlError{"invalid scheme"};
  url.scheme = lower(scheme);
  auto rest = text.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return UrlError{"URL has no authority"};
  rest.remove_prefix(2);

  const auto end = rest.find_first_of("/?#");
  auto authority = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  if (authority.find('@') != std::string_view::npos) return UrlError{"credentials are not accepted"};

  auto host = authority;
  auto port_colon = authority.rfind(':');
  // A colon is the port separator only when no ']' follows it, so "[::1]" keeps its colons in the
  // host while "[::1]:80" gets port 80.
  if (port_colon != std::string_view::npos && authority.find(']', port_colon) == std::string_view::npos) {
    host = authority.substr(0, port_colon);
    const auto digits = authority.substr(port_colon + 1);
    // An empty port, as in "a.b:", leaves port unset but still drops the colon from the host.
    if (!digits.empty()) {
      unsigned long value = 0;
      for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return UrlError{"invalid port number"};
        value = value * 10 + static_cast<unsigned>(c - '0');
        // Checked after each digit, so a long digit string fails before value can overflow.
        if (value > 65535) return UrlError{"invalid port number"};
      }
      url.port = static_cast<std::uint16_t>(value);
    }
  }
  if (host.empty()) return UrlError{"empty host"};
  for (char c : host) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || c == '%' || c == '\\' || c == '<' || c == '>' || c == '^' || c == '|')
      return UrlError{"invalid domain character"};
  }
  url.host = lower(host);

  // The fragment is cut off first, so a '?' after '#' stays in the fragment.
  const auto hash = rest.find('#');
  if (hash != std::string_view::npos) {
    url.fragment = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  const auto question = rest.find('?');
  if (question != std::string_view::npos) {
    url.query = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  url.path = rest.empty() && special(url.scheme) ? "/" : std::string(rest);
  return url;
}

}  // namespace kadrelle::context
