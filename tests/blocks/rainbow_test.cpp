/*
 * Drags and drops blocks onto rainbow pieces, which carry for a while, fade and then let things
 * fall. The fading is read from a piece's children 0 and 2, and its hold from whether its body is
 * active. Resets are tried after a piece has gone and in the middle of a collapse.
 */
#include "blocks/mechanisms_fixture.h"

namespace bw::test {
namespace {

class RainbowTest : public MechanismTest {
 protected:
  BlockList rainbows() { return getAllBlocksWithTargetName(level(), BlockName::rainbow); }
};

TEST_F(RainbowTest, CarriesABriskDragOnceAndComesBackWithAReset) {
  for (const MovableKind kind : kMovableKinds) {
    SCOPED_TRACE(kind.letter);
    Block& block = playRows({".X.......", "###~~~###", ".........", "#########"}, kind);
    for (int round = 0; round < 2; ++round) {
      // The distance is relative, so the second round reaches column 8 only if the reset has put
      // the block back in column 2.
      drag(block, {6 * kCellSize, 0}, 45);
      wait(1s);
      EXPECT_EQ(placeOf(block), std::pair(4, 8));
      EXPECT_TRUE(rainbows().empty());
      reset();
      wait(500ms);
      ASSERT_EQ(rainbows().size(), 3U);
      EXPECT_EQ(rainbows().front()->child(0).alpha, 1);
    }
  }
}

TEST_F(RainbowTest, FadesFromTheSideEnteredAndDropsWhatStaysOnIt) {
  Block& crate = playRows({"......X..", "####~####", "####.####", "#########"}, kCrateKind);
  Block& rainbow = *rainbows().front();
  touch(TouchPhase::began, crate.position());
  touch(TouchPhase::moved, {rainbow.x, crate.y});
  // The crate comes from the right, where child 2 is, so that end fades first while the left is
  // still whole.
  ASSERT_TRUE(waitUntil([&] { return rainbow.child(2).alpha < 1; }));
  EXPECT_EQ(rainbow.child(0).alpha, 1);
  EXPECT_TRUE(rainbow.isBodyActive());

  wait(2s);
  EXPECT_EQ(placeOf(crate), std::pair(6, 5));
}

TEST_F(RainbowTest, GivesABlockThatDropsOntoItTimeAndAResetStopsTheCollapse) {
  Block& crate = playRows({"....X....", "....~....", ".........", "#########"}, kCrateKind);
  Block& rainbow = *rainbows().front();
  wait(2s);
  ASSERT_TRUE(rainbow.isBodyActive()) << "a block that starts on it sets nothing off";

  crate.y -= kCellSize;
  // Lets the lift take effect; otherwise the state from before it could satisfy the wait below at
  // once.
  tick(3);
  ASSERT_TRUE(waitUntil([&] { return crate.cell.row == 4 && crate.movable->centered; }));
  wait(500ms);
  // A sum of 2 means both ends are still full. The fading sets in between 500 and 700 ms after the
  // landing.
  EXPECT_EQ(rainbow.child(0).alpha + rainbow.child(2).alpha, 2);
  wait(200ms);
  EXPECT_LT(rainbow.child(0).alpha + rainbow.child(2).alpha, 2);

  reset();
  wait(2s);
  EXPECT_TRUE(rainbow.isBodyActive());
  EXPECT_EQ(placeOf(crate), std::pair(4, 5));
}

TEST_F(RainbowTest, LetsAFanBlowThroughOnceItHasGone) {
  Block& crate = playRows({"..#####..", ".........", ".X.......", "####~####", "####F####"}, kCrateKind);
  dragToColumn(crate, 5);
  wait(5s);
  // One row above the height of the drag: the crate neither rests on the rainbow nor falls into
  // its gap, because the fan at (7, 5) lifts it to the ceiling.
  EXPECT_EQ(placeOf(crate), std::pair(4, 5));
}

}  // namespace
}  // namespace bw::test
