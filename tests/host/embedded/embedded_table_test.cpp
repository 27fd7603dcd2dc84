// The table linked into the program holds exactly the files of build/dist, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "src/shell/asset_table.hpp"
#include "src/shell/script_hash.hpp"

namespace fs = std::filesystem;
using namespace kadrelle::shell;

namespace {

// Reads every regular file under KADRELLE_DIST_DIR into a map keyed by "/" plus its path relative
// to that folder, so dist/assets/a.js becomes "/assets/a.js". Because std::map keeps its keys
// sorted, the test below can walk it in step with the table's rows. Folders and other non-regular
// entries are skipped.
std::map<std::string, std::string> dist_files() {
  std::map<std::string, std::string> files;
  const fs::path dist = KADRELLE_DIST_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // generic_string gives '/' separators whatever the platform, so the keys match the table's
    // keys.
    files["/" + fs::relative(entry.path(), dist).generic_string()] = bytes.str();
  }
  return files;
}

bool ends_with(std::string_view s, std::string_view suffix) {
  // The size check comes first so that substr is never given a start past the end; for example
  // "a.js" and ".js" compare the last 3 characters.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

TEST(EmbeddedTable, HoldsExactlyTheBuildFolder) {
  const auto files = dist_files();
  ASSERT_TRUE(files.count("/index.html"));
  const AssetTable& table = embedded_asset_table();
  const auto rows = iterate_assets(table);
  // Equal counts together with the per-row key check below mean the rows must list exactly the
  // files, in the same sorted key order as the map.
  ASSERT_EQ(rows.size(), files.size());
  auto file = files.begin();
  std::vector<std::string> script_hashes;
  for (const auto& row : rows) {
    ASSERT_EQ(row.key, file->first);
    const auto bytes = lookup_asset(table, row.key);
    ASSERT_TRUE(bytes.has_value()) << row.key;
    EXPECT_TRUE(*bytes == file->second) << row.key << " differs from its file";
    // Hashes are gathered in key order of the .js files, and the loop below compares them index by
    // index, so asset_script_hashes must give index.html's hashes in that same order.
    if (ends_with(row.key, ".js")) script_hashes.push_back(script_hash_source(file->second));
    ++file;
  }
  const auto hashes = asset_script_hashes(table, "/index.html");
  ASSERT_EQ(hashes.size(), script_hashes.size());
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    EXPECT_EQ(hashes[i].text, script_hashes[i]);
    // Every hash text is expected to be exactly 53 characters long.
    EXPECT_EQ(hashes[i].text.size(), 53u);
  }
}

// The content types the table's files receive, by their kind.
TEST(EmbeddedTable, AnswersEachFileWithItsType) {
  const std::pair<std::string_view, std::string_view> kinds[] = {
      {".html", "text/html"}, {".js", "text/javascript"}, {".css", "text/css"}, {".svg", "image/svg+xml"},
      {".png", "image/png"},  {".webp", "image/webp"},    {".jpg", "image/jpeg"},
  };
  const AssetTable& table = embedded_asset_table();
  for (const auto& [key, bytes] : dist_files()) {
    const AppResponse r = answer_app_request(table, std::string(kAppOrigin) + key);
    EXPECT_EQ(r.status, 200) << key;
    EXPECT_TRUE(r.body == bytes) << key;
    // Each listed suffix that the key ends with sets the expected type. A ".webp.tmp" key ends
    // with none of them, so the check below covers it.
    for (const auto& [suffix, type] : kinds) {
      if (ends_with(key, suffix)) {
        EXPECT_EQ(r.content_type, type) << key;
      }
    }
    if (ends_with(key, ".webp.tmp")) {
      // An empty .webp.tmp file is expected to be answered as text/html, and a non-empty one as
      // image/webp.
      EXPECT_EQ(r.content_type, bytes.empty() ? "text/html" : "image/webp") << key;
    }
  }
  // The bare origin with no path is answered as HTML.
  EXPECT_EQ(answer_app_request(table, kAppOrigin).content_type, "text/html");
}

}  // namespace
