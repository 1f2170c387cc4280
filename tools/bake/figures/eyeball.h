#pragma once

#include "bake/kit/svg.h"

// The two halves of an ordinary eye, each about the origin.
namespace bw::bake::figures {

// With a thin shadow in the colour of the `skin` around it, which sets it off on pale faces.
Svg eyeWhite(double radius, Color skin);
Svg colouredIris(double radius, Color color);

}  // namespace bw::bake::figures
