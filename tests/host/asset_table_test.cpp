/*
 * Tests the asset table and the request answerer built on it. Rows hold Brotli streams keyed by
 * path. lookup_asset decompresses the value of one exact key. resolve_asset and answer_app_request
 * turn a request into a key through origin checks, percent-decoding, separator folding and
 * fall-backs to the page, and every answer carries the same two headers. The tests share
 * page_table, which holds awkward rows: an empty file, a value that is not Brotli, non-ASCII keys
 * and Latin-1 HTML. Compiled tables, script hashes and the lossy UTF-8 and percent decoders each
 * get their own cases.
 */
#include "src/shell/asset_table.hpp"
#include "src/shell/brotli.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "src/shell/script_hash.hpp"
#include "src/shell/text_decode.hpp"

using namespace kadrelle::shell;
using namespace std::string_literals;

namespace {

// Quality 9; value() makes a failed compression throw and stop the test, rather than leaving a row
// empty.
std::string br(const std::string& bytes) { return brotli_compress(bytes, 9).value(); }

// Every fall-back answers with this page, so most unmatched cases below expect exactly this text.
const std::string kIndex =
    "<!doctype html>\n<html lang=\"fr\">\n  <head>\n    <meta charset=\"UTF-8\" />\n"
    "    <title>KADRELLE</title>\n  </head>\n  <body>\n    <div id=\"root\"></div>\n  </body>\n</html>\n";
const std::string kScript = "import{a as b}from\"./x.js\";console.log(b);\n";
const std::string kStyle = ":root{--rose:#e58fa2}\n";
// The s suffix keeps the embedded zero bytes; a plain const char* literal would end the string at
// the first \0. kPng and kJpeg rely on the same suffix.
const std::string kFrame = "RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f\0\0\0\x10\x07\x10\x11\x11\x88\x88\xfe\x07\0"s;
const std::string kOrnament = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"/>";
const std::string kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x06\0\0\0"s;
const std::string kJpeg = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0"s;
const std::string kGuide = "<!doctype html><title>guide</title>";

// A small stand-in for the page build and artwork, with the awkward rows of the real one.
AssetTable page_table() {
  // Static, so the rows are compressed once and reused by every test that calls page_table. The
  // key "\xEF\xBF\xBD.png" is U+FFFD in UTF-8, which is where non-UTF-8 escapes in a request end
  // up.
  static const std::vector<std::pair<std::string, std::string>> rows = {
      {"/index.html", br(kIndex)},
      {"/assets/index-C-cDhDdx.js", br(kScript)},
      {"/assets/index-RYNYNR-h.css", br(kStyle)},
      {"/assets/frames/roses-01.webp", br(kFrame)},
      {"/assets/frames/ornement-coins-or.svg", br(kOrnament)},
      {"/assets/frames/sport-01.webp.tmp", br("")},
      {"/assets/frames/coeurs-06.webp.tmp", br(kFrame)},
      {"/assets/roses.png", br(kPng)},
      {"/assets/lavande.jpg", br(kJpeg)},
      {"/assets/broken.png", "this is not a Brotli stream"},
      {"/assets/caf\xC3\xA9.png", br(kPng)},
      {"/assets/\xEF\xBF\xBD.png", br(kJpeg)},
      {"/guide/index.html", br(kGuide)},
      {"/latin1.html", br("<p>caf\xE9 cr\xE8me</p>")},
  };
  // Each pair becomes an AssetEntry; AssetTable takes the whole list at once.
  std::vector<AssetEntry> entries;
  for (const auto& [key, value] : rows) entries.push_back({key, value});
  return AssetTable(entries);
}

// Held as a std::string so the cases can append paths with +.
const std::string kOrigin(kAppOrigin);

// Every answer names the app, the bridge, data: and blob: as the only places anything loads from.
const std::pair<std::string, std::string> kPolicy{
    "Content-Security-Policy",
    "default-src 'self' kadrelle://localhost kadrelle-ipc://localhost data: blob: 'unsafe-inline' 'unsafe-eval' "
    "'wasm-unsafe-eval'; form-action 'self' kadrelle://localhost"};

// One request URI, the body it must decode to and the content type it must be given.
struct Case {
  std::string uri;
  std::string body;
  std::string type;
};

// Checks one successful answer: status 200, type, body, and exactly two headers in fixed order.
// The body is compared inside EXPECT_TRUE so that a failure prints only its first 60 bytes, not a
// whole binary file.
void expect_page_answer(const AppResponse& r, const std::string& body, const std::string& type, const std::string& uri) {
  EXPECT_EQ(r.status, 200) << uri;
  EXPECT_EQ(r.content_type, type) << uri;
  EXPECT_TRUE(r.body == body) << uri << " gave " << r.body.substr(0, 60);
  ASSERT_EQ(r.headers.size(), 2u) << uri;
  EXPECT_EQ(r.headers[0].first, "Access-Control-Allow-Origin");
  EXPECT_EQ(r.headers[0].second, "kadrelle://localhost");
  EXPECT_EQ(r.headers[1], kPolicy) << uri;
}

TEST(AnswerAppRequest, ServesEveryRequestByTheRules) {
  const AssetTable table = page_table();
  const std::string frame = kOrigin + "/assets/frames/roses-01.webp";
  // The page is index.html, reached by the bare origin, "/", "/index" through the ".html"
  // fall-back, and any query or fragment.
  const Case cases[] = {
      // the page
      {kOrigin, kIndex, "text/html"},
      {kOrigin + "/", kIndex, "text/html"},
      {kOrigin + "/index.html", kIndex, "text/html"},
      {kOrigin + "/index", kIndex, "text/html"},
      {kOrigin + "/?lang=fr#top", kIndex, "text/html"},
      // query and fragment are ignored
      {kOrigin + "/assets/index-C-cDhDdx.js?v=2&x=%2F#section", kScript, "text/javascript"},
      {kOrigin + "/assets/index-C-cDhDdx.js#frag?not-a-query", kScript, "text/javascript"},
      {kOrigin + "/assets/index-RYNYNR-h.css", kStyle, "text/css"},
      // separators do not change the key
      {frame, kFrame, "image/webp"},
      {frame + "/", kFrame, "image/webp"},
      {kOrigin + "//assets//frames///roses-01.webp", kFrame, "image/webp"},
      {kOrigin + "/assets\\frames\\roses-01.webp", kFrame, "image/webp"},
      {kOrigin + "/./assets/./frames/roses-01.webp", kFrame, "image/webp"},
      {kOrigin + "/assets%2Fframes%2Froses-01.webp", kFrame, "image/webp"},
      {kOrigin + "/assets%2fframes%5croses-01.webp", kFrame, "image/webp"},
      // ".." is kept as a segment: it never climbs to another file
      {kOrigin + "/assets/frames/../roses.png", kIndex, "text/html"},
      {kOrigin + "/../index.html", kIndex, "text/html"},
      // the table's own files
      {kOrigin + "/assets/frames/ornement-coins-or.svg", kOrnament, "image/svg+xml"},
      {kOrigin + "/assets/roses.png", kPng, "image/png"},
      {kOrigin + "/assets/lavande.jpg", kJpeg, "image/jpeg"},
      {kOrigin + "/assets/frames/sport-01.webp.tmp", "", "text/html"},
      {kOrigin + "/assets/frames/coeurs-06.webp.tmp", kFrame, "image/webp"},
      // percent-decoding, with U+FFFD for bytes that are not UTF-8
      {kOrigin + "/assets/caf%C3%A9.png", kPng, "image/png"},
      {kOrigin + "/assets/%FF.png", kJpeg, "image/jpeg"},
      {kOrigin + "/assets/%E9.png", kJpeg, "image/jpeg"},
      // fall-backs: path, path + ".html", path + "/index.html", "index.html"
      {kOrigin + "/decoration", kIndex, "text/html"},
      {kOrigin + "/guide", kGuide, "text/html"},
      {kOrigin + "/guide/", kGuide, "text/html"},
      {kOrigin + "/assets/missing.png", kIndex, "text/html"},
      {kOrigin + "/assets/missing.svg", kIndex, "image/svg+xml"},
      {kOrigin + "/assets/broken.png", kIndex, "text/html"},
      // other origins get the page
      {"https://example.com/assets/index-C-cDhDdx.js", kIndex, "text/html"},
      {"kadrelle://localhost.example/assets/index-C-cDhDdx.js", kIndex, "text/html"},
      {"kadrelle://localhost:8080/assets/index-C-cDhDdx.js", kIndex, "text/html"},
      {"KADRELLE://LOCALHOST/assets/index-C-cDhDdx.js", kIndex, "text/html"},
      {kOrigin + "%2Fassets/frames/roses-01.webp", kIndex, "text/html"},
      {"", kIndex, "text/html"},
      // HTML is served as text: invalid UTF-8 becomes U+FFFD
      {kOrigin + "/latin1.html", "<p>caf\xEF\xBF\xBD cr\xEF\xBF\xBDme</p>", "text/html"},
      {kOrigin + "/latin1", "<p>caf\xEF\xBF\xBD cr\xEF\xBF\xBDme</p>", "text/html"},
  };
  // Every case goes through the same check, with the URI streamed into each failure message.
  for (const auto& c : cases) expect_page_answer(answer_app_request(table, c.uri), c.body, c.type, c.uri);
}

// When no candidate key decodes, including the final index.html, the answer is 500 with a
// plain-text message naming the key taken from the request. That key has its leading slash
// dropped, its query removed and its escapes decoded. "/decoration/" names "decoration", not one
// of its fall-backs, and "//a" names "/a".
TEST(AnswerAppRequest, WithoutAServablePageAnswers500) {
  const std::string script = br(kScript);
  const AssetTable without_page({{"/assets/index-C-cDhDdx.js", script}});
  // index.html exists here but does not decode, so it counts as missing and "/decoration" exhausts
  // every fall-back.
  const AssetTable broken_page({{"/index.html", "\x1b\x03\x00garbage"}, {"/assets/index-C-cDhDdx.js", script}});
  const AssetTable empty(std::vector<AssetEntry>{});
  // The struct holds a reference; the three tables are declared above and outlive the array.
  const struct {
    const AssetTable& table;
    std::string uri;
    std::string body;
  } cases[] = {
      {without_page, kOrigin, "asset not found: index.html"},
      {without_page, kOrigin + "/", "asset not found: index.html"},
      {without_page, kOrigin + "/decoration/", "asset not found: decoration"},
      {without_page, kOrigin + "/assets/caf%C3%A9.png?x", "asset not found: assets/caf\xC3\xA9.png"},
      {without_page, kOrigin + "//a", "asset not found: /a"},
      {broken_page, kOrigin + "/decoration", "asset not found: decoration"},
      {empty, "https://example.com/", "asset not found: index.html"},
  };
  // Even the error answer must carry the same two headers as a served file.
  for (const auto& c : cases) {
    const AppResponse r = answer_app_request(c.table, c.uri);
    EXPECT_EQ(r.status, 500) << c.uri;
    EXPECT_EQ(r.content_type, "text/plain") << c.uri;
    EXPECT_EQ(r.body, c.body) << c.uri;
    ASSERT_EQ(r.headers.size(), 2u);
    EXPECT_EQ(r.headers[0], (std::pair<std::string, std::string>{"Access-Control-Allow-Origin", "kadrelle://localhost"}));
    EXPECT_EQ(r.headers[1], kPolicy) << c.uri;  // an error page loads nothing foreign either
  }
  // The script itself is still served.
  expect_page_answer(answer_app_request(without_page, kOrigin + "/assets/index-C-cDhDdx.js"), kScript, "text/javascript", "script");
}

// None of these URIs names a file: embedded NUL bytes, overlong and surrogate UTF-8, broken
// escapes, ".." climbs and 10,000-byte paths. Each must still get the page with status 200, not an
// error or a crash.
TEST(AnswerAppRequest, BadInputIsAnsweredByTheRules) {
  const AssetTable table = page_table();
  // The s suffix keeps the \0 inside the first three URIs instead of ending them there.
  std::vector<std::string> uris = {
      kOrigin + "/assets/index-C-cDhDdx.js\0.png"s,
      kOrigin + "/%00"s,
      kOrigin + "/\0"s,
      kOrigin + "/\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xFF"s,
      kOrigin + "/%C0%AF%ED%A0%80%F5",
      kOrigin + "/%", kOrigin + "/%2", kOrigin + "/%zz/%G1", kOrigin + "/%%%%",
      kOrigin + "/..", kOrigin + "/../..", kOrigin + "/../../../etc/passwd", kOrigin + "/..%2F..%2Fetc%2Fpasswd",
      kOrigin + "/" + std::string(10'000, 'a'),
      kOrigin + "/" + std::string(10'000, '/'),
      kOrigin + "/" + std::string(5'000, '%') + std::string(5'000, 'F'),
  };
  // A fixed seed gives the same 300 URIs on every run, so a failure can be repeated.
  std::mt19937 random(20261216);
  for (int n = 0; n < 300; ++n) {
    // Lengths run from 0 to 199 bytes; a zero-length string is possible.
    std::string bytes(random() % 200, '\0');
    for (auto& b : bytes) b = static_cast<char>(random() & 0xFF);
    // Odd n uses the raw bytes as the whole URI, so the origin almost never matches. Even n puts
    // them after the origin as a path.
    uris.push_back(n % 2 ? bytes : kOrigin + "/" + bytes);
  }
  for (const auto& uri : uris) {
    const AppResponse r = answer_app_request(table, uri);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.content_type, "text/html");
    EXPECT_TRUE(r.body == kIndex);
  }
}

// resolve_asset takes the path without the origin. A leading slash is optional, and "%64" decodes
// to "d", so "/%64ecoration/" fails naming "decoration" with both slashes dropped.
TEST(ResolveAsset, GivesTheFileOrTheFailure) {
  const AssetTable table = page_table();
  const auto frame = resolve_asset(table, "assets/frames/roses-01.webp");
  ASSERT_TRUE(frame.ok());
  EXPECT_EQ(frame.value().bytes, kFrame);
  EXPECT_EQ(frame.value().content_type, "image/webp");
  const AssetTable without_page({{"/assets/a.css", br(kStyle)}});
  const auto missing = resolve_asset(without_page, "/%64ecoration/");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), "asset not found: decoration");
}

