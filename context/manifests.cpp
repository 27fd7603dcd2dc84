/*
 * Builds the table of permission manifests from static command lists and expands permission
 * references into the command keys they allow. build_permission_manifests makes a "core" manifest
 * that holds only a default set and one manifest per entry of kModules. Each of those gets an
 * allow- and a deny-permission per command and a default set, plus extra permissions for dialog
 * and many scopes and sets for fs. resolve_member turns a reference such as "core:path:default"
 * into a permission or set, and allowed_command_keys walks sets depth-first through collect to
 * gather a sorted, duplicate-free list of "plugin:<module>|<command>" keys.
 */
#include "context/manifests.hpp"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <utility>

namespace kadrelle::context {
namespace {

using Names = std::initializer_list<std::string_view>;

// One manifest's rule input: its commands (each gets an allow- and a deny-permission) and the
// commands whose allow-permissions form its default set, in the stored order.
struct ModuleCommands {
  // Becomes the manifest's key in the map; the fs and dialog extras are chosen by comparing this
  // value.
  std::string_view key;
  // Each name yields allow-<name> and deny-<name>, with underscores turned into dashes.
  Names commands;
  // Commands whose allow-permission joins the default set, in this order; ignored for fs, whose
  // default set lists sets instead.
  Names defaults;
};

// Entries are in key order. A command in defaults must also appear in commands, or its default-set
// member resolves to nothing and expanding the set fails with "unknown permission".
const ModuleCommands kModules[] = {
    {"core:app",
     {"app_hide", "app_show", "bundle_type", "default_window_icon", "fetch_data_store_identifiers",
      "identifier", "name", "register_listener", "remove_data_store", "remove_listener",
      "set_app_theme", "set_dock_visibility", "supports_multiple_windows", kShellVersionCommand,
      "version"},
     {"version", "name", kShellVersionCommand, "identifier", "bundle_type", "register_listener",
      "remove_listener", "supports_multiple_windows"}},
    {"core:event", {"emit", "emit_to", "listen", "unlisten"}, {"listen", "unlisten", "emit", "emit_to"}},
    {"core:image",
     {"from_bytes", "from_path", "new", "rgba", "size"},
     {"new", "from_bytes", "from_path", "rgba", "size"}},
    {"core:menu",
     {"append", "create_default", "get", "insert", "is_checked", "is_enabled", "items", "new",
      "popup", "prepend", "remove", "remove_at", "set_accelerator", "set_as_app_menu",
      "set_as_help_menu_for_nsapp", "set_as_window_menu", "set_as_windows_menu_for_nsapp",
      "set_checked", "set_enabled", "set_icon", "set_text", "text"},
     {"new", "append", "prepend", "insert", "remove", "remove_at", "items", "get", "popup",
      "create_default", "set_as_app_menu", "set_as_window_menu", "text", "set_text", "is_enabled",
      "set_enabled", "set_accelerator", "set_as_windows_menu_for_nsapp",
      "set_as_help_menu_for_nsapp", "is_checked", "set_checked", "set_icon"}},
    {"core:path",
     {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
      "resolve_directory"},
     {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename",
      "is_absolute"}},
    {"core:resources", {"close"}, {"close"}},
    {"core:tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
      "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
      "set_title", "set_tooltip", "set_visible"},
     {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title",
      "set_visible", "set_temp_dir_path", "set_icon_as_template", "set_icon_with_as_template",
      "set_show_menu_on_left_click"}},
    {"core:webview",
     {"clear_all_browsing_data", "create_webview", "create_webview_window", "get_all_webviews",
      "internal_toggle_devtools", "print", "reparent", "set_webview_auto_resize",
      "set_webview_background_color", "set_webview_focus", "set_webview_position",
      "set_webview_size", "set_webview_zoom", "webview_close", "webview_hide", "webview_position",
      "webview_show", "webview_size"},
     {"get_all_webviews", "webview_position", "webview_size", "internal_toggle_devtools"}},
    {"core:window",
     {"activity_name", "available_monitors", "center", "close", "create", "current_monitor",
      "cursor_position", "destroy", "get_all_windows", "hide", "inner_position", "inner_size",
      "internal_toggle_maximize", "is_always_on_top", "is_closable", "is_decorated", "is_enabled",
      "is_focused", "is_fullscreen", "is_maximizable", "is_maximized", "is_minimizable",
      "is_minimized", "is_resizable", "is_visible", "maximize", "minimize", "monitor_from_point",
      "outer_position", "outer_size", "primary_monitor", "request_user_attention", "scale_factor",
      "scene_identifier", "set_always_on_bottom", "set_always_on_top", "set_background_color",
      "set_badge_count", "set_badge_label", "set_closable", "set_content_protected",
      "set_cursor_grab", "set_cursor_icon", "set_cursor_position", "set_cursor_visible",
      "set_decorations", "set_effects", "set_enabled", "set_focus", "set_focusable",
      "set_fullscreen", "set_icon", "set_ignore_cursor_events", "set_max_size", "set_maximizable",
      "set_min_size", "set_minimizable", "set_overlay_icon", "set_position", "set_progress_bar",
      "set_resizable", "set_shadow", "set_simple_fullscreen", "set_size", "set_size_constraints",
      "set_skip_taskbar", "set_theme", "set_title", "set_title_bar_style",
      "set_visible_on_all_workspaces", "show", "start_dragging", "start_resize_dragging", "theme",
      "title", "toggle_maximize", "unmaximize", "unminimize"},
     {"get_all_windows", "scale_factor", "inner_position", "outer_position", "inner_size",
      "outer_size", "is_fullscreen", "is_minimized", "is_maximized", "is_focused", "is_decorated",
      "is_resizable", "is_maximizable", "is_minimizable", "is_closable", "is_visible", "is_enabled",
      "title", "current_monitor", "primary_monitor", "monitor_from_point", "available_monitors",
      "cursor_position", "theme", "is_always_on_top", "activity_name", "scene_identifier",
      "internal_toggle_maximize"}},
    {"dialog", {"message", "open", "save"}, {"message", "save", "open"}},
    {"fs",
     {"copy_file", "create", "exists", "fstat", "ftruncate", "lstat", "mkdir", "open", "read",
      "read_dir", "read_file", "read_text_file", "read_text_file_lines",
      "read_text_file_lines_next", "remove", "rename", "seek", "size",
      "start_accessing_security_scoped_resource", "stat", "stop_accessing_security_scoped_resource",
      "truncate", "unwatch", "watch", "write", "write_file", "write_text_file"},
     {}},
};

// A name with a list; an aggregate, so that the list's array lives as long as the table.
struct NamedList {
  std::string_view name;
  Names items;
};

// The module manifests in the order of the default set of "core".
constexpr std::string_view kCoreDefaultOrder[] = {"path",  "event",     "window", "webview", "app",
                                                  "image", "resources", "menu",   "tray"};

// The file-system base directories and the variables each one names, in order.
const NamedList kBaseDirectories[] = {
    {"app", {"$APPCONFIG", "$APPDATA", "$APPLOCALDATA", "$APPCACHE", "$APPLOG"}},
    {"appcache", {"$APPCACHE"}},   {"appconfig", {"$APPCONFIG"}}, {"appdata", {"$APPDATA"}},
    {"applocaldata", {"$APPLOCALDATA"}}, {"applog", {"$APPLOG"}}, {"audio", {"$AUDIO"}},
    {"cache", {"$CACHE"}},         {"config", {"$CONFIG"}},       {"data", {"$DATA"}},
    {"desktop", {"$DESKTOP"}},     {"document", {"$DOCUMENT"}},   {"download", {"$DOWNLOAD"}},
    {"exe", {"$EXE"}},             {"font", {"$FONT"}},           {"home", {"$HOME"}},
    {"localdata", {"$LOCALDATA"}}, {"log", {"$LOG"}},             {"picture", {"$PICTURE"}},
    {"public", {"$PUBLIC"}},       {"resource", {"$RESOURCE"}},   {"runtime", {"$RUNTIME"}},
    {"temp", {"$TEMP"}},           {"template", {"$TEMPLATE"}},   {"video", {"$VIDEO"}},
};

// The fs permissions that name no single command, with their allowed commands in stored order.
const NamedList kFsCommandGroups[] = {
    {"read-all",
     {"read_dir", "read_file", "read", "open", "read_text_file", "read_text_file_lines",
      "read_text_file_lines_next", "seek", "stat", "lstat", "fstat", "exists", "watch", "unwatch"}},
    {"read-dirs", {"read_dir", "stat", "lstat", "fstat", "exists"}},
    {"read-files",
     {"read_file", "read", "open", "read_text_file", "read_text_file_lines",
      "read_text_file_lines_next", "seek", "stat", "lstat", "fstat", "exists"}},
    {"read-meta", {"read_dir", "stat", "lstat", "fstat", "exists", "size"}},
    {"write-all",
     {"mkdir", "create", "copy_file", "remove", "rename", "truncate", "ftruncate", "write",
      "write_file", "write_text_file"}},
    {"write-files",
     {"create", "copy_file", "remove", "rename", "truncate", "ftruncate", "write", "write_file",
      "write_text_file"}},
};

// Scope patterns placed, one ScopeValue each and in this order, in the scopeDeny of
// deny-webview-data-linux.
constexpr std::string_view kWebviewDataLinux[] = {
    "$APPLOCALDATA/CacheStorage/**", "$APPLOCALDATA/cookies",
    "$APPLOCALDATA/hsts-storage.sqlite", "$APPLOCALDATA/serviceworkers/**",
    "$APPLOCALDATA/WebKitCache/**", "$APPLOCALDATA/databases/**",
    "$APPLOCALDATA/localstorage/**", "$APPLOCALDATA/mediakeys/**", "$APPLOCALDATA/storage/**"};

// Copies each view into an owned string, keeping order.
std::vector<std::string> texts(Names names) { return {names.begin(), names.end()}; }

// "set_as_app_menu" -> "set-as-app-menu".
std::string dashed(std::string_view command) {
  std::string out(command);
  std::replace(out.begin(), out.end(), '_', '-');
  return out;
}

// "write_file" gives "allow-write-file" and "deny-write-file", the identifiers that default sets
// and fs sets name.
std::string allow_id(std::string_view command) { return "allow-" + dashed(command); }
std::string deny_id(std::string_view command) { return "deny-" + dashed(command); }

// Makes a set with the given identifier, an empty middle string and its members in the given
// order; members without a colon resolve in the set's own manifest.
PermissionGroup group(std::string identifier, std::vector<std::string> members) {
  return PermissionGroup{std::move(identifier), std::string(), std::move(members)};
}

void add_permission(PermissionManifest& manifest, PermissionEntry entry) {
  // Copies the identifier before the entry is moved into the map, so the key never comes from a
  // moved-from string; insert_or_assign lets a later entry with the same identifier replace an
  // earlier one.
  std::string id = entry.identifier;
  manifest.permissions.insert_or_assign(std::move(id), std::move(entry));
}

void add_set(PermissionManifest& manifest, PermissionGroup set) {
  // Same pattern for sets, which live in permissionSets, a map apart from permissions; a name
  // present in both resolves to the permission first.
  std::string id = set.identifier;
  manifest.permissionSets.insert_or_assign(std::move(id), std::move(set));
}

// Only the allowed list is filled; collect reads this list and nothing else when it turns a
// permission into keys.
PermissionEntry allowing(std::string id, std::vector<std::string> commands) {
  PermissionEntry e;
  e.identifier = std::move(id);
  e.allowedCommands = std::move(commands);
  return e;
}

// Deny entries set no allowed commands, so they add no keys when a set containing them is
// expanded.
PermissionEntry denying(std::string id, std::vector<std::string> commands) {
  PermissionEntry e;
  e.identifier = std::move(id);
  e.deniedCommands = std::move(commands);
  return e;
}

// Scope-only entry: it sets no commands, so expanding it adds no keys.
PermissionEntry scoped(std::string id, std::vector<ScopeValue> allow) {
  PermissionEntry e;
  e.identifier = std::move(id);
  e.scopeAllow = std::move(allow);
  return e;
}

// The allow- and deny-permission of every command, with the two allow exceptions of fs.
void add_command_rule(PermissionManifest& manifest, const ModuleCommands& module) {
  // For fs, "read_text_file_lines" also allows "read_text_file_lines_next", and "write_file"
  // allows "write_file", "open" and "write"; each deny-permission still names only its own
  // command.
  const bool fs = module.key == "fs";
  for (std::string_view command : module.commands) {
    std::vector<std::string> allowed{std::string(command)};
    if (fs && command == "read_text_file_lines") allowed.emplace_back("read_text_file_lines_next");
    // Assigns rather than appends, replacing the one-element list built above.
    if (fs && command == "write_file") allowed = {"write_file", "open", "write"};
    add_permission(manifest, allowing(allow_id(command), std::move(allowed)));
    add_permission(manifest, denying(deny_id(command), {std::string(command)}));
  }
}

// ask and confirm have no command of their own: both their allow- and deny-permissions name
// "message", so allow-ask expands to plugin:dialog|message.
void add_dialog_extras(PermissionManifest& dialog) {
  for (const char* name : {"ask", "confirm"}) {
    add_permission(dialog, allowing(std::string("allow-") + name, {"message"}));
    add_permission(dialog, denying(std::string("deny-") + name, {"message"}));
  }
}

void add_fs_extras(PermissionManifest& fs) {
  // The command groups become plain permissions named read-all, write-files and so on, which the
  // per-directory sets below reference without a colon.
  for (const auto& [id, commands] : kFsCommandGroups) add_permission(fs, allowing(std::string(id), texts(commands)));

  // A permission with nothing but its identifier: it resolves, but expands to no keys.
  PermissionEntry bare;
  bare.identifier = "scope";
  add_permission(fs, std::move(bare));

  for (const auto& [name, variables] : kBaseDirectories) {
    const std::string n(name);
    std::vector<ScopeValue> entries, index, recursive;
    for (std::string_view v : variables) {
      const std::string var(v);
      entries.push_back({var});
      entries.push_back({var + "/*"});
      index.push_back({var});
      recursive.push_back({var});
      recursive.push_back({var + "/**"});
    }
    add_permission(fs, scoped("scope-" + n, std::move(entries)));
    add_permission(fs, scoped("scope-" + n + "-index", std::move(index)));
    add_permission(fs, scoped("scope-" + n + "-recursive", std::move(recursive)));

    // Each set pairs a command group with a scope, e.g. allow-home-read = {read-all, scope-home};
    // the scope entry sets no allowed commands, so only the group contributes keys on expansion.
    add_set(fs, group("allow-" + n + "-meta", {"read-meta", "scope-" + n + "-index"}));
    add_set(fs, group("allow-" + n + "-meta-recursive", {"read-meta", "scope-" + n + "-recursive"}));
    add_set(fs, group("allow-" + n + "-read", {"read-all", "scope-" + n}));
    add_set(fs, group("allow-" + n + "-read-recursive", {"read-all", "scope-" + n + "-recursive"}));
    add_set(fs, group("allow-" + n + "-write", {"write-all", "scope-" + n}));
    add_set(fs, group("allow-" + n + "-write-recursive", {"write-all", "scope-" + n + "-recursive"}));
  }

  // Builds a deny-scope entry limited to one platform through platforms; it carries no commands.
  auto webview_data = [](std::string id, std::vector<ScopeValue> deny, TargetPlatform platform) {
    PermissionEntry e;
    e.identifier = std::move(id);
    e.scopeDeny = std::move(deny);
    e.platforms = std::vector<TargetPlatform>{platform};
    return e;
  };
  std::vector<ScopeValue> linux_deny;
  for (std::string_view path : kWebviewDataLinux) linux_deny.push_back({std::string(path)});
  add_permission(fs, webview_data("deny-webview-data-linux", std::move(linux_deny), TargetPlatform::Linux));
  add_permission(fs, webview_data("deny-webview-data-windows", {{"$APPLOCALDATA/EBWebView/**"}},
                                  TargetPlatform::Windows));

  // These sets reference allow-mkdir and other allow-permissions made by add_command_rule, and
  // scope-app-index and scope-app-recursive from the loop above; references are looked up only
  // when expanded, so insertion order does not matter for them.
  add_set(fs, group("create-app-specific-dirs", {"allow-mkdir", "scope-app-index"}));
  // Expands to no keys, since both members are deny-scope entries.
  add_set(fs, group("deny-default", {"deny-webview-data-linux", "deny-webview-data-windows"}));
  add_set(fs, group("read-app-specific-dirs-recursive",
                    {"allow-read-dir", "allow-read-file", "allow-read-text-file",
                     "allow-read-text-file-lines", "allow-read-text-file-lines-next",
                     "allow-exists", "scope-app-recursive"}));
}

}  // namespace

