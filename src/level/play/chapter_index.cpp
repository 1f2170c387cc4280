/*
 * Boils the level tables of both modes down to a runner flag per level and a bubble count per
 * chapter, and answers questions of numbering from those. Puzzle numbers are not stored: each
 * query rebuilds the ascending list of a chapter's puzzle levels, and a level's place in it, plus
 * one, is its puzzle number. Chapters, levels and puzzles count from 1 but the vectors from 0,
 * hence the shifts by one. A chapter that is not in the index yields an empty list, which the
 * queries turn into their fallbacks.
 */
#include "level/play/chapter_index.h"

#include <algorithm>

#include "content/level_tables.h"
#include "level/model/common_level.h"

namespace bw {
namespace {

constexpr int kFallbackPuzzles = 10;
constexpr int kFallbackLevels = 12;

ChapterIndex::Chapter readChapter(const ChapterTable& table, int chapterNum, Difficulty mode, Log& log) {
  ChapterIndex::Chapter runners;
  for (const LevelTable& level : table.levels) {
    const bool followsPuzzle = !runners.empty() && !runners.back();
    // A breach is only logged, and the level is still recorded by its own flag. The level is
    // pushed after the check, so size() + 1 is its number.
    if (followsPuzzle && !level.properties.isRunner && level.properties.side != Side::bottom) {
      log.debug("ERROR: level ", runners.size() + 1, " of chapter ", chapterNum, " (", toString(mode),
                ") is beside a puzzle, so it must be a runner");
    }
    runners.push_back(level.properties.isRunner);
  }
  return runners;
}

}  // namespace

ChapterIndex ChapterIndex::read(Log& log) {
  PerMode<std::vector<Chapter>> chapters;
  PerMode<std::vector<int>> bubbles;
  for (const Difficulty mode : kDifficulties) {
    for (int chapterNum = 1; chapterNum <= kNumChapters; ++chapterNum) {
      const ChapterTable table = buildTable({.chapterNum = chapterNum, .difficultyMode = mode});
      chapters[mode].push_back(readChapter(table, chapterNum, mode, log));
      bubbles[mode].push_back(static_cast<int>(table.possibleSweets.size()));
    }
  }
  return ChapterIndex(std::move(chapters), std::move(bubbles));
}

int ChapterIndex::getTotalPuzzles(Difficulty mode, int chapterNum) const {
  return has(mode, chapterNum) ? static_cast<int>(puzzleLevels(mode, chapterNum).size()) : kFallbackPuzzles;
}

int ChapterIndex::getTotalLevels(Difficulty mode, int chapterNum) const {
  return has(mode, chapterNum) ? static_cast<int>(chapters_[mode][chapterNum - 1].size()) : kFallbackLevels;
}

ChapterTotals ChapterIndex::totals() const {
  ChapterTotals totals;
  for (const Difficulty mode : kDifficulties) {
    for (int chapterNum = 1; chapterNum <= getTotalChapters(mode); ++chapterNum) {
      const std::vector<int>& bubbles = bubbles_[mode];
      // The bubble counts may be shorter than the chapters, since the constructor lets them be
      // left out.
      totals[mode].push_back({.puzzles = getTotalPuzzles(mode, chapterNum),
                              .levels = getTotalLevels(mode, chapterNum),
                              .bubbles = chapterNum <= std::ssize(bubbles) ? bubbles[chapterNum - 1] : 0});
    }
  }
  return totals;
}

int ChapterIndex::levelFromPuzzleNum(Difficulty mode, PuzzleId puzzle) const {
  const std::vector<int> levels = puzzleLevels(mode, puzzle.chapter);
  // With puzzles at levels 1, 3 and 5, puzzle 2 gives level 3, and puzzle 4 gives 1.
  return puzzle.level >= 1 && puzzle.level <= std::ssize(levels) ? levels[puzzle.level - 1] : 1;
}

int ChapterIndex::puzzleFromLevelNum(Difficulty mode, int chapterNum, int levelNum) const {
  if (chapters_[mode].empty()) return 1;
  const std::vector<int> levels = puzzleLevels(mode, chapterNum);
  const auto found = std::ranges::find(levels, levelNum);
  return found == levels.end() ? 0 : static_cast<int>(found - levels.begin()) + 1;
}

int ChapterIndex::nearestPuzzleLevel(Difficulty mode, int chapterNum, int levelNum) const {
  if (chapters_[mode].empty()) return 1;
  const std::vector<int> levels = puzzleLevels(mode, chapterNum);
  if (levels.empty()) return 0;
  // The binary search relies on the ascending order of puzzleLevels(). With puzzles at 1, 3 and 5,
  // level 4 gives 5, and level 6 falls back to 5.
  const auto atOrAfter = std::ranges::lower_bound(levels, levelNum);
  return atOrAfter == levels.end() ? levels.back() : *atOrAfter;
}

std::vector<int> ChapterIndex::puzzleLevels(Difficulty mode, int chapterNum) const {
  std::vector<int> levels;
  if (!has(mode, chapterNum)) return levels;
  const Chapter& runners = chapters_[mode][chapterNum - 1];
  for (int levelNum = 1; levelNum <= std::ssize(runners); ++levelNum) {
    if (!runners[levelNum - 1]) levels.push_back(levelNum);
  }
  return levels;
}

}  // namespace bw
