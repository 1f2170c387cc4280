/*
 * Holds the checks made beside the blocks' own behaviour. checkRules() runs the active puzzle's
 * special rule, if there is one, and on every fifth frame straightens fast-rising blocks.
 * checkObviousTrap() works apart from the class and walks the cells to both sides of the character
 * to see whether it can get out.
 */
#include "level/play/rules.h"

#include <array>
#include <utility>

#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/common_level.h"
#include "platform/core/concat.h"

namespace bw {
namespace {

bool isDeadEndCell(const Avatar& character, Cell cell) {
  const CellStack stack = getBlockTypeAt(character.level(), cell);
  return !stack.has(BlockName::gate) && !stack.has(BlockName::portal) &&
         isStillSolidPermanent(character.level(), cell.beside(Side::bottom),
                               {.asker = &character, .side = Side::bottom});
}

bool isClosedTowards(const Avatar& character, Side side) {
  // The loop looks at up to 21 cells; if no wall turns up by then, the side counts as open.
  constexpr int kMaxSteps = 20;
  Cell cell = character.cell;
  for (int step = 0; step <= kMaxSteps; ++step) {
    cell = cell.beside(side);
    // The wall is tested before the floor. From column 4, with floor at 5 and a wall at 6, the
    // first step passes 5 and the second returns true.
    if (isStillSolidPermanent(character.level(), cell, {.asker = &character, .side = side})) return true;
    if (!isDeadEndCell(character, cell)) return false;
  }
  return false;
}

}  // namespace

ChapterRules rulesOfChapter(int chapterNum) {
  // One entry for each chapter. No present design needs a rule of its own.
  const std::array<ChapterRules, kNumChapters> rules{};
  // Chapter 1 is entry 0; a number out of range gets an empty set of rules.
  return chapterNum >= 1 && chapterNum <= kNumChapters ? rules[chapterNum - 1] : ChapterRules{};
}

Rules::Rules(CommonLevel& level, ChapterRules chapterRules, Difficulty gameDifficulty)
    : level_(level), chapterRules_(std::move(chapterRules)), gameDifficulty_(gameDifficulty) {}

void Rules::checkRules(int frameCount) const {
  constexpr int kFramesBetweenStraightening = 5;
  if (!level_.currLevelIsRunner()) runLevelRule(frameCount);
  if (frameCount % kFramesBetweenStraightening == 0) straightenRisingBlocks();
}

void Rules::runLevelRule(int frameCount) const {
  const char* mode = gameDifficulty_ == Difficulty::easy ? "_e" : "_h";
  // Level 12 looks for "level_12_e" on easy and "level_12_h" on any other difficulty.
  const auto rule = chapterRules_.find(concat("level_", zeroPadded(level_.activeLevelNum, 2), mode));
  if (rule != chapterRules_.end()) rule->second({.level = level_, .frameCount = frameCount});
}

// A block that a fan has caught would otherwise drift out of the column of air.
void Rules::straightenRisingBlocks() const {
  constexpr double kFastRise = -400;  // units a second
  for (Block* block : getAllDynamicBlocks(level_)) {
    if (!block->isMovable() || block->isOutOfPlay() || block->burned) continue;
    if (!block->isBodyActive() || block->isFocus()) continue;
    const double rise = block->velocity().y;
    // Upward speed is negative. A block at (30, -450) becomes (0, -450), while one at exactly -400
    // is left alone.
    if (block->gravityScale() < 0 && rise < kFastRise) block->setVelocity({0, rise});
  }
}

void checkObviousTrap(Avatar& character) {
  // A character already marked is not marked again, and one without downward pull does not count
  // as standing.
  if (character.figure().getTrapped() || character.gravityScale() <= 0 || character.inTube || character.inPortal)
    return;
  if (character.cell.row >= character.level().getLevel().numRows) return;
  if (isDeadEndCell(character, character.cell) && isClosedTowards(character, Side::left) &&
      isClosedTowards(character, Side::right)) {
    character.figure().setTrapped(true, TrapOrigin::checkObviousTrap);
  }
}

}  // namespace bw
