// How the program sets the web engine's drawing up, and the bound on automatic page reloads.
#include "src/platform/gtk/engine_settings.hpp"
#include "src/platform/gtk/reload_budget.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace kadrelle::platform::gtk;

namespace {

// A fresh folder per use, named by process id and test name and removed on destruction. node
// creates an empty file of the given name in it.
struct DriDir {
  fs::path root = fs::temp_directory_path() / ("kadrelle-dri-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  DriDir() { fs::create_directories(root); }
  ~DriDir() { fs::remove_all(root); }
  void node(const char* name) { std::ofstream(root / name); }
};

}  // namespace

TEST(EngineDrawing, AGpuIsARenderNodeWithoutSoftwareGl) {
  struct Case {
    std::vector<const char*> nodes;
    const char* software_gl;
    bool gpu;
  };
  // From these cases, a GPU is reported only when a renderD node exists and software GL is unset,
  // empty or "0". A card node alone is not enough.
  const Case cases[] = {
      {{}, nullptr, false},                      // no DRM device at all (Xvfb, containers)
      {{"card0"}, nullptr, false},               // a display device that cannot render
      {{"card0", "renderD128"}, nullptr, true},  //
      {{"renderD128"}, "", true},                // set but empty: not asked
      {{"renderD128"}, "0", true},               //
      {{"renderD128"}, "1", false},              // software GL asked for: the GPU is not used
      {{"renderD128"}, "true", false},           //
  };
  for (const auto& c : cases) {
    // A new DriDir is built in each pass and removed at its end, so no case sees another case's
    // nodes.
    DriDir dri;
    for (const char* n : c.nodes) dri.node(n);
    EXPECT_EQ(gpu_present(dri.root.string(), c.software_gl), c.gpu) << c.nodes.size() << " nodes, " << (c.software_gl ? c.software_gl : "unset");
  }
  // A folder that does not exist gives false.
  EXPECT_FALSE(gpu_present("/nonexistent/dri", nullptr));
}

TEST(EngineDrawing, WithoutAGpuTheEnginePaintsAndCompositesOnTheCpu) {
  // With a GPU nothing is set; without one, exactly two variables come back, in this order, each
  // set to "1".
  EXPECT_TRUE(engine_drawing_variables(true).empty());
  const auto cpu = engine_drawing_variables(false);
  ASSERT_EQ(cpu.size(), 2u);
  EXPECT_STREQ(cpu[0].first, "WEBKIT_SKIA_ENABLE_CPU_RENDERING");
  EXPECT_STREQ(cpu[0].second, "1");
  EXPECT_STREQ(cpu[1].first, "WEBKIT_DISABLE_COMPOSITING_MODE");
  EXPECT_STREQ(cpu[1].second, "1");
}

TEST(EngineDrawing, TheUsersOwnSwitchesAreKept) {
  // The expectations below hold only when no GPU is found, so the test runs the same check against
  // the real /dev/dri and skips otherwise.
  if (gpu_present("/dev/dri", std::getenv("LIBGL_ALWAYS_SOFTWARE"))) GTEST_SKIP() << "this machine has a GPU";
  const char* saved[2] = {std::getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING"), std::getenv("WEBKIT_DISABLE_COMPOSITING_MODE")};
  // The values are copied into strings because setenv and unsetenv may invalidate the pointers
  // that getenv returned.
  const std::string keep[2] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : ""};
  ::setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "0", 1);
  ::unsetenv("WEBKIT_DISABLE_COMPOSITING_MODE");
  choose_engine_drawing();
  // The value the user set stays "0" while the unset variable receives "1", so
  // choose_engine_drawing is expected to fill in only variables that are not already set.
  EXPECT_STREQ(std::getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING"), "0");
  EXPECT_STREQ(std::getenv("WEBKIT_DISABLE_COMPOSITING_MODE"), "1");
  // Restores both variables as they were before the test, unsetting those that were unset.
  for (int i = 0; i < 2; ++i) {
    const char* name = i == 0 ? "WEBKIT_SKIA_ENABLE_CPU_RENDERING" : "WEBKIT_DISABLE_COMPOSITING_MODE";
    if (saved[i]) ::setenv(name, keep[i].c_str(), 1);
    else ::unsetenv(name);
  }
}

TEST(ReloadBudget, AFewPerWindowThenNoneUntilTheOldestLeavesIt) {
  using namespace std::chrono;
  // At most 3 takes in any one-minute window. Traced: takes at 0, 10 and 20 s succeed; takes at 30
  // and 59 s are refused and not recorded; at 60 s the take from 0 s no longer counts; 61 s is
  // refused; at 80 s the takes from 10 and 20 s have both left the window.
  ReloadBudget budget(3, minutes(1));
  // Starting an hour past the clock's zero keeps every tried time, and one minute before it, well
  // after that zero.
  const auto t0 = ReloadBudget::Clock::time_point{} + hours(1);
  EXPECT_TRUE(budget.take(t0));
  EXPECT_TRUE(budget.take(t0 + seconds(10)));
  EXPECT_TRUE(budget.take(t0 + seconds(20)));
  EXPECT_FALSE(budget.take(t0 + seconds(30)));
  EXPECT_FALSE(budget.take(t0 + seconds(59)));  // refused tries take nothing
  EXPECT_TRUE(budget.take(t0 + seconds(60)));   // the first has left the window
  EXPECT_FALSE(budget.take(t0 + seconds(61)));
  EXPECT_TRUE(budget.take(t0 + seconds(80)));
}
