#pragma once
// The application as the shell's build leaves it: shared state, the windowing runtime, the
// modules. Its event loop is the rest of the process.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "context/context.hpp"
#include "context/outcome.hpp"
#include "src/platform/runtime.hpp"
#include "src/shell/bridge.hpp"
#include "src/shell/builder.hpp"
#include "src/shell/plugin.hpp"

namespace kadrelle::shell {

// Why the application could not be built: its text.
using BuildError = context::Failure;

// The window's drag-and-drop events under their fixed names. The window has already kept them
// from the page, and nothing in the program listens to them.
using WindowEventSink = std::function<void(std::string_view name, const platform::DragDropEvent& event)>;
std::string_view drag_drop_event_name(platform::DragDropEvent::Kind kind);

struct SharedState {
  context::ApplicationConfig config;  // copied in first
  context::AssetTableHandle assets;
  context::PackageDescription package;
  std::optional<context::WindowIcon> defaultWindowIcon;
  context::CommandAuthority commandAuthority;
  std::vector<std::unique_ptr<Plugin>> plugins;
  std::string invokeKey;
  std::vector<std::string> pageScripts;
  // Kept, never interpreted. No asset protocol is configured and nothing sends channel data, so
  // there is no scope record and no channel queue beside them.
  std::vector<std::string> arguments;
};

class Application {
 public:
  SharedState state;
  std::unique_ptr<platform::Runtime> runtime;
  std::thread::id mainThread;
  std::vector<std::string> modules;  // built-in modules, in the order they were added
  std::shared_ptr<Bridge> bridge;    // the built-in modules, then the plugins
  WindowEventSink window_events;     // none: the events go nowhere (a test may listen)
};

using RuntimeFactory = std::function<context::Outcome<std::unique_ptr<platform::Runtime>>()>;

// The shell's build of the application from the builder and the context.
context::Outcome<Application> build_application(Builder&& builder, context::ApplicationContext&& context,
                                                         const RuntimeFactory& make_runtime);

// The process's command-line arguments, as the kernel recorded them.
std::vector<std::string> process_arguments();

// Runs the loop on the main thread; creates the configured windows when it is ready. Never returns.
[[noreturn]] void run_event_loop(Application&& app);

}  // namespace kadrelle::shell
