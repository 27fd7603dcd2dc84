#pragma once
// A command module: the built-in ones and the plugins alike are called as
// "plugin:<name>|<command>". run() is called on a worker thread, never on the main thread.
#include <set>
#include <string>
#include <string_view>

#include "src/shell/call.hpp"

namespace kadrelle::shell {

class Module {
 public:
  virtual ~Module() = default;
  virtual std::string_view name() const = 0;
  // The commands this module implements; an admitted call of any other is "Command <c> not found".
  virtual std::set<std::string, std::less<>> commands() const = 0;
  virtual CommandResult run(CommandCall& call) = 0;
};

}  // namespace kadrelle::shell
