#include "monsters/elevator_neck.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "blocks/blocks.h"
#include "level/model/block_queries.h"
#include "level/model/common_level.h"
#include "level/model/level_group.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// A head in the first row sits this much lower, clear of the border above the level.
constexpr double kFirstRowShift = 10;
constexpr double kSnapStep = 5;  // units a frame

double firstRowShift(const Block& segment) {
  return segment.cell.row == 1 ? kFirstRowShift : 0;
}

}  // namespace

ElevatorNeck::ElevatorNeck(Block& base, Blocks& blocks, TopSegmentHooks hooks)
    : base_(base), blocks_(blocks), hooks_(std::move(hooks)) {}

BlockList ElevatorNeck::segments() const {
  BlockList segments;
  for (const Ref<NeckSegment>& segment : bodies_) segments.push_back(segment.get());
  return segments;
}

double ElevatorNeck::getHeadY() const {
  return top()->y - base_.y + kRestingHeadY;
}

void ElevatorNeck::build(int rows) {
  if (rows <= 1) return;
  weldBody(createBody(base_.cell.row - (rows - 1)));
  for (int above = 1; above < rows - 1; ++above) weldBody(createBody(base_.cell.row - above));
}

NeckSegment& ElevatorNeck::createBody(int row) {
  constexpr double kSegmentOffset = 8;
  const bool isTop = bodies_.empty();
  CommonLevel& level = base_.level();
  auto& segment =
      blocks_.createMyBlock<NeckSegment>(BlockName::elevMonsterSimple, {row, base_.cell.column, base_.levelNum()},
                                         base_, isTop ? std::optional(hooks_) : std::nullopt);
  level.addBlockToMatrixCell(segment);
  bodies_.emplace_back(segment);
  initBlockInMatrixGeneric(segment);

  segment.x = base_.x;
  segment.y += level.distFromCellCenter(base_).y - kSegmentOffset + (isTop ? firstRowShift(segment) : 0);
  return segment;
}

void ElevatorNeck::weldBody(NeckSegment& segment) {
  base_.x = segment.x;
  segment.weldJoint = base_.runtime().physics().addWeldJoint(
      *base_.body(), *segment.body(), {.anchor = base_.position(), .dampingRatio = 1, .frequency = 100});
}

NeckSegment& ElevatorNeck::detachLastBody() {
  NeckSegment& segment = *bodies_.back();
  bodies_.pop_back();
  segment.removeAllJoints();
  base_.level().removeBlockFromMatrixCell(segment);
  segment.removeRuntimeListener();
  segment.preCollision.remove();
  return segment;
}

void ElevatorNeck::removeAll() {
  while (!bodies_.empty()) detachLastBody().remove();
}

void ElevatorNeck::collapse() {
  while (!bodies_.empty()) {
    NeckSegment& segment = detachLastBody();
    segment.myTimer = segment.after(1ms, [&segment] { segment.remove(); });
  }
}

// The first row is left to the top segment.
void ElevatorNeck::updateBodiesCount() {
  const double height = base_.y - top()->y;
  const int wanted =
      std::clamp(static_cast<int>(std::floor((height - kHalfCell) / kCellSize)) + 1, 1, kMaxNeckSegments);
  while (std::ssize(bodies_) > wanted) detachLastBody().remove();
  while (std::ssize(bodies_) < wanted) {
    // Counted from the base: while that rises or falls, the segment below may be in the next row already.
    const int row = base_.cell.row - static_cast<int>(bodies_.size());
    if (row <= 1) return;
    weldBody(createBody(row));
  }
}

void ElevatorNeck::fixBodies() {
  constexpr double kHeadTolerance = 3;
  NeckSegment& head = *top();
  head.removeAllJoints();
  head.stopBody();
  head.removeRuntimeListener();

  const double headY = getHeadY();
  const double excess = headY - std::clamp(headY, kHighestHeadY, kRestingHeadY);
  if (!base_.isFocus() && std::abs(excess) > kHeadTolerance) head.y -= excess;

  for (const Ref<NeckSegment>& segment : bodies_) {
    if (!segment->weldJoint) weldBody(*segment);
  }
}