// Builds the whole map anew on each call.
ManifestMap build_permission_manifests() {
  ManifestMap manifests;

  // core has no permissions of its own; its default set only names each core module's default set,
  // in kCoreDefaultOrder.
  PermissionManifest core;
  core.key = "core";
  std::vector<std::string> core_members;
  // "path" becomes "core:path:default", which resolve_member splits at the last colon into
  // manifest core:path and id default.
  for (std::string_view module : kCoreDefaultOrder) core_members.push_back("core:" + std::string(module) + ":default");
  core.defaultSet = group("default", std::move(core_members));
  manifests.insert_or_assign(core.key, std::move(core));

  // kModules is in key order, so each manifest is added after those that sort before it.
  for (const ModuleCommands& module : kModules) {
    PermissionManifest m;
    m.key = std::string(module.key);
    // The fs default set is made of sets, not allow-permissions, so it is built by hand here.
    if (module.key == "fs") {
      m.defaultSet = group("default", {"create-app-specific-dirs", "read-app-specific-dirs-recursive", "deny-default"});
    } else {
      std::vector<std::string> members;
      // "set_as_app_menu" in core:menu's defaults becomes the member "allow-set-as-app-menu".
      for (std::string_view command : module.defaults) members.push_back(allow_id(command));
      m.defaultSet = group("default", std::move(members));
    }
    add_command_rule(m, module);
    if (module.key == "dialog") add_dialog_extras(m);
    if (module.key == "fs") add_fs_extras(m);
    // The key is copied before m is moved, as in add_permission.
    std::string key = m.key;
    manifests.insert_or_assign(std::move(key), std::move(m));
  }
  return manifests;
}

