/*
 * Builds the application context from compile-time constants. build_application_config fills the
 * configuration, and build_generated_context adds the asset table, package description, command
 * authority and window icon on top of it. Any failed parse or resolution throws through
 * KADRELLE_CONTEXT_FAIL, so no partially built context is returned.
 */
#include "context/context.hpp"

#include <cstring>
#include <variant>
#include <vector>

namespace kadrelle::context {

bool WindowIcon::operator==(const WindowIcon& o) const {
  // Checks size first, then pointer identity, so two icons on the same data skip the byte
  // comparison; one null and one non-null pointer are unequal.
  if (width != o.width || height != o.height) return false;
  if (rgba == o.rgba) return true;
  if (!rgba || !o.rgba) return false;
  // The cast makes the product size_t before multiplying; a 16 by 16 icon compares 16 * 16 * 4 =
  // 1024 bytes.
  return std::memcmp(rgba, o.rgba, static_cast<std::size_t>(width) * height * 4) == 0;
}

// Compares only the allowed and denied key sequences, in iteration order; the grants stored under
// each key are not compared.
bool same_admissions(const CommandAuthority& a, const CommandAuthority& b) {
  auto keys = [](const OrderedMap<GrantList>& m) {
    std::vector<std::string_view> out;
    for (const auto& entry : m) out.push_back(entry.first);
    return out;
  };
  return keys(a.allowedCommands) == keys(b.allowedCommands) && keys(a.deniedCommands) == keys(b.deniedCommands);
}

ApplicationConfig build_application_config() {
  ApplicationConfig config;
  config.productName = std::string(kProductName);
  config.version = std::string(kVersionText);
  config.identifier = std::string(kIdentifier);

  config.windows.push_back(WindowSettings{});  // the window "main": its values are the record's defaults

  auto dev_url = parse_url(kDevUrlText);
  if (auto* error = std::get_if<UrlError>(&dev_url))
    KADRELLE_CONTEXT_FAIL("failed to parse the development server address: " + error->text);
  config.build.devUrl = std::get<Url>(std::move(dev_url));
  config.build.frontendDist = std::string(kFrontendDist);

  config.bundle.icons = {"icons/icon.png", "icons/icon.ico"};
  return config;
}

ApplicationContext build_generated_context(const AssetTableDescriptor& assets) {
  ApplicationContext context;
  context.config = build_application_config();
  context.assetTable = AssetTableHandle(assets);

  // Dereferences productName, which build_application_config always sets.
  context.packageDescription.name = std::string(*context.config.productName);
  {
    const std::string version_text(kVersionText);  // a temporary copy, freed after parsing
    auto parsed = parse_version(version_text);
    if (auto* error = std::get_if<VersionError>(&parsed))
      KADRELLE_CONTEXT_FAIL("failed to parse the package version: " + error->text);
    context.packageDescription.version = std::get<Version>(std::move(parsed));
  }
  context.packageDescription.authors = kAuthors;
  context.packageDescription.description = kDescription;
  context.packageDescription.packageName = kPackageName;

  auto capability = build_resolved_capability();
  if (!capability) KADRELLE_CONTEXT_FAIL("failed to resolve the capability: " + capability.error());
  context.commandAuthority = build_command_authority(build_permission_manifests(), std::move(capability).value());
  context.defaultWindowIcon = WindowIcon{kWindowIconRgba, kWindowIconSize, kWindowIconSize};
  return context;
}

}  // namespace kadrelle::context
