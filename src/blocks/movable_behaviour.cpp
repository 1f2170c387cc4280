// The set-up of a movable block, its touches and its slide sound.

#include "blocks/movable_behaviour.h"

#include <cmath>

#include "level/model/block_queries.h"
#include "level/model/common_level.h"
#include "level/model/level_group.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

constexpr std::string_view kSlideSound = "slide1";

enum class Notice { touch, release };

void notifyTouchOrRelease(Block& block, Notice notice) {
  CommonLevel& level = block.level();
  if (block.levelNum() != level.activeLevelNum) return;
  // The others are told of the top part, while the check against the block itself below still uses
  // the block that was passed in.
  Block& source = block.getTopPart();

  BlockList recipients = getMovableBlocks(level);
  const BlockList gooMonsters = getAllBlocksWithTargetName(level, BlockName::gooMonster);
  recipients.insert(recipients.end(), gooMonsters.begin(), gooMonsters.end());
  for (Block* recipient : recipients) {
    if (recipient == &block || recipient->inactive || recipient->burned || recipient->inPortal) continue;
    if (notice == Notice::touch) {
      recipient->anObjWasTouched(source);
    } else {
      recipient->anObjWasReleased(source);
    }
  }

  for (const Ref<EyeBlock>& eye : level.levelGr().eyesTable) {
    if (!eye) continue;
    std::optional<Ms> totalTime;
    // Each eye draws its own time, 2.2 to 3.5 seconds, so they need not look away together. A
    // touch passes no time.
    if (notice == Notice::release) totalTime = Ms(level.random().between(2200, 3500));
    eye->lookAt(source, totalTime);
  }
}

// A block that has sunk into a movable one is pulled along a line just clear of it, or it would drag that one along.
double liftAtTouchStart(const Block& block) {
  constexpr double kReachLimit = 84;
  const CommonLevel& level = block.level();
  // A scale of zero counts as pulling up here.
  const bool pullsDown = block.gravityScale() > 0;
  const Bounds bounds = level.contentBounds(block, block.movable->useNaturalBoundsForTouchBegan);
  const double centreY = level.cellToXY(block.cell).y;
  // How far the block sticks out of its cell on the side it is pulled to. With the bottom edge 10
  // units below the cell and a movable block underneath, the result is -11, or -15 for a cheese
  // monster; with gravity reversed the sign is positive.
  const double reach = pullsDown ? bounds.yMax - (centreY + kHalfCell) : (centreY - kHalfCell) - bounds.yMin;
  if (reach <= 0 || reach >= kReachLimit) return 0;

  const Cell sideCell = block.cell.beside(pullsDown ? Side::bottom : Side::top);
  // Only a movable neighbour could be dragged along, so over anything else there is no lift.
  if (getMovableBlocks(level, {.cells = cellRange(sideCell)}).empty()) return 0;
  const double lift = reach + (block.is(BlockName::cheeseMonster) ? 5 : 1);
  return pullsDown ? -lift : lift;
}

// The character's sound is played once for each stretch of rolling.
void updateRollingSound(Block& character, bool isSliding) {
  constexpr double kFallSpeed = 10;
  SoundsTable& sounds = character.soundsTable;
  const bool isPlaying = sounds.isSoundPlaying(kSlideSound);
  // A fast fall only holds back the start. A sound that is already playing goes on until the
  // sideways movement ends.
  if (isSliding && !isPlaying && character.velocity().y < kFallSpeed) sounds.playSound(kSlideSound);
  if (!isSliding && isPlaying) sounds.stopSound(kSlideSound);
}

// The loop of any other block goes on silently while it rests, so that a stop-and-go drag does not stutter.
void updateSlideLoop(Block& block, bool isSliding) {
  constexpr double kFallStep = 5;  // units a frame
  SoundsTable& sounds = block.soundsTable;
  const bool isPlaying = sounds.isSoundPlaying(kSlideSound);
  if (!isSliding) {
    // The loop is muted, not stopped, so it still counts as playing and the next slide fades it in
    // again instead of starting a second one.
    if (isPlaying) sounds.setVolume(kSlideSound, 0, 100ms);
  } else if (std::abs(block.movable->lastMove.y) >= kFallStep) {
    // A vertical step of 5 or more leaves the sound as it was: no new loop and no rise in volume.
    return;
  } else if (isPlaying) {
    sounds.setVolume(kSlideSound, 1, 2500ms);
  } else {
    sounds.playSound(kSlideSound, {.loops = -1});
  }
}

}  // namespace

void initMovableBlock(Block& block) {
  // An existing Movable is kept, because a kind may have filled in its settings before this call.
  Movable& movable = block.movable ? *block.movable : block.movable.emplace();
  movable.initCell = {block.cell.row, block.cell.column};
  block.setGravityScale(movable.defGravityScale);
  if (!block.isCharacter() && !block.customBodyActive) block.setBodyActive(false);
  // Such a block keeps its body's sleeping setting and its joint force as they are.
  if (movable.isAuto) return;

  if (Body* body = block.body()) body->setSleepingAllowed(false);
  block.touchJointMaxForce = movable.touchJointMaxForceCustom;
}

bool mayBeGrabbed(Block& block) {
  constexpr double kMaxRise = 50;  // units a second
  constexpr double kMaxFall = 100;
  constexpr double kHovering = 1;
  const double vy = block.velocity().y;
  // Between -50 and 100 a block may be grabbed wherever it is; outside that range only when the
  // way down is closed. At 80 over an open cell it can be taken, at 150 it cannot.
  if (block.gravityScale() > 0) return (vy > -kMaxRise && vy < kMaxFall) || !canGoThrough(block, Side::bottom);
  // Without downward gravity, a block moving at less than 1 may be grabbed anywhere, and one at
  // less than 50 only when its top part is held by something above.
  return std::abs(vy) < kHovering || (std::abs(vy) < kMaxRise && !canGoThrough(block.getTopPart(), Side::top));
}

void touchBeganGeneric(Block& block) {
  if (!block.isMovable()) return;
  notifyTouchOrRelease(block, Notice::touch);
  Movable& movable = *block.movable;
  // The old frame must be saved before it is overwritten. After touches at frames 120 and 150 the
  // pair reads 120 and 150; after a first touch the previous one is 0.
  movable.prevTouchFrame = movable.touchFrame.value_or(0);
  movable.touchFrame = block.frameCount;
  block.touchOffsetY = liftAtTouchStart(block);
}

void touchEndGeneric(Block& block) {
  notifyTouchOrRelease(block, Notice::release);
}

void onSlideGeneric(Block& block) {
  constexpr int kFramesBetweenChecks = 5;
  // Only every fifth frame is looked at. A block without a body or out of view keeps its sound as
  // it stands.
  if (block.frameCount % kFramesBetweenChecks != 0 || !block.body() || !block.isInVisibleArea) return;
  const bool isSliding = std::abs(block.movable->lastMove.x) > block.movable->collisionProps.minDistForSlide;
  if (block.isCharacter()) {
    updateRollingSound(block, isSliding);
  } else {
    updateSlideLoop(block, isSliding);
  }
}

void stopAllSlideSounds(Block& block) {
  // Ends a muted loop too, so the next slide has to start a new one.
  block.soundsTable.stopSound(kSlideSound);
}

}  // namespace bw
