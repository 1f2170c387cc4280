#pragma once

#include "bake/kit/kit.h"

// The goo monster, facing left. The origin is the middle of its cell; the pool hides all below about y = -20.
namespace bw::bake::eaters {

// The defaults are how it stands and waits.
struct GulperPose {
  double half = 84;      // Of its width.
  double girth = 1;      // Of its belly, as a part of its width.
  double mouthY = -172;  // The head is what lies above.
  double crown = 102;    // The height of the head.
  double lean = 0;       // How far its top is moved to the right.
  double gape = 0;       // Degrees by which the head is flung back, like a lid.

  double arms = 1;  // How far they are out of the goo.
  double flap = 0;  // From -1 to 1.

  Point look;
  double lid = 0;

  double pucker = 0;  // From a smile to a raspberry.
  double tongue = 0;
  double wag = 0;  // The phase of the wave that runs along the tongue.
  double cheeks = 0;
};

Svg drawGulper(const GulperPose& pose);
// The inside of its open mouth, which lies behind what it swallows.
Svg drawThroat(const GulperPose& pose);
// One of its arms, along a line from the root to the tip, and `reach` of the way out.
Svg drawTentacle(const std::vector<Point>& spine, double reach, double width);

Svg drawEyeWhite();
Svg drawIris();

}  // namespace bw::bake::eaters
