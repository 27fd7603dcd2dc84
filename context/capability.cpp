/*
 * Decides whether a page's bridge call may run and which module receives it. The built-in
 * capability grants every admitted command key to local callers in the window "main", and
 * build_command_authority moves it into a CommandAuthority. resolve_access filters a command's
 * grants by the denied list, the caller's origin and the window or webview label globs.
 * decide_with runs that lookup at most once, adds the channel-fetch and application-command rules,
 * then splits "plugin:module|name" and checks the ModuleRegistry. SharedCommandAuthority does the
 * same lookup under a shared lock that it releases before the module checks.
 */
#include "context/capability.hpp"

#include "context/origin.hpp"

#include <fnmatch.h>

#include <mutex>
#include <utility>

namespace kadrelle::context {
namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of throwing.
bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string toolkit_version_key() { return "plugin:app|" + std::string(kShellVersionCommand); }

// Stored resolved: the commands that the default set of "core", "dialog:allow-open",
// "dialog:allow-save", "fs:allow-read-file" and "fs:allow-write-file" allow, in byte order.
std::vector<std::string_view> make_admitted_keys() {
  // Static because the returned string_views point into this string; a local would leave that
  // entry dangling once the function returns.
  static const std::string toolkit = toolkit_version_key();
  return {
      "plugin:app|bundle_type",
      "plugin:app|identifier",
      "plugin:app|name",
      "plugin:app|register_listener",
      "plugin:app|remove_listener",
      "plugin:app|supports_multiple_windows",
      toolkit,
      "plugin:app|version",
      "plugin:dialog|open",
      "plugin:dialog|save",
      "plugin:event|emit",
      "plugin:event|emit_to",
      "plugin:event|listen",
      "plugin:event|unlisten",
      "plugin:fs|open",
      "plugin:fs|read_file",
      "plugin:fs|write",
      "plugin:fs|write_file",
      "plugin:image|from_bytes",
      "plugin:image|from_path",
      "plugin:image|new",
      "plugin:image|rgba",
      "plugin:image|size",
      "plugin:menu|append",
      "plugin:menu|create_default",
      "plugin:menu|get",
      "plugin:menu|insert",
      "plugin:menu|is_checked",
      "plugin:menu|is_enabled",
      "plugin:menu|items",
      "plugin:menu|new",
      "plugin:menu|popup",
      "plugin:menu|prepend",
      "plugin:menu|remove",
      "plugin:menu|remove_at",
      "plugin:menu|set_accelerator",
      "plugin:menu|set_as_app_menu",
      "plugin:menu|set_as_help_menu_for_nsapp",
      "plugin:menu|set_as_window_menu",
      "plugin:menu|set_as_windows_menu_for_nsapp",
      "plugin:menu|set_checked",
      "plugin:menu|set_enabled",
      "plugin:menu|set_icon",
      "plugin:menu|set_text",
      "plugin:menu|text",
      "plugin:path|basename",
      "plugin:path|dirname",
      "plugin:path|extname",
      "plugin:path|is_absolute",
      "plugin:path|join",
      "plugin:path|normalize",
      "plugin:path|resolve",
      "plugin:path|resolve_directory",
      "plugin:resources|close",
      "plugin:tray|get_by_id",
      "plugin:tray|new",
      "plugin:tray|remove_by_id",
      "plugin:tray|set_icon",
      "plugin:tray|set_icon_as_template",
      "plugin:tray|set_icon_with_as_template",
      "plugin:tray|set_menu",
      "plugin:tray|set_show_menu_on_left_click",
      "plugin:tray|set_temp_dir_path",
      "plugin:tray|set_title",
      "plugin:tray|set_tooltip",
      "plugin:tray|set_visible",
      "plugin:webview|get_all_webviews",
      "plugin:webview|internal_toggle_devtools",
      "plugin:webview|webview_position",
      "plugin:webview|webview_size",
      "plugin:window|activity_name",
      "plugin:window|available_monitors",
      "plugin:window|current_monitor",
      "plugin:window|cursor_position",
      "plugin:window|get_all_windows",
      "plugin:window|inner_position",
      "plugin:window|inner_size",
      "plugin:window|internal_toggle_maximize",
      "plugin:window|is_always_on_top",
      "plugin:window|is_closable",
      "plugin:window|is_decorated",
      "plugin:window|is_enabled",
      "plugin:window|is_focused",
      "plugin:window|is_fullscreen",
      "plugin:window|is_maximizable",
      "plugin:window|is_maximized",
      "plugin:window|is_minimizable",
      "plugin:window|is_minimized",
      "plugin:window|is_resizable",
      "plugin:window|is_visible",
      "plugin:window|monitor_from_point",
      "plugin:window|outer_position",
      "plugin:window|outer_size",
      "plugin:window|primary_monitor",
      "plugin:window|scale_factor",
      "plugin:window|scene_identifier",
      "plugin:window|theme",
      "plugin:window|title",
  };
}

// A grant's context must agree with the caller on local versus remote. Any local caller matches a
// local grant, while a remote grant needs a URL pattern that matches the caller's URL, so a remote
// grant without a pattern never matches.
bool context_matches(const ExecutionContext& context, const CallOrigin& origin) {
  if (context.remote != origin.remote) return false;
  if (!context.remote) return true;
  return context.urlPattern && context.urlPattern->matches(origin.url);
}

// An empty pattern list never matches.
bool any_matches(const std::vector<GlobPattern>& patterns, std::string_view label) {
  for (const GlobPattern& p : patterns)
    if (p.matches(label)) return true;
  return false;
}

// What the lock guards, read in one go.
struct Lookup {
  // Holds a copy of the grants, so no reference into the guarded authority outlives the lock.
  std::optional<GrantList> grants;
  bool appCommandsChecked = false;
};

// look_up is called at most once, and never for the channel fetch key. Admission is checked before
// the module and command, so a refused call reports "not allowed by ACL" even when its module does
// not exist.
template <class LookUp>
Outcome<Dispatch> decide_with(const CallSite& call, const ModuleRegistry& modules, LookUp&& look_up) {
  const std::string_view command = call.command;
  const bool application_command = !starts_with(command, kPluginPrefix);
  bool admitted = false;
  GrantList grants;
  if (command == kChannelFetchKey) {
    // Admitted without a lookup, but only for the app's own pages: channel data is theirs.
    admitted = !call.origin.remote;
  } else {
    Lookup found = look_up();
    // A key without the "plugin:" prefix passes the ACL for a local caller when appCommandsChecked
    // is false, even with no grants. It still fails as "not found" below.
    if (application_command && !found.appCommandsChecked && !call.origin.remote) {
      admitted = true;
    } else if (found.grants) {
      admitted = true;
      grants = std::move(*found.grants);
    }
  }
  if (!admitted) return fail("Command " + std::string(command) + " not allowed by ACL");
  // The host defines no application commands of its own.
  if (application_command) return fail("Command " + std::string(command) + " not found");

  // Safe because application commands have already returned. For example, "plugin:fs|read_file"
  // gives rest "fs|read_file", module "fs" and name "read_file". Only the first bar splits, so
  // "plugin:a|b|c" gives name "b|c".
  const std::string_view rest = command.substr(kPluginPrefix.size());
  const auto bar = rest.find('|');
  if (bar == std::string_view::npos) return fail("Command " + std::string(command) + " not found");
  const std::string_view module = rest.substr(0, bar);
  const std::string_view name = rest.substr(bar + 1);
  // The channel fetch key also reaches here, so the "channel" module and its "fetch" command must
  // be registered for it to dispatch.
  if (!modules.has_module(module)) return fail("plugin " + std::string(module) + " not found");
  if (!modules.has_command(module, name)) return fail("Command " + std::string(name) + " not found");
  return Dispatch{std::string(module), std::string(name), std::move(grants)};
}

}  // namespace

