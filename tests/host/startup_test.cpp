// The start-up chain and its five failure exits, each provoked through an injected piece.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <cerrno>
#include <cstdio>
#include <thread>
#include <memory>
#include <optional>
#include <string>

#include "src/plugins/dialog_plugin.hpp"
#include "src/plugins/fs_plugin.hpp"
#include "src/shell/bridge.hpp"
#include "src/shell/startup.hpp"

namespace {

using namespace kadrelle;
using ::testing::ExitedWithCode;

// A runtime whose window creation answers as told and whose loop ends as soon as it is ready.
class FakeRuntime final : public platform::Runtime {
 public:
  explicit FakeRuntime(std::optional<std::string> window_error) : window_error_(std::move(window_error)) {}

 protected:
  std::optional<platform::WindowError> do_create_window(const platform::WindowRequest& r) override {
    if (window_error_) return platform::WindowError{*window_error_};
    // The loop ends with 0 only for the title and icon the window "main" must get.
    code_ = r.settings->title == "KADRELLE" && r.icon && r.icon->width == 16 ? 0 : 3;
    return std::nullopt;
  }
  int do_run(std::function<void()> on_ready) override {
    on_ready();
    return code_;
  }
  void do_quit(int code) override { code_ = code; }
  void do_post(std::function<void()> task) override { task(); }

 private:
  std::optional<std::string> window_error_;
  int code_ = 0;
};

shell::ApplicationBuilder app_with_window_error(std::optional<std::string> error) {
  return [error](shell::Builder&& b, context::ApplicationContext&& c) {
    return shell::build_application(std::move(b), std::move(c), [error] {
      return context::Outcome<std::unique_ptr<platform::Runtime>>(
          std::make_unique<FakeRuntime>(error));
    });
  };
}

// The program's two plugins, sharing one scope, as its entry registers them.
void register_program_plugins(shell::Builder& builder) {
  auto scope = std::make_shared<plugins::FileAccessScope>();
  plugins::register_dialog_plugin(builder, scope);
  plugins::register_fs_plugin(builder, scope);
}

shell::StartupPieces pieces() {
  shell::StartupPieces p;
  p.register_plugins = {register_program_plugins};
  p.build_application = app_with_window_error(std::nullopt);
  return p;
}

// Death tests fork; the child names its thread as the program's entry does.
[[noreturn]] void run_as_main(shell::StartupPieces p) {
  pthread_setname_np(pthread_self(), "main");
  shell::run(std::move(p));
}

class StartupDeath : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(StartupDeath, ThreadThatCannotStartIsFailureOne) {
  auto p = pieces();
  p.start_thread = [](std::size_t, const std::string&, std::function<void()>)
      -> shell::ThreadStart { return shell::OsError{EAGAIN}; };
  EXPECT_EXIT(run_as_main(std::move(p)), ExitedWithCode(101),
              "^thread 'main' failed at src/shell/startup\\.cpp:[0-9]+: unable to create thread with 8MiB stack: "
              "Resource temporarily unavailable \\(os error 11\\)\n$");
}

TEST_F(StartupDeath, FailedContextBuildWritesTheThreadReportThenRunsLine) {
  auto p = pieces();
  p.build_context = [](const context::AssetTableDescriptor&) -> context::ApplicationContext {
    KADRELLE_CONTEXT_FAIL("failed to parse the package version: invalid version number");
  };
  EXPECT_EXIT(run_as_main(std::move(p)), ExitedWithCode(101),
              "^thread 'context-builder' failed at tests/host/startup_test\\.cpp:[0-9]+: failed to parse the package "
              "version: invalid version number\ncreating the generated application context failed\n$");
}

TEST_F(StartupDeath, ApplicationBuildErrorIsFailureThree) {
  auto p = pieces();
  p.build_application = [](shell::Builder&& b, context::ApplicationContext&& c) {
    return shell::build_application(std::move(b), std::move(c), [] {
      return context::Outcome<std::unique_ptr<platform::Runtime>>(
          shell::BuildError{"cannot open a graphical display"});
    });
  };
  EXPECT_EXIT(run_as_main(std::move(p)), ExitedWithCode(101),
              "^thread 'main' failed at src/shell/startup\\.cpp:[0-9]+: Erreur de d\u00E9marrage de l'application: "
              "cannot open a graphical display\n$");
}

struct WindowFailure {
  const char* error;
  const char* report;
};

TEST_F(StartupDeath, WindowFailuresAtReadyAreFailuresFourAndFive) {
  const WindowFailure cases[] = {
      {"window error: the web view could not be created", "Failed to setup app: window error: the web view could not be created"},
      {platform::kRuntimeMissingError,
       "Failed to setup app: runtime error: Could not find the webview runtime, make sure it is installed"},
  };
  for (const auto& c : cases) {
    auto p = pieces();
    p.build_application = app_with_window_error(std::string(c.error));
    EXPECT_EXIT(run_as_main(std::move(p)), ExitedWithCode(101),
                std::string("^thread 'main' failed at src/shell/application\\.cpp:[0-9]+: ") + c.report + "\n$")
        << c.error;
  }
}

TEST_F(StartupDeath, LoopThatEndsNormallyEndsTheProcessWithItsCode) {
  // The fake loop ends with 0 only if the window got the title and the 16-pixel icon.
  EXPECT_EXIT(run_as_main(pieces()), ExitedWithCode(0), "^$");
}

TEST(Startup, ContextIsBuiltOnANamedThreadWithAnEightMebibyteStack) {
  struct Seen {
    std::size_t stack = 0;
    std::string name;
    bool other_thread = false;
  };
  auto seen = std::make_shared<Seen>();
  const pthread_t caller = pthread_self();
  shell::StartupPieces p = pieces();
  p.build_context = [seen, caller](const context::AssetTableDescriptor& d) {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &seen->stack);
    pthread_attr_destroy(&attr);
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    seen->name = name;
    seen->other_thread = !pthread_equal(caller, pthread_self());
    return context::build_generated_context(d);
  };
  const auto built = shell::build_context(p);
  EXPECT_GE(seen->stack, shell::kContextThreadStack);
  EXPECT_EQ(seen->stack, 0x800000u);
  EXPECT_EQ(seen->name, "context-builder");
  EXPECT_TRUE(seen->other_thread);
  EXPECT_EQ(built, context::build_generated_context(p.assets));
}

