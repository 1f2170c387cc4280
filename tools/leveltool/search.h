#pragma once

#include <optional>
#include <vector>

#include "leveltool/rules.h"

namespace bw::leveltool {

enum class Movers { all, characterOnly };

// The fewest moves that take the character through the level; nothing if there is no way.
std::optional<std::vector<Step>> shortestWay(const Board& board, const State& start, Caution caution,
                                             Movers movers = Movers::all);

// What can become of a level when every bold move is tried.
struct Survey {
  std::vector<Cell> exits;     // the cells from which the character goes on
  std::optional<Move> leak;    // a move by which something leaves the level where it should not
  std::optional<Cell> trap;    // where the character stands when it can no longer get through
  CellSet bubblesInReach = 0;  // on ways that still get through
};

Survey survey(const Board& board, const Step& arrival);

// Movable pieces and creatures that a way through neither moves nor uses.
int countIdle(const Board& board, const std::vector<Step>& way);

}  // namespace bw::leveltool