// Checks only for a NUL and for unclosed bracket classes; fnmatch does all other interpretation at
// match time.
Outcome<GlobPattern> GlobPattern::compile(std::string_view text) {
  const auto invalid = [&] { return fail("invalid label pattern \"" + std::string(text) + "\""); };
  if (text.find('\0') != std::string_view::npos) return invalid();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '[') continue;
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '!' || text[j] == '^')) ++j;
    // For example, with "[]a]" the scan starts at index 2, finds the closing "]" at 3, and the
    // pattern compiles. "[!" has no closing bracket and is rejected.
    if (j < text.size() && text[j] == ']') ++j;  // a leading "]" is a member
    j = text.find(']', j);
    if (j == std::string_view::npos) return invalid();
    i = j;
  }
  return GlobPattern(std::string(text));
}

bool GlobPattern::matches(std::string_view subject) const {
  // fnmatch stops at a NUL: such a subject would be matched by its prefix, so it never matches.
  if (subject.find('\0') != std::string_view::npos) return false;
  const std::string s(subject);
  // FNM_NOESCAPE makes a backslash literal. Without FNM_PATHNAME, "*" and "?" also match "/", so a
  // URL pattern can span path segments.
  return fnmatch(text_.c_str(), s.c_str(), FNM_NOESCAPE) == 0;
}

const std::vector<std::string_view>& admitted_command_keys() {
  // Built once on first call; the initialization of a function-local static is thread-safe.
  static const std::vector<std::string_view> keys = make_admitted_keys();
  return keys;
}

