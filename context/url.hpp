#pragma once
// A small absolute-URL parser: enough to check the addresses the configuration holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kadrelle::context {

struct Url {
  std::string scheme;  // lower case
  std::string host;    // lower case, brackets kept for IPv6
  std::optional<std::uint16_t> port;
  std::string path;    // "/" at least for http(s)
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  std::string text() const;
  bool operator==(const Url& o) const {
    return scheme == o.scheme && host == o.host && port == o.port && path == o.path && query == o.query &&
           fragment == o.fragment;
  }
};

struct UrlError {
  std::string text;
};

std::variant<Url, UrlError> parse_url(std::string_view text);

}  // namespace kadrelle::context
