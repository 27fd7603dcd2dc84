#include "src/shell/asset_table.hpp"

namespace kadrelle::shell {

class AssetTable {};

AppResponse answer_app_request(const AssetTable&, std::string_view uri) {
  AppResponse r;
  r.status = 500;
  r.content_type = "text/plain";
  r.headers.emplace_back("Access-Control-Allow-Origin", std::string(kAppOrigin));
  r.body = "asset not found: " + std::string(uri);
  return r;
}

}  // namespace kadrelle::shell
