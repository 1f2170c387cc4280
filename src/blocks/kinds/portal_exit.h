#pragma once

#include "level/model/block.h"

// How the exit of a portal keeps its cell free for the block that is on its way.

namespace bw {

// An invisible wall in the exit's cell.
class ExitWall {
 public:
  explicit ExitWall(const Block& exit) : exit_(exit) {}

  bool isUp() const { return static_cast<bool>(wall_); }
  // As large as fits between the blocks around, or not at all.
  void reserve(const Block& traveller);
  // Swells from the middle to the whole cell, easing aside what reaches into it. A wall that is nearly whole stays.
  void grow();
  void release();

 private:
  void build(double side);
  void growFrom(std::size_t step);

  const Block& exit_;
  Ref<Node> wall_;
};

// Whether the traveller can come out: nothing lies in the exit's cell or reaches far into it.
bool isExitClear(const Block& exit, const Block& traveller);

// Nudges the blocks that reach into the exit's cell away from it, to a side that has room.
void clearExit(const Block& exit, const Block& traveller);

}  // namespace bw
