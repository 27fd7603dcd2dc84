#pragma once
// The page's files, embedded in the program as Brotli streams, and the answers to the web
// view's requests for them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/origin.hpp"
#include "context/outcome.hpp"
#include "src/platform/scheme_response.hpp"
#include "src/shell/asset_table_data.hpp"

namespace kadrelle::shell {

using context::kAppOrigin;

struct AssetEntry {
  std::string_view key;     // "/index.html", "/assets/..."
  std::string_view brotli;  // one complete Brotli stream
};

// A read-only map from key to one Brotli stream, with the script hashes of its ".js" rows.
class AssetTable {
 public:
  // A compiled table (the embedder's output); refers to `data`, copies nothing.
  explicit AssetTable(const AssetTableData& data);
  // A table of its own built from rows (tests, tools): copies the keys and streams, indexes
  // them, and decodes each once for its size and, for scripts, its hash. Of two rows with one
  // key, the later one is kept.
  explicit AssetTable(const std::vector<AssetEntry>& rows);

  AssetTable(AssetTable&&) noexcept;
  AssetTable& operator=(AssetTable&&) noexcept;
  AssetTable(const AssetTable&) = delete;
  AssetTable& operator=(const AssetTable&) = delete;
  ~AssetTable();

  const AssetTableData& data() const { return data_; }

 private:
  struct Storage;
  std::unique_ptr<Storage> storage_;
  AssetTableData data_;
};

enum class ScriptHashKind { Script };

struct ScriptHash {
  ScriptHashKind kind = ScriptHashKind::Script;
  std::string_view text;  // "'sha256-…'"
};

struct ResolvedAsset {
  std::string bytes;
  std::string_view content_type;
};

// The file, or the failure "asset not found: <path>".
using AssetResolution = context::Outcome<ResolvedAsset>;

using AppResponse = platform::SchemeResponse;

// The row with exactly `key`, decompressed in full; nothing when there is no such row or its
// value is not one complete Brotli stream.
std::optional<std::string> lookup_asset(const AssetTable& table, std::string_view key);

// A request path (the URI after the origin, without query and fragment) to the file that
// answers it and its content type, through the fall-backs that end at "index.html".
AssetResolution resolve_asset(const AssetTable& table, std::string_view path);

// Answers one request of the app origin from the table (never touches the disk).
AppResponse answer_app_request(const AssetTable& table, std::string_view uri);

// The hashes of every script of the table (key order), then those of the page `key` (none).
std::vector<ScriptHash> asset_script_hashes(const AssetTable& table, std::string_view key);

// Every row, in key order, with its compressed bytes.
std::vector<AssetEntry> iterate_assets(const AssetTable& table);

// The table linked into the program.
const AssetTable& embedded_asset_table();

}  // namespace kadrelle::shell
