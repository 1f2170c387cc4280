#pragma once

#include "bake/core/catalogue.h"

namespace bw::bake {

// Every sound effect of the game: what blocks, creatures, the UFO and the menus make heard.
void addEffects(Catalogue& catalogue);

}  // namespace bw::bake
