#pragma once

#include <string>

#include "bake/core/catalogue.h"
#include "bake/effects/materials.h"

namespace bw::bake::effects {

using namespace synth;

// Effects sit a little above the songs; hard hits above soft ones.
inline constexpr double kLufs = -18;
inline constexpr double kSoftLufs = -19.5;
inline constexpr double kHardLufs = -16.5;

inline const std::string kShared = "zSounds/blockCommonSounds/";
inline const std::string kImpacts = kShared + "impact sounds/";

// Lists a one-shot made by `recipe` and mastered to `lufs`.
template <typename Recipe>
void oneShot(Catalogue& catalogue, const std::string& path, double lufs, Recipe recipe) {
  catalogue.sound(path, [lufs, recipe] { return finish(recipe(), lufs); });
}

void addImpacts(Catalogue& catalogue);
void addSharedBlockSounds(Catalogue& catalogue);
void addKinds(Catalogue& catalogue);
void addCreatures(Catalogue& catalogue);
void addJourney(Catalogue& catalogue);
void addMenus(Catalogue& catalogue);

}  // namespace bw::bake::effects