// Each grant has a local context, the single window pattern "main", no webview patterns and no
// scope. The denied list stays empty and appCommandsChecked stays false.
Outcome<ResolvedCapability> build_resolved_capability() {
  Outcome<GlobPattern> main = GlobPattern::compile(kMainWindowLabel);
  if (!main) return fail(main.error());
  ResolvedCapability capability;
  for (std::string_view key : admitted_command_keys()) {
    CommandGrant grant;
    grant.windowPatterns.push_back(main.value());
    capability.allowedCommands.insert_or_assign(std::string(key), GrantList{std::move(grant)});
  }
  return capability;
}

CommandAuthority build_command_authority(ManifestMap manifests, ResolvedCapability capability) {
  CommandAuthority authority;
  authority.manifests = std::move(manifests);
  authority.allowedCommands = std::move(capability.allowedCommands);
  authority.deniedCommands = std::move(capability.deniedCommands);
  authority.scopes.commandScopes = std::move(capability.commandScopes);
  authority.scopes.globalScopes = std::move(capability.globalScopes);
  authority.appCommandsChecked = capability.appCommandsChecked;
  return authority;
}

CallOrigin classify_origin(std::string_view page_url, std::string_view app_origin) {
  // A local origin carries no URL; only remote callers record one.
  if (is_of_origin(page_url, app_origin)) return CallOrigin{false, {}};
  return CallOrigin{true, std::string(page_url)};
}

// For example, a local view with a local Origin and no Referer is local. If both headers are
// absent, the caller is remote with the view's URI. If the Origin is remote, the caller is remote
// with the Origin's URL.
CallOrigin classify_caller(std::string_view view_uri, std::optional<std::string_view> origin_header,
                           std::optional<std::string_view> referer_header, std::string_view app_origin) {
  CallOrigin view = classify_origin(view_uri, app_origin);
  if (view.remote) return view;
  for (const auto& header : {origin_header, referer_header}) {
    if (!header) continue;
    CallOrigin from = classify_origin(*header, app_origin);
    if (from.remote) return from;
  }
  if (!origin_header && !referer_header) return CallOrigin{true, std::string(view_uri)};
  return view;
}

std::optional<GrantList> resolve_access(const CommandAuthority& authority, std::string_view command,
                                        std::string_view window_label, std::string_view webview_label,
                                        const CallOrigin& origin) {
  // A denied entry refuses the command whatever grants it has.
  if (authority.deniedCommands.find(command) != authority.deniedCommands.end()) return std::nullopt;
  const auto it = authority.allowedCommands.find(command);
  if (it == authority.allowedCommands.end()) return std::nullopt;
  GrantList kept;
  // A grant is kept when its context fits and either its webview or its window patterns match. The
  // kept grants are copies in stored order.
  for (const CommandGrant& grant : it->second) {
    if (!context_matches(grant.context, origin)) continue;
    if (any_matches(grant.webviewPatterns, webview_label) || any_matches(grant.windowPatterns, window_label))
      kept.push_back(grant);
  }
  // An empty result means refused, the same as an unknown command.
  if (kept.empty()) return std::nullopt;
  return kept;
}

void ModuleRegistry::add(std::string module, std::set<std::string, std::less<>> commands) {
  // Adding a module again replaces its whole command set.
  modules_.insert_or_assign(std::move(module), std::move(commands));
}

bool ModuleRegistry::has_module(std::string_view module) const { return modules_.find(module) != modules_.end(); }

bool ModuleRegistry::has_command(std::string_view module, std::string_view command) const {
  const auto it = modules_.find(module);
  return it != modules_.end() && it->second.find(command) != it->second.end();
}

Outcome<Dispatch> decide_call(const CommandAuthority& authority, const CallSite& call,
                              const ModuleRegistry& modules) {
  // Performs the same lookup as SharedCommandAuthority::decide but takes no lock.
  return decide_with(call, modules, [&] {
    return Lookup{resolve_access(authority, call.command, call.windowLabel, call.webviewLabel, call.origin),
                  authority.appCommandsChecked};
  });
}

Outcome<Dispatch> SharedCommandAuthority::decide(const CallSite& call, const ModuleRegistry& modules) const {
  return decide_with(call, modules, [&] {
    // The shared lock lasts only for this lambda, so concurrent checks can run together. The
    // module checks and dispatch run after it is released.
    std::shared_lock hold(lock_);
    return Lookup{resolve_access(authority_, call.command, call.windowLabel, call.webviewLabel, call.origin),
                  authority_.appCommandsChecked};
  });
}

}  // namespace kadrelle::context
