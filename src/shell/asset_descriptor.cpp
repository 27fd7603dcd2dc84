/*
 * Wraps an AssetTable as the context's type-erased descriptor: the table's address plus four free
 * functions that cast it back. The table must outlive the descriptor. prepare does nothing because
 * the table is complete once constructed.
 */
#include "src/shell/asset_descriptor.hpp"

namespace kadrelle::shell {
namespace {

const AssetTable& table_of(const void* t) { return *static_cast<const AssetTable*>(t); }

void prepare(const void*) {}

std::optional<std::string> get(const void* t, std::string_view key) { return lookup_asset(table_of(t), key); }

void iterate(const void* t, const std::function<void(std::string_view, std::string_view)>& visit) {
  for (const auto& row : iterate_assets(table_of(t))) visit(row.key, row.brotli);
}

std::vector<std::string> script_hashes(const void* t, std::string_view key) {
  std::vector<std::string> out;
  for (const auto& hash : asset_script_hashes(table_of(t), key)) out.emplace_back(hash.text);
  return out;
}

}  // namespace

context::AssetTableDescriptor describe_asset_table(const AssetTable& table) {
  return {&table, {prepare, get, iterate, script_hashes}};
}

}  // namespace kadrelle::shell
