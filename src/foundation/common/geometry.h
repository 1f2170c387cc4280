#pragma once

#include "platform/core/geometry.h"

// Angles are degrees: 0 points up, and they grow clockwise.

namespace bw {

// Where something lies as seen from a point.
struct Bearing {
  double angle = 0;
  double dist = 0;
};

Vec2 pointInCircle(Vec2 centre, double radius, double angle);
// Where `point1` lies as seen from `point2`. The angle is above -180 and at most 180.
Bearing angleBetweenPoints(Vec2 point1, Vec2 point2);
double findDistanceXY(Vec2 a, Vec2 b);

// The same direction from -180 up to 180, or with `positive` from 0 up to 360.
double neutralizeRotation(double rot, bool positive = false);
// The multiple of `angle` nearest to `rot`; a tie goes to the greater one, and an angle of 0 stands for 360. With
// `neutral` the result lies within one turn.
double closestRot(double rot, double angle, bool neutral = false);

// Wraps a page number into 1 to `total`.
constexpr int normalize(int n, int total) {
  return total < 1 ? n : ((n - 1) % total + total) % total + 1;
}

// Unlike std::clamp it accepts crossed limits: `min` wins.
constexpr double inRange(double value, double min, double max) {
  const double lowered = value > max ? max : value;
  return lowered < min ? min : lowered;
}

// Clamps `v` to the input range and maps it linearly onto the output range, or with `reversed` onto its mirror image.
constexpr double twoDistMatch(double v, double inMin, double inMax, double outMin, double outMax,
                              bool reversed = false) {
  if (inMin == inMax) return (outMin + outMax) / 2;
  const double raised = v < inMin ? inMin : v;
  const double clamped = raised > inMax ? inMax : raised;
  const double result = outMin + (clamped - inMin) / (inMax - inMin) * (outMax - outMin);
  return reversed ? outMin + outMax - result : result;
}

// Each channel is rounded up to three decimals.
constexpr Color convertColorFrom255(double r, double g, double b) {
  const auto convert = [](double channel) {
    const double thousandths = inRange(channel, 0, 255) * 1000 / 255;
    const int whole = static_cast<int>(thousandths);
    return (whole < thousandths ? whole + 1 : whole) / 1000.0;
  };
  return {convert(r), convert(g), convert(b)};
}

}  // namespace bw
