/*
 * Drives a cheese monster on small boards with touches and simulated time, and checks what it
 * eats, which faces it shows and where it comes to rest. Tests that use the monster must call
 * playRows first, which builds the level, finds the monster and begins to record its faces. Much
 * depends on timing: a bite goes through its steps as time runs, so the waits between the checks
 * pick out one step each. A touch stays down until letGo, also across a reset.
 */
#include "monsters/cheese_monster.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "foundation/common/tweens.h"
#include "monsters/cheese.h"
#include "platform/physics/physics.h"
#include "support/world_fixture.h"

namespace bw::test {
namespace {

using cheese_monster::Face;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

class CheeseMonsterTest : public WorldTest {
 protected:
  // Rows 3 to 6 of a puzzle whose character stands out of the way, in row 1.
  void playRows(const std::string& rows) {
    // The argument must hold exactly four rows of nine, each ending in a newline, to make seven
    // with the two above and the floor below. Its third row is therefore row 5 of the level. A
    // test may call this again, which replaces the monster.
    play("puzzle start 1,1\n.......kG\n##.....##\n" + rows + "#########\n" + std::string(kLastLevel));
    monster = find(BlockName::cheeseMonster)->as<CheeseMonster>();
    monster->addRuntimeListener([this] {
      // A face that stays is recorded once. After the list is cleared, the face then showing is
      // recorded first, even if it has not changed.
      if (faces.empty() || faces.back() != face().showing()) faces.push_back(face().showing());
    });
  }

  const cheese_monster::FaceSprite& face() { return monster->face(); }
  Cheese* cheese(int row, int column) { return cheeseAt(level(), {row, column, 1}); }
  double columnX(int column) { return level().cellToXY({1, column, 1}).x; }
  int crumbs() { return level().levelGr().frontEffects->numChildren(); }
  static int patches(Cheese& piece) { return piece.child(1).asGroup()->numChildren(); }
  // Takes hold of the monster and leaves the finger that far away.
  void pull(Vec2 by) {
    touch(TouchPhase::began, monster->position());
    touch(TouchPhase::moved, monster->position() + by);
  }
  void letGo() { touch(TouchPhase::ended, monster->position()); }

