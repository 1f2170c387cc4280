/*
 * Builds the two hidden physics bodies that stand between the character and the camera. The
 * character pushes the cage's walls, and a distance joint drags the prop after the cage. The cage
 * measures its sideways move per frame in recordMove, and tendJoint uses that figure with the
 * joint's force to decide when to shorten or drop the joint. Forced placements reset the
 * measurement, so that they don't pass for motion.
 */
#include "level/play/camera_bodies.h"

#include <cmath>

#include "foundation/common/bodies.h"
#include "level/model/avatar.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kCageHalfWidth = 200;
// Half the character's weight. With no density at all it would weigh a kilogram, and a flicked character would bounce
// back off its unseen wall.
constexpr double kCageDensity = 0.01;
// The spring is fixed a little off the cage's centre, so that it never has no length and so no direction.
constexpr Vec2 kJointOffset{20, 20};

// Four separate quads leave a hollow about 400 wide and 820 high. The inner faces of the side
// walls stand at x = 200 and x = -200, which kCageHalfWidth has to match.
BodyData cageWalls() {
  return {.shapes = {
              {{{200, -408}, {-200, -408}, {-200, -489}, {200, -490}}},
              {{{200, 502}, {-200, 501}, {-200, 412}, {200, 412}}},
              {{{-200, 500}, {-868, 503}, {-867, -490}, {-200, -490}}},
              {{{884, -487}, {884, 501}, {200, 499}, {200, -487}}},
          }};
}

// Rounds towards positive infinity, so 0.001 becomes 0.01 but -0.019 becomes -0.01.
double roundedUp(double value) {
  return std::ceil(value * 100) / 100;
}

}  // namespace

CameraCage::CameraCage(Attach at, const Avatar& character)
    : Rect(at, character.x, character.y, 50, 50), character_(character), prevX_(character.x) {
  isVisible = false;
  addPhBody({.obj = this,
             .bodyData = cageWalls(),
             .filter = kFilterWithCharacter,
             .density = kCageDensity,
             .friction = 0,
             .bounce = 0,
             .linDamp = 7});
  body()->setGravityScale(0);
}

void CameraCage::forcePosition(std::optional<double> toX) {
  setPosition({toX.value_or(character_.x), character_.y});
  // Clearing both values hides the jump from tendJoint, which would otherwise take it for a
  // fast-moving cage and shorten the joint.
  lastMoveInX_ = 0;
  prevX_ = x;
  body()->setLinearVelocity({});
}

void CameraCage::keepAroundCharacter() {
  constexpr double kOverlapAllowed = 45;
  constexpr double kCatchUp = 10;
  // With a core size of 100 the limit is 200 - 50 + 45 = 195. A cage 230 ahead is put back 185
  // ahead on the same side, 10 within the limit, so the next frame doesn't trigger this again.
  const double maxAllowedDist = kCageHalfWidth - character_.coreSize.value_or(0) / 2 + kOverlapAllowed;
  const double ahead = x - character_.x;
  if (std::abs(ahead) > maxAllowedDist) {
    forcePosition(character_.x + (character_.inPortal ? 0 : std::copysign(maxAllowedDist - kCatchUp, ahead)));
  }
  y = character_.y;
  // Unlike forcePosition this leaves prevX_ alone, so recordMove counts the shift as movement of
  // the cage.
  if (character_.inTube) x = character_.x;
}

void CameraCage::recordMove() {
  lastMoveInX_ = x - prevX_;
  prevX_ = x;
}

CameraProp::CameraProp(Attach at, CameraCage& cage, const Avatar& character)
    : Rect(at, character.x + kJointOffset.x, character.y + kJointOffset.y, 200, 2800),
      cage_(cage),
      character_(character) {
  isVisible = false;
  addPhBody({.obj = this,
             .bodyShape = boxPolygon(200, 200),
             .filter = kFilterCameraProp,
             .density = 0.01,
             .friction = 1,
             .bounce = 0,
             .linDamp = 15});
  body()->setGravityScale(0);
}

void CameraProp::setActive(bool active, std::optional<double> length) {
  // Asking for a joint that already exists changes nothing, not even its length.
  if (active == isActive()) return;
  if (!active) {
    joint_->remove();
    return;
  }
  joint_ = runtime().physics().addDistanceJoint(*cage_.body(), *body(),
                                                {.anchorA = cage_.position() + kJointOffset,
                                                 .anchorB = position(),
                                                 .length = length,
                                                 .dampingRatio = 1,
                                                 .frequency = 0.8});
}

void CameraProp::tendJoint() {
  constexpr double kSlackJoint = 50;
  constexpr double kCageMoving = 5;  // both in units a frame
  constexpr double kCageResting = 2;
  constexpr double kCaughtUp = 70;
  constexpr double kNoPull = 0.1;  // both in hundredths of a newton
  constexpr double kWeakPull = 2;
  if (!joint_) return;

  const double force = roundedUp(joint_->reactionForce().x * 100);
  const double move = roundedUp(std::abs(cage_.lastMoveInX()));
  const double distance = roundedUp(std::abs(cage_.x - x));
  if (joint_->length() > kSlackJoint && move > kCageMoving) joint_->setLength(kShortJoint);

  // A slow cage with the prop near it counts as settling, and so does a joint that hardly pulls,
  // whatever the distance.
  const bool isSettling = (move < kCageResting && distance < kCaughtUp) || std::abs(force) < kNoPull;
  if (character_.isFocus() || character_.inPortal || !isSettling) return;
  const bool isPulledRight = force > 0;
  // An empty wasPulledRight_ equals neither value, so the first settling frame can't count as an
  // overshoot. After a pull of 3, a pull of -3 does.
  const bool hasOvershot = wasPulledRight_ == !isPulledRight;
  if (distance < kCellSize && (hasOvershot || std::abs(force) < kWeakPull)) {
    setActive(false);
  } else {
    wasPulledRight_ = isPulledRight;
  }
}

}  // namespace bw
