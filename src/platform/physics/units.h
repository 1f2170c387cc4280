#pragma once

// For the sources of this folder only: the conversions to and from the engine's metres and radians.

#include <box2d/b2_math.h>

#include "platform/core/time.h"
#include "platform/physics/physics.h"

namespace bw {

constexpr float kStepSeconds = 1.0F / kTicksPerSecond;

inline float toMetres(double units) {
  return static_cast<float>(units / kUnitsPerMetre);
}
inline b2Vec2 toMetres(Vec2 units) {
  return {toMetres(units.x), toMetres(units.y)};
}
inline double toUnits(float metres) {
  return metres * kUnitsPerMetre;
}
inline Vec2 toUnits(b2Vec2 metres) {
  return {toUnits(metres.x), toUnits(metres.y)};
}

inline float toRadians(double degrees) {
  return static_cast<float>(degrees * kRadiansPerDegree);
}
inline double toDegrees(float radians) {
  return radians / kRadiansPerDegree;
}

inline Vec2 turnedBy(Vec2 vector, double degrees) {
  return Affine::of({}, degrees, 1, 1).apply(vector);
}
inline b2Vec2 unscaled(Vec2 vector) {
  return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

}  // namespace bw
