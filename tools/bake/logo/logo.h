#pragma once

#include "bake/kit/kit.h"

namespace bw::bake {

// Holds the logo, which is drawn around (0, 0).
constexpr Canvas kLogoCanvas = centred(1640, 480);

// The game's name on a bramble, with a candle for its i. It has a dark backing of its own, so it stands on any
// ground. As `grown` goes from 0 to 1 the letters pop up, the bramble creeps along and the wick is lit; the flame
// sways once in each unit of `flicker`.
Svg drawLogo(double grown = 1, double flicker = 0);

// The logo's plant, for other pictures. Both grow upwards from (0, 0).
Svg brambleLeaf(double length);
Svg brambleBerry(double radius, Color color);

}  // namespace bw::bake
