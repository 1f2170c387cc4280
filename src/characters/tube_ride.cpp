#include "characters/tube_ride.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/geometry.h"
#include "foundation/common/tweens.h"
#include "level/model/common_level.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

constexpr double kUnitsPerFrame = 25;
constexpr double kDegreesPerFrame = 7.5;
constexpr double kGateSpeedGrowth = 1.1;
constexpr Ms kCentringTime = 100ms;
// From a passage's centre to the side of its body, and what is left between that and the rider let go beside it.
constexpr double kPassageReach = 110.5;
constexpr double kClearance = 1;

// How far the block's body reaches from its centre that way, turned as it is now.
double reachTowards(const Block& block, Vec2 way) {
  const Affine turn = Affine::of({}, block.rotation, 1, 1);
  double reach = 0;
  for (const ShapeDef& shape : block.body()->definition().shapes) {
    if (const auto* disc = std::get_if<Disc>(&shape.outline)) {
      reach = std::max(reach, disc->radius);
      continue;
    }
    for (const Vec2 corner : std::get<Polygon>(shape.outline)) {
      const Vec2 turned = turn.apply(corner);
      reach = std::max(reach, turned.x * way.x + turned.y * way.y);
    }
  }
  return reach;
}

}  // namespace

void TubeRide::enterGate(const GateBlock& gate, Vec2 velocity, bool leadsDown) {
  speedRatio_ = leadsDown ? twoDistMatch(velocity.y, 600, 1000, 0.1, 0.4) : twoDistMatch(velocity.x, 300, 1000, 0.1, 1);
  centreOn(gate, leadsDown ? Axis::x : Axis::y);
}

void TubeRide::enterTube(const Passage& tube) {
  if (tube.circleParams) {
    angle_ = tube.circleParams->startAngle;
  } else if (tube.tubeType == TubeType::vertical) {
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

void TubeRide::leave(const Passage& last) {
  const Vec2 across = rider_.level().cellToXY(rider_.cell) - last.position();
  const bool isSideways = std::abs(across.x) > std::abs(across.y);
  const Vec2 way = isSideways ? Vec2{std::copysign(1.0, across.x), 0} : Vec2{0, std::copysign(1.0, across.y)};
  const double clear = kPassageReach + reachTowards(rider_, way * -1) + kClearance;
  const Vec2 from = rider_.position() - last.position();
  const double gone = from.x * way.x + from.y * way.y;
  if (gone < clear) rider_.setPosition(rider_.position() + way * (clear - gone));
}

void TubeRide::advanceInGate(GateBlock& gate) {
  double Node::*const along = gate.tubeType == TubeType::verticalGate ? &Node::y : &Node::x;
  rider_.*along += kUnitsPerFrame * speedRatio_;
  speedRatio_ = std::min(speedRatio_ * kGateSpeedGrowth, 1.0);
  if (rider_.*along > gate.*along) gate.setRenderDepth(RenderDepth::aboveCharacter);
}

void TubeRide::advanceInBend(const Passage& tube, const CircleParams& arc) {
  rider_.setPosition(tube.position() + pointInCircle(arc.center, arc.radius, angle_));
  angle_ += arc.endAngle > arc.startAngle ? kDegreesPerFrame : -kDegreesPerFrame;
}

}  // namespace bw