// lookup_asset takes the stored key exactly. It adds no slash, folds no case, trims no trailing
// slash or double slash, and treats a value that does not decode as missing. An empty file still
// decodes, to "".
TEST(LookupAsset, ExactKeysAndWholeStreamsOnly) {
  const AssetTable table = page_table();
  EXPECT_EQ(lookup_asset(table, "/index.html"), kIndex);
  EXPECT_EQ(lookup_asset(table, "/assets/frames/sport-01.webp.tmp"), "");
  for (const char* key : {"index.html", "/index.html/", "/INDEX.HTML", "//index.html", "/", "", "/assets/broken.png"})
    EXPECT_EQ(lookup_asset(table, key), std::nullopt) << key;

  // A stored value counts only if it is exactly one whole stream. A cut-off end, a byte after the
  // end, two streams back to back and an empty value all give nullopt.
  const std::string stream = br(kScript);
  const AssetTable damaged({
      {"/whole", stream},
      {"/truncated", stream.substr(0, stream.size() - 3)},
      {"/trailing", stream + "x"},
      {"/two-streams", stream + stream},
      {"/empty", ""},
  });
  EXPECT_EQ(lookup_asset(damaged, "/whole"), kScript);
  for (const char* key : {"/truncated", "/trailing", "/two-streams", "/empty"})
    EXPECT_EQ(lookup_asset(damaged, key), std::nullopt) << key;
}

