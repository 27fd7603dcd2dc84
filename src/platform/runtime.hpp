#pragma once
// The windowing runtime the shell runs on: the window, its web view and the event loop.
// Public calls are fixed; a backend (gtk/) implements the protected ones. No GTK here, and
// nothing of the shell: what the window serves is handed in as functions.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/config.hpp"
#include "context/icon.hpp"
#include "src/platform/native_dialogs.hpp"
#include "src/platform/scheme_handlers.hpp"

namespace kadrelle::platform {

// Files dragged onto the window from outside, as the window itself sees them.
struct DragDropEvent {
  enum class Kind { Entered, Over, Dropped, Left };
  Kind kind = Kind::Entered;
  std::vector<std::string> paths;  // Dropped only
  double x = 0, y = 0;             // logical pixels in the window
};

struct WindowRequest {
  const context::WindowSettings* settings = nullptr;
  std::optional<context::WindowIcon> icon;
  // Run before the page's own scripts, in app pages only.
  std::vector<std::string> page_scripts;
  // Where the page's calls to the host go (none: the bridge's scheme is not served).
  BridgeRequestHandler on_bridge_request;
  // Where a view's staged bytes go, and word that it is gone (none: nothing is staged).
  StageHandler on_stage_body;
  ViewGone on_view_gone;
  // Where the window's drag-and-drop events go (they never reach the page's own drop targets).
  std::function<void(const DragDropEvent&)> on_drag_drop;
};

// The error the window layer returns when the web-view runtime is missing.
inline constexpr const char* kRuntimeMissingError =
    "runtime error: Could not find the webview runtime, make sure it is installed";

struct WindowError {
  std::string text;
};

class Runtime {
 public:
  virtual ~Runtime() = default;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Main thread only. Builds the window and its web view, or says why not.
  std::optional<WindowError> create_window(const WindowRequest& request) { return do_create_window(request); }

  // Main thread only. Calls `on_ready` once the loop runs, then dispatches until quit() or the
  // last window closes; returns the exit code (0 after the user closed the window).
  int run(std::function<void()> on_ready) { return do_run(std::move(on_ready)); }

  // Ends the loop with `code`. Main thread only.
  void quit(int code) { do_quit(code); }

  // Any thread: runs `task` on the main thread inside the loop.
  void post(std::function<void()> task) { do_post(std::move(task)); }

  // The system's file dialogs, for the dialog plugin; none where no dialog can be shown.
  std::shared_ptr<platform::NativeDialogs> native_dialogs() { return do_native_dialogs(); }

 protected:
  Runtime() = default;
  virtual std::optional<WindowError> do_create_window(const WindowRequest& request) = 0;
  virtual int do_run(std::function<void()> on_ready) = 0;
  virtual void do_quit(int code) = 0;
  virtual void do_post(std::function<void()> task) = 0;
  virtual std::shared_ptr<platform::NativeDialogs> do_native_dialogs() { return nullptr; }
};

}  // namespace kadrelle::platform
