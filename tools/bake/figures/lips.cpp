#include "bake/figures/lips.h"

#include <algorithm>

#include "bake/kit/motion.h"

namespace bw::bake::figures {
namespace {

// 1 in the middle and 0 at the corners, like half an ellipse.
double fullness(double along) {
  return std::sqrt(std::max(0.0, 1 - along * along));
}

}  // namespace

// A wide mouth puckers to the same small "o" as a narrow one.
Lips::Lips(const MouthPose& pose, const LipBuild& build)
    : pose_(pose),
      halfWidth_(pose.width * mix(LipBuild().halfWidth, build.halfWidth, during(pose.width, 0.4, 1))),
      gap_(mix(build.leastGap, 30 * build.depth, pose.open / 30)),
      cleft_(build.cleft * during(pose.smile, -2, 6)) {}

// The mouth opens downwards, so that it stays clear of the nose.
Point Lips::seam(double along) const {
  const double bend = pose_.smile * (0.5 - along * along);
  const double ripple = pose_.ripple * wave(along * 1.25 + pose_.ripplePhase);
  return {pose_.shift + halfWidth_ * along, bend - pose_.skew * along + ripple + gap_ * pose_.arch * 0.9};
}

Point Lips::upper(double along) const {
  const double notch = cleft_ * std::pow(1 - clamp01(std::abs(along) / 0.6), 2);
  return seam(along) - Point(0, gap_ * pose_.arch * fullness(along) + notch);
}

Point Lips::lower(double along) const {
  const Point top = upper(along);
  const Point bottom = seam(along) + Point(0, gap_ * (1 - pose_.arch) * fullness(along));
  // Closed lips lie on each other, cleft and all.
  return mix(top, bottom, during(gap_, 0, 6));
}

double Lips::alongAt(double x) const {
  return std::clamp(x / halfWidth_, -0.66, 0.66);
}

// Closer together near the corners, where the lips turn fastest.
std::vector<Point> Lips::pointsOf(Lip lip) const {
  constexpr int kSteps = 40;
  std::vector<Point> points;
  for (int step = 0; step <= kSteps; ++step) points.push_back((this->*lip)(-std::cos(kPi * step / kSteps)));
  return points;
}

Shape Lips::through(Lip lip) const {
  Shape shape;
  shape.moveTo((this->*lip)(-1));
  for (const Point point : pointsOf(lip)) shape.lineTo(point);
  return shape;
}

Shape Lips::opening() const {
  Shape shape = upperLine();
  const std::vector<Point> below = pointsOf(&Lips::lower);
  for (auto point = below.rbegin(); point != below.rend(); ++point) shape.lineTo(*point);
  return shape.close();
}

}  // namespace bw::bake::figures
