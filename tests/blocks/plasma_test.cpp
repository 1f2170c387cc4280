/*
 * Drags blocks into a plasma field and checks the capture, the way out of the level and the return
 * by a reset. The fixture's rows end at the floor in row 7, so a block placed just above it starts
 * in row 6. A pull leaves the finger down, which means that resets here also meet a touch in
 * progress. The field's switching is read from its sprite, one sample per tick.
 */
#include "blocks/mechanisms_fixture.h"
#include "platform/display/sprite.h"

namespace bw::test {
namespace {

class PlasmaTest : public MechanismTest {
 protected:
  // The sequences that the field shows over that time, in order.
  std::vector<std::string> sequencesDuring(Ms time) {
    const auto& main = dynamic_cast<Sprite&>(find(BlockName::laser)->child(0).asGroup()->child(1));
    std::vector<std::string> shown;
    for (const Ms end = runtime.now() + time; runtime.now() < end; tick()) {
      // Notes a sequence only when it differs from the last one, so a long animation gives one
      // entry.
      if (shown.empty() || shown.back() != main.sequence()) shown.push_back(main.sequence());
    }
    return shown;
  }
};

TEST_F(PlasmaTest, CarriesEveryKindOutOfTheLevelAndAResetAtAnyMomentBringsItBack) {
  for (const MovableKind kind : kMovableKinds) {
    for (const Ms resetAfter : {0ms, 100ms, 2000ms, 7000ms}) {
      SCOPED_TRACE(concat(kind.letter, " after ", resetAfter.count()));
      Block& block = playRows({"..X.I..kG", "#########"}, kind);
      // Counted before the capture, so that the reset can be checked for leaving nothing extra in
      // front.
      const int frontObjects = level().getChapter().frontGridObjects.numChildren();
      ASSERT_TRUE(pullUntil(block, 6, [&] { return block.burned; }));
      if (block.isCharacter()) {
        EXPECT_TRUE(character().figure().getTrapped());
      }
      wait(resetAfter);
      if (resetAfter == 7s) {
        EXPECT_TRUE(block.inactive && block.isMuted && !block.isFocus());
        // After seven seconds the block is above the top edge of the screen.
        EXPECT_LT(block.localToContent().y, 0);
      }

      reset();
      touch(TouchPhase::ended, {});
      EXPECT_EQ(level().getChapter().frontGridObjects.numChildren(), frontObjects);
      expectRestoredAt(block, 6, 3);
    }
  }
}

TEST_F(PlasmaTest, IsHarmlessWhileOffAndCatchesWhatStandsInItWhenSwitchedOn) {
  Block& crate = playRows({"L........", "#.X.h....", "#########"}, kCrateKind);
  dragToColumn(crate, 7);
  // Goes across the field in column 5 and back, and is left standing in it.
  dragToColumn(crate, 5);
  ASSERT_FALSE(crate.burned);

  pullLever();
  EXPECT_EQ(sequencesDuring(1s), (std::vector<std::string>{"start", "straight_to_curves", "idle_on"}));
  EXPECT_TRUE(crate.inactive);
  pullLever();
  EXPECT_EQ(sequencesDuring(1s), (std::vector<std::string>{"curves_to_straight", "stop", "idle_off_left"}));
}

TEST_F(PlasmaTest, TakesTheWholeElevatorMonsterByItsNeck) {
  Block& monster = playRows({"..H......", ".........", "..X......", "#########"}, {'1', BlockName::elevMonster});
  // The field is at (4, 3), two rows above the monster's start.
  drag(monster, {0, -2 * kCellSize});
  wait(2s);
  EXPECT_TRUE(monster.inactive);
  // No simple monster may be left over from the capture.
  EXPECT_EQ(find(BlockName::elevMonsterSimple), nullptr);
  reset();
  expectRestoredAt(monster, 6, 3);
}

}  // namespace
}  // namespace bw::test
