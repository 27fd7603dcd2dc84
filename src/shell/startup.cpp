/*
 * Runs start-up in a fixed order: a builder carrying the bridge script, the plugin registrations,
 * the generated context built on its own large-stack thread, then the application and its event
 * loop. A failed thread start, an empty context slot or a failed application build ends the
 * process instead of returning.
 */
#include "src/shell/startup.hpp"

#include <cstdio>
#include <memory>
#include <new>

#include "src/shell/bridge.hpp"
#include "src/shell/failure.hpp"

namespace kadrelle::shell {

Builder create_builder() {
  Builder builder = Builder::create();
  // The bridge's page script is built from this builder's own invoke key.
  builder.add_page_script(bridge_init_script(builder.invoke_key()));
  return builder;
}

namespace {

using ContextSlot = std::optional<context::ApplicationContext>;

// The context-creation thread's body. A failed check ends the thread with its own report; the
// slot then stays empty, which is the mark of the failure. Out of memory is not caught.
void run_context_creation_thread(const ContextBuilder& build, const context::AssetTableDescriptor& assets,
                                 ContextSlot& slot) {
  try {
    slot = build(assets);
  } catch (const context::ContextBuildFailure& failure) {
    write_failure_report(current_thread_name(), failure.file(), failure.line(), failure.what());
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    write_failure_report(current_thread_name(), __FILE__, __LINE__, error.what());
  }
}

}  // namespace

context::ApplicationContext build_context(const StartupPieces& pieces) {
  // Shared with the thread's closure, so the slot stays alive whichever side finishes last.
  auto slot = std::make_shared<ContextSlot>();
  auto started = pieces.start_thread(kContextThreadStack, std::string(kContextThreadName),
                                     [slot, build = pieces.build_context, assets = pieces.assets] {
                                       run_context_creation_thread(build, assets, *slot);
                                     });
  if (!started) startup_failure(__FILE__, __LINE__, "unable to create thread with 8MiB stack: " + started.error().text());
  started.value()->join();
  // An empty slot means the thread has already written its report; only this summary line is added
  // here.
  if (!*slot) {
    std::fputs("creating the generated application context failed\n", stderr);
    end_process(kStartupFailureCode);
  }
  return std::move(**slot);
}

void run(StartupPieces pieces) {
  Builder builder = create_builder();
  // Plugins are registered in the listed order, all before the context is built.
  for (const auto& register_plugin : pieces.register_plugins) register_plugin(builder);
  context::ApplicationContext context = build_context(pieces);
  auto built = pieces.build_application(std::move(builder), std::move(context));
  if (!built) startup_failure(__FILE__, __LINE__, "Erreur de d\u00E9marrage de l'application: " + built.error());
  run_event_loop(std::move(built).value());
}

}  // namespace kadrelle::shell
