#pragma once
// A plugin of the application shell: a named group of commands the page may call
// as "plugin:<name>|<command>".
#include <memory>
#include <string_view>

namespace kadrelle::shell {

class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string_view name() const = 0;
};

std::unique_ptr<Plugin> make_dialog_plugin();
std::unique_ptr<Plugin> make_fs_plugin();

}  // namespace kadrelle::shell
