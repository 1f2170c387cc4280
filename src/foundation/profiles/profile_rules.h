#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/profiles/chapter_totals.h"
#include "foundation/profiles/profile.h"

namespace bw {

class Settings;

// What a profile may hold. Each rule takes the value offered, by a file or by a caller, and gives the one to store.
class ProfileRules {
 public:
  static constexpr int kMaxNameBytes = 32;

  explicit ProfileRules(const Settings& settings, ChapterTotals totals = {});

  int chapters(Difficulty mode) const;
  bool hasChapter(Difficulty mode, int chapter) const;
  // All 0 for a chapter that the mode does not have.
  ChapterSize sizeOf(Difficulty mode, int chapter) const;

  Profile newPlayer(int id) const;
  static std::string defaultName(std::optional<int> id);
  // Cuts a name after the last whole UTF-8 character that fits.
  static std::string cutName(std::string_view offered);

  bool isCharacter(CharacterId id) const;
  std::optional<CharacterId> characterNamed(std::string_view text) const;
  std::vector<CharacterId> charsUnlocked(const std::vector<CharacterId>& offered) const;

  std::vector<int> puzzleProgressTable(Difficulty mode, const std::vector<int>& offered) const;
  // `addedChapters` is the number of chapters that the game has gained since the value was saved.
  int chaptersUnlocked(Difficulty mode, int offered, int addedChapters = 0) const;
  PuzzleId puzzleId(Difficulty mode, PuzzleId offered) const;
  PuzzleId puzzleLastPlayed(Difficulty mode, const ModeProgress& progress, PuzzleId offered) const;

  // An invalid entry becomes a blank one in its place. A list keeps one entry a cell, and no more entries than the
  // chapter places bubbles. An entry keeps no more than its five values, and a value after the kind that is too long
  // becomes null.
  BubbleList bubbles(Difficulty mode, int chapter, BubbleList offered) const;
  std::vector<BubbleList> allBubbles(Difficulty mode, std::vector<BubbleList> offered) const;
  static BubblesWonNum bubblesWonNum(BubblesWonNum offered);

 private:
  const Settings* settings_;
  ChapterTotals totals_;
};

}  // namespace bw
