/*
 * Finds the fonts.conf shipped with the program and exports it as FONTCONFIG_FILE. The program's
 * directory comes from /proc/self/exe, and the build-tree location is tried before the installed
 * one.
 */
#include "src/shell/fonts_config.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kadrelle::shell {

std::optional<std::string> shipped_fonts_config(const std::string& program_dir) {
  namespace fs = std::filesystem;
  const fs::path dir(program_dir);
  for (const fs::path& candidate : {dir / "fonts" / "fonts.conf", dir / ".." / "share" / "kadrelle" / "fonts" / "fonts.conf"}) {
    std::error_code error;
    // A failed check sets error and yields false, so that candidate is simply skipped; the first
    // existing file wins.
    if (fs::is_regular_file(candidate, error)) return fs::weakly_canonical(candidate, error).string();
  }
  return std::nullopt;
}

void use_shipped_fonts_config() {
  if (const char* set = std::getenv("FONTCONFIG_FILE"); set && *set) return;
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  if (auto config = shipped_fonts_config(program.parent_path().string())) ::setenv("FONTCONFIG_FILE", config->c_str(), 1);
}

}  // namespace kadrelle::shell
