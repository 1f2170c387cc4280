// Starting and stopping, and all that helps a block into a hole instead of jamming over it.

#include <algorithm>
#include <cmath>

#include "blocks/carriers.h"
#include "blocks/movable_behaviour.h"
#include "foundation/common/geometry.h"
#include "foundation/common/tweens.h"
#include "level/model/avatar.h"
#include "level/model/common_level.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

constexpr double kQuarterTurn = 90;

void setMoving(Block& block, bool isMoving) {
  block.movable->isMoving = isMoving;
  if (Body* body = block.body()) body->setBullet(isMoving);
}

bool isHoleBelow(const Block& block, int columnsAside) {
  const Cell cell{block.cell.row + 1, block.cell.column + columnsAside, block.levelNum()};
  return canGoThrough(block.level(), cell, {.asker = &block, .side = Side::bottom, .doExtraTestForHole = true});
}

const Block* nearestCarrier(const Block& block) {
  constexpr double kReach = 90;
  const BlockList carriers = carriersOf(block, kReach);
  const auto distance = [&block](const Block* carrier) { return std::abs(carrier->x - block.x); };
  return carriers.empty() ? nullptr : std::ranges::min(carriers, {}, distance);
}

bool leansOverHole(const Block& block) {
  constexpr double kLean = 50;
  const double offCentre = block.level().distFromCellCenter(block).x;
  return std::abs(offCentre) > kLean && isHoleBelow(block, offCentre < 0 ? -1 : 1);
}

void checkBlockToPushAwayFromHole(CentringBlock& block) {
  constexpr double kLeastGravity = 0.4;
  if (block.isFocus() || block.gravityScale() <= kLeastGravity) return;
  const bool isOverHole = isHoleBelow(block, 0);
  if (const Block* carrier = isOverHole ? nullptr : nearestCarrier(block)) {
    block.centerToCell({.targetX = carrier->x});
  } else if (isOverHole || leansOverHole(block)) {
    block.centerToCell();
  }
}

// Sideways and up and down by turns.
void shakeLoose(Avatar& character) {
  constexpr double kShake = 15;
  if (character.velocity().y < 0) return;
  character.figure().setRound();
  const bool isHorizontal = !character.lastUnblockWasHorizontal;
  character.lastUnblockWasHorizontal = isHorizontal;

  const double middle = isHorizontal ? character.x : character.y;
  const auto loop = isHorizontal ? moveXLoop : moveYLoop;
  loop({.obj = character,
        .v1 = middle - kShake,
        .v2 = middle + kShake,
        .dur = 50ms,
        .transIndex = isHorizontal ? kMoveXTransIndex : kMoveYTransIndex,
        .times = 5,
        .startValue = StartValue::v2});
}

bool checks(const OpenedHole& hole, Side side) {
  return hole.checkSide.value_or(side) == side;
}

// The blocks of a cell that a new hole may disturb. A rolling character is left to roll.
BlockList blocksToDisturb(const CommonLevel& level, Cell cell, const OpenedHole& hole) {
  BlockList blocks = getMovableBlocks(
      level, {.cells = cellRange(cell), .excludeAuto = true, .exclude = {.blocks = hole.excludeBlocks}});
  std::erase_if(
      blocks, [](const Block* block) { return !block->isBodyActive() || (block->isCharacter() && block->isMoving()); });
  return blocks;
}

void nudgeIntoHole(Block& block, const OpenedHole& hole, double holeX) {
  constexpr double kOffCentre = 80;
  const double force = block.isCharacter() ? 3 : 0.3;
  const double offset = block.x - holeX;
  if (block.as<CentringBlock>()) {
    forceStopTouchOverHole(block);
  } else if (std::abs(offset) > kOffCentre && checks(hole, offset > 0 ? Side::right : Side::left)) {
    block.body()->applyForce({-std::copysign(force, offset), 0}, block.position());
  }
}

void knockClearOfHole(Block& block, Side side) {
  const double impulse = block.isCharacter() ? 0.2 : 0.4;
  if (block.as<CentringBlock>()) {
    forceStopTouchOverHole(block);
  } else {
    block.body()->applyLinearImpulse({side == Side::right ? impulse : -impulse, 0}, block.position());
  }
}

}  // namespace

void markStartMoving(Block& block) {
  setMoving(block, true);
  block.startMoving();
}

