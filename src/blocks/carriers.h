#pragma once

#include <cmath>

#include "level/model/block_queries.h"

namespace bw {

// The movable blocks of the row below that lie within `reach` of the block sideways. There are none for a block in
// the first or the last column, where the search would leave the grid.
inline BlockList carriersOf(const Block& block, double reach) {
  const Cell cell = block.cell;
  const CellRange below{cell.levelNum, {cell.row + 1}, {cell.column - 1, cell.column + 1}};
  BlockList carriers = getMovableBlocks(block.level(), {.cells = below});
  std::erase_if(carriers, [&](const Block* carrier) { return std::abs(carrier->x - block.x) > reach; });
  return carriers;
}

}  // namespace bw