void ElevatorNeck::beginLift(double fingerY) {
  constexpr double kTravelAbove = kMaxNeckSegments * kCellSize + 15;
  constexpr double kTravelBelow = 7.5;
  NeckSegment& head = top() ? *top() : createBody(base_.cell.row);
  head.removeRuntimeListener();
  head.removeAllJoints();
  eventOffY_ = fingerY - head.y;
  fingerTrail_.clear();

  Physics& physics = base_.runtime().physics();
  const double height = base_.y - head.y;
  head.touchJoint =
      physics.addTouchJoint(*head.body(), {.anchor = {base_.x, head.y}, .maxForce = 20, .dampingRatio = 0.01});
  head.pistonJoint = physics.addPistonJoint(
      *base_.body(), *head.body(),
      {.anchor = base_.position(), .limits = PistonJointDef::Limits{height - kTravelAbove, height + kTravelBelow}});
}

void ElevatorNeck::followFinger(double fingerY) {
  if (isLifting()) pullTopTo(fingerY - eventOffY_);
}

void ElevatorNeck::keepLifting() {
  if (!isLifting()) return;
  const double targetY = top()->touchJoint->target().y;
  pullTopTo(targetY);
  fingerTrail_.push_front(targetY);
  if (std::ssize(fingerTrail_) > kFingerFrames) fingerTrail_.pop_back();
}

double ElevatorNeck::fingerSpeed() const {
  double fastest = 0;
  for (std::size_t frame = 1; frame < fingerTrail_.size(); ++frame) {
    fastest = std::max(fastest, std::abs(fingerTrail_[frame - 1] - fingerTrail_[frame]));
  }
  return fastest * kTicksPerSecond;
}

// The target stays over the base, or it would hold the base back.
void ElevatorNeck::pullTopTo(double targetY) {
  top()->touchJoint->setTarget({base_.x, targetY});
  updateBodiesCount();
}

void ElevatorNeck::release() {
  constexpr double kBrakeSpeed = 400;  // units a second
  const Ref<PistonJoint>& piston = top()->pistonJoint;
  // Taken before the flick is damped: a flicked head was thrown, not put anywhere, however slowly it then rises on.
  // The head swings about the finger on its spring, and a load that bounces on it or catches on a ledge jolts it, so
  // at the release it may be moving far slower than the finger: a head let go by a moving finger was thrown too.
  const bool isThrown = piston && std::max(std::abs(piston->jointSpeed()), fingerSpeed()) > kBrakeSpeed;
  baseCellOnRelease_ = base_.cell;
  dampFlick();
  settleFrames_ = 0;
  if (!piston) {
    finishRelease();
  } else if (isThrown) {
    brake();
  } else {
    snapToRow();
  }
}

// A head flicked upwards would pull the whole monster off the ground.
void ElevatorNeck::dampFlick() {
  constexpr double kFlickSpeed = 500;  // units a second
  constexpr double kMaxRise = 1000;
  constexpr double kDamping = 0.3;
  const Vec2 velocity = top()->velocity();
  if (!hasIntermediateSegments() || velocity.y >= -kFlickSpeed) return;
  base_.setVelocity({base_.velocity().x, 0});
  top()->setVelocity({velocity.x, std::max(kDamping * velocity.y, -kMaxRise)});
}

