#pragma once

#include <optional>

#include "level/model/cell_tests.h"

// Finds blocks by their cells and by their bounds. Every list is in matrix order: row by row from the top, each from
// the left, each cell in the order of entry. A level without a matrix has no blocks.

namespace bw {

// Rows or columns, both bounds included: {3} is the third alone.
struct Span {
  int first = 0;
  int last = first;

  constexpr bool holds(int value) const { return value >= first && value <= last; }
};

struct CellRange {
  int levelNum = 0;
  Span rows{1, kMaxRows};
  Span columns{1, kMaxColumns};
};

constexpr CellRange cellRange(Cell cell) {
  return {cell.levelNum, {cell.row}, {cell.column}};
}

struct MovableQuery {
  CellRange cells;
  bool excludeInPortal = true;
  bool excludeAuto = false;
  // Clamps the range into the level. Without this, a range that leaves the matrix finds nothing at all.
  bool correctCells = false;
  Exclusions exclude;
};

// A span given in reverse is turned round.
BlockList getMovableBlocks(const CommonLevel& level, const MovableQuery& query = {});
BlockList getMovableBlockByName(const CommonLevel& level, BlockName name, const MovableQuery& query = {});
BlockList getAllDynamicBlocks(const CommonLevel& level, int levelNum = 0);
BlockList getAllBlocksWithTargetName(const CommonLevel& level, BlockName name, int levelNum = 0,
                                     bool excludeInPortal = false);

// The first block of a level that has the role, or null.
template <class Role>
Role* findBlock(const CommonLevel& level, int levelNum = 0) {
  return CellStack{getAllDynamicBlocks(level, levelNum)}.first<Role>();
}

// The blocks of that name whose cell lies in the range, which may reach beyond the level. None is in a portal.
BlockList getBlocksAtRegion(const CommonLevel& level, BlockName name, const CellRange& cells);
bool isBlockAtRegion(const CommonLevel& level, BlockName name, const CellRange& cells);
bool isCharAtRegion(const CommonLevel& level, const CellRange& cells);

// Where a block's cell lies from the character's. The "same" forms include the character's own column or row.
enum class Relation { left, sameLeft, right, sameRight, above, sameAbove, below, sameBelow, sameRow, sameColumn };

struct RelationQuery {
  Relation dir = Relation::sameRow;
  std::optional<Relation> dir2;
  int levelNum = 0;
  std::optional<BlockName> name;  // by default every movable block but the character
  std::optional<BlockName> excludeName;
  bool excludeAuto = false;
};

int countBlocksPosRelToChar(const CommonLevel& level, const RelationQuery& query);
bool isBlockPosRelToChar(const CommonLevel& level, const RelationQuery& query);

// Whether the block reaches more than `flex` units into the cell on both axes.
bool blockHasPixelsInCell(const Block& block, Cell cell, double flex = 0);

struct Embedding {
  std::optional<Cell> cell;      // by default the block's own
  double flex = 0;               // the overhang allowed on each side
  std::optional<Axis> embedDir;  // by default both
};

bool blockEmbeddedInCell(const Block& block, const Embedding& embedding = {});

// Whether the cell is passable and no movable block reaches more than `flex` into it.
bool noPixelsInsideCell(const CommonLevel& level, Cell cell, double flex = 0, const CellTest& test = {});

struct PixelQuery {
  double flex = 0;
  bool activePhysics = false;           // only those with a body for the asker
  bool dynamicBody = false;             // only those with an active dynamic body
  std::optional<BlockName> targetName;  // takes the place of the exclusions
  bool excludeAuto = false;
  const Block* asker = nullptr;
  Exclusions exclude;
};

BlockList movableBlocksWithPixelsInsideCell(const CommonLevel& level, Cell cell, const PixelQuery& query = {});
// Whether a movable block whose body is static for the moment reaches into the cell.
bool movableStaticTouchingCell(const CommonLevel& level, Cell cell, const Block* asker = nullptr);

}  // namespace bw
