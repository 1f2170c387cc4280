/*
 * Compares a movable block's physical position with its recorded cell and brings the two back into
 * line. checkMovable first locates the block, which may pull the character back inside, then
 * either treats a departure as an escape or hands the new cell to changeCell. After that it looks
 * at centring, holes, and starting or stopping. The character may cross into the next level, which
 * runs stepToNextLevel_; another block that changes level has escaped.
 */
#include "level/play/cell_tracking.h"

#include <cmath>
#include <utility>

#include "blocks/movable_behaviour.h"
#include "level/model/avatar.h"
#include "level/model/cell_tests.h"
#include "level/model/common_level.h"
#include "level/play/borders.h"
#include "level/play/rules.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// Puts a coordinate that has reached a level's edge back in the middle of the outermost cell.
double pulledInside(double value, double start, double end) {
  // In a range from 0 to 900, values from 2 to 898 stay as they are. A value of 1 moves to half a
  // cell from the start, well clear of the edge that it would otherwise touch again.
  constexpr double kMargin = 2;
  if (value < start + kMargin) return start + kHalfCell;
  return value > end - kMargin ? end - kHalfCell : value;
}

bool isCentred(const Block& block) {
  const Vec2 distance = block.level().distFromCellCenter(block);
  return std::abs(distance.x) < block.movable->centerDistX && std::abs(distance.y) < block.movable->centerDistY;
}

// A gravity scale of zero counts as not rising, so such a block is tested for a hole beneath it.
bool isRising(const Block& block) {
  return block.gravityScale() < 0;
}

// Whether the way is open in the direction that gravity pulls the block.
bool isOverHole(Block& block, const CellTest& test) {
  return isRising(block) ? canGoThrough(block.getTopPart(), Side::top, test) : canGoThrough(block, Side::bottom, test);
}

// A slow, fresh grab is left alone for a moment, so that a child can pull a block back from the edge. Grabbing again
// and again must not walk it across the gap.
void checkDragOverHole(Block& block) {
  constexpr double kFastDrag = 100;  // units a second
  constexpr int kGraceFrames = 10;
  constexpr int kRegrabFrames = 12;
  const Movable& movable = *block.movable;
  if (!movable.touchFrame || !isOverHole(block, {.doExtraTestForHole = !isRising(block)})) return;

  // A grab at frame 110 after one at frame 100 is 10 frames apart, under 12, and gets no grace. A
  // first slow grab is stopped once more than 10 frames have passed.
  const bool isRegrab = movable.prevTouchFrame && *movable.touchFrame - *movable.prevTouchFrame < kRegrabFrames;
  if (std::abs(block.velocity().x) > kFastDrag || block.frameCount - *movable.touchFrame > kGraceFrames || isRegrab) {
    forceStopTouchOverHole(block);
  }
}

void checkStuckOverHole(Block& block) {
  constexpr Ms kSettlingTime = 100ms;
  constexpr double kCentringReach = 70;
  const CommonLevel& level = block.level();
  const double gravity = block.gravityScale();
  // The character has to be pulled down with a scale above 0.5. Other blocks react to any downward
  // pull, but to an upward one only beyond 0.2, so a scale of -0.1 leaves them hanging.
  const bool isPulled = block.isCharacter() ? gravity > 0.5 : gravity > 0 || gravity < -0.2;
  if (!isPulled || !eligibleForUnblock(block) || level.now() - level.resetTime <= kSettlingTime) return;
  if (!isOverHole(block, {.doExtraTestForHole = true, .forUnblock = true})) return;
  // A centring block has to be within reach of the cell's centre first, while other blocks are
  // tried wherever they stand.
  if (!block.as<CentringBlock>() || std::abs(level.distFromCellCenter(block).x) < kCentringReach) tryToUnblock(block);
}

void checkFalling(Block& block) {
  constexpr double kFallSpeed = 100;  // units a second
  const bool isOpen = isOverHole(block, {.doExtraTestForHole = true});
  if (isOpen) checkToDecelerateOverHole(block);
  // Called with false as well, so that a block which has landed or slowed down stops counting as
  // falling.
  block.isFallingFunc(isOpen && block.velocity().y > kFallSpeed);
}

void checkHoles(Block& block) {
  if (block.levelNum() == block.level().numLevels() || !block.isBodyActive()) return;
  // Held, moving and resting blocks exclude one another here, and a held block is handled as held
  // even while it moves.
  if (block.isFocus()) {
    checkDragOverHole(block);
  } else if (block.isMoving()) {
    checkFalling(block);
  } else {
    checkStuckOverHole(block);
  }
}

void checkStartAndStop(Block& block) {
  Movable& movable = *block.movable;
  // The position has to be recorded before the table is asked whether the block has moved or come
  // to rest.
  movable.posTable.record(block.position());
  if (!movable.isMoving) {
    // A held block that pauses goes on counting as moving until it is let go, unless
    // affectIsMovingWhileFocused is set.
    if (movable.posTable.hasJustMoved()) markStartMoving(block);
  } else if ((!block.isFocus() || movable.affectIsMovingWhileFocused) && movable.posTable.isAtRest()) {
    markStoppedMoving(block);
  }
}

}  // namespace

