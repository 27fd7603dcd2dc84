// Bytes staged beside a call: mapped only from a sealed memory file, taken once by the view that
// staged them, forgotten when old or when their view goes, bounded; and a call naming them
// passes every check of the bridge before they become its body.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <sstream>

#include <gtest/gtest.h>

#include "src/shell/bridge.hpp"
#include "tests/host/main_queue.hpp"
#include "src/shell/bridge_request.hpp"
#include "src/shell/staged_bodies.hpp"

using namespace kadrelle::shell;
using kadrelle::platform::SealedBytes;

namespace {

constexpr unsigned kAllSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

// A memory file holding `bytes`, with `seals` added, as the page process makes it.
int memory_file(const std::string& bytes, unsigned seals = kAllSeals) {
  const int fd = memfd_create("test-body", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  if (seals) {
    EXPECT_EQ(fcntl(fd, F_ADD_SEALS, seals), 0);
  }
  return fd;
}

StagedBodies::Staged sealed(const std::string& bytes) {
  auto mapped = SealedBytes::map(memory_file(bytes), 1 << 20);
  EXPECT_TRUE(mapped) << mapped.error();
  return mapped ? mapped.value() : nullptr;
}

std::string text_of(const SealedBytes& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

struct FakeClock {
  std::chrono::steady_clock::time_point now{};
  StagedBodies::Clock clock() {
    return [this] { return now; };
  }
};

constexpr const char* kUnknown = "invalid body: the staged bytes are unknown, used or expired";

}  // namespace

TEST(SealedBytes, MapsOnlyAMemoryFileSealedAgainstChange) {
  auto good = SealedBytes::map(memory_file("hello"), 16);
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(text_of(*good.value()), "hello");

  char regular[] = "/tmp/kadrelle-sealed-XXXXXX";
  const int file = mkstemp(regular);
  ASSERT_GE(file, 0);
  ASSERT_EQ(write(file, "hello", 5), 5);
  unlink(regular);
  const struct {
    const char* what;
    int fd;
    std::size_t limit;
    std::string refusal;
  } cases[] = {
      {"no seals", memory_file("hello", 0), 16, "not a sealed memory file"},
      {"could still shrink", memory_file("hello", F_SEAL_GROW | F_SEAL_WRITE), 16, "not a sealed memory file"},
      {"could still be written", memory_file("hello", F_SEAL_GROW | F_SEAL_SHRINK), 16, "not a sealed memory file"},
      {"an ordinary file", file, 16, "not a sealed memory file"},
      {"empty", memory_file(""), 16, "no bytes"},
      {"over the limit", memory_file("hello"), 4, "body too large for the bridge: 5 bytes"},
      {"no descriptor", -1, 16, "no memory file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto mapped = SealedBytes::map(c.fd, c.limit);
    ASSERT_FALSE(mapped);
    EXPECT_EQ(mapped.error(), c.refusal);
    if (c.fd >= 0) {
      EXPECT_EQ(fcntl(c.fd, F_GETFD), -1);  // closed either way
    }
  }
}

TEST(StagedBodies, ATokenIsTakenOnceAndOnlyByItsView) {
  StagedBodies store;
  auto token = store.stage(7, sealed("abc"));
  ASSERT_TRUE(token) << token.error();
  EXPECT_EQ(token.value().size(), 32u);
  EXPECT_NE(store.stage(7, sealed("abc")).value(), token.value());

  auto taken = store.take(7, token.value());
  ASSERT_TRUE(taken) << taken.error();
  EXPECT_EQ(text_of(*taken.value()), "abc");
  auto again = store.take(7, token.value());
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error(), kUnknown);

  // Another view's token is refused with the same text, and spent: its view cannot take it after.
  auto other = store.stage(7, sealed("xyz")).value();
  EXPECT_EQ(store.take(8, other).error(), kUnknown);
  EXPECT_FALSE(store.take(7, other));
  EXPECT_EQ(store.take(7, "no-such-token").error(), kUnknown);
  EXPECT_EQ(store.stage(0, sealed("abc")).error(), "no view to stage bytes for");
}

TEST(StagedBodies, ForgetsOldBytesReleasedOnesAndThoseOfAViewThatWent) {
  FakeClock time;
  StagedLimits limits;
  limits.keep = std::chrono::seconds(30);
  StagedBodies store(limits, time.clock());
  const auto old = store.stage(1, sealed("old")).value();
  time.now += std::chrono::seconds(20);
  const auto young = store.stage(1, sealed("young")).value();
  time.now += std::chrono::seconds(11);
  EXPECT_EQ(store.take(1, old).error(), kUnknown);
  EXPECT_TRUE(store.take(1, young));

  const auto mine = store.stage(1, sealed("a")).value();
  const auto theirs = store.stage(2, sealed("b")).value();
  store.release(2, mine);  // only the staging view's release counts
  EXPECT_EQ(store.staged_count(), 2u);
  store.release(1, mine);
  EXPECT_EQ(store.take(1, mine).error(), kUnknown);
  store.view_gone(2);
  EXPECT_EQ(store.take(2, theirs).error(), kUnknown);
  EXPECT_EQ(store.staged_count(), 0u);
  EXPECT_EQ(store.staged_bytes(), 0u);
}

TEST(StagedBodies, IsBoundedInNumberAndBytesWithoutPushingAnyOut) {
  StagedLimits limits;
  limits.max_bodies = 2;
  limits.max_bytes = 10;
  StagedBodies store(limits);
  const auto first = store.stage(1, sealed("12345")).value();
  EXPECT_EQ(store.stage(1, sealed("123456")).error(), "too many staged bytes");
  const auto second = store.stage(1, sealed("12345")).value();
  EXPECT_EQ(store.stage(1, sealed("1")).error(), "too many staged bodies");
  EXPECT_EQ(store.staged_bytes(), 10u);
  EXPECT_TRUE(store.take(1, first));
  EXPECT_TRUE(store.take(1, second));
  EXPECT_TRUE(store.stage(1, sealed("1234567890")));
}

namespace {

constexpr const char* kKey = "rA)3x=Vk&C9<pZ1^w{Lq";

using kadrelle::shell::test_support::MainQueue;

class Recorder final : public Module {
 public:
  std::string_view name() const override { return "probe"; }
  std::set<std::string, std::less<>> commands() const override { return {"run"}; }
  CommandResult run(CommandCall& call) override {
    const InvokeBody& b = take_body(call);
    body.assign(reinterpret_cast<const char*>(b.bytes()), b.size());
    staged_header_seen = call.headers.find(kStagedBodyHeader) != nullptr;
    ++runs;
    return CommandResult::success();
  }
  std::string body;
  bool staged_header_seen = false;
  int runs = 0;
};

// Records what kind of body the command saw.
class KindRecorder final : public Module {
 public:
  std::string_view name() const override { return "probe"; }
  std::set<std::string, std::less<>> commands() const override { return {"run"}; }
  CommandResult run(CommandCall& call) override {
    const InvokeBody& b = take_body(call);
    kind = b.kind;
    json = b.json;
    body.assign(reinterpret_cast<const char*>(b.bytes()), b.size());
    return CommandResult::success();
  }
  InvokeBody::Kind kind = InvokeBody::Kind::Malformed;
  Json json;
  std::string body;
};

Gate probe_gate() {
  return [](const kadrelle::context::CallSite& site, const Bridge&) {
    GateAnswer a;
    if (!site.origin.remote && site.command == "plugin:probe|run") {
      a.admitted = true;
      a.module = "probe";
      a.command = "run";
    } else {
      a.refusal = "Command " + std::string(site.command) + " not allowed by ACL";
    }
    return a;
  };
}

struct StagedCall {
  std::string token;
  std::string length = "5";
  std::string key = kKey;
  std::string command = "plugin:probe|run";
  std::string type = "application/octet-stream";
  std::string origin = "kadrelle://localhost";
  std::uint64_t view = 3;
  bool part = false;
};

IncomingCall staged_call(const StagedCall& c) {
  IncomingCall call;
  call.command = c.command;
  call.headers.add("Kadrelle-Invoke-Key", c.key);
  call.headers.add("Origin", c.origin);
  call.headers.add("Content-Type", c.type);
  call.headers.add("kadrelle-body-length", c.length);
  call.headers.add(std::string(kStagedBodyHeader), c.token);
  if (c.part) {
    call.headers.add("kadrelle-part-call", "p");
    call.headers.add("kadrelle-part-index", "0");
    call.headers.add("kadrelle-part-count", "2");
    call.headers.add("kadrelle-part-total", "5");
  }
  call.view_uri = "kadrelle://localhost/index.html";
  call.window_label = call.webview_label = "main";
  call.view_id = c.view;
  return call;
}

}  // namespace

TEST(Bridge, ACallNamingStagedBytesRunsOnThemAfterEveryCheck) {
  std::ostringstream err;
  MainQueue main;
  auto bridge = std::make_shared<Bridge>(kKey, probe_gate(), main.poster(), err);
  auto probe = std::make_shared<Recorder>();
  bridge->add_module(probe);
  const auto stage = bridge_stage_handler(bridge);

  const auto staged = stage(3, "kadrelle://localhost/index.html", memory_file("hello"));
  ASSERT_TRUE(staged.ok) << staged.text;
  bool opened = false;
  const auto open = [&](std::size_t) {
    opened = true;
    return Bridge::BodySource([] { return InvokeBody::of_raw({}); });
  };
  std::optional<CommandResult> ran;
  EXPECT_EQ(bridge->receive_request(staged_call({staged.text}), open, [&](const CommandResult& r) { ran = r; }),
            Bridge::Fate::Dispatched);
  main.drain_one();
  ASSERT_TRUE(ran && ran->ok) << (ran ? ran->error : "");
  EXPECT_EQ(probe->body, "hello");
  EXPECT_FALSE(probe->staged_header_seen);
  EXPECT_FALSE(opened);  // the request's own body is never read

  // Each refusal is answered at once, runs nothing, opens nothing; a call without the key is
  // dropped and leaves the bytes staged, any other refusal lets them go.
  const struct {
    const char* what;
    StagedCall call;
    std::string refusal;  // empty: dropped
    bool spent;
  } cases[] = {
      {"used already", {staged.text}, kUnknown, true},
      {"unknown", {"0123456789abcdef0123456789abcdef"}, kUnknown, true},
      {"another view", {"", "5", kKey, "plugin:probe|run", "application/octet-stream", "kadrelle://localhost", 4}, kUnknown, true},
      {"another length", {"", "4"}, "invalid body: the staged bytes differ from the announced length", true},
      {"no key", {"", "5", "0000000000000000000x"}, "", false},
      {"refused command", {"", "5", kKey, "plugin:window|close"}, "Command plugin:window|close not allowed by ACL", true},
      {"remote caller", {"", "5", kKey, "plugin:probe|run", "application/octet-stream", "https://evil.example"},
       "Command plugin:probe|run not allowed by ACL", true},
      {"a form", {"", "5", kKey, "plugin:probe|run", "multipart/form-data; boundary=x"}, "invalid body: unexpected content type",
       true},
      {"with part headers", {"", "5", kKey, "plugin:probe|run", "application/octet-stream", "kadrelle://localhost", 3, true},
       "invalid body: staged bytes and parts in one call", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StagedCall call = c.call;
    std::string token = call.token;
    if (token.empty()) token = call.token = stage(3, "kadrelle://localhost/index.html", memory_file("hello")).text;
    std::optional<CommandResult> answer;
    const auto fate = bridge->receive_request(staged_call(call), open, [&](const CommandResult& r) { answer = r; });
    if (c.refusal.empty()) {
      EXPECT_EQ(fate, Bridge::Fate::Dropped);
      EXPECT_FALSE(answer);
    } else {
      EXPECT_EQ(fate, Bridge::Fate::Refused);
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->error, c.refusal);
    }
    EXPECT_EQ(probe->runs, 1);
    EXPECT_FALSE(opened);
    // Spent or not: the staging view's own proper call finds the bytes, or no longer does.
    std::optional<CommandResult> retry;
    bridge->receive_request(staged_call({token}), open, [&](const CommandResult& r) { retry = r; });
    if (c.spent) {
      ASSERT_TRUE(retry);
      EXPECT_EQ(retry->error, kUnknown);
    } else {
      main.drain_one();
      ASSERT_TRUE(retry && retry->ok);
      probe->runs = 1;
    }
  }
}

TEST(Bridge, OnlyAViewShowingAnAppPageStagesBytes) {
  std::ostringstream err;
  MainQueue main;
  auto bridge = std::make_shared<Bridge>(kKey, probe_gate(), main.poster(), err);
  bridge->add_module(std::make_shared<Recorder>());
  const auto stage = bridge_stage_handler(bridge);
  for (const char* page : {"https://evil.example/", "kadrelle://localhost.evil/", "about:blank", ""}) {
    SCOPED_TRACE(page);
    const int fd = memory_file("hello");
    const auto answer = stage(3, page, fd);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.text, "not an app page");
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
  }
  const auto unsealed = stage(3, "kadrelle://localhost/", memory_file("hello", 0));
  EXPECT_FALSE(unsealed.ok);
  EXPECT_EQ(unsealed.text, "not a sealed memory file");

  // A view that went takes its staged bytes with it.
  const auto staged = stage(3, "kadrelle://localhost/", memory_file("hello"));
  ASSERT_TRUE(staged.ok);
  bridge_view_gone(bridge)(3);
  std::optional<CommandResult> answer;
  bridge->receive_request(staged_call({staged.text}), {}, [&](const CommandResult& r) { answer = r; });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, kUnknown);
}