// Maps a manifest key to the module part of a command key: "core" gives an empty view,
// "core:window" gives "window", and keys without that prefix, such as "fs", come back whole.
std::string_view module_name_of(std::string_view manifest_key) {
  constexpr std::string_view core = "core";
  if (manifest_key == core) return {};
  // The length test requires at least one character after "core:", so "core:" itself is returned
  // unchanged.
  if (manifest_key.size() > core.size() + 1 && manifest_key.substr(0, core.size() + 1) == "core:")
    return manifest_key.substr(core.size() + 1);
  return manifest_key;
}

const PermissionManifest* find_manifest(const ManifestMap& manifests, std::string_view key) {
  // Returns a pointer into the map, valid while the map lives and that entry is not replaced; null
  // when the key is absent.
  auto it = manifests.find(key);
  return it == manifests.end() ? nullptr : &it->second;
}

const PermissionEntry* find_permission(const PermissionManifest& manifest, std::string_view id) {
  // Same lookup over the manifest's permissions.
  auto it = manifest.permissions.find(id);
  return it == manifest.permissions.end() ? nullptr : &it->second;
}

const PermissionGroup* find_permission_set(const PermissionManifest& manifest, std::string_view id) {
  // Same lookup over the manifest's named sets; the default set is not in this map.
  auto it = manifest.permissionSets.find(id);
  return it == manifest.permissionSets.end() ? nullptr : &it->second;
}

