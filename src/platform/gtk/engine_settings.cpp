#include "src/platform/gtk/engine_settings.hpp"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kadrelle::platform::gtk {

bool gpu_present(const std::string& dri_dir, const char* software_gl) {
  if (software_gl && *software_gl && std::strcmp(software_gl, "0") != 0) return false;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dri_dir, error), end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
}

std::vector<EngineVariable> engine_drawing_variables(bool gpu) {
  if (gpu) return {};
  return {
      // Tiles and canvases painted by Skia on the CPU: no GPU painting threads, no GL canvases.
      {"WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1"},
      // No GL compositing: the page is painted into shared memory and shown by GTK.
      {"WEBKIT_DISABLE_COMPOSITING_MODE", "1"},
  };
}

void choose_engine_drawing() {
  for (const auto& [name, value] : engine_drawing_variables(gpu_present("/dev/dri", std::getenv("LIBGL_ALWAYS_SOFTWARE"))))
    ::setenv(name, value, 0);
}

}  // namespace kadrelle::platform::gtk
