#pragma once

#include <array>
#include <vector>

#include "level/model/block.h"

namespace bw {

// Which blocks stand in each cell of one loaded level, in the order they entered. It always has the size of a
// puzzle; dummy columns never enter it.
class Matrix {
 public:
  int levelNum = 0;  // 0 while it holds no level
  // Taken out of play, and kept so that a reset can bring them back.
  std::vector<Ref<Block>> inactiveBlocks;

  static constexpr bool holds(Cell cell) {
    return cell.row >= 1 && cell.row <= kMaxRows && cell.column >= 1 && cell.column <= kMaxColumns;
  }

  // None for air, and for a cell outside the matrix.
  BlockList blocksAt(Cell cell) const;
  // The live list of a cell that the matrix holds, for a walk that is to follow changes.
  const std::vector<Ref<Block>>& stackAt(Cell cell) const { return cells_[indexOf(cell)]; }
  // Row by row from the top, each from the left.
  BlockList allBlocks() const;

  // Both go by the block's own cell. add() tells whether the matrix has that cell.
  bool add(Block& block);
  void remove(const Block& block);

 private:
  static constexpr int indexOf(Cell cell) { return (cell.row - 1) * kMaxColumns + cell.column - 1; }

  std::array<std::vector<Ref<Block>>, kMaxRows * kMaxColumns> cells_;
};

// Those that have not been removed.
template <class T>
void appendLive(BlockList& list, const std::vector<Ref<T>>& blocks) {
  for (const Ref<T>& block : blocks) {
    if (block) list.push_back(block.get());
  }
}

}  // namespace bw
