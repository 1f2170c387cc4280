#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/types/bubble_entry.h"
#include "foundation/types/difficulty.h"
#include "level/model/cell.h"
#include "level/model/element_entry.h"

namespace bw {

// The entries of one cell, in the order they are created; none for air.
using GridCell = std::vector<ElementEntry>;
// Rows from the top, each with its cells from the left, dummy columns included.
using Grid = std::vector<std::vector<GridCell>>;

// What a design says about a level beside its grid. The level model derives the rest.
struct LevelProperties {
  Cell charInitCell{3, 3};
  Side side = Side::bottom;  // where the level is attached to the one before
  bool isRunner = false;
  std::optional<int> numColumns;  // runners only; above nine, the rest are dummy columns
  std::optional<int> numRows;     // runners only
  int offset = 0;                 // shift in cells along the shared edge
};

// One level as designed.
struct LevelTable {
  LevelProperties properties;
  Grid grid;  // empty when it was not asked for
};

// A picture of the chapter's sheet in the structures layer behind the levels, placed from a level's start point.
struct BackItem {
  int levelNum = 0;
  std::string sid;
  double x = 0;
  double y = 0;
};

// An ornament placed beside the grids: the entry of its code with its own overrides applied.
struct PlacedOrnament {
  Cell cell;
  ElementEntry entry;
};

// One chapter in one difficulty.
struct ChapterTable {
  std::vector<LevelTable> levels;  // a level's number is its place here, from 1
  std::vector<BubbleEntry> possibleSweets;
  std::vector<BackItem> backLevel1;
  std::vector<PlacedOrnament> ornamentsCustomPos;
};

// What is asked of the level tables.
struct TableRequest {
  int chapterNum = 1;
  Difficulty difficultyMode = Difficulty::easy;
  std::optional<int> firstGridLevel;  // grids are built from this level on; absent builds none
  bool lowResolution = false;         // the "-x05" image set is in use
};

}  // namespace bw
