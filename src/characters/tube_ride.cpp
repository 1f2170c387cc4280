/*
 * Moves a block through gates and tubes by changing its position each frame. Entering a passage
 * sets the speed, angle or direction that advance then uses, so the matching enter call has to
 * come first. In straight passages a short tween centres the rider across the passage while
 * advance moves it along the other axis.
 */
#include "characters/tube_ride.h"

#include <algorithm>

#include "foundation/common/geometry.h"
#include "foundation/common/tweens.h"

namespace bw {
namespace {

constexpr double kUnitsPerFrame = 25;
constexpr double kDegreesPerFrame = 7.5;
constexpr double kGateSpeedGrowth = 1.1;
constexpr Ms kCentringTime = 100ms;

}  // namespace

void TubeRide::enterGate(const GateBlock& gate, Vec2 velocity, bool leadsDown) {
  speedRatio_ = leadsDown ? twoDistMatch(velocity.y, 600, 1000, 0.1, 0.4) : twoDistMatch(velocity.x, 300, 1000, 0.1, 1);
  centreOn(gate, leadsDown ? Axis::x : Axis::y);
}

void TubeRide::enterTube(const Passage& tube) {
  if (tube.circleParams) {
    angle_ = tube.circleParams->startAngle;
  } else if (tube.tubeType == TubeType::vertical) {
    // A rider above the tube's middle is on its way down, since y grows downwards.
    goesDown_ = rider_.y < tube.y;
    centreOn(tube, Axis::x);
  } else {
    centreOn(tube, Axis::y);
  }
}

void TubeRide::centreOn(const Passage& passage, Axis across) {
  TweenParams move{.obj = rider_, .dur = kCentringTime, .transIndex = kMoveTransIndex};
  if (across == Axis::x) {
    move.x = passage.x;
  } else {
    move.y = passage.y;
  }
  moveXY(move);
}

void TubeRide::advance(Passage& passage) {
  if (auto* gate = passage.as<GateBlock>()) {
    advanceInGate(*gate);
  } else if (passage.circleParams) {
    advanceInBend(passage, *passage.circleParams);
  } else if (passage.tubeType == TubeType::vertical) {
    rider_.y += goesDown_ ? kUnitsPerFrame : -kUnitsPerFrame;
  } else {
    rider_.x += kUnitsPerFrame;
  }
}

bool TubeRide::stepOut() {
  // Requires isLeaving(), as the target is read unchecked. A gap of 60 is closed in steps of 25,
  // 25 and 10, without overshooting.
  const double left = *leavingFor_ - rider_.x;
  rider_.x += std::clamp(left, -kUnitsPerFrame, kUnitsPerFrame);
  if (rider_.x != *leavingFor_) return false;
  leavingFor_.reset();
  return true;
}

void TubeRide::advanceInGate(GateBlock& gate) {
  double Node::*const along = gate.tubeType == TubeType::verticalGate ? &Node::y : &Node::x;
  rider_.*along += kUnitsPerFrame * speedRatio_;
  // Starting from 0.1, the ratio reaches its cap of 1 after 25 frames.
  speedRatio_ = std::min(speedRatio_ * kGateSpeedGrowth, 1.0);
  if (rider_.*along > gate.*along) gate.setRenderDepth(RenderDepth::aboveCharacter);
}

void TubeRide::advanceInBend(const Passage& tube, const CircleParams& arc) {
  rider_.setPosition(tube.position() + pointInCircle(arc.center, arc.radius, angle_));
  // Nothing here stops at endAngle, so the caller has to change the passage in time; 90 degrees
  // take 12 steps.
  angle_ += arc.endAngle > arc.startAngle ? kDegreesPerFrame : -kDegreesPerFrame;
}

}  // namespace bw