// A compiled table records each file's size: a stream that gives another size is not the file.
TEST(LookupAsset, CompiledRowsMustDecodeToTheirRecordedSize) {
  // blob holds the index stream at offset 0, then the same script stream twice. Each row gives its
  // key, the key's hash, an offset into blob, a stream length and a recorded size. Both script
  // rows point at a valid stream but record one byte more or one byte less than kScript really
  // has.
  const std::string index = br(kIndex), script = br(kScript);
  const std::string blob = index + script + script;
  const AssetIndexRow rows[] = {
      {"/assets/longer.js", asset_key_hash("/assets/longer.js"), index.size(), script.size(), kScript.size() + 1},
      {"/assets/shorter.js", asset_key_hash("/assets/shorter.js"), index.size() + script.size(), script.size(), kScript.size() - 1},
      {"/index.html", asset_key_hash("/index.html"), 0, index.size(), kIndex.size()},
  };
  // Slots are built from the three rows; the table then reads blob through them without copying
  // rows into entries.
  const auto slots = build_asset_slots(rows, 3);
  const AssetTable table(AssetTableData{blob.data(), rows, 3, slots.data(), slots.size(), nullptr, 0});
  EXPECT_EQ(lookup_asset(table, "/index.html"), kIndex);
  EXPECT_EQ(lookup_asset(table, "/assets/longer.js"), std::nullopt);
  EXPECT_EQ(lookup_asset(table, "/assets/shorter.js"), std::nullopt);
  // A row refused for its size falls back to the page, just like a missing key.
  expect_page_answer(answer_app_request(table, kOrigin + "/assets/shorter.js"), kIndex, "text/html", "shorter");
}

