/*
 * Runs the base of a long-necked monster, which draws the whole animal while the neck's segments
 * are separate blocks with bodies of their own. A touch drags the base through MovableBlock and
 * lifts the head through ElevatorNeck: touchBegan() starts the lift, touchMoved() and the work of
 * each frame carry it on, and touchEnd() lets the head settle. On each frame the head, neck and
 * collar pictures are placed from the top segment, so the drawing follows the physics. Once a
 * collapse has taken the segments away, a dummy group supplies the height of the head instead.
 */
#include "monsters/elevator_monster.h"

#include <cmath>
#include <utility>

#include "foundation/common/bodies.h"
#include "foundation/common/tweens.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "platform/display/shapes.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kFootY = kHalfCell - 5;
// The part of the head that shows above the neck.
constexpr double kFaceHeight = 145;

Polygon outline() {
  return {{-90, -109}, {90, -109}, {101, -90}, {101, 86}, {90, 102}, {-90, 102}, {-101, 86}, {-101, -90}};
}

// The rectangle backs the seam between the neck and the face, which bobs.
Group& addHead(Group& monster) {
  Group& head = monster.add();
  head.add<Rect>(0, 150, 182, 90);
  return head;
}

Sprite& addStanding(Group& monster, const SheetPtr& sheet, std::string_view frameName) {
  Sprite& picture = monster.add<Sprite>(sheet, frameName);
  // Anchored at the bottom edge, so the neck picture grows upwards from the feet when moveHead()
  // changes its height.
  picture.anchorY = 1;
  picture.y = kFootY;
  return picture;
}

}  // namespace

ElevatorMonster::ElevatorMonster(Attach at, const BlockArgs& args, std::shared_ptr<SongClock> songClock)
    : ElevatorMonster(at, args, std::move(songClock),
                      args.level.services().runtime.pictures().sheet("blocks.elevMonster.elevator")) {}

// Members are initialised in the order the class declares them, and the face is added to head_, so
// head_ has to stay declared before face_.
ElevatorMonster::ElevatorMonster(Attach at, const BlockArgs& args, std::shared_ptr<SongClock> songClock,
                                 const SheetPtr& sheet)
    : MovableBlock(at, args),
      originalRowtype_(args.entry.type),
      head_(addHead(*this)),
      face_(head_.add<ElevatorFace>(sheet, args.level.play(), std::move(songClock))),
      neckPicture_(addStanding(*this, sheet, "elevator-body")),
      collar_(add<Sprite>(sheet, "elevator-collar")),
      neck_(*this, args.blocks,
            {.cellChanged = [this] { onTopSegmentCellChanged(); },
             .contactBegan = [this](Node& other) { onCollisionGeneric(getTopPart(), other, blocks().sounds()); }}),
      rowOnTouchBegan_(cell.row) {
  addStanding(*this, sheet, "elevator-feet");
  moveHead(headYForRows(originalRowtype_));

  addPhBody({.obj = *this,
             .bodyShape = outline(),
             .filter = kFilterWithAll,
             .friction = kDefaultFriction,
             .linDamp = 2,
             .angDamp = 2});
  movable->touchJointMaxForceCustom = 20;
  movable->maxXVelocityOverHole = 0;
  offsetInCell.y = 4;
  coreSize = 215;
  runEnterFrameOnAnyMatrix = true;
  soundsTable.loadSounds(
      {.dir = args.dir() + "mySounds/", .soundsInit = {{"slide1", "elevator_drag.mp3"}}, .loadSoundsOnly = true});
}

BlockList ElevatorMonster::getAllParts() {
  BlockList parts = neck_.segments();
  // The base comes first and the neck's segments follow, beginning with the top one, which is the
  // first that the neck creates.
  parts.insert(parts.begin(), this);
  return parts;
}

Block& ElevatorMonster::getTopPart() {
  if (NeckSegment* top = neck_.top()) return *top;
  // With no neck the base is its own top, so callers get a block either way.
  return *this;
}

