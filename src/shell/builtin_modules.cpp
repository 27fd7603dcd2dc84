/*
 * Defines the shell's built-in modules and the factories that create them. Most of them are
 * registered only by name: they report no commands and fail every call with a "not found" text.
 * The app module answers its three commands from its own copy of the application information, and
 * the channel module always fails its one command.
 */
#include "src/shell/builtin_modules.hpp"

namespace kadrelle::shell {
namespace {

// A module registered under its name that implements none of its commands here.
class NamedModule final : public Module {
 public:
  explicit NamedModule(std::string name) : name_(std::move(name)) {}
  std::string_view name() const override { return name_; }
  std::set<std::string, std::less<>> commands() const override { return {}; }
  // Every command fails, with the same text the app module gives for a name it does not know.
  CommandResult run(CommandCall& call) override { return CommandResult::failure("Command " + call.command + " not found"); }

 private:
  std::string name_;
};

class AppModule final : public Module {
 public:
  explicit AppModule(AppInformation info) : info_(std::move(info)) {}
  std::string_view name() const override { return "app"; }
  // The advertised set is exactly the three names run handles; any other name reaches the final
  // failure.
  std::set<std::string, std::less<>> commands() const override { return {"identifier", "name", "version"}; }
  CommandResult run(CommandCall& call) override {
    if (call.command == "version") return CommandResult::success(info_.version);
    if (call.command == "name") return CommandResult::success(info_.name);
    if (call.command == "identifier") return CommandResult::success(info_.identifier);
    return CommandResult::failure("Command " + call.command + " not found");
  }

 private:
  AppInformation info_;
};

class ChannelModule final : public Module {
 public:
  std::string_view name() const override { return "channel"; }
  std::set<std::string, std::less<>> commands() const override { return {"fetch"}; }
  CommandResult run(CommandCall&) override {
    // Nothing in this program sends channel data, so there is never any to fetch.
    return CommandResult::failure("channel data not found");
  }
};

}  // namespace

// Each call builds new module objects. AppModule takes its information by value, so it keeps a
// copy and later changes to the caller's value do not reach it.
std::vector<std::shared_ptr<Module>> make_builtin_modules(const AppInformation& app) {
  std::vector<std::shared_ptr<Module>> modules;
  modules.push_back(std::make_shared<NamedModule>("path"));
  modules.push_back(std::make_shared<NamedModule>("event"));
  modules.push_back(std::make_shared<NamedModule>("window"));
  modules.push_back(std::make_shared<NamedModule>("webview"));
  modules.push_back(std::make_shared<AppModule>(app));
  modules.push_back(std::make_shared<NamedModule>("resources"));
  modules.push_back(std::make_shared<NamedModule>("image"));
  modules.push_back(std::make_shared<NamedModule>("menu"));
  return modules;
}

// Returns a new instance on each call, kept apart from the list above so the caller can add it at
// its own point.
std::shared_ptr<Module> make_channel_module() { return std::make_shared<ChannelModule>(); }

}  // namespace kadrelle::shell