// Stored values of random bytes: each either decodes or counts as missing, and the page answers.
TEST(LookupAsset, RandomStoredValuesNeverBreakAnAnswer) {
  // Each value is 1 to 300 random bytes; any value may happen to decode.
  std::mt19937 random(404);
  std::vector<std::string> values;
  for (int n = 0; n < 200; ++n) {
    std::string bytes(1 + random() % 300, '\0');
    for (auto& b : bytes) b = static_cast<char>(random() & 0xFF);
    values.push_back(bytes);
  }
  std::vector<AssetEntry> rows;
  const std::string index = br(kIndex);
  rows.push_back({"/index.html", index});
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < values.size(); ++i) keys.push_back("/assets/r" + std::to_string(i) + ".png");
  for (std::size_t i = 0; i < values.size(); ++i) rows.push_back({keys[i], values[i]});
  const AssetTable table(rows);
  for (const auto& key : keys) {
    const AppResponse r = answer_app_request(table, kOrigin + key);
    EXPECT_EQ(r.status, 200) << key;
    // Only values that fail to decode are checked for the page body; a value that decodes may be
    // served as itself, so its body is not checked.
    if (!lookup_asset(table, key)) {
      EXPECT_TRUE(r.body == kIndex) << key;
    }
  }
}

// Three million bytes drawn from four letters. The test checks that every byte comes back, not
// only a first part of the output.
TEST(LookupAsset, LargeFilesDecodeInFull) {
  std::string big;
  std::mt19937 random(7);
  for (int i = 0; i < 3'000'000; ++i) big.push_back(static_cast<char>('a' + random() % 4));
  const std::string stream = br(big);
  const AssetTable table({{"/big.bin", stream}, {"/index.html", br(kIndex)}});
  const auto found = lookup_asset(table, "/big.bin");
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(*found == big);
}