  CheeseMonster* monster = nullptr;
  std::vector<Face> faces;  // all that it has shown, in order
};

const std::string kWall = ".........\n...c.....\n..Mcc....\n###c#####\n";
const std::string kFloor = ".........\n...M.....\n##ccc####\n###c#####\n";

TEST_F(CheeseMonsterTest, EatsOnePieceFromTheSideInThreeSteps) {
  playRows(kWall);
  Cheese& piece = *cheese(5, 4);
  pull({150, 0});
  ASSERT_TRUE(waitUntil([&] { return !piece.freeToBite(); }, 1s));
  EXPECT_EQ(face().showing(), Face::chewRight);
  EXPECT_FALSE(piece.body()->isSensor());

  // Counted from the start of the bite, the first mask is on by 120 ms, the second by 220 ms, and
  // the piece is gone by 320 ms.
  wait(120ms);
  EXPECT_TRUE(piece.body()->isSensor());
  EXPECT_THAT(piece.mask.picture->file, ::testing::HasSubstr("cheese_mask_1"));
  EXPECT_EQ(piece.mask.xScale, -1);
  // The piece has become a sensor, so bodies no longer bump into it, yet its cell still counts as
  // blocked until it is eaten up.
  EXPECT_FALSE(canGoThrough(level(), piece.cell));
  EXPECT_EQ(patches(*cheese(5, 5)), 0);

  wait(100ms);
  EXPECT_THAT(piece.mask.picture->file, ::testing::HasSubstr("cheese_mask_2"));
  // The three neighbours to the right, above and below are patched; on the fourth side is the
  // monster.
  for (Cheese* neighbour : {cheese(5, 5), cheese(4, 4), cheese(6, 4)}) EXPECT_EQ(patches(*neighbour), 1);

  wait(100ms);
  EXPECT_EQ(cheese(5, 4), nullptr);
  EXPECT_EQ(crumbs(), 12);

  wait(3s);
  // The finger is still down, but its pull is enough for one piece only, so the next one stays
  // whole.
  EXPECT_EQ(monster->cell.column, 4);
  EXPECT_TRUE(cheese(5, 5)->freeToBite());
  EXPECT_EQ(crumbs(), 0);
}

TEST_F(CheeseMonsterTest, EatsItsWayAlongARowEitherWayAndThenLicksItsLips) {
  playRows(".........\n.........\n.ccMccc..\n#########\n");
  // The monster starts in column 4 with cheese in 5 to 7 and in 2 and 3, so these targets are the
  // farthest pieces on each side.
  for (const int column : {7, 2}) {
    touch(TouchPhase::began, monster->position());
    touch(TouchPhase::moved, {columnX(column), monster->y});
    ASSERT_TRUE(waitUntil([&] { return monster->cell.column == column; }, 6s));
    letGo();
    wait(4s);
  }
  EXPECT_EQ(find(BlockName::cheese), nullptr);
  EXPECT_THAT(faces, IsSupersetOf({Face::chewRight, Face::chewLeft, Face::walkLeft, Face::slurp}));
  EXPECT_EQ(face().dir(), cheese_monster::Facing::front);
}

TEST_F(CheeseMonsterTest, BitesDownOnlyForASteepOrALongPull) {
  const struct {
    // The pairs close in on two limits: straight down, 25 is too short and 40 is enough; at 400
    // sideways, 200 down is too flat and 260 is steep enough. An upward pull never bites.
    Vec2 pull;
    bool bites;
  } cases[] = {{{0, 40}, true}, {{0, 25}, false}, {{0, -200}, false}, {{400, 200}, false}, {{400, 260}, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(concat(each.pull.x, ", ", each.pull.y));
    // The blocks on both sides keep the monster over column 4, so only the piece below it can be
    // eaten.
    playRows(".........\n..#M#....\n##ccc####\n#########\n");
    pull(each.pull);
    wait(1s);
    letGo();
    EXPECT_EQ(cheese(5, 4) == nullptr, each.bites);
  }
}

TEST_F(CheeseMonsterTest, DropsSquarelyIntoTheOnePieceThatItEatsUnderfoot) {
  playRows(kFloor);
  // Puts the monster off centre first, so that it partly overhangs the next piece and has to
  // centre before it can drop into one hole.
  drag(*monster, {45, 0}, 5);
  wait(1s);
  Cheese& piece = *cheese(5, 4);
  pull({0, 60});
  EXPECT_FALSE(piece.isEatenOnTop());
  ASSERT_TRUE(waitUntil([&] { return piece.isEatenOnTop(); }, 1s));
  EXPECT_EQ(piece.mask.rotation, -90);
  EXPECT_EQ(face().showing(), Face::chew);

  wait(3s);
  EXPECT_FALSE(monster->isFocus());
  EXPECT_EQ(monster->cell, (Cell{5, 4, 1}));
  EXPECT_NEAR(monster->x, columnX(4), 14);
  // The board has four pieces, so three left means that exactly one was eaten.
  EXPECT_EQ(getAllBlocksWithTargetName(level(), BlockName::cheese).size(), 3U);
}

TEST_F(CheeseMonsterTest, CentresOverAGapAndFallsInAtAnySpeed) {
  for (const double speed : {8, 25, 80}) {
    SCOPED_TRACE(speed);
    faces.clear();
    playRows(".........\n..M......\n####.####\n####.####\n");
    // The drag aims four cells to the right, from column 3 to 7, and so passes over the gap in
    // column 5, which is two rows deep.
    drag(*monster, {4 * kCellSize, 0}, speed);
    wait(2s);
    EXPECT_EQ(monster->cell, (Cell{6, 5, 1}));
    EXPECT_THAT(faces, Contains(Face::fall));
  }
}

TEST_F(CheeseMonsterTest, GivesUpCentringAfterThreeBlockedAttemptsUntilItIsTouched) {
  playRows(".........\n.........\n..M#.....\n#########\n");
  const auto tries = [&] {
    // Each try starts 30 to the left of the centre of column 3 and aims one column to the right,
    // where a block stands in the way.
    monster->x = columnX(3) - 30;
    wait(200ms);
    monster->centerToCell({.offsetColumn = 1});
    const bool started = monster->transitions.isActive(kMoveXTransIndex);
    wait(1s);
    return started;
  };
  // The first three attempts start a move; the fourth must not. A touch and release then makes the
  // next one start again.
  for (int attempt = 1; attempt <= 4; ++attempt) EXPECT_EQ(tries(), attempt <= 3) << attempt;
  pull({});
  letGo();
  EXPECT_TRUE(tries());
}

TEST_F(CheeseMonsterTest, AResetAtAnyMomentOfABiteRestoresEverything) {
  playRows(kWall);
  // Taken before the first bite, so that a reset which leaves a body behind or loses one shows up
  // in the count.
  const int bodies = runtime.physics().bodyCount();
  // Each round resets one tick later into the bite, from its very first moment to 15 ticks on.
  for (int ticks = 0; ticks < 16; ++ticks) {
    SCOPED_TRACE(ticks);
    pull({150, 0});
    ASSERT_TRUE(waitUntil([&] { return monster->isEating(); }, 1s));
    tick(ticks);
    reset();
    EXPECT_FALSE(monster->isEating());
    letGo();
    // Cleared after the reset, so that a slurp left over from the interrupted bite would be
    // noticed.
    faces.clear();
    wait(1s);

    Cheese* piece = cheese(5, 4);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->freeToBite() && piece->isVisible && piece->isBodyActive());
    EXPECT_FALSE(piece->body()->isSensor() || piece->mask.picture);
    EXPECT_EQ(patches(*cheese(5, 5)), 0);
    EXPECT_EQ(runtime.physics().bodyCount(), bodies);
    EXPECT_NEAR(monster->x, columnX(3), 1);
    EXPECT_THAT(faces, ::testing::Not(Contains(Face::slurp)));
    EXPECT_EQ(face().showing(), Face::simple);
    EXPECT_EQ(face().position(), Vec2{});
  }
}

TEST_F(CheeseMonsterTest, LicksANeighbourWhenLeftAloneWhichAnnoysAnotherMonster) {
  playRows(".........\n.........\n..MM.....\n#########\n");
  // The monster licks of its own accord after a while, hence the long limit. Licking to the right
  // means that this is the one in column 3 and the other is in column 4.
  ASSERT_TRUE(waitUntil([&] { return face().showing() == Face::lickRight; }, 120s));
  const auto& other = *getBlockTypeAt(level(), {5, 4, 1}).first<CheeseMonster>();
  EXPECT_EQ(other.face().showing(), Face::annoyed);
  tick(3);
  // The face is mirrored for this side and moved 30 towards the neighbour.
  EXPECT_LT(face().xScale, 0);
  EXPECT_EQ(face().x, 30);

  faces.clear();
  wait(3s);
  EXPECT_THAT(faces, ElementsAre(Face::lickRight, Face::turnRightToFront, Face::smile, Face::simple));
}

TEST_F(CheeseMonsterTest, GlancesForTwoSecondsAtWhatIsTouchedInItsRow) {
  playRows(".........\n.........\n.R..M....\n#########\n");
  touch(TouchPhase::began, find(BlockName::crate)->position());
  wait(2s);
  EXPECT_EQ(face().dir(), cheese_monster::Facing::left);
  // Together with the wait before, 2.6 s have passed since the touch, enough for the monster to
  // turn back to the front although the finger is still down.
  wait(600ms);
  EXPECT_THAT(faces, ElementsAre(Face::turnFrontToLeft, Face::turnLeftToFront, Face::simple));
}

TEST_F(CheeseMonsterTest, MindsABlockOnItsHeadButNotTheSameKindAgainAtOnce) {
  playRows(".........\n.........\n.R..M..C.\n#########\n");
  const auto isHitBy = [&](Block& block) {
    const Vec2 home = block.position();
    // Starts the block 330 above the monster with a speed of 500 downwards, so that it lands
    // within the 300 ms allowed.
    block.setPosition(monster->position() - Vec2{0, 330});
    block.setVelocity({0, 500});
    const bool hit = waitUntil([&] { return face().showing() == Face::hitOnHead; }, 300ms);
    block.setPosition(home);
    block.stopBody();
    // Clears the face for the next hit, but not the memory of what hit it: the second crate is
    // still ignored after this reset, while a cake is not.
    monster->reset();
    wait(700ms);
    return hit;
  };
  EXPECT_TRUE(isHitBy(*find(BlockName::crate)));
  EXPECT_FALSE(isHitBy(*find(BlockName::crate)));
  EXPECT_TRUE(isHitBy(*find(BlockName::cake)));
}

TEST_F(CheeseMonsterTest, KeepsOutOfAPortalWhileItEatsTheCheeseBehindIt) {
  playRows(".........\n.........\n..cMc....\n#########\n");
  // With no earlier cell it counts as having come from the left.
  pull({-150, 0});
  ASSERT_TRUE(waitUntil([&] { return monster->isEating(); }, 1s));
  tick();
  // Only the monster's own cell is refused; the cell above it is still allowed.
  EXPECT_FALSE(monster->allowInPortal({5, 4, 1}));
  EXPECT_TRUE(monster->allowInPortal({4, 4, 1}));

  reset();
  letGo();
  wait(1s);
  // The piece now being eaten lies ahead of the monster and not behind it, so the cell that was
  // refused before is allowed.
  pull({150, 0});
  ASSERT_TRUE(waitUntil([&] { return monster->isEating(); }, 1s));
  tick();
  EXPECT_TRUE(monster->allowInPortal({5, 4, 1}));
}

TEST_F(CheeseMonsterTest, TheSheetHoldsEverySequenceInFull) {
  const SheetPtr sheet = runtime.pictures().sheet("blocks.cheeseMonster.cheese-monster");
  std::vector<size_t> lengths;
  // The lengths are in the order in which the sequences are built, so a number that differs points
  // to the sequence at that index.
  for (const Sequence& each : cheese_monster::buildFaceSequences(*sheet)) lengths.push_back(each.frames.size());
  EXPECT_THAT(lengths,
              ElementsAre(44, 8, 8, 15, 49, 148, 49, 7, 1, 186, 14, 14, 5, 5, 9, 9, 5, 5, 1, 1, 7, 7, 15, 15, 5, 5));
}

}  // namespace
}  // namespace bw::test
