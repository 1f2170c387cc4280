#pragma once

#include "bake/kit/kit.h"

namespace bw::bake::eaters {

// How the cheese monster holds itself. The defaults are its resting front face.
struct MuncherPose {
  double turn = 0;    // From facing the front to, at 1, facing left.
  double squash = 0;  // Lower and wider; negative stretches.
  double spread = 0;  // How much of the squash goes into width: most pictures have no room for it.
  double lean = 0;    // Degrees; positive is to the right.
  double stride = 0;  // From -1 to 1: which foot is lifted.
  double droop = 0;   // Degrees by which the feelers hang outwards.
  double sway = 0;    // Degrees by which both trail to the right.

  Point look;
  double lids = 0;   // From open to shut.
  double glee = 0;   // The lower lids come up; at 1 the eyes are two happy arches.
  double stare = 0;  // Wider eyes with smaller pupils.
  double frown = 0;  // Brows: 1 is cross, -1 worried.

  double smile = 0.45;  // From -1 to 1.
  double open = 0.12;
  double mouthWidth = 1;
  double cheeks = 0;  // Stuffed with cheese.
  double gape = 0;    // Degrees by which the whole top of the head is flung back.

  double tongue = 0;  // How far it is out, towards `tongueTip`.
  Point tongueTip;
};

// The middle of its body is at the origin, and it fits 190 by 213 when at rest.
Svg drawMuncher(const MuncherPose& pose);

}  // namespace bw::bake::eaters
