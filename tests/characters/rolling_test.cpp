/*
 * Drives a character over small text maps with a simulated finger and checks how it rolls up,
 * follows, is let go and stands again. A test loads its map first, then sends touches in the order
 * began, moved, ended, and lets time pass until the state it waits for is reached. A drag can end
 * in two ways: by the ended touch, or by the game, which takes the focus from the character. Tests
 * that expect the second check for it before any ended touch is sent.
 */
#include "characters/character_fixture.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

class Rolling : public test::CharacterTest {};

TEST_F(Rolling, AGrabRollsItUpAndItFollowsOnlySideways) {
  playLevels(kFloor);
  const Vec2 start = character().position();
  EXPECT_NEAR(character().body()->mass(), 0.204, 0.001);
  EXPECT_NEAR(level().distFromCellCenter(character()).y, 4, 1);
  ASSERT_TRUE(isStanding());

  const Vec2 finger = pull({10, -15}, 20);
  wait(1s);
  EXPECT_TRUE(isRound());
  EXPECT_NEAR(character().x, finger.x, 15);
  EXPECT_NEAR(character().y, start.y, 20);
  const Node& inside = figure().parts().inside;
  // The inside turns 0.8 degrees for each unit rolled, so 200 units to the right make 160 degrees.
  // The way is taken from the character's own start, not from the finger, which it may trail by up
  // to 15.
  EXPECT_NEAR(inside.rotation, 0.8 * (character().x - start.x), 3);

  // Let go upside down, the picture keeps its angle and turns back before it stands up.
  const double angle = character().rotation + inside.rotation;
  touch(TouchPhase::ended, finger);
  EXPECT_EQ(inside.rotation, 0);
  // Letting go moves the inside's turn into the character's own rotation. The remainder folds
  // whole turns away: angles of 350 and 10 differ by 340, which folds to -20 and is within the
  // limit of 40.
  EXPECT_NEAR(std::remainder(character().rotation - angle, 360), 0, 40);
  EXPECT_TRUE(isRound());
  EXPECT_TRUE(waitUntil([&] { return isStanding(); }));
}

TEST_F(Rolling, LetGoSlowlyAndUprightItStandsAtOnce) {
  playLevels(kFloor);
  const Vec2 finger = pull({4, 0}, 10);
  touch(TouchPhase::ended, finger);
  EXPECT_FALSE(isRound());
}

TEST_F(Rolling, AFlickRollsItOnUntilItStandsUp) {
  playLevels(kFloor);
  const Vec2 finger = pull({100, 0}, 3);
  touch(TouchPhase::ended, finger);
  const double released = character().x;
  EXPECT_TRUE(isRound());
  EXPECT_TRUE(waitUntil([&] { return character().x > released + kHalfCell; }, 1s));
  EXPECT_TRUE(waitUntil([&] { return isStanding(); }));
}

TEST_F(Rolling, AHoleTearsItFromTheFingerAndALongFallAlarmsIt) {
  playLevels(R"(
puzzle  start 1,2
.........
###.#####
###.#####
###.#####
###.#####
###....kG
#########
)");
  pull({15, 0}, 30);
  ASSERT_TRUE(waitUntil([&] { return !character().isFocus(); }, 2s));
  double fastest = 0;
  bool wasAlarmed = false;
  EXPECT_TRUE(waitUntil([&] {
    // Top speed and reaction are gone once it stands, so the condition itself gathers them on each
    // call and only then tells whether the bottom of the shaft, row 6, is reached.
    fastest = std::max(fastest, character().velocity().y);
    wasAlarmed |= figure().reaction() == Reaction::doDizzy || figure().reaction() == Reaction::doCarefulFall;
    return character().cell.row == 6 && isStanding();
  }));
  EXPECT_NEAR(fastest, 1000, 1);
  EXPECT_TRUE(wasAlarmed);
  EXPECT_EQ(errorResets, 0);
}

// One that rested close to the lip, as one does that rocked back from it, is let go leaning back when it is dragged on
// over the hole: it creeps in all the same.
TEST_F(Rolling, DraggedOnFromCloseToTheLipItDropsIn) {
  for (const double offCentre : {80, 90, 98}) {
    for (const double speed : {6, 14}) {
      SCOPED_TRACE(concat(offCentre, " ", speed));
      playLevels(R"(
puzzle  start 5,3
.........
.........
.........
.........
.......kG
###.#####
#########
)");
      character().x = level().cellToXY(character().cell).x + offCentre;
      wait(1s);
      Vec2 finger = character().position();
      touch(TouchPhase::began, finger);
      for (int frame = 0; frame < 100 && character().isFocus(); ++frame)
        touch(TouchPhase::moved, finger = finger + Vec2{speed, 0});
      touch(TouchPhase::ended, finger);
      EXPECT_TRUE(waitUntil([&] { return character().cell == Cell{6, 4, 1}; }, 3s));
    }
  }
}

