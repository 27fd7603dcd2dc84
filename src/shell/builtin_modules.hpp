#pragma once
// The shell's built-in modules, in the order they are added to the application.
#include <memory>
#include <string>
#include <vector>

#include "src/shell/module.hpp"

namespace kadrelle::shell {

struct AppInformation {
  std::string name = "KADRELLE";
  std::string version = "1.7.3";
  std::string identifier = "com.zelmoran.lumivetimage";
};

// paths, events, windows, web views, application information, resources, images, menus.
std::vector<std::shared_ptr<Module>> make_builtin_modules(const AppInformation& app);
// The IPC channel module, added after the shared state; its fetch command hands out queued
// channel data (the queue stays empty in this program).
std::shared_ptr<Module> make_channel_module();

}  // namespace kadrelle::shell
