/*
 * Hands pairs of hand-placed blocks straight to the collision handler and reads what it leaves
 * behind. The mover carries the speed and last step that the handler judges, so both are set
 * before each contact. Records pile up in the mover's `impacts`, while the other block's `heard`
 * shows whether it was told. Repeated contacts in one test therefore build on each other's state,
 * and the expected counts are running totals.
 */
#include "blocks/framework_fixture.h"

namespace bw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using enum Intensity;

class Impacts : public FrameworkTest {
 protected:
  Probe<>& putMover(Vec2 velocity) {
    auto& mover = put(3, 5);
    mover.movable->collisionProps = {.minIntervalForHitY = 500ms, .minVelocityHitX = 700};
    mover.setVelocity(velocity);
    // The last move is the distance of one tick at this speed, so that it agrees with the
    // velocity.
    mover.movable->lastMove = velocity * (1.0 / kTicksPerSecond);
    return mover;
  }
  void collide(Block& block, Node& other) { onCollisionGeneric(block, other, blocks.sounds()); }
};

TEST_F(Impacts, ContactsAreSortedByDirectionAndSpeed) {
  struct Case {
    const char* what;
    Vec2 velocity;
    Cell other;
    Vec2 otherOffset;
    std::optional<Axis> axis;  // absent for no record at all
    // Absent beside a present axis means a record without a sound.
    std::optional<Intensity> intensity;
  };
  // The mover is in row 3, column 5, so {4, 5} is below it and {4, 6} touches only a corner. A
  // corner costs one step: 1100 drops from high to medium, 700 from medium to low. Sideways, 800
  // passes the limit of 700 and 600 does not.
  const std::vector<Case> cases{
      {"hard fall", {0, 1100}, {4, 5}, {}, Axis::y, high},
      {"medium fall", {0, 700}, {4, 5}, {}, Axis::y, medium},
      {"soft fall", {0, 500}, {4, 5}, {}, Axis::y, low},
      {"slanting fall", {250, 1100}, {4, 5}},
      {"hard fall on a corner", {0, 1100}, {4, 6}, {}, Axis::y, medium},
      {"medium fall on a corner", {0, 700}, {4, 6}, {}, Axis::y, low},
      {"push left", {-800, 10}, {3, 4}, {}, Axis::x, low},
      {"push right", {800, 0}, {3, 6}, {}, Axis::x, low},
      {"gentle push", {600, 0}, {3, 6}, {}, Axis::x},
      {"push while sinking", {-800, 250}, {3, 4}},
      {"moving away", {800, 0}, {3, 4}, {}, Axis::x},
      {"fast onto a step", {600, 0}, {4, 6}, {0, -120}, Axis::x, medium},
      {"slowly onto a step", {300, 0}, {4, 6}, {0, -120}, Axis::x, low},
      {"along the floor", {800, 0}, {4, 6}, {}, Axis::x},
      {"barely moving", {60, 0}, {3, 6}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    clearLevel();
    auto& mover = putMover(each.velocity);
    auto& other = put(each.other.row, each.other.column, each.otherOffset);
    collide(mover, other);

    // Must stop the test on a wrong count, because the lines below index the first record.
    ASSERT_THAT(mover.impacts, SizeIs(each.axis ? 1 : 0));
    EXPECT_THAT(other.heard, SizeIs(mover.impacts.size()));
    if (!each.axis) continue;
    EXPECT_EQ(mover.impacts[0].axis, each.axis);
    EXPECT_EQ(mover.impacts[0].intensity, each.intensity);
    EXPECT_EQ(mover.impacts[0].soundPlayed, each.intensity.has_value());
  }
}

TEST_F(Impacts, ABounceIsNoSecondHitUntilTheIntervalOrAReset) {
  auto& mover = putMover({0, 1100});
  Block& ground = putGround(4, 5);
  collide(mover, ground);
  wait(400ms);
  collide(mover, ground);
  EXPECT_THAT(mover.impacts, SizeIs(1));
  // This makes 600 ms since the first hit, past the 500 ms interval. The refused contact at 400 ms
  // has not restarted the count, or this one would be refused too.
  wait(200ms);
  collide(mover, ground);
  EXPECT_THAT(mover.impacts, SizeIs(2));

  // No time passes between the second hit and this contact, so the third record can come only from
  // the reset.
  resetBlocks(level);
  mover.setVelocity({0, 1100});
  mover.movable->lastMove = {0, 30};
  collide(mover, ground);
  EXPECT_THAT(mover.impacts, SizeIs(3));
}

TEST_F(Impacts, WhatIsHiddenOrSilentOrTooEarlyGivesNoRecord) {
  auto& mover = putMover({0, 1100});
  collide(mover, put({.bl = BlockName::earth, .sid = "emptyBody"}, 4, 5));
  collide(mover, put({.bl = BlockName::key}, 4, 5));
  Block& ground = putGround(4, 5);
  ground.alpha = 0;
  collide(mover, ground);
  // Visible again, so that the early moment, 200 ms into the level, is the one remaining reason
  // for silence.
  ground.alpha = 1;
  level.levelStartTime = level.now() - 200ms;
  collide(mover, ground);
  EXPECT_THAT(mover.impacts, IsEmpty());
}

TEST_F(Impacts, ABlockHitFromBelowIsNotTold) {
  auto& mover = putMover({0, -1100});
  auto& above = put(2, 5);
  collide(mover, above);
  // The mover still gets its own record, unlike the block above.
  EXPECT_THAT(mover.impacts, ElementsAre(::testing::Field(&Impact::intensity, high)));
  EXPECT_THAT(above.heard, IsEmpty());
}

}  // namespace
}  // namespace bw::test