constexpr std::string_view kLongRunner = R"(
runner  side right  start 6,4
.........
.........
.........
.........
.........
.........
#########
)";

// The camera travels while the finger rests, twice over.
TEST_F(Rolling, InARunnerAFingerThatRestsAndMovesAgainStillSteers) {
  playLevels(concat(kLongRunner, kLongRunner, kLongRunner, kLongRunner));
  // The chapter's position is added once and the touches are posted directly, so the finger keeps
  // its place on the screen while the chapter moves beneath it.
  Vec2 finger = character().position() + level().getChapter().position();
  const auto move = [&](double step, int frames) {
    while (frames-- > 0) {
      runtime.input().postTouch(1, TouchPhase::moved, finger = finger + Vec2{step, 0});
      tick();
    }
  };
  const auto wiggle = [&](int times) {
    while (times-- > 0) move(1, 1), move(-1, 1);
  };
  runtime.input().postTouch(1, TouchPhase::began, finger);
  tick();
  move(25, 16);
  wiggle(8);
  move(100, 3);
  const double cameraBeforeRest = level().getChapter().x;
  wait(2s);
  ASSERT_GT(cameraBeforeRest - level().getChapter().x, 100);

  const double rested = character().x;
  // The chapter has slid by more than 100 during the rest. The wiggles end where they began, so
  // the character must stay within 20 of its place and not leap by that distance.
  wiggle(3);
  EXPECT_NEAR(character().x, rested, 20);
  move(25, 10);
  wiggle(15);
  EXPECT_TRUE(character().isFocus());
  // The finger's own way is 250; the rest is the camera's, which keeps the character going.
  EXPECT_GT(character().x, rested + 500);
}

TEST_F(Rolling, DraggedIntoAPuzzleFromTheSideItIsLetGoAndPushedClear) {
  // Cutting the floor map at its first row of dots drops its own heading, so that the new one can
  // take its place.
  playLevels(concat(kLongRunner, "puzzle  side right  start 6,1", kFloor.substr(kFloor.find("\n."))));
  Vec2 finger = character().position();
  touch(TouchPhase::began, finger);
  for (int frame = 0; frame < 300 && level().activeLevelNum == 1; ++frame) {
    touch(TouchPhase::moved, finger = finger + Vec2{12, 0});
  }
  EXPECT_FALSE(character().isFocus());
  ASSERT_TRUE(waitUntil([&] { return isStanding(); }));
  EXPECT_EQ(character().levelNum(), 2);
  EXPECT_GT(character().x, level().getLevel().startPoint.x + kHalfCell);
}

// In a fan's air it is let go upside down and comes to rest against the top, still rolled up and at its angle.
TEST_F(Rolling, LiftedByAFanItNeitherStandsNorTurnsUpright) {
  play(concat(R"(
puzzle  start 6,2
.........
.........
.........
.........
.........
.......kG
####F####
)",
              kLastLevel),
       4);
  const Vec2 finger = pull({20, 0}, 33);
  ASSERT_TRUE(waitUntil([&] { return character().gravityScale() < 0; }, 2s));
  character().rotation = 120;
  touch(TouchPhase::ended, finger);
  bool cameToRest = false;
  for (int frame = 0; frame < 6 * kTicksPerSecond; ++frame) {
    tick();
    ASSERT_LT(character().gravityScale(), 0);
    ASSERT_TRUE(isRound()) << "frame " << frame;
    // The remainder lies between -180 and 180, so more than 90 either way means upside down: the
    // 120 set above passes, while 350 would fold to -10 and fail.
    ASSERT_GT(std::abs(std::remainder(character().rotation, 360)), 90) << "frame " << frame;
    cameToRest |= !character().isMoving();
  }
  EXPECT_TRUE(cameToRest);
}

TEST_F(Rolling, AResetStandsItUpAtItsStart) {
  playLevels(kFloor);
  const Vec2 start = character().position();
  pull({30, 0}, 50);
  ASSERT_TRUE(waitUntil([&] { return character().hasKey; }));
  reset();
  EXPECT_FALSE(character().hasKey || character().isFocus() || figure().isAnimating() || isRound());
  EXPECT_EQ(figure().parts().inside.rotation, 0);
  EXPECT_LT((character().position() - start).length(), 5);
}

}  // namespace
}  // namespace bw
