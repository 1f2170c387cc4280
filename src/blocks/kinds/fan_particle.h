#pragma once

#include <string_view>

#include "platform/core/geometry.h"

namespace bw {

class Group;

// Sends one mote up from a fan, `rise` units high. It removes itself.
void emitFanParticle(Group& effects, std::string_view picture, Vec2 fanPosition, double rise);

}  // namespace bw
