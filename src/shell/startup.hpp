#pragma once
// Start-up: the fixed chain from the entry point to a running event loop, and its failure exits.
// The thread starter, the context builder and the application builder are pieces of their own
// so that every failure exit can be provoked from a test.
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "context/context.hpp"
#include "src/shell/application.hpp"
#include "src/shell/builder.hpp"
#include "src/shell/thread.hpp"

namespace kadrelle::shell {

inline constexpr std::size_t kContextThreadStack = 0x800000;  // 8 MiB
inline constexpr std::string_view kContextThreadName = "context-builder";

using ContextBuilder = std::function<context::ApplicationContext(const context::AssetTableDescriptor&)>;
// Adds one plugin to the builder.
using PluginRegistration = std::function<void(Builder&)>;
using ApplicationBuilder =
    std::function<context::Outcome<Application>(Builder&&, context::ApplicationContext&&)>;

struct StartupPieces {
  // The application's plugins, registered in this order right after the builder is made.
  std::vector<PluginRegistration> register_plugins;
  ThreadStarter start_thread = posix_thread_starter();
  ContextBuilder build_context = context::build_generated_context;
  ApplicationBuilder build_application;
  context::AssetTableDescriptor assets;  // the embedded table's descriptor
};

Builder create_builder();
// On the context-creation thread, waited for at once; failures 1 and 2 end the process.
context::ApplicationContext build_context(const StartupPieces& pieces);

// The whole chain. Never returns.
[[noreturn]] void run(StartupPieces pieces);

}  // namespace kadrelle::shell
