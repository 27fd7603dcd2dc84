/*
 * Gives every caller the same empty asset table, a function-local static built on first use.
 */
#include "src/shell/asset_table.hpp"

namespace kadrelle::shell {
class AssetTable {};
const AssetTable& embedded_asset_table() {
  static const AssetTable empty;
  return empty;
}
}  // namespace kadrelle::shell
