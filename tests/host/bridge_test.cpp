// The bridge's order of checks and where each step runs.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "src/shell/bridge.hpp"
#include "tests/host/main_queue.hpp"
#include "src/shell/builtin_modules.hpp"
#include "src/plugins/dialog_plugin.hpp"
#include "src/plugins/file_access_scope.hpp"
#include "src/plugins/fs_plugin.hpp"
#include "src/shell/plugin.hpp"

using namespace kadrelle::shell;

namespace {

// This run's invoke key. Calls must carry it in the key header, and tests check that no run of
// four of its bytes ever reaches the error stream.
constexpr const char* kKey = "rA)3x=Vk&C9<pZ1^w{Lq";

using kadrelle::shell::test_support::MainQueue;

// One call as the gate was asked about it, so tests can check whether the authority was consulted
// and how the caller was classed.
struct SeenCall {
  std::string command;
  bool remote;
  std::string url;
};

// Admits a fixed list for local callers, like the real authority does for its keys.
Gate test_gate(std::vector<SeenCall>& seen) {
  // Every call the gate is asked about is recorded first, so a refused call is still counted.
  return [&seen](const kadrelle::context::CallSite& site, const Bridge&) {
    seen.push_back({std::string(site.command), site.origin.remote, site.origin.url});
    GateAnswer a;
    const std::string cmd(site.command);
    // Only these three commands, and only from a local caller, are admitted. Everything else gets
    // the same ACL refusal text the real authority uses.
    if (!site.origin.remote && (cmd == "plugin:app|version" || cmd == "plugin:tray|new" || cmd == "plugin:probe|run")) {
      a.admitted = true;
      const auto bar = cmd.find('|');
      // The module name sits between the seven characters of "plugin:" and the bar, so
      // "plugin:tray|new" gives module "tray" and command "new".
      a.module = cmd.substr(7, bar - 7);
      a.command = cmd.substr(bar + 1);
    } else {
      a.refusal = "Command " + cmd + " not allowed by ACL";
    }
    return a;
  };
}

// A built-in module by its name, as the application registers it.
std::shared_ptr<Module> builtin_module(std::string_view name) {
  // A fresh set of built-in modules is made on each call, and the first one with the name is
  // returned. A missing name fails the test and yields null.
  for (auto& m : make_builtin_modules({}))
    if (m->name() == name) return m;
  ADD_FAILURE() << "no built-in module " << name;
  return nullptr;
}

// Records where and with what it ran.
class ProbeModule final : public Module {
 public:
  std::string_view name() const override { return "probe"; }
  std::set<std::string, std::less<>> commands() const override { return {"run"}; }
  // Records the running thread, the headers it was given and a copy of the body, so tests can see
  // where dispatch ran and what reached the module.
  CommandResult run(CommandCall& call) override {
    thread = std::this_thread::get_id();
    headers = call.headers;
    const InvokeBody& b = take_body(call);
    body.assign(b.bytes(), b.bytes() + b.size());
    return CommandResult::success(Json{{"ran", call.command}});
  }
  std::thread::id thread;
  Headers headers;
  Bytes body;
};

// A call that passes every check before the gate. It has the key (left out when key is null), a
// local Origin and Referer, and a JSON body announced as two bytes. Its "path" header is
// percent-encoded, and tests expect modules to get it that way.
IncomingCall incoming(const std::string& command, const char* key = kKey) {
  IncomingCall call;
  call.command = command;
  if (key) call.headers.add("Kadrelle-Invoke-Key", key);
  call.headers.add("Origin", "kadrelle://localhost");
  call.headers.add("Referer", "kadrelle://localhost/index.html");
  call.headers.add("path", "%2Ftmp%2Fx");
  call.headers.add("Content-Type", "application/json");
  call.headers.add("kadrelle-body-length", "2");
  call.view_uri = "kadrelle://localhost/index.html";
  call.window_label = "main";
  call.webview_label = "main";
  return call;
}

// Whether `line` shows the secret or any run of four of its bytes (a cut or masked copy).
bool shows_part_of(const std::string& line, std::string_view secret) {
  // Secrets under four bytes are searched whole. Longer ones are searched in every four-byte
  // window, so "abcdef" is checked as "abcd", "bcde" and "cdef".
  if (secret.size() < 4) return line.find(secret) != std::string::npos;
  for (size_t i = 0; i + 4 <= secret.size(); ++i)
    if (line.find(secret.substr(i, 4)) != std::string::npos) return true;
  return false;
}

}  // namespace

