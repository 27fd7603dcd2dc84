/*
 * Tests the authority that gates bridge calls. It covers the literal table of admitted command
 * keys, how that table follows from the permission manifests, and how decide_call joins it with
 * the modules actually registered to give a dispatch or an error text. It also checks how a page
 * URL or a bridge request's headers are classified as the app or a remote caller. One authority is
 * built lazily and shared. Each decision row is checked through decide_call and through
 * SharedCommandAuthority, which must agree. A capability built inside the test covers deny lists,
 * web-view patterns and remote URL patterns.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "context/capability.hpp"
#include "src/shell/builtin_modules.hpp"
#include "src/shell/plugin.hpp"

namespace kadrelle::context {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

// The app origin handed to every origin and caller classification below.
constexpr std::string_view kApp = "kadrelle://localhost";

// Builds the resolved capability and joins it with the manifests. EXPECT_TRUE reports a failed
// build but lets value() run after it.
CommandAuthority built_authority() {
  Outcome<ResolvedCapability> capability = build_resolved_capability();
  EXPECT_TRUE(capability.ok());
  return build_command_authority(build_permission_manifests(), std::move(capability).value());
}

// Built on first use and reused by every test that asks, so the manifests are resolved once.
const CommandAuthority& authority() {
  static const CommandAuthority built = built_authority();
  return built;
}

// The modules the application registers (no tray module), each with the commands it implements,
// read from the modules themselves as the bridge's gate reads them.
ModuleRegistry registered_modules() {
  // The built-in modules, given an empty argument, plus the channel, dialog and fs modules. Each
  // is registered under its name with the command list it reports.
  std::vector<std::shared_ptr<shell::Module>> all = shell::make_builtin_modules({});
  all.push_back(shell::make_channel_module());
  all.push_back(shell::make_dialog_plugin());
  all.push_back(shell::make_fs_plugin());
  ModuleRegistry modules;
  for (const auto& m : all) modules.add(std::string(m->name()), m->commands());
  return modules;
}

// A page on the app origin; remote() is a foreign https page.
CallOrigin local() { return classify_origin("kadrelle://localhost/index.html", kApp); }
CallOrigin remote() { return classify_origin("https://example.com/", kApp); }

TEST(Capability, LiteralTableOfNinetyEightKeys) {
  const Texts keys(admitted_command_keys().begin(), admitted_command_keys().end());
  ASSERT_EQ(keys.size(), 98u);
  // Strict less-than means the 98 keys are in byte order with no duplicates.
  for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_LT(keys[i - 1], keys[i]) << "byte order at " << i;

  std::map<std::string, std::size_t> per_module;
  for (const std::string& key : keys) {
    ASSERT_EQ(key.rfind("plugin:", 0), 0u) << key;
    // 7 is the length of "plugin:". The module is the text up to '|', so "plugin:fs|read_file"
    // counts under "fs".
    per_module[key.substr(7, key.find('|') - 7)] += 1;
  }
  // The counts add up to 98: 8 + 2 + 4 + 4 + 5 + 22 + 8 + 1 + 12 + 4 + 28.
  EXPECT_EQ(per_module, (std::map<std::string, std::size_t>{{"app", 8}, {"dialog", 2}, {"event", 4}, {"fs", 4},
                                                            {"image", 5}, {"menu", 22}, {"path", 8}, {"resources", 1},
                                                            {"tray", 12}, {"webview", 4}, {"window", 28}}));

  const CommandAuthority& a = authority();
  ASSERT_EQ(a.allowedCommands.size(), 98u);
  // The authority's map is walked beside the sorted key list, so it must hold the same keys in the
  // same order.
  auto key = keys.begin();
  for (const auto& [k, grants] : a.allowedCommands) {
    EXPECT_EQ(k, *key++);
    ASSERT_EQ(grants.size(), 1u) << k;
    const CommandGrant& g = grants.front();
    // Each key has one grant: local callers only, window "main" only, no web-view patterns and no
    // scope.
    EXPECT_FALSE(g.context.remote);
    ASSERT_EQ(g.windowPatterns.size(), 1u);
    EXPECT_EQ(g.windowPatterns.front().text(), "main");
    EXPECT_TRUE(g.webviewPatterns.empty());
    EXPECT_FALSE(g.scopeId.has_value());
  }
  EXPECT_TRUE(a.deniedCommands.empty());
  EXPECT_TRUE(a.scopes.commandScopes.empty());
  EXPECT_TRUE(a.scopes.globalScopes.empty());
  EXPECT_FALSE(a.appCommandsChecked);
  EXPECT_EQ(a.manifests.size(), 12u);
}

// The stored table is exactly what five entries of the manifests allow.
TEST(Capability, IsWhatTheFiveAdmittingEntriesAllow) {
  // core:default alone yields 92 keys. The two dialog and two fs entries add the other 6, which
  // matches the dialog and fs counts of 2 and 4 above.
  const ManifestMap manifests = build_permission_manifests();
  std::set<std::string> resolved;
  for (const char* entry : {"core:default", "dialog:allow-open", "dialog:allow-save", "fs:allow-read-file",
                            "fs:allow-write-file"}) {
    const auto keys = allowed_command_keys(manifests, "core", entry);
    ASSERT_TRUE(keys.ok()) << keys.error();
    if (entry == "core:default"s) {
      EXPECT_EQ(keys.value().size(), 92u);
    }
    resolved.insert(keys.value().begin(), keys.value().end());
  }
  EXPECT_EQ(Texts(resolved.begin(), resolved.end()),
            Texts(admitted_command_keys().begin(), admitted_command_keys().end()));
}

// ACL refusals quote the full command, so the padded row shows two spaces and the NUL row keeps
// its \0. A key admitted but with no module gives "plugin X not found". A missing command in a
// found module names only the part after '|'. A name without "plugin:" is looked up as an
// application command: not found for the app, not allowed for a remote caller.
TEST(Authority, DecisionTexts) {
  struct Row {
    std::string command;
    std::string window;
    bool from_app;
    std::string answer;  // "module/command" when admitted, else the error text
  };
  const Row rows[] = {
      {"plugin:dialog|save", "main", true, "dialog/save"},
      {"plugin:fs|write_file", "main", true, "fs/write_file"},
      {"plugin:fs|read_file", "main", true, "fs/read_file"},
      {"plugin:dialog|open", "main", true, "dialog/open"},
      {"plugin:app|version", "main", true, "app/version"},
      // Defined by the manifests, not admitted.
      {"plugin:window|close", "main", true, "Command plugin:window|close not allowed by ACL"},
      {"plugin:fs|remove", "main", true, "Command plugin:fs|remove not allowed by ACL"},
      {"plugin:window|set_title", "main", true, "Command plugin:window|set_title not allowed by ACL"},
      // Exact keys only: case, prefixes, parts and padding are refused.
      {"plugin:FS|write_file", "main", true, "Command plugin:FS|write_file not allowed by ACL"},
      {"plugin:fs|write_fil", "main", true, "Command plugin:fs|write_fil not allowed by ACL"},
      {"plugin:fs|write_file ", "main", true, "Command plugin:fs|write_file  not allowed by ACL"},
      {"plugin:fs|write_file|x", "main", true, "Command plugin:fs|write_file|x not allowed by ACL"},
      {"plugin:fs", "main", true, "Command plugin:fs not allowed by ACL"},
      {"plugin:", "main", true, "Command plugin: not allowed by ACL"},
      {"plugin:fs|write_file\0"s, "main", true, "Command plugin:fs|write_file\0 not allowed by ACL"s},
      // Admitted, but no module or no such command behind it.
      {"plugin:tray|new", "main", true, "plugin tray not found"},
      {"plugin:app|bundle_type", "main", true, "Command bundle_type not found"},
      {"plugin:window|title", "main", true, "Command title not found"},
      // Application commands: the host defines none.
      {"version", "main", true, "Command version not found"},
      {"fs|write_file", "main", true, "Command fs|write_file not found"},
      {"", "main", true, "Command  not found"},
      {"version", "main", false, "Command version not allowed by ACL"},
      // Only the window "main", exactly.
      {"plugin:dialog|save", "Main", true, "Command plugin:dialog|save not allowed by ACL"},
      {"plugin:dialog|save", "main2", true, "Command plugin:dialog|save not allowed by ACL"},
      {"plugin:dialog|save", "", true, "Command plugin:dialog|save not allowed by ACL"},
      {"plugin:dialog|save", "main\0"s, true, "Command plugin:dialog|save not allowed by ACL"},
      {"plugin:tray|new", "other", true, "Command plugin:tray|new not allowed by ACL"},
      // No grant admits a remote origin.
      {"plugin:dialog|save", "main", false, "Command plugin:dialog|save not allowed by ACL"},
      {"plugin:fs|write_file", "main", false, "Command plugin:fs|write_file not allowed by ACL"},
      // The channel fetch command needs no lookup, but is the app's own.
      {"plugin:channel|fetch", "main", true, "channel/fetch"},
      {"plugin:channel|fetch", "other", true, "channel/fetch"},
      {"plugin:channel|fetch", "main", false, "Command plugin:channel|fetch not allowed by ACL"},
  };
  const ModuleRegistry modules = registered_modules();
  const SharedCommandAuthority shared(built_authority());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command + " from " + row.window + (row.from_app ? " (app)" : " (remote)"));
    const CallSite call{row.command, row.window, "main", row.from_app ? local() : remote()};
    // Each row runs through the free function and the shared holder, and both must give the same
    // answer.
    for (const Outcome<Dispatch>& out : {decide_call(authority(), call, modules), shared.decide(call, modules)}) {
      if (out.ok()) {
        EXPECT_EQ(out.value().module + "/" + out.value().command, row.answer);
        const bool channel = row.command == kChannelFetchKey;
        // An admitted call carries the one grant that matched; the channel fetch key, admitted
        // without lookup, carries none.
        EXPECT_EQ(out.value().grants.size(), channel ? 0u : 1u);
      } else {
        EXPECT_EQ(out.error(), row.answer);
      }
    }
  }
}

// All 12 tray keys pass the ACL, but no tray module is registered, so each fails at module lookup.
TEST(Authority, EveryTrayKeyFindsNoModule) {
  const ModuleRegistry modules = registered_modules();
  std::size_t tray = 0;
  for (std::string_view key : admitted_command_keys()) {
    if (key.rfind("plugin:tray|", 0) != 0) continue;
    ++tray;
    const Outcome<Dispatch> out = decide_call(authority(), CallSite{key, "main", "main", local()}, modules);
    ASSERT_FALSE(out.ok()) << key;
    EXPECT_EQ(out.error(), "plugin tray not found");
  }
  EXPECT_EQ(tray, 12u);
}

// The app is matched only when its origin is followed by the end, '/', '?' or '#'. A longer host,
// a port, user info, a cut-short host or an upper-case scheme make the URL remote.
TEST(Authority, OriginOfThePage) {
  struct Row {
    const char* url;
    bool local;
  };
  const Row rows[] = {
      {"kadrelle://localhost/index.html", true},
      {"kadrelle://localhost", true},
      {"kadrelle://localhost/", true},
      {"kadrelle://localhost?x", true},
      {"kadrelle://localhost#top", true},
      {"kadrelle://localhost.example.com/", false},
      {"kadrelle://localhost:81/", false},
      {"kadrelle://localhost@example.com/", false},
      {"kadrelle://localhos", false},
      {"KADRELLE://localhost/", false},
      {"http://localhost/index.html", false},
      {"https://example.com/?kadrelle://localhost/", false},
      {"about:blank", false},
      {"", false},
  };
  for (const Row& row : rows) {
    const CallOrigin origin = classify_origin(row.url, kApp);
    EXPECT_EQ(!origin.remote, row.local) << row.url;
    // A remote result carries the page URL; a local one carries an empty string.
    EXPECT_EQ(origin.url, row.local ? "" : row.url) << row.url;
  }
  // With an empty app origin, even the app's own URL counts as remote.
  EXPECT_TRUE(classify_origin("kadrelle://localhost/", "").remote);
}

// The view URL and any Origin or Referer present must all be on the app for a local result. With
// no Origin and no Referer the caller is remote and carries the view URL. A "null" Origin counts
// as foreign and is carried as is.
TEST(Authority, CallerOfABridgeRequest) {
  const std::optional<std::string_view> none;
  struct Row {
    const char* view;
    std::optional<std::string_view> origin, referer;
    bool local;
    const char* url;  // carried when remote
  };
  const Row rows[] = {
      {"kadrelle://localhost/index.html", kApp, "kadrelle://localhost/index.html", true, ""},
      {"kadrelle://localhost/index.html", kApp, none, true, ""},
      {"kadrelle://localhost/index.html", none, "kadrelle://localhost/", true, ""},
      {"kadrelle://localhost/index.html", none, none, false, "kadrelle://localhost/index.html"},
      {"kadrelle://localhost/index.html", "null", none, false, "null"},
      {"kadrelle://localhost/index.html", "https://example.com", "kadrelle://localhost/", false, "https://example.com"},
      {"kadrelle://localhost/index.html", kApp, "https://example.com/x", false, "https://example.com/x"},
      {"https://example.com/", kApp, "kadrelle://localhost/", false, "https://example.com/"},
  };
  for (const Row& row : rows) {
    const CallOrigin caller = classify_caller(row.view, row.origin, row.referer, kApp);
    EXPECT_EQ(!caller.remote, row.local) << row.view << " " << row.origin.value_or("-") << " " << row.referer.value_or("-");
    EXPECT_EQ(caller.url, row.url);
  }
}

// A local grant matches by window pattern or by web-view pattern. local_panel has only the latter,
// so ("other", "panel-1") still matches it. A remote origin matches only remote_site, through its
// URL pattern, never the local grants.
TEST(Authority, ResolveAccessRules) {
  // A capability of our own, to show the rules the built-in one does not exercise.
  const auto glob = [](const char* text) { return GlobPattern::compile(text).value(); };
  CommandGrant local_main;
  local_main.windowPatterns.push_back(glob("main"));
  CommandGrant local_panel;  // by web-view label only
  local_panel.webviewPatterns.push_back(glob("panel-*"));
  CommandGrant remote_site;
  remote_site.context.remote = true;
  remote_site.context.urlPattern = glob("https://example.com/*");
  remote_site.windowPatterns.push_back(glob("*"));

  // "plugin:a|denied" is both allowed and denied, to show which list wins.
  ResolvedCapability capability;
  capability.allowedCommands["plugin:a|x"] = {local_main, local_panel, remote_site};
  capability.allowedCommands["plugin:a|denied"] = {local_main};
  capability.deniedCommands["plugin:a|denied"] = {};
  const CommandAuthority a = build_command_authority({}, std::move(capability));

  struct Row {
    const char* command;
    const char* window;
    const char* webview;
    CallOrigin origin;
    std::size_t grants;  // 0: refused
  };
  const Row rows[] = {
      {"plugin:a|x", "main", "main", local(), 1},
      {"plugin:a|x", "main", "panel-1", local(), 2},
      {"plugin:a|x", "other", "panel-1", local(), 1},
      {"plugin:a|x", "other", "other", local(), 0},
      {"plugin:a|x", "main", "main", classify_origin("https://example.com/page", kApp), 1},
      {"plugin:a|x", "main", "main", classify_origin("https://example.org/page", kApp), 0},
      {"plugin:a|denied", "main", "main", local(), 0},  // denied wins, whatever its grants
      {"plugin:a|y", "main", "main", local(), 0},
  };
  for (const Row& row : rows) {
    const auto grants = resolve_access(a, row.command, row.window, row.webview, row.origin);
    EXPECT_EQ(grants ? grants->size() : 0u, row.grants) << row.command << " " << row.window << " " << row.webview;
    // A refusal is nullopt, never an empty list of grants.
    EXPECT_TRUE(!grants || !grants->empty());
  }
  // Kept in stored order.
  const auto both = resolve_access(a, "plugin:a|x", "main", "panel-1", local());
  ASSERT_TRUE(both);
  EXPECT_EQ((*both)[0].windowPatterns.front().text(), "main");
  EXPECT_EQ((*both)[1].webviewPatterns.front().text(), "panel-*");
}

// Patterns match whole labels, case-sensitively. '*' and '?' are wildcards, '*' also matches the
// empty label, and '[...]' and '[!...]' are sets. A backslash is an ordinary character, so "a\\*"
// needs a label starting "a\" and "a*" fails. A ']' right after '[' is a member of the set.
TEST(Authority, LabelPatterns) {
  struct Row {
    const char* pattern;
    const char* label;
    bool matches;
  };
  const Row rows[] = {
      {"main", "main", true},   {"main", "Main", false},   {"main", "main ", false}, {"main", "mai", false},
      {"ma*", "main", true},    {"m?in", "main", true},    {"[lm]ain", "main", true}, {"[!m]ain", "main", false},
      {"a\\b", "a\\b", true},   {"a\\*", "a*", false},     {"*", "", true},           {"main/*", "main/x", true},
      {"[]x]", "]", true},
  };
  for (const Row& row : rows) {
    const auto pattern = GlobPattern::compile(row.pattern);
    ASSERT_TRUE(pattern.ok()) << row.pattern;
    EXPECT_EQ(pattern.value().matches(row.label), row.matches) << row.pattern << " ~ " << row.label;
  }
  // An unclosed '[' and an embedded NUL are refused, with an error that starts "invalid label
  // pattern".
  for (std::string bad : {"[main"s, "main["s, "[!"s, "ma\0in"s}) {
    const auto pattern = GlobPattern::compile(bad);
    ASSERT_FALSE(pattern.ok()) << bad;
    EXPECT_EQ(pattern.error().rfind("invalid label pattern", 0), 0u);
  }
}

}  // namespace
}  // namespace kadrelle::context
