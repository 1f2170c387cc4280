#include "characters/character_fixture.h"
#include "foundation/common/tweens.h"

namespace bw {
namespace {

using enum TubeType;

constexpr std::string_view kGateAtTheSide = R"(
puzzle  start 3,5
.........
.........
.....k..G
#########
#########
#########
#########
)";

constexpr std::string_view kGateInTheFloor = R"(
puzzle  start 6,1
.........
.........
.........
.........
.........
.k...#...
####G####
)";

class Travel : public test::CharacterTest {
 protected:
  // Takes the key and goes into the gate once that has opened.
  void enterGate(int keyColumn, int gateColumn) {
    dragToColumn(character(), keyColumn);
    ASSERT_TRUE(character().hasKey);
    wait(3s);
    const Vec2 goal = level().cellToXY({character().cell.row, gateColumn, 1});
    Vec2 finger = character().position();
    touch(TouchPhase::began, finger);
    ASSERT_TRUE(waitUntil([&] {
      runtime.input().postTouch(
          1, TouchPhase::moved,
          (finger = {std::min(finger.x + 20, goal.x), finger.y}) + level().getChapter().position());
      return character().inTube.get() != nullptr;
    }));
    touch(TouchPhase::ended, finger);
  }

  // To the end of the tubes. Returns their kinds in the order met.
  std::vector<TubeType> ride() {
    std::vector<TubeType> kinds;
    for (int frame = 0; frame < 600 && character().inTube; ++frame) {
      const Passage& passage = *character().inTube;
      if (kinds.empty() || kinds.back() != passage.tubeType) kinds.push_back(passage.tubeType);
      EXPECT_FALSE(character().isBodyActive() || character().touch.isListening());
      const Vec2 before = character().position();
      const double turn = character().rotation;
      tick();
      // The frame pass moves it twice when it crosses into a cell that comes later in its walk.
      EXPECT_LT((character().position() - before).length(), 2 * 25 + 5) << "a jump in frame " << frame;
      EXPECT_GT(character().rotation, turn);
    }
    return kinds;
  }
};

TEST_F(Travel, ItBeamsAtTheKeyAndRidesEveryBendIntoTheNextLevel) {
  playLevels(concat(kGateAtTheSide, R"(
runner  side right  start 5,6
.>>v.....
.^.v.....
>^.v.....
..v<.....
..>>>....
#########
#########
)"));
  pull({15, 0}, 15);
  ASSERT_TRUE(waitUntil([&] { return character().hasKey; }));
  EXPECT_TRUE(waitUntil([&] { return figure().faceId() == Face::superHappy; }, 1s));
  touch(TouchPhase::ended, character().position());

  ASSERT_NO_FATAL_FAILURE(enterGate(6, 9));
  EXPECT_FALSE(character().isFocus());
  EXPECT_THAT(ride(), ::testing::ElementsAre(horizontalGate, horizontal, rightUp, vertical, upRight, horizontal,
                                             rightDown, vertical, downLeft, leftDown, downRight, horizontal));
  EXPECT_EQ(character().cell, (Cell{5, 6, 2}));
  EXPECT_FALSE(character().hasKey);

  ASSERT_TRUE(waitUntil([&] { return isStanding(); }));
  EXPECT_DOUBLE_EQ(character().xScale, 1.06);
  dragToColumn(character(), 8);
  EXPECT_EQ(character().cell.column, 8);
  EXPECT_EQ(errorResets, 0);
}

TEST_F(Travel, TheLastTubePushesItOutTheWayItPoints) {
  for (const auto& [tube, direction] : std::map<char, int>{{'v', 0}, {'>', 1}, {'<', -1}}) {
    SCOPED_TRACE(tube);
    playLevels(concat(kGateInTheFloor, "runner  side bottom  start 6,2\n....v....\n....", std::string{tube}, "....",
                      "\n.........\n.........\n.........\n.........\n#########\n"));
    ASSERT_NO_FATAL_FAILURE(enterGate(2, 5));
    EXPECT_EQ(ride().front(), verticalGate);
    tick();
    // The brake over holes leaves about this much of the push.
    EXPECT_NEAR(character().velocity().x, 200 * direction, 50);
    EXPECT_TRUE(waitUntil([&] { return isStanding(); }));
    EXPECT_EQ(character().cell.row, 6);
  }
}

// Let go at the mouth, the character would lie half inside the bend, which could push it down into the ground. Its
// body is not round, so how the spin leaves it turned matters.
TEST_F(Travel, ATubeThatBendsOutAtFloorLevelLetsItOutOntoTheFloor) {
  for (const double turn : {0, 4, 12, 90, 180, 218, 222, 270, 338}) {
    SCOPED_TRACE(concat("turned ", turn));
    playLevels(concat(kGateAtTheSide, R"(
runner  side right  start 3,1
.........
.........
>v.......
#v.......
#v.......
#>*+.....
#########
)"));
    ASSERT_NO_FATAL_FAILURE(enterGate(6, 9));
    ASSERT_TRUE(waitUntil([&] { return character().inTube && character().inTube->tubeType == downRight; }));
    cancelTrans(character(), kRotTransIndex);
    character().rotation = turn;
    ASSERT_TRUE(waitUntil([&] { return !character().inTube; }));
    ASSERT_TRUE(waitUntil([&] { return isStanding(); }));
    EXPECT_EQ(character().cell.row, 6);
    EXPECT_GE(character().cell.column, 3);
  }
}

TEST_F(Travel, WithoutTheKeyTheGateIsAWall) {
  playLevels(R"(
puzzle  start 6,6
.........
.........
.........
.........
.........
.k......G
#########
)");
  dragToColumn(character(), 9);
  EXPECT_EQ(character().cell, (Cell{6, 8, 1}));
  EXPECT_FALSE(character().inTube);
}

// The drag ends as its middle crosses the lip, which the skin of the ground's shape can still bear.
TEST_F(Travel, DraggedSlowlyOverTheLipOfAnOpenGateItDropsIn) {
  const struct {
    double speed;  // units a frame
    Vec2 grab;
  } cases[] = {{6, {-45, -30}}, {6, {0, 30}}, {6, {45, 30}}, {12, {0, 0}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(concat("speed ", each.speed, ", grab ", each.grab.x, ",", each.grab.y));
    playLevels(R"(
puzzle  start 6,5
.........
.........
.........
.........
.......##
.....k..#
#######G#
)");
    const double goal = level().cellToXY({6, 8, 1}).x + each.grab.x;
    Vec2 finger = character().position() + each.grab;
    touch(TouchPhase::began, finger);
    for (int frame = 0; frame < 200 && character().isFocus(); ++frame) {
      touch(TouchPhase::moved, finger = {std::min(finger.x + each.speed, goal), finger.y});
    }
    touch(TouchPhase::ended, finger);
    EXPECT_TRUE(waitUntil([&] { return character().inTube.get() != nullptr; }, 5s));
  }
}

TEST_F(Travel, TheLastLevelHandsItOverToTheChamber) {
  playLevels(kFloor);
  ASSERT_NO_FATAL_FAILURE(enterGate(8, 9));
  ride();
  EXPECT_TRUE(character().enteredChamber);
  ASSERT_TRUE(waitUntil([&] { return isStanding(); }));
  EXPECT_EQ(level().gameStatus, GameStatus::play);
  dragToColumn(character(), 5);
  EXPECT_EQ(level().gameStatus, GameStatus::endUfoSequence);
}

}  // namespace
}  // namespace bw
