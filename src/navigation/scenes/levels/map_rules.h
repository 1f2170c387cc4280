#pragma once

#include <optional>

#include "foundation/profiles/user_profiles.h"
#include "foundation/types/puzzle_id.h"
#include "platform/core/random.h"

namespace bw {

// What the level map knows of the player's way through one difficulty.
struct MapProgress {
  // Every chapter is finished.
  bool allLevelsOpen = false;
  // The first unfinished chapter and the puzzles solved in it; absent when the player has none on record.
  std::optional<PuzzleProgress> progress;
  PuzzleId lastPlayed;
};

// A puzzle opens when the one before it is solved; a finished chapter opens the next chapter's first puzzle.
bool isPuzzleOpen(const MapProgress& map, int chapter, int puzzle);
// A chapter after the first unfinished one.
bool isChapterClosed(const MapProgress& map, int chapter);
// The highest puzzle before the chapter's first locked one; 1 when even that is locked.
int lastOpenPuzzle(const MapProgress& map, int chapter, int totalPuzzles);
// The page from which the entry glides to the last played chapter, so that the glide always shows.
int entryStartPage(int lastPlayedChapter, int totalChapters);
// The puzzle that a tap on a chapter's planet starts.
int substituteLevelToTap(const MapProgress& map, int chapter, int totalPuzzles);
// A page's title, buttons and lines fade as they leave the middle of the screen: `distance` is from it.
double pageAlphaAt(double distance);
// The portal, from 1 to 4, that a crate comes out of after going into `entered`. Never the same one.
int exitPortal(int entered, Random& random);

}  // namespace bw
