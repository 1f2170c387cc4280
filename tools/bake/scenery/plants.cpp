/*
 * Builds plants from simple vector shapes and returns them as finished pictures, without keeping
 * any state. Stems and leaves start near (0, 0), while blooms are made around it or hang from it,
 * so a caller can scale and turn a part about its anchor before moving it into place. The flower
 * builders join a tapered stem, a pair of foot leaves and a bloom passed in by the caller. Parts
 * added later cover earlier ones, and many joints are hidden that way.
 */
#include "bake/scenery/plants.h"

namespace bw::bake::scenery {
namespace {

Svg footLeaves(Color green) {
  return leaf(104, green.darker(0.15)).rotated(-40).moved(0, -8) + leaf(84, green).rotated(46).moved(0, -10);
}

Svg stem(const std::vector<Point>& spine, Color green) {
  return taper(spine, 16, 8).fill(vertical(green.lighter(0.15), green.darker(0.2)));
}

}  // namespace

Svg leaf(double length, Color color) {
  // The blade is drawn 100 long and scaled at the end. The dark half shares its right edge, so
  // both paths have to change together.
  const Shape blade = path("M0 0C-30-26-26-70 4-100C28-66 28-26 0 0Z");
  return (blade.fill(vertical(color.lighter(0.25), color)) +
          path("M0 0Q-2-50 4-100C28-66 28-26 0 0Z").fill(color.darker(0.4).alpha(0.3)))
      .scaled(length / 100);
}

Svg flower(Color green, Point tip, const Svg& bloom) {
  // The knee bends away from the tip, which gives the stem its curve. A tip of (14, -286) puts it
  // at about (-10, -137), sends the side leaf left and tilts the bloom by 7 degrees.
  const Point knee{-tip.x * 0.7, tip.y * 0.48};
  return leaf(64, green).rotated(tip.x > 0 ? -52 : 52).moved(knee) + stem({{0, 4}, knee, tip}, green) +
         footLeaves(green) + bloom.rotated(tip.x * 0.5).moved(tip);
}

Svg bowingFlower(Color green, const Svg& pendant) {
  // The twigs end at (-72, -240) and (34, -190), and the pendants hang from 2 above those points.
  // The third hangs from the last point of the stem. Move a twig and its pendant together.
  const Shape twigs = path("M-28-230Q-56-270-72-240M-24-160Q10-216 34-190");
  return twigs.stroke(green, 6) + stem({{0, 4}, {-24, -140}, {-24, -270}, {16, -340}, {58, -316}}, green) +
         footLeaves(green) + pendant.moved(58, -316) + pendant.scaled(0.72).moved(-72, -242) +
         pendant.scaled(0.8).moved(34, -192);
}

Svg fiddlehead(Color green, Color bud) {
  std::vector<Point> spine{{0, 4}, {-14, -90}, {-38, -190}};
  const Point eye{10, -284};
  // The tip curls inwards: the radius shrinks from 62 to 13.4 while the angle turns by 495
  // degrees. The bud is placed on the last point, so it follows when the curl changes.
  for (int step = 0; step < 10; ++step) spine.push_back(eye + polar(62 - 5.4 * step, 180 + 55 * step));
  Svg fronds;
  for (int i = 0; i < 4; ++i) {
    const Svg frond = leaf(76 - 9 * i, green.darker(0.1));
    // The pairs of fronds climb from (-5, -40) to (-33.5, -172), along the lean of the lower
    // spine, and shorten from 76 to 49.
    fronds += (frond.rotated(-68) + frond.rotated(52)).moved(-5 - 9.5 * i, -40 - 44 * i);
  }
  return fronds + taper(spine, 17, 11).fill(vertical(green.lighter(0.3), green.darker(0.1))) +
         glow(spine.back(), 44, bud.alpha(0.5)) + shaded(circle(spine.back(), 14), bud);
}

Svg toadstool(double height, double width, Color cap, Color stalk) {
  const double scale = width / 200;
  // The cap is drawn about 200 wide with its top 68 above the neck. Placing the neck 70 below the
  // full height makes the height that of the whole plant: for 310 by 150 the neck is at -257.5 and
  // the top near -308.
  const Point neck{8 * scale, 70 * scale - height};
  const Svg spots =
      (ellipse({-48, -22}, 17, 13) + ellipse({4, -48}, 20, 13) + ellipse({52, -16}, 15, 13) + circle({0, -6}, 8))
          .fill(cap.lighter(0.6));
  const Svg hat = ellipse({0, 14}, 84, 20).fill(cap.darker(0.5)) +
                  shaded(path("M-98 2C-96-44-52-68 0-68S96-44 98 2C98 24 50 14 0 14S-98 24-98 2Z"), cap,
                         {.shine = 0, .markings = spots});
  return taper({{0, 4}, {-12 * scale, neck.y / 2}, neck}, 50 * scale, 30 * scale)
             .fill(horizontal(stalk, stalk.darker(0.3))) +
         hat.scaled(scale).rotated(5).moved(neck);
}

Svg tuft(int blades, double height, double lean, Color color, int seed) {
  Dice dice(seed);
  Svg all;
  for (int i = 0; i < blades; ++i) {
    // Spreads the blades from -1 to 1, so it takes at least two. Five blades give -1, -0.5, 0, 0.5
    // and 1, and the outermost are 0.35 shorter than the middle one before the random part.
    const double side = 2.0 * i / (blades - 1) - 1;
    const Point tip{side * height * 0.45 + lean, -height * dice.between(0.8, 1) * (1 - 0.35 * std::abs(side))};
    const Color shade = i % 2 == 0 ? color.darker(0.2) : color;
    all += taper({{side * 16, 4}, {side * 16 + tip.x * 0.2, tip.y * 0.55}, tip}, 16, 4)
               .fill(vertical(shade.lighter(0.3), shade));
  }
  return all;
}

Svg daisy(int petals, Color color, Color heart) {
  // Fewer petals are made wider to fill the ring: 5 petals get a radius of 26, 8 get 16.25. Their
  // inner ends lie 12 from the centre, under the heart of 23.
  const Svg petal = ellipse({0, -40}, 130.0 / petals, 28).fill(vertical(color.lighter(0.4), color.darker(0.08)));
  Svg all;
  for (int i = 0; i < petals; ++i) all += petal.rotated(360.0 * i / petals);
  return all + circle({1, 3}, 25).fill(color.darker(0.3).alpha(0.4)) + shaded(circle({}, 23), heart);
}

Svg tulip(Color color) {
  // One side petal serves for both: the mirrored copy goes behind in a darker shade, and the
  // lighter one overlaps it in front.
  const Shape side = path("M0 30C-54 30-58-20-46-58C-10-44 14-10 0 30Z");
  return shaded(path("M0-70C40-40 40 20 0 26C-40 20-40-40 0-70Z"), color.darker(0.16), {.shine = 0}) +
         shaded(side.scaled(-1, 1).moved(-4, 0), color.darker(0.05), {.shine = 0}) + shaded(side.moved(4, 0), color);
}

Svg puffball(Color color) {
  Svg all = glow({}, 72, color.alpha(0.6));
  for (int i = 0; i < 18; ++i) {
    // Spokes stand 20 degrees apart, so 18 fill the circle. Long and short ones take turns.
    const Point end = polar(i % 2 == 0 ? 58 : 40, 20 * i);
    all += line({}, end).stroke(color.alpha(0.8), 3) + circle(end, i % 2 == 0 ? 9 : 7).fill(lit(color));
  }
  return all + shaded(circle({}, 15), color.darker(0.15));
}

Svg spire(Color color) {
  Svg all;
  for (int row = 0; row < 7; ++row) {
    const double radius = 10 + 1.7 * row;
    const Color shade = color.lighter(0.42 - 0.07 * row);
    // The gaps grow with the row: y goes from -62 to -46 and ends at 64. The florets grow from 10
    // to 20.2 and darken to the plain colour, so the top looks like young buds.
    const double y = -62 + row * (15 + row);
    if (row > 0) all += circle({-radius * 0.95, y}, radius).fill(lit(shade.darker(0.1))).paired();
    all += circle({0, y + 4}, radius).fill(lit(shade));
  }
  return all;
}

Svg bell(Color color, Color clapper) {
  // The clapper is painted first, so the bell covers its upper part and only the lower edge shows.
  return shaded(circle({0, 72}, 11), clapper) +
         shaded(
             path(
                 "M0 0C30 0 28 36 42 58Q44 72 28 66Q20 62 14 68Q0 76-14 68Q-20 62-28 66Q-44 72-42 58C-28 36-30 0 0 0Z"),
             color);
}

Svg lantern(Color color) {
  return glow({0, 36}, 52, color.alpha(0.7)) +
         path("M0 0C40 12 34 66 0 68C-34 66-40 12 0 0Z")
             .fill(radial({{0, kWhite}, {0.5, color.lighter(0.4)}, {1, color}})) +
         path("M0 2C16 20 14 52 0 67C-14 52-16 20 0 2").stroke(color.alpha(0.6), 2.5);
}

}  // namespace bw::bake::scenery
