#pragma once
// An answer to one request of a custom URI scheme, as the web view is to receive it.
#include <string>
#include <utility>
#include <vector>

namespace kadrelle::platform {

struct SchemeResponse {
  int status = 200;  // 200, 400 or 500
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;  // besides the content type
  std::string body;
};

}  // namespace kadrelle::platform
