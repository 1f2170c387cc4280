/*
 * Draws one frame of a word on a wide arch with a bramble growing below it. Letters and bramble
 * each come as a backing and a front, so that both backings can lie under both fronts and share
 * one edge. Letters and shoots are drawn around their own origin, then scaled, turned and moved
 * onto the arch or the stem. Growth and flicker alone decide the frame.
 */
#include "bake/logo/logo.h"

#include <vector>

namespace bw::bake {
namespace {

constexpr Color kGold = 0xffc93c;
constexpr Color kBerry = 0xff6b9d;
constexpr Color kWax = 0xfff3dc;
constexpr Color kLeaf = 0x55d6a4;
constexpr Color kBacking = 0x40268c;

constexpr double kPen = 56;
constexpr double kGap = 12;
constexpr double kScale = 0.72;
// The word stands on a circle of this radius.
constexpr double kArchRadius = 6200;

// Drawn with a round pen from x = 0, on the baseline y = 0. Small letters are 140 high.
struct Letter {
  Shape line;
  // Measured along the middle of the pen's line, so the ink reaches about half of kPen further on
  // each side.
  double width = 0;
  Color color;
  // In degrees, on top of the turn that the arch gives.
  double tilt = 0;
  bool isCandle = false;
};

std::vector<Letter> word() {
  // The circle stands on the baseline, and a stem at x = 0 or x = 136 touches its side.
  const Shape bowl = circle({68, -68}, 68);
  return {{path("M0 8V-262H62C160-262 160-142 62-142H4M62-142H74C192-142 192 8 74 8H0"), 158, kGold, -3},
          {path("M0 0V-138M0-62Q8-140 74-136"), 62, kGold, 1},
          {bowl + line({136, -138}, {136, 0}), 136, kGold, -2},
          {path("M0 0V-138M0-84C0-156 94-156 94-84V0M94-84C94-156 188-156 188-84V0"), 188, kGold, 1},
          {bowl + line({0, -232}, {0, 0}), 136, kGold, -2},
          {path("M0-238V-34Q0 0 28 0"), 22, kGold, 1},
          {path("M6-58L132-76C124-176-6-166 0-66C4 10 80 20 122-8"), 130, kGold, -2},
          {path("M0-138L38 0L88-100L138 0L176-138"), 176, kBerry, 2},
          {line({4, -128}, {4, 0}), 8, kWax, -2, true},
          {arc({70, -69}, 70, 52, 308), 114, kBerry, 0},
          {path("M0-236V0M98-140L6-60M44-88L108 0"), 108, kBerry, 3}};
}

Svg letterFace(const Letter& letter) {
  const Color color = letter.color;
  // Placed in pixels so that all letters are lit alike at the same height. The candle is a single
  // upright line, which has no box for the other kind of gradient.
  const Paint face =
      linearAt({{0, color.lighter(0.6)}, {0.55, color.lighter(0.12)}, {1, color.darker(0.08)}}, {0, -230}, {0, 30});
  const Svg inside = letter.line.stroke(kWhite, kPen - 12);
  // The black copy lies 5 to the right and 9 down, so only a thin streak along the upper left of
  // the strokes stays white.
  const Svg shine = inside.masked(inside + letter.line.moved(5, 9).stroke(kBlack, kPen - 8)).faded(0.7);
  Svg drawn;
  // The deeper copy comes first and the nearer one covers it, which gives the letter a side 16
  // deep under its face.
  for (const double depth : {16, 8}) drawn += letter.line.moved(0, depth).stroke(color.darker(0.32), kPen);
  return drawn + letter.line.stroke(face, kPen) + shine;
}

// The flame is drawn with its foot at the origin, so that it leans and grows from there before it
// moves up to the wick. It sways once and stretches twice in each unit of flicker, so whole units
// loop. At a lit of 0 the scaling leaves no flame and the glow is clear, while wax and wick
// remain.
Svg candleTop(double lit, double flicker) {
  const Shape flame = path("M0 0C-46 0-50-48-26-78C-14-94-2-106 4-132C34-100 44-72 42-44C40-14 22 0 0 0Z");
  const Svg fire =
      flame.fill(vertical(0xff8a4a, 0xffc93c)) + flame.scaled(0.58).moved(0, -6).fill(vertical(0xfff0a0, kWhite));
  const Svg wax =
      path("M-24-128V-112Q-16-96-8-112V-106V-78Q2-60 12-78V-104Q22-92 32-112V-128Q30-156 4-156Q-22-156-24-128Z")
          .fill(kWhite);
  return glow({4, -236}, 150, Color(0xffd870).alpha(0.75 * clamp01(lit))) + wax +
         fire.leaned(7 * wave(flicker)).scaled(lit, lit * (1 + 0.05 * wave(2 * flicker))).moved(4, -176) +
         line({4, -156}, {4, -190}).stroke(0x8a4a3a, 9);
}

// Puts what was drawn around (0, 0) on the arch, `x` from its middle and `below` under the baseline.
Point onArch(double x, double below) {
  // Takes x as a length along the arch: 1000 is about 9.2 degrees from the top and lies some 80
  // lower. An x and a below of 0 give (0, 0).
  return Point(0, kArchRadius) + polar(kArchRadius - below, -90 + x / kArchRadius * 180 / kPi);
}

Point alongBramble(double t) {
  return onArch(mix(-1000, 1000, t), 92 + 17 * wave(t * 4.5));
}

struct Layers {
  Svg backing;
  Svg front;
};

Layers bramble(double grown) {
  constexpr int kSteps = 80;
  std::vector<Point> stem;
  // Growth sets the number of points: 0.5 gives 41 of the 81, so the stem lengthens from the left.
  for (int i = 0; i <= kSteps * grown; ++i) stem.push_back(alongBramble(static_cast<double>(i) / kSteps));
  // Below a growth of 0.025 there are fewer than three points, and nothing is drawn yet.
  if (stem.size() < 3) return {};

  Layers layers{curve(stem).stroke(kBacking, 64), curve(stem).moved(0, 4).stroke(kLeaf.darker(0.35), 15)};
  const auto sprout = [&](double t, double degrees, const Svg& shoot) {
    // Shoots open from left to right, each over a tenth of the growth; the one at the far end
    // would run from 0.9 to 1.
    const double size = overshoot(during(grown, t * 0.9, t * 0.9 + 0.1));
    // The second test keeps a shoot from floating ahead of the stem's tip.
    if (size > 0 && t <= grown) layers.front += shoot.scaled(size).rotated(degrees).moved(alongBramble(t));
  };
  // Leaves are drawn pointing up, so 128 degrees lets them hang outwards, to the left in the left
  // half and to the right in the other.
  for (const double t : {0.11, 0.22, 0.33, 0.44, 0.56, 0.67, 0.78, 0.89})
    sprout(t, t < 0.5 ? -128 : 128, brambleLeaf(78));
  for (const double side : {-1, 1}) {
    const double end = (side + 1) / 2;
    sprout(end, side * 28, brambleLeaf(132));
    sprout(end, side * 80, brambleLeaf(112));
  }
  // Over the feet of the leaves but under the berries that follow.
  layers.front += curve(stem).stroke(kLeaf, 14);
  // The two half turns cancel out, so the berry keeps its light at the top left; what remains is a
  // shift down by twice 34, which hangs it on the stem.
  for (const double t : {0.0, 0.5, 1.0}) sprout(t, 180, brambleBerry(44, 0xf0508c).rotated(180, {0, -34}));
  for (const double t : {0.275, 0.725}) sprout(t, 180, brambleBerry(34, 0xa67cff).rotated(180, {0, -28}));
  return layers;
}

Layers letters(double grown, double flicker) {
  const std::vector<Letter> all = word();
  // Starts one space below zero because there is one space fewer than there are letters. The
  // widths add up to 1238 and the ten spaces to 680, so the word is 1918 long.
  double total = -kPen - kGap;
  for (const Letter& letter : all) total += letter.width + kPen + kGap;

  Layers layers;
  double left = -total / 2;
  for (const Letter& letter : all) {
    const double middle = left + letter.width / 2;
    left += letter.width + kPen + kGap;
    // Letters pop up from left to right. The starts lie between 0 and 0.6 and each takes 0.2, so
    // all stand by 0.8, when the candle begins to light.
    const double start = 0.6 * (middle / total + 0.5);
    const double size = overshoot(during(grown, start, start + 0.2));
    if (size <= 0) continue;

    const auto placed = [&](const Svg& part) {
      const double degrees = letter.tilt + middle / kArchRadius * 180 / kPi;
      // Centred first, so that the letter grows and turns about the middle of its baseline. The
      // order matters, as each change works about the origin.
      return part.moved(-letter.width / 2, 0).scaled(size).rotated(degrees).moved(onArch(middle, 0));
    };
    // Wide enough to overlap its neighbours, so that no sky shows between the letters along the arch.
    const Shape filler = rect(-54, -120, letter.width + 108, 210, 30);
    // The pen is 68 wider than the letter's, which leaves a border of 34 all round.
    layers.backing += placed(letter.line.moved(0, 8).stroke(kBacking, kPen + 68) + filler.fill(kBacking));
    layers.front += placed(letterFace(letter));
    if (letter.isCandle) layers.front += placed(candleTop(overshoot(during(grown, 0.8, 1)), flicker));
  }
  return layers;
}

}  // namespace

Svg brambleLeaf(double length) {
  // Stands on the origin and is 100 high, so dividing the wanted length by 100 gives its scale.
  const Shape blade = path("M0 0C-40-14-40-62 0-100C40-62 40-14 0 0Z");
  const Svg veins = path("M0-6V-72M0-26L-14-42M0-40L13-56").stroke(kLeaf.darker(0.3), 4);
  return (blade.fill(horizontal(kLeaf.lighter(0.35), kLeaf.darker(0.12))) + veins).scaled(length / 100);
}

Svg brambleBerry(double radius, Color color) {
  Svg berry = ellipse({}, 34, 38).fill(color.darker(0.4));
  for (const Point at : {Point(0, 30), Point(-19, 17), Point(19, 17), Point(-25, -6), Point(25, -6), Point(-13, -25),
                         Point(13, -25), Point(0, 0)}) {
    // Each bead covers part of those before it, and the middle one comes last, on top.
    berry += circle(at, 16).fill(lit(color)) + circle(at + Point(-5, -6), 3.6).fill(kWhite.alpha(0.75));
  }
  // Moved up so that its lower end is near the origin, where shoots are attached; a radius of 40
  // leaves the size as drawn.
  return (berry + star({}, 30, 11, 5, 4).scaled(1, 0.5).moved(0, -38).fill(kLeaf)).moved(0, -40).scaled(radius / 40);
}

Svg drawLogo(double grown, double flicker) {
  const Layers name = letters(grown, flicker);
  const Layers plant = bramble(during(grown, 0.1, 0.9));
  const Svg backing = name.backing + plant.backing;
  // Flat silhouettes of the joined backing, 6 up and 14 down. The backing covers all but a light
  // rim above and a dark one below.
  const Svg edge = backing.washed(0x8f74e8, 1).moved(0, -6) + backing.washed(0x1f1350, 1).moved(0, 14);
  // The shift comes before the scale, so 62 ends up as about 45.
  return (edge + backing + plant.front + name.front).moved(0, 62).scaled(kScale);
}

}  // namespace bw::bake
