/*
 * Turns level records into live blocks. The constructor loads one maker for each kind of block;
 * buildLevel, loadBubbles and loadOrnamentsCustomPos then feed entries to createMyBlock, which
 * finds the maker, chooses the group and lets the maker build the block there. Both forms of
 * createMyBlock end in settle, so blocks made during play get the same set-up as those of the
 * grid. Entries that cannot be built are skipped, mostly with a line in the log, and the rest of
 * the level goes on loading.
 */
#include "blocks/blocks.h"

#include "blocks/movable_behaviour.h"
#include "foundation/common/measures.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "platform/runtime.h"

namespace bw {
namespace {

Log& logOf(const CommonLevel& level) {
  return level.services().runtime.log();
}

// Level 0 would read as the active one.
bool isLoaded(const CommonLevel& level, int levelNum) {
  return levelNum > 0 && !level.getLevel(levelNum).isEmpty;
}

// Rows and columns count from 1, and just the upper bounds are checked here. Null means that the
// grid has no such cell, while a cell without entries gives an empty list.
const GridCell* gridCellAt(const Grid& grid, Cell cell) {
  // The row is tested first because the second test already reads that row.
  if (cell.row > std::ssize(grid) || cell.column > std::ssize(grid[cell.row - 1])) return nullptr;
  return &grid[cell.row - 1][cell.column - 1];
}

void listWithLevel(Block& block) {
  LevelGroup& levelGr = block.level().levelGr(block.levelNum());
  if (auto* fan = block.as<FanBlock>()) levelGr.antigravityBlocks.emplace_back(fan);
  if (auto* field = block.as<PlasmaBlock>()) levelGr.laserBlocks.emplace_back(field);
  if (auto* eye = block.as<EyeBlock>()) levelGr.eyesTable.emplace_back(eye);
}

}  // namespace

// sounds_ takes its sprite flags from sheets_, so sheets_ must stay declared before it in the
// class.
Blocks::Blocks(CommonLevel& level, const BlockKinds& kinds)
    : level_(level), sheets_(level.services().runtime, level.activeChapterNum), sounds_(level, sheets_.chapterSprites) {
  // emplace keeps the first maker if two kinds carry the same name.
  for (const BlockKind& kind : kinds) makers_.emplace(kind.bl, kind.load());
}

Block* Blocks::createMyBlock(const ElementEntry& entry, Cell cell) {
  if (entry.bl == BlockName::air) return nullptr;
  const auto maker = makers_.find(entry.bl);
  if (maker == makers_.end()) {
    logOf(level_).debug("ERROR: No file with name ", toString(entry.bl));
    return nullptr;
  }
  // Columns past kMaxColumns exist only in a level with a dummy group; elsewhere the entry is
  // dropped before groupFor could put it in the ordinary group.
  if (cell.column > kMaxColumns && !level_.levelGr(cell.levelNum).dummyGr) {
    logOf(level_).debug("WARNING: Level ", cell.levelNum, " has no column ", cell.column, " for a ",
                        toString(entry.bl));
    return nullptr;
  }

  Block& block = maker->second(groupFor(cell), BlockArgs{{level_, entry.bl, cell}, entry, *this});
  settle(block);
  return &block;
}

Group& Blocks::groupFor(Cell cell) const {
  LevelGroup& levelGr = level_.levelGr(cell.levelNum);
  if (cell.column > kMaxColumns && levelGr.dummyGr) return *levelGr.dummyGr;
  return levelGr;
}

void Blocks::settle(Block& block) {
  // Blocks without a movable part skip this step, and code elsewhere tests the same pointer before
  // using it.
  if (block.movable) initMovableBlock(block);
  level_.placeBlockByCell(block);
  for (Node* object : block.getFrontObjects()) {
    reorderGroup({.group = level_.getChapter().frontGridObjects, .objToInsert = object});
  }
  listWithLevel(block);
}

void Blocks::buildLevel(int levelNum) {
  const LevelRecord& record = level_.getLevel(levelNum);
  for (int row = 1; row <= record.numRows; ++row) {
    // Dummy columns follow the real ones: with 10 columns and 2 dummy columns this runs from 1 to
    // 12.
    for (int column = 1; column <= record.numColumns + record.dummyColumns; ++column) {
      const Cell cell{row, column, levelNum};
      if (const GridCell* entries = gridCellAt(record.grid, cell)) {
        for (const ElementEntry& entry : *entries) createMyBlock(entry, cell);
      } else {
        logOf(level_).debug("ERROR: B.createMyBlock-->Element is unknown! Level:", levelNum, ", Row:", row,
                            ", Col:", column);
      }
    }
  }

  // Each fan is handed the whole list, so this has to wait until the grid is complete.
  const std::vector<Ref<FanBlock>>& fans = level_.levelGr(levelNum).antigravityBlocks;
  for (const Ref<FanBlock>& fan : fans) fan->fixGraphic(fans);
}

void Blocks::loadBubbles() {
  for (const BubbleEntry& bubble : level_.services().profiles.bubbles(level_.activeChapterNum)) {
    if (!isLoaded(level_, bubble.levelNum)) continue;
    // A bubble without a type is logged but still built, as a star.
    if (!bubble.bubbleType) {
      logOf(level_).debug(
          "WARNING: In b_bubble, bubbleType is nil. Check the possible_sweets table in the level file.");
    }
    createMyBlock({.bl = BlockName::bubble, .bubbleType = bubble.bubbleType.value_or(BubbleKind::star)},
                  {bubble.row, bubble.column, bubble.levelNum});
  }
}

void Blocks::loadOrnamentsCustomPos(const std::vector<PlacedOrnament>& ornaments) {
  for (const PlacedOrnament& ornament : ornaments) {
    if (isLoaded(level_, ornament.cell.levelNum)) createMyBlock(ornament.entry, ornament.cell);
  }
}

}  // namespace bw
