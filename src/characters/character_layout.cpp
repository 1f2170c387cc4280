/*
 * Works out placements and iris limits for one sequence by laying optional overrides over resting
 * or neutral values.
 */
#include "characters/character_layout.h"

namespace bw {
namespace {

std::optional<double> valueFor(const std::map<EyeExpression, double>& values, EyeExpression expression) {
  const auto found = values.find(expression);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

Placement PlacementChange::appliedTo(Placement resting) const {
  Placement result = resting;
  result.x = x.value_or(resting.x);
  result.y = y.value_or(resting.y);
  // A change with `xScale` 2 and `yScale` 3 sets only `xScale` and leaves the height at rest.
  if (scale) {
    result.xScale = result.yScale = *scale;
  } else if (xScale) {
    result.xScale = *xScale;
  } else if (yScale) {
    result.yScale = *yScale;
  }
  return result;
}

IrisLimits IrisLayout::during(EyeExpression lidSequence) const {
  // Only the radius falls back to neutral; a missing `minY` or `maxY` stays empty.
  const double neutralRadius = valueFor(radius, EyeExpression::neutral).value_or(kDefaultRadius);
  return {.radius = valueFor(radius, lidSequence).value_or(neutralRadius),
          .minY = valueFor(irisMinY, lidSequence),
          .maxY = valueFor(irisMaxY, lidSequence)};
}

}  // namespace bw
