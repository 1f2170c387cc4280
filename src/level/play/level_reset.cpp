/*
 * Puts the active level back to its start. A puzzle is reset in two steps a tick apart, while a
 * runner level only moves its character back, and only after an error. Between the two steps the
 * status is waitForReset, which makes further requests return at once.
 */
#include "blocks/movable_behaviour.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "level/play/active_level.h"

namespace bw {
namespace {

// Needs block.movable to be set, as it is read without a check.
void placeAtInitCell(Block& block) {
  block.cell.row = block.movable->initCell.row;
  block.cell.column = block.movable->initCell.column;
  block.level().placeBlockByCell(block);
}

}  // namespace

void ActiveLevel::resetActiveLevel(bool isError) {
  if (level_.gameStatus == GameStatus::waitForReset) return;
  if (!level_.currLevelIsRunner()) {
    beginPuzzleReset();
  } else if (isError) {
    putCharacterBack();
  }
}

void ActiveLevel::beginPuzzleReset() {
  ChapterGroup& chapterGr = level_.getChapter();
  level_.levelStartTime = level_.resetTime = level_.now();
  frameCount_ = 0;
  level_.getCharGr().figure().setTrapped(false);
  borders_.solidifyBorders(WallState::reset);
  chapterGr.charEffects.removeChildren();
  level_.levelGr().cleanUpEffects();

  // The blocks are moved a tick later, when the joints and bodies that their own resets gave up are gone.
  chapterGr.after(1ms, [this, blocks = resetBlocks(level_)] { finishPuzzleReset(blocks); });
  level_.gameStatus = GameStatus::waitForReset;
}

void ActiveLevel::finishPuzzleReset(const std::vector<Ref<Block>>& blocks) {
  level_.gameStatus = GameStatus::play;
  for (const Ref<Block>& block : blocks) {
    // The list was made a tick earlier, so a block may be gone by now.
    if (!block || !block->movable) continue;
    block->escapedForever = false;
    placeAtInitCell(*block);
  }
  fillMatrixFromLevel(level_.levelMatrix, level_.activeLevelNum);
  level_.addBlockToMatrixCell(level_.getCharGr());
  afterResetBlocks(level_);
}

void ActiveLevel::putCharacterBack() {
  Avatar& character = level_.getCharGr();
  character.reset();
  character.forceStopTouch(false);
  character.stopBody();
  // The character leaves the matrix before placeAtInitCell() overwrites its cell, and is entered
  // again under the new one.
  level_.removeBlockFromMatrixCell(character);
  placeAtInitCell(character);
  level_.addBlockToMatrixCell(character);
}

}  // namespace bw
