#pragma once
// A plugin of the application shell: a named group of commands the page may call
// as "plugin:<name>|<command>", initialised with the services it needs once the application exists.
#include <memory>
#include <string_view>

#include "src/shell/module.hpp"
#include "src/shell/native_dialogs.hpp"

namespace kadrelle::plugins {
class FileAccessScope;
}

namespace kadrelle::shell {

struct PluginServices {
  std::shared_ptr<plugins::FileAccessScope> file_scope;  // grown by the dialogs, read by fs
  std::shared_ptr<NativeDialogs> dialogs;                // may be empty where no dialog can be shown
};

class Plugin : public Module {
 public:
  std::set<std::string, std::less<>> commands() const override { return {}; }
  CommandResult run(CommandCall& call) override { return CommandResult::failure("Command " + call.command + " not found"); }
  virtual void initialise(const PluginServices&) {}
};

std::unique_ptr<Plugin> make_dialog_plugin();
std::unique_ptr<Plugin> make_fs_plugin();

}  // namespace kadrelle::shell
