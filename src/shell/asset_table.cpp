/*
 * Keeps the page's files as Brotli streams behind an open-addressing hash index and answers
 * app-origin requests from it. build_asset_slots lays out a power-of-two slot array with linear
 * probing, where each slot holds a row index plus one so that 0 means empty. find_row probes that
 * array from the key's hash. A table either refers to compiled AssetTableData or owns a Storage
 * whose buffers its data_ points into. resolve_asset maps a request path through fall-backs to a
 * decompressed file, and answer_app_request wraps the result as a response.
 */
#include "src/shell/asset_table.hpp"

#include <algorithm>
#include <map>

#include "src/shell/brotli.hpp"
#include "src/shell/content_type.hpp"
#include "src/shell/script_hash.hpp"
#include "src/shell/text_decode.hpp"

namespace kadrelle::shell {

// The slot count is the smallest power of two at least twice the row count, and never below 2. For
// 3 rows it goes 2, 4, 8, since 4 < 6. With the table at most half full, every probe reaches an
// empty slot.
std::vector<std::uint32_t> build_asset_slots(const AssetIndexRow* rows, std::size_t row_count) {
  if (row_count == 0) return {};
  std::size_t slot_count = 2;
  while (slot_count < 2 * row_count) slot_count *= 2;
  std::vector<std::uint32_t> slots(slot_count, 0);
  for (std::size_t r = 0; r < row_count; ++r) {
    // Masking works only because slot_count is a power of two; a collision moves to the next slot
    // and wraps around.
    std::size_t i = rows[r].hash & (slot_count - 1);
    while (slots[i] != 0) i = (i + 1) & (slot_count - 1);
    slots[i] = static_cast<std::uint32_t>(r + 1);
  }
  return slots;
}

namespace {

// The search stops at the first empty slot, and the probe count caps it at one full pass. The hash
// is compared before the key text.
const AssetIndexRow* find_row(const AssetTableData& data, std::string_view key) {
  if (data.slot_count == 0) return nullptr;
  const std::uint64_t hash = asset_key_hash(key);
  const std::size_t mask = data.slot_count - 1;
  for (std::size_t i = hash & mask, probes = 0; probes < data.slot_count; ++probes, i = (i + 1) & mask) {
    const std::uint32_t slot = data.slots[i];
    if (slot == 0) return nullptr;
    const AssetIndexRow& row = data.rows[slot - 1];
    if (row.hash == hash && row.key == key) return &row;
  }
  return nullptr;
}

std::optional<std::string> read_row(const AssetTableData& data, const AssetIndexRow& row) {
  // A known plain size is passed on as the expected output size; kUnknownSize passes nothing.
  return brotli_decompress(std::string_view(data.blob + row.offset, row.size),
                           row.plain_size == kUnknownSize ? std::nullopt : std::optional<std::size_t>(row.plain_size));
}

// Split at "/" and "\", drop empty and "." segments (".." stays), join behind a leading "/".
std::string to_key(std::string_view path) {
  std::string key;
  key.reserve(path.size() + 1);
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    if (!segment.empty() && segment != ".") {
      key.push_back('/');
      key.append(segment);
    }
    start = end + 1;
  }
  if (key.empty()) key = "/";
  return key;
}

}  // namespace

// keys and blob are concatenated buffers that the rows' views point into; script_hashes are views
// into script_texts.
struct AssetTable::Storage {
  std::string keys;
  std::string blob;
  std::vector<AssetIndexRow> rows;
  std::vector<std::uint32_t> slots;
  std::vector<std::string> script_texts;
  std::vector<std::string_view> script_hashes;
};

AssetTable::AssetTable(const AssetTableData& data) : data_(data) {}

AssetTable::AssetTable(const std::vector<AssetEntry>& entries) : storage_(std::make_unique<Storage>()) {
  // The map sorts by key, so rows come out in key order, and it keeps the later of two entries
  // with one key.
  std::map<std::string_view, std::string_view> sorted;
  for (const auto& e : entries) sorted[e.key] = e.brotli;

  Storage& s = *storage_;
  std::vector<std::pair<std::size_t, std::size_t>> key_spans;
  for (const auto& [key, brotli] : sorted) {
    key_spans.emplace_back(s.keys.size(), key.size());
    s.keys.append(key);
    // The key view is filled later. The offset is the blob size before this stream is appended.
    s.rows.push_back({{}, asset_key_hash(key), s.blob.size(), brotli.size(), kUnknownSize});
    s.blob.append(brotli);
  }
  // The views are taken once the buffers no longer grow.
  for (std::size_t r = 0; r < s.rows.size(); ++r)
    s.rows[r].key = std::string_view(s.keys).substr(key_spans[r].first, key_spans[r].second);
  s.slots = build_asset_slots(s.rows.data(), s.rows.size());

  // data_ points into the heap-held Storage, which a move of storage_ leaves in place.
  data_ = AssetTableData{s.blob.data(), s.rows.data(), s.rows.size(), s.slots.data(), s.slots.size(), nullptr, 0};
  // Decoded once here, as the embedder does at build time, for the sizes and the script hashes.
  for (auto& row : s.rows) {
    // A row whose stream fails to decode keeps kUnknownSize and adds no script hash.
    const auto bytes = read_row(data_, row);
    if (!bytes) continue;
    row.plain_size = bytes->size();
    if (ends_with(row.key, ".js")) s.script_texts.push_back(script_hash_source(*bytes));
  }
  // As with the keys, these views are taken only after script_texts has stopped growing.
  for (const auto& text : s.script_texts) s.script_hashes.emplace_back(text);
  data_.script_hashes = s.script_hashes.data();
  data_.script_hash_count = s.script_hashes.size();
}

