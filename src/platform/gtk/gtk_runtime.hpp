#pragma once
// The GTK3 + WebKitGTK backend of the windowing runtime. This header is GTK-free.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "context/outcome.hpp"
#include "src/platform/runtime.hpp"

namespace kadrelle::platform::gtk {

struct GtkOptions {
  // Lets WebKitWebDriver drive the window (test build only).
  bool automation = false;
  // Where the web view's helper processes are looked for (tests only); by default the folder
  // of the linked WebKitGTK.
  std::optional<std::string> helper_dir;
  // One more origin the page may load from (test build only: the tests' module server); the
  // page process's extension is told it, and only it.
  std::optional<std::string> test_module_origin;
  // Answers the app origin's requests, on the main thread.
  AppRequestHandler serve_app;
  // Reports a failure inside a handler of the loop and ends the process; it never returns
  // (without one, the process aborts). A failure never unwinds through GTK's C frames.
  std::function<void(const char* file, int line, std::string_view message)> on_failure;
};

// Whether the page's window.close() closes the window: only in the test build that WebDriver
// drives (it ends its sessions that way), never in the program, where only the user closes it.
inline bool page_may_close(const GtkOptions& options) { return options.automation; }

// Opens the display; the failure says why it could not.
context::Outcome<std::unique_ptr<Runtime>> make_gtk_runtime(const GtkOptions& options);

// The folder holding WebKitWebProcess and WebKitNetworkProcess of the linked WebKitGTK.
std::string webkit_helper_dir();

}  // namespace kadrelle::platform::gtk
