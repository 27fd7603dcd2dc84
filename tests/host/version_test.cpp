// The version is written in several places that cannot share one constant (the page's
// package, the program file's version block, the automation's application info): each is
// checked here against the version of the CMake project.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "context/package.hpp"
#include "src/shell/builtin_modules.hpp"

namespace {

std::string source_text(const std::string& path) {
  std::ifstream in(std::string(KADRELLE_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The version of `project(kadrelle VERSION x.y.z ...)`.
std::string project_version() {
  const std::string cmake = source_text("CMakeLists.txt");
  const std::string lead = "project(kadrelle VERSION ";
  const std::size_t at = cmake.find(lead);
  if (at == std::string::npos) return {};
  const std::size_t from = at + lead.size();
  return cmake.substr(from, cmake.find_first_of(" )", from) - from);
}

const std::string kProject = project_version();

// "1.7.3" as "1, 7, 3".
std::string with_commas(std::string v) {
  for (std::size_t at = v.find('.'); at != std::string::npos; at = v.find('.', at + 2)) v.replace(at, 1, ", ");
  return v;
}

}  // namespace

TEST(Version, EveryPlaceAgreesWithTheProject) {
  ASSERT_FALSE(kProject.empty());
  EXPECT_EQ(kadrelle::context::kVersionText, kProject);
  EXPECT_EQ(kadrelle::shell::AppInformation{}.version, kProject);
  EXPECT_EQ(nlohmann::json::parse(source_text("package.json")).at("version").get<std::string>(), kProject);
  const std::string block = source_text("src/main.cpp");
  EXPECT_NE(block.find("FileVersion=" + kProject + ".0\\0"), std::string::npos);
  EXPECT_NE(block.find("ProductVersion=" + kProject + ".0\\0"), std::string::npos);
  EXPECT_NE(block.find("Version=" + kProject + "\""), std::string::npos);
  EXPECT_NE(source_text("src/platform/gtk/gtk_runtime.cpp")
                .find("webkit_application_info_set_version(info, " + with_commas(kProject) + ")"),
            std::string::npos);
}
