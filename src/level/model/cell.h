#pragma once

#include "foundation/settings.h"

namespace bw {

// The side of a grid cell in content units, and half of it.
inline constexpr double kCellSize = 220;
inline constexpr double kHalfCell = kCellSize / 2;

// The size of every matrix and puzzle, and the most that a runner may have.
inline constexpr int kMaxRows = Settings::maxRows;
inline constexpr int kMaxColumns = Settings::maxColumns;

// Columns of scenery that a level may keep to the right of its own.
inline constexpr int kMaxDummyColumns = 4;

enum class Side { left, right, top, bottom };

constexpr bool isSideways(Side side) {
  return side == Side::left || side == Side::right;
}

constexpr Side opposite(Side side) {
  switch (side) {
    case Side::left: return Side::right;
    case Side::right: return Side::left;
    case Side::top: return Side::bottom;
    case Side::bottom: break;
  }
  return Side::top;
}

// A grid address. Rows count from 1 at the top and columns from 1 at the left. A query reads level 0 as the
// active level.
struct Cell {
  int row = 0;
  int column = 0;
  int levelNum = 0;

  bool operator==(const Cell&) const = default;

  // Compares row and column only.
  constexpr bool samePlace(const Cell& other) const { return row == other.row && column == other.column; }

  constexpr Cell beside(Side side) const {
    switch (side) {
      case Side::left: return {row, column - 1, levelNum};
      case Side::right: return {row, column + 1, levelNum};
      case Side::top: return {row - 1, column, levelNum};
      case Side::bottom: break;
    }
    return {row + 1, column, levelNum};
  }
};

}  // namespace bw