void ElevatorMonster::moveHead(double toY) {
  // What is left between the head and the bottom of the cell is neck. With toY at kHalfCell - 245,
  // for example, the neck is 245 - 145 = 100 high and the collar sits 100 above kFootY.
  const double neckHeight = kHalfCell - toY - kFaceHeight;
  head_.y = toY;
  neckPicture_.setSize({neckPicture_.size().width, neckHeight});
  collar_.y = kFootY - neckHeight;
}

void ElevatorMonster::initBlockInMatrix() {
  neck_.build(originalRowtype_);
  face_.returnToSimple();
}

void ElevatorMonster::reset() {
  cancelAllTrans(*this);
  centring_.stop();
  removeHeadDummy();
  face_.returnToSimple();
  moveHead(headYForRows(originalRowtype_));
  neck_.removeAll();
}

void ElevatorMonster::afterReset() {
  // A finger may have come down between the two halves of the reset, and grown a neck where the monster then stood.
  forceStopTouch();
  // build() needs an empty neck, because the first segment created is taken for the top one and
  // gets the hooks.
  neck_.removeAll();
  initBlockInMatrix();
  rowOnTouchBegan_ = cell.row;
  // Keeps a touch from before the reset out of the jump check in allowInPortal().
  touchEndTime_ = kLongAgo;
}

void ElevatorMonster::enterFrameFunctions() {
  if (inPortal || burned) {
    // The collapse animation is all that moves the head in this state; the usual frame work is
    // skipped.
    if (headDummy_) moveHead(headDummy_->y);
    return;
  }
  MovableBlock::enterFrameFunctions();
  if (!neck_.top()) return;
  moveHead(neck_.getHeadY());
  // This may end the lift, so it runs before keepLifting(), which checks for itself whether there
  // is still one to continue.
  watchLift();
  neck_.keepLifting();
}

// A neck that is bent ends the drag. A base that leaves the ground, or falls, ends the lift only.
void ElevatorMonster::watchLift() {
  constexpr double kMaxDrift = 20;
  constexpr double kMaxBaseTravelY = 2 * kMaxDrift;
  if (isFocus() && std::abs(neck_.top()->x - x) > kMaxDrift) forceStopTouch(true);
  if (neck_.isLifting() && gravityScale() > 0 && std::abs(y - positionOnTouch_.y) > kMaxBaseTravelY) neck_.fixBodies();
}

bool ElevatorMonster::onTouch(const TouchEvent& event) {
  return onTouchDrag(event, {.dampingRatio = 0.1});
}

void ElevatorMonster::touchBegan(Vec2 finger) {
  // A repeated start during a drag would overwrite the position, row and finger offset that the
  // rest of the drag is measured against.
  if (isFocus()) return;
  MovableBlock::touchBegan(finger);
  centring_.stop();
  positionOnTouch_ = position();
  rowOnTouchBegan_ = cell.row;
  startJointOffX_ = finger.x - localToContent().x;
  // The finger's height is taken relative to the chapter group here and in touchMoved(); the two
  // have to agree, as the neck keeps the difference between finger and head from the start of the
  // lift.
  neck_.beginLift(finger.y - level().getChapter().y);
}

void ElevatorMonster::touchMoved(Vec2 finger) {
  constexpr double kTravelBeforeTurn = 60;
  neck_.followFinger(finger.y - level().getChapter().y);
  if (std::abs(x - positionOnTouch_.x) <= kTravelBeforeTurn) return;
  // The finger's lead over the base is compared with the lead at the grab. Grabbed 10 to the right
  // of the centre, a finger now 30 to the right is pulling right, and one 5 to the right is
  // pulling left.
  face_.turnFace(finger.x - localToContent().x > startJointOffX_ ? Side::right : Side::left);
}

void ElevatorMonster::touchEnd(TouchEnd end) {
  MovableBlock::touchEnd(end);
  if (!neck_.top()) return;
  touchEndTime_ = now();
  neck_.release();
}

void ElevatorMonster::onTopSegmentCellChanged() {
  if (!isFocus()) return;
  const Block& top = getTopPart();
  // The top segment must already have a previous cell when this hook runs, as it is dereferenced
  // unchecked.
  const Cell left = *top.movable->prevCell;
  // Rows count downwards, so going from row 5 to row 4 sings upwards. A move sideways within a row
  // sings nothing.
  if (left.row != top.cell.row) face_.sing({.up = top.cell.row < left.row});
  checkHoleToPushAwayBlocks(level(), {.holeCell = left, .excludeBlocks = {&top}});
}

