/*
 * Turns whatever a file or a caller offers for a player into a value that may be stored, replacing
 * or dropping what does not fit instead of reporting it. The limits come from the settings and
 * from the chapter totals given at construction. Chapter and level numbers count from 1, while the
 * tables are indexed from 0. Progress has to be validated before the last played puzzle, which is
 * measured against it.
 */
#include "foundation/profiles/profile_rules.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "foundation/settings.h"

namespace bw {
namespace {

bool countsUpTo(int number, int last) {
  return number >= 1 && number <= last;
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so the top two bits alone decide.
bool continuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

// The settings are pointed to, not copied, so they must outlive the rules. A pointer, unlike a
// reference, also lets loadProfiles assign new rules over the old ones.
ProfileRules::ProfileRules(const Settings& settings, ChapterTotals totals)
    : settings_(&settings), totals_(std::move(totals)) {}

int ProfileRules::chapters(Difficulty mode) const {
  return static_cast<int>(totals_[mode].size());
}

bool ProfileRules::hasChapter(Difficulty mode, int chapter) const {
  return countsUpTo(chapter, chapters(mode));
}

ChapterSize ProfileRules::sizeOf(Difficulty mode, int chapter) const {
  return hasChapter(mode, chapter) ? totals_[mode][chapter - 1] : ChapterSize{};
}

Profile ProfileRules::newPlayer(int id) const {
  Profile player{.name = defaultName(id),
                 .gameDifficulty = settings_->getDifficultyMode(),
                 .musicEnabled = settings_->getMusicEnabled(),
                 .charsUnlocked = charsUnlocked({})};
  for (const Difficulty mode : kDifficulties) {
    // Empty offers give the starting state: a 0 for each chapter and an empty bubble list for
    // each.
    player.progress[mode] = {.puzzleProgressTable = puzzleProgressTable(mode, {}), .bubbles = allBubbles(mode, {})};
  }
  return player;
}

std::string ProfileRules::defaultName(std::optional<int> id) {
  const std::string prefix = "Player";
  return id ? prefix + " " + std::to_string(*id) : prefix;
}

std::string ProfileRules::cutName(std::string_view offered) {
  // With 31 ASCII bytes and then a two-byte character, the cut at 32 would fall before a
  // continuation byte, so it moves back to 31. A name that fits is kept whole, and the size check
  // keeps the loop from reading past its end.
  std::size_t end = std::min<std::size_t>(offered.size(), kMaxNameBytes);
  while (end > 0 && end < offered.size() && continuesCharacter(offered[end])) --end;
  return std::string(offered.substr(0, end));
}

bool ProfileRules::isCharacter(CharacterId id) const {
  return std::ranges::count(settings_->getCharIdsInOrder(), id) > 0;
}

std::optional<CharacterId> ProfileRules::characterNamed(std::string_view text) const {
  for (const CharacterId id : settings_->getCharIdsInOrder()) {
    if (toString(id) == text) return id;
  }
  return std::nullopt;
}

std::vector<CharacterId> ProfileRules::charsUnlocked(const std::vector<CharacterId>& offered) const {
  std::vector<CharacterId> kept;
  for (const CharacterId id : offered) {
    if (isCharacter(id) && std::ranges::count(kept, id) == 0) kept.push_back(id);
  }
  std::vector<CharacterId> defaults;
  for (const CharacterId id : settings_->getCharIdsInOrder()) {
    if (settings_->getCharIdIsUnlockedDefault(id)) defaults.push_back(id);
  }
  // Only the counts are compared: two valid characters offered against three defaults give the
  // three defaults, and an empty offer gives the defaults too.
  return kept.size() < defaults.size() ? defaults : kept;
}

std::vector<int> ProfileRules::puzzleProgressTable(Difficulty mode, const std::vector<int>& offered) const {
  std::vector<int> table(totals_[mode].size(), 0);
  // A table with too many chapters is given up whole, while a shorter one keeps its values and
  // gets 0 for the rest.
  if (offered.size() > table.size()) return table;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    // The count stays below the chapter's puzzles: of 10 puzzles, 0 to 9 can be stored, and 10
    // becomes 0.
    if (offered[i] >= 0 && offered[i] < totals_[mode][i].puzzles) table[i] = offered[i];
  }
  return table;
}

int ProfileRules::chaptersUnlocked(Difficulty mode, int offered, int addedChapters) const {
  // Counts finished chapters. With 12 chapters of which 2 were added, an offer out of range gives
  // 10, which makes chapter 11 the frontier.
  if (offered >= 0 && offered < chapters(mode)) return offered;
  // Who had finished everything in a shorter game goes on at the first new chapter.
  return addedChapters > 0 ? std::max(0, chapters(mode) - addedChapters) : ModeProgress::kAllFinished;
}

PuzzleId ProfileRules::puzzleId(Difficulty mode, PuzzleId offered) const {
  if (!hasChapter(mode, offered.chapter)) return {};
  if (!countsUpTo(offered.level, sizeOf(mode, offered.chapter).puzzles)) offered.level = 1;
  return offered;
}

PuzzleId ProfileRules::puzzleLastPlayed(Difficulty mode, const ModeProgress& progress, PuzzleId offered) const {
  PuzzleId puzzle = puzzleId(mode, offered);
  const int frontier = progress.chaptersUnlocked + 1;
  if (progress.allFinished() || puzzle.chapter < frontier || !hasChapter(mode, frontier)) return puzzle;
  // With 2 chapters finished and 4 puzzles solved in chapter 3, an offer of chapter 5, level 9
  // becomes chapter 3, level 5. The table must already have an entry for each chapter of the mode.
  return {frontier, std::min(puzzle.level, progress.puzzleProgressTable[frontier - 1] + 1)};
}

BubbleList ProfileRules::bubbles(Difficulty mode, int chapter, BubbleList offered) const {
  const ChapterSize size = sizeOf(mode, chapter);
  // A list that is longer than the chapter's, or has two bubbles in one cell, was not written by the game; its
  // repeats, kept, would each become a body in the level.
  std::set<std::tuple<int, int, int>> cells;
  BubbleList kept;
  for (BubbleEntry& entry : offered) {
    if (std::ssize(kept) >= size.bubbles) break;
    const bool valid = countsUpTo(entry.levelNum, size.levels) && countsUpTo(entry.row, Settings::maxRows) &&
                       countsUpTo(entry.column, Settings::maxColumns);
    if (!valid) {
      // The blank entry still counts towards the chapter's limit, whereas a repeat is dropped and
      // takes no place.
      entry = {};
    } else if (!cells.emplace(entry.levelNum, entry.row, entry.column).second) {
      continue;
    }
    // The values after the kind are kept for a later game, within what an entry holds.
    const std::size_t room = BubbleEntry::kMaxValues - (entry.bubbleType ? 4 : 3);
    if (entry.foreignValues.size() > room) entry.foreignValues.resize(room);
    for (std::string& value : entry.foreignValues) {
      if (value.size() > BubbleEntry::kMaxForeignBytes) value = "null";
    }
    kept.push_back(std::move(entry));
  }
  return kept;
}

std::vector<BubbleList> ProfileRules::allBubbles(Difficulty mode, std::vector<BubbleList> offered) const {
  // Lists beyond the last chapter are dropped, and missing ones are added empty.
  offered.resize(totals_[mode].size());
  int chapter = 0;
  for (BubbleList& list : offered) list = bubbles(mode, ++chapter, std::move(list));
  return offered;
}

BubblesWonNum ProfileRules::bubblesWonNum(BubblesWonNum offered) {
  for (const Currency currency : kCurrencies) offered[currency] = std::max(0, offered[currency]);
  return offered;
}

}  // namespace bw
