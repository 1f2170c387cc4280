// What follows when a block enters another cell.

#include <algorithm>
#include <cmath>

#include "blocks/carriers.h"
#include "blocks/movable_behaviour.h"
#include "level/model/common_level.h"
#include "level/model/fans.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

// How many columns away a monster notices a block.
constexpr int kNoticeReach = 2;

// True if at least one movable block in the row below, no more than 110 units away sideways, is in
// focus or moves sideways faster than 40. Both are read from the carrier's base.
bool isBeingCarried(const Block& block) {
  constexpr double kReach = 110;
  constexpr double kCarrySpeed = 40;
  return std::ranges::any_of(carriersOf(block, kReach), [](Block* carrier) {
    const Block& base = carrier->getBase();
    return base.isFocus() || std::abs(base.velocity().x) > kCarrySpeed;
  });
}

// In newtons, for a block that is pushed back to the right.
Vec2 pushBackForce(const Block& block) {
  if (block.is(BlockName::elevMonster)) return {100, -5};
  return block.as<CentringBlock>() ? Vec2{70, -8} : Vec2{26, -5};
}

// Puzzles count on a block staying in its column when the one under it is pulled away. Tells whether it pushed.
bool pushBack(Block& block) {
  constexpr Ms kPushInterval = 200ms;
  Movable& movable = *block.movable;
  if (movable.isAuto || !block.body() || block.isFocus() || block.gravityScale() <= 0) return false;
  // A block that only changed its row has not been carried off its column, and one without an
  // earlier cell has nowhere to be pushed back to.
  if (!movable.prevCell || movable.prevCell->column == block.cell.column) return false;
  // The interval is tested first, which also spares the search for carriers soon after a push.
  if (block.now() - movable.pushedTime <= kPushInterval || !isBeingCarried(block)) return false;

  // The force points right as given. A block that went from column 3 to column 4 needs the
  // opposite, so {26, -5} becomes {-26, -5}; the lift stays as it is.
  Vec2 force = pushBackForce(block);
  if (movable.prevCell->column < block.cell.column) force.x = -force.x;
  // The old velocity is cleared so that the force does not have to overcome it first.
  block.setVelocity({});
  block.body()->applyForce(force, block.position());
  movable.pushedTime = block.now();
  return true;
}

// The waking monsters that watch a cell. A goo monster watches the row above its own.
BlockList monstersWatching(const CommonLevel& level, BlockName name, Cell cell) {
  // A mover in row 4 is noticed by goo monsters in row 5.
  const int row = name == BlockName::gooMonster ? cell.row + 1 : cell.row;
  const Span columns{cell.column - kNoticeReach, cell.column + kNoticeReach};
  BlockList monsters = getBlocksAtRegion(level, name, {cell.levelNum, {row}, columns});
  std::erase_if(monsters, [](const Block* monster) {
    const auto* goo = monster->as<GooMonsterBlock>();
    return goo && goo->isAsleep();
  });
  return monsters;
}

int columnsFrom(const Block& monster, Cell cell) {
  return std::abs(monster.cell.column - cell.column);
}

// Works in two passes: monsters around the new cell hear how close the mover is, then monsters
// around the old cell hear if it has left. The last argument of objAtLeast2ColsAway is true only
// for leaving. A mover in the monster's own column is not reported in the first pass.
void notifyNearbyMonsters(Block& mover, BlockName name) {
  const Cell to = mover.cell;
  for (Block* monster : monstersWatching(mover.level(), name, to)) {
    const int distance = columnsFrom(*monster, to);
    if (distance == kNoticeReach) monster->objAtLeast2ColsAway(mover, false);
    if (distance == 1) monster->objOneColumnClose(mover);
  }

  const std::optional<Cell> from = mover.movable->prevCell;
  // Without an earlier cell, or after a change of level, there is nobody to tell about leaving.
  if (!from || from->levelNum != to.levelNum) return;
  const bool changedRow = from->row != to.row;
  for (Block* monster : monstersWatching(mover.level(), name, *from)) {
    const int before = columnsFrom(*monster, *from);
    const bool cameCloser = !changedRow && columnsFrom(*monster, to) == 1;
    // Take a monster in column 5. A mover going from column 3 to 2 has left, and from 3 to 4 in
    // the same row it came closer. From 4 to 3 in the same row it has not left: the first pass
    // reported it at distance 2. A change of row counts as leaving from either distance.
    const bool hasLeft = before == kNoticeReach ? !cameCloser : before == 1 && changedRow;
    if (hasLeft) monster->objAtLeast2ColsAway(mover, true);
  }
}

}  // namespace

void cellChangedGeneric(Block& block) {
  const CommonLevel& level = block.level();
  if (level.gameStatus == GameStatus::waitForReset) return;

  if (!level.getLevel(block.levelNum()).isRunner) {
    // A block that was pushed back is on its way to its old column, so monsters, fans and portals
    // are not told of this cell.
    if (pushBack(block)) return;
    // Goo monsters hear of movable blocks only, cheese monsters of whatever block gets here.
    if (block.isMovable()) notifyNearbyMonsters(block, BlockName::gooMonster);
    notifyNearbyMonsters(block, BlockName::cheeseMonster);
  }
  if (block.isMovable()) checkAirFlowAllFans(block);

  // A block already in a portal must not set one off again.
  if (block.inPortal) return;
  if (auto* portal = getBlockTypeAt(level, block.cell).first<PortalBlock>()) portal->objectTouched(block);
}

void checkForRainbows(Block& block, RainbowCheck reason) {
  Cell below = block.cell.beside(Side::bottom);
  // After a sideways move the rainbow to collapse is the one the block has just left: going from
  // row 3, column 4 to row 3, column 5 it checks row 4, column 4. Without an earlier cell it
  // checks its own column.
  if (reason == RainbowCheck::cellChanged) below.column = block.movable->prevCell.value_or(block.cell).column;
  if (auto* rainbow = getBlockTypeAt(block.level(), below).first<RainbowBlock>()) rainbow->collapse(block);
}

}  // namespace bw
