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
  // Night skies have no lines to meet at a mitre: their corners blend one run into the next.
  for (Family& f : T)
    if (f.prefix == "espace" || f.prefix == "etoiles") f.join = Family::Join::Blend;
    else if (f.prefix == "savane" || f.prefix == "montagne" || f.prefix == "hiver") {
      // Scenes: their sides are not the band of their top and bottom, and a landscape ends in
      // a rounded vignette without a rim.
      f.join = Family::Join::Overlap;
      f.endEdge = 0;
    }
  // Parties and weddings stay luminous against the light.
  for (Family& f : T)
    for (auto p : {"anniversaire", "confettis", "mariage", "rubans", "coeurs", "roses", "montgolfieres", "oiseaux"})
      if (f.prefix == p) f.warmBacklight = true;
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