// A missing, empty, short or wrong key of the right length is dropped before anything else is
// touched: the gate, the body reader, the workers and the main queue. It leaves exactly one error
// line, which shows neither the expected key nor the one sent.
TEST(Bridge, DropsACallWithoutThisRunsKeyBeforeAnythingElse) {
  // It has the expected key's length, so it must be refused on its bytes and not only on its size.
  const std::string wrong_same_length = "0000000000000000000x";
  for (const char* key : {static_cast<const char*>(nullptr), "", "short", wrong_same_length.c_str()}) {
    SCOPED_TRACE(key ? key : "(none)");
    std::vector<SeenCall> seen;
    std::ostringstream err;
    MainQueue main;
    Bridge bridge(kKey, test_gate(seen), main.poster(), err);
    bool body_read = false, answered = false;
    const auto fate = bridge.receive(
        incoming("plugin:app|version", key), [&] { body_read = true; return InvokeBody{}; },
        [&](const CommandResult&) { answered = true; });
    EXPECT_EQ(fate, Bridge::Fate::Dropped);
    EXPECT_TRUE(seen.empty());  // the authority is not even asked
    EXPECT_FALSE(body_read);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(bridge.workers_started());
    EXPECT_EQ(main.pending(), 0u);
    const std::string line = err.str();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_FALSE(shows_part_of(line, kKey)) << line;
    // The empty key is skipped because an empty string is found in every line.
    if (key && *key) {
      EXPECT_FALSE(shows_part_of(line, key)) << line;
    }
  }
}

// A call is local only when the view is on the app origin with no port, and its Origin header also
// is (or, without one, its Referer). With neither header, the call counts as remote. The URL
// recorded is the one that fell outside the origin, or the view when neither header is present.
TEST(Bridge, ACallerOutsideTheAppOriginIsRemote) {
  struct Case {
    std::string view, origin, referer;
    bool remote;
    std::string url;
  } cases[] = {
      {"kadrelle://localhost/index.html", "kadrelle://localhost", "kadrelle://localhost/index.html", false, ""},
      {"http://127.0.0.1:8000/", "kadrelle://localhost", "kadrelle://localhost/", true, "http://127.0.0.1:8000/"},
      {"kadrelle://localhost/index.html", "null", "", true, "null"},
      {"kadrelle://localhost/index.html", "http://evil.example", "", true, "http://evil.example"},
      {"kadrelle://localhost/index.html", "", "kadrelle://localhost.evil/x", true, "kadrelle://localhost.evil/x"},
      {"kadrelle://localhost:81/index.html", "kadrelle://localhost", "", true, "kadrelle://localhost:81/index.html"},
      {"kadrelle://localhost/index.html", "", "", true, "kadrelle://localhost/index.html"},  // nothing says who sent it
      {"kadrelle://localhost/index.html", "", "kadrelle://localhost/index.html#x", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view + " | " + c.origin + " | " + c.referer);
    std::vector<SeenCall> seen;
    std::ostringstream err;
    MainQueue main;
    Bridge bridge(kKey, test_gate(seen), main.poster(), err);
    IncomingCall call;
    call.command = "plugin:app|version";
    call.headers.add(std::string(kInvokeKeyHeader), kKey);
    call.headers.add("Content-Type", "application/json");
    call.headers.add("kadrelle-body-length", "0");
    if (!c.origin.empty()) call.headers.add("Origin", c.origin);
    if (!c.referer.empty()) call.headers.add("Referer", c.referer);
    call.view_uri = c.view;
    call.window_label = call.webview_label = "main";
    std::optional<CommandResult> answer;
    // The app module is registered so that local calls have something to answer them.
    bridge.add_module(builtin_module("app"));
    const auto fate = bridge.receive(std::move(call), [] { return InvokeBody{}; },
                                     [&](const CommandResult& r) { answer = r; });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].remote, c.remote);
    if (c.remote) {
      EXPECT_EQ(seen[0].url, c.url);
    }
    // Remote calls are refused by the gate and answered inside receive. Local ones are dispatched,
    // and their answer only arrives once the main queue runs its completion.
    if (c.remote) {
      EXPECT_EQ(fate, Bridge::Fate::Refused);
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->error, "Command plugin:app|version not allowed by ACL");
    } else {
      main.drain_one();
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->value, "1.7.3");
    }
    // Neither an origin refusal nor a dispatch writes to the error stream.
    EXPECT_TRUE(err.str().empty());
  }
}

