/*
 * Checks how solved puzzles, last played puzzles and bubbles move a player forward within one
 * mode. Progress is a count of solved puzzles for each chapter plus the number of finished
 * chapters, and finishing a chapter sets its count back to 0 and opens the next. The calls act on
 * the active player in the current difficulty, easy at first, unless `hard` is passed.
 */
#include <limits>

#include "foundation/profiles/profile_fixture.h"

namespace bw::test {
namespace {

class Progress : public ProfileFixture {
 protected:
  void solveChapter(int chapter) {
    for (int level = 1; level <= 6; ++level) profiles.setPuzzleProgress({chapter, level});
  }

  // Loads the store before each test body; the files, settings and log it needs belong to the base
  // class and exist by then.
  UserProfiles& profiles = start();
  const BubbleList oneStar{{1, 2, 3, BubbleKind::star}};
  const Whose hard{.difficulty = Difficulty::hard};
};

TEST_F(Progress, OnlyTheNextPuzzleInOrderCounts) {
  // After 1 and 2 only level 3 would count, so the second 2, the 5 and the 6 change nothing.
  for (const int level : {1, 2, 2, 5, 6}) profiles.setPuzzleProgress({1, level});
  EXPECT_EQ(profiles.puzzleProgress(), PuzzleProgress({1, 2}));
  EXPECT_EQ(profiles.puzzleProgress(hard), PuzzleProgress({1, 0}));

  solveChapter(1);
  EXPECT_EQ(profiles.puzzleProgress(), PuzzleProgress({2, 0}));

  // Playing a finished chapter again opens nothing.
  profiles.setPuzzleProgress({1, 1});
  // Chapter 1 went back to 0 when it was finished, so a replay counts up from there while chapter
  // 2 stays the next one.
  EXPECT_EQ(profiles.puzzleProgressOf(1), PuzzleProgress({1, 1}));
  solveChapter(1);
  EXPECT_EQ(profiles.puzzleProgressOf(1), PuzzleProgress({1, 0}));
  EXPECT_EQ(profiles.puzzleProgress(), PuzzleProgress({2, 0}));
}

TEST_F(Progress, FinishingAModeClearsItsBubblesForRefilling) {
  profiles.setBubbles(2, oneStar);
  profiles.setBubbles(2, oneStar, hard);
  for (int chapter = 1; chapter <= 6; ++chapter) solveChapter(chapter);
  // Leaves a count of 1 in chapter 1, so that its return to 0 on finishing the mode can be seen.
  profiles.setPuzzleProgress({1, 1});
  EXPECT_FALSE(profiles.getAllLevelsUnlocked());

  solveChapter(7);
  EXPECT_TRUE(profiles.getAllLevelsUnlocked());
  EXPECT_EQ(profiles.puzzleProgress(), PuzzleProgress({7, 0}));
  EXPECT_EQ(profiles.puzzleProgressOf(1).level, 0);
  EXPECT_TRUE(profiles.bubbles(2).empty());

  profiles.setGameDifficulty(Difficulty::hard);
  EXPECT_FALSE(profiles.getAllLevelsUnlocked());
  settings.refillCurrenciesOnSecondRound.always = true;
  profiles.forceFullProgress();
  EXPECT_TRUE(profiles.getAllLevelsUnlocked());
  EXPECT_EQ(profiles.bubbles(2), oneStar);
}

TEST_F(Progress, TheNextPuzzleIsNeverAClosedOne) {
  struct Case {
    int finished;
    PuzzleId from;
    PuzzleId next;
  };
  // Five of six puzzles of chapter 3 are solved, so 3/6 is open. After 3/6 comes 4/1 if three
  // chapters are finished; with two, chapter 4 is closed and play returns to 3/1. From 4/1 the
  // next, 4/2, is closed, so 4/1 remains. In a finished mode 7/6 leads round to 1/1.
  profiles.setPuzzleProgressTable({0, 0, 5});
  for (const Case& each : std::vector<Case>{
           {3, {3, 5}, {3, 6}}, {3, {3, 6}, {4, 1}}, {2, {3, 6}, {3, 1}}, {3, {4, 1}, {4, 1}}, {-1, {7, 6}, {1, 1}}}) {
    profiles.setChaptersUnlockedTable({.easy = each.finished});
    profiles.setPuzzleLastPlayed(each.from);
    ASSERT_EQ(profiles.puzzleLastPlayed(), each.from);
    profiles.setPuzzleLastPlayedToNext();
    EXPECT_EQ(profiles.puzzleLastPlayed(), each.next) << "after " << each.from.chapter << "/" << each.from.level;
  }
}

TEST_F(Progress, ForcedProgressOnlyGoesForward) {
  profiles.setPuzzleProgress({1, 1}, hard);
  profiles.forcePartialProgress(3, Difficulty::hard);
  EXPECT_EQ(profiles.puzzleProgressOf(1, hard).level, 0);
  // Counts only if the forced progress made 4/1 the next puzzle.
  profiles.setPuzzleProgress({4, 1}, hard);
  // 0 and 8 are no chapters, and 2 and 3 are already behind the player.
  for (const int chapter : {0, 2, 3, 8}) profiles.forcePartialProgress(chapter, Difficulty::hard);
  EXPECT_EQ(profiles.puzzleProgress(hard), PuzzleProgress({4, 1}));
  EXPECT_EQ(profiles.puzzleLastPlayed(hard), PuzzleId({4, 1}));
  EXPECT_EQ(profiles.puzzleProgress(), PuzzleProgress({1, 0}));

  profiles.forcePartialProgress(7, Difficulty::hard);
  profiles.forcePartialProgress(2, Difficulty::hard);
  EXPECT_TRUE(profiles.getAllLevelsUnlocked(hard));
  EXPECT_EQ(profiles.puzzleLastPlayed(hard), PuzzleId({1, 1}));
}

TEST_F(Progress, ATakenBubbleIsCreditedAndEmptied) {
  const BubbleEntry blank;
  const BubbleEntry withFifthValue{1, 1, 1, BubbleKind::e, {"5"}};
  // Easy has ten levels, so the entry for level 11 is stored as a blank.
  profiles.setBubbles(
      2, {{1, 2, 3, BubbleKind::bigStar}, {11, 2, 3, BubbleKind::heart}, {1, 1, 1, {}, {"\"ruby\"", "5"}}});
  profiles.setBubblesWonNum(Currency::star, 5);

  EXPECT_FALSE(profiles.winBubble({.chapter = 2, .level = 1, .row = 3, .col = 2}));
  EXPECT_FALSE(profiles.winBubble({.chapter = 8, .level = 1, .row = 2, .col = 3}));
  const TakenBubble bigStar{.chapter = 2, .level = 1, .row = 2, .col = 3, .bubbleType = BubbleKind::bigStar};
  // A big star is worth 10 stars, which makes 15 with the 5 already there.
  EXPECT_EQ(profiles.winBubble(bigStar), BubbleWin({10, 15}));
  EXPECT_EQ(profiles.winBubble({.chapter = 2, .level = 1, .row = 1, .col = 1}), BubbleWin({1, 1}));

  EXPECT_EQ(profiles.bubblesWonNum(), BubblesWonNum({.star = 15, .e = 1}));
  EXPECT_EQ(profiles.bubbles(2, BubbleCategory::empty), BubbleList({{1, 2, 3, BubbleKind::e}}));
  // Taking the unknown bubble turns its kind into e but keeps the value that came after the kind.
  EXPECT_EQ(profiles.bubbles(2, BubbleCategory::currency), BubbleList({blank, withFifthValue}));

  constexpr int kMost = std::numeric_limits<int>::max();
  profiles.setBubblesWonNum(Currency::star, kMost - 1);
  // The total stops at the largest int instead of overflowing, while the win is still reported as
  // 10.
  EXPECT_EQ(profiles.winBubble(bigStar), BubbleWin({10, kMost}));
}

}  // namespace
}  // namespace bw::test
