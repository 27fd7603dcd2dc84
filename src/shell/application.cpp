/*
 * Builds the Application from the builder and the loaded context, then runs it. build_application
 * moves the config, assets, package and command authority into SharedState and creates the
 * platform runtime. It wires a Bridge that checks calls against the authority and posts tasks to
 * the runtime's loop, then adds the built-in modules, the channel module and each plugin to the
 * bridge. run_event_loop creates the windows marked create once the loop is ready. When the loop
 * ends, it gives the plugins until a shared deadline and ends the process with the loop's code.
 */
#include "src/shell/application.hpp"

#include <fstream>
#include <iterator>

#include <iostream>

#include "context/capability.hpp"
#include "src/shell/bridge_request.hpp"
#include "src/shell/builtin_modules.hpp"
#include "src/shell/failure.hpp"

namespace kadrelle::shell {

// The arguments are NUL-separated, and a trailing NUL adds no empty argument; "app\0-v\0" gives
// {"app", "-v"}. An unreadable file gives an empty list.
std::vector<std::string> process_arguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start < all.size()) {
    const auto end = all.find('\0', start);
    args.push_back(all.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return args;
}

context::Outcome<Application> build_application(Builder&& builder, context::ApplicationContext&& context,
                                                const RuntimeFactory& make_runtime) {
  Application app;
  app.state.config = std::move(context.config);
  app.state.assets = std::move(context.assetTable);
  app.state.package = std::move(context.packageDescription);
  app.state.defaultWindowIcon = context.defaultWindowIcon;
  app.state.commandAuthority = std::move(context.commandAuthority);
  app.state.invokeKey = builder.invoke_key();
  app.state.pageScripts = builder.page_scripts();
  app.state.plugins = builder.take_plugins();

  auto runtime = make_runtime();
  // On failure the builder's plugins have already been taken and are dropped with `app`.
  if (!runtime) return context::fail(runtime.error());
  app.runtime = std::move(runtime).value();
  app.mainThread = std::this_thread::get_id();

  // The bridge checks every call against the context's authority, behind its own lock.
  auto authority = std::make_shared<const context::SharedCommandAuthority>(app.state.commandAuthority);
  platform::Runtime* loop = app.runtime.get();
  // The posting lambda keeps a raw pointer to the runtime object. run_event_loop later moves the
  // unique_ptr, which leaves that object where it is.
  app.bridge = std::make_shared<Bridge>(
      app.state.invokeKey, make_authority_gate(std::move(authority)),
      [loop](std::function<void()> task) { loop->post(std::move(task)); }, std::cerr);

  // These names record the built-in modules in the order they are added; "ipc-channel" is appended
  // after them, and plugins are not listed.
  app.modules = {"paths", "events", "windows", "webviews", "app", "resources", "images", "menus"};
  AppInformation info;
  info.name = app.state.package.name;
  info.version = app.state.package.version.text();
  info.identifier = app.state.config.identifier;
  for (auto& module : make_builtin_modules(info)) app.bridge->add_module(std::move(module));
  app.state.arguments = process_arguments();
  app.modules.push_back("ipc-channel");
  app.bridge->add_module(make_channel_module());
  // The configuration has no plugin sections, so every plugin keeps its defaults.
  PluginServices services{app.runtime->native_dialogs()};
  for (auto& plugin : app.state.plugins) {
    plugin->initialise(services);
    // The aliasing constructor with an empty owner gives the bridge a non-owning pointer. The
    // plugin is destroyed with state.plugins, not by the bridge.
    app.bridge->add_module(std::shared_ptr<Module>(std::shared_ptr<void>(), plugin.get()));  // owned by the state
  }
  return app;
}

// Left and any value not listed fall through to the drag-leave name.
std::string_view drag_drop_event_name(platform::DragDropEvent::Kind kind) {
  switch (kind) {
    case platform::DragDropEvent::Kind::Entered: return "kadrelle://drag-enter";
    case platform::DragDropEvent::Kind::Over: return "kadrelle://drag-over";
    case platform::DragDropEvent::Kind::Dropped: return "kadrelle://drag-drop";
    case platform::DragDropEvent::Kind::Left: break;
  }
  return "kadrelle://drag-leave";
}

void run_event_loop(Application&& app) {
  auto runtime = std::move(app.runtime);
  platform::Runtime& loop = *runtime;
  // This callback runs once the loop is ready and captures `app` by reference; `app` lives until
  // end_process because this function never returns.
  const auto code = loop.run([&] {
    for (const auto& window : app.state.config.windows) {
      if (!window.create) continue;
      platform::WindowRequest request;
      request.settings = &window;
      request.icon = app.state.defaultWindowIcon;
      request.page_scripts = app.state.pageScripts;
      request.on_bridge_request = bridge_request_handler(app.bridge);
      request.on_stage_body = bridge_stage_handler(app.bridge);
      request.on_view_gone = bridge_view_gone(app.bridge);
      request.on_drag_drop = [&app](const platform::DragDropEvent& event) {
        if (app.window_events) app.window_events(drag_drop_event_name(event.kind), event);
      };
      // The first window that fails stops startup: the remaining windows and assets.prepare are
      // skipped, and the loop quits with the startup failure code.
      if (auto error = loop.create_window(request)) {
        write_failure_report(current_thread_name(), __FILE__, __LINE__, "Failed to setup app: " + error->text);
        loop.quit(kStartupFailureCode);
        return;
      }
    }
    app.state.assets.prepare();
  });
  // A file write still running when the window closed is let finish (it writes beside the file
  // and replaces it only when complete, so the previous file stays whole until then).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (const auto& plugin : app.state.plugins) plugin->let_finish(deadline);
  end_process(code);
}

}  // namespace kadrelle::shell
