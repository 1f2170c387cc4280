/*
 * Turns a designed level into a LevelRecord, putting the maximum in place of sizes that cannot be
 * used. Sizes are settled first, because the grid is then measured against them to count the dummy
 * columns. The gate is searched last, and only in a puzzle.
 */
#include <algorithm>
#include <utility>

#include "level/model/level_record.h"

namespace bw {
namespace {

constexpr int kMinRunnerColumns = 4;

int runnerRows(std::optional<int> given, const FaultReport& report) {
  if (!given) return kMaxRows;
  if (*given >= 1 && *given <= kMaxRows) return *given;
  report("a runner cannot have " + std::to_string(*given) + " rows");
  return kMaxRows;
}

// Designs give the whole width of a wide runner; what lies beyond the ninth column becomes dummy columns.
int runnerColumns(std::optional<int> given, const FaultReport& report) {
  if (!given) return kMaxColumns;
  if (*given > kMaxColumns + kMaxDummyColumns) report("a runner cannot have " + std::to_string(*given) + " columns");
  // Only widths from kMinRunnerColumns to kMaxColumns are taken as given: 7 stays 7, while 3 and
  // 11 both become 9.
  return *given >= kMinRunnerColumns && *given <= kMaxColumns ? *given : kMaxColumns;
}

int countDummyColumns(const LevelRecord& level, const FaultReport& report) {
  if (std::ssize(level.grid) != level.numRows) {
    report("the grid should have " + std::to_string(level.numRows) + " rows");
    return 0;
  }
  // front() needs a row. The row count has just been matched to numRows, which is at least 1 for a
  // runner and kMaxRows for a puzzle.
  const int width = static_cast<int>(level.grid.front().size());
  if (std::ranges::any_of(level.grid, [width](const auto& row) { return std::ssize(row) != width; })) {
    report("the rows differ in length");
    return 0;
  }
  if (width < level.numColumns) report("the grid should have " + std::to_string(level.numColumns) + " columns");
  // Counted from kMaxColumns, not from the level's own width: a grid 11 wide gives 2, and one 7
  // wide gives 0.
  return std::max(0, width - kMaxColumns);
}

// Of several gates the last one met counts, and a gate alone in its cell ends the search of its row.
std::optional<Cell> findExitCell(const Grid& grid, int levelNum) {
  std::optional<Cell> exit;
  // Rows and columns count from 1, as Matrix::holds expects, hence the - 1 on each index.
  for (int row = 1; row <= std::ssize(grid); ++row) {
    for (int column = 1; column <= std::ssize(grid[row - 1]); ++column) {
      const GridCell& cell = grid[row - 1][column - 1];
      if (std::ranges::find(cell, BlockName::gate, &ElementEntry::bl) == cell.end()) continue;
      exit = Cell{row, column, levelNum};
      if (cell.size() == 1) break;
    }
  }
  return exit;
}

}  // namespace

LevelRecord setLevelProperties(LevelTable table, LevelContext context, const FaultReport& report) {
  const FaultReport fault = [&](const std::string& what) {
    report("ERROR: level " + std::to_string(context.levelNum) + ": " + what);
  };
  const LevelProperties& given = table.properties;
  LevelRecord level{
      .isRunner = given.isRunner,
      .side = given.side,
      .offset = given.offset,
      .numRows = given.isRunner ? runnerRows(given.numRows, fault) : kMaxRows,
      .numColumns = given.isRunner ? runnerColumns(given.numColumns, fault) : kMaxColumns,
      .charInitCell = {given.charInitCell.row, given.charInitCell.column, context.levelNum},
      .isEmpty = !context.willLoad,
      .onlyForBoundaries = context.onlyForBoundaries,
  };
  // The size, side and offset are filled in even so, because the level still has to be placed and
  // its neighbours' places and camera edges are derived from them.
  if (level.isEmpty) return level;

  // Has to come before the two steps below, which read the grid from the record.
  level.grid = std::move(table.grid);
  level.dummyColumns = countDummyColumns(level, fault);
  if (!level.isRunner) {
    level.exitCell = findExitCell(level.grid, context.levelNum);
    if (!level.exitCell) fault("the puzzle has no gate");
  }
  return level;
}

}  // namespace bw
