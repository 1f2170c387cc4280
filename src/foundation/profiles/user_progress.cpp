// The part of UserProfiles that play changes: progress, unlocked characters, bubbles and currencies.

#include <algorithm>
#include <limits>

#include "foundation/profiles/user_profiles.h"
#include "foundation/settings.h"

namespace bw {

// An explicit difficulty in `whose` wins; otherwise the mode is the one gameDifficulty reports for
// the same player.
Difficulty UserProfiles::modeOf(Whose whose) const {
  return whose.difficulty.value_or(gameDifficulty(whose));
}

// Null means that no profile was found for the id, so callers test the pointer before they read
// through it.
const ModeProgress* UserProfiles::progressOf(Whose whose) const {
  const Profile* player = profile(whose.id);
  return player ? &player->progress[modeOf(whose)] : nullptr;
}

ModeProgress* UserProfiles::editProgress(Whose whose) {
  Profile* player = edit(whose.id);
  return player ? &player->progress[modeOf(whose)] : nullptr;
}

std::vector<CharacterId> UserProfiles::charsUnlocked(Whose whose) const {
  const Profile* player = profile(whose.id);
  return player ? player->charsUnlocked : std::vector<CharacterId>();
}

void UserProfiles::setCharsUnlocked(const std::vector<CharacterId>& characters, Whose whose) {
  if (Profile* player = edit(whose.id)) player->charsUnlocked = rules_.charsUnlocked(characters);
}

// Acts on the profile that an empty id selects. An unknown character, or one already in the list,
// ends the call before the save, so a repeated unlock neither adds a duplicate nor writes
// anything.
void UserProfiles::addUnlockedCharacter(CharacterId character) {
  Profile* player = edit({});
  if (!player || !rules_.isCharacter(character) || std::ranges::count(player->charsUnlocked, character) > 0) return;
  player->charsUnlocked.push_back(character);
  saveProfiles({.activeOnly = true, .skipCheck = true});
}

// An empty list, which charsUnlocked also gives when there is no profile, counts as one unlocked
// character. With 24 ids in the order, an empty list gives 23 and a list of three gives 21.
int UserProfiles::getLockedCharactersNum() const {
  const auto unlocked = static_cast<int>(charsUnlocked().size());
  return static_cast<int>(settings_.getCharIdsInOrder().size()) - std::max(1, unlocked);
}

PuzzleProgress UserProfiles::puzzleProgress(Whose whose) const {
  const ModeProgress* progress = progressOf(whose);
  if (!progress) return {};
  // The field counts finished chapters, so a value of 2 means that chapter 3 is in progress. Once
  // the mode is finished it holds a marker instead of a count, and the last chapter is reported.
  return puzzleProgressOf(progress->allFinished() ? rules_.chapters(modeOf(whose)) : progress->chaptersUnlocked + 1,
                          whose);
}

PuzzleProgress UserProfiles::puzzleProgressOf(int chapter, Whose whose) const {
  const ModeProgress* progress = progressOf(whose);
  // Chapters count from 1 and the table from 0, so the chapter has to be checked before it serves
  // as an index.
  if (!progress || !rules_.hasChapter(modeOf(whose), chapter)) return {chapter, 0};
  return {chapter, progress->puzzleProgressTable[chapter - 1]};
}

// Only the puzzle right after the last one solved in order moves the counter. In a chapter of 8
// with the counter at 3, solving level 4 makes it 4, while level 3 again or level 6 changes
// nothing.
void UserProfiles::setPuzzleProgress(PuzzleId solved, Whose whose) {
  ModeProgress* progress = editProgress(whose);
  const Difficulty mode = modeOf(whose);
  const auto [chapter, level] = rules_.puzzleId(mode, solved);
  if (!progress || !rules_.hasChapter(mode, chapter)) return;

  int& solvedInOrder = progress->puzzleProgressTable[chapter - 1];
  if (level != solvedInOrder + 1) return;
  if (level < rules_.sizeOf(mode, chapter).puzzles) {
    solvedInOrder = level;
    return;
  }

  // The last puzzle restarts the chapter's counter, on a replay too. Only the first unfinished
  // chapter moves the mode forward: with chaptersUnlocked at 2, completing chapter 3 makes it 3,
  // and completing chapter 1 leaves it at 2.
  solvedInOrder = 0;
  if (progress->allFinished() || chapter != progress->chaptersUnlocked + 1) return;
  if (chapter < rules_.chapters(mode)) {
    progress->chaptersUnlocked = chapter;
  } else {
    finishMode(*progress);
  }
}

// An emptied bubble list is built afresh, full, the next time its chapter is played.
void UserProfiles::finishMode(ModeProgress& progress) const {
  progress.chaptersUnlocked = ModeProgress::kAllFinished;
  std::ranges::fill(progress.puzzleProgressTable, 0);
  if (!settings_.refillCurrenciesOnSecondRound.always) std::ranges::fill(progress.bubbles, BubbleList());
}

void UserProfiles::setPuzzleProgressTable(const std::vector<int>& table, Whose whose) {
  if (ModeProgress* progress = editProgress(whose)) {
    progress->puzzleProgressTable = rules_.puzzleProgressTable(modeOf(whose), table);
  }
}

// Covers every mode in one call, so a difficulty given in `whose` has no effect here.
void UserProfiles::setChaptersUnlockedTable(PerMode<int> finished, Whose whose) {
  Profile* player = edit(whose.id);
  if (!player) return;
  for (const Difficulty mode : kDifficulties) {
    player->progress[mode].chaptersUnlocked = rules_.chaptersUnlocked(mode, finished[mode]);
  }
}

PuzzleId UserProfiles::puzzleLastPlayed(Whose whose) const {
  const ModeProgress* progress = progressOf(whose);
  return progress ? progress->puzzleLastPlayed : PuzzleId();
}

void UserProfiles::setPuzzleLastPlayed(PuzzleId puzzle, Whose whose) {
  if (ModeProgress* progress = editProgress(whose)) {
    // The rules receive the progress as it stands now, so a caller that changes both sets the
    // progress first.
    progress->puzzleLastPlayed = rules_.puzzleLastPlayed(modeOf(whose), *progress, puzzle);
  }
}

// Steps to the next level, then to level 1 of the next chapter, and from the end of the last
// chapter back to chapter 1, level 1.
void UserProfiles::setPuzzleLastPlayedToNext(Whose whose) {
  const Difficulty mode = modeOf(whose);
  const auto [chapter, level] = puzzleLastPlayed(whose);
  if (level < rules_.sizeOf(mode, chapter).puzzles) {
    setPuzzleLastPlayed({chapter, level + 1}, whose);
  } else {
    setPuzzleLastPlayed({chapter < rules_.chapters(mode) ? chapter + 1 : 1, 1}, whose);
  }
}

bool UserProfiles::getAllLevelsUnlocked(Whose whose) const {
  const ModeProgress* progress = progressOf(whose);
  return progress && progress->allFinished();
}

void UserProfiles::forceFullProgress(std::optional<int> id) {
  Profile* player = edit(id);
  if (!player) return;
  for (const Difficulty mode : kDifficulties) {
    finishMode(player->progress[mode]);
    player->progress[mode].puzzleLastPlayed = {};
  }
}

// `chapter` is the last one to count as finished, and progress is only ever raised. In a mode of 5
// chapters, 2 sets chaptersUnlocked to 2 and the last played puzzle to chapter 3, level 1; 5
// finishes the mode.
void UserProfiles::forcePartialProgress(int chapter, Difficulty mode, std::optional<int> id) {
  ModeProgress* progress = editProgress({.id = id, .difficulty = mode});
  if (!progress || !rules_.hasChapter(mode, chapter)) return;
  if (progress->allFinished() || progress->chaptersUnlocked >= chapter) return;

  if (chapter < rules_.chapters(mode)) {
    std::ranges::fill(progress->puzzleProgressTable, 0);
    progress->chaptersUnlocked = chapter;
    progress->puzzleLastPlayed = {chapter + 1, 1};
  } else {
    finishMode(*progress);
    progress->puzzleLastPlayed = {};
  }
}

// Works on a copy, so filtering leaves the profile untouched. A blank entry counts as currency and
// is therefore returned for that category as well.
BubbleList UserProfiles::bubbles(int chapter, BubbleCategory category, Whose whose) const {
  const ModeProgress* progress = progressOf(whose);
  if (!progress || !rules_.hasChapter(modeOf(whose), chapter)) return {};
  BubbleList list = progress->bubbles[chapter - 1];
  if (category != BubbleCategory::all) {
    const bool wantCurrency = category == BubbleCategory::currency;
    std::erase_if(list, [&](const BubbleEntry& entry) { return getBubbleIsCurrency(entry) != wantCurrency; });
  }
  return list;
}

void UserProfiles::setBubbles(int chapter, const BubbleList& list, Whose whose) {
  ModeProgress* progress = editProgress(whose);
  const Difficulty mode = modeOf(whose);
  if (progress && rules_.hasChapter(mode, chapter))
    progress->bubbles[chapter - 1] = rules_.bubbles(mode, chapter, list);
}

BubblesWonNum UserProfiles::bubblesWonNum(Whose whose) const {
  const Profile* player = profile(whose.id);
  return player ? player->bubblesWonNum : BubblesWonNum();
}

void UserProfiles::setBubblesWonNum(BubblesWonNum totals, Whose whose) {
  if (Profile* player = edit(whose.id)) player->bubblesWonNum = ProfileRules::bubblesWonNum(totals);
}

// Reads all the totals and writes them back with one changed, so the other currencies keep theirs
// and the rules still see the whole set.
void UserProfiles::setBubblesWonNum(Currency currency, int total, Whose whose) {
  BubblesWonNum totals = bubblesWonNum(whose);
  totals[currency] = total;
  setBubblesWonNum(totals, whose);
}

// Finds the bubble by its level, row and column, empties its entry in place and adds its points to
// the total. Without a match nothing changes and no win is returned. It makes no save call itself.
std::optional<BubbleWin> UserProfiles::winBubble(const TakenBubble& taken) {
  ModeProgress* progress = editProgress({});
  if (!progress || !rules_.hasChapter(gameDifficulty(), taken.chapter)) return std::nullopt;
  BubbleList& list = progress->bubbles[taken.chapter - 1];
  const auto entry = std::ranges::find_if(list, [&](const BubbleEntry& each) {
    return !each.isBlank() && each.levelNum == taken.level && each.row == taken.row && each.column == taken.col;
  });
  if (entry == list.end()) return std::nullopt;

  // An unknown kind is the first of the foreign values, and gives way like any other kind.
  if (!entry->bubbleType && !entry->foreignValues.empty()) entry->foreignValues.erase(entry->foreignValues.begin());
  entry->bubbleType = settings_.getEmptyBubbleType();

  const Currency currency = getIdForPoints(taken.bubbleType);
  const int points = getBubblePoints(taken.bubbleType);
  // The old total is capped before the addition so that the sum cannot overflow. With 5 points and
  // a total 2 below the int maximum, the cap is the maximum less 5 and the result is exactly the
  // maximum.
  const int total = std::min(bubblesWonNum(currency), std::numeric_limits<int>::max() - points) + points;
  setBubblesWonNum(currency, total);
  return BubbleWin{.newPoints = points, .totalPoints = total};
}

}  // namespace bw