CellTracker::CellTracker(CommonLevel& level, Borders& borders, Callback stepToNextLevel)
    : level_(level), borders_(borders), stepToNextLevel_(std::move(stepToNextLevel)) {}

bool CellTracker::checkMovable(Block& block) {
  const std::optional<Cell> cell = locate(block);
  if (!cell) return handleEscape(block);

  const bool centred = isCentred(block);
  if (block.isCharacter()) borders_.checkMovableWallState();
  if (!cell->samePlace(block.cell)) {
    // With level 3 active, the character may go on to level 4, but a crate found there has
    // escaped.
    const bool movesOn = block.isCharacter() && cell->levelNum == level_.activeLevelNum + 1;
    if (cell->levelNum != block.levelNum() && !movesOn) return handleEscape(block);
    changeCell(block, *cell);
  }
  // The steps below use block.movable, so a block that changeCell has left no longer movable ends
  // here, still as a success.
  if (!block.isMovable()) return true;

  // The check runs on the frame in which the block becomes centred, not on each frame that it
  // stays so.
  if (centred && !block.movable->centered) checkForRainbows(block, RainbowCheck::enterCenterCell);
  block.movable->centered = centred;
  checkHoles(block);
  checkStartAndStop(block);
  return true;
}

// The character is never lost: found anywhere but in its level or the next, it is pulled back into its level.
std::optional<Cell> CellTracker::locate(Block& block) const {
  const std::optional<Cell> cell = level_.XYToCell(block.position());
  const int active = level_.activeLevelNum;
  if (!block.isCharacter() || (cell && (cell->levelNum == active || cell->levelNum == active + 1))) return cell;

  const Bounds grid = level_.getLevel().bounds();
  const Vec2 inside{pulledInside(block.x, grid.xMin, grid.xMax), pulledInside(block.y, grid.yMin, grid.yMax)};
  // When there was nothing to pull in, the cell goes back as found, and checkMovable deals with
  // it.
  if (inside == block.position()) return cell;
  block.setPosition(inside);
  // Ending the grab and stopping the body keeps the finger or the old speed from carrying the
  // character straight out again.
  block.forceStopTouch(true);
  block.stopBody();
  return level_.XYToCell(inside);
}

// A runner's reset would leave the block where it is and so be asked for again on every frame.
bool CellTracker::handleEscape(Block& block) const {
  level_.services().runtime.log().debug("A ", toString(block.myName), " has left level ", block.levelNum());
  const bool isInCharactersPuzzle = block.levelNum() == level_.getCharGr().levelNum() && !level_.currLevelIsRunner();
  if (block.isCharacter() || isInCharactersPuzzle) return false;
  blockEscapedForever(block);
  return true;
}

void CellTracker::changeCell(Block& block, Cell cell) {
  Movable& movable = *block.movable;
  const Cell from = block.cell;
  // Removal comes before block.cell is overwritten, while the block still names the cell that it
  // is leaving. The history shifts in the same careful order: going from A to B to C leaves A in
  // prev2Cell and B in prevCell.
  level_.removeBlockFromMatrixCell(block);
  movable.prev2Cell = movable.prevCell;
  movable.prevCell = from;
  block.cell = cell;

  const CellChange change = block.isCharacter() ? describeChange(from, cell) : CellChange{};
  // The step to the next level, or the entry in the matrix, is made before cellChanged, so that
  // code run from there finds it done.
  if (change.changedLevel) {
    stepToNextLevel_();
    block.cellChanged(change);
  } else {
    level_.addBlockToMatrixCell(block);
    block.cellChanged(change);
    if (block.isMovable() && from.column != cell.column && !movable.justGotOutOfPortal) {
      checkForRainbows(block, RainbowCheck::cellChanged);
    }
  }
  // Cleared after the test above, so leaving a portal holds back the rainbow check for a single
  // cell change.
  movable.justGotOutOfPortal = false;
  cellChangedGeneric(block);
  if (block.isCharacter() && !level_.currLevelIsRunner()) checkObviousTrap(level_.getCharGr());
}

// The offset converts the old cell to the new level's numbering. On entering sideways with an
// offset of 2, old row 5 becomes 3, so arriving in row 3 is no change of row. `from` is a copy,
// and the block's history keeps the original numbers.
CellChange CellTracker::describeChange(Cell from, Cell to) const {
  const bool changedLevel = from.levelNum != to.levelNum;
  if (changedLevel) {
    const LevelRecord& entered = level_.getLevel(to.levelNum);
    (entered.isAttachedSideways() ? from.row : from.column) -= entered.offset;
  }
  return {.changedLevel = changedLevel, .changedRow = from.row != to.row, .changedCol = from.column != to.column};
}

}  // namespace bw
