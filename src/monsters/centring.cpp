/*
 * Slides a block sideways to the middle of a cell or to a given x. toCell() starts a glide, and
 * noteContact() breaks it off when another block is in the way; after three such failures no new
 * glide starts until stop() clears the count.
 */
#include "monsters/centring.h"

#include <cmath>

#include "foundation/common/geometry.h"
#include "foundation/common/tweens.h"
#include "level/model/common_level.h"

namespace bw {
namespace {

constexpr double kSlack = 2;
constexpr int kMaxBlockedAttempts = 3;
// A block further above or below than this is floor or load, not an obstacle.
constexpr double kObstacleReachY = kCellSize - 40;

Ms glideTime(double distance) {
  return Ms(twoDistMatch(distance, 0, 150, 250, 450));
}

}  // namespace

void Centring::toCell(const CenterOptions& options) {
  Cell target = block_.cell;
  target.column += options.offsetColumn;
  const double targetX = options.targetX.value_or(block_.level().cellToXY(target).x);
  const double distance = std::abs(targetX - block_.x);
  // With a flex of 3, a block 5 units off is left as it is, velocity included.
  if (distance <= options.flex + kSlack) return;

  block_.setVelocity({});
  if (options.instant) {
    // Ends a running glide first, which would otherwise go on moving x.
    stop();
    block_.x = targetX;
  } else if (!transActive(block_, kMoveXTransIndex) && failAdjusting_ < kMaxBlockedAttempts) {
    adjusting_ = block_.x < targetX ? Side::right : Side::left;
    moveXY({.obj = block_,
            .x = targetX,
            .dur = glideTime(distance),
            .ease = Ease::outQuad,
            .transIndex = kMoveXTransIndex,
            .func = [this] { stop(); }});
  }
}

void Centring::stop() {
  cancelGlide();
  failAdjusting_ = 0;
}

void Centring::noteContact(Node& other) {
  if (!adjusting_ || !asBlock(&other) || std::abs(other.y - block_.y) >= kObstacleReachY) return;
  // Gliding right from x 100, a contact at 140 blocks the way and one at 60 does not.
  const bool isAhead = adjusting_ == Side::right ? other.x > block_.x : other.x < block_.x;
  if (!isAhead) return;
  ++failAdjusting_;
  // Not stop(), which would wipe the failure just counted.
  cancelGlide();
}

void Centring::cancelGlide() {
  cancelTrans(block_, kMoveXTransIndex);
  adjusting_.reset();
}

}  // namespace bw
