/*
 * Checks the permission manifests from build_permission_manifests against fixed expectations: the
 * twelve manifests in key order with their counts, that every set member resolves, the commands
 * each permission allows or denies, the file-system scopes and platform lists, exact lookup rules,
 * and how a reference expands into command keys. Every test reads one map, built once, through
 * small helpers that look items up by exact key and record a failure naming what was missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "context/manifests.hpp"

namespace kadrelle::context {
namespace {

using Texts = std::vector<std::string>;

// A function-local static is built on first use only, so all tests share one map and its
// addresses; comparisons such as member.set against &*defaultSet depend on that identity.
const ManifestMap& manifests() {
  static const ManifestMap built = build_permission_manifests();
  return built;
}

// Exact-key lookup; the failure message carries the key so a missing manifest is named.
const PermissionManifest& manifest(std::string_view key) {
  const PermissionManifest* m = find_manifest(manifests(), key);
  EXPECT_NE(m, nullptr) << key;
  return *m;
}

// Same as manifest() one level down; the message names both the manifest key and the permission
// id.
const PermissionEntry& permission(std::string_view key, std::string_view id) {
  const PermissionEntry* p = find_permission(manifest(key), id);
  EXPECT_NE(p, nullptr) << key << " " << id;
  return *p;
}

// Keeps only the path of each scope value, in stored order, so scope lists compare as plain
// strings.
Texts paths(const std::vector<ScopeValue>& values) {
  Texts out;
  for (const ScopeValue& v : values) out.push_back(v.path);
  return out;
}

// Rows follow the map's key order: "core" precedes "core:app" as its prefix, and "dialog" and "fs"
// sort after every "core" key.
TEST(Manifests, TwelveInKeyOrderWithTheirCounts) {
  struct Row {
    const char* key;
    const char* module;
    std::size_t permissions, sets, defaults;
  };
  // The permissions column sums to 474 (30+8+10+44+16+2+24+36+156+10+138), the sets column to 153,
  // all from fs, and the last column is the size of each default set.
  const Row rows[] = {
      {"core", "", 0, 0, 9},           {"core:app", "app", 30, 0, 8},
      {"core:event", "event", 8, 0, 4}, {"core:image", "image", 10, 0, 5},
      {"core:menu", "menu", 44, 0, 22}, {"core:path", "path", 16, 0, 8},
      {"core:resources", "resources", 2, 0, 1}, {"core:tray", "tray", 24, 0, 12},
      {"core:webview", "webview", 36, 0, 4}, {"core:window", "window", 156, 0, 28},
      {"dialog", "dialog", 10, 0, 3},   {"fs", "fs", 138, 153, 3},
  };
  ASSERT_EQ(manifests().size(), std::size(rows));
  // The iterator advances with the rows, so order and content are checked together.
  auto it = manifests().begin();
  std::size_t permissions = 0, sets = 0, default_sets = 0, allowing = 0, denying = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    const PermissionManifest& m = (it++)->second;
    EXPECT_EQ(m.key, row.key);
    // module_name_of drops a leading "core:": "core:app" gives "app", "core" gives an empty name,
    // and "fs" stays "fs".
    EXPECT_EQ(module_name_of(m.key), row.module);
    EXPECT_EQ(m.permissions.size(), row.permissions);
    EXPECT_EQ(m.permissionSets.size(), row.sets);
    ASSERT_TRUE(m.defaultSet.has_value());
    EXPECT_EQ(m.defaultSet->identifier, "default");
    EXPECT_EQ(m.defaultSet->description, "");
    EXPECT_EQ(m.defaultSet->permissions.size(), row.defaults);
    EXPECT_FALSE(m.globalScopeSchema.has_value());
    permissions += m.permissions.size();
    sets += m.permissionSets.size();
    default_sets += 1;
    // Also tallies scope entries across all manifests for the totals checked after the loop.
    for (const auto& [id, p] : m.permissions) {
      EXPECT_EQ(id, p.identifier);
      EXPECT_FALSE(p.description.has_value()) << id;
      EXPECT_FALSE(p.version.has_value()) << id;
      if (p.scopeAllow) allowing += p.scopeAllow->size();
      if (p.scopeDeny) denying += p.scopeDeny->size();
    }
    for (const auto& [id, s] : m.permissionSets) {
      EXPECT_EQ(id, s.identifier);
      EXPECT_EQ(s.description, "") << id;
      // A set id never also names a permission in the same manifest, so a bare reference can only
      // mean one of them.
      EXPECT_EQ(find_permission(m, id), nullptr) << id << " is both a permission and a set";
    }
  }
  // 474 and 153 repeat the column sums; 12 counts one default set per manifest.
  EXPECT_EQ(permissions, 474u);
  EXPECT_EQ(sets, 153u);
  EXPECT_EQ(default_sets, 12u);
  EXPECT_EQ(allowing, 145u);
  EXPECT_EQ(denying, 10u);
}

// Every member of every default and named set resolves from its own manifest's key; the earlier
// test asserts that each manifest has a default set to dereference.
TEST(Manifests, EveryMemberReferenceResolves) {
  for (const auto& [key, m] : manifests()) {
    std::vector<const PermissionGroup*> groups{&*m.defaultSet};
    for (const auto& [id, s] : m.permissionSets) groups.push_back(&s);
    for (const PermissionGroup* g : groups)
      for (const std::string& ref : g->permissions)
        EXPECT_TRUE(resolve_member(manifests(), key, ref).found()) << key << " " << g->identifier << " " << ref;
  }
}

TEST(Manifests, CommandRuleAndItsExceptions) {
  struct Row {
    const char* manifest;
    const char* id;
    Texts allowed, denied;
  };
  // Some allow entries grant more than their own command: allow-write-file also grants open and
  // write, allow-read-text-file-lines also grants its _next command, and allow-ask and
  // allow-confirm both grant "message". Each deny entry denies only the one named command.
  const Row rows[] = {
      {"core:menu", "allow-set-as-app-menu", {"set_as_app_menu"}, {}},
      {"core:menu", "deny-set-as-app-menu", {}, {"set_as_app_menu"}},
      {"core:window", "allow-close", {"close"}, {}},
      {"core:window", "deny-set-title-bar-style", {}, {"set_title_bar_style"}},
      {"core:app", "allow-toolkit-version", {"toolkit_version"}, {}},
      {"core:app", "deny-fetch-data-store-identifiers", {}, {"fetch_data_store_identifiers"}},
      {"core:resources", "allow-close", {"close"}, {}},
      {"fs", "allow-write-file", {"write_file", "open", "write"}, {}},
      {"fs", "deny-write-file", {}, {"write_file"}},
      {"fs", "allow-read-text-file-lines", {"read_text_file_lines", "read_text_file_lines_next"}, {}},
      {"fs", "deny-read-text-file-lines", {}, {"read_text_file_lines"}},
      {"fs", "allow-read-text-file-lines-next", {"read_text_file_lines_next"}, {}},
      {"fs", "allow-start-accessing-security-scoped-resource", {"start_accessing_security_scoped_resource"}, {}},
      {"dialog", "allow-ask", {"message"}, {}},
      {"dialog", "allow-confirm", {"message"}, {}},
      {"dialog", "deny-ask", {}, {"message"}},
      {"dialog", "deny-confirm", {}, {"message"}},
      {"fs", "read-meta", {"read_dir", "stat", "lstat", "fstat", "exists", "size"}, {}},
      {"fs", "write-files",
       {"create", "copy_file", "remove", "rename", "truncate", "ftruncate", "write", "write_file", "write_text_file"},
       {}},
      {"fs", "read-all",
       {"read_dir", "read_file", "read", "open", "read_text_file", "read_text_file_lines",
        "read_text_file_lines_next", "seek", "stat", "lstat", "fstat", "exists", "watch", "unwatch"},
       {}},
      {"fs", "scope", {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.manifest) + " " + row.id);
    const PermissionEntry& p = permission(row.manifest, row.id);
    EXPECT_EQ(p.allowedCommands, row.allowed);
    EXPECT_EQ(p.deniedCommands, row.denied);
    // None of these entries carries a scope or a platform list.
    EXPECT_FALSE(p.scopeAllow || p.scopeDeny || p.platforms);
  }
  // No command is called "ask" or "confirm", in any manifest.
  for (const auto& [key, m] : manifests())
    for (const char* name : {"ask", "confirm"})
      for (const auto& [id, p] : m.permissions) {
        // std::count compares each std::string element with the C string, so names must match
        // exactly.
        EXPECT_EQ(std::count(p.allowedCommands.begin(), p.allowedCommands.end(), name), 0) << id;
        EXPECT_EQ(std::count(p.deniedCommands.begin(), p.deniedCommands.end(), name), 0) << id;
      }
}

// Default sets keep their stored order rather than sorting: core lists path before event.
TEST(Manifests, DefaultSetsInStoredOrder) {
  EXPECT_EQ(manifest("core").defaultSet->permissions,
            (Texts{"core:path:default", "core:event:default", "core:window:default", "core:webview:default",
                   "core:app:default", "core:image:default", "core:resources:default", "core:menu:default",
                   "core:tray:default"}));
  EXPECT_EQ(manifest("core:app").defaultSet->permissions,
            (Texts{"allow-version", "allow-name", "allow-toolkit-version", "allow-identifier", "allow-bundle-type",
                   "allow-register-listener", "allow-remove-listener", "allow-supports-multiple-windows"}));
  EXPECT_EQ(manifest("core:event").defaultSet->permissions,
            (Texts{"allow-listen", "allow-unlisten", "allow-emit", "allow-emit-to"}));
  EXPECT_EQ(manifest("core:webview").defaultSet->permissions,
            (Texts{"allow-get-all-webviews", "allow-webview-position", "allow-webview-size",
                   "allow-internal-toggle-devtools"}));
  const Texts& window = manifest("core:window").defaultSet->permissions;
  EXPECT_EQ(window.front(), "allow-get-all-windows");
  // Index 17 is the eighteenth of the window default's 28 members.
  EXPECT_EQ(window[17], "allow-title");
  EXPECT_EQ(window.back(), "allow-internal-toggle-maximize");
  const Texts& menu = manifest("core:menu").defaultSet->permissions;
  // The menu default has 22 members, so starting at 17 covers the last five.
  EXPECT_EQ(Texts(menu.begin() + 17, menu.end()),
            (Texts{"allow-set-as-windows-menu-for-nsapp", "allow-set-as-help-menu-for-nsapp", "allow-is-checked",
                   "allow-set-checked", "allow-set-icon"}));
  EXPECT_EQ(manifest("dialog").defaultSet->permissions, (Texts{"allow-message", "allow-save", "allow-open"}));
  EXPECT_EQ(manifest("fs").defaultSet->permissions,
            (Texts{"create-app-specific-dirs", "read-app-specific-dirs-recursive", "deny-default"}));
}

// Core has no permissions or sets of its own; each reference in its default set names another
// manifest's default set, so the manifest key plus ":default" rebuilds the reference, as in
// "core:app" and "core:app:default".
TEST(Manifests, CoreHoldsOnlyQualifiedDefaults) {
  const PermissionManifest& core = manifest("core");
  EXPECT_TRUE(core.permissions.empty());
  EXPECT_TRUE(core.permissionSets.empty());
  for (const std::string& ref : core.defaultSet->permissions) {
    const ResolvedMember member = resolve_member(manifests(), "core", ref);
    ASSERT_TRUE(member.found()) << ref;
    EXPECT_EQ(member.set, &*member.manifest->defaultSet) << ref;
    EXPECT_EQ(member.manifest->key + ":default", ref);
  }
  // Only the default set of core uses qualified references.
  for (const auto& [key, m] : manifests()) {
    if (key == "core") continue;
    // Every other manifest refers only to its own members, so no ':' appears.
    for (const std::string& ref : m.defaultSet->permissions) EXPECT_EQ(ref.find(':'), std::string::npos) << ref;
    for (const auto& [id, s] : m.permissionSets)
      for (const std::string& ref : s.permissions) EXPECT_EQ(ref.find(':'), std::string::npos) << ref;
  }
}

TEST(Manifests, ScopesOfTheFileSystem) {
  const PermissionManifest& fs = manifest("fs");
  EXPECT_EQ(paths(*permission("fs", "scope-appconfig").scopeAllow), (Texts{"$APPCONFIG", "$APPCONFIG/*"}));
  EXPECT_EQ(paths(*permission("fs", "scope-home-recursive").scopeAllow), (Texts{"$HOME", "$HOME/**"}));
  EXPECT_EQ(paths(*permission("fs", "scope-video-index").scopeAllow), (Texts{"$VIDEO"}));
  EXPECT_EQ(paths(*permission("fs", "scope-app-index").scopeAllow),
            (Texts{"$APPCONFIG", "$APPDATA", "$APPLOCALDATA", "$APPCACHE", "$APPLOG"}));
  EXPECT_EQ(paths(*permission("fs", "scope-app").scopeAllow),
            (Texts{"$APPCONFIG", "$APPCONFIG/*", "$APPDATA", "$APPDATA/*", "$APPLOCALDATA", "$APPLOCALDATA/*",
                   "$APPCACHE", "$APPCACHE/*", "$APPLOG", "$APPLOG/*"}));
  // Holds ten paths, as scope-app does.
  EXPECT_EQ(permission("fs", "scope-app-recursive").scopeAllow->size(), 10u);

  std::size_t scope_permissions = 0;
  for (const auto& [id, p] : fs.permissions) {
    if (!p.scopeAllow) continue;
    ++scope_permissions;
    EXPECT_TRUE(p.allowedCommands.empty() && p.deniedCommands.empty()) << id;
    // rfind with a start position of 0 can only match at 0, so this tests for the "scope-" prefix.
    EXPECT_EQ(id.rfind("scope-", 0), 0u) << id;
    // The three app scopes cover five directories each, which is why they are exempt from the
    // one-or-two bound.
    if (id != "scope-app" && id != "scope-app-index" && id != "scope-app-recursive") {
      EXPECT_GE(p.scopeAllow->size(), 1u) << id;
      EXPECT_LE(p.scopeAllow->size(), 2u) << id;
    }
  }
  // Permissions without scopeAllow are skipped, so "scope", which has neither list, is not among
  // the 75.
  EXPECT_EQ(scope_permissions, 75u);
  EXPECT_FALSE(permission("fs", "scope").scopeAllow.has_value());
  EXPECT_FALSE(permission("fs", "scope").scopeDeny.has_value());
}

TEST(Manifests, PlatformListsOnlyOnWebviewData) {
  std::vector<std::string> with_platforms;
  for (const auto& [key, m] : manifests())
    for (const auto& [id, p] : m.permissions)
      if (p.platforms) with_platforms.push_back(key + ":" + id);
  // Only these two fs permissions carry a platform list; the walk follows map order, so the list
  // is in key order.
  EXPECT_EQ(with_platforms, (Texts{"fs:deny-webview-data-linux", "fs:deny-webview-data-windows"}));

  const PermissionEntry& linux = permission("fs", "deny-webview-data-linux");
  EXPECT_EQ(*linux.platforms, std::vector<TargetPlatform>{TargetPlatform::Linux});
  EXPECT_EQ(paths(*linux.scopeDeny),
            (Texts{"$APPLOCALDATA/CacheStorage/**", "$APPLOCALDATA/cookies", "$APPLOCALDATA/hsts-storage.sqlite",
                   "$APPLOCALDATA/serviceworkers/**", "$APPLOCALDATA/WebKitCache/**", "$APPLOCALDATA/databases/**",
                   "$APPLOCALDATA/localstorage/**", "$APPLOCALDATA/mediakeys/**", "$APPLOCALDATA/storage/**"}));
  const PermissionEntry& windows = permission("fs", "deny-webview-data-windows");
  EXPECT_EQ(*windows.platforms, std::vector<TargetPlatform>{TargetPlatform::Windows});
  // The Windows entry denies one subtree where the Linux entry denies nine paths.
  EXPECT_EQ(paths(*windows.scopeDeny), Texts{"$APPLOCALDATA/EBWebView/**"});
  for (const PermissionEntry* p : {&linux, &windows}) {
    EXPECT_TRUE(p->allowedCommands.empty() && p->deniedCommands.empty());
    EXPECT_FALSE(p->scopeAllow.has_value());
  }
  // Reached through deny-default, a member of the default set of fs.
  const PermissionGroup* deny_default = find_permission_set(manifest("fs"), "deny-default");
  ASSERT_NE(deny_default, nullptr);
  EXPECT_EQ(deny_default->permissions, (Texts{"deny-webview-data-linux", "deny-webview-data-windows"}));
}

TEST(Manifests, FileSystemSets) {
  const PermissionManifest& fs = manifest("fs");
  struct Row {
    const char* id;
    Texts members;
  };
  // Named sets pair a command permission or set with a scope permission; the two app-specific sets
  // instead list single allow permissions plus one scope.
  const Row rows[] = {
      {"allow-home-meta", {"read-meta", "scope-home-index"}},
      {"allow-home-meta-recursive", {"read-meta", "scope-home-recursive"}},
      {"allow-home-read", {"read-all", "scope-home"}},
      {"allow-home-read-recursive", {"read-all", "scope-home-recursive"}},
      {"allow-home-write", {"write-all", "scope-home"}},
      {"allow-home-write-recursive", {"write-all", "scope-home-recursive"}},
      {"allow-app-write", {"write-all", "scope-app"}},
      {"allow-applocaldata-read", {"read-all", "scope-applocaldata"}},
      {"create-app-specific-dirs", {"allow-mkdir", "scope-app-index"}},
      {"read-app-specific-dirs-recursive",
       {"allow-read-dir", "allow-read-file", "allow-read-text-file", "allow-read-text-file-lines",
        "allow-read-text-file-lines-next", "allow-exists", "scope-app-recursive"}},
  };
  for (const Row& row : rows) {
    const PermissionGroup* set = find_permission_set(fs, row.id);
    ASSERT_NE(set, nullptr) << row.id;
    EXPECT_EQ(set->permissions, row.members) << row.id;
  }
  std::size_t six_per_name = 0;
  for (const auto& [id, s] : fs.permissionSets) six_per_name += id.rfind("allow-", 0) == 0 ? 1 : 0;
  // 150 of the 153 sets start with "allow-"; create-app-specific-dirs,
  // read-app-specific-dirs-recursive and deny-default do not.
  EXPECT_EQ(six_per_name, 150u);
  // Byte order: "allow-app-meta" < "allow-app-meta-recursive" < "allow-app-read" < "allow-appcache-meta".
  auto it = fs.permissionSets.begin();
  // "allow-app-meta" comes first because it is a prefix of "allow-app-meta-recursive".
  EXPECT_EQ((it++)->first, "allow-app-meta");
  EXPECT_EQ((it++)->first, "allow-app-meta-recursive");
  EXPECT_EQ((it++)->first, "allow-app-read");
  // After three increments the iterator is at index 3, so std::next(it, 3) is index 6; '-' (0x2D)
  // sorts before 'c' (0x63), so every "allow-app-" set precedes "allow-appcache-".
  EXPECT_EQ(std::next(it, 3)->first, "allow-appcache-meta");
  // The last set starts with 'r', after every "allow-", "create-" and "deny-" id.
  EXPECT_EQ(fs.permissionSets.rbegin()->first, "read-app-specific-dirs-recursive");
}

TEST(Manifests, LookupsAreExact) {
  struct Row {
    const char* home;
    const char* reference;
    const char* manifest;  // nullptr: nothing
    const char* found;     // "set", "permission" or "default"
  };
  // A bare reference resolves in the home manifest; "manifest:id" resolves in the named manifest
  // from any home; "core:default" is core's own default. Matching is exact, so case changes,
  // prefixes, a trailing space, an empty reference, the module name "app", or a member placed in
  // the wrong manifest all fail.
  const Row rows[] = {
      {"core", "core:app:default", "core:app", "default"},
      {"fs", "core:app:default", "core:app", "default"},
      {"core", "core:default", "core", "default"},
      {"fs", "default", "fs", "default"},
      {"dialog", "allow-open", "dialog", "permission"},
      {"core", "dialog:allow-open", "dialog", "permission"},
      {"core", "core:window:allow-close", "core:window", "permission"},
      {"fs", "scope-app-index", "fs", "permission"},
      {"fs", "allow-app-read", "fs", "set"},
      {"core", "fs:deny-default", "fs", "set"},
      {"core:app", "allow-open", nullptr, nullptr},       // wrong manifest
      {"dialog", "allow-app-read", nullptr, nullptr},     // a set of fs
      {"dialog", "ALLOW-OPEN", nullptr, nullptr},
      {"dialog", "allow-ope", nullptr, nullptr},
      {"dialog", "allow-open ", nullptr, nullptr},
      {"dialog", "", nullptr, nullptr},
      {"core", "core:app", nullptr, nullptr},             // a manifest is no member
      {"core", "core:app:", nullptr, nullptr},
      {"core", ":default", nullptr, nullptr},
      {"core", "app:default", nullptr, nullptr},
      {"core", "core:App:default", nullptr, nullptr},
      {"core", "core:app:allow-open", nullptr, nullptr},
      {"nowhere", "allow-open", nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.home) + " / " + row.reference);
    const ResolvedMember m = resolve_member(manifests(), row.home, row.reference);
    if (row.manifest == nullptr) {
      EXPECT_FALSE(m.found());
      EXPECT_EQ(m.permission, nullptr);
      EXPECT_EQ(m.set, nullptr);
      continue;
    }
    ASSERT_TRUE(m.found());
    EXPECT_EQ(m.manifest->key, row.manifest);
    const std::string kind = row.found;
    EXPECT_EQ(m.permission != nullptr, kind == "permission");
    const std::string_view ref = row.reference;
    // The id is the text after the last ':', or the whole reference: "core:window:allow-close"
    // gives "allow-close".
    const std::string_view id = ref.substr(ref.rfind(':') == std::string_view::npos ? 0 : ref.rfind(':') + 1);
    if (kind == "default") {
      EXPECT_EQ(m.set, &*m.manifest->defaultSet);
    } else if (kind == "set") {
      EXPECT_EQ(m.set, find_permission_set(*m.manifest, id));
    } else {
      EXPECT_EQ(m.permission, find_permission(*m.manifest, id));
    }
  }
  // Eight, as in the core:app row of the counts table.
  EXPECT_EQ(resolve_member(manifests(), "core", "core:app:default").set->permissions.size(), 8u);

  // Manifest keys match only in full and with the same case; the bare module name "app" is not a
  // key.
  EXPECT_EQ(find_manifest(manifests(), "CORE"), nullptr);
  EXPECT_EQ(find_manifest(manifests(), "core:ap"), nullptr);
  EXPECT_EQ(find_manifest(manifests(), "app"), nullptr);
  EXPECT_EQ(find_permission(manifest("fs"), "allow-app-read"), nullptr);  // a set, not a permission
  EXPECT_EQ(find_permission_set(manifest("fs"), "scope-app"), nullptr);   // a permission, not a set
}

TEST(Manifests, ExpandingAReference) {
  const auto keys = allowed_command_keys(manifests(), "core", "fs:allow-write-file");
  ASSERT_TRUE(keys.ok());
  // The permission lists write_file, open, write, yet the keys come back sorted, each prefixed
  // with "plugin:fs|".
  EXPECT_EQ(keys.value(), (Texts{"plugin:fs|open", "plugin:fs|write", "plugin:fs|write_file"}));
  const auto scoped = allowed_command_keys(manifests(), "fs", "allow-download-write");
  ASSERT_TRUE(scoped.ok());
  // allow-download-write pairs write-all with a scope permission, so only write-all's ten commands
  // appear.
  EXPECT_EQ(scoped.value().size(), 10u);  // write-all's commands; the scope permission adds none
  const auto missing = allowed_command_keys(manifests(), "core", "fs:allow-everything");
  ASSERT_FALSE(missing.ok());
  // An unknown reference gives an error, not an empty list, and the message quotes the reference
  // as written.
  EXPECT_EQ(missing.error(), "unknown permission fs:allow-everything");
}

}  // namespace
}  // namespace kadrelle::context
