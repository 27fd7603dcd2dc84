#pragma once
// The descriptor of an asset table as the context keeps it: the table and its operations.
#include "context/asset_handle.hpp"
#include "src/shell/asset_table.hpp"

namespace kadrelle::shell {

context::AssetTableDescriptor describe_asset_table(const AssetTable& table);

}  // namespace kadrelle::shell
