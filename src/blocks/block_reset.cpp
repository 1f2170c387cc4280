// Brings the blocks of a puzzle back to their first state.

#include "blocks/movable_behaviour.h"
#include "foundation/common/lists.h"
#include "level/model/block_queries.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"

namespace bw {
namespace {

// A taken bubble has been paid for, and would pay again.
bool staysOutOfPlay(const Block& block) {
  return block.is(BlockName::bubble) && block.inactive;
}

// Joins the dynamic blocks with the inactive ones, so a block found in both is taken once. It
// returns Refs rather than pointers because resetting one block may remove another from the list.
std::vector<Ref<Block>> collectBlocks(const CommonLevel& level) {
  BlockList candidates = getAllDynamicBlocks(level);
  appendLive(candidates, level.levelMatrix.inactiveBlocks);

  std::vector<Ref<Block>> blocks;
  for (Block* block : candidates) {
    if (staysOutOfPlay(*block) || existsInTable(blocks, block)) continue;
    const Group* home = block->originalParent.get();
    // A block goes back if it now hangs under another parent, or if it is in a portal even under
    // its own. This happens before resetBlock clears inPortal.
    if (home && (home != block->parent() || block->inPortal)) insertBlockInOriginalParent(*block);
    blocks.emplace_back(block);
  }
  return blocks;
}

void restoreListeners(Block& block) {
  if (block.collision.hasHandler()) block.collision.add();
  // Touch comes back only while the last level is not the active one; collisions come back
  // regardless.
  if (block.touch.hasHandler() && !block.level().isLastLevelActive()) block.touch.add();
}

void forgetHistory(Movable& movable) {
  movable.collisionSecX.reset();
  movable.collisionSecY.reset();
  movable.touchFrame.reset();
  movable.prevTouchFrame.reset();
  movable.pushedTime = kLongAgo;
  movable.lastMove = {};
  movable.centered = false;
  movable.outOfPortalTime.reset();
  movable.justGotOutOfPortal = false;
}

// Restores what all kinds have in common first and calls the kind's own reset() last, so that
// reset() starts from the common state and can override it.
void resetBlock(Block& block) {
  block.frameCount = 0;
  block.inactive = false;
  restoreListeners(block);
  if (block.movable) forgetHistory(*block.movable);
  // Blocks that are not movable keep their rotation and scale.
  if (block.isMovable()) {
    block.rotation = 0;
    block.setScale(block.movable->normalScale);
    block.touchJointMaxForce = block.movable->touchJointMaxForceCustom;
    markStoppedMoving(block);
  }

  block.stopBody();
  block.setGravityScale(block.movable ? block.movable->defGravityScale : 1);
  // A block with customBodyActive set is left out, so its body stays as it is here.
  if (!block.customBodyActive) block.setBodyActive(true);
  block.inPortal = block.burned = block.isMuted = false;
  block.soundsTable.stopAllSounds();
  block.forceStopTouch(false);
  block.reset();
}

}  // namespace

// One block's reset may remove others, as an elevator monster does its neck.
std::vector<Ref<Block>> resetBlocks(CommonLevel& level) {
  level.getChapter().resetLastSound();
  std::vector<Ref<Block>> blocks = collectBlocks(level);
  for (const Ref<Block>& block : blocks) {
    if (block) resetBlock(*block);
  }
  // Some of these Refs may be empty by now, so the caller must test each before use.
  return blocks;
}

// A second pass over a newly fetched list, since the resets may have changed which blocks exist.
// The monsters' checkInitState comes after the whole first loop, when the other blocks are visible
// and settled again.
void afterResetBlocks(CommonLevel& level) {
  for (Block* block : getAllDynamicBlocks(level)) {
    if (!block->isLive()) continue;
    block->isVisible = block->defVisible;
    block->alpha = block->defAlpha;
    block->afterReset();
  }
  for (const BlockName name : {BlockName::gooMonster, BlockName::cheeseMonster}) {
    for (Block* monster : getAllBlocksWithTargetName(level, name)) {
      if (!monster->inPortal) monster->checkInitState();
    }
  }
}

// Takes the block out of play without deleting it: its body is off, it is hidden and silent, but
// references to it stay valid.
void blockEscapedForever(Block& block) {
  block.escapedForever = true;
  block.setBodyActive(false);
  block.isVisible = false;
  block.soundsTable.stopAllSounds();
}

}  // namespace bw
