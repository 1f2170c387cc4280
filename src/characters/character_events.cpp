/*
 * Turns what happens to the player's character in the level into reactions, glances and a change
 * to the round shape. Contacts reach `onCollision`, which takes collectibles, while impacts with
 * an axis and an intensity are sorted into hits from above and from the side. Separate time stamps
 * hold back repeated faces for hits from above, hits from the side and plasma switches. The faces
 * are shown by `figure_`, and the random choices made here come from the level's generator.
 */
#include <array>
#include <cmath>

#include "characters/character_reactions.h"
#include "characters/player_character.h"
#include "level/model/cell_tests.h"
#include "level/model/common_level.h"
#include "platform/core/random.h"

namespace bw {
namespace {

using enum Reaction;

// Right after a reset the character may still lie where the key reappears.
constexpr Ms kKeyGraceTime = 200ms;

constexpr Ms kHitFromAboveInterval = 600ms;
constexpr double kHitFromAboveSpeed = 400;
constexpr double kHitFromAboveHeight = kCellSize - 60;
constexpr double kHitFromAboveGravity = 0.8;
constexpr Ms kHitFromSideInterval = 2000ms;
// Units a frame. Any faster and it is the character that ran into the other.
constexpr double kStandingStillMove = 5;

constexpr Ms kPlasmaReactionInterval = 3000ms;
constexpr Ms kStareTime = 1500ms;

// How near a plasma field comes to a character in this cell, the nearest first.
enum class Nearness { beside, diagonallyBelow, inSight, far };

// Direction matters as much as distance. For a character in column 2, row 4, a horizontal field in
// column 3, row 5 is `diagonallyBelow`, and one in column 2, row 3 is `inSight`. A field of
// another direction counts only in row 4: `beside` in column 3, `inSight` in column 4.
Nearness nearnessOf(const PlasmaBlock& field, Cell cell) {
  const int columns = std::abs(field.cell.column - cell.column);
  const int rowsBelow = field.cell.row - cell.row;
  if (field.direction == LaserDirection::hor) {
    if (rowsBelow == 1 && columns == 1) return Nearness::diagonallyBelow;
    if (rowsBelow == -1 && columns == 0) return Nearness::inSight;
  } else if (rowsBelow == 0) {
    if (columns == 1) return Nearness::beside;
    if (columns == 2) return Nearness::inSight;
  }
  return Nearness::far;
}

// Returns fields of a single rank, the nearest one that has any, so a field beside the character
// hides those that are merely in sight. Empty references are skipped, and the result is empty when
// the remaining fields are far.
std::vector<PlasmaBlock*> nearestFields(const std::vector<Ref<PlasmaBlock>>& fields, Cell cell) {
  std::vector<PlasmaBlock*> nearest;
  for (const Nearness wanted : {Nearness::beside, Nearness::diagonallyBelow, Nearness::inSight}) {
    for (const Ref<PlasmaBlock>& field : fields) {
      if (field && nearnessOf(*field, cell) == wanted) nearest.push_back(field.get());
    }
    if (!nearest.empty()) break;
  }
  return nearest;
}

}  // namespace

void PlayerCharacter::onCollision(const CollisionEvent& event) {
  // Only the start of a contact counts, so an item refused by `mayTake` is not asked about again
  // here while the same contact lasts.
  if (event.phase != ContactPhase::began) return;
  MovableBlock::onCollision(event);
  auto* item = dynamic_cast<Collectible*>(&event.other);
  if (item && mayTake(*item)) item->take();
}

bool PlayerCharacter::mayTake(const Collectible& item) const {
  if (item.inactive) return false;
  if (!item.is(BlockName::key)) return true;
  if (now() - level().resetTime <= kKeyGraceTime) return false;
  // A key that hangs over a drop cannot be snatched from the edge.
  const bool isFromTheSide = item.cell.column != cell.column && gravityScale() > 0;
  // From the side, the key is given only if the character could not pass through the cell below
  // it. With the key in the character's own column, or without positive gravity, that cell is not
  // looked at.
  return !isFromTheSide || !canGoThrough(level(), item.cell.beside(Side::bottom), {.asker = this});
}

void PlayerCharacter::takeKey() {
  hasKey = true;
  figure_.setReaction(doSuperHappy);
}

void PlayerCharacter::hitByOther(const Impact& impact) {
  if (!impact.intensity) return;
  if (impact.axis == Axis::y) return hitFromAbove(impact);
  hitFromSide();
}

void PlayerCharacter::hitFromAbove(const Impact& impact) {
  // A hit within the interval is dropped whole, rounding included. A later hit rounds the body in
  // any case, but only one that passes the three tests below restarts the interval.
  if (now() - hitFromAboveTime_ <= kHitFromAboveInterval) return;
  if (std::abs(impact.velocity) > kHitFromAboveSpeed && y - impact.self.y > kHitFromAboveHeight &&
      gravityScale() > kHitFromAboveGravity) {
    hitFromAboveTime_ = now();
    // A high impact brings tears one time in four and otherwise falls to the next branch, like a
    // middling one. A low one shows no face, yet it has already restarted the interval.
    if (impact.intensity == Intensity::high && level().random().oneIn(4)) {
      figure_.setReaction(doCry, {.startNow = true});
    } else if (impact.intensity != Intensity::low) {
      figure_.doRandom(Mood::negativeSurprise, {.startNow = true, .extraReactions = {doEmbarrassed, doSilly, doSilly}});
    }
  }
  figure_.setRound();
}

void PlayerCharacter::hitFromSide() {
  const Vec2 moved = movable->lastMove;
  const bool wasStill = std::abs(moved.x) < kStandingStillMove && std::abs(moved.y) < kStandingStillMove;
  // The time stamp is set only after these tests, so an ignored hit does not lengthen the pause. A
  // last move of 3 across and 6 down is not still, as both parts must be under 5.
  if (gravityScale() <= 0 || !wasStill || now() - hitFromSideTime_ <= kHitFromSideInterval) return;
  hitFromSideTime_ = now();
  figure_.setRound();
  const ReactionParams params{.startNow = true, .mute = drawRobotMute(figure_)};
  if (level().random().oneIn(4)) {
    figure_.setReaction(pickFresh(figure_, {doAngry, doEmbarrassed, doSilly}, 5000ms), params);
  } else {
    figure_.doRandom(Mood::positiveSurprise, params);
  }
}

void PlayerCharacter::doCollisionGeneric(const Impact& impact) {
  // Leaves before anything is drawn, so an ignored impact uses up neither a random pick nor a draw
  // of the robot's mute.
  if (!impact.intensity || figure_.isAnimating()) return;
  const Reaction reaction = level().random().pick(std::array{doExamine, doEmbarrassed, doDufus, doDaa});
  figure_.setReaction(reaction, {.startNow = true, .mute = drawRobotMute(figure_)});
}

void PlayerCharacter::inPlasmaFunc() {
  figure_.setRound();
  figure_.setTrapped(true, TrapOrigin::plasma);
}

void PlayerCharacter::reactToStartStopPlasma(const std::vector<Ref<PlasmaBlock>>& plasmaBlocks) {
  const std::vector<PlasmaBlock*> fields = nearestFields(plasmaBlocks, cell);
  if (fields.empty()) return;
  PlasmaBlock* field = level().random().pick(fields);
  // Only the face waits for the interval. The glance below is given at each switch that has a
  // field near, even when the face is held back.
  if (now() - lastReactToPlasmaTime_ > kPlasmaReactionInterval) {
    lastReactToPlasmaTime_ = now();
    reactToPlasmaSwitch(field->isOn);
  }
  figure_.look({.lookAt = Ref<Node>(field), .totalTime = kStareTime});
}

void PlayerCharacter::reactToPlasmaSwitch(bool isOn) {
  Random& random = level().random();
  const ReactionParams params{.mute = drawRobotMute(figure_)};
  if (isOn)
    return figure_.doRandom(random.pick(std::array{Mood::negativeSurprise, Mood::negative, Mood::scare}), params);
  // Relief has one chance in three here and can still come up from the list below.
  if (random.oneIn(3)) return figure_.setReaction(doRelieved, params);
  figure_.setReaction(pickFresh(figure_, {doExamine, doHappy, doSilly, doHappy, doSuperHappy, doRelieved}), params);
}

void PlayerCharacter::inPortalFunc() {
  figure_.setRound();
}

void PlayerCharacter::outPortalFunc() {
  if (!figure_.getTrapped()) figure_.setReaction(doOutOfPortal);
}

void PlayerCharacter::anObjWasTouched(Block& other) {
  doRandomTouchObject(figure_, other);
  figure_.look({.lookAt = Ref<Node>(other)});
}

void PlayerCharacter::anObjWasReleased(Block& other) {
  figure_.look({.lookAt = Ref<Node>(other), .totalTime = Ms(level().random().between(1500, 2800))});
}

void PlayerCharacter::reactToLick(Side /*side*/, Block& cheeseMonster) {
  const std::vector reactions{doSad, doAngry, doEmbarrassed, doSad, doAngry, doEmbarrassed, doCareful};
  figure_.setReaction(pickFresh(figure_, reactions, 5000ms), {.startNow = true});
  figure_.look({.lookAt = Ref<Node>(cheeseMonster), .totalTime = kStareTime});
  if (!isFocus()) figure_.setRound();
}

void PlayerCharacter::reactToGooMonsterAttack(Side /*side*/, Block& /*gooMonster*/) {
  // Drawn once, before the branches, so that either outcome uses the same draw.
  const bool mute = drawRobotMute(figure_);
  if (level().random().oneIn(3)) return figure_.doRandom(Mood::negativeSurprise, {.startNow = true, .mute = mute});
  // With `jump` off, a scared reaction keeps its face but `moveBody` skips the startle, so there
  // is neither a hop nor a shiver.
  figure_.doRandom(Mood::scare, {.startNow = true, .mute = mute, .jump = false});
}

}  // namespace bw