// Three outcomes, in order: a gate refusal answered before any body is read; an admitted call for
// an unregistered module; and a dispatched call that runs on a worker.
TEST(Bridge, RefusalsAreAnsweredAtOnceAndAdmittedCallsRunOnAWorker) {
  std::vector<SeenCall> seen;
  std::ostringstream err;
  MainQueue main;
  Bridge bridge(kKey, test_gate(seen), main.poster(), err);
  auto probe = std::make_shared<ProbeModule>();
  bridge.add_module(probe);

  std::optional<CommandResult> refused;
  bool body_read = false;
  EXPECT_EQ(bridge.receive(incoming("plugin:dialog|message"), [&] { body_read = true; return InvokeBody{}; },
                           [&](const CommandResult& r) { refused = r; }),
            Bridge::Fate::Refused);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error, "Command plugin:dialog|message not allowed by ACL");
  EXPECT_FALSE(body_read);
  EXPECT_FALSE(bridge.workers_started());  // created on the first command that runs

  std::optional<CommandResult> tray;
  bridge.receive(incoming("plugin:tray|new"), [] { return InvokeBody{}; }, [&](const CommandResult& r) { tray = r; });
  // The tray answer is there without draining the main queue, so an admitted call whose module is
  // not registered is answered inside receive.
  ASSERT_TRUE(tray);
  EXPECT_EQ(tray->error, "plugin tray not found");

  std::optional<CommandResult> ran;
  std::thread::id body_thread;
  // The body reader returns two raw bytes and records which thread it ran on.
  EXPECT_EQ(bridge.receive(incoming("plugin:probe|run"),
                           [&] { body_thread = std::this_thread::get_id(); return InvokeBody::of_raw({7, 8}); },
                           [&](const CommandResult& r) { ran = r; }),
            Bridge::Fate::Dispatched);
  EXPECT_TRUE(bridge.workers_started());
  EXPECT_FALSE(ran);  // only through the main loop
  main.drain_one();
  ASSERT_TRUE(ran);
  EXPECT_EQ(ran->value, (Json{{"ran", "run"}}));
  // The module ran on a thread other than the test's, and that thread also read the body.
  EXPECT_NE(probe->thread, std::this_thread::get_id());
  EXPECT_EQ(body_thread, probe->thread);  // the body is read on the worker too
  EXPECT_EQ(probe->body, (Bytes{7, 8}));
  // The key header is stripped before the module sees the headers, while others such as "path"
  // pass through still encoded.
  EXPECT_EQ(probe->headers.find(kInvokeKeyHeader), nullptr);  // modules never see the key
  ASSERT_NE(probe->headers.find("path"), nullptr);
  EXPECT_EQ(*probe->headers.find("path"), "%2Ftmp%2Fx");
}

// A module known by its name, answering with a tag of its own.
class NamedModule final : public Module {
 public:
  NamedModule(std::string name, std::string tag) : name_(std::move(name)), tag_(std::move(tag)) {}
  std::string_view name() const override { return name_; }
  std::set<std::string, std::less<>> commands() const override { return {"run"}; }
  CommandResult run(CommandCall&) override { return CommandResult::success(tag_); }

 private:
  // Used both to look the module up and to tell which registration answered.
  std::string name_, tag_;
};

// Re-adding "a" replaces the earlier module in its original slot, so modules() still lists b, a,
// c. find_module returns the newer one, and an unregistered name gives null.
TEST(Bridge, KeepsTheRegistrationOrderAndReplacesByName) {
  std::ostringstream err;
  MainQueue main;
  std::vector<SeenCall> seen;
  Bridge bridge(kKey, test_gate(seen), main.poster(), err);
  for (const char* name : {"b", "a", "c"}) bridge.add_module(std::make_shared<NamedModule>(name, name));
  bridge.add_module(std::make_shared<NamedModule>("a", "second a"));
  std::vector<std::string> names;
  for (const auto& m : bridge.modules()) names.emplace_back(m->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));  // replaced where it stood
  CommandCall call;
  call.command = "run";
  ASSERT_NE(bridge.find_module("a"), nullptr);
  // The module is run directly, without the gate or a worker, to see which registration is held.
  EXPECT_EQ(bridge.find_module("a")->run(call).value, "second a");
  EXPECT_EQ(bridge.find_module("tray"), nullptr);
}

