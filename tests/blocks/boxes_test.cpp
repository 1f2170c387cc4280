/*
 * Drags a crate or a cake about small maps and checks where it ends up, what the robot's head does
 * and what is heard. The first tests share a map with a hole that a box can fill, built by
 * playWith, and work through simulated touches and waits. The sound tests lay out their own rows
 * and count the files played.
 */
#include <cmath>

#include "blocks/kinds/crate.h"
#include "blocks/mechanisms_fixture.h"
#include "support/world_fixture.h"

namespace bw::test {
namespace {

// The crate and the cake, dragged by a finger.
class Boxes : public WorldTest {
 protected:
  // The hole is in column 6.
  Block& playWith(char letter, int column = 3) {
    // Columns count from 1, so column 3 is row[2]. The row is the fifth of the map, where the
    // character starts in column 1; the gap in the row below it is the hole.
    std::string row = "........G";
    row[column - 1] = letter;
    play("puzzle start 5,1\n.........\n.........\n.........\n.........\n" + row + "\n#####.###\n#########\n" +
         std::string(kLastLevel));
    return *find(letter == 'R' ? BlockName::crate : BlockName::cake);
  }
  Crate& playWithCrate() { return *playWith('R').as<Crate>(); }
};

// At the slow speeds the drag ends with the box balanced on the lip.
TEST_F(Boxes, TipIntoAHoleFromEitherSideAndBridgeIt) {
  for (const char letter : {'R', 'C'}) {
    for (const int column : {3, 8}) {
      for (const double speed : {2, 4, 12, 30, 150}) {
        SCOPED_TRACE(concat(std::string(1, letter), " from column ", column, " at ", speed));
        Block& box = playWith(letter, column);
        // The shift ends over the hole from either side: from column 3 it is three cells to the
        // right, from column 8 two to the left.
        drag(box, {(6 - column) * kCellSize, 0}, speed);
        wait(3s);
        EXPECT_EQ(box.cell, (Cell{6, 6, 1}));
        // A box may tip over on its way in, so a rest on any side will do. The remainder is the
        // signed distance to the nearest quarter turn: 271 gives 1 and 268 gives -2.
        EXPECT_NEAR(std::remainder(box.rotation, 90), 0, 2);
        EXPECT_LT(level().distFromCellCenter(box).length(), 20);

        dragToColumn(character(), 8);
        wait(1s);
        // The character crosses from column 1 on top of the box; had it sunk into the hole, its
        // row would be 6.
        EXPECT_EQ(character().cell.row, 5);
        EXPECT_GT(character().cell.column, 6);
      }
    }
  }
  EXPECT_EQ(errorResets, 0);
}

TEST_F(Boxes, AResetLiftsThemOutOfTheHoleReadyToBeDraggedAgain) {
  for (const char letter : {'R', 'C'}) {
    Block& box = playWith(letter);
    dragToColumn(box, 6);
    // The reset must find the box already in the hole, or the test would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return box.cell.row == 6; }));
    reset();
    wait(1s);
    EXPECT_EQ(box.cell, (Cell{5, 3, 1}));
    EXPECT_NEAR(box.rotation, 0, 1);
    dragToColumn(box, 4);
    EXPECT_EQ(box.cell.column, 4);
  }
}

TEST_F(Boxes, TheRobotLooksWhereItIsPulledAndComesToRest) {
  Crate& crate = playWithCrate();
  const Vec2 grip = crate.position();
  EXPECT_TRUE(crate.head().isGreenOn());
  touch(TouchPhase::began, grip);
  touch(TouchPhase::moved, grip + Vec2{60, 0});
  EXPECT_EQ(crate.head().sequence(), "lookRight");
  EXPECT_FALSE(crate.head().isGreenOn());
  // Measured from the grip, not from the last touch: the finger goes from 60 right of it to 60
  // left of it.
  touch(TouchPhase::moved, grip + Vec2{-60, 0});
  EXPECT_EQ(crate.head().sequence(), "lookLeft");

  touch(TouchPhase::ended, grip);
  wait(3s);
  EXPECT_TRUE(crate.head().isResting());
  EXPECT_TRUE(crate.head().isGreenOn());
}

TEST_F(Boxes, TheRobotTurnsItsHeadOnlyWhenUprightOrUpsideDown) {
  // Licked from the right, the upside-down head has to look left to face the same way. The angles
  // 350 and -10 are one pose but expect different sequences: the stored number counts, not the
  // angle within a full turn.
  const std::vector<std::pair<double, std::string>> cases{
      {-10, "lookRight"}, {180, "lookLeft"}, {90, "simple"}, {350, "simple"}};
  for (const auto& [rotation, sequence] : cases) {
    Crate& crate = playWithCrate();
    crate.rotation = rotation;
    crate.reactToLick(Side::right, character());
    EXPECT_EQ(crate.head().sequence(), sequence) << rotation;
  }
}

using BoxSounds = MechanismTest;

// A crate that lands on the character has a sound of its own, whatever the force of the fall.
TEST_F(BoxSounds, ACrateSoundsDifferentlyOnTheCharacterAndOnTheGround) {
  for (const bool onCharacter : {true, false}) {
    SCOPED_TRACE(onCharacter ? "on the character" : "on the ground");
    // The ledge is in column 1, so a drag to column 2 drops the crate. The character waits beneath
    // it in column 2, or out of the way in column 5.
    Block& crate = playRows(
        {"X........", "#........", ".........", onCharacter ? ".P......." : "....P....", "#########"}, kCrateKind);
    dragToColumn(crate, 2);
    wait(2s);
    EXPECT_EQ(timesPlayed("robot_on_character.mp3"), onCharacter ? 1 : 0);
    EXPECT_EQ(timesPlayed("robot_impact_hard.mp3"), onCharacter ? 0 : 1);
  }
}

// A box that rests under the finger keeps its slide loop going, silently, so that a stop-and-go drag does not stutter.
TEST_F(BoxSounds, ASlideGoesQuietWhileTheBoxRestsAndOnWhenItMovesAgain) {
  Block& cake = playRows({"X........", "#########"}, {'C', BlockName::cake});
  const auto isALoopSilent = [this] {
    for (int channel = 1; channel <= Mixer::kChannelCount; ++channel) {
      if (runtime.mixer().isActive(channel) && runtime.mixer().volume(channel) == 0) return true;
    }
    return false;
  };
  Vec2 finger = cake.position();
  // Within the cell, which the box does not leave.
  const auto pull = [&](double step) {
    // Thirty steps of 3 move the finger 90 units, and the later pull of -3 brings it back to where
    // it began.
    for (int count = 0; count < 30; ++count) {
      finger.x += step;
      touch(TouchPhase::moved, finger);
    }
  };

  touch(TouchPhase::began, finger);
  pull(3);
  EXPECT_TRUE(cake.soundsTable.isSoundPlaying("slide1"));
  EXPECT_FALSE(isALoopSilent());
  wait(500ms);
  EXPECT_TRUE(cake.soundsTable.isSoundPlaying("slide1"));
  EXPECT_TRUE(isALoopSilent());
  pull(-3);
  EXPECT_FALSE(isALoopSilent());
  touch(TouchPhase::ended, finger);
  // One start for the whole drag: the loop was turned down and up again, not stopped and
  // restarted.
  EXPECT_EQ(timesPlayed("cake_drag.mp3"), 1);
}

}  // namespace
}  // namespace bw::test
