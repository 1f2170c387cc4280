/*
 * Each drawing depends on the style and the moment alone, so no state passes from one picture to
 * the next and the pictures can be drawn in any order. The phase is turned into a motion first;
 * the two eyes are then set to the left and right of the origin, by a loop over the sides or by
 * mirroring.
 */
#include "bake/figures/novelty_eyes.h"

#include <algorithm>

#include "bake/figures/eyeball.h"
#include "bake/kit/kit.h"

namespace bw::bake::figures {

// Two lit bars that glance to either side and blink.
Svg screenEyes(const FigureStyle& style, Moment now) {
  // The 0.85 leaves 4.8 of the 32 units at a full blink, so the bar thins to a slit instead of
  // vanishing. The glance runs up to phase 0.7, just into the start of the blink.
  const double height = 32 * (1 - 0.85 * bump(during(now.phase, 0.68, 0.98)));
  const double glance = 7 * wave(during(now.phase, 0, 0.7));
  Svg drawn;
  for (const double x : {-24 + glance, 24 + glance}) {
    // The corner radius may not pass half the height, so it shrinks with the blink: 2.4 at a
    // height of 4.8.
    drawn += glow({x, 0}, 28, style.iris.alpha(0.45)) +
             box({x, 0}, 21, height, std::min(10.0, height / 2)).fill(vertical(style.iris.lighter(0.5), style.iris)) +
             ellipse({x - 3, -height / 4}, 4, height / 7).fill(kWhite);
  }
  return drawn;
}

// The irises roll round, one against the other.
Svg googlyEyes(const FigureStyle& style, Moment now) {
  Svg drawn;
  for (const int side : {-1, 1}) {
    const Point roll = polar(4.5, 40 + 360 * now.phase);
    // Only the sideways part changes sign. At phase 0 the roll is about (3.4, 2.9), so both irises
    // start low and turned inwards.
    const Svg iris = colouredIris(18, style.iris).moved(-side * roll.x, roll.y);
    drawn += (eyeWhite(25, style.lid) + iris).moved(side * 46, 0);
  }
  return drawn;
}

// A gleam crosses the lenses.
Svg sunglasses(const FigureStyle& style, Moment now) {
  const Shape lens = path("M9-18Q36-24 62-19Q66 20 36 22Q9 22 9-18Z");
  const Svg frame = lens.stroke(vertical(style.lid.lighter(0.3), style.lid.darker(0.12)), 10) +
                    path("M0-12Q5-12 9-9M64-15L84-19").stroke(style.lid, 7);
  const Svg gleam = (rect(-7, -30, 10, 60) + rect(7, -30, 4, 60)).fill(kWhite.alpha(0.5)).leaned(25);
  // The 0.4 starts the loop with the gleam part way across, and puts its jump back to the left at
  // phase 0.6.
  const double sweep = mix(-48, 42, std::fmod(now.phase + 0.4, 1.0));
  Svg drawn = lens.moved(0, 4).stroke(kInk.alpha(0.18), 10).paired() + frame.paired();
  for (const int side : {-1, 1}) {
    const Shape glass = lens.scaled(side, 1);
    drawn += glass.fill(linear({{0.1, kInk}, {0.6, 0x4a3ab0}, {1, 0x38c8e0}})) +
             gleam.moved(side * 35 + sweep, 0).clipped(glass);
  }
  return drawn + sparkle({58, -19}, 10);
}

}  // namespace bw::bake::figures
