/*
 * Plays a small level with a monster in a pool, pushes blocks at it with a simulated finger, and
 * follows its state and the frames of its picture. A crate or the character is thrown back or
 * merely stopped, while a cake is eaten and leaves the monster asleep as a float that others can
 * cross. Each test calls playRow first, which builds the level and sets the monster that the other
 * helpers read. References to blocks are therefore taken after it.
 */
#include "monsters/goo_monster.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/display/image.h"
#include "platform/physics/physics.h"
#include "support/world_fixture.h"

namespace bw::test {
namespace {

using State = GooMonster::State;

class GooMonsterTest : public WorldTest {
 protected:
  // The pool lies in column 5, under this row 5. The character starts in `column`.
  void playRow(const std::string& row, int column = 1, const std::string& ground = "####O####") {
    // Four fixed rows come first, so the given row is the fifth and the ground the sixth. The O,
    // fifth in the default ground, puts the pool in column 5.
    play(concat("puzzle start 5,", column, "\n.......kG\n.......##\n.........\n.........\n", row, "\n", ground,
                "\n#########\n", kLastLevel),
         3);
    goo = find(BlockName::gooMonster)->as<GooMonster>();
  }

  const Sprite& picture() { return goo->figure().bodySprite(); }
  // Asks about the cell right above the pool, which everything crossing in row 5 has to pass.
  bool isWayBarred() { return isStillSolidNow(level(), {5, 5, 1}); }
  bool reaches(State state, Ms limit = 3s) {
    return waitUntil([&] { return goo->state() == state; }, limit);
  }
  // Pulls a block towards the monster until that does something about it.
  void bump(Block& block, double speed = 20) {
    // The finger moves by speed units per event towards the monster, for about 700 units at most:
    // 35 moves at speed 20. It stops early once the block has lost the focus, which is how the
    // monster's answer shows here.
    Vec2 finger = block.position();
    const double step = block.x < goo->x ? speed : -speed;
    touch(TouchPhase::began, finger);
    for (int i = 0; i < 700 / speed && block.isFocus(); ++i) {
      finger.x += step;
      touch(TouchPhase::moved, finger);
    }
    touch(TouchPhase::ended, finger);
  }