class NamedPlugin final : public shell::Plugin {
 public:
  NamedPlugin(std::string name, int tag) : name_(std::move(name)), tag(tag) {}
  std::string_view name() const override { return name_; }
  std::string name_;
  int tag;
};

TEST(Startup, BuilderRegistersDialogThenFsAndReplacesSameNamedPlugins) {
  auto builder = shell::create_builder();
  register_program_plugins(builder);
  ASSERT_EQ(builder.plugins().size(), 2u);
  EXPECT_EQ(builder.plugins()[0]->name(), "dialog");
  EXPECT_EQ(builder.plugins()[1]->name(), "fs");

  builder.add_plugin(std::make_unique<NamedPlugin>("dialog", 7));
  ASSERT_EQ(builder.plugins().size(), 2u);
  EXPECT_EQ(builder.plugins()[0]->name(), "fs");
  EXPECT_EQ(builder.plugins()[1]->name(), "dialog");
  EXPECT_EQ(static_cast<const NamedPlugin&>(*builder.plugins()[1]).tag, 7);
}

}  // namespace

namespace {

TEST(Startup, ApplicationTakesTheContextPluginsKeyAndArguments) {
  auto builder = shell::create_builder();
  register_program_plugins(builder);
  builder.add_page_script("window.__probe = 1;");
  const std::string key = builder.invoke_key();
  auto built = shell::build_application(std::move(builder), context::build_generated_context({}), [] {
    return context::Outcome<std::unique_ptr<platform::Runtime>>(std::make_unique<FakeRuntime>(std::nullopt));
  });
  ASSERT_TRUE(built.ok());
  const auto& app = built.value();
  EXPECT_EQ(app.state.config, context::build_application_config());
  EXPECT_EQ(app.state.package.name, "KADRELLE");
  EXPECT_EQ(app.state.invokeKey, key);
  // The bridge's own script comes first, holding this run's key.
  EXPECT_EQ(app.state.pageScripts, (std::vector<std::string>{shell::bridge_init_script(key), "window.__probe = 1;"}));
  ASSERT_EQ(app.state.plugins.size(), 2u);
  EXPECT_EQ(app.state.plugins[0]->name(), "dialog");
  EXPECT_EQ(app.state.plugins[1]->name(), "fs");
  EXPECT_EQ(app.modules, (std::vector<std::string>{"paths", "events", "windows", "webviews", "app", "resources",
                                                   "images", "menus", "ipc-channel"}));
  // The bridge dispatches to the same modules under their command names, then to the plugins.
  ASSERT_TRUE(app.bridge);
  std::vector<std::string> dispatched;
  for (const auto& m : app.bridge->modules()) dispatched.emplace_back(m->name());
  EXPECT_EQ(dispatched, (std::vector<std::string>{"path", "event", "window", "webview", "app", "resources", "image",
                                                  "menu", "channel", "dialog", "fs"}));
  EXPECT_FALSE(app.bridge->workers_started());  // made on the first command
  ASSERT_FALSE(app.state.arguments.empty());
  EXPECT_THAT(app.state.arguments[0], ::testing::EndsWith("host_tests"));
  EXPECT_EQ(app.mainThread, std::this_thread::get_id());
}

// A window that reports one drag of each kind as soon as it exists.
class DraggedOnRuntime final : public platform::Runtime {
 protected:
  std::optional<platform::WindowError> do_create_window(const platform::WindowRequest& r) override {
    using Kind = platform::DragDropEvent::Kind;
    for (Kind kind : {Kind::Entered, Kind::Over, Kind::Dropped, Kind::Left})
      r.on_drag_drop(platform::DragDropEvent{kind, kind == Kind::Dropped ? std::vector<std::string>{"/tmp/a.png"}
                                                                          : std::vector<std::string>{}, 1, 2});
    return std::nullopt;
  }
  int do_run(std::function<void()> on_ready) override {
    on_ready();
    return 0;
  }
  void do_quit(int) override {}
  void do_post(std::function<void()> task) override { task(); }
};

TEST_F(StartupDeath, WindowDropEventsGoOutUnderTheirFixedNames) {
  auto run_loop = [] {
    auto built = shell::build_application(shell::create_builder(), context::build_generated_context({}), [] {
      return context::Outcome<std::unique_ptr<platform::Runtime>>(std::make_unique<DraggedOnRuntime>());
    });
    auto& app = built.value();
    app.window_events = [](std::string_view name, const platform::DragDropEvent& e) {
      std::fprintf(stderr, "%.*s %zu\n", static_cast<int>(name.size()), name.data(), e.paths.size());
    };
    shell::run_event_loop(std::move(app));
  };
  EXPECT_EXIT(run_loop(), ExitedWithCode(0),
              "^kadrelle://drag-enter 0\nkadrelle://drag-over 0\nkadrelle://drag-drop 1\nkadrelle://drag-leave 0\n$");
}

}  // namespace