// The app module answers its three commands straight from its information, with no bridge
// involved.
TEST(Bridge, AppModuleAnswersFromItsInformation) {
  const auto app = builtin_module("app");
  ASSERT_NE(app, nullptr);
  CommandCall call;
  for (const auto& [command, answer] : std::vector<std::pair<std::string, std::string>>{
           {"version", "1.7.3"}, {"name", "KADRELLE"}, {"identifier", "com.zelmoran.lumivetimage"}}) {
    call.command = command;
    EXPECT_EQ(app->run(call).value, answer);
  }
}

// A JSON content type parses the body: broken text gives Malformed and no bytes give an empty
// object. Octet-stream, or no content type at all (a null pointer), keeps the bytes raw even when
// they look like JSON.
TEST(Bridge, BodiesByContentType) {
  const std::string json = "application/json", octets = "application/octet-stream";
  const std::string text = R"({"options":{"defaultPath":"a.png"}})";
  InvokeBody b = decode_body(&json, Bytes(text.begin(), text.end()));
  EXPECT_EQ(b.kind, InvokeBody::Kind::Json);
  EXPECT_EQ(b.json["options"]["defaultPath"], "a.png");
  EXPECT_EQ(decode_body(&json, Bytes{'{', 'x'}).kind, InvokeBody::Kind::Malformed);
  EXPECT_EQ(decode_body(&json, {}).json, Json::object());
  b = decode_body(&octets, Bytes{'[', '1', ']'});
  EXPECT_EQ(b.kind, InvokeBody::Kind::Raw);
  EXPECT_EQ(b.raw.size(), 3u);
  EXPECT_EQ(decode_body(nullptr, {1}).kind, InvokeBody::Kind::Raw);
}

TEST(BridgeScript, CarriesTheKeyOnlyInsideItsClosure) {
  const std::string script = bridge_init_script(kKey);
  // The script file's function called at once with this start's values: the key's bytes stand
  // exactly once, in that call's argument, so no global and no second copy a page could read.
  ASSERT_EQ(script.rfind("(// @ts-check\n", 0), 0u);
  // The last "\n)({" marks where the function ends and its call's argument object begins.
  const size_t call = script.rfind("\n)({");
  ASSERT_NE(call, std::string::npos);
  const size_t at = script.find(kKey);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(script.find(kKey, at + 1), std::string::npos);
  // The only copy of the key lies after that point, inside the argument.
  EXPECT_GT(at, call);
  // The argument starts three characters past the newline, at "{", and ends before the last three
  // characters, the ");\n" checked next.
  const Json settings = Json::parse(script.substr(call + 3, script.size() - call - 3 - 3));
  EXPECT_EQ(script.substr(script.size() - 3), ");\n");
  EXPECT_EQ(settings["key"], kKey);
  EXPECT_EQ(settings["keyHeader"], "kadrelle-invoke-key");
  EXPECT_EQ(settings["base"], "kadrelle-ipc://localhost/");
  EXPECT_EQ(settings["commitIndex"], "commit");
  EXPECT_EQ(settings["partHeaders"].size(), 4u);
  EXPECT_NE(script.find("__KADRELLE_HOST__"), std::string::npos);
  EXPECT_NE(script.find("__KADRELLE_BRIDGE__"), std::string::npos);
}

