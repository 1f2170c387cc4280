#pragma once

#include "bake/kit/kit.h"
#include "content/tile_legend.h"

// Plants stand on (0, 0) and grow upwards; blooms are drawn around (0, 0), about 130 across.
namespace bw::bake::scenery {

constexpr Canvas standing(int width, double height) {
  return {width, static_cast<int>(height), width / 2.0, height};
}
constexpr Canvas kFlowerCanvas = standing(220, kFlowerHeight);

// Points upwards from (0, 0).
Svg leaf(double length, Color color);
// A leafy stem that ends at `tip`, with `bloom` on it.
Svg flower(Color green, Point tip, const Svg& bloom);
// A stem that bows over to one side, with three of `pendant` hanging from it.
Svg bowingFlower(Color green, const Svg& pendant);
Svg fiddlehead(Color green, Color bud);
Svg toadstool(double height, double width, Color cap, Color stalk);
Svg tuft(int blades, double height, double lean, Color color, int seed);

Svg daisy(int petals, Color color, Color heart);
Svg tulip(Color color);
Svg puffball(Color color);
Svg spire(Color color);
// These two hang from (0, 0).
Svg bell(Color color, Color clapper);
Svg lantern(Color color);

}  // namespace bw::bake::scenery
