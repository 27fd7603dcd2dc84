// The family table: for each of the 43 catalogue families (and the two wedding
// borders), its palette and its recipe of motifs along the band and in the clusters.
// The recipes live in families/, one file per group of themes.
#include "families/builders.h"

namespace art {

namespace {

std::vector<Family> build() {
  std::vector<Family> T;
  for (auto group : {table::flowerFamilies, table::natureFamilies, table::celebrationFamilies,
                     table::patternFamilies, table::tasteFamilies})
    for (Family& f : group()) T.push_back(std::move(f));
  return T;
}

}  // namespace

const std::vector<Family>& families() {
  static const std::vector<Family> table = build();
  return table;
}

const Family* findFamily(const std::string& prefix) {
  for (auto& f : families())
    if (f.prefix == prefix) return &f;
  return nullptr;
}

}  // namespace art
