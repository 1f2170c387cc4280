/*
 * Draws the stones, fossils, craters and creatures that lie in the ground, each around (0, 0).
 * Buried solids such as bones and stones are stacked from back to front: a soft shadow a little
 * lower, then the shaded body, then its markings. Openings are lit the other way round, dark above
 * and light below. Groups are scattered by a seed, so the same seed repeats the same picture.
 */
#include "bake/scenery/inlays.h"

namespace bw::bake::scenery {
namespace {

constexpr Color kBedShadow = kInk.alpha(0.22);

Svg embossed(const Shape& strokes, Color color, double width) {
  return strokes.moved(1, 4).stroke(kBedShadow, width) + strokes.stroke(color, width);
}

Svg bedded(const Shape& shape, Color color, const Svg& markings = {}) {
  return shape.moved(1, 5).fill(kBedShadow) + shaded(shape, color, {.light = 0.2, .shine = 0.25, .markings = markings});
}

// One large and two or three small round things that do not touch.
Svg cluster(int seed, const std::function<Svg(Point, double radius, int index)>& draw) {
  Dice dice(seed);
  // The seed's remainders choose the layout: an odd seed mirrors it sideways, a multiple of 3
  // turns it upside down, and a remainder of 0 or 1 by 4 drops the smallest thing. Seed 6 puts the
  // large one at (-26, 6) and keeps all four.
  const double flip = seed % 2 == 0 ? 1 : -1;
  const double tilt = seed % 3 == 0 ? -1 : 1;
  Svg all;
  int index = 0;
  for (const auto& [at, radius] :
       {std::pair<Point, double>{{-26, -6}, 28}, {{36, 20}, 17}, {{32, -28}, 11}, {{-4, 40}, 8}}) {
    if (index == 3 && seed % 4 < 2) break;
    all += draw({at.x * flip, at.y * tilt}, radius * dice.between(0.8, 1.1), index++);
  }
  return all;
}

}  // namespace

Svg hollow(const Shape& opening, Color ground) {
  return opening.moved(0, 5).fill(ground.lighter(0.2)) + opening.fill(ground.darker(0.48)) +
         rim(opening, {2, opening.bounds().height * 0.22}, ground.darker(0.68));
}

Svg craters(Color ground, int seed) {
  return cluster(seed,
                 [&](Point at, double radius, int) { return hollow(ellipse(at, radius * 1.2, radius * 0.9), ground); });
}

Svg stones(Color color, int seed) {
  return cluster(seed, [&](Point at, double radius, int index) {
    // Each stone is shaped at the origin and moved last, because scaling after the move would
    // shift its place too.
    return bedded(pebble({}, radius, 0.16, seed + index).scaled(1.2, 0.9).moved(at), color.darker(0.07 * index));
  });
}

Svg crystal(double width, double height, Color color) {
  const double half = width / 2;
  // Up is negative, so a crystal of 34 by 78 has its shoulders at 23.8 - 78 = -54.2. A height of
  // 0.7 widths or less would drop them to the foot.
  const double shoulder = width * 0.7 - height;
  const Shape outline =
      polygon({{-half * 0.7, 0}, {-half, shoulder}, {0, -height}, {half, shoulder}, {half * 0.7, 0}}, width * 0.1);
  const Svg faces = polygon({{0, -height}, {half * 0.25, shoulder + 4}, {half * 0.15, 0}, {width, 0}, {width, -height}})
                        .fill(color.darker(0.3).alpha(0.6)) +
                    polygon({{0, -height}, {half * 0.25, shoulder + 4}, {-half, shoulder}}).fill(kWhite.alpha(0.4));
  return outline.fill(vertical(color.lighter(0.3), color)) + faces.clipped(outline);
}

Svg gems(Color color, int seed) {
  const double lean = Dice(seed).between(-14, 14);
  // Each crystal turns about its foot at (0, 0) before it is moved. The large one comes last and
  // covers the feet of the other two.
  const Svg bunch = crystal(26, 56, color.darker(0.1)).rotated(-38).moved(-10, 0) +
                    crystal(24, 48, color.darker(0.1)).rotated(40).moved(10, 0) + crystal(34, 78, color).moved(0, 4);
  return glow({0, 0}, 62, color.alpha(0.35)) +
         (ellipse({0, 2}, 34, 11).fill(kInk.alpha(0.35)) + bunch).rotated(lean).moved(0, 34) +
         sparkle({seed % 2 == 0 ? 34 : -34, -32}, 9, color.lighter(0.7));
}

Svg geode(Color ground, Color crystal) {
  const Shape shell = pebble({}, 48, 0.08, 5).scaled(1.2, 0.92);
  return bedded(shell, ground.lighter(0.16)) + shell.scaled(0.78).fill(crystal) +
         star({}, 33, 20, 9, 2).scaled(1.2, 0.92).fill(radial({{0, ground.darker(0.75)}, {1, crystal.darker(0.45)}})) +
         sparkle({-16, -10}, 10, crystal.lighter(0.7));
}

Svg shellFossil(Color color) {
  std::vector<Point> spiral;
  Shape ribs;
  for (int step = 0; step <= 22; ++step) {
    // Ten steps make a turn and widen the spiral about threefold, so a rib from 0.46 to 0.86 of
    // the radius lies between this winding and the one inside it.
    const double radius = 4 * std::pow(1.118, step);
    spiral.push_back(polar(radius, step * 36));
    if (step > 8) ribs += line(polar(radius * 0.46, step * 36), polar(radius * 0.86, step * 36 + 6));
  }
  // Points 13 to 22 are the last ten, one whole turn, and so the shell's outer edge.
  const Shape shell = blob({spiral.begin() + 13, spiral.end()});
  return bedded(shell, color, curve(spiral).stroke(color.darker(0.4), 4) + ribs.stroke(color.darker(0.22), 3))
      .moved(0, -6);
}

Svg fishFossil(Color color) {
  const Shape bones = path("M-44 0H24M8-24Q16 0 8 24M-10-21Q-2 0-10 21M-27-14Q-21 0-27 14");
  return (embossed(bones, color, 7) + bedded(polygon({{24, -30}, {70, 0}, {24, 30}}, 16), color) +
          bedded(polygon({{-38, 0}, {-66, 26}, {-66, -26}}, 8), color) + circle({40, -5}, 5).fill(color.darker(0.6)))
      .rotated(-10);
}

Svg bone(Color color) {
  const Shape knuckles = circle({0, -11}, 14) + circle({0, 11}, 14);
  // Turned before it is bedded, so that the shadow still falls straight down.
  return bedded((box({}, 84, 20) + knuckles.moved(-42, 0) + knuckles.moved(42, 0)).rotated(22), color);
}

Svg starfish(Color color) {
  Svg dots;
  // The first arm points up at -90 degrees and the star is turned by 14, so the dots start at -76
  // to lie on the arms.
  for (int arm = 0; arm < 5; ++arm) dots += circle(polar(20, 72 * arm - 76), 3.5).fill(color.lighter(0.4));
  return bedded(star({}, 54, 23, 5, 14).rotated(14), color, dots);
}

Svg roots(Color color) {
  // All branches are one shape, so that the translucent shadow does not darken where they overlap.
  const Shape all = taper({{-62, -30}, {-24, -14}, {14, -18}, {64, 8}}, 15, 3) +
                    taper({{-30, -16}, {-18, 14}, {6, 40}}, 10, 3) + taper({{16, -16}, {34, -34}, {54, -38}}, 7, 3);
  return all.moved(1, 4).fill(kBedShadow) + all.fill(color);
}

Svg crack(Color color) {
  const Shape lines = path("M-58-26L-24-12L-8 12L26 8L56 34M-24-12L-6-36M-8 12L-22 38");
  return lines.stroke(color.alpha(0.2), 14) + lines.stroke(color, 5);
}

Svg worm(Color ground, Color skin) {
  return hollow(ellipse({-6, 22}, 42, 24), ground) +
         shaded(taper({{-12, 28}, {-12, -4}, {10, -26}}, 28, 36), skin, {.shine = 0}) +
         drawEye({.centre = {4, -32}, .radius = 8, .look = {0.6, 0}}) +
         drawEye({.centre = {20, -30}, .radius = 7, .look = {0.6, 0}}) + arc({12, -23}, 7, 40, 140).stroke(kInk, 2.5);
}

}  // namespace bw::bake::scenery
