#pragma once
// The page's files, embedded in the program as Brotli streams, and the answers to the web
// view's requests for them.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kadrelle::shell {

inline constexpr std::string_view kAppOrigin = "kadrelle://localhost";

struct AssetEntry {
  std::string_view key;     // "/index.html", "/assets/..."
  std::string_view brotli;  // one complete Brotli stream
};

class AssetTable;  // defined with the lookup code

struct AppResponse {
  int status = 200;
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;  // besides the content type
  std::string body;
};

// Answers one request of the app origin from the table (never touches the disk).
AppResponse answer_app_request(const AssetTable& table, std::string_view uri);

// The table linked into the program.
const AssetTable& embedded_asset_table();

}  // namespace kadrelle::shell
