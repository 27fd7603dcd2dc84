/*
 * Declares the configuration records, from colours and window settings up to ApplicationConfig,
 * each with an equality operator that compares all of its fields. WindowSettings comes from one
 * X-macro list that supplies each field's type, name and default value. That same list drives its
 * field declarations, its equality and a field count. The defaults in that list are the values of
 * the window "main", so a value-initialized WindowSettings already describes it, and the constants
 * at the end feed build_application_config.
 */
#pragma once
// The program's whole configuration, built from constants at every start; nothing changes it.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/url.hpp"

namespace kadrelle::context {

struct Color {
  // The fourth channel defaults to 255, the byte's full value, while the other three start at 0.
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct LogicalPosition {
  double x = 0, y = 0;
  // Exact double comparison: positions are equal only when both coordinates compare equal, so a
  // NaN coordinate never matches.
  bool operator==(const LogicalPosition& o) const { return x == o.x && y == o.y; }
};

struct PreventOverflowMargin {
  double width = 0, height = 0;
  bool operator==(const PreventOverflowMargin& o) const { return width == o.width && height == o.height; }
};

struct WindowEffects {
  std::vector<std::string> effects;
  std::optional<std::string> state;
  std::optional<double> radius;
  std::optional<Color> color;
  bool operator==(const WindowEffects& o) const {
    // Optional members compare equal when both are empty or both hold equal values; effects
    // compares element by element, so order counts.
    return effects == o.effects && state == o.state && radius == o.radius && color == o.color;
  }
};

using DataStoreId = std::array<std::uint8_t, 16>;
enum class WindowTheme { Light, Dark };
enum class BackgroundThrottling { Disabled, Suspend, Throttle };
enum class TitleBarStyle { Visible, Transparent, Overlay };
enum class ScrollBarStyle { Default, FluentOverlay };

// X(type, name, value): the record's 61 fields in its own order, with the window "main"'s values.
// Fields that only other operating systems read are kept as data.
#define KADRELLE_WINDOW_SETTINGS_FIELDS(X)                                       \
  X(std::string, label, "main")                                                 \
  X(bool, create, true)                                                         \
  X(std::string, url, "index.html")                                             \
  X(std::optional<std::string>, userAgent, std::nullopt)                        \
  X(bool, dragDropEnabled, true)                                                \
  X(bool, center, false)                                                        \
  X(std::optional<double>, x, std::nullopt)                                     \
  X(std::optional<double>, y, std::nullopt)                                     \
  X(double, width, 1440)                                                        \
  X(double, height, 900)                                                        \
  X(std::optional<double>, minWidth, 1060)                                      \
  X(std::optional<double>, minHeight, 680)                                      \
  X(std::optional<double>, maxWidth, std::nullopt)                              \
  X(std::optional<double>, maxHeight, std::nullopt)                             \
  X(std::optional<PreventOverflowMargin>, preventOverflow, std::nullopt)        \
  X(bool, resizable, true)                                                      \
  X(bool, maximizable, true)                                                    \
  X(bool, minimizable, true)                                                    \
  X(bool, closable, true)                                                       \
  X(std::string, title, "KADRELLE")                                             \
  X(bool, fullscreen, false)                                                    \
  X(bool, focus, true)                                                          \
  X(bool, focusable, true)                                                      \
  X(bool, transparent, false)                                                   \
  X(bool, maximized, false)                                                     \
  X(bool, visible, true)                                                        \
  X(bool, decorations, true)                                                    \
  X(bool, alwaysOnBottom, false)                                                \
  X(bool, alwaysOnTop, false)                                                   \
  X(bool, visibleOnAllWorkspaces, false)                                        \
  X(bool, contentProtected, false)                                              \
  X(bool, skipTaskbar, false)                                                   \
  X(std::optional<std::string>, windowClassname, std::nullopt)                  \
  X(std::optional<WindowTheme>, theme, std::nullopt)                            \
  X(TitleBarStyle, titleBarStyle, TitleBarStyle::Visible)                       \
  X(std::optional<LogicalPosition>, trafficLightPosition, std::nullopt)         \
  X(bool, hiddenTitle, false)                                                   \
  X(bool, acceptFirstMouse, false)                                              \
  X(std::optional<std::string>, tabbingIdentifier, std::nullopt)                \
  X(std::optional<std::string>, additionalBrowserArgs, std::nullopt)            \
  X(bool, shadow, true)                                                         \
  X(std::optional<WindowEffects>, windowEffects, std::nullopt)                  \
  X(bool, incognito, false)                                                     \
  X(std::optional<std::string>, parent, std::nullopt)                           \
  X(std::optional<std::string>, proxyUrl, std::nullopt)                         \
  X(bool, zoomHotkeysEnabled, false)                                            \
  X(bool, browserExtensionsEnabled, false)                                      \
  X(bool, useHttpsScheme, false)                                                \
  X(std::optional<bool>, devtools, std::nullopt)                                \
  X(std::optional<Color>, backgroundColor, (Color{247, 244, 240, 255}))         \
  X(std::optional<BackgroundThrottling>, backgroundThrottling, std::nullopt)    \
  X(bool, javascriptDisabled, false)                                            \
  X(bool, allowLinkPreview, true)                                               \
  X(bool, disableInputAccessoryView, false)                                     \
  X(std::optional<std::string>, dataDirectory, std::nullopt)                    \
  X(std::optional<DataStoreId>, dataStoreIdentifier, std::nullopt)                \
  X(ScrollBarStyle, scrollBarStyle, ScrollBarStyle::Default)                    \
  X(std::optional<std::string>, activityName, std::nullopt)                     \
  X(std::optional<std::string>, createdByActivityName, std::nullopt)            \
  X(std::optional<std::string>, requestedBySceneIdentifier, std::nullopt)       \
  X(bool, generalAutofillEnabled, true)

// Each field's default initializer comes from the list above, so WindowSettings{} equals the
// window "main" and build_application_config pushes it unchanged.
struct WindowSettings {
// Expands one entry to a member with a default, e.g. X(double, width, 1440) becomes `double width
// = 1440;`; the background colour's value is parenthesized in the list so its commas stay inside
// one macro argument.
#define KADRELLE_FIELD(type, name, value) type name = value;
  // Members are declared in list order, which is also their construction order and the order in
  // which the equality in config.cpp checks them.
  KADRELLE_WINDOW_SETTINGS_FIELDS(KADRELLE_FIELD)
#undef KADRELLE_FIELD
  bool operator==(const WindowSettings& o) const;
};

#define KADRELLE_COUNT(type, name, value) +1
// Each entry expands to `+1`, so the constant is 0 followed by one `+1` per field; adding or
// removing an entry changes it without further edits.
inline constexpr int kWindowSettingsFieldCount = 0 KADRELLE_WINDOW_SETTINGS_FIELDS(KADRELLE_COUNT);
#undef KADRELLE_COUNT

// Direct: the page calls the bridge itself; no isolation page stands between them.
enum class BridgePattern { Direct, Isolation };

struct SecuritySettings {
  std::optional<std::string> csp;     // none: no policy header, pages served unchanged
  std::optional<std::string> devCsp;  // none
  std::map<std::string, std::string> headers;  // no extra response headers
  bool freezePrototype = false;
  bool assetProtocolEnabled = false;
  // Empty by default; compared as a whole vector, so two scopes with the same entries in another
  // order are unequal.
  std::vector<std::string> assetProtocolScope;
  BridgePattern pattern = BridgePattern::Direct;
  std::vector<std::string> capabilities;
  bool operator==(const SecuritySettings& o) const;
};

// devUrl is filled from kDevUrlText through parse_url, and frontendDist from kFrontendDist.
struct BuildSettings {
  Url devUrl;
  std::string frontendDist;
  bool operator==(const BuildSettings& o) const { return devUrl == o.devUrl && frontendDist == o.frontendDist; }
};

// BundleSettings starts at DownloadBootstrapper, and build_application_config does not change it.
enum class WebviewInstallMode { DownloadBootstrapper, EmbedBootstrapper, OfflineInstaller, FixedRuntime, Skip };

struct BundleSettings {
  std::vector<std::string> icons;
  WebviewInstallMode webviewInstallMode = WebviewInstallMode::DownloadBootstrapper;
  bool operator==(const BundleSettings& o) const {
    // Icons compare as an ordered list, so the same paths in another order are unequal.
    return icons == o.icons && webviewInstallMode == o.webviewInstallMode;
  }
};

struct ApplicationConfig {
  // Optional in the type, yet build_generated_context dereferences it for the package name, so
  // build_application_config must set it first.
  std::optional<std::string> productName;
  std::optional<std::string> version;
  std::string identifier;
  // Holds a single entry, the default WindowSettings, after build_application_config.
  std::vector<WindowSettings> windows;
  // build_application_config leaves this record at its defaults: no policy, no extra headers, the
  // asset protocol off with an empty scope, the Direct pattern and no capabilities.
  SecuritySettings security;
  BuildSettings build;
  BundleSettings bundle;
  std::map<std::string, std::string> plugins;  // plugin name -> JSON settings; empty
  bool operator==(const ApplicationConfig& o) const;
};

// Copied into ApplicationConfig::identifier.
inline constexpr std::string_view kIdentifier = "com.zelmoran.lumivetimage";
// Parsed once by build_application_config; a parse failure throws ContextBuildFailure instead of
// leaving devUrl empty.
inline constexpr std::string_view kDevUrlText = "http://localhost:1420/";
// Stored as written, as a relative path, with no check that the directory exists.
inline constexpr std::string_view kFrontendDist = "../dist";

}  // namespace kadrelle::context
