#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/profiles/chapter_totals.h"
#include "foundation/profiles/profile.h"
#include "foundation/profiles/profile_rules.h"

namespace bw {

class Files;
class Log;
class Settings;

// Whose value is meant: by default the active player's, in the mode that this player has chosen.
struct Whose {
  std::optional<int> id;  // The slot, from 1.
  std::optional<Difficulty> difficulty;
};

struct SaveOptions {
  bool activeOnly = false;
  bool skipCheck = false;  // Write even what has not changed.
};

// A chapter and the number of its puzzles solved in order, from 0.
struct PuzzleProgress {
  int chapter = 1;
  int level = 0;

  bool operator==(const PuzzleProgress&) const = default;
};

enum class BubbleCategory { all, currency, empty };

// The bubble that the character has taken.
struct TakenBubble {
  int chapter = 0;
  int level = 0;
  int row = 0;
  int col = 0;
  BubbleKind bubbleType = BubbleKind::e;
};

struct BubbleWin {
  int newPoints = 0;
  int totalPoints = 0;

  bool operator==(const BubbleWin&) const = default;
};

// The players of this device, one to a slot, each slot with its file. Once loaded there is always at least one
// player and exactly one active one. Every value is validated on its way in and stays in memory until
// saveProfiles; only loadProfiles and addUnlockedCharacter save by themselves.
//
// Where there is no such player (a free slot, or before loading) a write does nothing and a read gives an empty or
// default value; isAvailable tells the two apart.
class UserProfiles {
 public:
  // A file that cannot be written is told of in `log`'s console, once a run.
  UserProfiles(const Files& files, const Settings& settings, Log& log);

  // Reads and repairs all slots, and writes back those that this changed.
  void loadProfiles(ChapterTotals totals);
  // False when a file could not be written. It then keeps its old content, and the next save tries again.
  bool saveProfiles(SaveOptions options = {});

  // Players.

  // Fills slot `id`, or the first free one, and makes the new player the active one.
  bool createNewProfile(std::optional<int> id = {});
  // The last player cannot be deleted. The active role passes to the nearest player below, else above.
  bool deleteProfile(std::optional<int> id = {});
  bool changeActiveProfile(int id);
  std::optional<int> activeId() const;
  bool isAvailable(int id) const { return profile(id) != nullptr; }
  bool isActive(int id) const { return activeId() == id; }
  // The whole record, or null.
  const Profile* profile(std::optional<int> id = {}) const;

  // Preferences.

  std::string name(Whose whose = {}) const;
  void setName(std::string_view name, Whose whose = {});
  std::string getDefaultProfileName(std::optional<int> id = {}) const;
  static constexpr int getMaxNameCharacters() { return ProfileRules::kMaxNameBytes; }
  Difficulty gameDifficulty(Whose whose = {}) const;
  void setGameDifficulty(Difficulty difficulty, Whose whose = {});
  bool musicEnabled(Whose whose = {}) const;
  void setMusicEnabled(bool enabled, Whose whose = {});

  // Characters.

  std::optional<CharacterId> playChar(Whose whose = {}) const;
  void setPlayChar(CharacterId character, Whose whose = {});
  std::vector<CharacterId> charsUnlocked(Whose whose = {}) const;
  void setCharsUnlocked(const std::vector<CharacterId>& characters, Whose whose = {});
  void addUnlockedCharacter(CharacterId character);
  int getLockedCharactersNum() const;

  // Progress.

  // Of the frontier chapter, or of the last chapter once all are finished.
  PuzzleProgress puzzleProgress(Whose whose = {}) const;
  PuzzleProgress puzzleProgressOf(int chapter, Whose whose = {}) const;
  // Reports a solved puzzle. Only the next one in its chapter's order counts.
  void setPuzzleProgress(PuzzleId solved, Whose whose = {});
  void setPuzzleProgressTable(const std::vector<int>& table, Whose whose = {});
  void setChaptersUnlockedTable(PerMode<int> finished, Whose whose = {});
  PuzzleId puzzleLastPlayed(Whose whose = {}) const;
  // Never stores a puzzle beyond the first unsolved one.
  void setPuzzleLastPlayed(PuzzleId puzzle, Whose whose = {});
  void setPuzzleLastPlayedToNext(Whose whose = {});
  bool getAllLevelsUnlocked(Whose whose = {}) const;
  // Finishes every chapter of both modes.
  void forceFullProgress(std::optional<int> id = {});
  // Finishes the chapters of `mode` up to `chapter`. It never takes progress away.
  void forcePartialProgress(int chapter, Difficulty mode, std::optional<int> id = {});

  // Bubbles.

  BubbleList bubbles(int chapter, BubbleCategory category = BubbleCategory::all, Whose whose = {}) const;
  void setBubbles(int chapter, const BubbleList& list, Whose whose = {});
  BubblesWonNum bubblesWonNum(Whose whose = {}) const;
  int bubblesWonNum(Currency currency, Whose whose = {}) const { return bubblesWonNum(whose)[currency]; }
  void setBubblesWonNum(BubblesWonNum totals, Whose whose = {});
  void setBubblesWonNum(Currency currency, int total, Whose whose = {});
  // Credits the active player and empties the entry. Nothing when the player's list has no bubble in that cell.
  std::optional<BubbleWin> winBubble(const TakenBubble& taken);

 private:
  struct Slot {
    std::optional<Profile> player;
    // What the file holds. It means nothing until `savedIsKnown`.
    std::optional<Profile> saved;
    bool savedIsKnown = false;
    // The file is no profile and has yet to be moved out of harm's way.
    bool holdsDamagedFile = false;
    // Its file could not be read in this run, and is left as it is: the slot takes no player and is never saved.
    bool unreadable = false;
    // The active player was deleted from here, and the slot has yet to be saved free.
    bool handsOver = false;
    bool failureTold = false;
    // When its file was last written, as loading found it.
    std::chrono::sys_time<std::chrono::nanoseconds> savedAt{};
  };

  void loadSlot(int id);
  // Its file is known to say that its player is the active one.
  bool isFlaggedOnDisk(int id) const;
  bool saveSlot(int id, bool skipCheck);
  bool moveAsideDamaged(const std::string& fileName) const;
  void tellFailure(int id, const std::string& why);
  void ensureOneActivePlayer();
  int successorOf(int freed) const;
  int lastSavedActive() const;
  void writeHandovers();
  void activate(int id);
  std::vector<int> usedIds() const;
  bool isSlot(int id) const;
  Profile* edit(std::optional<int> id);
  Difficulty modeOf(Whose whose) const;
  const ModeProgress* progressOf(Whose whose) const;
  ModeProgress* editProgress(Whose whose);
  void finishMode(ModeProgress& progress) const;

  const Files& files_;
  const Settings& settings_;
  Log& log_;
  ProfileRules rules_;
  std::vector<Slot> slots_;
};

}  // namespace bw
