#pragma once

#include <optional>

#include "level/model/block.h"

namespace bw {

class Borders;

// Keeps the matrices in step with the physics: finds the cell that a movable block is in, tells everyone concerned
// when that changes, and watches the block for holes and for starting and stopping.
class CellTracker {
 public:
  // `stepToNextLevel` runs when the character has crossed into the next level.
  CellTracker(CommonLevel& level, Borders& borders, Callback stepToNextLevel);

  // False when the block has got out of the character's level, which calls for a reset.
  bool checkMovable(Block& block);

 private:
  std::optional<Cell> locate(Block& block) const;
  bool handleEscape(Block& block) const;
  void changeCell(Block& block, Cell cell);
  CellChange describeChange(Cell from, Cell to) const;

  CommonLevel& level_;
  Borders& borders_;
  Callback stepToNextLevel_;
};

}  // namespace bw
