#pragma once

#include <vector>

#include "foundation/types/difficulty.h"

namespace bw {

// How long one chapter is in one mode.
struct ChapterSize {
  int puzzles = 0;
  int levels = 0;   // Puzzles and runners together.
  int bubbles = 0;  // As many as its design places, each in a cell of its own.
};

// The sizes of the chapters of each mode, first chapter first: all that the profiles need to know of the levels.
using ChapterTotals = PerMode<std::vector<ChapterSize>>;

}  // namespace bw
