#pragma once

#include "characters/expressions.h"

namespace bw::bake::figures {

// The shape of a mouth in one picture, whatever its style. Lengths are pixels of a mouth of ordinary size.
struct MouthPose {
  double width = 1;   // As a part of the style's resting width.
  double smile = 7;   // How far the corners stand above the middle; negative for a frown.
  double open = 0;    // The gap between the lips.
  double arch = 0;    // The share of the gap that the upper lip makes: 0 in a grin, 0.5 in an "o".
  double skew = 0;    // How far the right corner is pulled up.
  double ripple = 0;  // Height of a wave along the lips.
  double ripplePhase = 0;
  double shift = 0;    // To the right.
  double tongue = 0;   // How far the tongue sticks out: 1 hangs down, -1 licks the upper lip.
  double tongueX = 0;  // From -1 at the left corner to 1 at the right.
};

// How many pictures every mouth sheet holds of an expression.
int pictureCount(MouthSequence expression);
// The pose in picture `number`, from 1.
MouthPose mouthPose(MouthSequence expression, int number);

}  // namespace bw::bake::figures