// Two rows with one key leave one row holding the later value.
TEST(AssetTable, LaterRowOfOneKeyWins) {
  const AssetTable table({{"/a.txt", br("first")}, {"/a.txt", br("second")}});
  EXPECT_EQ(lookup_asset(table, "/a.txt"), "second");
  EXPECT_EQ(iterate_assets(table).size(), 1u);
}

// Strict less-than between neighbours proves both byte order and no duplicates among the 14 keys.
// Keys compare as unsigned bytes, so "/assets/broken.png" comes first and the key starting with
// byte 0xEF sorts after the ASCII names.
TEST(AssetTable, IteratesRowsInKeyOrder) {
  const AssetTable table = page_table();
  const auto rows = iterate_assets(table);
  ASSERT_EQ(rows.size(), 14u);
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].key, rows[i].key);
  EXPECT_EQ(rows.front().key, "/assets/broken.png");
  EXPECT_EQ(rows.front().brotli, "this is not a Brotli stream");
  // broken.png is the one row that never decodes; every other row must.
  for (const auto& row : rows) {
    if (row.key == "/assets/broken.png") continue;
    EXPECT_TRUE(lookup_asset(table, row.key).has_value()) << row.key;
  }
}

// The moved-from table still answers: it finds nothing, and with no page its request answer is
// 500.
TEST(AssetTable, MovedTableKeepsItsRows) {
  AssetTable first = page_table();
  AssetTable second = std::move(first);
  EXPECT_EQ(lookup_asset(second, "/index.html"), kIndex);
  EXPECT_EQ(lookup_asset(first, "/index.html"), std::nullopt);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(answer_app_request(first, kOrigin).status, 500);
}