// A short, well damped spring takes the speed out of the head.
void ElevatorNeck::brake() {
  constexpr double kLength = 10;
  constexpr int kBrakeFrames = 15;
  NeckSegment& head = *top();
  if (head.touchJoint) head.touchJoint->remove();
  if (head.distanceJoint) head.distanceJoint->remove();
  const Vec2 anchor{base_.x + 30, head.y};
  head.distanceJoint = base_.runtime().physics().addDistanceJoint(
      *base_.body(), *head.body(),
      {.anchorA = anchor, .anchorB = anchor - Vec2{0, kLength}, .length = kLength, .dampingRatio = 1, .frequency = 2});
  head.addRuntimeListener([this] {
    if (++settleFrames_ >= kBrakeFrames) settleOnRow();
  });
}

void ElevatorNeck::snapToRow() {
  constexpr double kWindow = 50;  // about a point just under the row's centre
  constexpr double kWindowShift = 5;
  const NeckSegment& head = *top();
  const double centreY = base_.level().cellToXY(head.cell).y;
  // Welded between rows, the head would hold what rides on it out of line with every ledge.
  if (std::abs(centreY + kWindowShift - head.y) > kWindow) return settleOnRow();
  stepTo(centreY - 1 + firstRowShift(head), {});
}

// A braked head is not where anyone put it, nor is one let go far from a row, so it goes on to the nearest row the
// neck reaches, however far that is.
// The base may have been thrown up with the head, or be coming down still: the row is reckoned from where the base
// rests in its cell.
void ElevatorNeck::settleOnRow() {
  NeckSegment& head = *top();
  if (head.distanceJoint) head.distanceJoint->remove();
  const CommonLevel& level = base_.level();
  const Cell baseCell = baseCellOnRelease_;
  const double restingY = level.cellToXY(baseCell).y + base_.offsetInCell.y;
  const auto levelOver = [&](int row) {
    return level.cellToXY({row, baseCell.column, baseCell.levelNum}).y - 1 + (row == 1 ? kFirstRowShift : 0) - restingY;
  };
  const double over = head.y - base_.y;
  const int highest = std::max(1, baseCell.row - kMaxNeckSegments);
  int row = baseCell.row;
  for (int above = row - 1; above >= highest; --above) {
    if (std::abs(levelOver(above) - over) < std::abs(levelOver(row) - over)) row = above;
  }
  stepTo(levelOver(row), {.overBase = true, .mustArrive = true});
}

// The steps alone move the head: a speed left from the finger would carry it past the row, or hold it short of it.
void ElevatorNeck::stepTo(double endY, StepOptions options) {
  constexpr int kMaxSnapFrames = 20;
  NeckSegment& head = *top();
  if (head.touchJoint) head.touchJoint->remove();
  head.setVelocity({head.velocity().x, base_.velocity().y});
  settleFrames_ = 0;
  const auto origin = [this, options] { return options.overBase ? base_.y : 0.0; };
  head.addRuntimeListener([this, origin, startY = head.y - origin(), endY, options] {
    const auto arrive = [this, origin, endY] {
      top()->y = origin() + endY;
      finishRelease();
    };
    if (++settleFrames_ > kMaxSnapFrames) return options.mustArrive ? arrive() : finishRelease();
    const double y = top()->y - origin();
    if (endY > startY ? snapDown(y, endY) : snapUp(y, startY, endY)) arrive();
  });
}

// Both take one step from y and tell whether the snap is over.
bool ElevatorNeck::snapDown(double y, double endY) {
  top()->y += kSnapStep;
  return y + kSnapStep >= endY;
}

bool ElevatorNeck::snapUp(double y, double startY, double endY) {
  constexpr Vec2 kPushUnderLoad{0, -5};
  constexpr double kMaxSag = 5;
  NeckSegment& head = *top();
  const MovableQuery load{.cells = cellRange(head.cell.beside(Side::top)), .excludeAuto = true};
  if (!getMovableBlocks(base_.level(), load).empty()) head.body()->applyForce(kPushUnderLoad);
  head.y -= kSnapStep;
  return y - kSnapStep <= endY || y - kSnapStep > startY + kMaxSag;
}

void ElevatorNeck::finishRelease() {
  updateBodiesCount();
  fixBodies();
}

}  // namespace bw
