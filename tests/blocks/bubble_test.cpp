/*
 * Lets the character run into bubbles, or takes them directly, and checks what is paid, what
 * remains and what is shown and heard. Two fixtures differ in the kind of map: a runner with three
 * bubbles and a puzzle with one. In both, a pass, a reset and a second pass show that a bubble
 * pays once.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "blocks/mechanisms_fixture.h"
#include "platform/display/text.h"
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
  // Looked up afresh on each call, so a count taken after a pass leaves out the bubbles that are
  // gone.
  BlockList bubbles() { return getAllBlocksWithTargetName(level(), BlockName::bubble); }
};

TEST_F(Bubbles, EachPaysOnceAndIsGoneForGood) {
  // A Ref can still be asked once its block is gone, and is then false; a plain reference would
  // dangle.
  const Ref<Block> star = bubbles().front();
  dragToColumn(character(), 5);
  reset();
  wait(1s);
  // Goes past columns 3 and 5 a second time, where the star and the heart were. The bubble in
  // column 9 is not reached and is the one left at the end.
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
  // No wait before this: the star is already inactive but its block still exists, which is the
  // state the reset must not undo.
  reset();
  ASSERT_EQ(character().cell.column, 1);
  ASSERT_TRUE(star);
  EXPECT_TRUE(star->inactive);
  // Three cells from column 1 lead to column 4, straight through the star's cell in column 3.
  drag(character(), {3 * kCellSize, 0}, 60);
  wait(2s);

  EXPECT_EQ(services.profiles.bubblesWonNum(Currency::star), 1);
  EXPECT_EQ(services.profiles.bubblesWonNum(Currency::e), 0);
  EXPECT_FALSE(star);
  EXPECT_TRUE(getAllBlocksWithTargetName(level(), BlockName::bubble).empty());
  EXPECT_EQ(errorResets, 0);
}

using BubblePops = MechanismTest;

// A cluster of small bubbles pops as one, yet each shows what it paid, on the side away from the character.
TEST_F(BubblePops, EachShowsItsPointsButACloseClusterPopsOnce) {
  playRows({"*.*..P..$", "#########"});
  const BlockList bubbles = getAllBlocksWithTargetName(level(), BlockName::bubble);
  ASSERT_EQ(bubbles.size(), 3);
  std::vector<Ref<Block>> taken(bubbles.begin(), bubbles.end());
  taken[0]->as<Collectible>()->take();
  // Long enough to make two separate takes, yet short enough for the second small bubble to add no
  // pop. The big one has a pop of its own and is heard all the same.
  wait(50ms);
  taken[1]->as<Collectible>()->take();
  taken[2]->as<Collectible>()->take();
  tick(2);
  EXPECT_EQ(timesPlayed("/pop1.mp3"), 1);
  EXPECT_EQ(timesPlayed("/pop2.mp3"), 0);
  EXPECT_EQ(timesPlayed("/pop_big.mp3"), 1);

  std::vector<std::tuple<std::string, double, double>> shown;
  for (const Ref<Node>& node : level().getChapter().frontGridObjects.children()) {
    if (const auto* text = dynamic_cast<const Text*>(node.get()))
      shown.emplace_back(text->text(), text->x, text->fontSize());
  }
  // The character is in column 6: the small bubbles to its left show their points 80 units further
  // left, the big one to its right 80 further right. The order of the texts does not matter.
  EXPECT_THAT(shown, ::testing::UnorderedElementsAre(std::tuple("+1", taken[0]->x - 80, 80.0),
                                                     std::tuple("+1", taken[1]->x - 80, 80.0),
                                                     std::tuple("+10", taken[2]->x + 80, 100.0)));
}

}  // namespace
}  // namespace bw::test
