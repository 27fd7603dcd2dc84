// The context's asset handle reaches the table through the descriptor start-up fills.
#include <gtest/gtest.h>

#include <string>

#include "context/context.hpp"
#include "src/shell/asset_descriptor.hpp"
#include "src/shell/brotli.hpp"

namespace {

using namespace kadrelle;

// value() makes a failed compression throw and stop the test.
std::string brotli(const std::string& text) { return shell::brotli_compress(text, 11).value(); }

TEST(AssetHandle, OperatesOnTheDescribedTable) {
  const std::string page = brotli("<!DOCTYPE html><p>page</p>"), script = brotli("console.log(1)");
  const shell::AssetTable table({{"/index.html", page}, {"/assets/a.js", script}});
  const context::ApplicationContext c = context::build_generated_context(shell::describe_asset_table(table));
  // get returns the decompressed text; an absent key gives nullopt.
  EXPECT_EQ(c.assetTable.get("/index.html"), "<!DOCTYPE html><p>page</p>");
  EXPECT_EQ(c.assetTable.get("/missing"), std::nullopt);
  std::vector<std::string> keys;
  c.assetTable.iterate([&](std::string_view key, std::string_view) { keys.emplace_back(key); });
  // iterate visits keys in byte order, so "/assets/a.js" comes before "/index.html" though the
  // rows were given the other way round.
  EXPECT_EQ(keys, (std::vector<std::string>{"/assets/a.js", "/index.html"}));
  const auto hashes = c.assetTable.script_hashes("/index.html");
  ASSERT_EQ(hashes.size(), 1u);
  // 53 = 8 for "'sha256-", 44 base64 characters of a 32-byte digest, and 1 for the closing quote.
  EXPECT_EQ(hashes[0].size(), 53u);
  EXPECT_EQ(hashes[0].rfind("'sha256-", 0), 0u);
}

}  // namespace
