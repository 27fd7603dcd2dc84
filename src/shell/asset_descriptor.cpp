#include "src/shell/asset_descriptor.hpp"

namespace kadrelle::shell {
namespace {

void prepare(const void*) {}

// The table's own lookup, iteration and script hashes plug in here; until the table offers them
// the handle finds nothing.
std::optional<std::string> get(const void*, std::string_view) { return std::nullopt; }
void iterate(const void*, const std::function<void(std::string_view, std::string_view)>&) {}
std::vector<std::string> script_hashes(const void*, std::string_view) { return {}; }

}  // namespace

context::AssetTableDescriptor describe_asset_table(const AssetTable& table) {
  return {&table, {prepare, get, iterate, script_hashes}};
}

}  // namespace kadrelle::shell