ResolvedMember resolve_member(const ManifestMap& manifests, std::string_view home,
                              std::string_view reference) {
  // Without a colon, the reference names an id in home, the manifest that contains the referring
  // set.
  std::string_view manifest_key = home;
  std::string_view id = reference;
  // Splitting at the last colon keeps nested keys whole: "core:path:default" gives manifest
  // "core:path" and id "default", while "fs:read-all" gives "fs" and "read-all".
  if (auto colon = reference.rfind(':'); colon != std::string_view::npos) {
    manifest_key = reference.substr(0, colon);
    id = reference.substr(colon + 1);
  }
  ResolvedMember out;
  const PermissionManifest* m = find_manifest(manifests, manifest_key);
  // An unknown manifest or an empty id, as in "fs:", returns out with nothing set.
  if (m == nullptr || id.empty()) return out;
  // Lookup order is permissions, then named sets, then the default set, so the first match wins
  // when names repeat.
  if (const PermissionEntry* p = find_permission(*m, id)) {
    out.manifest = m;
    out.permission = p;
  } else if (const PermissionGroup* s = find_permission_set(*m, id)) {
    out.manifest = m;
    out.set = s;
  } else if (m->defaultSet && m->defaultSet->identifier == id) {
    out.manifest = m;
    out.set = &*m->defaultSet;
  }
  return out;
}