void ElevatorMonster::onCollision(const CollisionEvent& event) {
  if (event.phase == ContactPhase::began) centring_.noteContact(event.other);
  MovableBlock::onCollision(event);
}

// A load bounces on the head all through a lift.
bool ElevatorMonster::getAllowedImpactSound(const Impact& impact) {
  return !(impact.self.is(BlockName::elevMonsterSimple) && isFocus() && impact.axis == Axis::y);
}

void ElevatorMonster::anObjWasTouched(Block& other) {
  constexpr double kOwnColumn = kCellSize - 40;
  constexpr int kRowsInSight = 2;
  // Ignores what is touched in roughly the monster's own column, and what is more than two rows
  // from the head. The rows are compared with the top segment and not the base, so a raised head
  // notices other blocks than a lowered one.
  if (std::abs(other.x - x) <= kOwnColumn || std::abs(other.cell.row - getTopPart().cell.row) > kRowsInSight) return;
  face_.turnFace(other.x > x ? Side::right : Side::left);
}

// From the lowest two rows a head does not reach the first, unless a flick makes the monster jump.
bool ElevatorMonster::allowInPortal(Cell portalCell) {
  constexpr Ms kJumpTime = 500ms;
  if (portalCell.row != 1 || !neck_.hasIntermediateSegments() || gravityScale() <= 0) return true;
  const Block& top = getTopPart();
  const bool hasJustRisen = top.movable->prevCell && top.cell.row < top.movable->prevCell->row;
  const bool wasOutOfReach = rowOnTouchBegan_ - portalCell.row > kMaxNeckSegments;
  // All three have to hold for a refusal: the head has just gone up a row, the touch began more
  // rows below the portal than a neck has segments, and the touch is still on or ended under half
  // a second ago. A release 300 ms ago still counts, one 600 ms ago does not.
  return !(hasJustRisen && wasOutOfReach && (isFocus() || now() - touchEndTime_ < kJumpTime));
}

void ElevatorMonster::inPlasmaFunc() {
  collapse();
  face_.sing({.forced = true});
}

void ElevatorMonster::reactToLick(Side side, Block& /*cheeseMonster*/) {
  if (level().random().oneIn(3)) {
    face_.turnFace(side);
  } else {
    // Forced, so the song does not depend on how recent the last one was; a song already under way
    // still goes on undisturbed.
    face_.sing({.forced = true});
  }
}

void ElevatorMonster::reactToGooMonsterAttack(Side /*side*/, Block& /*gooMonster*/) {
  face_.sing({.forced = true});
}

void ElevatorMonster::collapse() {
  constexpr double kLongFall = 150;
  constexpr double kWobbleHeight = 70;
  removeHeadDummy();
  if (!neck_.top()) return;

  // The neck gives up its segments at once, so the head's height can no longer be read from it.
  // The dummy starts at the present height and is animated down, and enterFrameFunctions() copies
  // its height to the head while the monster is in a portal or burned.
  headDummy_ = add();
  headDummy_->y = head_.y;
  const auto fall = [this](double toY, Ms dur, Ease ease, Callback func) {
    moveXY({.obj = headDummy_, .y = toY, .dur = dur, .ease = ease, .func = std::move(func)});
  };
  const auto land = [this] {
    removeHeadDummy();
    moveHead(kRestingHeadY);
  };
  // A fall of 200 goes in two parts, 130 in 300 ms and the last 70 with an elastic wobble over 800
  // ms. A fall of 100 is a single move of 400 ms.
  if (kRestingHeadY - head_.y > kLongFall) {
    fall(kRestingHeadY - kWobbleHeight, 300ms, Ease::inQuad,
         [fall, land] { fall(kRestingHeadY, 800ms, Ease::outElastic, land); });
  } else {
    fall(kRestingHeadY, 400ms, Ease::outQuad, land);
  }
  neck_.collapse();
}

void ElevatorMonster::removeHeadDummy() {
  if (headDummy_) headDummy_->remove();
}

}  // namespace bw
