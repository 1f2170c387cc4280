#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "monsters/elevator_monster.h"
#include "platform/physics/physics.h"
#include "support/world_fixture.h"

namespace bw::test {
namespace {

using ::testing::ElementsAre;

class ElevatorTest : public WorldTest {
 protected:
  // `rows` are the first five of a puzzle whose floor is the sixth.
  void playRows(const std::string& start, const std::vector<std::string>& rows, std::string floor = "########G") {
    std::string design = "puzzle  start " + start + "\n";
    for (const std::string& row : rows) design += row + "\n";
    play(design + floor + "\n#########\n" + std::string(kLastLevel));
    elevator = find(BlockName::elevMonster)->as<ElevatorMonster>();
  }
  // A monster of that height on the floor in column 3, and the character out of its way.
  void playAlone(int height, const std::string& floor = "########G") {
    const std::string air = "........#";
    playRows("5,8", {air, air, air, air, ".." + std::to_string(height) + ".....#"}, floor);
  }

  // Leaves the finger down, and returns where it is.
  Vec2 pull(Vec2 from, Vec2 by, double speed = 20) {
    const int steps = static_cast<int>(std::ceil(by.length() / speed));
    touch(TouchPhase::began, from);
    for (int step = 1; step <= steps; ++step) touch(TouchPhase::moved, from + by * (static_cast<double>(step) / steps));
    return from + by;
  }
  void dragFrom(Vec2 from, Vec2 by, double speed = 20, Ms hold = 500ms) {
    const Vec2 finger = pull(from, by, speed);
    wait(hold);
    touch(TouchPhase::ended, finger);
    wait(2s);
  }
  void lift(int rows) { dragFrom(elevator->position(), {0, -rows * kCellSize}); }
  void slide(int columns) { dragFrom(elevator->position(), {columns * kCellSize, 0}); }

  // The rows of its column in which the matrix has a neck segment.
  std::vector<int> neckRows() {
    std::vector<int> rows;
    for (const Block* segment : getAllBlocksWithTargetName(level(), BlockName::elevMonsterSimple)) {
      EXPECT_EQ(segment->cell.column, elevator->cell.column);
      rows.push_back(segment->cell.row);
    }
    return rows;
  }
  void expectStanding(int row, int column, int height) {
    std::vector<int> rows{row - height + 1};
    while (rows.back() + 1 < row) rows.push_back(rows.back() + 1);
    EXPECT_EQ(elevator->cell, (Cell{row, column, 1}));
    EXPECT_EQ(neckRows(), rows);
    EXPECT_NEAR(elevator->headY(), headYForRows(height), 12);
    EXPECT_EQ(errorResets, 0);
  }

  // Of the top segment from where the head stands level with its row, or as high as the neck reaches. A base that has
  // come down on the ground rests up to two units higher than where it was placed.
  double levelness(const Block& top) {
    const double rowY = level().cellToXY(top.cell).y + (top.cell.row == 1 ? 9 : -1);
    const double highestY =
        level().cellToXY(elevator->cell).y + elevator->offsetInCell.y + kHighestHeadY - kRestingHeadY;
    return top.y - std::max(rowY, highestY);
  }

