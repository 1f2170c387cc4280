/*
 * Answers questions about where blocks are, in two ways: by the cell that a block is filed under,
 * and by how far its bounds reach into a cell. The lists start either from a walk over a range of
 * matrix cells or from all blocks of a level, and are then filtered down. The tests by bounds
 * build on these lists and measure the blocks they return. Nothing here changes a block or keeps
 * state between calls.
 */
#include "level/model/block_queries.h"

#include <algorithm>
#include <cmath>

#include "level/model/avatar.h"
#include "level/model/common_level.h"

namespace bw {
namespace {

template <class Test>
BlockList keep(BlockList blocks, Test passes) {
  // Erasing in place keeps the order of the blocks that remain.
  std::erase_if(blocks, [&passes](const Block* block) { return !passes(*block); });
  return blocks;
}

BlockList blocksOf(const CommonLevel& level, int levelNum) {
  const Matrix* matrix = level.getMatrixFromLevel(levelNum);
  return matrix ? matrix->allBlocks() : BlockList{};
}

Span ordered(Span span) {
  return {std::min(span.first, span.last), std::max(span.first, span.last)};
}

// A span wholly outside shrinks to the nearest edge instead of vanishing: with 8 rows, {9, 10}
// becomes {8, 8}. The count must be at least 1, as std::clamp needs ordered limits.
Span clamped(Span span, int count) {
  return {std::clamp(span.first, 1, count), std::clamp(span.last, 1, count)};
}

// Compares rows and columns only, not level numbers. Rows grow downwards, so a block above has the
// smaller row.
bool holds(Relation relation, Cell block, Cell character) {
  switch (relation) {
    case Relation::left: return block.column < character.column;
    case Relation::sameLeft: return block.column <= character.column;
    case Relation::right: return block.column > character.column;
    case Relation::sameRight: return block.column >= character.column;
    case Relation::above: return block.row < character.row;
    case Relation::sameAbove: return block.row <= character.row;
    case Relation::below: return block.row > character.row;
    case Relation::sameBelow: return block.row >= character.row;
    case Relation::sameRow: return block.row == character.row;
    case Relation::sameColumn: break;
  }
  return block.column == character.column;
}

}  // namespace

BlockList getMovableBlocks(const CommonLevel& level, const MovableQuery& query) {
  const Matrix* matrix = level.getMatrixFromLevel(query.cells.levelNum);
  if (!matrix) return {};
  Span rows = ordered(query.cells.rows);
  Span columns = ordered(query.cells.columns);
  if (query.correctCells) {
    const LevelRecord& record = level.getLevel(query.cells.levelNum);
    rows = clamped(rows, record.numRows);
    columns = clamped(columns, record.numColumns);
  }
  // The spans are in ascending order by now, so checking two opposite corners covers every cell
  // between them.
  if (!Matrix::holds({rows.first, columns.first}) || !Matrix::holds({rows.last, columns.last})) return {};

  BlockList found;
  for (int row = rows.first; row <= rows.last; ++row) {
    for (int column = columns.first; column <= columns.last; ++column) {
      for (Block* block : matrix->blocksAt({row, column})) {
        if (!block->movable || query.exclude.covers(*block)) continue;
        if ((query.excludeAuto && block->isMovableAuto()) || (query.excludeInPortal && block->inPortal)) continue;
        found.push_back(block);
      }
    }
  }
  return found;
}

// The query's own filters still apply, so a block of that name without `movable` is not found.
BlockList getMovableBlockByName(const CommonLevel& level, BlockName name, const MovableQuery& query) {
  return keep(getMovableBlocks(level, query), [name](const Block& block) { return block.is(name); });
}

BlockList getAllDynamicBlocks(const CommonLevel& level, int levelNum) {
  return keep(blocksOf(level, levelNum), [](const Block& block) { return block.isDynamic; });
}

BlockList getAllBlocksWithTargetName(const CommonLevel& level, BlockName name, int levelNum, bool excludeInPortal) {
  return keep(blocksOf(level, levelNum),
              [&](const Block& block) { return block.is(name) && !(excludeInPortal && block.inPortal); });
}

// Compares each block's stored cell with the range instead of walking the matrix. Spans are not
// put in order here: {5, 3} matches nothing.
BlockList getBlocksAtRegion(const CommonLevel& level, BlockName name, const CellRange& cells) {
  return keep(getAllBlocksWithTargetName(level, name, cells.levelNum, true), [&cells](const Block& block) {
    return cells.rows.holds(block.cell.row) && cells.columns.holds(block.cell.column);
  });
}

bool isBlockAtRegion(const CommonLevel& level, BlockName name, const CellRange& cells) {
  return !getBlocksAtRegion(level, name, cells).empty();
}

bool isCharAtRegion(const CommonLevel& level, const CellRange& cells) {
  return isBlockAtRegion(level, BlockName::character, cells);
}

int countBlocksPosRelToChar(const CommonLevel& level, const RelationQuery& query) {
  MovableQuery others{
      .cells = {query.levelNum}, .excludeAuto = query.excludeAuto, .exclude = {.names = {BlockName::character}}};
  if (query.excludeName) others.exclude.names.push_back(*query.excludeName);
  // A given name replaces the movable query: `excludeName` and `excludeAuto` then have no effect,
  // and blocks without `movable` count too.
  const BlockList candidates = query.name ? getAllBlocksWithTargetName(level, *query.name, query.levelNum, true)
                                          : getMovableBlocks(level, others);

  const Cell character = level.getCharGr().cell;
  return static_cast<int>(std::ranges::count_if(candidates, [&](const Block* block) {
    // Both relations must hold. With the character at row 5, column 3, `above` and `sameColumn`
    // count a block at row 2, column 3.
    return holds(query.dir, block->cell, character) && (!query.dir2 || holds(*query.dir2, block->cell, character));
  }));
}

bool isBlockPosRelToChar(const CommonLevel& level, const RelationQuery& query) {
  return countBlocksPosRelToChar(level, query) > 0;
}

bool blockHasPixelsInCell(const Block& block, Cell cell, double flex) {
  if (block.inPortal) return false;
  const Vec2 centre = block.level().cellToXY(cell);
  const Bounds bounds = block.level().contentBounds(block);
  // The block's position decides which edge is measured. For a cell with its middle at 330 and a
  // flex of 10, the reach is 100, so a block at 200 counts once its right edge passes 230. An edge
  // exactly at the limit does not count.
  const auto reachesIn = [reach = kHalfCell - flex](double position, double min, double max, double middle) {
    return position <= middle ? max > middle - reach : min < middle + reach;
  };
  return reachesIn(block.x, bounds.xMin, bounds.xMax, centre.x) &&
         reachesIn(block.y, bounds.yMin, bounds.yMax, centre.y);
}

bool blockEmbeddedInCell(const Block& block, const Embedding& embedding) {
  constexpr double kCharacterTolerance = 28;
  if (!block.isLive()) return false;
  const Vec2 centre = block.level().cellToXY(embedding.cell.value_or(block.cell));
  const Bounds bounds = block.level().contentBounds(block);
  // The character is judged by its position alone, so its bounds and `flex` play no part. Other
  // blocks need both edges within the reach, limits included: a flex of 5 allows 115 units either
  // side of the middle.
  const auto liesInside = [&block, reach = kHalfCell + embedding.flex](double position, double min, double max,
                                                                       double middle) {
    if (block.isCharacter()) return std::abs(position - middle) < kCharacterTolerance;
    return min >= middle - reach && max <= middle + reach;
  };
  // `embedDir` names the one axis to test, and the other then passes unmeasured.
  return (embedding.embedDir == Axis::y || liesInside(block.x, bounds.xMin, bounds.xMax, centre.x)) &&
         (embedding.embedDir == Axis::x || liesInside(block.y, bounds.yMin, bounds.yMax, centre.y));
}

bool noPixelsInsideCell(const CommonLevel& level, Cell cell, double flex, const CellTest& test) {
  // A cell outside the matrix counts as clear.
  if (!Matrix::holds(cell)) return true;
  return canGoThrough(level, cell, test) && movableBlocksWithPixelsInsideCell(level, cell, {.flex = flex}).empty();
}

BlockList movableBlocksWithPixelsInsideCell(const CommonLevel& level, Cell cell, const PixelQuery& query) {
  if (!Matrix::holds(cell)) return {};
  // Searches the whole level because a block may reach into this cell while it is filed under
  // another.
  const CellRange wholeLevel{cell.levelNum};
  BlockList candidates =
      query.targetName
          ? getMovableBlockByName(level, *query.targetName, {.cells = wholeLevel})
          : getMovableBlocks(level, {.cells = wholeLevel, .excludeAuto = query.excludeAuto, .exclude = query.exclude});
  return keep(std::move(candidates), [&](const Block& block) {
    return (!query.activePhysics || blockHasActiveBody(block, query.asker)) &&
           (!query.dynamicBody || blockHasActiveBody(block, query.asker, BodyType::dynamicBody)) &&
           blockHasPixelsInCell(block, cell, query.flex);
  });
}

bool movableStaticTouchingCell(const CommonLevel& level, Cell cell, const Block* asker) {
  constexpr double kFlex = 2;
  // Looks at the cell and its eight neighbours. For a cell in row 1 the rows are {0, 2}, which
  // `correctCells` turns into {1, 2}; without it the search would find nothing along the level's
  // edge.
  const CellRange around{cell.levelNum, {cell.row - 1, cell.row + 1}, {cell.column - 1, cell.column + 1}};
  return std::ranges::any_of(getMovableBlocks(level, {.cells = around, .correctCells = true}), [&](const Block* block) {
    return blockHasActiveBody(*block, asker, BodyType::staticBody) && blockHasPixelsInCell(*block, cell, kFlex);
  });
}

}  // namespace bw
