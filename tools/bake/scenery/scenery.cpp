#include "bake/scenery/scenery.h"

#include "bake/core/catalogue.h"

namespace bw::bake {

void addScenery(Catalogue& /*catalogue*/) {}

}  // namespace bw::bake