// script_hash_source gives "'sha256-", the base64 of the digest and a closing quote: 8 + 44 + 1 =
// 53 characters.
TEST(ScriptHashes, OnePerScriptInKeyOrder) {
  const std::string empty_sha = "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='";
  const std::string abc_sha = "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='";
  EXPECT_EQ(script_hash_source(""), empty_sha);
  EXPECT_EQ(script_hash_source("abc"), abc_sha);
  EXPECT_EQ(script_hash_source("abc").size(), 53u);

  const AssetTable table({
      {"/index.html", br(kIndex)},
      {"/assets/z-chunk.js", br("")},
      {"/assets/a-entry.js", br("abc")},
      {"/assets/a-entry.js.map", br("{}")},
      {"/assets/style.css", br("abc")},
  });
  // Only ".js" keys are hashed, not ".js.map" or ".css". They come in key order, so "a-entry"
  // ("abc") comes before "z-chunk" (empty). The list is the same whatever page is named, even an
  // unknown or empty one.
  for (const char* page : {"/index.html", "/other.html", ""}) {
    const auto hashes = asset_script_hashes(table, page);
    ASSERT_EQ(hashes.size(), 2u);
    EXPECT_EQ(hashes[0].kind, ScriptHashKind::Script);
    EXPECT_EQ(hashes[0].text, abc_sha);
    EXPECT_EQ(hashes[1].text, empty_sha);
  }
}

// Each ill-formed subsequence gets its own U+FFFD. C0 can never start a character, so "\xC0\xAF"
// gives two. The surrogate "\xED\xA0\x80" gives three, and F4 90 beyond U+10FFFF gives four. A
// valid prefix that is cut short, such as "\xE2\x82", gives only one.
TEST(TextDecode, ReplacesEachIllFormedSubsequence) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xF0\x9F\x8C\xB8", "\xF0\x9F\x8C\xB8"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xE2\x82", "\xEF\xBF\xBD"},
      {"\xE2\x82" "x", "\xEF\xBF\xBD" "x"},
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF0\x9F\x8C", "\xEF\xBF\xBD"},
      {"\0"s, "\0"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_lossy(c.in), c.out) << c.in;
    // is_utf8 is true exactly when the lossy decode changes nothing.
    EXPECT_EQ(is_utf8(c.in), c.in == c.out) << c.in;
  }
  // Escapes are read in either case. A lone decoded byte such as E9 is not UTF-8 and becomes
  // U+FFFD, and a "%" at the end is kept as is.
  EXPECT_EQ(percent_decode_lossy("a%2Fb%2fc%41%e9%"), "a/b/cA\xEF\xBF\xBD%");
  // Malformed escapes, "%zz" and a "%4" cut short, are kept literally, while the valid pair C3 A9
  // stays é.
  EXPECT_EQ(percent_decode_lossy("%C3%A9%zz%4"), "\xC3\xA9%zz%4");
}

}  // namespace
