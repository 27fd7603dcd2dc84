#pragma once
// The context's handle on the embedded page files. The table and its lookup live in the shell;
// the context only keeps the descriptor and the operations the shell may call on it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadrelle::context {

struct AssetOperations {
  void (*prepare)(const void* table);
  std::optional<std::string> (*get)(const void* table, std::string_view key);
  void (*iterate)(const void* table,
                  const std::function<void(std::string_view key, std::string_view compressed)>& visit);
  std::vector<std::string> (*script_hashes)(const void* table, std::string_view html_key);
};

// Filled by start-up right before the context thread starts; refers only to constant data.
struct AssetTableDescriptor {
  const void* table = nullptr;
  AssetOperations operations{};
};

// A copy of the descriptor in a block of its own, with its operations.
class AssetTableHandle {
 public:
  AssetTableHandle() = default;
  explicit AssetTableHandle(const AssetTableDescriptor& d)
      : descriptor_(std::make_unique<AssetTableDescriptor>(d)) {}

  bool empty() const { return !descriptor_; }
  const void* table() const { return descriptor_ ? descriptor_->table : nullptr; }

  void prepare() const {
    if (descriptor_ && descriptor_->operations.prepare) descriptor_->operations.prepare(descriptor_->table);
  }
  std::optional<std::string> get(std::string_view key) const {
    if (!descriptor_ || !descriptor_->operations.get) return std::nullopt;
    return descriptor_->operations.get(descriptor_->table, key);
  }
  void iterate(const std::function<void(std::string_view, std::string_view)>& visit) const {
    if (descriptor_ && descriptor_->operations.iterate) descriptor_->operations.iterate(descriptor_->table, visit);
  }
  std::vector<std::string> script_hashes(std::string_view html_key) const {
    if (!descriptor_ || !descriptor_->operations.script_hashes) return {};
    return descriptor_->operations.script_hashes(descriptor_->table, html_key);
  }

  bool operator==(const AssetTableHandle& o) const { return table() == o.table(); }

 private:
  std::unique_ptr<AssetTableDescriptor> descriptor_;
};

}  // namespace kadrelle::context
