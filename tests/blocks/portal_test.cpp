/*
 * Sends blocks through a pair of portals and checks where they come out, also when the exit is
 * occupied or a reset cuts the transit short. In most layouts the lower portal is at (6, 5) and
 * the upper one at (3, 7), on a ledge. A block that has arrived stands inside a portal, so each
 * test depends on when that portal may take it again.
 */
#include "blocks/mechanisms_fixture.h"

namespace bw::test {
namespace {

class PortalTest : public MechanismTest {
 protected:
  const std::vector<std::string> kFloorToLedge{"......@..", ".....####", ".........", "..X.@....", "#########"};
};

TEST_F(PortalTest, CarriesEveryKindAndTakesItBackOnlyWhenItEntersAgain) {
  for (const MovableKind kind : kMovableKinds) {
    SCOPED_TRACE(kind.letter);
    Block& block = playRows(kFloorToLedge, kind);
    dragToColumn(block, 6);
    wait(5s);
    EXPECT_EQ(placeOf(block), std::pair(3, 7));
    EXPECT_FALSE(block.inPortal);

    // Five seconds in the exit have not sent it back. It has to leave for column 8 and return to
    // column 7 first.
    dragToColumn(block, 8);
    dragToColumn(block, 7);
    wait(3s);
    EXPECT_EQ(placeOf(block), std::pair(6, 5));
  }
}

TEST_F(PortalTest, AResetAtAnyMomentOfATransitRestoresTheBlockAndFreesThePair) {
  for (const MovableKind kind : kMovableKinds) {
    // Being sucked in, inside, coming out, and each of the frames in which it is let go.
    for (const int frames : {0, 5, 15, 35, 47, 48, 49, 50, 51}) {
      SCOPED_TRACE(concat(kind.letter, " after ", frames));
      Block& block = playRows(kFloorToLedge, kind);
      ASSERT_TRUE(pullUntil(block, 5, [&] { return block.inPortal; }));
      tick(frames);
      reset();
      touch(TouchPhase::ended, {});
      expectRestoredAt(block, 6, 3);

      // A pair still busy with the interrupted transit would not carry the block now.
      dragToColumn(block, 5);
      wait(3s);
      EXPECT_EQ(placeOf(block), std::pair(3, 7));
    }
  }
}

TEST_F(PortalTest, NudgesWhatStandsInTheExitToTheFreeSide) {
  Block& crate = playRows({".....#@..", ".....####", ".........", ".P.X@....", "#########"}, kCrateKind);
  // The crate goes first and then blocks the exit. Column 6 is a wall, so it can only make way to
  // column 8.
  dragToColumn(crate, 5);
  wait(3s);
  dragToColumn(character(), 5);
  wait(5s);
  EXPECT_EQ(placeOf(crate), std::pair(3, 8));
  EXPECT_EQ(placeOf(character()), std::pair(3, 7));
}

TEST_F(PortalTest, SendsTheBlockBackWhenTheExitCannotBeCleared) {
  // Walls on both sides of the exit leave the crate nowhere to go.
  Block& crate = playRows({".....#@#.", ".....###.", ".........", ".P.X@....", "#########"}, kCrateKind);
  dragToColumn(crate, 5);
  wait(3s);
  dragToColumn(character(), 5);
  wait(8s);
  // Still held inside after eight seconds; then it is let out where it went in, at (6, 5).
  ASSERT_TRUE(character().inPortal);
  ASSERT_TRUE(waitUntil([&] { return !character().inPortal; }, 3s));
  EXPECT_EQ(placeOf(character()), std::pair(6, 5));
  EXPECT_EQ(placeOf(crate), std::pair(3, 7));

  // The crate has stood in a portal all this time, and it is its turn now.
  wait(6s);
  EXPECT_EQ(placeOf(crate), std::pair(6, 5));
  EXPECT_FALSE(character().inPortal);
}

TEST_F(PortalTest, ALonePortalIsInert) {
  Block& crate = playRows({"..X.@....", "#########"}, kCrateKind);
  reset();
  // The way to column 7 leads across the portal in column 5.
  dragToColumn(crate, 7);
  EXPECT_EQ(placeOf(crate), std::pair(6, 7));
}

}  // namespace
}  // namespace bw::test
