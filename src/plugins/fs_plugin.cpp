#include "src/shell/plugin.hpp"

namespace kadrelle::shell {
namespace {
class FsPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "fs"; }
};
}  // namespace

std::unique_ptr<Plugin> make_fs_plugin() { return std::make_unique<FsPlugin>(); }
}  // namespace kadrelle::shell
