#pragma once

#include <vector>

#include "bake/figures/mouth_poses.h"
#include "bake/kit/shape.h"

namespace bw::bake::figures {

// The build of one style's lips.
struct LipBuild {
  double halfWidth = 22;
  double depth = 1;     // Scales the gap between the lips.
  double leastGap = 0;  // For a mouth that never quite closes.
  double cleft = 0;     // How far the upper lip is drawn up in the middle, as on a cat.
};

// The two lips of a mouth in one pose. A place along them runs from -1 at the left corner to 1 at the right.
class Lips {
 public:
  Lips(const MouthPose& pose, const LipBuild& build);

  Point upper(double along) const;
  Point lower(double along) const;
  // The place along the lips that lies `x` pixels from the middle, stopping short of the corners.
  double alongAt(double x) const;
  double gap() const { return gap_; }
  double halfWidth() const { return halfWidth_; }
  const MouthPose& pose() const { return pose_; }

  Shape upperLine() const { return through(&Lips::upper); }
  Shape lowerLine() const { return through(&Lips::lower); }
  Shape opening() const;

 private:
  using Lip = Point (Lips::*)(double) const;

  Point seam(double along) const;
  std::vector<Point> pointsOf(Lip lip) const;
  Shape through(Lip lip) const;

  MouthPose pose_;
  double halfWidth_;
  double gap_;
  double cleft_;
};

}  // namespace bw::bake::figures
