#include "src/shell/plugin.hpp"

namespace kadrelle::shell {
namespace {
class DialogPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "dialog"; }
};
}  // namespace

std::unique_ptr<Plugin> make_dialog_plugin() { return std::make_unique<DialogPlugin>(); }
}  // namespace kadrelle::shell
