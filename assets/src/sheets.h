#pragma once

#include "core/core.h"
#include "plan.h"

#include <set>
#include <string>
#include <vector>

namespace art {

// A stand-in photo to review frames over: sky, hills and a blurred portrait.
Image samplePhoto(int w, int h);
// One PNG per family: all its frames, scaled, each over the sample photo.
// `only`, when not empty, limits the sheets to those family prefixes.
void writeContactSheets(const std::vector<CatalogRow>& rows, const std::string& artDir, const std::string& sheetDir,
                        const std::set<std::string>& only = {});

}  // namespace art
