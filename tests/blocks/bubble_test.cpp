#include "support/world_fixture.h"

namespace bw::test {
namespace {

class Bubbles : public WorldTest {
 protected:
  Bubbles() {
    play(R"(
runner  start 6,1
.........
.........
.........
.........
.........
..*.+...*
#########
)" + std::string(kLastLevel));
  }

  int won(Currency currency) { return services.profiles.bubblesWonNum(currency); }
  BlockList bubbles() { return getAllBlocksWithTargetName(level(), BlockName::bubble); }
};

TEST_F(Bubbles, EachPaysOnceAndIsGoneForGood) {
  const Ref<Block> star = bubbles().front();
  dragToColumn(character(), 5);
  reset();
  wait(1s);
  dragToColumn(character(), 6);
  wait(2s);

  EXPECT_EQ(won(Currency::star), 1);
  EXPECT_EQ(won(Currency::heart), 1);
  EXPECT_EQ(won(Currency::e), 0);
  EXPECT_FALSE(star);
  EXPECT_EQ(bubbles().size(), 1);
}

TEST_F(Bubbles, KeepFloatingInTheirCellsAfterAReset) {
  reset();
  wait(5s);
  ASSERT_EQ(bubbles().size(), 3);
  for (const Block* bubble : bubbles()) EXPECT_LT(level().distFromCellCenter(*bubble).length(), 12);
  EXPECT_EQ(errorResets, 0);
}

// In a puzzle a reset brings back every block but the bubbles taken, which have been paid for.
class PuzzleBubbles : public WorldTest {
 protected:
  PuzzleBubbles() {
    play(R"(
puzzle  start 6,1
.........
.........
.........
.........
.........
..*.....G
#########
)" + std::string(kLastLevel));
  }
};

// The second pass comes while the first pop still shows.
TEST_F(PuzzleBubbles, ATakenBubbleStaysGoneThroughAReset) {
  const BlockList bubbles = getAllBlocksWithTargetName(level(), BlockName::bubble);
  ASSERT_EQ(bubbles.size(), 1);
  const Ref<Block> star = bubbles.front();
  dragToColumn(character(), 3);
  ASSERT_TRUE(star->inactive);
  reset();
  ASSERT_EQ(character().cell.column, 1);
  ASSERT_TRUE(star);
  EXPECT_TRUE(star->inactive);
  drag(character(), {3 * kCellSize, 0}, 60);
  wait(2s);

  EXPECT_EQ(services.profiles.bubblesWonNum(Currency::star), 1);
  EXPECT_EQ(services.profiles.bubblesWonNum(Currency::e), 0);
  EXPECT_FALSE(star);
  EXPECT_TRUE(getAllBlocksWithTargetName(level(), BlockName::bubble).empty());
  EXPECT_EQ(errorResets, 0);
}

}  // namespace
}  // namespace bw::test
