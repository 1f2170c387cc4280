/*
 * Covers the level map in two layers. The first tests call the rules and the layout as plain
 * functions with made-up progress and screens, without an app. The later ones drive the real map,
 * reached from home, and compare taps on puzzles, planets and arrows with what the profile stores.
 * Chapters and puzzles are counted from 1 throughout, while the vectors that hold their pages and
 * buttons start at 0.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "app/app.h"
#include "navigation/scenes/levels/levels_scene.h"
#include "navigation/scenes/levels/map_layout.h"
#include "navigation/scenes/levels/map_rules.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"

namespace bw {
namespace {

using playtest::Driver;

TEST(LockRule, OpensEachPuzzleAfterTheLastSolvedOneAndNothingBeyondItsChapter) {
  // Puzzle 3 of chapter 2 is the last one solved, so 2/4 is open and 2/5 is not. All of chapter 1
  // lies behind, which opens 1/12, and chapter 3 stays shut even at its first puzzle. A map
  // without any progress value, as in the last case, opens everything.
  const MapProgress midway{.progress = PuzzleProgress{.chapter = 2, .level = 3}};
  const MapProgress fresh{.progress = PuzzleProgress{.chapter = 1, .level = 0}};
  const struct {
    MapProgress map;
    int chapter;
    int puzzle;
    bool open;
  } cases[] = {
      {fresh, 1, 1, true},         {fresh, 1, 2, false},  {fresh, 2, 1, false},  {midway, 1, 12, true},
      {midway, 2, 4, true},        {midway, 2, 5, false}, {midway, 3, 1, false}, {{.allLevelsOpen = true}, 7, 9, true},
      {MapProgress{}, 5, 7, true},
  };
  for (const auto& [map, chapter, puzzle, open] : cases) {
    EXPECT_EQ(isPuzzleOpen(map, chapter, puzzle), open) << chapter << "/" << puzzle;
  }
  EXPECT_TRUE(isChapterClosed(midway, 3));
  EXPECT_FALSE(isChapterClosed(midway, 2));
  // With 3 solved the last open puzzle is 3 + 1 = 4. A closed chapter still answers 1, and a
  // finished one answers its full count of 10.
  EXPECT_EQ(lastOpenPuzzle(midway, 2, 10), 4);
  EXPECT_EQ(lastOpenPuzzle(midway, 3, 10), 1);
  EXPECT_EQ(lastOpenPuzzle(midway, 1, 10), 10);
}

// Progress comes first: in chapter 3 with 4 solved the tap starts 5. In another chapter the last
// played puzzle counts if it belongs there, as 6 does in chapter 2; otherwise the first puzzle
// starts.
TEST(PlanetTap, StartsTheNextUnsolvedTheLastPlayedOrTheFirstPuzzle) {
  const MapProgress map{.progress = PuzzleProgress{.chapter = 3, .level = 4}, .lastPlayed = {2, 6}};
  EXPECT_EQ(substituteLevelToTap(map, 3, 10), 5);
  EXPECT_EQ(substituteLevelToTap(map, 2, 10), 6);
  EXPECT_EQ(substituteLevelToTap(map, 1, 10), 1);
  // All 9 of 9 are solved, so the next number would be 10; the result has to stop at the chapter's
  // count.
  EXPECT_EQ(substituteLevelToTap({.progress = PuzzleProgress{.chapter = 3, .level = 9}}, 3, 9), 9);
  EXPECT_EQ(substituteLevelToTap({.allLevelsOpen = true, .lastPlayed = {4, 3}}, 4, 10), 3);
  EXPECT_EQ(substituteLevelToTap({.allLevelsOpen = true, .lastPlayed = {4, 3}}, 5, 10), 1);
}

TEST(Entry, GlidesOntoTheLastPlayedChapterFromANeighbour) {
  // The first page has no page before it, so the glide starts from page 2. The other chapters
  // start from the page before.
  EXPECT_EQ(entryStartPage(1, 7), 2);
  EXPECT_EQ(entryStartPage(7, 7), 6);
  EXPECT_EQ(entryStartPage(4, 7), 3);
}

TEST(Crate, NeverLeavesByThePortalItEntered) {
  // A fixed seed, with 200 draws per portal so that a rare wrong exit has many chances to turn up.
  Random random(7);
  for (int entered = 1; entered <= 4; ++entered) {
    for (int draw = 0; draw < 200; ++draw) {
      const int exit = exitPortal(entered, random);
      EXPECT_NE(exit, entered);
      EXPECT_THAT(exit, ::testing::AllOf(::testing::Ge(1), ::testing::Le(4)));
    }
  }
}

TEST(PageFade, IsWholeNearTheMiddleAndGoneFarFromIt) {
  // Compared exactly, as is the 0 at 900: near the middle and far from it the alpha must be whole
  // and gone, not just close to that.
  EXPECT_EQ(pageAlphaAt(80), 1);
  EXPECT_DOUBLE_EQ(pageAlphaAt(450), 0.5);
  EXPECT_EQ(pageAlphaAt(900), 0);
}

// Spreads half of each side around the centre. An arrow at x 110 with a width of 280 thus reaches
// from -30 to 250, partly past the edge of a 4:3 screen.
Bounds boxAround(Vec2 centre, double width, double height) {
  return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
}

// Strict comparisons let boxes share an edge without counting as overlapping.
bool strictlyOverlap(const Bounds& a, const Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// From 4:3 to 16:9, with a large and a small 4:3 device.
TEST(MapLayout, KeepsTouchAreasApartAndOffThePlanetTitleAndArrows) {
  // A negative left edge is the extra width on one side, mirrored on the right. With -342 the
  // screen is 2048 + 2 * 342 = 2732 wide against a height of 1536, which is 16:9.
  const struct {
    double leftEdge;
    int pixelWidth;
  } screens[] = {{0, 768}, {0, 1536}, {-40, 768}, {-205, 800}, {-342, 768}};
  const Bounds planet = boxAround(map_layout::kPlanetCentre, map_layout::kPlanetSide, map_layout::kPlanetSide);
  const Bounds title{690, 40, 1420, 325};
  for (const auto& [leftEdge, pixelWidth] : screens) {
    ScreenMetrics screen;
    screen.leftEdge = leftEdge;
    screen.rightEdge = ScreenMetrics::fullW - leftEdge;
    screen.screenW = screen.rightEdge - leftEdge;
    screen.pixelWidth = pixelWidth;
    const double step = columnStep(screen);
    const std::vector<Bounds> arrows = {boxAround({leftEdge + 110, 768}, 280, 280),
                                        boxAround({screen.rightEdge - 110, 768}, 280, 280)};
    for (int puzzles = 1; puzzles <= 16; ++puzzles) {
      const ChapterLayout layout = layOutChapter(puzzles, step);
      ASSERT_EQ(layout.levelsPos.size(), static_cast<size_t>(puzzles));
      // Lines join neighbours, so a chapter with one puzzle has none.
      ASSERT_EQ(layout.linesPos.size(), static_cast<size_t>(puzzles - 1));
      std::vector<Bounds> hits;
      // The touch area takes 95% of a column. With a step of 158.7 it is about 150.8 wide, which
      // leaves some 8 units between neighbours.
      for (const Vec2 at : layout.levelsPos) hits.push_back(boxAround(at, 0.95 * step, map_layout::kButtonH));
      for (size_t one = 0; one < hits.size(); ++one) {
        const std::string where = std::to_string(leftEdge) + " " + std::to_string(puzzles) + "#" + std::to_string(one);
        EXPECT_FALSE(strictlyOverlap(hits[one], planet)) << where;
        EXPECT_FALSE(strictlyOverlap(hits[one], title)) << where;
        for (const Bounds& arrow : arrows) EXPECT_FALSE(strictlyOverlap(hits[one], arrow)) << where;
        EXPECT_GE(hits[one].xMin, leftEdge) << where;
        EXPECT_LE(hits[one].yMax, ScreenMetrics::fullH) << where;
        // Starting after the current button compares each pair once and never a button with
        // itself.
        for (size_t other = one + 1; other < hits.size(); ++other) {
          EXPECT_FALSE(strictlyOverlap(hits[one], hits[other])) << where << "/" << other;
        }
      }
    }
  }
}

// Each line runs from the ring of its button to the ring of the next, through both centres.
TEST(MapLayout, PathLinesMeetTheRingsOfTheirButtons) {
  const ChapterLayout layout = layOutChapter(12, 158.7);
  for (const PathLinePlace& line : layout.linesPos) {
    const Vec2 from = layout.levelsPos[line.index - 1];
    const Vec2 to = layout.levelsPos[line.index];
    // The rotation is in degrees, and acos(-1) is pi.
    const double radians = line.rotation * std::acos(-1) / 180;
    const Vec2 along{std::cos(radians), std::sin(radians)};
    // Moves from the line's anchor at its side to the middle of its thickness. Without rotation
    // the step is {0, -1} times half the thickness.
    const Vec2 start = line.at + Vec2{along.y, -along.x} * (map_layout::kLineThickness / 2);
    // The length is the type times the line step, corrected by the stretch, so a wrong type or
    // stretch shows at the far end although the start is right.
    const Vec2 end = start + along * (line.type * map_layout::kLineStep * line.stretch);
    // Both ends stand 4 units outside the ring radius, measured from the button's centre.
    const double gap = map_layout::kRingRadius + 4;
    EXPECT_NEAR(std::hypot(start.x - from.x, start.y - from.y), gap, 1e-6) << line.index;
    EXPECT_NEAR(std::hypot(end.x - to.x, end.y - to.y), gap, 1e-6) << line.index;
  }
}

// The map as the player reaches it from character selection.
class LevelMap : public ::testing::Test {
 protected:
  // The ASSERT stands in SetUp because a fatal failure here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(driver.until("navHome"));
    profiles().setGameDifficulty(Difficulty::easy);
  }

  UserProfiles& profiles() { return driver.app().services().profiles; }

  // The 2 s let the map finish its entry, so that taps count afterwards. The returned scene is
  // good until the next scene change; a test that leaves the map has to call this again.
  LevelsScene& openMap() {
    driver.app().navigation().onChooseCharacter();
    EXPECT_TRUE(driver.until("navLevels"));
    driver.wait(2s);
    return *dynamic_cast<LevelsScene*>(driver.app().navigation().currentScene());
  }

  // Reads the button's present position, so its page must have come to rest in view. Chapter 1,
  // puzzle 3 is chapterPages()[0] and buttons[2].
  void tapPuzzle(LevelsScene& map, int chapter, int puzzle) {
    driver.tap(map.chapterPages()[chapter - 1]->buttons[puzzle - 1]->localToContent());
  }

  Driver driver;
};

TEST_F(LevelMap, OpensOnTheChapterLastPlayed) {
  profiles().forcePartialProgress(2, Difficulty::easy);
  // Going to 3 and then back to 1 rules out a map that always opens on the first chapter or keeps
  // the one it showed before.
  for (const int chapter : {3, 1}) {
    profiles().setPuzzleLastPlayed({chapter, 1});
    EXPECT_EQ(openMap().currentChapter(), chapter);
    // Without leaving, the next openMap would find navLevels already showing and go on with the
    // old map.
    driver.app().navigation().onGoToCharacters();
    ASSERT_TRUE(driver.until("navCharacters"));
  }
}

TEST_F(LevelMap, ATapOnAnOpenPuzzleStoresItAndLeadsIntoTheGame) {
  // Puzzles 1 to 3 are solved one after the other, so the puzzle tapped below is one already
  // solved and open to be played again.
  for (int solved = 1; solved <= 3; ++solved) profiles().setPuzzleProgress({1, solved});
  LevelsScene& map = openMap();
  tapPuzzle(map, 1, 3);
  // Read right after the tap, before the loading scene is awaited: the choice must be stored
  // before the game needs it.
  EXPECT_EQ(profiles().puzzleLastPlayed(), (PuzzleId{1, 3}));
  ASSERT_TRUE(driver.until("navLoading"));
  ASSERT_TRUE(driver.until("game"));
  EXPECT_EQ(driver.app().navigation().activeChapterNum(), 1);
}

TEST_F(LevelMap, ATapOnALockedPuzzleOrAClosedPlanetDoesNothing) {
  profiles().setPuzzleProgress({1, 1});
  LevelsScene& map = openMap();
  // With one puzzle solved the open ones end at 2, so 5 is locked.
  tapPuzzle(map, 1, 5);
  driver.wait(1s);
  // A map that is still interactive has not begun to leave.
  EXPECT_TRUE(map.isInteractive());
  EXPECT_EQ(profiles().puzzleLastPlayed(), (PuzzleId{1, 1}));

  // Chapter 2 is closed to this player.
  driver.tap({ScreenMetrics::fullW - 110, ScreenMetrics::halfH});
  driver.wait(2s);
  ASSERT_EQ(map.currentChapter(), 2);
  driver.tap(map.chapterPages()[1]->planet->localToContent());
  driver.wait(1s);
  EXPECT_EQ(driver.runtime().scenes().currentName(), "navLevels");
  EXPECT_TRUE(map.isInteractive());
  EXPECT_EQ(profiles().puzzleLastPlayed(), (PuzzleId{1, 1}));
}

TEST_F(LevelMap, IgnoresButtonsJustAfterAnArrowTapAndUntilTheyHavePoppedIn) {
  // Solving 1/1 opens 1/2, so when the first tap on 1/2 is ignored, timing is the sole reason.
  profiles().setPuzzleProgress({1, 1});
  LevelsScene& map = openMap();
  driver.tap({ScreenMetrics::fullW - 110, ScreenMetrics::halfH});
  driver.wait(1500ms);
  driver.tap({110, ScreenMetrics::halfH});
  // Half a second after the arrow brought the page back is too soon. The same tap works below,
  // about 2.1 s after the arrow.
  driver.wait(500ms);
  tapPuzzle(map, 1, 2);
  driver.wait(100ms);
  EXPECT_EQ(profiles().puzzleLastPlayed(), (PuzzleId{1, 1}));

  driver.wait(1500ms);
  tapPuzzle(map, 1, 2);
  EXPECT_EQ(profiles().puzzleLastPlayed(), (PuzzleId{1, 2}));
}

}  // namespace
}  // namespace bw