// Where the page process stages every body, the request's own body is never opened, whatever
// the call says of it: a Blob there would end the host as soon as it was read.
TEST(Bridge, WhereBodiesAreStagedTheRequestsOwnBodyIsNeverOpened) {
  std::ostringstream err;
  MainQueue main;
  auto bridge = std::make_shared<Bridge>(kKey, probe_gate(), main.poster(), err);
  auto probe = std::make_shared<KindRecorder>();
  bridge->add_module(probe);
  const auto stage = bridge_stage_handler(bridge);
  bool opened = false;
  const auto open = [&](std::size_t) {
    opened = true;
    return Bridge::BodySource([] { return InvokeBody::of_raw({1, 2, 3}); });
  };
  using Kind = InvokeBody::Kind;
  const struct {
    const char* what;
    std::string staged;  // bytes staged for the call, none when empty
    StagedCall call;
    std::string refusal;  // empty: runs; "(dropped)": never answered
    Kind kind = Kind::Malformed;
    std::string seen;  // the raw bytes, or the JSON value's text
  } cases[] = {
      {"raw bytes staged", "hello", {"", "5"}, "", Kind::Raw, "hello"},
      {"JSON staged", R"({"a":[1]})", {"", "9", kKey, "plugin:probe|run", "application/json"}, "", Kind::Json, R"({"a":[1]})"},
      {"a JSON array staged", "[1,258]", {"", "7", kKey, "plugin:probe|run", "application/json"}, "", Kind::JsonBytes, "\x01\x02"},
      {"no body, as JSON", "", {"", "0", kKey, "plugin:probe|run", "application/json"}, "", Kind::Json, "{}"},
      {"no body, raw", "", {"", "0"}, "", Kind::Raw, ""},
      {"raw bytes not staged", "", {"", "3"}, std::string(kStagedOnlyRefusal)},
      {"JSON not staged", "", {"", "2", kKey, "plugin:probe|run", "application/json"}, std::string(kStagedOnlyRefusal)},
      {"a part", "", {"", "3", kKey, "plugin:probe|run", "application/octet-stream", "kadrelle://localhost", 3, true},
       std::string(kStagedOnlyRefusal)},
      {"announced over 1 GiB", "", {"", "1073741825"}, "body too large for the bridge: 1073741825 bytes"},
      {"no length", "", {"", ""}, "invalid body: its length is not announced"},
      {"a form", "", {"", "3", kKey, "plugin:probe|run", "multipart/form-data; boundary=x"}, "invalid body: unexpected content type"},
      {"no key", "", {"", "3", "0000000000000000000x"}, "(dropped)"},
      {"refused command", "", {"", "3", kKey, "plugin:window|close"}, "Command plugin:window|close not allowed by ACL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StagedCall call = c.call;
    if (!c.staged.empty()) {
      const auto staged = stage(3, "kadrelle://localhost/index.html", memory_file(c.staged));
      ASSERT_TRUE(staged.ok) << staged.text;
      call.token = staged.text;
    }
    IncomingCall incoming = staged_call(call);
    if (call.token.empty()) incoming.headers = incoming.headers.without(kStagedBodyHeader);
    if (call.length.empty()) incoming.headers = incoming.headers.without(kBodyLengthHeader);
    incoming.bodies_staged = true;
    std::optional<CommandResult> answer;
    const auto fate = bridge->receive_request(std::move(incoming), open, [&](const CommandResult& r) { answer = r; });
    EXPECT_FALSE(opened);
    if (c.refusal == "(dropped)") {
      EXPECT_EQ(fate, Bridge::Fate::Dropped);
      EXPECT_FALSE(answer);
    } else if (!c.refusal.empty()) {
      EXPECT_EQ(fate, Bridge::Fate::Refused);
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->error, c.refusal);
    } else {
      EXPECT_EQ(fate, Bridge::Fate::Dispatched);
      main.drain_one();
      ASSERT_TRUE(answer && answer->ok) << (answer ? answer->error : "");
      EXPECT_EQ(probe->kind, c.kind);
      EXPECT_EQ(c.kind == Kind::Json ? probe->json.dump() : probe->body, c.seen);
    }
  }
}