  GooMonster* goo = nullptr;
};

TEST_F(GooMonsterTest, ThrowsBackWhatBumpsItFromEitherSide) {
  playRow(".......R#", 2);
  // The cast gives both entries the same pointer type, without which the braced list has no type
  // to deduce.
  for (Block* block : {static_cast<Block*>(&character()), find(BlockName::crate)}) {
    const double side = block->x < goo->x ? -1 : 1;
    bump(*block);
    EXPECT_EQ(goo->state(), State::attack);
    // The pictures face left, so a block from the left, with side -1, leaves the scale at 1, and
    // one from the right mirrors it.
    EXPECT_EQ(picture().xScale, -side);
    EXPECT_TRUE(reaches(State::idle));
    wait(2s);
    // Multiplying by side measures the distance on the side the block came from, so one thrown
    // across the pool would fail.
    EXPECT_GT((block->x - goo->x) * side, 1.5 * kCellSize);
    EXPECT_EQ(block->cell.row, 5);
  }
}

TEST_F(GooMonsterTest, HopsAtASlowBlockAndMerelyStopsIt) {
  playRow("..R.....#");
  std::vector<State> seen;
  // The hop is over by the time the test looks, so the states are collected while the level runs.
  goo->addRuntimeListener([&] { seen.push_back(goo->state()); });
  Block& crate = *find(BlockName::crate);
  bump(crate, 3);
  wait(1s);
  EXPECT_THAT(seen, ::testing::Contains(State::smallMove));
  EXPECT_THAT(seen, ::testing::Not(::testing::Contains(State::attack)));
  EXPECT_EQ(goo->state(), State::idle);
  // The crate started in column 3 and gets no further than the cell beside the pool.
  EXPECT_EQ(crate.cell, (Cell{5, 4, 1}));
}

TEST_F(GooMonsterTest, EatsOneCakeAndSleepsAsAFloatThatCanBeCrossed) {
  for (const double speed : {6, 20, 50}) {
    SCOPED_TRACE(speed);
    playRow(".C...C..#");
    EXPECT_TRUE(isWayBarred());
    // Taken by its cell, because the row holds two cakes and the one in column 2 is needed
    // afterwards.
    bump(*getBlockTypeAt(level(), {5, 6, 1}).first(BlockName::cake), speed);
    EXPECT_EQ(goo->state(), State::eating);
    // Eating alone does not open the way; only sleep does.
    EXPECT_TRUE(isWayBarred());
    ASSERT_TRUE(reaches(State::sleep));
    EXPECT_FALSE(isWayBarred());

    Block& second = *find(BlockName::cake);
    drag(second, {6 * kCellSize, 0}, speed);
    drag(character(), {5 * kCellSize, 0}, speed);
    wait(1s);
    // Six cells from column 2 end in column 8, beyond the float, and the sleeper has left this
    // cake alone.
    EXPECT_EQ(second.cell, (Cell{5, 8, 1}));
    EXPECT_EQ(character().cell.row, 5);
    EXPECT_GE(character().cell.column, 6);
    EXPECT_EQ(goo->state(), State::sleep);
  }
}

TEST_F(GooMonsterTest, SinksUnderALoadAndRisesAgain) {
  playRow(".R...C..#");
  bump(*find(BlockName::cake));
  ASSERT_TRUE(reaches(State::sleep));
  wait(1s);
  EXPECT_NEAR(goo->figure().y, -8, 1);

  Block& crate = *find(BlockName::crate);
  dragToColumn(crate, 5);
  wait(2s);
  // Y grows downwards: the empty float rests at about -8, and a value above 0 means that the crate
  // has pushed it down.
  EXPECT_GT(goo->figure().y, 0);
  dragToColumn(crate, 7);
  wait(6s);
  EXPECT_EQ(crate.cell, (Cell{5, 7, 1}));
  EXPECT_NEAR(goo->figure().y, -8, 2);
}

// With a pit beside the pool nothing but its keel holds the float sideways. A float that drifted would move the lip
// of its pool away from under its picture, and carry a character let go at its edge back from the pit.
TEST_F(GooMonsterTest, TheFloatStaysOverItsPoolWhileTheCharacterCrossesIt) {
  playRow(".C.......", 1, "####O.###");
  // This reference is held across the resets below, so it counts on a reset keeping the same node.
  const Node& floating = *goo->getFrontObjects().back();
  for (const double speed : {10, 25}) {
    SCOPED_TRACE(speed);
    reset();
    bump(*find(BlockName::cake));
    ASSERT_TRUE(reaches(State::sleep));
    double drift = 0;
    Vec2 finger = character().position();
    touch(TouchPhase::began, finger);
    while (character().isFocus() && finger.x < goo->x + 2 * kCellSize) {
      finger.x += speed;
      touch(TouchPhase::moved, finger);
      // The largest distance on the way is kept, since a float that swung out and came back would
      // look right at the end.
      drift = std::max(drift, std::abs(floating.x - goo->x));
    }
    touch(TouchPhase::ended, finger);
    EXPECT_LT(drift, 1);
    wait(2s);
    EXPECT_NEAR(floating.x, goo->x, 1);
  }
}

TEST_F(GooMonsterTest, ACakeDuringAnAttackWindsItBackOrLetsItFinish) {
  // A cake seen at frame 3 winds the attack back through 2 and 1. At frame 12 the picture goes on
  // from 5 down to 1, and at frame 20 the attack runs out through 23. Eating follows in each case.
  const struct {
    int frame;
    std::vector<int> then;
  } cases[] = {{3, {2, 1}}, {12, {5, 4, 3, 2, 1}}, {20, {21, 22, 23}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.frame);
    playRow("..R...C.#");
    bump(*find(BlockName::crate));
    ASSERT_TRUE(waitUntil([&] { return picture().frame() == each.frame; }, 1s));
    Block& cake = *find(BlockName::cake);
    // Set down at once on the side away from the crate, because dragging it there would let the
    // attack run past the frame under test.
    cake.x = goo->x + 145;

    std::vector<int> shown;
    // Ticks before the first look, so the frame at which the cake appeared is not in the list.
    for (tick(); picture().sequence() == "attack"; tick()) shown.push_back(picture().frame());
    EXPECT_EQ(shown, each.then);
    EXPECT_EQ(picture().sequence(), "eat");
    EXPECT_TRUE(reaches(State::sleep));
  }
}

// What it swallows is a picture of the cake, laid among its own parts.
TEST_F(GooMonsterTest, CarriesTheCakeIntoItsMouthFromEitherSide) {
  for (const bool fromRight : {false, true}) {
    SCOPED_TRACE(fromRight);
    playRow(fromRight ? "......C.#" : "..C.....#");
    const double side = fromRight ? -1 : 1;  // the pictures face left
    bump(*find(BlockName::cake));
    ASSERT_EQ(goo->state(), State::eating);
    const GooMonsterFigure& figure = goo->figure();
    const Node* clone = nullptr;
    for (int i = 0; i < figure.numChildren(); ++i) {
      if (dynamic_cast<const Image*>(&figure.child(i))) clone = &figure.child(i);
    }
    ASSERT_NE(clone, nullptr);
    // A child with a lower index lies behind one with a higher index. The cake starts in front of
    // the body and has to be behind it from frame 16.
    const auto isBehindBody = [&] { return figure.indexOf(*clone) < figure.indexOf(picture()); };
    EXPECT_FALSE(isBehindBody());

    double turnBefore = 0;
    for (tick(); picture().sequence() == "eat"; tick()) {
      const int frame = picture().frame();
      if (frame == 12) {
        EXPECT_EQ(clone->position(), (Vec2{-70 * side, -204}));
        // Kept from frame 12 to frame 15, between which the cake turns by 13 degrees, the other
        // way round when it comes from the right.
        turnBefore = clone->rotation;
      }
      if (frame == 15) {
        EXPECT_DOUBLE_EQ(clone->rotation - turnBefore, -13 * side);
      } else if (frame == 16) {
        EXPECT_TRUE(isBehindBody());
      } else if (frame == 19) {
        EXPECT_DOUBLE_EQ(std::fmod(clone->rotation, 90), 0);
      }
    }
    EXPECT_EQ(goo->state(), State::sleep);
    EXPECT_EQ(clone->position(), (Vec2{0, -15}));
    EXPECT_DOUBLE_EQ(clone->xScale, 0.7);
    EXPECT_TRUE(isBehindBody());
  }
}

TEST_F(GooMonsterTest, AResetAtAnyMomentOfAMealOrTheSleepRestoresEverything) {
  playRow("..C.....#");
  Block& cake = *find(BlockName::cake);
  // Counted once before the first meal, so anything that a round leaves behind also shows in the
  // rounds after it.
  const int bodies = runtime.physics().bodyCount();
  const int joints = runtime.physics().jointCount();
  const int parts = goo->figure().numChildren();
  // Each round starts from a reset level, so these count from the bump and do not add up. With 0
  // the reset comes before any further tick.
  for (const int ticks : {0, 5, 14, 20, 25, 26, 27, 60}) {
    SCOPED_TRACE(ticks);
    bump(cake);
    ASSERT_EQ(goo->state(), State::eating);
    tick(ticks);
    reset();
    wait(1500ms);

    EXPECT_EQ(goo->state(), State::idle);
    EXPECT_EQ(picture().sequence(), "idle");
    EXPECT_EQ(goo->figure().numChildren(), parts);
    EXPECT_TRUE(isWayBarred());
    EXPECT_TRUE(cake.isVisible && cake.isBodyActive());
    EXPECT_EQ(cake.cell, (Cell{5, 3, 1}));
    EXPECT_EQ(runtime.physics().bodyCount(), bodies);
    EXPECT_EQ(runtime.physics().jointCount(), joints);
  }
}

TEST_F(GooMonsterTest, ItsFrontObjectsGoWithItsLevel) {
  playRow("..C.....#");
  bump(*find(BlockName::cake));
  ASSERT_TRUE(reaches(State::sleep));
  level().destroyLevel(1);
  // The front objects hang in a container of the chapter, which outlives the level, so they do not
  // vanish merely because the level's own nodes do.
  EXPECT_EQ(level().getChapter().frontGridObjects.numChildren(), 0);
}

}  // namespace
}  // namespace bw::test
