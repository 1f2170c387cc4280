/*
 * Hands one catalogue by reference to six functions in turn, each listing its own family of
 * sounds.
 */
#include "bake/effects/effects.h"

#include "bake/effects/recipes.h"

namespace bw::bake {

void addEffects(Catalogue& catalogue) {
  effects::addImpacts(catalogue);
  effects::addSharedBlockSounds(catalogue);
  effects::addKinds(catalogue);
  effects::addCreatures(catalogue);
  effects::addJourney(catalogue);
  effects::addMenus(catalogue);
}

}  // namespace bw::bake
