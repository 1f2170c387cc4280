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

}  // namespace
}  // namespace bw::test
