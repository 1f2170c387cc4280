#pragma once

namespace bw {

// Names a puzzle. `level` counts only the puzzle levels of the chapter, not its runners; both count from 1.
struct PuzzleId {
  int chapter = 1;
  int level = 1;

  bool operator==(const PuzzleId&) const = default;
};

}  // namespace bw