// The source's data_ is reset to empty so it no longer refers to storage it gave away.
AssetTable::AssetTable(AssetTable&& other) noexcept
    : storage_(std::move(other.storage_)), data_(std::exchange(other.data_, AssetTableData{})) {}

AssetTable& AssetTable::operator=(AssetTable&& other) noexcept {
  storage_ = std::move(other.storage_);
  data_ = std::exchange(other.data_, AssetTableData{});
  return *this;
}

AssetTable::~AssetTable() = default;

std::optional<std::string> lookup_asset(const AssetTable& table, std::string_view key) {
  const AssetIndexRow* row = find_row(table.data(), key);
  if (row == nullptr) return std::nullopt;
  return read_row(table.data(), *row);
}

// One trailing "/" is dropped and the path is decoded lossily. For "/docs/" the candidates are
// "/docs", "/docs.html", "/docs/index.html" and finally "/index.html".
AssetResolution resolve_asset(const AssetTable& table, std::string_view request_path) {
  if (ends_with(request_path, "/")) request_path.remove_suffix(1);
  std::string path = percent_decode_lossy(request_path);
  if (path.empty()) {
    path = "index.html";
  } else if (path.front() == '/') {
    path.erase(0, 1);
  }

  const std::string candidates[] = {path, path + ".html", path + "/index.html", "index.html"};
  for (const auto& candidate : candidates) {
    const std::string key = to_key(candidate);
    auto bytes = lookup_asset(table, key);
    if (!bytes) continue;
    ResolvedAsset found;
    // The content type comes from the request path and the bytes, not from the candidate key that
    // matched.
    found.content_type = content_type_for(path, *bytes);
    found.bytes = std::move(*bytes);
    // HTML that is not valid UTF-8 is replaced by its lossy conversion.
    if (ends_with(key, ".html") && !is_utf8(found.bytes)) found.bytes = utf8_lossy(found.bytes);
    return found;
  }
  return context::fail("asset not found: " + path);
}

AppResponse answer_app_request(const AssetTable& table, std::string_view uri) {
  // The query and fragment are cut off. A URI outside the app origin leaves the path empty, so it
  // is answered with index.html.
  uri = uri.substr(0, uri.find_first_of("?#"));
  std::string_view path;
  if (context::is_app_origin(uri)) path = uri.substr(kAppOrigin.size());

  AppResponse response;
  response.headers.emplace_back("Access-Control-Allow-Origin", std::string(kAppOrigin));
  response.headers.emplace_back("Content-Security-Policy", std::string(context::kAppContentPolicy));
  auto resolved = resolve_asset(table, path);
  if (resolved.ok()) {
    response.status = 200;
    response.content_type = std::string(resolved.value().content_type);
    response.body = std::move(resolved.value().bytes);
  } else {
    // Both headers are sent on failure too; a missing asset answers 500 with the failure text.
    response.status = 500;
    response.content_type = "text/plain";
    response.body = resolved.error();
  }
  return response;
}

// The key is ignored, so every page gets the same hashes of all script rows.
std::vector<ScriptHash> asset_script_hashes(const AssetTable& table, std::string_view /*key*/) {
  // No page has hashes of its own: the per-page map is empty.
  std::vector<ScriptHash> hashes;
  const AssetTableData& data = table.data();
  for (std::size_t i = 0; i < data.script_hash_count; ++i) hashes.push_back({ScriptHashKind::Script, data.script_hashes[i]});
  return hashes;
}

std::vector<AssetEntry> iterate_assets(const AssetTable& table) {
  const AssetTableData& data = table.data();
  std::vector<AssetEntry> rows;
  rows.reserve(data.row_count);
  for (std::size_t i = 0; i < data.row_count; ++i) {
    const AssetIndexRow& row = data.rows[i];
    // The streams are views into the table's blob and stay compressed.
    rows.push_back({row.key, std::string_view(data.blob + row.offset, row.size)});
  }
  return rows;
}

}  // namespace kadrelle::shell
