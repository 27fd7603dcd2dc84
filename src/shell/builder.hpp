#pragma once
// The start-up builder: the invoke key, the bridge's page scripts and the ordered plugin list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/shell/plugin.hpp"

namespace kadrelle::shell {

class Builder {
 public:
  // A fresh invoke key, no page script, no plugin.
  static Builder create();

  const std::string& invoke_key() const { return invoke_key_; }

  // Adding a plugin first removes one of the same name, then appends the new one.
  void add_plugin(std::unique_ptr<Plugin> plugin);
  const std::vector<std::unique_ptr<Plugin>>& plugins() const { return plugins_; }
  std::vector<std::unique_ptr<Plugin>> take_plugins() { return std::move(plugins_); }

  // Scripts run before the page's own in every app page (the bridge adds its own here).
  void add_page_script(std::string source) { page_scripts_.push_back(std::move(source)); }
  const std::vector<std::string>& page_scripts() const { return page_scripts_; }

  explicit Builder(std::string invoke_key) : invoke_key_(std::move(invoke_key)) {}

 private:
  std::string invoke_key_;
  std::vector<std::string> page_scripts_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
};

}  // namespace kadrelle::shell
