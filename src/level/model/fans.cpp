/*
 * Turns the air columns of working fans into gravity on the blocks inside them. A block's cell is
 * compared with each fan's table of affected cells, and its gravity scale is either taken from the
 * fan or put back to its own. The tables are rebuilt when a block above a fan disappears.
 */
#include "level/model/fans.h"

#include <algorithm>
#include <cmath>

#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/common_level.h"
#include "platform/core/random.h"

namespace bw {
namespace {

bool lifts(const FanBlock& fan, const Block& block) {
  // Rows count downwards, so the fan must be strictly below the block.
  return fan.isWorking() && fan.cell.row > block.cell.row && !block.inPortal &&
         std::ranges::any_of(fan.affectedCells, [&block](Cell cell) { return cell.samePlace(block.cell); });
}

void reactToLift(Avatar& character, FanBlock& fan) {
  constexpr Ms kLeastPause = 1000ms;
  constexpr Ms kLookTime = 3000ms;
  constexpr Vec2 kStraightUp{0, -500};
  Random& random = character.level().random();
  Expressive& figure = character.figure();

  figure.setRound();
  if (!random.oneIn(3) || figure.getTimeSinceLastReaction() <= kLeastPause) return;
  figure.doRandom(random.oneIn(2) ? Mood::neutral : Mood::positive);
  if (random.oneIn(2)) {
    figure.look({.lookAt = kStraightUp, .totalTime = kLookTime});
  } else {
    figure.look({.lookAt = fan, .totalTime = kLookTime});
  }
}

double defGravityScale(const Block& block) {
  return block.movable ? block.movable->defGravityScale : 1;
}

}  // namespace

bool checkAirFlowSingleFan(Block& block, FanBlock& fan) {
  if (!lifts(fan, block)) {
    block.setGravityScale(defGravityScale(block));
    return false;
  }
  // The absolute value leaves the direction to the fan: a ratio of -0.5 gives -1 for a default
  // scale of 2 and of -2 alike.
  block.setGravityScale(fan.curGravityRatio * std::abs(defGravityScale(block)));
  auto* character = block.as<Avatar>();
  if (character && block.gravityScale() < 0) reactToLift(*character, fan);
  return true;
}

bool checkAirFlowAllFans(Block& block) {
  if (block.inPortal) return false;
  block.setGravityScale(defGravityScale(block));
  const BlockList fans = getAllBlocksWithTargetName(block.level(), BlockName::antigravity, block.levelNum());
  // Stops at the first fan that lifts the block. Going on would let the next fan that does not
  // lift it reset the gravity.
  return std::ranges::any_of(fans, [&block](Block* fan) { return checkAirFlowSingleFan(block, *fan->as<FanBlock>()); });
}

void checkToUpdateFanAffectedCells(const CommonLevel& level, Cell start) {
  for (Cell cell = start; cell.row <= level.getLevel(start.levelNum).numRows; ++cell.row) {
    // The start cell is searched too, so the vanished block must have left the matrix first, or a
    // still block there would end the walk.
    for (Block* block : getBlockTypeAt(level, cell).blocks) {
      if (auto* fan = block->as<FanBlock>()) {
        fan->buildAffectedCellsTable(true);
        return;
      }
      if (block->myType == BlockType::stillBlock || block->myType == BlockType::stillBlockFlexible) return;
    }
  }
}

}  // namespace bw