  ElevatorMonster* elevator = nullptr;
};

TEST_F(ElevatorTest, LiftsALoadFourRowsAndLowersItFromAnyGrabAtAnySpeed) {
  for (const bool isCrate : {false, true}) {
    for (const double speed : {6, 20, 60}) {
      for (const Vec2 grab : {Vec2{0, 0}, Vec2{-80, 80}, Vec2{80, -20}}) {
        SCOPED_TRACE(concat("crate ", isCrate, ", speed ", speed, ", grab ", grab.x));
        const std::string air = "........#";
        playRows(isCrate ? "5,8" : "5,3", {air, air, air, air, isCrate ? "..R.....#" : air}, "##1#####G");
        const Block& load = isCrate ? *find(BlockName::crate) : character();

        // A load that is thrown up or left behind takes a while to come down.
        dragFrom(elevator->position() + grab, {0, -4 * kCellSize}, speed, 2s);
        expectStanding(6, 3, 5);
        EXPECT_EQ(load.cell, (Cell{1, 3, 1}));

        dragFrom(elevator->getTopPart().position() + grab, {0, 3 * kCellSize}, speed, 2s);
        expectStanding(6, 3, 2);
        EXPECT_EQ(load.cell, (Cell{4, 3, 1}));
      }
    }
  }
}

TEST_F(ElevatorTest, HeadStaysBetweenItsBaseAndFourRowsAbove) {
  const std::string air = "........#";
  playRows("5,8", {air, air, air, air, air}, "##1#####G");
  dragFrom(elevator->position(), {0, -4.15 * kCellSize});
  expectStanding(6, 3, 5);
  lift(-6);
  expectStanding(6, 3, 1);
}

TEST_F(ElevatorTest, SlidesAllTheWayToAFingerThatHasStoppedAtEveryHeight) {
  for (int height = 2; height <= 5; ++height) {
    for (const double speed : {8, 200}) {
      SCOPED_TRACE(concat("height ", height, ", speed ", speed));
      playAlone(height);
      dragFrom(elevator->position(), {3 * kCellSize, 0}, speed, 1s);
      expectStanding(5, 6, height);
      EXPECT_NEAR(level().distFromCellCenter(*elevator).x, 0, 10);
    }
  }
}

TEST_F(ElevatorTest, OneDragSlidesAndLiftsAndTheMatrixKeepsUpWhileItIsHeld) {
  playAlone(1);
  pull(elevator->position(), {2 * kCellSize, -3 * kCellSize}, 400);
  wait(1s);
  EXPECT_TRUE(elevator->isFocus());
  expectStanding(5, 5, 4);
}

TEST_F(ElevatorTest, NeckIsAWallToALedgeAndToTheCharacter) {
  playRows("3,1", {"........#", "........#", "........#", "##...#..#", "##4.....#"});
  dragToColumn(character(), 2);
  drag(character(), {40, 0});
  wait(1s);
  EXPECT_EQ(character().cell, (Cell{3, 2, 1}));

  slide(4);
  expectStanding(5, 5, 4);
  lift(-3);
  slide(2);
  expectStanding(5, 7, 1);
}

TEST_F(ElevatorTest, FallsIntoAHoleAndOffALedgeAtEveryHeight) {
  for (int height = 1; height <= 5; ++height) {
    for (const char* floor : {"###.####G", "###....#G"}) {
      for (const double speed : {8, 60}) {
        SCOPED_TRACE(concat("height ", height, ", floor ", floor, ", speed ", speed));
        playAlone(height, floor);
        dragFrom(elevator->position(), {3 * kCellSize, 0}, speed);
        expectStanding(6, 4, height);
        EXPECT_NEAR(level().distFromCellCenter(*elevator).x, 0, 10);
      }
    }
  }
}

TEST_F(ElevatorTest, ReleasedHeadSnapsToANearRowAndGoesOnToTheNearestFromBetweenRows) {
  struct Case {
    double rise;
    double endsAt;  // above the centre of the base's row
  };
  for (const Case& test :
       {Case{90, 1}, Case{120, 221}, Case{185, 221}, Case{250, 221}, Case{300, 221}, Case{400, 441}}) {
    playAlone(1);
    const double centreY = level().cellToXY(elevator->cell).y;
    dragFrom(elevator->position(), {0, -test.rise});
    EXPECT_NEAR(centreY - elevator->getTopPart().y, test.endsAt, 3) << test.rise;
  }
}

TEST_F(ElevatorTest, FlickedHeadIsBrakedAndThenSettledOnItsRow) {
  playAlone(2);
  const double baseY = elevator->y;
  touch(TouchPhase::ended, pull(elevator->position(), {0, -300}, 100));
  const auto& top = *elevator->getTopPart().as<NeckSegment>();
  tick(12);
  EXPECT_TRUE(top.distanceJoint);
  EXPECT_FALSE(top.weldJoint);
  tick(3);
  EXPECT_FALSE(top.distanceJoint);
  wait(2s);
  EXPECT_TRUE(top.weldJoint);
  EXPECT_NEAR(elevator->y, baseY, 3);
  EXPECT_THAT(neckRows(), ElementsAre(3, 4));
  EXPECT_NEAR(levelness(top), 0, 2);
}

// The puzzle in which the head lifts the character to the upper floor, let go at every speed near every row it
// reaches, with one to four segments. A thrown head is braked and then settled, and a slow one snaps without a speed
// left from the finger carrying it past its row. About 500 units/s the head swings on its spring to either side of the
// finger's speed, and the character knocks on it, so that a head let go by a moving finger may itself be slow.
TEST_F(ElevatorTest, HeadLetGoAtAnySpeedEndsLevelWithARowAndWhatRidesOnItWithTheFloor) {
  struct Case {
    int row;       // the head is let go about this row
    double below;  // its centre, by this much
    int segments;
  };
  std::vector<Case> cases;
  for (const int segments : {1, 2, 3, 4}) {
    for (const double below : {-55, -45, -30, 20, 45, 60}) {
      // Row 2 is as high as the neck reaches.
      if (segments < 4 || below > 0) cases.push_back({6 - segments, below, segments});
    }
  }
  for (const Case& test : cases) {
    for (const double speed : {100, 300, 450, 500, 520, 550, 724, 900, 1330, 2000, -900}) {
      // A frame's travel would carry the head past the height of another segment.
      if (std::abs(speed) > 1500 && test.below < -40) continue;
      start(buildTable({.chapterNum = 2, .firstGridLevel = 6}), 2, 7);
      wait(1s);
      elevator = find(BlockName::elevMonster)->as<ElevatorMonster>();
      dragToColumn(character(), 5);
      wait(1s);
      if (speed < 0) lift(4);
      const double letGoAt = level().cellToXY({test.row, 5, 7}).y + test.below;
      Vec2 finger = elevator->position();
      touch(TouchPhase::began, finger);
      const Block& top = elevator->getTopPart();
      // The finger stops where it lets go, and the head lags behind it or swings past it.
      const double travel = letGoAt - top.y;
      const double step = std::abs(speed) / kTicksPerSecond;
      for (double moved = step; moved < std::abs(travel) + step; moved += step) {
        touch(TouchPhase::moved, finger + Vec2{0, std::copysign(std::min(moved, std::abs(travel)), travel)});
      }
      finger.y += travel;
      SCOPED_TRACE(concat("let go at ", test.below, " below row ", test.row, " by a finger at ", speed, ", rising at ",
                          -top.velocity().y));
      EXPECT_EQ(std::ssize(elevator->getAllParts()) - 1, test.segments);
      touch(TouchPhase::ended, finger);
      wait(2s);

      EXPECT_NEAR(levelness(elevator->getTopPart()), 0, 2);
      EXPECT_EQ(character().cell.row, elevator->getTopPart().cell.row - 1);
      if (elevator->getTopPart().cell.row != 3) continue;
      dragToColumn(character(), 2);
      wait(1s);
      EXPECT_EQ(character().cell, (Cell{2, 2, 7}));
    }
  }
}

TEST_F(ElevatorTest, ResetInTheMiddleOfALiftAndASongRestoresEverything) {
  for (const bool isReleased : {false, true}) {
    playAlone(3);
    const Vec2 home = elevator->position();
    const int bodies = runtime.physics().bodyCount();
    const int joints = runtime.physics().jointCount();
    const Vec2 finger = pull(home, {300, -400}, 40);
    if (isReleased) touch(TouchPhase::ended, finger);
    ASSERT_TRUE(elevator->face().isSinging());

    reset();
    touch(TouchPhase::moved, finger + Vec2{50, 50});
    touch(TouchPhase::ended, finger);
    EXPECT_EQ(elevator->face().sequence(), "simple");
    wait(1s);
    expectStanding(5, 3, 3);
    EXPECT_LT((elevator->position() - home).length(), 2);
    EXPECT_EQ(runtime.physics().bodyCount(), bodies);
    EXPECT_EQ(runtime.physics().jointCount(), joints);

    lift(1);
    expectStanding(5, 3, 4);
  }
}

TEST_F(ElevatorTest, GrabBetweenTheHalvesOfAResetLeavesNoSecondNeck) {
  playAlone(3);
  slide(2);
  world->resetActiveLevel(false);
  touch(TouchPhase::began, elevator->position());
  wait(1s);
  expectStanding(5, 3, 3);
}

TEST_F(ElevatorTest, CollapsesWhenItsNeckMeetsAPortalAndCanBeLiftedAfterwards) {
  playRows("5,8", {"........#", "......@.#", "...@....#", "........#", "..4.....#"});
  slide(1);
  wait(4s);
  EXPECT_EQ(elevator->cell, (Cell{5, 7, 1}));
  EXPECT_THAT(elevator->getAllParts(), ElementsAre(elevator));
  EXPECT_EQ(elevator->headY(), kRestingHeadY);

  lift(2);
  expectStanding(5, 7, 3);
}

TEST_F(ElevatorTest, CollapsesSingingInPlasmaUntilTheReset) {
  playRows("5,8", {"........#", "........#", "...H....#", "........#", "..4.....#"});
  pull(elevator->position(), {kCellSize, 0});
  ASSERT_TRUE(waitUntil([this] { return elevator->burned; }));
  EXPECT_TRUE(elevator->face().isSinging());
  wait(1200ms);
  EXPECT_THAT(neckRows(), ElementsAre());
  EXPECT_EQ(elevator->headY(), kRestingHeadY);

  reset();
  wait(1s);
  expectStanding(5, 3, 4);
}

// The top segment's tall body reaches three rows down through the floor.
TEST_F(ElevatorTest, WhatLiesUnderTheFloorNeverMeetsTheNeck) {
  playRows("5,8", {"........#", ".1......#", "#######.#", "....H...#", "..R.....#"});
  const Vec2 crateAt = find(BlockName::crate)->position();
  slide(4);
  expectStanding(2, 6, 1);
  EXPECT_FALSE(elevator->burned);
  EXPECT_LT((find(BlockName::crate)->position() - crateAt).length(), 1);
}

}  // namespace
}  // namespace bw::test
