/*
 * Switches fans and plasma fields with a lever and checks how blocks rise, fall and sound. The
 * maps set the starting states, and pullLever or a touch flips them. Some tests wait and look at
 * where a piece ends up, while others read gravity frame by frame, the cells a fan reaches, or the
 * string from switches, which shows the state of the fans and fields at a glance.
 */
#include "blocks/mechanisms_fixture.h"

namespace bw::test {
namespace {

class FanTest : public MechanismTest {
 protected:
  // Counts from 0 in the order of the level's list; at() throws for a fan that is not there.
  FanBlock& fan(int index = 0) { return *level().levelGr().antigravityBlocks.at(index); }

  // A letter for each fan and then each field: upper case when it is on.
  std::string switches() {
    std::string letters;
    for (const Ref<FanBlock>& each : level().levelGr().antigravityBlocks) letters += each->isOn ? 'F' : 'f';
    for (const Ref<PlasmaBlock>& each : level().levelGr().laserBlocks) letters += each->isBodyActive() ? 'H' : 'h';
    return letters;
  }
};

TEST_F(FanTest, LiftsEveryKindToTheCeilingFromWhereItIsDraggedOntoALedge) {
  for (const MovableKind kind : kMovableKinds) {
    SCOPED_TRACE(kind.letter);
    // placeOf counts rows two higher than this map: the second string, under the ceiling, is row 4
    // and the fourth, on the fan, is row 6. The ledge is the third string, so a block on it is in
    // row 4 too.
    Block& block = playRows({"L.#####..", "#........", ".....###.", ".X.......", "####f####"}, kind);
    dragToColumn(block, 5);
    pullLever();
    wait(4s);
    EXPECT_EQ(placeOf(block), std::pair(4, 5));
    pullLever();
    wait(4s);
    EXPECT_EQ(placeOf(block), std::pair(6, 5));
    pullLever();
    wait(4s);
    dragToColumn(block, 7);
    wait(1s);
    EXPECT_EQ(placeOf(block), std::pair(4, 7));
    // Off the column, the block has its weight back, although the fan is still on.
    EXPECT_GT(block.gravityScale(), 0);
  }
}

// The drag ends as the middle of the piece comes into the air. Left there, the piece would rise with half of itself
// outside the column, and the character would roll out again along the roof.
TEST_F(FanTest, DrawsAPieceThatItTakesAtTheEdgeIntoItsColumnAsItRises) {
  for (const MovableKind kind : {kCharacterKind, kCrateKind}) {
    SCOPED_TRACE(kind.letter);
    Block& piece = playRows({"....#....", ".........", ".........", "..X......", "####F####"}, kind);
    wait(1s);
    dragToColumn(piece, 7);
    wait(3s);
    EXPECT_EQ(placeOf(piece), std::pair(4, 5));
    // The right cell is not enough: a piece with its middle just inside the column would pass the
    // check above while hanging half out of it.
    EXPECT_LE(std::abs(level().distFromCellCenter(piece).x), 41);
  }
}

// Rolled slowly off a ledge into the air, the character rises at the edge of the column, and the roof knocks it
// outwards faster than the air draws it in.
TEST_F(FanTest, TheRoofThatItRisesIntoDoesNotThrowTheCharacterOutOfTheColumn) {
  play(concat("puzzle  start 2,2\n.........\n.........\n####.....\n.........\n.........\n.........\n####F####\n",
              kLastLevel));
  // The drag takes a shift, not a place, so the character's own x is taken off that of column 8.
  // The column of air is in between, at 5.
  drag(character(), {level().cellToXY({2, 8, 1}).x - character().x, 0}, 4);
  wait(4s);
  EXPECT_EQ(character().cell, (Cell{1, 5, 1}));
  EXPECT_LT(character().gravityScale(), 0);
}

TEST_F(FanTest, RampsUpAndDownInSteps) {
  // The crate sits between the fan and a block right above it, so it has no room to rise while its
  // gravity is read.
  Block& crate = playRows({"L........", "#...#....", "....X....", "####f####"}, kCrateKind);
  // Each step names the frame, counted from 1 at the touch, on which the ratio must appear. For 11
  // it ticks 9 frames to reach frame 10, where the ratio must not be there yet, then once more. A
  // step at frame 1 is checked with no tick: switching off drops the lift to 0 at once.
  const auto expectRamp = [&](std::initializer_list<std::pair<int, double>> steps) {
    touch(TouchPhase::began, find(BlockName::lever)->position());
    int frame = 1;
    for (const auto& [changesAt, ratio] : steps) {
      if (frame < changesAt) {
        tick(changesAt - 1 - frame);
        EXPECT_NE(crate.gravityScale(), ratio);
        tick();
      }
      frame = changesAt;
      EXPECT_EQ(crate.gravityScale(), ratio) << "frame " << frame;
    }
    touch(TouchPhase::ended, {});
  };
  expectRamp({{11, -0.1}, {19, -0.4}, {39, -0.7}});
  expectRamp({{1, 0}, {5, 0.5}, {16, 0.8}, {41, 1}});
  EXPECT_FALSE(fan().isWorking());
}

TEST_F(FanTest, AirStopsAtWhatIsSolidAndStill) {
  playRows({"#L~G.....", ".........", "....HR@..", "FFFFFFF##"});
  character().hasKey = true;
  // The first four columns are closed in the map's top row, which leaves 2 cells of air above the
  // fan. In the last three the air passes what stands in the third string and goes on to the top
  // of the level, 6 cells up.
  const std::size_t reach[]{2, 2, 2, 2, 6, 6, 6};
  for (int index = 0; index < 7; ++index) {
    fan(index).buildAffectedCellsTable(false);
    EXPECT_EQ(fan(index).affectedCells.size(), reach[index]) << index;
  }
}

TEST_F(FanTest, NeighboursInTheSameStateShareOnePatternOfUpToFour) {
  playRows({"FFFFFFf#F"});
  std::vector<int> pieces;
  for (const Ref<FanBlock>& each : level().levelGr().antigravityBlocks) pieces.push_back(each->numChildren());
  // The first fan of a group holds the pieces for all of it, two more than the group has fans, and
  // the others hold none. Six fans that are on split into four and two, giving 6 and 4; the fan
  // that is off and the one beyond the gap stand alone with 3 each.
  EXPECT_EQ(pieces, (std::vector{6, 0, 0, 0, 4, 0, 3, 3}));
  EXPECT_EQ(fan().mask.x, 330);

  for (int frame = 0; frame < 100; ++frame, tick()) {
    // Measured from the first fan's centre, its group of four reaches from half a cell to the left
    // to 3.5 cells to the right, and the moving pattern has to cover that on every frame checked.
    const Bounds pattern = fan().localBounds();
    ASSERT_TRUE(pattern.xMin <= -kHalfCell && pattern.xMax >= 3.5 * kCellSize) << "it scrolls without a gap";
  }
}

TEST_F(FanTest, ALeverFlipsItsWholeLevel) {
  playRows({"L..H.i...", "#FFF#f###"});
  ASSERT_EQ(switches(), "FFFfHh");
  pullLever();
  pullLever();  // too soon to count
  // One flip, not two: a second flip would have brought back the starting letters.
  EXPECT_EQ(switches(), "fffFhH");

  reset();
  wait(300ms);
  EXPECT_EQ(switches(), "FFFfHh");
  EXPECT_EQ(find(BlockName::lever)->child(0).rotation, 35);
  pullLever();
  wait(300ms);
  pullLever();
  EXPECT_EQ(switches(), "FFFfHh");
}

// Three of the four fans start on, and one of the two fields.
TEST_F(FanTest, EachFlipSoundsOnceForEachKindAsItTurnsMostOfThem) {
  playRows({"L.H.i....", "#FFFf####"});
  wait(1s);
  const std::vector<std::string> files{"antigravity_on.mp3", "antigravity_off.mp3", "plasma_on.mp3",
                                       "plasma_off.mp3",     "lever_on.mp3",        "lever_off.mp3"};
  const auto counts = [&] {
    std::vector<int> played;
    for (const std::string& file : files) played.push_back(timesPlayed(file));
    return played;
  };
  // Sounds from the start of the level are already in the counts, so the checks below use
  // differences.
  const std::vector<int> before = counts();
  pullLever();
  wait(300ms);
  std::vector<int> first = counts();
  for (std::size_t index = 0; index < files.size(); ++index) first[index] -= before[index];
  // Three fans go off and one comes on, so the fans sound off. The fields are one against one:
  // this flip sounds on, and the next one off.
  EXPECT_EQ(std::vector(first.begin(), first.begin() + 4), (std::vector{0, 1, 1, 0}));
  EXPECT_EQ(first[4] + first[5], 1);

  pullLever();
  wait(300ms);
  std::vector<int> both = counts();
  for (std::size_t index = 0; index < files.size(); ++index) both[index] -= before[index];
  EXPECT_EQ(both, (std::vector{1, 1, 1, 1, 1, 1})) << "the lever's own sounds take turns";
}

TEST_F(FanTest, ALeverPulledBeforeTheFirstFrameKeepsTheFansInStep) {
  playRows({"L........", "#F#f#####"});
  // No frame passes between this reset and the pull.
  world->resetActiveLevel(false);
  pullLever();
  wait(1s);
  EXPECT_EQ(switches(), "fF");
}

}  // namespace
}  // namespace bw::test
