// The buttons, path lines and titles of the level map.

#include "bake/home/home.h"

namespace bw::bake::home {
namespace {

// The map measures the lines in these steps and stretches each to its gap; they are tinted when locked.
constexpr int kLineStep = 40;
// With steps of 40, the lines run from 40 to 720 long.
constexpr int kLineTypes = 18;
constexpr int kLineThickness = 24;

Svg ring() {
  // The lower copy ends at 60 + 4 + 5 = 69, within the 75 that the canvas leaves.
  return circle({}, 62).fill(kWhite.alpha(0.16)) + circle({0, 4}, 60).stroke(kWhite.alpha(0.35), 10) +
         circle({}, 60).stroke(vertical(kWhite, Color(0xe8e0ff)), 10);
}

Svg lastPlayedDisc() {
  const Color gold = 0xffd45e;
  return glow({}, 74, gold.alpha(0.5)) + shaded(circle({}, 58), gold, {.light = 0.5, .shade = 0.08});
}

Svg halo() {
  // The band starts at 72, which clears the outer edge of ring(), 65, at the same scale.
  return glow({}, 92, Color(0xfff0b0).alpha(0.45)) + circle({}, 76).stroke(Color(0xfff6d0).alpha(0.9), 8);
}

Svg dottedLine(int length) {
  Svg drawn;
  // Dots start half a gap from the end, and each step holds two: a line of 40 has them at 10 and
  // 30, one of 80 at 10, 30, 50 and 70. Laid end to end, lines keep an even beat.
  for (double x = 10; x < length; x += 20) {
    drawn += circle({x, kLineThickness / 2.0 + 1.5}, 5.5).fill(kWhite.alpha(0.3)) +
             circle({x, kLineThickness / 2.0}, 5.5).fill(kWhite.alpha(0.92));
  }
  return drawn;
}

Svg titleWords(const std::string& words) {
  // The dark copy goes first, 8 units lower, as a shadow.
  return lettering(words, {0, 58}, 150, Color(0x2a1a55).alpha(0.55)) +
         lettering(words, {0, 50}, 150, vertical(kWhite, Color(0xd8ccff)));
}

}  // namespace

void addMapControls(Catalogue& catalogue) {
  Sheet& sheet = catalogue.sheet("navigation/myImages/navLevels/level_selection1");
  sheet.frame("empty_circle", centred(150, 150), ring);
  sheet.frame("full_circle", centred(160, 160), lastPlayedDisc);
  sheet.frame("hallo_circle", centred(200, 200), halo);
  for (int type = 1; type <= kLineTypes; ++type) {
    // The callback takes the length by value, since this variable ends with its turn of the loop.
    const int length = type * kLineStep;
    sheet.frame("line_type_" + std::to_string(type), {length, kLineThickness, 0, 0},
                [length] { return dottedLine(length); });
  }
  sheet.frame("planet_text", centred(540, 200), [] { return titleWords("Planet"); });
  for (int chapter = 1; chapter <= 7; ++chapter) {
    sheet.frame("num_" + std::to_string(chapter), centred(130, 200),
                [chapter] { return titleWords(std::to_string(chapter)); });
  }
}

}  // namespace bw::bake::home
