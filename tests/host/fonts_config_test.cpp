// Where the program finds its shipped font configuration.
#include "src/shell/fonts_config.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;
using kadrelle::shell::shipped_fonts_config;

namespace {

// A fresh folder per use, named by process id and test name and removed on destruction. file
// creates any parent folders and writes a minimal fontconfig document there.
struct TempTree {
  fs::path root = fs::temp_directory_path() / ("kadrelle-fonts-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempTree() { fs::create_directories(root); }
  ~TempTree() { fs::remove_all(root); }
  void file(const fs::path& relative) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << "<fontconfig/>";
  }
};

}  // namespace

// Both candidates exist here; for the folder "build", its own fonts/fonts.conf is expected rather
// than the one under ../share.
TEST(ShippedFontsConfig, BesideTheProgramInTheBuildTree) {
  TempTree t;
  t.file("build/fonts/fonts.conf");
  t.file("share/kadrelle/fonts/fonts.conf");
  EXPECT_EQ(shipped_fonts_config((t.root / "build").string()), (t.root / "build/fonts/fonts.conf").string());
}

// Given usr/bin, the answer is ../share/kadrelle/fonts/fonts.conf relative to that folder.
TEST(ShippedFontsConfig, UnderShareOnceInstalled) {
  TempTree t;
  t.file("usr/share/kadrelle/fonts/fonts.conf");
  fs::create_directories(t.root / "usr/bin");
  EXPECT_EQ(shipped_fonts_config((t.root / "usr/bin").string()), (t.root / "usr/share/kadrelle/fonts/fonts.conf").string());
}

TEST(ShippedFontsConfig, NoneWhenMissingOrNotAFile) {
  TempTree t;
  // A folder at the expected path is not accepted as the configuration, and a starting folder that
  // does not exist gives no answer either.
  fs::create_directories(t.root / "bin/fonts/fonts.conf");  // a folder by that name
  EXPECT_FALSE(shipped_fonts_config((t.root / "bin").string()));
  EXPECT_FALSE(shipped_fonts_config((t.root / "nowhere").string()));
}
