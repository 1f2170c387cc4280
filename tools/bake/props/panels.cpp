#include "bake/props/props.h"

namespace bw::bake::props {
namespace {

// Dark text is written all over it, so the ornament keeps to the frame.
Svg dialogPanel() {
  const Shape card = box({0, -4}, 728, 720, 70);
  const auto badge = [](Point at, double radius, double turn) {
    return shaded(star(at, radius, radius * 0.54, 5, radius * 0.16).rotated(turn, at), kGold, {.light = 0.5});
  };
  return shaded(box({}, 772, 772, 92), 0x8f6fe8, {.shade = 0.015, .shine = 0}) +
         card.moved(0, 5).fill(Color(0x5b3fb8).alpha(0.5)) + card.fill(vertical(kWhite, 0xebe3ff)) +
         badge({-338, -338}, 52, -16) + badge({-272, -366}, 24, 14) + badge({344, -344}, 38, 18);
}

// The game stretches it over the screen, so it has no shape that could look squashed.
Svg menuBackground() {
  Svg drawn = rect(0, 0, 1536, 1024).fill(linear({{0, 0x191a4d}, {0.55, 0x33297f}, {1, 0x6a3fa0}})) +
              glow({260, 300}, 560, Color(0x3f6fd8).alpha(0.22)) + glow({1300, 760}, 640, Color(0xc45ab8).alpha(0.22));
  Dice dice(21);
  for (int index = 0; index < 130; ++index) {
    const Point at{dice.between(0, 1536), dice.between(0, 1024)};
    const double size = dice.between(0.8, 2.2);
    drawn += circle(at, size).fill(kWhite.alpha(size * 0.17));
  }
  return drawn;
}

}  // namespace

void addPanels(Catalogue& catalogue) {
  const std::string folder = "chapters/final_chamber/";
  catalogue.still(folder + "pop-up-empty.png", centred(784, 784), dialogPanel);
  // White, since the game tints it.
  catalogue.still(folder + "black_circle.png", centred(160, 160), [] { return circle({}, 79).fill(kWhite); });
  catalogue.still(folder + "tick_white.png", centred(80, 90),
                  [] { return path("M-30 4L-10 27L30-27").stroke(kWhite, 18); });
  catalogue.still(folder + "x_white.png", centred(78, 85), [] {
    return line({-26, -26}, {26, 26}).stroke(kWhite, 18).paired();
  });
  catalogue.still("zImages/background.jpg", {1536, 1024}, menuBackground);
}

}  // namespace bw::bake::props
