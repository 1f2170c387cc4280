#pragma once

#include <cstdint>
#include <iterator>

#include "content/design.h"

namespace bw {

// Chance that depends only on a level's map and a cell, so that a level looks the same on every visit and editing
// one level leaves the others as they were.
class Dice {
 public:
  // Throws with different `purpose` are independent of each other.
  Dice(const LevelDesign& level, Cell cell, char purpose) {
    for (const std::string& row : level.map) {
      for (const char letter : row) stir(letter);
    }
    stir(cell.row);
    stir(cell.column);
    stir(purpose);
  }

  // Both bounds are included.
  int between(int low, int high) {
    stir(low);
    return low + static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(high - low + 1));
  }

  template <typename Choices>
  auto pick(const Choices& choices) {
    return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
  }

 private:
  void stir(int value) {
    state_ = (state_ + static_cast<std::uint32_t>(value) + 1) * 0x9E3779B1U;
    state_ ^= state_ >> 15;
  }

  std::uint32_t state_ = 0;
};

}  // namespace bw
