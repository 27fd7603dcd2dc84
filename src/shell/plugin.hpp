#pragma once
// A plugin of the application shell: a named group of commands the page may call
// as "plugin:<name>|<command>", initialised with the services it needs once the application exists.
// The plugins themselves are the application's (src/plugins/); the shell only runs them.
#include <chrono>
#include <memory>
#include <string_view>

#include "src/shell/module.hpp"
#include "src/platform/native_dialogs.hpp"

namespace kadrelle::shell {

struct PluginServices {
  std::shared_ptr<platform::NativeDialogs> dialogs;  // may be empty where no dialog can be shown
};

class Plugin : public Module {
 public:
  std::set<std::string, std::less<>> commands() const override { return {}; }
  CommandResult run(CommandCall& call) override { return CommandResult::failure("Command " + call.command + " not found"); }
  virtual void initialise(const PluginServices&) {}
  // Called once the loop has ended: work still running may finish, until `deadline` at most.
  virtual void let_finish(std::chrono::steady_clock::time_point /*deadline*/) {}
};

}  // namespace kadrelle::shell
