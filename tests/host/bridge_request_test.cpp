// The command key and the announced body length, read from a page call before any check.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/shell/bridge.hpp"
#include "src/shell/bridge_request.hpp"

namespace {

using namespace kadrelle::shell;

TEST(BridgeRequest, CommandKeyIsThePathDecodedWithoutQueryOrFragment) {
  struct Case {
    const char* uri;
    const char* command;
  };
  const Case cases[] = {
      {"kadrelle-ipc://localhost/plugin%3Afs%7Cwrite_file", "plugin:fs|write_file"},
      {"kadrelle-ipc://localhost/plugin:app|version", "plugin:app|version"},
      {"kadrelle-ipc://localhost/plugin%3Aapp%7Cversion?x=1#y", "plugin:app|version"},
      {"kadrelle-ipc://localhost/plugin%3Aapp%7Cversion%3Fx", "plugin:app|version?x"},
      {"kadrelle-ipc://localhost/a%2Fb", "a/b"},
      {"kadrelle-ipc://localhost/%zz%4", "%zz%4"},
      {"kadrelle-ipc://localhost/", ""},
      // Another origin keeps its whole text, which names no command the authority admits.
      {"kadrelle-ipc://localhost.evil/plugin%3Aapp%7Cversion", "kadrelle-ipc://localhost.evil/plugin:app|version"},
      {"kadrelle-ipc://localhost", "kadrelle-ipc://localhost"},
      {"", ""},
  };
  // The URI is streamed with a failure so the failing case can be told apart.
  for (const auto& c : cases) EXPECT_EQ(command_of(c.uri), c.command) << c.uri;
}

// Only plain decimal digits count, one to fifteen of them, with leading zeros allowed ("0012" is
// 12). A sixteenth digit, a sign, a space on either side, hex, an exponent, empty text and a
// missing header all give no length.
TEST(BridgeRequest, AnnouncedLengthIsOneToFifteenDigitsAndNothingElse) {
  struct Case {
    std::optional<std::string> header;
    std::optional<std::size_t> length;
  };
  const Case cases[] = {
      {"0", 0},
      {"2", 2},
      {"0012", 12},
      {"999999999999999", 999999999999999},
      {"1000000000000000", std::nullopt},  // 16 digits
      {"", std::nullopt},
      {" 2", std::nullopt},
      {"2 ", std::nullopt},
      {"+2", std::nullopt},
      {"-1", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    Headers headers;
    headers.add("Content-Type", "application/octet-stream");
    // The header is added only when the case has one, so the last case tests a missing header
    // rather than an empty one.
    if (c.header) headers.add("Kadrelle-Body-Length", *c.header);
    EXPECT_EQ(announced_length(headers), c.length) << c.header.value_or("(none)");
  }
}

// Successes answer 200 with JSON, and a lone invalid UTF-8 byte in a string comes out as U+FFFD
// (bytes EF BF BD). Byte results go out as octet-stream unchanged, zero bytes included, and
// failures as 400 plain text. Every answer carries exactly one header, naming the app origin for
// CORS.
TEST(BridgeRequest, AnswerIsJsonBytesOrTheFailureText) {
  struct Case {
    CommandResult result;
    int status;
    std::string content_type, body;
  };
  const Case cases[] = {
      {CommandResult::success("1.7.3"), 200, "application/json", "\"1.7.3\""},
      {CommandResult::success(nullptr), 200, "application/json", "null"},
      {CommandResult::success(Json{{"a", "\xC3"}}), 200, "application/json", "{\"a\":\"\xEF\xBF\xBD\"}"},
      {CommandResult::success_bytes({0, 0xFF, 'x'}), 200, "application/octet-stream", std::string("\0\xFFx", 3)},
      {CommandResult::failure("Command plugin:fs|remove not allowed by ACL"), 400, "text/plain; charset=utf-8",
       "Command plugin:fs|remove not allowed by ACL"},
  };
  for (const auto& c : cases) {
    const auto r = bridge_response(c.result);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.content_type, c.content_type);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.headers, (std::vector<std::pair<std::string, std::string>>{
                             {"Access-Control-Allow-Origin", "kadrelle://localhost"}}));
  }
}

}  // namespace
