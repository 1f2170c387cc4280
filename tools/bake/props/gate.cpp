/*
 * Draws the gate in two layers: a still tunnel, and an animated door with a hole through which it
 * shows. For each picture door() stacks the blades, a shadow, the lock and the housing, all timed
 * from one progress value. The hole's radius, kOpening, ties the blades, the shadow and the
 * housing together. addGate puts both layers on one sheet and passes it on for the key and the
 * tubes.
 */
#include "bake/props/props.h"

namespace bw::bake::props {
namespace {

constexpr double kOpening = 84;  // Radius.
constexpr int kBlades = 8;

// The tunnel seen through the open door. It bends away to the right, where the tube goes.
Svg tunnel() {
  Svg drawn = circle({}, 100).fill(kScreen.darker(0.3));
  for (int ring = 0; ring < 6; ++ring) {
    const double depth = ring / 5.0;
    // Squaring the depth keeps the near rings dark: ring 3 has depth 0.6, so it lies 21.6 to the
    // right with radius 45.2, but its colour is only 0.36 of the way.
    const Color color = mix(Color(0x35308a), Color(0x5fe0e0), depth * depth);
    drawn += circle({36 * depth, 0}, mix(80, 22, depth)).fill(horizontal(color.lighter(0.06), color.darker(0.2)));
  }
  return drawn + glow({36, 0}, 52, kLamp.lighter(0.6));
}

// A wedge with its tip on the edge of the aperture, swirled so that its sides curve.
Shape blade(int index, double aperture, double turn) {
  constexpr double kSpan = 360.0 / kBlades;
  constexpr int kSteps = 24;
  constexpr double kStep = 6;
  const double angle = index * kSpan + turn;
  const Point tip = polar(aperture, angle);
  std::vector<Point> outline;
  // The sides leave the tip 46 degrees apart, one more than a blade's share of 45, so neighbours
  // overlap. This side runs inwards and stops one step short, since the next one adds the tip.
  for (int step = kSteps; step > 0; --step) outline.push_back(tip + polar(step * kStep, angle + 89 - kSpan / 2));
  for (int step = 0; step <= kSteps; ++step) outline.push_back(tip + polar(step * kStep, angle + 90 + kSpan / 2));
  for (Point& point : outline) {
    // Turns each point by 0.55 degrees per unit of distance from the centre, so 55 at 100. Only
    // points bend, which is why the sides are cut into short steps.
    point = polar(length(point), std::atan2(point.y, point.x) * 180 / kPi + 0.55 * length(point));
  }
  return polygon(outline);
}

Svg iris(double open) {
  // Fully open, the tips would stand at 93, outside the clip radius of 86.
  if (open >= 1) return {};
  Svg faces;
  Svg edges;
  for (int index = 0; index < kBlades; ++index) {
    const Shape shape = blade(index, open * (kOpening + 9), open * 70);
    const Color color = index % 2 == 0 ? kCoral : Color(0xffab80);
    faces += shape.fill(linearAt({{0, color.lighter(0.2)}, {1, color.darker(0.12)}}, {-50, -70}, {50, 80}));
    // Kept apart from the faces so that no later blade covers an edge.
    edges += shape.stroke(kCoral.darker(0.3).alpha(0.25), 2);
  }
  return (faces + edges).clipped(circle({}, kOpening + 2));
}

Svg lock() {
  const Shape keyhole = circle({0, -8}, 10.5) + polygon({{-4, -4}, {4, -4}, {10, 21}, {-10, 21}}, 3);
  return circle({1, 5}, 36).fill(kCoral.darker(0.55).alpha(0.45)) + shaded(circle({}, 35), kGold, {.light = 0.6}) +
         keyhole.moved(0, 2).fill(kWhite.alpha(0.6)) + keyhole.fill(kInk);
}

Svg housing(double open) {
  const Shape shell = box({}, 219, 219, 46);
  Svg drawn = shaded(shell, kSteel, {.light = 0.6, .dark = 0.16, .shade = 0.05, .shine = 0});
  drawn += path("M-98-52Q-98-98-52-98").stroke(kWhite.alpha(0.75), 6);
  drawn += circle({0, 2}, 99).fill(kWhite.alpha(0.55)) + circle({}, 98).fill(vertical(0x36408f, kDeepSteel));
  // door() passes its progress here, not how far the blades are open, so the lamps begin to change
  // at 0.05, before the blades move at 0.22.
  const Color lamp = mix(Color(0xff8f9e), kLamp, during(open, 0.05, 0.4));
  for (int index = 0; index < 12; ++index) {
    const Point at = polar(91, index * 30 + 15);
    drawn += glow(at, 9, lamp.alpha(0.6)) + circle(at, 3.6).fill(lamp.lighter(0.3));
  }
  for (int corner = 0; corner < 4; ++corner) drawn += rivet(polar(114, 45 + corner * 90), 6);
  // Cut last, so that the glow of the lamps stays out of the opening too.
  return drawn.without(circle({}, kOpening));
}

// The lock turns and pops away, and then the blades wind open.
Svg door(double t) {
  const double open = easeInOut(during(t, 0.22, 1));
  // The lock is largest at 0.18 and gone at 0.42, so it still shrinks while the blades begin to
  // part.
  const double lockSize = keyframes(t, {{0, 1}, {0.18, 1.22}, {0.42, 0, easeIn}});
  Svg drawn = iris(open) + rim(circle({}, kOpening + 1), {3, 8}, kInk.alpha(0.28));
  if (lockSize > 0) drawn += lock().rotated(120 * easeInOut(during(t, 0, 0.4))).scaled(lockSize);
  return drawn + housing(t);
}

}  // namespace

void addGate(Catalogue& catalogue) {
  // The game places the door 15 to the right of the back plate.
  constexpr Canvas kDoor{.width = 250, .height = 220, .originX = 110, .originY = 110};
  Sheet& sheet = catalogue.sheet("blocks/gate/gate");
  sheet.frame("gate_back", centred(204, 204), tunnel);
  sheet.animation("iris png sequence/gate", 20, kDoor, [](Moment now) { return door(now.t); });
  addKey(sheet);
  addTubes(sheet);
}

}  // namespace bw::bake::props
