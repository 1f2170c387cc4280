/*
 * Draws the white and the iris of an eye as stacked circles, later ones covering earlier ones.
 */
#include "bake/figures/eyeball.h"

#include "bake/kit/shape.h"

namespace bw::bake::figures {

Svg eyeWhite(double radius, Color skin) {
  return circle({0, 0.3}, radius + 1.6).fill(skin.darker(0.35).alpha(0.6)) +
         circle({}, radius).fill(radial({{0.72, kWhite}, {1, 0xd9d2f5}}, {0.5, 0.58}, 0.6));
}

// Sizes and offsets are fractions of the radius, so the iris keeps its look at any size,
// highlights included.
Svg colouredIris(double radius, Color color) {
  return circle({}, radius).fill(color.darker(0.7)) +
         circle({}, radius * 0.92).fill(linear({{0.1, color.darker(0.7)}, {0.6, color}, {1, color.lighter(0.4)}})) +
         circle({0, -radius * 0.05}, radius * 0.63).fill(kInk) +
         circle(Point(-0.33, -0.38) * radius, radius * 0.32).fill(kWhite) +
         circle(Point(0.36, 0.32) * radius, radius * 0.14).fill(kWhite.alpha(0.9));
}

}  // namespace bw::bake::figures
