// Our code called back from GLib's C frames: a failure inside ends the process with the failure
// report and 101, as a failure of start-up does, never through std::terminate (134, no report).
#include <glib.h>

#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "src/platform/gtk/loop_post.hpp"
#include "src/platform/handler_guard.hpp"
#include "src/shell/failure.hpp"

using kadrelle::platform::Guarded;

namespace {

// What the program sets before its loop runs.
void report_like_the_program() {
  kadrelle::platform::set_handler_failure([](const char* file, int line, std::string_view message) {
    kadrelle::shell::write_failure_report(kadrelle::shell::current_thread_name(), file, line, message);
    kadrelle::shell::end_process(kadrelle::shell::kStartupFailureCode);
  });
}

int thrown_kind = 0;

gboolean failing_handler(gpointer) {
  if (thrown_kind == 0) throw std::runtime_error("injected fault in a handler");
  throw 42;  // not a std::exception
}

// Dispatches one idle source whose callback is the guarded `failing_handler`.
void dispatch_failing_source() {
  GMainContext* context = g_main_context_new();
  GSource* source = g_idle_source_new();
  g_source_set_callback(source, Guarded<failing_handler>::call, nullptr, nullptr);
  g_source_attach(source, context);
  g_main_context_iteration(context, FALSE);
  std::_Exit(0);  // not reached
}

gboolean doubled(int value, gboolean* seen) {
  *seen = TRUE;
  return value * 2;
}

}  // namespace

TEST(HandlerGuardDeathTest, AFailureInsideAHandlerEndsWithTheReportAnd101) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    int kind;
    const char* report;
  } cases[] = {
      {0, "^thread '[^']+' failed at [^:]+:[0-9]+: injected fault in a handler\n$"},
      {1, "^thread '[^']+' failed at [^:]+:[0-9]+: an exception that is not a std::exception\n$"},
  };
  for (const Case& c : cases) {
    thrown_kind = c.kind;
    EXPECT_EXIT(
        {
          report_like_the_program();
          dispatch_failing_source();
        },
        testing::ExitedWithCode(101), c.report);
  }
}

TEST(HandlerGuardDeathTest, WithoutAReporterItStillEndsWith101) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  thrown_kind = 0;
  EXPECT_EXIT(
      {
        kadrelle::platform::set_handler_failure(nullptr);
        dispatch_failing_source();
      },
      testing::ExitedWithCode(101), "injected fault in a handler");
}

TEST(HandlerGuard, AHandlerThatSucceedsGivesItsResult) {
  gboolean seen = FALSE;
  EXPECT_EQ(Guarded<doubled>::call(21, &seen), 42);
  EXPECT_TRUE(seen);
}

// Once the loop has returned nobody owns its context, and g_main_context_invoke would run a task
// on the thread that posts it: an answer of a worker would then call WebKit off the main thread.
TEST(LoopPost, ATaskPostedFromAWorkerWaitsForTheLoopsOwnThread) {
  GMainContext* context = g_main_context_new();  // not iterated: like the loop once it returned
  std::thread::id ran_on;
  int runs = 0;
  std::thread worker([&] { kadrelle::platform::gtk::post_to_loop(context, [&] { ++runs, ran_on = std::this_thread::get_id(); }); });
  worker.join();
  EXPECT_EQ(runs, 0);
  while (g_main_context_iteration(context, FALSE)) {
  }
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ran_on, std::this_thread::get_id());
  g_main_context_unref(context);
}
