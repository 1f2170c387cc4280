/*
 * Drives the character's movement: dragging, rolling, speed limits, falling, and the change
 * between round and upright shape. During a drag the physics body is kept from turning and
 * `enterFrameFunctions` rolls the inner picture instead; on release `handRollToBody` passes that
 * angle on. Without the focus, `updateShape` rolls the character up or stands it up through
 * `stopMovingRelative`. Travel through a tube or portal skips these steps of the frame. Time
 * stamps, the height where a fall began and the drag correction are kept between calls.
 */
#include <algorithm>
#include <cmath>

#include "blocks/movable_behaviour.h"
#include "characters/figure_parts.h"
#include "characters/player_character.h"
#include "foundation/common/geometry.h"
#include "foundation/common/lists.h"
#include "foundation/common/tweens.h"
#include "level/model/block_queries.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

constexpr double kDragDampingRatio = 2;
constexpr double kLargestCorrectionStep = 100;
constexpr double kRollDegreesPerUnit = 0.8;
constexpr double kMostRollPerFrame = 11;

// Speeds, in units a second.
constexpr double kFastestFall = 1000;
constexpr double kFastestFallOverFan = 200;
constexpr double kFastestRoll = 1500;
constexpr double kBrakingStep = 500;
constexpr Vec2 kRollUpSpeed{450, 350};
constexpr double kStandUpBelowSpeed = 400;

constexpr int kBrakingFrames = 5;
constexpr int kStandUpFrames = 80;
constexpr int kRollUpFrames = 100;

// Released farther from upright than this, it stays rolled up while it turns back.
constexpr double kMostRollToStandUp = 70;
constexpr Ms kTurnUprightTime = 300ms;

constexpr double kLongFall = 2.2 * kCellSize;
constexpr Ms kFallReactionInterval = 15000ms;

// Newtons. The monsters are heavy; for the rest it is just enough to wake them.
double shoulderingForce(const Block& block) {
  if (block.is(BlockName::elevMonster)) return 10;
  return block.is(BlockName::cheeseMonster) ? 7 : 0.02;
}

}  // namespace

bool PlayerCharacter::onTouch(const TouchEvent& event) {
  return onTouchDrag(event, {.axis = Axis::x,
                             .keepTransitions = true,
                             .dampingRatio = kDragDampingRatio,
                             .eventOffX = dragCorrection(event.phase)});
}

// In a runner the camera travels during the drag, and the finger's place in the chapter with it.
double PlayerCharacter::dragCorrection(TouchPhase phase) {
  if (!level().currLevelIsRunner()) return 0;
  const double chapterX = level().getChapter().x;
  if (phase == TouchPhase::began) {
    chapterXOnTouchBegan_ = chapterX;
    eventTouchOffX_ = 0;
  }
  if (phase != TouchPhase::moved || !isFocus()) return 0;

  // With the chapter at -300 on touch and at -340 now, the correction is 40.
  const double correction = chapterXOnTouchBegan_.value_or(chapterX) - chapterX;
  // Say 40 is kept and the chapter leaps to -540: 240 is too far from 40, so 40 is returned and
  // the base becomes -500. With the chapter at -545 the next correction is 45, which passes.
  if (std::abs(correction - eventTouchOffX_) <= kLargestCorrectionStep) {
    eventTouchOffX_ = correction;
  } else {
    // Passing so long a way on would fling the character. Measuring goes on from the correction that is kept; from
    // nothing, every later move would look like another jump.
    chapterXOnTouchBegan_ = chapterX + eventTouchOffX_;
  }
  return eventTouchOffX_;
}

void PlayerCharacter::touchBegan(Vec2 finger) {
  MovableBlock::touchBegan(finger);
  body()->setLinearDamping(kDefLinDamp);
  body()->setFixedRotation(true);
  figure_.setRound();
  if (level().random().oneIn(2)) lookDown(1000ms);
}

void PlayerCharacter::touchEnd(TouchEnd end) {
  MovableBlock::touchEnd(end);
  body()->setFixedRotation(false);
  // Comes before the early returns, so the picture's angle is handed over however the touch ends.
  const double roll = handRollToBody();
  if (gravityScale() <= 0 || end.fromForceStop) return;
  // A character that is still fast is not stood up here; `stoppedMoving` or `updateShape` can do
  // it later.
  if (getNeighbour(*this, Side::bottom).has(BlockName::rainbow) || std::abs(velocity().x) >= kStandUpBelowSpeed) return;
  stopMovingRelative(std::abs(roll) > kMostRollToStandUp);
}

// While it is dragged only the picture rolls. Returns the angle that the body takes over, within half a turn.
double PlayerCharacter::handRollToBody() {
  Node& inside = figure_.parts().inside;
  // The body gains what the picture loses, so nothing jumps on screen: 450 degrees in the picture
  // become 90 on the body, which looks the same.
  const double roll = neutralizeRotation(inside.rotation);
  inside.rotation = 0;
  rotation += roll;
  return roll;
}

