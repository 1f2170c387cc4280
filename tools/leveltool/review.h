#pragma once

#include <string>
#include <vector>

#include "leveltool/move.h"

namespace bw::leveltool {

// What the solver makes of one level.
struct LevelReview {
  int levelNum = 0;
  int puzzleNum = 0;           // 0 for a runner
  std::vector<Move> solution;  // the fewest careful moves: from a puzzle's start cell, or from a runner's way in
  bool walkable = false;       // the character alone gets through, if need be by bold moves
  int idle = 0;                // pieces and creatures that the solution neither moves nor uses
  std::vector<std::string> faults;
};

// Follows the character through a whole design and judges every level.
std::vector<LevelReview> review(const Design& design);

// The design's text with the solver's moves in each level whose own are missing or no longer get through.
std::string annotate(std::string_view text);

}  // namespace bw::leveltool