// The real authority in front of the real modules: every answer text of the dispatch.
TEST(Bridge, AnswersThroughTheCommandAuthority) {
  // The real authority is built from the built-in permission manifests and the resolved
  // capability; value() requires that capability to resolve.
  auto authority = std::make_shared<const kadrelle::context::SharedCommandAuthority>(
      kadrelle::context::build_command_authority(kadrelle::context::build_permission_manifests(),
                                                 kadrelle::context::build_resolved_capability().value()));
  std::ostringstream err;
  MainQueue main;
  Bridge bridge(kKey, make_authority_gate(authority), main.poster(), err);
  // Built-in, channel, dialog and fs modules are registered. The last two share one file scope and
  // are initialised with a null argument first.
  for (auto& m : make_builtin_modules({})) bridge.add_module(m);
  bridge.add_module(make_channel_module());
  auto scope = std::make_shared<kadrelle::plugins::FileAccessScope>();
  std::shared_ptr<Plugin> dialog = kadrelle::plugins::make_dialog_plugin(scope),
                          fs = kadrelle::plugins::make_fs_plugin(scope);
  dialog->initialise({nullptr});
  fs->initialise({nullptr});
  bridge.add_module(dialog);
  bridge.add_module(fs);

  // The cases mix ACL refusals with failures reported further along the dispatch. The refusals
  // include a remote view, another window, a module name in other case and commands without
  // permission. The later failures are unknown modules or commands, and commands rejecting their
  // arguments.
  struct Case {
    std::string command, window, view;
    bool ok;
    Json answer;
  } cases[] = {
      {"plugin:app|version", "main", "kadrelle://localhost/index.html", true, "1.7.3"},
      {"plugin:app|name", "main", "kadrelle://localhost/index.html", true, "KADRELLE"},
      {"plugin:app|identifier", "main", "kadrelle://localhost/index.html", true, "com.zelmoran.lumivetimage"},
      {"plugin:app|version", "main", "http://127.0.0.1:9/", false, "Command plugin:app|version not allowed by ACL"},
      {"plugin:app|version", "other", "kadrelle://localhost/index.html", false,
       "Command plugin:app|version not allowed by ACL"},
      {"plugin:FS|write_file", "main", "kadrelle://localhost/", false, "Command plugin:FS|write_file not allowed by ACL"},
      {"plugin:fs|remove", "main", "kadrelle://localhost/", false, "Command plugin:fs|remove not allowed by ACL"},
      {"plugin:window|close", "main", "kadrelle://localhost/", false, "Command plugin:window|close not allowed by ACL"},
      {"plugin:dialog|message", "main", "kadrelle://localhost/", false, "Command plugin:dialog|message not allowed by ACL"},
      {"plugin:tray|new", "main", "kadrelle://localhost/", false, "plugin tray not found"},
      {"plugin:window|title", "main", "kadrelle://localhost/", false, "Command title not found"},
      {"plugin:fs|write", "main", "kadrelle://localhost/", false, "Command write not found"},
      {"plugin:channel|fetch", "main", "kadrelle://localhost/", false, "channel data not found"},
      {"plugin:channel|fetch", "other", "kadrelle://localhost/", false, "channel data not found"},
      {"open_everything", "main", "kadrelle://localhost/", false, "Command open_everything not found"},
      {"plugin:fs|write_file", "main", "kadrelle://localhost/", false, "missing file path"},
      {"plugin:dialog|save", "main", "kadrelle://localhost/", false,
       "invalid arguments for command save: `options` is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " from " + c.window + " at " + c.view);
    IncomingCall call = incoming(c.command);
    call.window_label = c.window;
    call.view_uri = c.view;
    // Without "path", write_file answers "missing file path".
    call.headers = call.headers.without("path");
    std::optional<CommandResult> answer;
    const auto fate = bridge.receive(std::move(call), [] { return InvokeBody::of_json(Json::object()); },
                                     [&](const CommandResult& r) { answer = r; });
    // Only dispatched calls need the main queue drained; refusals were answered inside receive.
    if (fate == Bridge::Fate::Dispatched) main.drain_one();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ok, c.ok);
    // A success is compared by its value and a failure by its error text as a JSON string, so one
    // column holds both.
    EXPECT_EQ(c.ok ? answer->value : Json(answer->error), c.answer);
  }
  // No command left an entry in the shared file scope, and nothing was written to the error
  // stream.
  EXPECT_EQ(scope->size(), 0u);
  EXPECT_TRUE(err.str().empty());
}

// Whatever a module throws comes back as the call's error; the worker and the host go on.
TEST(Bridge, ACommandThatThrowsIsAnsweredWithItsText) {
  // at("x") throws when "x" is missing and get<int> throws when it is a string. Both become an
  // error answer that starts with "invalid arguments for command run: ".
  class Throwing final : public Module {
   public:
    std::string_view name() const override { return "probe"; }
    std::set<std::string, std::less<>> commands() const override { return {"run"}; }
    CommandResult run(CommandCall& call) override { return CommandResult::success(take_body(call).json.at("x").get<int>()); }
  };
  std::vector<SeenCall> seen;
  std::ostringstream err;
  MainQueue main;
  Bridge bridge(kKey, test_gate(seen), main.poster(), err);
  bridge.add_module(std::make_shared<Throwing>());
  for (const char* args : {R"({"x": "not a number"})", R"({})", R"({"x": 4})"}) {
    std::optional<CommandResult> answer;
    bridge.receive(incoming("plugin:probe|run"), [args] { return InvokeBody::of_json(Json::parse(args)); },
                   [&](const CommandResult& r) { answer = r; });
    // Each call is drained before the next, so the last success shows the worker still runs after
    // two throws.
    main.drain_one();
    ASSERT_TRUE(answer);
    if (std::string(args) == R"({"x": 4})") {
      EXPECT_EQ(answer->value, 4);
    } else {
      EXPECT_FALSE(answer->ok);
      EXPECT_EQ(answer->error.rfind("invalid arguments for command run: ", 0), 0u) << answer->error;
    }
  }
}

