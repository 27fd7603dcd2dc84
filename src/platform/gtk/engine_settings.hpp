#pragma once
// How the web engine draws on this machine. This header is GTK-free.
//
// Without a GPU the engine's GL paths (Skia's GPU painting threads, the threaded compositor) run
// on Mesa's software driver, whose threads ended web processes under load. There the engine
// paints and composites on the CPU instead, through its own environment switches, which its web
// processes inherit. A switch the user has set (even to "0") is left as it is.
#include <string>
#include <utility>
#include <vector>

namespace kadrelle::platform::gtk {

using EngineVariable = std::pair<const char*, const char*>;

/** Whether the machine has a GPU the engine could draw with: a DRM render node in `dri_dir`,
 *  and no request for software GL (LIBGL_ALWAYS_SOFTWARE, read from `software_gl`). */
bool gpu_present(const std::string& dri_dir, const char* software_gl);

/** The engine switches for a machine with or without a GPU (none with one). */
std::vector<EngineVariable> engine_drawing_variables(bool gpu);

/** Sets the switches for this machine, each only where the environment does not name it yet.
 *  Call before GTK starts, while the process has no other thread. */
void choose_engine_drawing();

}  // namespace kadrelle::platform::gtk