void markStoppedMoving(Block& block) {
  setMoving(block, false);
  block.movable->posTable.clear();
  if (auto* centring = block.as<CentringBlock>()) checkBlockToPushAwayFromHole(*centring);
  block.stoppedMoving();
}

void forceStopTouchOverHole(Block& block) {
  block.forceStopTouch(true);
  if (auto* centring = block.as<CentringBlock>()) centring->centerToCell();
}

void checkToDecelerateOverHole(Block& block) {
  const Vec2 velocity = block.velocity();
  const double limit = block.movable->maxXVelocityOverHole;
  if (std::abs(velocity.x) > limit) block.setVelocity({std::copysign(limit, velocity.x), velocity.y});
}

// A drag ends as the middle of a box or of the character crosses the lip, where the skin of the ground's shape can
// still bear it. The creep is just fast enough to count as moving, so that the block is not turned upright again while
// it starts to tip. The air of a fan takes a block in at the edge of its column in the same way, and there the block
// would roll out again along the roof that stops it: the air draws it on towards the middle, while it rises and after.
// A knock against the roof can throw a rising block outwards faster than the creep; the air turns that back as well.
void creepOverLip(Block& block) {
  constexpr double kOffCentre = 80;
  constexpr double kOffCentreInAir = 40;
  constexpr double kTipping = 5;  // degrees
  constexpr double kCreep = 90;   // units a second
  constexpr double kLeastGravity = 0.4;
  const double offset = block.level().distFromCellCenter(block).x;
  const Vec2 velocity = block.velocity();
  const double gravity = block.gravityScale();
  if (block.isFocus() || !block.isBodyActive() || std::abs(gravity) <= kLeastGravity) return;
  if (gravity < 0) {
    const bool headsForMiddle = velocity.x * offset < 0;
    if (std::abs(offset) <= kOffCentreInAir || (headsForMiddle && std::abs(velocity.x) >= kCreep)) return;
  } else {
    if (std::abs(offset) <= kOffCentre || velocity.length() >= kCreep) return;
    // The character's angle is the roll its picture hands over when it is let go, not a tip: leaning back from the
    // lip, it would rock onto the ground it came from.
    if (!block.isCharacter() && std::abs(std::remainder(block.rotation, kQuarterTurn)) >= kTipping) return;
    if (!canGoThrough(block, Side::bottom, {.doExtraTestForHole = true})) return;
  }
  block.setVelocity({-std::copysign(kCreep, offset), velocity.y});
}

bool eligibleForUnblock(const Block& block) {
  constexpr double kLeastTilt = 5;
  const TweenSlots& tweens = block.transitions;
  if (block.isCharacter()) return !tweens.isActive(kMoveXTransIndex) && !tweens.isActive(kMoveYTransIndex);

  // Counted from the quarter turn before, so that -3 degrees is 87.
  const double tilt = block.rotation - kQuarterTurn * std::floor(block.rotation / kQuarterTurn);
  if (tilt > kLeastTilt && !tweens.isActive(kRotTransIndex)) return true;
  return block.as<CentringBlock>() && !tweens.isActive(kMoveXTransIndex);
}

void tryToUnblock(Block& block) {
  if (auto* character = block.as<Avatar>()) {
    shakeLoose(*character);
  } else if (auto* centring = block.as<CentringBlock>()) {
    if (!block.transitions.isActive(kMoveXTransIndex)) centring->centerToCell();
  } else {
    rotateObj(
        {.obj = block, .v1 = closestRot(block.rotation, kQuarterTurn), .dur = 250ms, .transIndex = kRotTransIndex});
  }
}

void checkHoleToPushAwayBlocks(const CommonLevel& level, const OpenedHole& hole) {
  constexpr double kOverhangReach = 160;
  const double holeX = hole.x.value_or(level.cellToXY(hole.holeCell).x);
  const Cell above = hole.holeCell.beside(Side::top);

  for (Block* block : blocksToDisturb(level, above, hole)) nudgeIntoHole(*block, hole, holeX);
  for (const Side side : {Side::left, Side::right}) {
    if (!checks(hole, side)) continue;
    for (Block* block : blocksToDisturb(level, above.beside(side), hole)) {
      if (std::abs(block->x - holeX) <= kOverhangReach) knockClearOfHole(*block, side);
    }
  }
}

}  // namespace bw