namespace {

// Depth-first over the members; `visiting` stops a set that would contain itself.
std::optional<std::string> collect(const ManifestMap& manifests, std::string_view home,
                                   std::string_view reference, std::set<std::string>& keys,
                                   std::set<const PermissionGroup*>& visiting) {
  const ResolvedMember member = resolve_member(manifests, home, reference);
  // Any unresolved reference fails the whole expansion with this message; the keys gathered so far
  // are discarded by the caller.
  if (!member.found()) return "unknown permission " + std::string(reference);
  if (member.permission != nullptr) {
    // Keys take the form plugin:<module>|<command>; allow-title in core:window gives
    // "plugin:window|title", and allow-read in fs gives "plugin:fs|read".
    const std::string_view module = module_name_of(member.manifest->key);
    for (const std::string& command : member.permission->allowedCommands)
      keys.insert("plugin:" + std::string(module) + "|" + command);
    return std::nullopt;
  }
  // visiting holds only the sets on the current path and is emptied on the way back. A set reached
  // twice through sibling branches is therefore expanded twice without error, while a set that
  // reaches itself fails.
  if (!visiting.insert(member.set).second) return "permission set " + std::string(reference) + " contains itself";
  // Children resolve with this set's manifest as home, so colon-free members stay in the same
  // manifest.
  for (const std::string& child : member.set->permissions) {
    if (auto error = collect(manifests, member.manifest->key, child, keys, visiting)) return error;
  }
  visiting.erase(member.set);
  return std::nullopt;
}

}  // namespace

Outcome<std::vector<std::string>> allowed_command_keys(const ManifestMap& manifests,
                                                       std::string_view home,
                                                       std::string_view reference) {
  // std::set sorts the keys and drops duplicates, so two sets allowing the same command yield one
  // key, and the result is in lexicographic order.
  std::set<std::string> keys;
  std::set<const PermissionGroup*> visiting;
  // The first error from collect becomes the failure result; no partial list is returned.
  if (auto error = collect(manifests, home, reference, keys, visiting)) return fail(std::move(*error));
  return std::vector<std::string>(keys.begin(), keys.end());
}

}  // namespace kadrelle::context
