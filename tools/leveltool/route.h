#pragma once

#include <optional>
#include <vector>

#include "leveltool/rules.h"

namespace bw::leveltool {

// How the character comes into a level.
struct Arrival {
  Cell cell;               // the first cell in which it is free; its level is the first that a tube does not just cross
  bool rolling = false;    // it rolls in from the left by itself, which the game helps along with a push
  std::vector<Cell> tube;  // the pieces ridden on the way
};

// Follows the character on from the cell by which it leaves a level (a gate, or a runner's last cell), through any
// tube. Throws DesignError where the way is cut off.
Arrival arrivalAfter(const Design& design, Cell exit);

// The play in one level.
struct Leg {
  int levelNum = 0;
  Board board;
  State start;              // at rest, before the first step
  std::vector<Step> steps;  // none where the character just falls through
};

// The moves that a design stores for a puzzle, played from its start cell. Throws DesignError if they do not get
// through.
Leg storedLeg(const Design& design, int levelNum);

// The moves that a design stores, played from level 1 to the UFO. There is no leg for a level that the character
// only crosses in a tube. Where it comes to rest beside a puzzle's start cell, the leg begins with the drag there.
// Throws DesignError.
std::vector<Leg> storedRoute(const Design& design);

// The drag that takes the character from where it arrives to where the puzzle's moves start: none if it is there.
// Throws DesignError if the level would not be as the reset button leaves it.
std::vector<Move> approach(const Board& board, const State& arrived);

}  // namespace bw::leveltool
