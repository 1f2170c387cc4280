/*
 * Decides what the player may open on the map, where the entry glide begins, what a planet tap
 * starts, how pages fade and where the crate comes out. The functions keep no state, and missing
 * progress counts as everything open.
 */
#include "navigation/scenes/levels/map_rules.h"

#include <algorithm>

namespace bw {
namespace {

constexpr double kFullAlphaWithin = 100;
constexpr double kFadeSpan = 700;
constexpr int kPortals = 4;

}  // namespace

bool isPuzzleOpen(const MapProgress& map, int chapter, int puzzle) {
  if (map.allLevelsOpen || !map.progress) return true;
  const auto [frontier, solved] = *map.progress;
  // With 3 puzzles solved in the frontier chapter, puzzles 1 to 4 are open there.
  return chapter < frontier || (chapter == frontier && puzzle <= solved + 1);
}

bool isChapterClosed(const MapProgress& map, int chapter) {
  return !map.allLevelsOpen && map.progress && map.progress->chapter < chapter;
}

int lastOpenPuzzle(const MapProgress& map, int chapter, int totalPuzzles) {
  int open = 0;
  while (open < totalPuzzles && isPuzzleOpen(map, chapter, open + 1)) ++open;
  return std::max(open, 1);
}

int entryStartPage(int lastPlayedChapter, int totalChapters) {
  if (lastPlayedChapter == 1) return 2;
  if (lastPlayedChapter == totalChapters) return totalChapters - 1;
  return lastPlayedChapter - 1;
}

int substituteLevelToTap(const MapProgress& map, int chapter, int totalPuzzles) {
  int puzzle = 1;
  if (map.allLevelsOpen) {
    if (chapter == map.lastPlayed.chapter) puzzle = map.lastPlayed.level;
  } else if (map.progress && chapter == map.progress->chapter) {
    // The first unsolved puzzle wins over the last played one in this chapter.
    puzzle = map.progress->level + 1;
  } else if (chapter == map.lastPlayed.chapter) {
    puzzle = map.lastPlayed.level;
  }
  return std::clamp(puzzle, 1, std::max(totalPuzzles, 1));
}

double pageAlphaAt(double distance) {
  // Full up to 100, half at 450, nothing from 800 on.
  return std::clamp(1 - (distance - kFullAlphaWithin) / kFadeSpan, 0.0, 1.0);
}

int exitPortal(int entered, Random& random) {
  int portal = random.between(1, kPortals);
  // Entering 4 and drawing 4 gives 5, which is past the end, so 1 to 3 is drawn instead.
  if (portal == entered) ++portal;
  if (portal > kPortals) portal = random.between(1, kPortals - 1);
  return portal;
}

}  // namespace bw
