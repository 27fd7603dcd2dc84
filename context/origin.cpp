/*
 * Matches addresses against an origin by exact prefix plus a boundary character, and maps
 * app-origin addresses to the page the web view shows.
 */
#include "context/origin.hpp"

namespace kadrelle::context {

bool is_of_origin(std::string_view url, std::string_view origin) {
  if (origin.empty() || url.substr(0, origin.size()) != origin) return false;
  return url.size() == origin.size() || std::string_view("/?#").find(url[origin.size()]) != std::string_view::npos;
}

std::optional<std::string> app_page_for(std::string_view url) {
  if (!is_app_origin(url)) return std::nullopt;
  const std::string_view rest = url.substr(kAppOrigin.size());
  if (!rest.empty() && rest.front() == '/') return std::string(url);
  return std::string(kAppOrigin) + "/" + std::string(rest);
}

}  // namespace kadrelle::context
