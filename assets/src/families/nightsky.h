// Nature families drawn in files of their own: the night skies and the shore.
#pragma once

#include "families/builders.h"

namespace art::table {

Family spaceFamily();
Family constellationFamily();
Family shoreFamily();

}  // namespace art::table