void PlayerCharacter::enterFrameFunctions() {
  // Leaving is asked first, because `inTube` is still set while the character steps out and
  // `exitTube` needs its type.
  if (inTube && ride_.isLeaving()) {
    if (ride_.stepOut()) exitTube(inTube->tubeType);
    return;
  }
  if (inTube) return ride_.advance(*inTube);
  if (inPortal) return;
  MovableBlock::enterFrameFunctions();
  limitSpeed();
  if (!isFocus()) {
    creepOverLip(*this);
    return updateShape();
  }
  if (!movable->prevPosition) return;
  // A move of 10 units rolls the picture 8 degrees; one of 20 would give 16 and is cut to 11.
  const double roll = kRollDegreesPerUnit * (x - movable->prevPosition->x);
  figure_.parts().inside.rotation += std::clamp(roll, -kMostRollPerFrame, kMostRollPerFrame);
}

void PlayerCharacter::limitSpeed() {
  Vec2 limited = velocity();
  // Positive y points down, so rising is not limited. With negative gravity a fall at 1500 is
  // first cut to 1000, and only a later call brings it to 200.
  if (limited.y > kFastestFall) {
    limited.y = kFastestFall;
  } else if (gravityScale() < 0 && limited.y > kFastestFallOverFan) {
    body()->setAngularVelocity(0);
    limited.y = kFastestFallOverFan;
  }
  // Brakes in steps: 2300 becomes 1800 and, five frames on if nothing else changes it, 1500.
  // `copysign` keeps the direction.
  if (frameCount % kBrakingFrames == 0 && std::abs(limited.x) > kFastestRoll) {
    limited.x = std::copysign(std::max(kFastestRoll, std::abs(limited.x) - kBrakingStep), limited.x);
  }
  if (limited != velocity()) setVelocity(limited);
}

void PlayerCharacter::updateShape() {
  const bool isRound = figure_.bodyState() == BodyState::round;
  if (!isMoving()) {
    // Tried again at every 80th frame, since `stopMovingRelative` leaves the character round while
    // it is carried or has no positive gravity.
    if (isRound && frameCount % kStandUpFrames == 0) stopMovingRelative();
    return;
  }
  const bool isFast = std::abs(velocity().x) > kRollUpSpeed.x || std::abs(velocity().y) > kRollUpSpeed.y;
  // Slow movement rolls it up too, but only when the frame count reaches a multiple of 100.
  if (isFast || frameCount % kRollUpFrames == 0) figure_.setRound();
}

void PlayerCharacter::startMoving() {
  body()->setFixedRotation(true);
}

void PlayerCharacter::stoppedMoving() {
  // Several stops with the same time stamp count as one.
  if (inTube || stopMovingTime_ == now()) return;
  stopMovingTime_ = now();
  stopMovingRelative();
}

void PlayerCharacter::stopMovingRelative(bool keepRoundShape) {
  if (isCarried()) return;
  body()->setFixedRotation(false);
  if (gravityScale() > 0) {
    // The blocks above are pushed only when `setOval` returns true; with `keepRoundShape` it is
    // not even called.
    if (!keepRoundShape && figure_.setOval()) shoulderBlocksAbove();
    // Brings the angle within half a turn first, so that the tween goes the short way: from 350 it
    // turns 10 degrees, not 350.
    rotation = neutralizeRotation(rotation);
    rotateObj({.obj = *this, .v1 = 0, .dur = kTurnUprightTime, .ease = Ease::outQuad, .transIndex = kRotTransIndex});
  }
  if (!figure_.isAnimating()) lookDown(1500ms);
}

void PlayerCharacter::shoulderBlocksAbove() {
  const MovableQuery above{.cells = cellRange(cell.beside(Side::top)),
                           .exclude = {.names = {BlockName::elevMonsterSimple}}};
  for (Block* block : getMovableBlocks(level(), above)) {
    // The force points up, and blocks without a body are passed over.
    if (Body* carried = block->body()) carried->applyForce({0, -shoulderingForce(*block)});
  }
}

void PlayerCharacter::isFallingFunc(bool falling) {
  if (isCarried()) return;
  if (!falling) return fallingStartY_.reset();
  // The first call of a fall only records the height. Later calls measure from it until one with
  // `falling` false clears it; while the character is carried, the record stays as it is.
  if (!fallingStartY_) {
    fallingStartY_ = y;
    lookDown(1000ms);
  } else if (y - *fallingStartY_ > kLongFall) {
    reactToLongFall();
  }
}

void PlayerCharacter::reactToLongFall() {
  Random& random = level().random();
  std::vector reactions{Reaction::doDizzy, Reaction::doCarefulFall};
  // During an animation this draw and the one below must both succeed, one chance in nine for each
  // call; otherwise it is one in three.
  if (figure_.isAnimating() && !random.oneIn(3)) return;
  if (existsInTable(reactions, figure_.reaction()) || level().isLastLevelActive() || !random.oneIn(3)) return;
  // Both reactions may have been shown within the last 15 seconds, and then nothing is left to
  // pick.
  std::erase_if(reactions,
                [this](Reaction each) { return figure_.getTimeSinceLastReactionId(each) <= kFallReactionInterval; });
  if (!reactions.empty()) figure_.setReaction(random.pick(reactions));
}

void PlayerCharacter::lookDown(Ms time) {
  figure_.look({.lookAt = Vec2{0, 500}, .totalTime = time});
}

}  // namespace bw
