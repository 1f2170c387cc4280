#pragma once

#include <vector>

#include "foundation/profiles/chapter_totals.h"
#include "foundation/types/puzzle_id.h"
#include "platform/core/log.h"

namespace bw {

// Which levels of each chapter are puzzles, in both difficulties: all that is needed to count and number them. A
// level number counts every level of a chapter, a puzzle number only its puzzles; both count from 1.
class ChapterIndex {
 public:
  // For each level of a chapter, in order, whether it is a runner.
  using Chapter = std::vector<bool>;

  ChapterIndex() = default;
  // `bubbles` holds the number of bubbles that each chapter places; a chapter without places none.
  explicit ChapterIndex(PerMode<std::vector<Chapter>> chapters, PerMode<std::vector<int>> bubbles = {})
      : chapters_(std::move(chapters)), bubbles_(std::move(bubbles)) {}
  // Reads every level table, without grids.
  static ChapterIndex read(Log& log);

  const std::vector<Chapter>& getChaptersIndex(Difficulty mode) const { return chapters_[mode]; }
  int getTotalChapters(Difficulty mode) const { return static_cast<int>(chapters_[mode].size()); }
  // For a chapter that is not in the index these give a plausible 10 and 12.
  int getTotalPuzzles(Difficulty mode, int chapterNum) const;
  int getTotalLevels(Difficulty mode, int chapterNum) const;
  ChapterTotals totals() const;

  // 1 when there is no such puzzle.
  int levelFromPuzzleNum(Difficulty mode, PuzzleId puzzle) const;
  // 0 for a runner, and for a level that does not exist. These two give 1 while the mode has no index.
  int puzzleFromLevelNum(Difficulty mode, int chapterNum, int levelNum) const;
  // The first puzzle level at or after this one, else the last before it, else 0.
  int nearestPuzzleLevel(Difficulty mode, int chapterNum, int levelNum) const;

 private:
  // The numbers of a chapter's puzzle levels.
  std::vector<int> puzzleLevels(Difficulty mode, int chapterNum) const;
  bool has(Difficulty mode, int chapterNum) const { return chapterNum >= 1 && chapterNum <= getTotalChapters(mode); }

  PerMode<std::vector<Chapter>> chapters_;
  PerMode<std::vector<int>> bubbles_;
};

}  // namespace bw
