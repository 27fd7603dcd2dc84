// What the program's window does differently from the test build's that WebDriver drives.
#include <gtest/gtest.h>

#include "src/platform/gtk/gtk_runtime.hpp"

using kadrelle::platform::gtk::GtkOptions;

// window.close() from the page would be a second way to end the program that the command
// authority never sees; WebDriver ends its sessions that way, so only its build keeps it.
TEST(WindowOptions, ThePageClosesTheWindowOnlyInTheTestBuild) {
  const GtkOptions program;  // the program sets no automation
  EXPECT_FALSE(program.automation);
  EXPECT_FALSE(kadrelle::platform::gtk::page_may_close(program));
  GtkOptions test_build;
  test_build.automation = true;
  EXPECT_TRUE(kadrelle::platform::gtk::page_may_close(test_build));
}
