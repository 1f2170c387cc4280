/*
 * Files blocks under the cell that each block itself names and ignores cells outside the matrix. A
 * block must be removed before its cell changes, or remove() searches the wrong stack and leaves
 * the old entry behind.
 */
#include "level/model/matrix.h"

#include <algorithm>

namespace bw {

BlockList Matrix::blocksAt(Cell cell) const {
  BlockList blocks;
  if (holds(cell)) appendLive(blocks, cells_[indexOf(cell)]);
  return blocks;
}

BlockList Matrix::allBlocks() const {
  BlockList blocks;
  for (const auto& stack : cells_) appendLive(blocks, stack);
  return blocks;
}

bool Matrix::add(Block& block) {
  if (!holds(block.cell)) return false;
  cells_[indexOf(block.cell)].emplace_back(block);
  return true;
}

void Matrix::remove(const Block& block) {
  if (!holds(block.cell)) return;
  auto& stack = cells_[indexOf(block.cell)];
  const auto found = std::ranges::find(stack, &block, &Ref<Block>::get);
  if (found != stack.end()) stack.erase(found);
}

}  // namespace bw
