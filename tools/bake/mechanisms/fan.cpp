// A fan is one tile that scrolls behind a mask. What is level in the tile seems to stand still and makes the housing;
// the slanted blades between seem to turn, as a drum.

#include <string>

#include "bake/mechanisms/mechanisms.h"

namespace bw::bake::mechanisms {
namespace {

constexpr double kCell = 220;
constexpr double kDrumTop = -70;
constexpr double kDrumBottom = 50;
constexpr Color kAir = 0x6ff0f0;

Shape band(double top, double bottom) {
  return rect(-kCell, top, 2 * kCell, bottom - top);
}

// `count` copies to a cell, running on past both edges so that the tiles join.
Svg repeated(const Svg& motif, int count) {
  Svg row;
  for (int index = -count; index <= count; ++index) row += motif.moved(index * kCell / count, 0);
  return row;
}

Svg drum() {
  const Shape blade = path("M-52 50C-14 44-18-62 18-70H56C20-62 24 44-14 50Z");
  const Svg painted = blade.moved(9, 0).fill(kInk.alpha(0.45)) + blade.fill(horizontal(kAir.lighter(0.5), 0x22b4e0)) +
                      path("M-48 49C-12 42-16-60 20-69").stroke(kWhite.alpha(0.8), 4);
  const Paint roundness = linear({{0, kInk.alpha(0.75)},
                                  {0.2, kInk.alpha(0)},
                                  {0.21, kWhite.alpha(0)},
                                  {0.33, kWhite.alpha(0.32)},
                                  {0.5, kWhite.alpha(0)},
                                  {0.6, kInk.alpha(0)},
                                  {1, kInk.alpha(0.7)}});
  const Shape window = band(kDrumTop, kDrumBottom);
  return window.fill(0x33449c) + repeated(painted, 3) + window.fill(roundness);
}

Svg housing() {
  const Svg slot = box({0, -90}, 26, 13, 6.5).fill(0x33449c) + box({0, -88}, 18, 6, 3).fill(kAir);
  const Shape chevron = path("M-15 87L0 72L15 87");
  const Svg arrow = chevron.moved(0, 3).stroke(kInk.alpha(0.3), 10) + chevron.stroke(0xffd957, 10);
  return band(-110, kDrumTop).fill(vertical(kSteel.lighter(0.65), kSteel)) +
         band(kDrumTop - 6, kDrumTop).fill(kDarkSteel) + repeated(slot, 5) +
         band(kDrumBottom, 110).fill(vertical(kDarkSteel.lighter(0.2), kDarkSteel.darker(0.2))) +
         band(kDrumBottom, kDrumBottom + 9).fill(kSteel) + band(102, 110).fill(kInk.alpha(0.25)) + repeated(arrow, 3);
}

// Most are shown very small, and on pale skies too, so it fills its picture and has a deep rim.
Svg mote() {
  return star({}, 27, 15, 4, 5).fill(0x1fa8e8) + star({}, 20, 10, 4, 4).fill(kAir) + sparkle({}, 15);
}

}  // namespace

void addFan(Catalogue& catalogue) {
  const std::string dir = "blocks/antigravity/";
  catalogue.still(dir + "antigravity_pattern.png", centred(221, 220), [] { return drum() + housing(); });
  catalogue.still(dir + "particle.png", centred(50, 50), mote);
  for (int run = 1; run <= 4; ++run) {
    catalogue.still(dir + "mask" + std::to_string(run) + ".png", centred(run * 220 + 8, 228), [run] {
      return box({}, run * kCell + 8, kCell + 8).fill(kBlack) + box({}, run * kCell, kCell, 20).fill(kWhite);
    });
  }
}

}  // namespace bw::bake::mechanisms
