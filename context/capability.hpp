#pragma once
// What a page may call: the resolved capability (the admitted command keys and who may call
// each), the command authority that holds it, and the bridge's decision for one call.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "context/manifests.hpp"
#include "context/outcome.hpp"

namespace kadrelle::context {

// The IPC channel module and its fetch command, which every page of the app may call.
inline constexpr std::string_view kChannelModule = "channel";
inline constexpr std::string_view kChannelFetchKey = "plugin:channel|fetch";

// The one window the program opens.
inline constexpr std::string_view kMainWindowLabel = "main";

// A glob over labels or URLs: "*", "?" and bracket classes are wildcards, every other character
// (the backslash too) stands for itself, case-sensitive.
class GlobPattern {
 public:
  static Outcome<GlobPattern> compile(std::string_view text);
  bool matches(std::string_view subject) const;
  const std::string& text() const { return text_; }

 private:
  explicit GlobPattern(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

struct ExecutionContext {
  bool remote = false;
  std::optional<GlobPattern> urlPattern;  // remote only
};

struct CommandGrant {
  ExecutionContext context;
  std::vector<GlobPattern> windowPatterns;
  std::vector<GlobPattern> webviewPatterns;
  std::optional<std::uint64_t> scopeId;
};

using GrantList = std::vector<CommandGrant>;

struct ResolvedScope {
  std::vector<ScopeValue> allow;
  std::vector<ScopeValue> deny;
};

struct ResolvedCapability {
  OrderedMap<GrantList> allowedCommands;
  OrderedMap<GrantList> deniedCommands;
  std::map<std::uint64_t, ResolvedScope> commandScopes;
  OrderedMap<ResolvedScope> globalScopes;  // by module name
  bool appCommandsChecked = false;
};

// The 98 admitted command keys, in byte order.
const std::vector<std::string_view>& admitted_command_keys();

// The built-in capability: each admitted key with one local grant for the window "main".
Outcome<ResolvedCapability> build_resolved_capability();

struct ScopeStore {
  std::map<std::uint64_t, ResolvedScope> commandScopes;
  OrderedMap<ResolvedScope> globalScopes;
};

struct CommandAuthority {
  ManifestMap manifests;  // kept for reference; the check never reads them
  OrderedMap<GrantList> allowedCommands;
  OrderedMap<GrantList> deniedCommands;
  ScopeStore scopes;
  bool appCommandsChecked = false;
};

CommandAuthority build_command_authority(ManifestMap manifests, ResolvedCapability capability);

// Where a call comes from: local for pages of the app origin, remote (with the page's URL) else.
struct CallOrigin {
  bool remote = true;
  std::string url;
};

// A page URL is local only when it is of the app origin (context/origin.hpp: is_of_origin).
CallOrigin classify_origin(std::string_view page_url, std::string_view app_origin);

// The caller of one bridge request: local only when the calling view shows an app page, the
// request carries an Origin or a Referer header, and each one it carries is of the app origin.
// A remote caller carries the first URL that is not (the view's first).
CallOrigin classify_caller(std::string_view view_uri, std::optional<std::string_view> origin_header,
                           std::optional<std::string_view> referer_header, std::string_view app_origin);

// The grants for one call, in stored order; nothing when refused.
std::optional<GrantList> resolve_access(const CommandAuthority& authority, std::string_view command,
                                        std::string_view window_label, std::string_view webview_label,
                                        const CallOrigin& origin);

// One call as the bridge sees it.
struct CallSite {
  std::string_view command;  // the call's key exactly as sent
  std::string_view windowLabel;
  std::string_view webviewLabel;
  CallOrigin origin;
};

// The registered modules and the commands each implements.
class ModuleRegistry {
 public:
  void add(std::string module, std::set<std::string, std::less<>> commands);
  bool has_module(std::string_view module) const;
  bool has_command(std::string_view module, std::string_view command) const;

 private:
  OrderedMap<std::set<std::string, std::less<>>> modules_;
};

// An admitted call: the module to hand it to, the command there, and the grants that admitted it
// (none for the channel fetch command, which is admitted without a lookup).
struct Dispatch {
  std::string module;
  std::string command;
  GrantList grants;
};

// The bridge's whole decision; the failure text is the answer to send back to the page:
// "Command <key> not allowed by ACL", "plugin <module> not found", "Command <command> not found",
// or "Command <key> not found" for a key without the "plugin:" form.
Outcome<Dispatch> decide_call(const CommandAuthority& authority, const CallSite& call,
                              const ModuleRegistry& modules);

// The authority in the application's shared state. A check holds the lock only for the lookup;
// module checks and dispatch happen after it is released.
class SharedCommandAuthority {
 public:
  explicit SharedCommandAuthority(CommandAuthority authority) : authority_(std::move(authority)) {}
  SharedCommandAuthority(const SharedCommandAuthority&) = delete;
  SharedCommandAuthority& operator=(const SharedCommandAuthority&) = delete;

  Outcome<Dispatch> decide(const CallSite& call, const ModuleRegistry& modules) const;

 private:
  mutable std::shared_mutex lock_;
  CommandAuthority authority_;
};

}  // namespace kadrelle::context
