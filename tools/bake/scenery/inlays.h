#pragma once

#include "bake/kit/kit.h"

// Things that lie buried in the ground, each about 130 by 100 around (0, 0). They stay close to the ground's own
// colour, so that no child tries to drag them.
namespace bw::bake::scenery {

constexpr Canvas kInlayCanvas = centred(160, 130);

// A dark opening with a lit lower lip.
Svg hollow(const Shape& opening, Color ground);
Svg craters(Color ground, int seed);
Svg stones(Color color, int seed);
Svg gems(Color color, int seed);
Svg geode(Color ground, Color crystal);
Svg shellFossil(Color color);
Svg fishFossil(Color color);
Svg bone(Color color);
Svg starfish(Color color);
Svg roots(Color color);
Svg crack(Color color);
// A worm that looks out of its burrow.
Svg worm(Color ground, Color skin);

// An upright crystal that stands on (0, 0).
Svg crystal(double width, double height, Color color);

}  // namespace bw::bake::scenery
