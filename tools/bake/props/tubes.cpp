#include "bake/props/props.h"

// The game turns and mirrors these pictures, so they are shaded alike on both sides of their axis.
namespace bw::bake::props {
namespace {

constexpr double kHalfCell = 110;
constexpr double kRadius = 108.5;  // Fills its cell, so that no sky shows beside a tube in the ground.
constexpr double kCollarRadius = 115;
constexpr double kBleed = 1;  // Into the next segment, so that no seam shows.

// From one wall to the other, spread over the part of the gradient from `from` on.
std::vector<Stop> across(Color color, double from = 0) {
  const Color edge = color.darker(0.36);
  const Color side = color.darker(0.1);
  std::vector<Stop> stops{{0, edge},    {0.13, side}, {0.36, color.lighter(0.3)}, {0.64, color.lighter(0.3)},
                          {0.87, side}, {1, edge}};
  for (Stop& stop : stops) stop.at = mix(from, 1, stop.at);
  return stops;
}

// The half of a ring that lies to the right of the joint at x = 0. The next segment brings the other half.
Svg halfCollar() {
  const Svg shadow = rect(0, -kRadius, 22, 2 * kRadius).fill(kInk.alpha(0.14));
  Svg ring = box({}, 34, 2 * kCollarRadius, 10).fill(linear(across(kCoral)));
  for (const double y : {-84, -44, 0, 44, 84}) ring += circle({8.5, y}, 3.6).fill(kCoral.lighter(0.75));
  return (shadow + ring).clipped(rect(-kBleed, -kCollarRadius, 30, 2 * kCollarRadius));
}

Svg lamp(Point at) {
  return glow(at, 17, kLamp.alpha(0.7)) + circle(at, 7.5).fill(kLamp.lighter(0.35));
}

// A dark channel with a row of lamps.
Svg lampStrip(const Shape& axis, const std::vector<Point>& lamps) {
  Svg drawn = axis.stroke(kWhite.alpha(0.6), 42) + axis.stroke(kDeepSteel.darker(0.3), 34);
  for (const Point at : lamps) drawn += lamp(at);
  return drawn;
}

Svg pipe(double left, double right) {
  return rect(left, -kRadius, right - left, 2 * kRadius).fill(linear(across(kSteel)));
}

Svg straight(double length, const std::vector<Point>& lamps) {
  const double end = length / 2;
  const Svg gleam = line({-end + 36, 52}, {end - 36, 52}).stroke(kWhite.alpha(0.5), 7);
  return pipe(-end, end) + gleam + gleam.moved(0, -104) + lampStrip(line(lamps.front(), lamps.back()), lamps) +
         halfCollar().moved(-end, 0).paired();
}

// Joins the bottom of its cell to the right side.
Svg bend() {
  constexpr Point kPivot{kHalfCell, kHalfCell};
  constexpr double kOuter = kHalfCell + kRadius;
  constexpr double kInner = kHalfCell - kRadius;
  const Svg body = circle(kPivot, kOuter)
                       .fill(radialAt(across(kSteel, kInner / kOuter), kPivot, kOuter))
                       .without(circle(kPivot, kInner))
                       .clipped(box({}, 2 * kHalfCell, 2 * kHalfCell));
  std::vector<Point> lamps;
  for (const double angle : {208, 225, 242}) lamps.push_back(kPivot + polar(kHalfCell, angle));
  return body + arc(kPivot, kHalfCell + 52, 194, 256).stroke(kWhite.alpha(0.5), 7) +
         lampStrip(arc(kPivot, kHalfCell, 208, 242), lamps) + halfCollar().mirrored().moved(kHalfCell, 0) +
         halfCollar().rotated(-90).moved(0, kHalfCell);
}

// Reaches from behind the gate's door to the short segment, and leaves the doorway clear.
Svg mouth() {
  constexpr double kEnd = 62.5;
  const Svg doorShadow = rect(-20, -kRadius, 40, 2 * kRadius).fill(horizontal(kInk.alpha(0.45), kInk.alpha(0)));
  return (pipe(-kEnd, kEnd) + doorShadow).without(circle({-117, 0}, 94)) + halfCollar().mirrored().moved(kEnd, 0);
}

}  // namespace

void addTubes(Sheet& sheet) {
  sheet.frame("tube_hor", centred(222, 232), [] { return straight(220, {{-48, 0}, {-16, 0}, {16, 0}, {48, 0}}); });
  sheet.frame("tube_hor_small", centred(160, 232), [] { return straight(157.3, {{-16, 0}, {16, 0}}); });
  sheet.frame("tube_90_up_right", centred(232, 232), bend);
  sheet.frame("tube_cutout", centred(128, 232), mouth);
}

}  // namespace bw::bake::props
