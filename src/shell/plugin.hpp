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
  virtual void initialise(const PluginServices& services) = 0;
};

std::unique_ptr<Plugin> make_dialog_plugin();
std::unique_ptr<Plugin> make_fs_plugin();

}  // namespace kadrelle::shell