namespace {
// Adds part headers for call "0f3a", split into 3 parts totalling 8 bytes. The index is text, so
// "commit" can be passed as well.
IncomingCall part_call(const std::string& command, const std::string& index, const char* key = kKey) {
  IncomingCall call = incoming(command, key);
  call.headers.add("kadrelle-part-call", "0f3a");
  call.headers.add("kadrelle-part-index", index);
  call.headers.add("kadrelle-part-count", "3");
  call.headers.add("kadrelle-part-total", "8");
  return call;
}
}  // namespace

// Parts arriving as 2, 0, 1 are each acknowledged with a null success through the main queue,
// without running the module. The commit then runs it once, on the bytes joined in index order,
// with the key and part headers stripped. The gate decides on all four requests.
TEST(Bridge, ABodyInPartsRunsItsCommandOnceOnTheWholeBody) {
  std::vector<SeenCall> seen;
  std::ostringstream err;
  MainQueue main;
  Bridge bridge(kKey, test_gate(seen), main.poster(), err);
  auto probe = std::make_shared<ProbeModule>();
  bridge.add_module(probe);
  const std::vector<Bytes> parts = {{1, 2, 3}, {4, 5, 6}, {7, 8}};
  std::vector<CommandResult> acks;
  // Parts arrive out of order to show the store places them by index.
  for (const std::size_t i : {2u, 0u, 1u}) {
    bridge.receive(part_call("plugin:probe|run", std::to_string(i)), [&parts, i] { return InvokeBody::of_raw(parts[i]); },
                   [&](const CommandResult& r) { acks.push_back(r); });
    main.drain_one();
  }
  ASSERT_EQ(acks.size(), 3u);
  for (const auto& ack : acks) EXPECT_TRUE(ack.ok && ack.value.is_null()) << ack.error;
  EXPECT_EQ(probe->thread, std::thread::id{});  // nothing ran on a part
  std::optional<CommandResult> ran;
  bridge.receive(part_call("plugin:probe|run", "commit"), [] { return InvokeBody::of_raw({}); },
                 [&](const CommandResult& r) { ran = r; });
  main.drain_one();
  ASSERT_TRUE(ran);
  EXPECT_EQ(ran->value, (Json{{"ran", "run"}}));
  EXPECT_EQ(probe->body, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(probe->headers.find("kadrelle-part-call"), nullptr);
  EXPECT_EQ(probe->headers.find(kInvokeKeyHeader), nullptr);
  ASSERT_NE(probe->headers.find("path"), nullptr);
  EXPECT_EQ(seen.size(), 4u);  // the authority decided on every part and on the commit
}

TEST(Bridge, EveryPartPassesTheKeyAndTheAuthority) {
  std::vector<SeenCall> seen;
  std::ostringstream err;
  MainQueue main;
  Bridge bridge(kKey, test_gate(seen), main.poster(), err);
  auto probe = std::make_shared<ProbeModule>();
  bridge.add_module(probe);
  const std::vector<Bytes> parts = {{1, 2, 3}, {4, 5, 6}, {7, 8}};

  // One part with a wrong key: dropped unanswered with one line, and the commit runs nothing.
  std::vector<CommandResult> answers;
  for (const std::size_t i : {0u, 1u, 2u}) {
    // Part 1 carries a wrong key of the right length.
    const char* key = i == 1 ? "0000000000000000000x" : kKey;
    const auto fate = bridge.receive(part_call("plugin:probe|run", std::to_string(i), key),
                                     [&parts, i] { return InvokeBody::of_raw(parts[i]); },
                                     [&](const CommandResult& r) { answers.push_back(r); });
    // A dropped part gets no answer, so there is nothing to drain for it.
    if (i == 1) EXPECT_EQ(fate, Bridge::Fate::Dropped);
    else main.drain_one();
  }
  EXPECT_EQ(answers.size(), 2u);
  const std::string line = err.str();
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
  EXPECT_FALSE(shows_part_of(line, kKey)) << line;
  EXPECT_FALSE(shows_part_of(line, "0000000000000000000x")) << line;
  std::optional<CommandResult> committed;
  bridge.receive(part_call("plugin:probe|run", "commit"), [] { return InvokeBody::of_raw({}); },
                 [&](const CommandResult& r) { committed = r; });
  main.drain_one();
  ASSERT_TRUE(committed);
  // Only parts 0 and 2 were stored, so the commit reports 2 of 3 and the module never runs.
  EXPECT_EQ(committed->error, "invalid body part: missing parts: 2 of 3");
  EXPECT_EQ(probe->thread, std::thread::id{});

  // A command the authority refuses is refused on each part, before its body is read.
  bool read = false;
  std::optional<CommandResult> refused;
  // The gate refuses this part before the body reader is called.
  EXPECT_EQ(bridge.receive(part_call("plugin:dialog|message", "0"), [&] { read = true; return InvokeBody{}; },
                           [&](const CommandResult& r) { refused = r; }),
            Bridge::Fate::Refused);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error, "Command plugin:dialog|message not allowed by ACL");
  EXPECT_FALSE(read);
}

