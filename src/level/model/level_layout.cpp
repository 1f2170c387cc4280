/*
 * Places a level in the chapter's plane and settles what depends on its neighbours. The start
 * point comes from the record before, so levels have to be handled in ascending order. The camera
 * edge and the right to dummy columns come from the record after, whose side, offset and isRunner
 * must therefore be filled in already, even if its grid is not. Faults go to the report and the
 * work carries on.
 */
#include <algorithm>

#include "level/model/level_record.h"

namespace bw {
namespace {

// The start point is a top-left corner and y grows downwards. A level on the left or top therefore
// steps back by its own size, while one on the right or below steps on by the previous level's
// size. With the previous level at x = 0, a nine-column level on its left starts at -9 *
// kCellSize. A missing side counts as bottom.
Vec2 startPointAfter(const LevelRecord& previous, const LevelRecord& level) {
  const Vec2 from = previous.startPoint;
  const double shift = level.offset * kCellSize;
  if (level.side == Side::left) return {from.x - level.numColumns * kCellSize, from.y + shift};
  if (level.side == Side::right) return {from.x + previous.numColumns * kCellSize, from.y + shift};
  if (level.side == Side::top) return {from.x + shift, from.y - level.numRows * kCellSize};
  return {from.x + shift, from.y + previous.numRows * kCellSize};
}

struct CameraEdge {
  Side pinX = Side::right;
  bool allowsDummyColumns = false;
};

// The camera keeps the edge towards the next level free, so that a wide screen shows where the way goes on. Where
// the way goes down, dummy columns fill the spare width instead.
CameraEdge cameraEdgeOf(const std::vector<LevelRecord>& levels, int levelNum) {
  const LevelRecord& level = levels[levelNum - 1];
  const bool isFirst = levelNum == 1;
  // The last level must return here, because levels[levelNum] below is the next level: numbers
  // start at 1, indices at 0.
  if (levelNum == std::ssize(levels))
    return isFirst ? CameraEdge{Side::left, true} : CameraEdge{Side::right, level.isRunner};

  const LevelRecord& next = levels[levelNum];
  // The first matching test decides. From here on, dummy columns are refused where a neighbour
  // lies on the right, since they begin at endPoint, just where that neighbour stands.
  if (!isFirst && level.side == Side::right) return {Side::left, next.side != Side::right};
  if (next.side == Side::left) return {Side::right, false};
  if (!isFirst && level.side == Side::left) return {level.isRunner ? Side::left : Side::right, false};
  if (next.side == Side::right) return {Side::left, false};

  // Such a runner takes over the puzzle's edge, so the view need not shift sideways between the
  // two. The recursion is one call deep at most, as this flag is false for a puzzle.
  const bool leadsStraightIntoPuzzle = !isFirst && level.isRunner && !next.isRunner && next.offset == 0;
  return {leadsStraightIntoPuzzle ? cameraEdgeOf(levels, levelNum + 1).pinX : Side::left, true};
}

void limitDummyColumns(LevelRecord& level, bool allowed, const FaultReport& report) {
  if (level.dummyColumns == 0) return;
  if (!allowed) {
    report("needs no dummy columns");
    level.dummyColumns = 0;
  } else if (level.dummyColumns > kMaxDummyColumns) {
    report("has too many dummy columns");
    level.dummyColumns = kMaxDummyColumns;
  } else if (!level.isRunner && !level.isEmpty && level.dummyColumns < kMaxDummyColumns) {
    // Only reported: the count stays as designed.
    report("is a puzzle with too few dummy columns");
  }
}

void addGooMonsterTops(LevelRecord& level, const FaultReport& report) {
  Grid& grid = level.grid;
  // Bounded by the grid as well as by the declared size, because a faulty grid is kept and may be
  // smaller.
  for (int row = 0; row < std::min<int>(level.numRows, std::ssize(grid)); ++row) {
    for (int column = 0; column < std::min<int>(level.numColumns, std::ssize(grid[row])); ++column) {
      const GridCell& cell = grid[row][column];
      if (std::ranges::find(cell, BlockName::gooMonster, &ElementEntry::bl) == cell.end()) continue;
      if (row == 0 || column >= std::ssize(grid[row - 1])) {
        report("has a goo monster with no cell above it");
      } else {
        GridCell& above = grid[row - 1][column];
        // Air is no block, so the blocker takes its place.
        if (above.size() == 1 && above.front().bl == BlockName::air) above.clear();
        // The row above has been walked already, so the new entry is not visited. A second run
        // over the same grid would add a second blocker.
        above.push_back({.bl = BlockName::gooMonsterTop});
      }
    }
  }
}

}  // namespace

void validateLevelDataOnCreation(std::vector<LevelRecord>& levels, int levelNum, const FaultReport& report) {
  const FaultReport warn = [&](const std::string& what) {
    report("WARNING: level " + std::to_string(levelNum) + " " + what);
  };
  LevelRecord& level = levels[levelNum - 1];
  level.startPoint = levelNum == 1 ? Vec2{} : startPointAfter(levels[levelNum - 2], level);
  level.endPoint = {level.startPoint.x + level.numColumns * kCellSize, level.startPoint.y + level.numRows * kCellSize};

  const CameraEdge edge = cameraEdgeOf(levels, levelNum);
  level.pinX = edge.pinX;
  limitDummyColumns(level, edge.allowsDummyColumns, warn);
  if (!level.isRunner && !level.isEmpty) addGooMonsterTops(level, warn);
}

}  // namespace bw
