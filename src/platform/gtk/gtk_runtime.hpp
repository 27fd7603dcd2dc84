#pragma once
// The GTK3 + WebKitGTK backend of the windowing runtime. This header is GTK-free.
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "src/platform/runtime.hpp"

namespace kadrelle::platform::gtk {

struct GtkOptions {
  // Lets WebKitWebDriver drive the window (test build only).
  bool automation = false;
  // Where the web view's helper processes are looked for (tests only); by default the folder
  // of the linked WebKitGTK.
  std::optional<std::string> helper_dir;
};

// Opens the display; the error says why it could not.
std::variant<std::unique_ptr<Runtime>, std::string> make_gtk_runtime(const GtkOptions& options);

// The folder holding WebKitWebProcess and WebKitNetworkProcess of the linked WebKitGTK.
std::string webkit_helper_dir();

}  // namespace kadrelle::platform::gtk