// The web view ends the host when some bodies (a Blob) are opened, so nothing opens the body of
// a call that is dropped or refused, or whose headers do not announce a body of the bridge's kind
// and of a length within its bound.
TEST(Bridge, OpensABodyOnlyForAnAdmittedCallOfAnnouncedLength) {
  // Each case sets the key, content type and announced length. A refusal of "(dropped)" means the
  // call is dropped unanswered. The "too long" length of 1073741825 is one over the 1073741824 the
  // JSON case has accepted.
  struct Case {
    const char* name;
    std::string command;
    const char* key;
    std::optional<std::string> type, length;
    std::optional<std::string> refusal;  // none: dispatched
  } cases[] = {
      {"no key", "plugin:probe|run", nullptr, "application/octet-stream", "3", "(dropped)"},
      {"refused command", "plugin:dialog|message", kKey, "application/octet-stream", "3",
       "Command plugin:dialog|message not allowed by ACL"},
      {"no length", "plugin:probe|run", kKey, "application/octet-stream", std::nullopt,
       "invalid body: its length is not announced"},
      {"unreadable length", "plugin:probe|run", kKey, "application/octet-stream", "-3",
       "invalid body: its length is not announced"},
      {"too long", "plugin:probe|run", kKey, "application/octet-stream", "1073741825",
       "body too large for the bridge: 1073741825 bytes"},
      {"a form", "plugin:probe|run", kKey, "multipart/form-data; boundary=x", "3", "invalid body: unexpected content type"},
      {"no type", "plugin:probe|run", kKey, std::nullopt, "3", "invalid body: unexpected content type"},
      {"raw bytes", "plugin:probe|run", kKey, "application/octet-stream", "3", std::nullopt},
      {"JSON", "plugin:probe|run", kKey, "application/json; charset=utf-8", "1073741824", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SeenCall> seen;
    std::ostringstream err;
    MainQueue main;
    Bridge bridge(kKey, test_gate(seen), main.poster(), err);
    bridge.add_module(std::make_shared<ProbeModule>());
    IncomingCall call = incoming(c.command, c.key);
    // The default type and length from incoming are removed, so each case adds its own or none.
    call.headers = call.headers.without("Content-Type").without("kadrelle-body-length");
    if (c.type) call.headers.add("Content-Type", *c.type);
    if (c.length) call.headers.add("kadrelle-body-length", *c.length);
    std::optional<std::size_t> opened;
    std::thread::id opened_on;
    std::optional<CommandResult> answer;
    // receive_request gets an opener that is given the announced length and returns a BodySource.
    // The test records whether it was called, with what length and on which thread.
    const auto fate = bridge.receive_request(
        std::move(call),
        [&](std::size_t announced) {
          opened = announced;
          opened_on = std::this_thread::get_id();
          return Bridge::BodySource([] { return InvokeBody::of_raw({1, 2, 3}); });
        },
        [&](const CommandResult& r) { answer = r; });
    if (!c.refusal) {
      EXPECT_EQ(fate, Bridge::Fate::Dispatched);
      ASSERT_TRUE(opened);
      EXPECT_EQ(*opened, std::stoul(*c.length));
      EXPECT_EQ(opened_on, std::this_thread::get_id());  // where the web view's request lives
      main.drain_one();
      ASSERT_TRUE(answer);
      EXPECT_TRUE(answer->ok);
      continue;
    }
    EXPECT_FALSE(opened);
    // A dropped call gets no answer; a refused one is answered with its text without the body
    // being opened.
    if (*c.refusal == "(dropped)") {
      EXPECT_EQ(fate, Bridge::Fate::Dropped);
      EXPECT_FALSE(answer);
    } else {
      EXPECT_EQ(fate, Bridge::Fate::Refused);
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->error, *c.refusal);
    }
  }
}

