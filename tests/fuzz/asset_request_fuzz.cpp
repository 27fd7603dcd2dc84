// Page requests against a small table: every request of the app origin is answered from a row
// of the table (the fall-backs end at "index.html"), never from anything else; a row whose
// stream is damaged is never served.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "src/shell/asset_table.hpp"
#include "src/shell/brotli.hpp"
#include "src/shell/text_decode.hpp"

using namespace kadrelle::shell;

namespace {

std::string br(const std::string& bytes) {
  auto out = brotli_compress(bytes, 5);
  if (!out) std::abort();
  return std::move(*out);
}

struct Fixture {
  std::vector<std::pair<std::string, std::string>> rows;  // key, plain bytes ("" for damaged)
  std::vector<std::string> streams;
  AssetTable table{std::vector<AssetEntry>{}};
  std::set<std::string> served;

  Fixture() {
    rows = {{"/index.html", "<!doctype html><title>K</title>"},
            {"/assets/index-abc.js", "console.log(1);"},
            {"/assets/frames/roses-01.webp", std::string("RIFF\x1a\0\0\0WEBPVP8L", 16)},
            {"/guide/index.html", "<p>guide</p>"},
            {"/latin1.html", "<p>caf\xE9</p>"},
            {"/assets/caf\xC3\xA9.png", "\x89PNG"},
            {"/assets/broken.png", ""}};
    std::vector<AssetEntry> entries;
    for (const auto& [key, bytes] : rows) streams.push_back(bytes.empty() ? "not brotli" : br(bytes));
    for (std::size_t i = 0; i < rows.size(); ++i) entries.push_back({rows[i].first, streams[i]});
    table = AssetTable(entries);
    for (const auto& [key, bytes] : rows)
      if (!bytes.empty()) served.insert(key == "/latin1.html" ? utf8_lossy(bytes) : bytes);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fixture f;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const AppResponse r = answer_app_request(f.table, std::string(kAppOrigin) + std::string(input));
  if (r.status != 200 || !f.served.count(r.body) || r.content_type.empty()) std::abort();
  if (r.headers.empty() || r.headers[0].first != "Access-Control-Allow-Origin") std::abort();

  // The input as a whole URI: another origin or scheme gets the same fall-back answers, still
  // only rows of the table.
  const AppResponse other = answer_app_request(f.table, input);
  if (other.status != 200 || !f.served.count(other.body)) std::abort();

  const AssetResolution resolved = resolve_asset(f.table, input);
  if (!resolved.ok() || !f.served.count(resolved.value().bytes)) std::abort();

  // A lookup of the exact key: a damaged stream is never an answer.
  if (const auto bytes = lookup_asset(f.table, input)) {
    if (!f.served.count(*bytes) && !(input == "/latin1.html")) std::abort();
  }
  return 0;
}
