// The bank of mist on planet 1, and the drops that rise from it.
#include "bake/scenery/sheets.h"

namespace bw::bake::scenery {
namespace {

constexpr Color kMist = 0xe2b9f5;

// (0, 0) is the centre of the fog's cell. The billows lie under the spots from which the drops rise.
Svg bank() {
  const Shape back = circle({0, -150}, 104) + circle({20, 10}, 126) + circle({210, -84}, 122) + circle({390, 30}, 110) +
                     circle({600, 40}, 112) + circle({770, -54}, 122) + circle({990, -64}, 128) +
                     circle({1096, 60}, 90) + rect(-40, 20, 1160, 170, 80);
  Shape front;
  // The centres run from x = -10 to 1094 in steps of 138, less than the basic width of 176, so
  // neighbouring billows overlap.
  for (int i = 0; i < 9; ++i) front += circle({-10 + 138 * i, 92 + 26 * noise(i, 3)}, 88 + 12 * noise(i, 8));
  // Each layer is joined into one shape before it is filled, so overlapping billows do not add up
  // to denser mist. The gradient is clear at y = 190, the flat foot of the back layer, and leaves
  // no hard edge there.
  const auto layer = [](const Shape& shape, double top, double opacity) {
    return shape.fill(linearAt({{0, kMist.alpha(opacity)}, {0.55, kMist.alpha(opacity * 0.5)}, {1, kMist.alpha(0)}},
                               {0, top}, {0, 190}));
  };
  return (layer(back, -250, 0.26) + layer(front, 0, 0.4)).blurred(3);
}

Svg bubble(Point centre, double across, double down) {
  return ellipse(centre, across, down).fill(radial({{0.5, kMist.alpha(0.2)}, {1, kMist.alpha(0.5)}})) +
         ellipse(centre + Point(-across * 0.36, -down * 0.42), across * 0.2, down * 0.14).fill(kWhite.alpha(0.4));
}

// swelling() ends and bursting() starts at this radius, so the drop does not jump in size between
// them.
constexpr double kFatRadius = 40;

Svg swelling(double t) {
  const double radius = mix(12, kFatRadius, easeInOut(t));
  // Added to the width and taken from the height, so the drop flattens and stretches in turn.
  const double wobble = 0.14 * bump(t) * wave(3 * t);
  return bubble({}, radius * (1 + wobble), radius * (1 - wobble));
}

Svg bursting(double t) {
  const double radius = mix(kFatRadius, 68, easeOut(t));
  Svg spray = circle({}, radius * 0.92).stroke(kMist.alpha(0.4 * (1 - during(t, 0, 0.5))), 5);
  // Nine droplets, 40 degrees apart, close the circle. They shrink from 8 to 2 as they fly out.
  for (int i = 0; i < 9; ++i)
    spray += circle(polar(radius, 40 * i + 10), mix(8, 2, t)).fill(kMist.alpha(0.6 - 0.5 * t));
  return spray;
}

Svg wisp(double t) {
  const double size = std::sqrt(bump(t));
  Svg beads;
  for (int i = 0; i < 3; ++i) {
    const double radius = (15 - 4.5 * i) * size;
    // Each bead trails the one above by 0.22 of a wave, so the chain snakes. At full size they sit
    // at y = -30, 4 and 38.
    beads += bubble({12 * wave(1.5 * t - 0.22 * i), -30 + 34 * i * size}, radius, radius * 1.2);
  }
  return beads;
}

// A plume stretches up, and a bead pinches off and floats away.
Svg plume(double t) {
  // The tip climbs from y = 70 to -80 and returns. The foot is at 90, so the column stays at least
  // 20 tall.
  const double top = 70 - 150 * keyframes(t, {{0, 0}, {0.5, 1}, {1, 0}});
  const double sway = 10 * wave(t);
  const Svg column =
      taper({{0, 90}, {-sway, (90 + top) / 2}, {sway, top}}, 44, 16).fill(vertical(kMist.alpha(0.42), kMist.alpha(0)));
  // The bead's size and its climb from y = -60 to -176 share the span from 0.3 to 1, and the
  // common sway keeps it above the tip.
  const double radius = 17 * std::sqrt(bump(during(t, 0.3, 1)));
  return column.faded(2 * bump(t)) + bubble({sway, mix(-60, -176, during(t, 0.3, 1))}, radius, radius * 1.15);
}

}  // namespace

void addFog(Sheet& planet, Sheet& drops) {
  // The game anchors the picture at (0.091, 0.56).
  planet.frame("fog", {1320, 500, 120, 280}, bank);
  drops.animation("drop_fat", 31, centred(160, 160), [](Moment now) { return swelling(now.t); })
      .animation("drop_splash", 7, centred(160, 160), [](Moment now) { return bursting(now.t); })
      .animation("drop_1", 36, centred(70, 120), [](Moment now) { return wisp(now.t); })
      .animation("drop_2", 37, centred(80, 400), [](Moment now) { return plume(now.t); });
}

}  // namespace bw::bake::scenery
