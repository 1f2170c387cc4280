#include "blocks/movable_behaviour.h"
#include "level/model/avatar.h"
#include "level/model/common_level.h"
#include "level/play/active_level.h"

namespace bw {
namespace {

// The rules wait this long after a start or a reset, for the blocks to settle.
constexpr int kFramesBeforeRules = 3;
constexpr int kLastFrameCount = 5000;
// Brings the character back quickly from above the screen, in units a second.
constexpr double kMaxYVelocityOut = 5500;

void updateVisibility(Block& block, bool isInActiveLevel) {
  const CommonLevel& level = block.level();
  const bool mayBeHidden = !isInActiveLevel || block.myType == BlockType::avatar;
  const bool isShown = !(mayBeHidden && level.isOffScreen(level.contentBounds(block)));
  if (!isShown && isInActiveLevel && block.isCharacter()) block.setVelocity({block.velocity().x, kMaxYVelocityOut});
  if (!isShown && block.isInVisibleArea) stopAllSlideSounds(block);
  block.isInVisibleArea = isShown;
}

// The touch frames move back with the count, so that their distances to it keep.
void countFrame(Block& block) {
  if (++block.frameCount <= block.resetFrameCount) return;
  block.frameCount = 1;
  if (!block.movable) return;
  for (std::optional<int>* frame : {&block.movable->touchFrame, &block.movable->prevTouchFrame}) {
    if (*frame) **frame -= block.resetFrameCount;
  }
}

void recordMove(Movable& movable, Vec2 position) {
  movable.lastMove = position - movable.prevPosition.value_or(position);
  movable.prevPosition = position;
}

}  // namespace

bool ActiveLevel::checkFrame() {
  for (const Matrix* matrix : {&level_.prevLevelMatrix, &level_.levelMatrix, &level_.nextLevelMatrix}) {
    if (matrix->levelNum != 0 && !checkMatrix(*matrix)) return false;
  }
  if (frameCount_ > kFramesBeforeRules && !level_.getCharGr().inactive) rules_.checkRules(frameCount_);
  if (++frameCount_ > kLastFrameCount) frameCount_ = 0;
  return true;
}

// The walk is over the live matrix. A block that moves on to a later cell is met again, one that slips down in its
// stack is missed for this frame, and after a level change the walk goes on through the new level.
bool ActiveLevel::checkMatrix(const Matrix& matrix) {
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int column = 1; column <= kMaxColumns; ++column) {
      const std::vector<Ref<Block>>& stack = matrix.stackAt({row, column});
      for (std::size_t place = 0, count = stack.size(); place < count && place < stack.size(); ++place) {
        Block* block = stack[place].get();
        if (!block || !block->isDynamic || block->escapedForever) continue;
        if (!checkBlock(*block, &matrix == &level_.levelMatrix)) return false;
      }
    }
  }
  return true;
}

bool ActiveLevel::checkBlock(Block& block, bool isInActiveLevel) {
  updateVisibility(block, isInActiveLevel);
  if (!block.isInVisibleArea && block.myType != BlockType::avatar && !block.runEnterFrameOnAnyMatrix) return true;

  if (block.movable && !block.inPortal && !tracker_.checkMovable(block)) return false;
  if (!block.isLive()) return true;
  countFrame(block);
  if (!block.inactive) block.enterFrameFunctions();
  if (block.movable) recordMove(*block.movable, block.position());
  return true;
}

}  // namespace bw
