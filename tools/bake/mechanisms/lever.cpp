/*
 * Draws the lever as two stills, a striped handle with a knob and a domed base, each about its own
 * (0, 0), and adds them to the catalogue.
 */
#include "bake/mechanisms/mechanisms.h"

namespace bw::bake::mechanisms {
namespace {

constexpr Color kKnob = 0xff4d6d;
constexpr Color kBrass = 0xffcb45;

// It ends a little below its pivot, at y 64, so that it never shows under the base.
Svg handle() {
  const Shape shaft = rect(-10, -56, 20, 122, 10);
  // Four stripes, at y -22, 4, 30 and 56. They reach past the shaft's sides and are clipped to it.
  Svg stripes;
  for (int y = -22; y < 60; y += 26) stripes += line({-14, y + 7}, {14, y - 7}).stroke(kKnob.lighter(0.15), 10);
  return shaft.fill(kWhite) + stripes.clipped(shaft) + shaft.fill(horizontal(kInk.alpha(0), kInk.alpha(0.3))) +
         shaded(box({0, -43}, 30, 14, 6), kBrass, {.shine = 0}) +
         shaded(circle({0, -67.5}, 23.5), kKnob, {.shine = 0.9});
}

Svg base() {
  const Shape dome = path("M-54 22C-54-12-30-31 0-31S54-12 54 22Z");
  const Svg bolt = circle({-49, 21}, 3.5).fill(kDarkSteel);
  return shaded(dome, kBrass, {.shine = 0.8}) + arc({0, 22}, 38, 228, 312).stroke(kBrass.darker(0.35), 6) +
         shaded(rect(-63, 11, 126, 20, 9), kSteel, {.shade = 0.25, .shine = 0}) + bolt.paired() +
         circle({0, 13}, 18).fill(kDarkSteel) + shaded(circle({0, 12}, 12), kKnob);
}

}  // namespace

void addLever(Catalogue& catalogue) {
  // The knob decides this canvas: its radius of 23.5 gives the width 47, and its top at -91 is
  // half of 182.
  catalogue.still("blocks/lever/lever_handle.png", centred(47, 182), handle);
  catalogue.still("blocks/lever/lever_base.png", centred(127, 63), base);
}

}  // namespace bw::bake::mechanisms
