#pragma once

#include "bake/kit/svg.h"
#include "characters/expressions.h"

namespace bw::bake::figures {

// Picture `number`, from 1, of an expression in mouth sheet `index`, about the place of the mouth sprite.
Svg drawMouth(int index, MouthSequence expression, int number);

}  // namespace bw::bake::figures
