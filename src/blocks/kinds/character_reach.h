#pragma once

#include <cmath>

#include "level/model/avatar.h"
#include "level/model/common_level.h"

namespace bw {

// Whether the character has come near enough to wake a creature of the scenery.
inline bool isCharacterWithin(const Block& creature, double reachX) {
  constexpr double kReachY = 1100;
  const Vec2 away = creature.level().getCharGr().position() - creature.position();
  return std::abs(away.x) < reachX && std::abs(away.y) <= kReachY;
}

}  // namespace bw
