/*
 * Builds a chapter's levels in two stages. initLevels() replaces the model's records and decides
 * which levels load; createLevels() reads those records to make the groups and fill them, and
 * sorts them once bubbles and ornaments are in.
 */
#include "level/play/levels.h"

#include <utility>

#include "blocks/blocks.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "platform/runtime.h"

namespace bw {
namespace {

void addInnerGroups(LevelGroup& levelGr, const LevelRecord& record, ChapterGroup& chapterGr) {
  levelGr.backEffects = levelGr.add();
  if (!record.isRunner) {
    // These two hang on groups shared by the whole chapter, not on levelGr.
    levelGr.frontEffects = chapterGr.allFrontEffects.add();
    levelGr.mediumEffects = chapterGr.allMediumEffects.add();
  }
  levelGr.bordersGr = levelGr.add();
  if (record.dummyColumns > 0) levelGr.dummyGr = levelGr.add();
}

}  // namespace

void initLevels(CommonLevel& level, std::vector<LevelTable> tables, int startLevel) {
  const FaultReport report = [&level](const std::string& fault) { level.services().runtime.log().debug(fault); };
  level.levels.clear();
  for (LevelTable& table : tables) {
    // Numbers start at 1. With a startLevel of 5, levels from 4 on will load, and 4 serves for
    // boundaries only.
    const int levelNum = level.numLevels() + 1;
    const LevelContext context{
        .levelNum = levelNum, .willLoad = levelNum >= startLevel - 1, .onlyForBoundaries = levelNum == startLevel - 1};
    level.levels.push_back(setLevelProperties(std::move(table), context, report));
  }
  // A second pass, so that each check is given the complete list.
  for (int levelNum = 1; levelNum <= level.numLevels(); ++levelNum) {
    validateLevelDataOnCreation(level.levels, levelNum, report);
  }
}

void createLevels(CommonLevel& level, Blocks& blocks, const std::vector<PlacedOrnament>& ornaments, int startLevel) {
  ChapterGroup& chapterGr = level.getChapter();
  // A start level on the right also shows its predecessor: starting at 5 shows 4 to 6, otherwise 5
  // and 6.
  const int firstShown = level.getLevel(startLevel).side == Side::right ? startLevel - 1 : startLevel;
  for (int levelNum = 1; levelNum <= level.numLevels(); ++levelNum) {
    LevelGroup& levelGr = chapterGr.addLevel();
    levelGr.isVisible = levelNum >= firstShown && levelNum <= startLevel + 1;
    // An empty level still gets its group, which keeps group and level numbers in step.
    if (level.getLevel(levelNum).isEmpty) continue;
    addInnerGroups(levelGr, level.getLevel(levelNum), chapterGr);
    blocks.buildLevel(levelNum);
  }

  blocks.loadBubbles();
  blocks.loadOrnamentsCustomPos(ornaments);
  for (int levelNum = 1; levelNum <= level.numLevels(); ++levelNum) {
    level.levelGr(levelNum).sortLevelGr();
    level.levelGr(levelNum).sortDummyGr();
  }
}

}  // namespace bw
