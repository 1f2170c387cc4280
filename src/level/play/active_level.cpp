/*
 * Carries play from one level to the next. The tracker's callback asks for the level after the
 * active one; the matrices then move on by one level and the next matrix is filled afresh from its
 * level's group. The first call finds levelMatrix empty and fills it directly. activeLevelNum is
 * set before all else, because the helpers work from it.
 */
#include "level/play/active_level.h"

#include <utility>

#include "foundation/profiles/user_profiles.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"

namespace bw {

ActiveLevel::ActiveLevel(CommonLevel& level, LevelListener& listener, ChapterRules chapterRules)
    : level_(level),
      listener_(listener),
      borders_(level),
      rules_(level, std::move(chapterRules), level.services().profiles.gameDifficulty()),
      tracker_(level, borders_, [this] { stepActiveLevel(level_.activeLevelNum + 1); }) {}

void ActiveLevel::stepActiveLevel(int levelNum) {
  constexpr int kLevelsShownAhead = 3;
  level_.activeLevelNum = levelNum;
  level_.levelStartTime = level_.resetTime = level_.now();
  for (int ahead = 1; ahead <= kLevelsShownAhead; ++ahead) {
    if (LevelGroup* levelGr = level_.getChapter().levelGr(levelNum + ahead)) levelGr->isVisible = true;
  }

  if (level_.levelMatrix.levelNum == 0) {
    enterStartLevel();
  } else {
    shiftMatrices();
  }
  for (Block* block : level_.levelGr().getLevelObjects()) block->goneOnCurrentMatrix();
  if (levelNum == level_.numLevels() - 1) listener_.initFinalChamber();

  // Cleared even when the last level is active; otherwise it would go on listing the blocks of the
  // level that has just become current.
  level_.nextLevelMatrix = {};
  if (!level_.isLastLevelActive()) {
    fillMatrixFromLevel(level_.nextLevelMatrix, levelNum + 1);
    level_.levelGr(levelNum + 1).initBlocksOfNewMatrix();
    borders_.createLevelBorders(levelNum + 1, false);
  }
  releaseFarLevels();
  announceLevel();
  level_.getCharGr().figure().setTrapped(false);
}

void ActiveLevel::enterStartLevel() {
  fillMatrixFromLevel(level_.levelMatrix, level_.activeLevelNum);
  addMainCharToCurrentMatrix();
  level_.levelGr().initBlocksOfNewMatrix();
  borders_.createLevelBorders(level_.activeLevelNum, true);
  borders_.createMovableWall();
}

// The matrices are assigned in place, because the frame pass may be in the middle of walking them.
void ActiveLevel::shiftMatrices() {
  // activeLevelNum is already the new level, so - 1 names the one just left.
  for (Block* block : level_.levelGr(level_.activeLevelNum - 1).getLevelObjects({BlockName::blackMonster})) {
    if (!block->isCharacter()) block->goneOnPreviousMatrix();
  }
  // Each matrix is copied before it is overwritten. Stepping from level 4 to 5, the three go from
  // 3, 4, 5 to 4, 5, 5, and stepActiveLevel then refills the last with level 6.
  level_.prevLevelMatrix = level_.levelMatrix;
  level_.levelMatrix = level_.nextLevelMatrix;
  borders_.adjustMovableWall(WallState::halfInNextLevel);
  addMainCharToCurrentMatrix();
}

void ActiveLevel::fillMatrixFromLevel(Matrix& matrix, int levelNum) {
  // This drops the inactive blocks too, and leaves levelNum at 0 until the cells are filled.
  matrix = {};
  for (Block* block : level_.levelGr(levelNum).getLevelObjects()) {
    matrix.add(*block);
    if (block->collision.hasHandler()) block->collision.add();
    if (block->touch.hasHandler()) block->touch.add();
  }
  matrix.levelNum = levelNum;
}

void ActiveLevel::addMainCharToCurrentMatrix() {
  Avatar& character = level_.getCharGr();
  character.cell.levelNum = level_.activeLevelNum;
  character.movable->initCell = level_.getLevel().charInitCell;
  level_.addBlockToMatrixCell(character);
}

void ActiveLevel::releaseFarLevels() {
  constexpr double kMargin = 2 * kCellSize;
  // Stepping to level 6 tests levels 1 to 4, while 5 always stays. A level still in view is tested
  // again at the next step. The loop starts from 1 each time, so destroyLevel can get the same
  // number more than once.
  for (int levelNum = 1; levelNum <= level_.activeLevelNum - 2; ++levelNum) {
    const Bounds grid = level_.getLevel(levelNum).bounds();
    if (level_.isOffScreen({grid.xMin - kMargin, grid.yMin - kMargin, grid.xMax + kMargin, grid.yMax + kMargin})) {
      level_.destroyLevel(levelNum);
    }
  }
}

void ActiveLevel::announceLevel() {
  UserProfiles& profiles = level_.services().profiles;
  if (level_.currLevelIsRunner()) {
    listener_.enterRunnerLevel();
    // A runner has no puzzle number, and the last played puzzle in the profile stays as it was.
    level_.activePuzzleNum = 0;
  } else {
    listener_.enterPuzzleLevel();
    level_.activePuzzleNum = level_.puzzlesUpTo(level_.activeLevelNum);
    profiles.setPuzzleLastPlayed({level_.activeChapterNum, level_.activePuzzleNum});
  }
  profiles.saveProfiles({.activeOnly = true, .skipCheck = true});
}

}  // namespace bw
