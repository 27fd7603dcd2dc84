#pragma once
// The compiled form of an asset table, shared by the build-time embedder (which writes it as
// constants next to one `.incbin` blob) and the lookup code.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kadrelle::shell {

// FNV-1a, 64 bits: the one hash a lookup computes.
constexpr std::uint64_t asset_key_hash(std::string_view key) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

inline constexpr std::uint64_t kUnknownSize = ~std::uint64_t{0};

struct AssetIndexRow {
  std::string_view key;
  std::uint64_t hash;        // asset_key_hash(key)
  std::uint64_t offset;      // of the Brotli stream in the blob
  std::uint64_t size;        // of the Brotli stream
  std::uint64_t plain_size;  // of the decompressed file, or kUnknownSize
};

// Open addressing: slot (hash & (slot_count - 1)), then the next ones, until an empty slot (0).
// A filled slot holds its row's index + 1. slot_count is a power of two above the row count.
struct AssetTableData {
  const char* blob = nullptr;
  const AssetIndexRow* rows = nullptr;  // sorted by key
  std::size_t row_count = 0;
  const std::uint32_t* slots = nullptr;
  std::size_t slot_count = 0;
  const std::string_view* script_hashes = nullptr;  // of the ".js" rows, in key order
  std::size_t script_hash_count = 0;
};

// The slots for `rows` (their `hash` filled in), with room for twice as many rows.
std::vector<std::uint32_t> build_asset_slots(const AssetIndexRow* rows, std::size_t row_count);

}  // namespace kadrelle::shell
