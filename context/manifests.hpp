#pragma once
// The built-in permission manifests: for each command module (and the two plugins) the named
// permissions it could grant and its named permission sets. Reference data only: what a page may
// call is the resolved capability (capability.hpp), stored already resolved.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/outcome.hpp"

namespace kadrelle::context {

// Every map here is ordered by the byte order of its keys (std::string compares as unsigned char)
// and searched by the whole key; std::less<> lets a string_view search without a copy.
template <class T>
using OrderedMap = std::map<std::string, T, std::less<>>;

// The command the application module answers with the version of the application shell itself.
inline constexpr std::string_view kShellVersionCommand = "toolkit_version";

enum class TargetPlatform { Linux, Windows, MacOS, Android, IOS };

// {"path": pattern}: a base-directory variable, alone or followed by "/*", "/**" or a fixed path.
struct ScopeValue {
  std::string path;
  bool operator==(const ScopeValue& other) const { return path == other.path; }
};

struct PermissionEntry {
  std::string identifier;
  std::optional<std::string> description;
  std::vector<std::string> allowedCommands;  // command names, stored order
  std::vector<std::string> deniedCommands;
  std::optional<std::vector<ScopeValue>> scopeAllow;
  std::optional<std::vector<ScopeValue>> scopeDeny;
  std::optional<std::vector<TargetPlatform>> platforms;
  std::optional<std::uint32_t> version;
};

struct PermissionGroup {
  std::string identifier;
  std::string description;
  // Member references: an identifier of the same manifest, or "<manifest key>:<identifier>".
  std::vector<std::string> permissions;
};

struct PermissionManifest {
  std::string key;
  std::optional<PermissionGroup> defaultSet;
  OrderedMap<PermissionEntry> permissions;
  OrderedMap<PermissionGroup> permissionSets;
  std::optional<std::string> globalScopeSchema;  // JSON text; absent in every built-in manifest
};

using ManifestMap = OrderedMap<PermissionManifest>;

// The 12 manifests, built from their rules (no file read, no text parsed).
ManifestMap build_permission_manifests();

// The name under which a manifest's commands are called ("plugin:<module>|<command>"):
// "core:app" -> "app", "fs" -> "fs"; empty for "core", which has no commands of its own.
std::string_view module_name_of(std::string_view manifest_key);

// Lookups by exact, case-sensitive text. Nothing found is nullptr: no fallback, no partial match.
const PermissionManifest* find_manifest(const ManifestMap& manifests, std::string_view key);
const PermissionEntry* find_permission(const PermissionManifest& manifest, std::string_view id);
const PermissionGroup* find_permission_set(const PermissionManifest& manifest, std::string_view id);

// What a member reference names: exactly one of `permission` and `set` is set when found.
struct ResolvedMember {
  const PermissionManifest* manifest = nullptr;
  const PermissionEntry* permission = nullptr;
  const PermissionGroup* set = nullptr;  // a permission set or the manifest's default set
  bool found() const { return manifest != nullptr; }
};

// An unqualified reference is looked up in `home` (the manifest of the set that lists it); a
// qualified one in the manifest keyed by the text before its last colon, under the identifier
// after it ("core:app:default" is the default set of "core:app").
ResolvedMember resolve_member(const ManifestMap& manifests, std::string_view home,
                              std::string_view reference);

// The command keys ("plugin:<module>|<command>") allowed by a reference, a set standing for all
// its members, in byte order without repeats. Fails on a reference that names nothing.
Outcome<std::vector<std::string>> allowed_command_keys(const ManifestMap& manifests,
                                                       std::string_view home,
                                                       std::string_view reference);

}  // namespace kadrelle::context
