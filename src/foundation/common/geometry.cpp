/*
 * Converts between points and bearings and folds or snaps angles, with y growing downwards, so
 * that angle 0 lies at a smaller y.
 */
#include "foundation/common/geometry.h"

#include <cmath>

namespace bw {

Vec2 pointInCircle(Vec2 centre, double radius, double angle) {
  const double radians = angle * kRadiansPerDegree;
  return {centre.x + radius * std::sin(radians), centre.y - radius * std::cos(radians)};
}

Bearing angleBetweenPoints(Vec2 point1, Vec2 point2) {
  const double dist = findDistanceXY(point1, point2);
  if (dist == 0) return {};
  // Rounding can push the ratio just past 1, where acos gives NaN. Its result has no side, so x
  // supplies the sign.
  const double angle = std::acos(inRange((point2.y - point1.y) / dist, -1, 1)) / kRadiansPerDegree;
  return {point1.x < point2.x ? -angle : angle, dist};
}

double findDistanceXY(Vec2 a, Vec2 b) {
  return (a - b).length();
}

double neutralizeRotation(double rot, bool positive) {
  // 270 becomes 270 - 360 * 1 = -90, and 180 becomes -180.
  const double folded = rot - 360 * std::floor((rot + 180) / 360);
  return positive && folded < 0 ? folded + 360 : folded;
}

double closestRot(double rot, double angle, bool neutral) {
  if (angle == 0) angle = 360;
  if (neutral) rot = neutralizeRotation(rot);
  const double result = angle * std::floor(rot / angle + 0.5);
  return neutral && std::abs(result) == 360 ? 0 : result;
}

}  // namespace bw
