/*
 * Draws the saucer, its beam, a round light and the mask for the lights along its rim. The saucer
 * is layered from back to front as dome, underside, deck and rim, so the deck hides the dome's
 * foot and the rim hides where deck and underside end. The portholes are laid out around y = 0,
 * which lets the rim and the half-size mask use the same places.
 */
#include "bake/props/props.h"

namespace bw::bake::props {
namespace {

constexpr double kRimY = 130;  // Where the game runs the lights.
constexpr Color kGlass = 0xa8ecff;
constexpr Color kHull = 0xff7a8a;

// Around the rim, so that they crowd and narrow towards its ends. `grown` widens each.
Shape portholes(double grown = 0) {
  Shape all;
  for (int place = -5; place <= 5; ++place) {
    // Runs to 65 degrees on either side, so the spacing falls from 105 units in the middle to 55
    // at the ends.
    const Point around = polar(1, place * 13);
    // The width follows the cosine, softened so that the end ones stay visible: at 65 degrees, 21
    // * (0.7 * 0.42 + 0.3) is about 12.5.
    all += ellipse({around.y * 468, 0}, 21 * mix(around.x, 1, 0.3) + grown, 19 + grown);
  }
  return all;
}

// The character sits behind the picture and shows through the glass.
Svg dome() {
  const Shape glass = path("M-222 80C-240-90-140-201 0-201C140-201 240-90 222 80Z");
  // The opacity rises from 0.1 to 0.6 towards the edge, which keeps the middle clear.
  return glass.fill(
             radial({{0.45, kGlass.alpha(0.1)}, {0.8, kGlass.alpha(0.3)}, {1, kGlass.alpha(0.6)}}, {0.5, 0.75}, 0.75)) +
         glass.stroke(kGlass.lighter(0.5).alpha(0.9), 5) +
         path("M-188-20Q-176-104-112-148").stroke(kWhite.alpha(0.8), 17) +
         circle({-80, -165}, 9).fill(kWhite.alpha(0.8)) + path("M196 24Q198-22 184-60").stroke(kWhite.alpha(0.35), 10);
}

Svg underside() {
  const Shape belly = path("M-400 150H400Q300 194 0 194Q-300 194-400 150Z");
  return belly.fill(vertical(kDeepSteel.darker(0.4), kDeepSteel)) +
         box({0, 190}, 310, 24, 12).fill(vertical(kDeepSteel.darker(0.1), kSteel.darker(0.1))) +
         box({0, 198}, 270, 10, 5).fill(kLamp);
}

Svg deck() {
  const Shape plating = path("M-462 112C-400 74-300 52-220 48Q0 76 220 48C300 52 400 74 462 112Z");
  Svg seams;
  for (const double x : {70, 205, 320}) {
    seams += line({x * 0.8, 50}, {x * 1.1, 112}).stroke(kHull.darker(0.3).alpha(0.4), 4).paired();
  }
  const Shape collar = path("M-228 46Q0 78 228 46");
  return shaded(plating, kHull, {.light = 0.4, .shade = 0, .shine = 0, .markings = seams}) +
         path("M-394 91Q-340 70-278 63").stroke(kWhite.alpha(0.65), 8) +
         collar.moved(0, 6).stroke(kHull.darker(0.45).alpha(0.5), 22) + collar.stroke(vertical(0xffe88a, 0xffb52b), 22);
}

Svg saucerRim() {
  const Svg band = shaded(box({}, 954, 62, 31), kSteel.lighter(0.2), {.light = 0.7, .shade = 0.16, .shine = 0}) +
                   portholes(5).fill(kDeepSteel) + portholes().fill(vertical(0x6a45b0, 0x9a62c8));
  // The band now spans y = 99 to 161, over the deck's foot at 112 and the belly's top at 150.
  return band.moved(0, kRimY);
}

// It is added to what lies behind it, and its foot meets the ground.
Svg beam() {
  const Shape cone = path("M-82-271H82L176 250Q0 290-176 250Z");
  Svg light = cone.fill(vertical(kLamp.alpha(0.55), Color(0x4fc8ff).alpha(0.16))) +
              cone.scaled(0.62, 1).fill(vertical(kWhite.alpha(0.28), kLamp.alpha(0.05)));
  for (int ring = 0; ring < 5; ++ring) {
    const double down = 0.12 + ring * 0.19;
    // Follows the cone's slope, less 6 to keep the stroke inside it: the first ring is 87 wide to
    // each side at about y = -208.
    const double half = mix(82, 176, down) - 6;
    const double y = mix(-271, 250, down);
    light += curve({{-half, y}, {0, y + half * 0.14}, {half, y}}).stroke(kLamp.alpha(0.3 - 0.04 * ring), 6);
  }
  light += ellipse({0, 252}, 170, 16).fill(kLamp.alpha(0.3));
  // Only the cone, rings and foot are blurred. The sparks are added afterwards and stay crisp.
  Svg drawn = light.blurred(2);
  Dice dice(8);
  for (int spark = 0; spark < 14; ++spark) {
    // One spark for each fourteenth of the height spreads them evenly downwards, while the dice
    // choose the place across.
    const double down = (spark + 0.5) / 14;
    const Point at{dice.between(-0.85, 0.85) * mix(82, 176, down), mix(-260, 240, down)};
    drawn += sparkle(at, dice.between(4, 11), kWhite.alpha(0.7));
  }
  return drawn;
}

}  // namespace

void addUfo(Catalogue& catalogue) {
  catalogue.sheet("chapters/final_chamber/ufo")
      .frame("ufo", centred(958, 408), [] { return dome() + underside() + deck() + saucerRim(); })
      .frame("ufo_beam", centred(359, 543), beam)
      .frame("light_glow", centred(140, 140), [] {
        return circle({}, 70).fill(radial({{0, kWhite}, {0.3, 0xfff3a0}, {0.62, kGold}, {1, kGold.alpha(0)}}));
      });
  // The game draws the mask at twice its size.
  catalogue.still("chapters/final_chamber/ufo_mask.png", centred(480, 32),
                  [] { return box({}, 480, 32).fill(kBlack) + portholes().scaled(0.5).fill(kWhite); });
}

}  // namespace bw::bake::props
