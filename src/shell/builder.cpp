/*
 * Creates builders that start with a fresh invoke key, and keeps plugin names unique in the
 * ordered list.
 */
#include "src/shell/builder.hpp"

#include <algorithm>

#include "src/shell/invoke_key.hpp"

namespace kadrelle::shell {

Builder Builder::create() { return Builder(make_invoke_key()); }

void Builder::add_plugin(std::unique_ptr<Plugin> plugin) {
  // The name is read before the pointer is moved. Every plugin with that name is removed, so
  // re-adding a name moves it to the end.
  const auto name = plugin->name();
  plugins_.erase(std::remove_if(plugins_.begin(), plugins_.end(), [&](const auto& p) { return p->name() == name; }),
                 plugins_.end());
  plugins_.push_back(std::move(plugin));
}

}  // namespace kadrelle::shell
