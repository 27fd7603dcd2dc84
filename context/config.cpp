/*
 * Defines the equality operators that config.hpp declares out of line. Each one compares every
 * field of its record, so two configurations are equal only when all nested values match.
 */
#include "context/config.hpp"

#include <tuple>

namespace kadrelle::context {

bool WindowSettings::operator==(const WindowSettings& o) const {
// Each field adds `&& name == o.name`, so the return expands to `true && label == o.label &&
// create == o.create ...`; the leading true gives the first `&&` a left operand.
#define KADRELLE_SAME(type, name, value) && name == o.name
  return true KADRELLE_WINDOW_SETTINGS_FIELDS(KADRELLE_SAME);
#undef KADRELLE_SAME
}

bool SecuritySettings::operator==(const SecuritySettings& o) const {
  return std::tie(csp, devCsp, headers, freezePrototype, assetProtocolEnabled, assetProtocolScope, pattern,
                  capabilities) == std::tie(o.csp, o.devCsp, o.headers, o.freezePrototype, o.assetProtocolEnabled,
                                            o.assetProtocolScope, o.pattern, o.capabilities);
}

bool ApplicationConfig::operator==(const ApplicationConfig& o) const {
  return std::tie(productName, version, identifier, windows, security, build, bundle, plugins) ==
         std::tie(o.productName, o.version, o.identifier, o.windows, o.security, o.build, o.bundle, o.plugins);
}

}  // namespace kadrelle::context
