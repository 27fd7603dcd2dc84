// KADRELLE's entry: names the main thread, then hands over to the start-up chain.
// The program takes no options; its arguments are kept but never read.
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "context/package.hpp"
#include "src/platform/gtk/engine_settings.hpp"
#include "src/platform/gtk/gtk_runtime.hpp"
#include "src/plugins/dialog_plugin.hpp"
#include "src/plugins/fs_plugin.hpp"
#include "src/shell/asset_descriptor.hpp"
#include "src/shell/asset_table.hpp"
#include "src/shell/failure.hpp"
#include "src/shell/fonts_config.hpp"
#include "src/shell/startup.hpp"

namespace {

// The program file's version block: file and product version 1.7.3.0, text "1.7.3"
// (readelf -p .kadrelle.version build/kadrelle).
[[gnu::used, gnu::section(".kadrelle.version")]] const char kVersionBlock[] =
    "FileVersion=1.7.3.0\0ProductVersion=1.7.3.0\0ProductName=KADRELLE\0Version=1.7.3";
static_assert(kadrelle::context::kVersionText == "1.7.3");

kadrelle::platform::gtk::GtkOptions platform_options() {
  using namespace kadrelle;
  platform::gtk::GtkOptions options;
  options.serve_app = [](std::string_view uri) { return shell::answer_app_request(shell::embedded_asset_table(), uri); };
  options.on_failure = [](const char* file, int line, std::string_view message) {
    shell::write_failure_report(shell::current_thread_name(), file, line, message);
    shell::end_process(shell::kStartupFailureCode);
  };
#ifdef KADRELLE_TEST_AUTOMATION
  // The test build only: WebDriver may drive it, and a test may point the runtime check elsewhere.
  options.automation = true;
  if (const char* dir = std::getenv("KADRELLE_TEST_WEBKIT_HELPER_DIR")) options.helper_dir = dir;
  // And a test may let the page import its modules from one loopback server of its own.
  if (const char* origin = std::getenv("KADRELLE_TEST_MODULE_ORIGIN"); origin && *origin) {
    options.test_module_origin = origin;
    options.serve_app = [origin = std::string(origin)](std::string_view uri) {
      auto response = shell::answer_app_request(shell::embedded_asset_table(), uri);
      for (auto& [name, value] : response.headers)
        if (name == "Content-Security-Policy") value.insert(std::string_view("default-src").size(), " " + origin);
      return response;
    };
  }
  // A test may make the answer to the page addresses holding this text fail, to see how a
  // failure inside a handler of the loop ends the program.
  if (const char* fault = std::getenv("KADRELLE_TEST_HANDLER_FAULT"); fault && *fault) {
    options.serve_app = [serve = std::move(options.serve_app), fault = std::string(fault)](std::string_view uri) {
      if (uri.find(fault) != std::string_view::npos) throw std::runtime_error("injected fault while answering " + std::string(uri));
      return serve(uri);
    };
  }
#endif
  return options;
}

void launch() {
  using namespace kadrelle;
  shell::StartupPieces pieces;
  // The page's only services: the files it may write are those the dialog returned.
  auto chosen = std::make_shared<plugins::FileAccessScope>();
  pieces.register_plugins = {[chosen](shell::Builder& b) { plugins::register_dialog_plugin(b, chosen); },
                             [chosen](shell::Builder& b) { plugins::register_fs_plugin(b, chosen); }};
  pieces.assets = shell::describe_asset_table(shell::embedded_asset_table());
  pieces.build_application = [](shell::Builder&& builder, context::ApplicationContext&& context) {
    return shell::build_application(std::move(builder), std::move(context),
                                    [] { return platform::gtk::make_gtk_runtime(platform_options()); });
  };
  shell::run(std::move(pieces));
}

}  // namespace

int main() {
  pthread_setname_np(pthread_self(), "main");
  // Past a file-size limit a write then fails (EFBIG) and the page is told, as on a full disk,
  // instead of the signal ending the program with the user's work open.
  std::signal(SIGXFSZ, SIG_IGN);
  kadrelle::shell::use_shipped_fonts_config();  // before anything starts fontconfig
  kadrelle::platform::gtk::choose_engine_drawing();  // before GTK and the web processes start
  launch();
}
