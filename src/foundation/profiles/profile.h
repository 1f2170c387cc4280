#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/types/bubble_entry.h"
#include "foundation/types/character_id.h"
#include "foundation/types/difficulty.h"
#include "foundation/types/puzzle_id.h"

namespace bw {

// How far a player has come in one mode. The lists have one entry for each chapter, first chapter first.
struct ModeProgress {
  static constexpr int kAllFinished = -1;

  // The number of finished chapters, or kAllFinished. The chapter after them is the frontier.
  int chaptersUnlocked = 0;
  // Puzzles solved in order. An entry returns to 0 when its chapter's last puzzle is solved.
  std::vector<int> puzzleProgressTable;
  PuzzleId puzzleLastPlayed;
  // A chapter's list is empty until the chapter is played, and again once it is due for a refill.
  std::vector<BubbleList> bubbles;

  bool allFinished() const { return chaptersUnlocked == kAllFinished; }
  bool operator==(const ModeProgress&) const = default;
};

// Everything that is kept about one player.
struct Profile {
  bool isActive = false;
  std::string name;
  Difficulty gameDifficulty = Difficulty::easy;
  bool musicEnabled = true;
  std::vector<CharacterId> charsUnlocked;
  std::optional<CharacterId> playChar;
  PerMode<ModeProgress> progress;
  BubblesWonNum bubblesWonNum;

  bool operator==(const Profile&) const = default;
};

}  // namespace bw
