/*
 * Plays whole levels in a simulated world: designs are written as text, drags move the character
 * or a block, and the clock runs on in wait, tick and drag. The helpers build the text of a level
 * with its lowest rows given, add runners after it and keep the character rolling. Tests then
 * compare cells, camera position, matrices and the count of error resets. Because the physics
 * really runs, most positions are checked with some slack or after a wait that lets things settle.
 */
#include <gmock/gmock.h>

#include "level/play/rules.h"
#include "platform/core/concat.h"
#include "support/world_fixture.h"

namespace bw::test {
namespace {

using enum BlockName;

// A level of these lowest rows, with air above them.
std::string design(std::string_view head, const std::vector<std::string_view>& lowestRows) {
  std::string text = concat(head, "\n");
  // Fills up from the top, so two given rows become rows 6 and 7 of a level of seven.
  for (std::size_t row = lowestRows.size(); row < kMaxRows; ++row) text += ".........\n";
  for (const std::string_view row : lowestRows) text += concat(row, "\n");
  return text;
}

std::string corridor(std::string_view row = ".........") {
  return design("runner side right start 6,3", {row, "#########"});
}

class Play : public WorldTest {
 protected:
  // The levels behind the puzzle give its gate somewhere to lead and give the next matrix
  // something to hold.
  void playPuzzle(std::string_view start, const std::vector<std::string_view>& rows) {
    play(design(concat("puzzle side right start ", start), rows) + corridor() + corridor() + std::string(kLastLevel));
  }
  // The chapter group is what moves when the camera does, so its x has to be added to get from the
  // level to the screen.
  double screenX() { return character().x + level().getChapter().x; }
  // Keeps a finger ahead of the character, as a child does in a runner.
  bool rollUntil(const std::function<bool()>& done, double lead = 300, Ms limit = 30s) {
    const Ms end = runtime.now() + limit;
    // The clock must advance inside drag, or the limit would never be reached.
    while (!done() && runtime.now() < end) {
      drag(character(), {lead, 0});
    }
    // Asked again, so the result is true also when the last drag did it, and false when the time
    // ran out.
    return done();
  }
};

TEST_F(Play, TheKeyOpensTheWayAndTheCameraFollowsIntoTheNextLevel) {
  playPuzzle("6,2", {"....k...G", "#########"});
  EXPECT_FALSE(canGoThrough(level(), {6, 9}));
  // The key lies in column 5, so the character picks it up on the way.
  dragToColumn(character(), 6);
  wait(2s);
  EXPECT_TRUE(canGoThrough(level(), {6, 9}));
  // Opening the gate lets things pass, but a question asked with forUnblock still gets no for this
  // cell.
  EXPECT_FALSE(canGoThrough(level(), {6, 9}, {.forUnblock = true}));

  const double cameraBefore = level().getChapter().x;
  ASSERT_TRUE(rollUntil([&] { return level().activeLevelNum == 2; }));
  wait(3s);
  // The chapter moves left as the camera goes right, so its x falls.
  EXPECT_LT(level().getChapter().x, cameraBefore - 500);
  EXPECT_NEAR(screenX(), 1024, 300);
  EXPECT_EQ(level().prevLevelMatrix.levelNum, 1);
  EXPECT_EQ(level().nextLevelMatrix.levelNum, 3);
  // Level 2 has a start of its own in its design, which must not bring a second character.
  EXPECT_EQ(getAllBlocksWithTargetName(level(), BlockName::character).size(), 1U);
  EXPECT_FALSE(isCharAtRegion(level(), {1}));
  EXPECT_EQ(errorResets, 0);
}

TEST_F(Play, TheCharacterCannotRollBackAndLevelsFarBehindAreFreed) {
  play(corridor() + corridor() + corridor() + corridor() + corridor() + std::string(kLastLevel));
  ASSERT_TRUE(rollUntil([&] { return level().activeLevelNum == 2 && character().cell.column >= 2; }));
  drag(character(), {-900, 0});
  EXPECT_GT(character().x, level().getLevel(2).startPoint.x + 80)
      << "the wall stops it, not the pull back into its level";
  // A pull back puts the character half a cell, 110 units, inside the level, as a later test
  // shows. Stopping short of 108 therefore means the wall was reached.
  EXPECT_LT(character().x, level().getLevel(2).startPoint.x + 108);

  ASSERT_TRUE(rollUntil([&] { return level().activeLevelNum == 4; }));
  // Rolls on until the view has left the edge of level 4, so the drag back has something to undo.
  ASSERT_TRUE(rollUntil([&] { return character().cell.column >= 7; }));
  wait(2s);
  drag(character(), {-900, 0});
  wait(2s);
  EXPECT_EQ(level().getChapter().x, -level().getLevel(4).startPoint.x) << "the view stops at the level's edge";
  EXPECT_TRUE(level().getLevel(1).isEmpty);
  EXPECT_EQ(level().levelGr(1).numChildren(), 0);
  // The level just behind the active one is kept; level 1 lies three back and is emptied.
  EXPECT_FALSE(level().getLevel(3).isEmpty);
}

TEST_F(Play, ALevelBelowIsFramedAndItsTopHardensBehindTheCharacter) {
  // The hole in column 5 of the floor is the way down into the puzzle.
  play(design("runner side right start 6,3", {".........", "####.####"}) +
       design("puzzle side bottom start 2,5", {"..k.....G", "#########"}) + corridor() + std::string(kLastLevel));
  dragToColumn(character(), 5);
  ASSERT_TRUE(waitUntil([&] { return level().activeLevelNum == 2; }));
  wait(4s);
  EXPECT_EQ(level().getChapter().position(), (Vec2{0, -1540 - 3}));
  // Puzzles have a count of their own: this is level 2 but the first puzzle.
  EXPECT_EQ(level().activePuzzleNum, 1);

  character().setPosition(level().cellToXY({1, 5}));
  // Throws the character up at the hole it came through. It starts at 1540 + 110 = 1650, and y
  // grows downwards, so the smallest y is the highest point. It may rise less than 50 units.
  character().setVelocity({0, -1000});
  double highest = character().y;
  for (int frame = 0; frame < 10; ++frame, tick()) highest = std::min(highest, character().y);
  EXPECT_GT(highest, 1540 + 60);
}

TEST_F(Play, AResetPutsBackWhatWasMovedAndTaken) {
  playPuzzle("6,2", {"..k.R...G", "#########"});
  Block& box = *find(crate);
  dragToColumn(box, 7);
  dragToColumn(character(), 4);
  ASSERT_EQ(box.cell.column, 7);
  ASSERT_TRUE(character().hasKey);

  reset();
  wait(500ms);
  // Compares addresses: the reset moves the same block back instead of making a new one, so
  // references to it stay valid.
  EXPECT_EQ(getBlockTypeAt(level(), {6, 5}).first(crate), &box);
  // The middle of column 5 is 4 * 220 + 110 = 990.
  EXPECT_NEAR(box.x, 990, 5);
  EXPECT_TRUE(isCharAtRegion(level(), cellRange({6, 2})));
  EXPECT_FALSE(character().hasKey);
  EXPECT_NE(find(key), nullptr);
  EXPECT_EQ(level().gameStatus, GameStatus::play);
}

TEST_F(Play, ABlockOutOfAPuzzleResetsItAndTheCharacterIsPulledBackIn) {
  playPuzzle("6,2", {"..k.R...G", "#########"});
  // Far below all levels, which stands for a block that broke out.
  find(crate)->y = 5000;
  tick(5);
  EXPECT_EQ(errorResets, 1);
  EXPECT_EQ(level().XYToCell(find(crate)->position()), (Cell{6, 5, 1}));

  character().x = -600;
  tick();
  EXPECT_EQ(character().x, kHalfCell);
  // Still 1 from the crate: a character outside is put back without a reset.
  EXPECT_EQ(errorResets, 1);
}

TEST_F(Play, ABlockOutOfARunnerIsRetiredInsteadOfResettingForEver) {
  play(corridor("......R..") + std::string(kLastLevel));
  find(crate)->y = 5000;
  tick(5);
  EXPECT_TRUE(find(crate)->escapedForever);
  EXPECT_EQ(errorResets, 0);
}

TEST_F(Play, AResetBringsBackABlockThatEscapedBeforeItsPuzzleBegan) {
  play(design("runner side right start 6,8", {".........", "#########"}) +
       design("puzzle side right start 6,1", {"..k.R...G", "#########"}) + corridor() + std::string(kLastLevel));
  Block& box = *getAllBlocksWithTargetName(level(), crate, 2).front();
  // This point belongs to level 1, while the crate's own puzzle begins at 1980. The puzzle is not
  // active yet, so the crate is retired and no reset is made.
  box.setPosition({500, 500});
  tick(2);
  ASSERT_TRUE(box.escapedForever);

  ASSERT_TRUE(rollUntil([&] { return level().activeLevelNum == 2; }));
  wait(3s);
  reset();
  wait(1s);
  // Being back in place is not enough; the crate must also react to a drag again.
  dragToColumn(box, 7);
  EXPECT_EQ(box.cell.column, 7);
}

TEST_F(Play, ADragEndsOverAHoleAndTheBlockFallsIn) {
  playPuzzle("5,1", {".kR.....G", "####.####", "#########"});
  Block& box = *find(crate);
  // Aims at column 8, but the hole in column 5 comes first.
  dragToColumn(box, 8);
  wait(2s);
  EXPECT_EQ(box.cell, (Cell{6, 5, 1}));
  EXPECT_FALSE(box.isMoving());
}

TEST_F(Play, FindsTheCharacterTrappedOnlyBetweenLastingWallsOnLastingGround) {
  struct Case {
    std::vector<std::string_view> rows;
    bool trapped;
  };
  const std::vector<Case> cases{
      {{"k.......G", "##...####", "#########"}, true},
      {{"k.......G", ".....####", "#########"}, true},   // the level's edge is a wall
      {{"k.......G", "##..R####", "#########"}, true},   // a crate is no way out
      {{"k.......G", "##...####", "####R####"}, false},  // nor is it lasting ground
      {{"k........", "##......G", "#########"}, false},
  };
  for (const Case& c : cases) {
    playPuzzle("4,4", c.rows);
    // The character starts in the air in row 4 and must land before the question has a meaning.
    wait(1s);
    EXPECT_EQ(character().figure().getTrapped(), c.trapped) << &c - cases.data();
  }
}

TEST_F(Play, RulesRunByLevelAndDifficultyAndStraightenFastRisingBlocks) {
  playPuzzle("6,2", {"..k.R...G", "#########"});
  std::vector<std::string> ran;
  ChapterRules chapter;
  // Only one of the three names fits level 1 on hard; the others show that a wrong difficulty or
  // level is not run.
  for (const char* name : {"level_01_e", "level_01_h", "level_02_h"})
    chapter[name] = [&ran, name](const RuleParams&) { ran.emplace_back(name); };
  const Rules rules(level(), chapter, Difficulty::hard);

  Block& box = *find(crate);
  box.setGravityScale(-0.7);
  box.setVelocity({300, -500});
  // The chapter's rule runs on both calls, but at 4 the sideways speed is left alone and at 5 it
  // is removed, while the rise of 500 stays.
  rules.checkRules(4);
  EXPECT_NEAR(box.velocity().x, 300, 1);
  rules.checkRules(5);
  EXPECT_EQ(box.velocity().x, 0);
  EXPECT_NEAR(box.velocity().y, -500, 1);
  EXPECT_THAT(ran, testing::ElementsAre("level_01_h", "level_01_h"));
}

}  // namespace
}  // namespace bw::test
