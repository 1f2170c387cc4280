/*
 * Turns the drag of a finger into walking, turning and biting, and answers falls, knocks and
 * touches with faces. While the monster is held, each frame compares the finger with the point
 * where it took hold, and this lead decides where the monster looks, whether it needs a nudge and
 * which cheese it bites. The face keeps the state of eating and the time of the last chew, which
 * the movement code reads to choose what comes next. Contacts are recorded before the base class
 * handles them, because a later knock is judged by the record that stood before.
 */
#include "monsters/cheese_monster.h"

#include <cmath>

#include "foundation/common/bodies.h"
#include "foundation/common/tweens.h"
#include "level/model/common_level.h"
#include "monsters/cheese.h"
#include "platform/physics/joints.h"
#include "platform/runtime.h"

namespace bw {
namespace {

using cheese_monster::bySide;
using cheese_monster::Face;
using cheese_monster::Facing;
using cheese_monster::SeqType;

// A finger this far ahead is straining at the monster.
constexpr double kStrainingLead = 100;

// The outline is cut into three pieces that meet along shared edges, with a flat stretch at the
// bottom to stand on.
BodyData monsterBody() {
  return {.shapes = {{{{-57, -96.5},
                       {55, -96.5},
                       {97, -57.5},
                       {-53, 105.5},
                       {-78, 86.5},
                       {-97, 54.5},
                       {-97, -48.5},
                       {-85, -79.5}}},
                     {{{58, 105.5}, {-53, 105.5}, {97, -57.5}, {97, 50.5}, {86, 82.5}}},
                     {{{97, -57.5}, {55, -96.5}, {82, -81.5}}}}};
}

// Zero counts as left.
Facing facingAlong(double x) {
  return x > 0 ? Facing::right : Facing::left;
}

}  // namespace

// The face is created first, since the idling member is built from a reference to it.
CheeseMonster::CheeseMonster(Attach at, const BlockArgs& args)
    : MovableBlock(at, args),
      face_(add<cheese_monster::FaceSprite>(runtime().pictures().sheet("blocks.cheeseMonster.cheese-monster"), *this)) {
  addPhBody({.obj = *this,
             .bodyData = monsterBody(),
             .filter = kFilterWithAll,
             .density = 1,
             .friction = kDefaultFriction,
             .bounce = 0.5,
             .linDamp = 2,
             .angDamp = 2});
  offsetInCell.y = -12;
  coreSize = 210;
  movable->useNaturalBoundsForTouchBegan = true;
  movable->maxXVelocityOverHole = 0;
  movable->affectIsMovingWhileFocused = true;
  movable->collisionProps = {.minIntervalForHitY = 500ms, .minVelocityHitX = 700};
}

// The face has to listen to its sprite events before idling can start sequences that rely on them.
void CheeseMonster::initBlockInMatrix() {
  face_.wake();
  checkInitState();
}

void CheeseMonster::checkInitState() {
  idling_.updateNearObjects();
  idling_.startIdleTimer();
}

// Transitions and centring are stopped before the rotation is set, so that nothing still running
// turns the monster again.
void CheeseMonster::reset() {
  cancelAllTrans(*this);
  centring_.stop();
  rotation = 0;
  finger_.reset();
  unableToMoveTimes_ = 0;
  idling_.reset();
  face_.reset();
}

// Dragging and eating.

bool CheeseMonster::onTouch(const TouchEvent& event) {
  return onTouchDrag(event, {.axis = Axis::x, .keepTransitions = true, .dampingRatio = 4});
}

void CheeseMonster::touchBegan(Vec2 finger) {
  // A second touch during a drag must not move the point of hold, or the lead would jump.
  if (isFocus()) return;
  MovableBlock::touchBegan(finger);
  centring_.stop();
  // With the finger at x 130 and the monster at x 100 the offset is 30. When the finger is at 180
  // and the monster still at 100, the lead is 180 - 100 - 30 = 50, and it shrinks as the monster
  // catches up.
  startJointOff_ = finger - localToContent();
  unableToMoveTimes_ = 0;
}

void CheeseMonster::touchEnd(TouchEnd end) {
  MovableBlock::touchEnd(end);
  // Cleared before stoppedMoving, which would otherwise still see a straining finger and keep the
  // monster looking sideways. A monster already at rest needs this call, since it may have skipped
  // its turn to the front while held.
  finger_.reset();
  if (!isMoving()) stoppedMoving();
}

std::optional<Vec2> CheeseMonster::fingerLead() const {
  if (!isFocus() || !finger_) return std::nullopt;
  return *finger_ - localToContent() - startJointOff_;
}

void CheeseMonster::enterFrameFunctions() {
  constexpr double kTurningStep = 10;  // units a frame
  // Both are read before the base class runs, so the choices below go by the face as it was at the
  // start of the frame.
  const SeqType seqType = face_.seqType();
  const bool eating = isEating();
  MovableBlock::enterFrameFunctions();

  if (isMoving()) {
    const double step = movable->lastMove.x;
    // Without a finger the monster looks where it moves, but only when the step exceeds 10 units,
    // so that slight drifting does not turn it.
    if (!isFocus() && !eating && std::abs(step) > kTurningStep) face_.turnFace(facingAlong(step));
    if (seqType == SeqType::simple && face_.dir() != Facing::front) {
      face_.playFaceSequence({bySide(face_.dir(), Face::walkLeft, Face::walkRight)});
    }
  }

  const std::optional<Vec2> lead = fingerLead();
  if (!lead) return;
  if (!isMoving()) {
    nudgeIfStuck(lead->x);
  } else if (!eating) {
    // When held, it looks towards the finger and not along its own movement.
    face_.turnFace(facingAlong(lead->x));
  }
  // Tried in every frame of the drag; a cheese that is already being eaten is filtered out by
  // freeToBite.
  biteTowards(*lead);
}

// Helps it over the corner on which it may have caught while it chewed.
void CheeseMonster::nudgeIfStuck(double leadX) {
  constexpr double kNudgeNewtons = 10;
  constexpr int kMaxNudges = 3;
  if (std::abs(leadX) <= kStrainingLead) return;
  if (face_.chewedWithin(120ms) && unableToMoveTimes_ < kMaxNudges) {
    body()->applyForce({std::copysign(kNudgeNewtons, leadX), 0});
  }
  ++unableToMoveTimes_;
}

void CheeseMonster::biteTowards(Vec2 lead) {
  constexpr double kSidewaysLead = 35;
  // The cheese below goes first, so a pull that is both down and sideways eats downwards if it
  // can.
  if (Cheese* below = cheeseUnderfoot(lead)) return bite(*below, Side::top);
  if (std::abs(lead.x) <= kSidewaysLead) return;
  const Side side = lead.x > 0 ? Side::right : Side::left;
  if (Cheese* beside = cheeseBeside(side)) bite(*beside, opposite(side));
}

Cheese* CheeseMonster::cheeseUnderfoot(Vec2 lead) const {
  constexpr double kMaxGap = 25;
  constexpr double kMaxSpeed = 70;
  // A lead of (5, 40) counts, as 5 / 40 is 0.125, while (10, 40) with 0.25 does not. Beyond 250
  // units down the angle no longer matters. Testing y first also keeps a zero out of the division.
  const bool pullsStraightDown = lead.y > 30 && std::abs(lead.x / lead.y) < 0.2;
  const bool pullsFarDown = lead.y > 250;
  if (!pullsStraightDown && !pullsFarDown) return nullptr;

  Cheese* cheese = cheeseAt(level(), cell.beside(Side::bottom));
  if (!cheese || !cheese->freeToBite()) return nullptr;
  // Negative when the two overlap, which passes too. The speed limit keeps a monster that rushes
  // past from biting.
  const double gap = cheese->contentBounds().yMin - contentBounds().yMax;
  return gap < kMaxGap && std::abs(velocity().x) < kMaxSpeed ? cheese : nullptr;
}

Cheese* CheeseMonster::cheeseBeside(Side side) const {
  constexpr double kMaxGap = 10;
  Cheese* cheese = cheeseAt(level(), cell.beside(side));
  if (!cheese || !cheese->freeToBite()) return nullptr;
  const Bounds own = contentBounds();
  const Bounds its = cheese->contentBounds();
  // Measured between the facing edges: with its own right edge at 300 and the cheese starting at
  // 306, the gap is 6 and the bite is allowed.
  const double gap = side == Side::right ? its.xMin - own.xMax : own.xMin - its.xMax;
  return gap < kMaxGap ? cheese : nullptr;
}

void CheeseMonster::bite(Cheese& cheese, Side bitten) {
  cheese.getBite(bitten);
  // Written with every bite, so that allowInPortal knows which cheese the current chew belongs to.
  cheeseCell_ = cheese.cell;
  if (bitten == Side::top) {
    face_.startChewing(Facing::front);
  } else {
    // The side is that of the cheese, so a cheese bitten on its left has the monster facing right.
    face_.startChewing(bitten == Side::left ? Facing::right : Facing::left);
  }
  checkHoleToPushAwayBlocks(level(), {.holeCell = cheese.cell,
                                      .x = cheese.x,
                                      .checkSide = cheese.x > x ? Side::right : Side::left,
                                      .excludeBlocks = {this}});
}

// A monster that has turned round in a portal's cell to eat the cheese behind it is left to its meal.
bool CheeseMonster::allowInPortal(Cell portalCell) {
  if (!isEating() || !cheeseCell_) return true;
  // Only a cheese right beside the portal, in the same row, can hold the monster back.
  if (cheeseCell_->row != portalCell.row || std::abs(cheeseCell_->column - portalCell.column) != 1) return true;

  const bool cameFromRight = movable->prevCell && movable->prevCell->column > cell.column;
  const Facing travel = cameFromRight ? Facing::left : Facing::right;
  const bool pulledBack = tempJoint() && facingAlong(tempJoint()->target().x - x) != travel;
  // Coming from column 3 into a portal in column 4, it travels right. Chewing to the right it may
  // enter, unless the drag pulls it left; chewing to the left it may not.
  return face_.dir() == travel && !pulledBack;
}

// Stopping and falling.

void CheeseMonster::stoppedMoving() {
  const Facing dir = face_.dir();
  if (isEating() || dir == Facing::front || face_.showing() == Face::annoyed) return;
  if (const std::optional<Vec2> lead = fingerLead(); lead && std::abs(lead->x) > kStrainingLead) return;

  // The time since the chew picks the ending: under 80 ms it turns with its mouth full and slurps,
  // under 300 ms it turns plainly and then slurps, and later it only turns. A chew in another
  // direction does not count.
  if (face_.chewedWithin(80ms, dir)) {
    face_.finishMouthful();
  } else if (face_.chewedWithin(300ms, dir)) {
    face_.playFaceSequence({face_.turnToFront()}, [this] { face_.slurpThenSmile(); });
  } else {
    face_.playFaceSequence({face_.turnToFront()});
  }
}

void CheeseMonster::isFallingFunc(bool falling) {
  constexpr double kAlarmingDrop = 0.55 * kCellSize;
  if (inPortal) return;
  if (!falling) return fallingStartY_.reset();
  // The height is kept from the first report of a fall, so the drop adds up over calls until one
  // reports that the fall is over.
  if (!fallingStartY_) fallingStartY_ = y;
  if (y - *fallingStartY_ > kAlarmingDrop && face_.showing() != Face::fall && !isEating()) {
    face_.playFaceSequence({Face::fall}, [this] { recoverFromFall(); });
  }
}

// Half of the falls end in the resting face, a fifth in a silent smile and three tenths in the
// face for a hit on the head.
void CheeseMonster::recoverFromFall() {
  Random& random = level().random();
  if (!random.oneIn(2)) {
    face_.showSimpleFace();
  } else if (random.between(1, 5) <= 2) {
    face_.playFaceSequence({.id = Face::smile, .mute = true});
  } else {
    face_.playFaceSequence({Face::hitOnHead});
  }
}

// Reactions to others.

void CheeseMonster::onCollision(const CollisionEvent& event) {
  if (event.phase != ContactPhase::began) return;
  centring_.noteContact(event.other);
  // Saved before the base class runs, which may overwrite the record. A second report in the same
  // tick must not save again, or it would store the new contact as the old one.
  if (!isFresh(event.other)) freshContact_ = {event.other, now(), lastCheeseMonsterCollision};
  MovableBlock::onCollision(event);
}

// One contact reaches both blocks, in either order, so it must not count as its own predecessor.
void CheeseMonster::hitByOther(const Impact& impact) {
  constexpr Ms kRepeatInterval = 1500ms;
  if (!impact.intensity || impact.axis != Axis::y || !face_.isResting()) return;
  const Contact& before = isFresh(impact.self) ? freshContact_.recordBefore : lastCheeseMonsterCollision;
  // A second knock by a block of the same name after 1000 ms is ignored, but one after 2000 ms, or
  // from a block of another name, gets a reaction.
  if (now() - before.time <= kRepeatInterval && before.otherName == impact.self.myName) return;
  face_.playFaceSequence({Face::hitOnHead});
}

void CheeseMonster::getAnnoyed() {
  if (!face_.isUpset() && !isEating()) face_.playFaceSequence({Face::annoyed});
}

void CheeseMonster::anObjWasTouched(Block& other) {
  static constexpr Ms kGlanceTime = 2000ms;
  if (!face_.isResting() || other.cell.row != cell.row) return;
  face_.turnFace(cheese_monster::facingTowards(*this, other), [this] {
    // The callback replaces the return to rest, so the sideways look is held for two seconds. The
    // timer belongs to the face, so any sequence started meanwhile cancels the turn back.
    face_.myTimer = after(kGlanceTime, [this] { face_.playFaceSequence({face_.turnToFront()}); });
  });
}

}  // namespace bw
