/*
 * Tests the numbering of levels and puzzles within a chapter, the range of levels that is built
 * when play starts in the middle, and the refilling of a chapter's collected bubbles. The
 * numbering needs only a ChapterIndex, made from a small table or read from the designed chapters.
 * The other tests use the world fixture, the refill ones mainly for its profiles and settings.
 */
#include <gmock/gmock.h>

#include "level/play/bubble_refill.h"
#include "support/world_fixture.h"

namespace bw::test {
namespace {

constexpr Difficulty kEasy = Difficulty::easy;

TEST(ChapterIndex, ConvertsBetweenLevelAndPuzzleNumbers) {
  // True marks a runner and false a puzzle, so the puzzles of chapter 1 are its levels 3 and 5,
  // and chapter 2 has none.
  const ChapterIndex index({.easy = {{true, true, false, true, false, true}, {true}}});
  EXPECT_EQ(index.totals().easy[0].puzzles, 2);
  EXPECT_EQ(index.totals().easy[0].levels, 6);
  EXPECT_EQ(index.levelFromPuzzleNum(kEasy, {1, 2}), 5);
  // Chapter 1 has no third puzzle, and the answer falls back to level 1.
  EXPECT_EQ(index.levelFromPuzzleNum(kEasy, {1, 3}), 1);
  EXPECT_EQ(index.puzzleFromLevelNum(kEasy, 1, 5), 2);
  EXPECT_EQ(index.puzzleFromLevelNum(kEasy, 1, 4), 0);
  // Levels 3 and 5 are equally near to 4, and the later one is chosen. After the last puzzle the
  // search goes back, from 6 to 5, and a chapter without puzzles gives 0.
  EXPECT_EQ(index.nearestPuzzleLevel(kEasy, 1, 4), 5);
  EXPECT_EQ(index.nearestPuzzleLevel(kEasy, 1, 6), 5);
  EXPECT_EQ(index.nearestPuzzleLevel(kEasy, 2, 1), 0);

  // An index without chapters still answers with usable numbers: ten puzzles, and level or puzzle
  // 1 for each conversion.
  const ChapterIndex unread;
  EXPECT_EQ(unread.getTotalChapters(kEasy), 0);
  EXPECT_EQ(unread.getTotalPuzzles(kEasy, 1), 10);
  EXPECT_EQ(unread.levelFromPuzzleNum(kEasy, {1, 2}), 1);
  EXPECT_EQ(unread.puzzleFromLevelNum(kEasy, 1, 5), 1);
  EXPECT_EQ(unread.nearestPuzzleLevel(kEasy, 1, 5), 1);
}

// Each chapter opens with two runners to its first puzzle and ends with two runners to the chamber.
TEST(ChapterIndex, CountsTheLevelsAndPuzzlesOfTheDesignedChapters) {
  struct Count {
    Difficulty mode;
    int chapterNum;
    int levels;
    int puzzles;
  };
  constexpr Difficulty kHard = Difficulty::hard;
  Log log;
  const ChapterIndex index = ChapterIndex::read(log);
  EXPECT_EQ(index.getTotalChapters(kEasy), 7);
  EXPECT_EQ(index.getTotalChapters(kHard), 7);
  for (const Count& count :
       {Count{kEasy, 1, 29, 14}, Count{kEasy, 2, 32, 15}, Count{kHard, 1, 28, 14}, Count{kHard, 2, 31, 15}}) {
    SCOPED_TRACE(testing::Message() << toString(count.mode) << " chapter " << count.chapterNum);
    EXPECT_EQ(index.getTotalLevels(count.mode, count.chapterNum), count.levels);
    EXPECT_EQ(index.getTotalPuzzles(count.mode, count.chapterNum), count.puzzles);
    const ChapterIndex::Chapter& runners = index.getChaptersIndex(count.mode)[count.chapterNum - 1];
    // Two runners, a puzzle and two more runners make five levels. The checks below index into the
    // list without a test of their own, so a shorter one has to stop here.
    ASSERT_GE(runners.size(), 5U);
    EXPECT_TRUE(runners[0] && runners[1] && !runners[2]);
    EXPECT_TRUE(runners.rbegin()[0] && runners.rbegin()[1]);
  }
}

using Loading = WorldTest;

TEST_F(Loading, BuildsNothingBeforeTheLevelThatBordersTheStart) {
  std::string design;
  for (int count = 0; count < 7; ++count) design += kLastLevel;
  play(design, 1, 4);
  std::vector<int> built;
  std::vector<int> shown;
  for (int levelNum = 1; levelNum <= 7; ++levelNum) {
    if (!level().levelGr(levelNum).getLevelObjects().empty()) built.push_back(levelNum);
    if (level().levelGr(levelNum).isVisible) shown.push_back(levelNum);
  }
  EXPECT_THAT(built, testing::ElementsAre(3, 4, 5, 6, 7));
  EXPECT_EQ(shown, built);
  EXPECT_EQ(level().prevLevelMatrix.levelNum, 0);
  // Three levels of nine columns come before level 4, so the chapter is moved 27 cells to the
  // left, although levels 1 and 2 are not built.
  EXPECT_EQ(level().getChapter().x, -3 * 9 * kCellSize);
}

class Refill : public WorldTest {
 protected:
  // Of ten bubbles, so many are left uncollected; how many does the next visit offer?
  std::size_t offeredAfterLeaving(int left) {
    BubbleList possible;
    // Spreads the bubbles over two rows of five: place 7 gets 1 + 7 / 5 = 2 and 1 + 7 % 5 = 3.
    for (int place = 0; place < 10; ++place) possible.push_back({1, 1 + place / 5, 1 + place % 5, BubbleKind::star});
    BubbleList kept = possible;
    // With one left, place 0 stays a star and places 1 to 9 are marked as collected.
    for (int place = left; place < 10; ++place) kept[place].bubbleType = BubbleKind::e;
    services.profiles.setBubbles(1, kept);
    // Decides from the bubbles just stored whether they stay as they are or are replaced from the
    // full list.
    setBubblesTable(services.profiles, services.settings, 1, possible);
    return services.profiles.bubbles(1, BubbleCategory::currency).size();
  }
};

TEST_F(Refill, ComesWhenAllAreCollectedUnlessThePlayerIsPastTheChapter) {
  EXPECT_EQ(offeredAfterLeaving(1), 1U);
  EXPECT_EQ(offeredAfterLeaving(0), 10U);
  // With the player past the chapter, the same empty chapter that was refilled above now stays
  // empty.
  services.profiles.forcePartialProgress(1, kEasy);
  EXPECT_EQ(offeredAfterLeaving(0), 0U);
}

TEST_F(Refill, ComesEarlierOnceEveryChapterIsFinished) {
  services.profiles.forceFullProgress();
  // Two left are still kept as they are; one left is now few enough for all ten to come back.
  EXPECT_EQ(offeredAfterLeaving(2), 2U);
  EXPECT_EQ(offeredAfterLeaving(1), 10U);
}

TEST_F(Refill, LeavesOnlyEmptyBubblesWhenThereIsNothingToBuy) {
  services.profiles.setCharsUnlocked(services.settings.getCharIdsInOrder());
  EXPECT_EQ(offeredAfterLeaving(4), 0U);
  // The ten places are still stored, but none of them counts as currency.
  EXPECT_EQ(services.profiles.bubbles(1).size(), 10U);
}

}  // namespace
}  // namespace bw::test
