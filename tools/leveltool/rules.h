#pragma once

#include <optional>
#include <vector>

#include "leveltool/move.h"
#include "leveltool/position.h"

namespace bw::leveltool {

// A move and what comes of it.
struct Step {
  Move move;
  int piece = 0;  // its place in State::pieces, or -1 for a lever
  State after;
  Trace trace;
};

// The level at rest, after the character has been let go in `cell`.
Step letGoIn(const Board& board, Cell cell);

// The level at rest as the map or the reset button starts it.
State startState(const Board& board);

// Replaces `steps` with every move there is in `state`, the shorter of two drags first.
void listSteps(const Board& board, const State& state, Caution caution, std::vector<Step>& steps);

// Makes careful moves one after another. Throws DesignError at the first that is not one.
std::vector<Step> playOut(const Board& board, State state, const std::vector<Move>& moves);

}  // namespace bw::leveltool