// A command that waits on the user answers later and holds no worker meanwhile.
TEST(Bridge, ACommandAnsweredLaterHoldsNoWorker) {
  // Each run stores the call's answer_later and returns at once, so its worker is free while the
  // call waits.
  class Waiting final : public Module {
   public:
    std::string_view name() const override { return "probe"; }
    std::set<std::string, std::less<>> commands() const override { return {"run"}; }
    CommandResult run(CommandCall& call) override {
      std::lock_guard lock(mutex);
      later.push_back(call.answer_later);
      return CommandResult::answered_later();
    }
    std::mutex mutex;
    std::vector<std::function<void(CommandResult)>> later;
  };
  std::vector<SeenCall> seen;
  std::ostringstream err;
  MainQueue main;
  Bridge bridge(kKey, test_gate(seen), main.poster(), err);
  auto waiting = std::make_shared<Waiting>();
  bridge.add_module(waiting);
  bridge.add_module(builtin_module("app"));
  std::vector<CommandResult> answers;
  for (int i = 0; i < 32; ++i)  // far more than there are workers
    bridge.receive(incoming("plugin:probe|run"), [] { return InvokeBody{}; },
                   [&](const CommandResult& r) { answers.push_back(r); });
  std::optional<CommandResult> version;
  // A call to another module, sent after all the waiting ones.
  bridge.receive(incoming("plugin:app|version"), [] { return InvokeBody{}; }, [&](const CommandResult& r) { version = r; });
  main.drain_one();
  // The version answer arrives while every waiting call is still held, so no worker is tied up by
  // them.
  ASSERT_TRUE(version);  // answered while all 32 still wait
  EXPECT_EQ(version->value, "1.7.3");
  EXPECT_TRUE(answers.empty());
  // Runs reach the module on workers, so the test waits up to about a second for all 32.
  for (int i = 0; i < 100; ++i) {
    std::lock_guard lock(waiting->mutex);
    if (waiting->later.size() == 32) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(waiting->later.size(), 32u);
  // Answering one stored call posts its completion to the main queue, and one drain delivers only
  // that answer.
  waiting->later[5](CommandResult::success("done"));
  main.drain_one();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].value, "done");
}

// A JSON array becomes its bytes as it is parsed, never a JSON value of millions of elements.
TEST(Bridge, JsonArrayBodiesAreReadStraightIntoBytes) {
  const std::string json = "application/json";
  struct Case {
    std::string text;
    InvokeBody::Kind kind;
    Bytes bytes;
  } cases[] = {
      {R"([65, -1, 256, 255, 1.5, "7", null, 66, 4294967362, [1, 2], {"a": 3}, true])", InvokeBody::Kind::JsonBytes,
       {'A', 0, 255, 'B', 'B'}},
      {"  \n[]", InvokeBody::Kind::JsonBytes, {}},
      {"[1, 2", InvokeBody::Kind::Malformed, {}},
      {"[1] x", InvokeBody::Kind::Malformed, {}},
  };
  // Twelve elements give five bytes in the first case, so elements that make no byte are passed
  // over rather than failing the body. An unclosed array or text after the array makes it
  // Malformed, and whitespace before an empty array gives no bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const InvokeBody b = decode_body(&json, Bytes(c.text.begin(), c.text.end()));
    EXPECT_EQ(b.kind, c.kind);
    // Malformed bodies are expected to carry no bytes at all.
    EXPECT_EQ(b.raw, c.bytes);
  }
}
