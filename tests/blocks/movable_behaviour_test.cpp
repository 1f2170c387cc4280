/*
 * Calls the framework's rules for movable blocks one at a time, on probe blocks put into chosen
 * cells with chosen speeds. Most results are read from the block itself or from the messages in
 * its `heard` list. The physics is switched on just where a push has to show up as velocity, and
 * then for a single tick. Several tests add ground or move blocks step by step, so each
 * expectation depends on the layout built up before it.
 */
#include "blocks/framework_fixture.h"
#include "foundation/common/tweens.h"

namespace bw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using MovableBlocks = FrameworkTest;

TEST_F(MovableBlocks, ABlockInMidFallCannotBeGrabbed) {
  auto& block = put(3, 5);
  block.setVelocity({0, 90});
  EXPECT_TRUE(mayBeGrabbed(block));
  block.setVelocity({0, 150});
  EXPECT_FALSE(mayBeGrabbed(block));
  // Support in the row below makes the block grabbable again at the same speed of 150.
  putGround(4, 5);
  EXPECT_TRUE(mayBeGrabbed(block));

  // With gravity turned round, falling means moving up. The ground in row 4 is still there but no
  // longer counts; the ground added in row 2 does.
  block.setGravityScale(-1);
  block.setVelocity({0, -30});
  EXPECT_FALSE(mayBeGrabbed(block));
  putGround(2, 5);
  EXPECT_TRUE(mayBeGrabbed(block));
}

TEST_F(MovableBlocks, TheDragLineIsLiftedClearOfAMovableBlockUnderneath) {
  struct Case {
    BlockName name;
    double reach;  // beyond the cell; negative is upwards, against a fan's pull
    bool hasNeighbour;
    double lift;
  };
  // The lift runs against the reach and is a little larger: 30 gives -31 for a crate, 20 gives -25
  // for the cheese monster, and -10 gives 11 under reversed gravity. Without a neighbour, or with
  // a reach as large as 84, there is none.
  for (const Case& each : std::vector<Case>{{BlockName::crate, 30, true, -31},
                                            {BlockName::crate, 30, false, 0},
                                            {BlockName::crate, 84, true, 0},
                                            {BlockName::cheeseMonster, 20, true, -25},
                                            {BlockName::crate, -10, true, 11}}) {
    clearLevel();
    // One sign turns the whole case round: a reach of 30 gives an offset of 40 and a neighbour in
    // row 4, a reach of -10 an offset of -20 and a neighbour in row 2.
    const int down = each.reach > 0 ? 1 : -1;
    auto& block = put(3, 5, {0, each.reach + 10 * down}, each.name);
    block.setGravityScale(down);
    if (each.hasNeighbour) put(3 + down, 5);
    touchBeganGeneric(block);
    EXPECT_DOUBLE_EQ(block.touchOffsetY, each.lift) << each.reach;
  }
}

TEST_F(MovableBlocks, OnlyTheOtherBlocksInPlayHearOfATouch) {
  auto& touched = put(3, 2);
  auto& other = put(5, 8);
  // Next to the touched block and nearer than `other`, so distance cannot be why it hears nothing.
  auto& burned = put(3, 3);
  burned.burned = true;
  touchBeganGeneric(touched);
  touchEndGeneric(touched);
  EXPECT_THAT(other.heard, ElementsAre("touched", "released"));
  EXPECT_THAT(touched.heard, IsEmpty());
  EXPECT_THAT(burned.heard, IsEmpty());
}

TEST_F(MovableBlocks, AStoppedMonsterCentresOverAHoleOrOnItsCarrier) {
  // Returns the centring that the stop asked for, or nothing. The monster is removed again, so
  // that the next call finds its cell free.
  const auto stopAt = [this](int column, double offset) {
    auto& monster = put<CentringProbe>(3, column, {offset, 10});
    markStoppedMoving(monster);
    monster.remove();
    return monster.centred;
  };
  EXPECT_TRUE(stopAt(5, 20));
  putGround(4, 5);
  EXPECT_FALSE(stopAt(5, 40));
  // At 60 to the right the open cell in column 6 matters although column 5 has ground. Filling (4,
  // 6) ends the centring.
  EXPECT_TRUE(stopAt(5, 60));
  putGround(4, 6);
  EXPECT_FALSE(stopAt(5, 60));

  const Block& carrier = put(4, 3, {-40, 0});
  // The target is the carrier's own x, 40 left of the middle of the column.
  EXPECT_EQ(stopAt(3, 0).value().targetX, carrier.x);
  put(4, 1, {40, 0});
  EXPECT_FALSE(stopAt(1, 0));
}

TEST_F(MovableBlocks, ATiltedBoxIsTurnedSquare) {
  auto& box = put(3, 5);
  box.rotation = 3;
  EXPECT_FALSE(eligibleForUnblock(box));
  // Tilts go to the nearest quarter turn: 88 to 90, -3 to 0, and the halfway 45 up to 90.
  for (const auto& [tilt, square] : {std::pair{88, 90}, {-3, 0}, {45, 90}}) {
    box.rotation = tilt;
    ASSERT_TRUE(eligibleForUnblock(box));
    tryToUnblock(box);
    // Already refused while the turn is under way, so a second one cannot start on top of it.
    EXPECT_FALSE(eligibleForUnblock(box));
    wait(300ms);
    EXPECT_DOUBLE_EQ(box.rotation, square);
  }
}

TEST_F(MovableBlocks, ANewHoleDrawsInWhatIsAboveAndKnocksAwayWhatOverhangs) {
  const auto speedAfterOpening = [this](double fromHole, std::optional<Side> side = {}) {
    clearLevel();
    // Splits the distance into whole columns and a remainder, because a block is placed by cell
    // and offset. The box ends up exactly `fromHole` from the middle of column 5.
    const int aside = static_cast<int>(std::round(fromHole / kCellSize));
    auto& box = put(3, 5 + aside, {fromHole - aside * kCellSize, 0});
    checkHoleToPushAwayBlocks(level, {.holeCell = {4, 5, 1}, .checkSide = side});
    runtime.physics().setRunning(true);
    tick();
    return box.velocity().x;
  };
  // The answer depends on distance: nothing at 70, a pull towards the hole at 100, a hard push
  // away at 150, nothing again at 170. A check limited to the left side ignores the box on the
  // right.
  EXPECT_LT(speedAfterOpening(100), 0);
  EXPECT_GT(speedAfterOpening(-100), 0);
  EXPECT_EQ(speedAfterOpening(70), 0);
  EXPECT_EQ(speedAfterOpening(100, Side::left), 0);
  EXPECT_GT(speedAfterOpening(150), 400);
  EXPECT_LT(speedAfterOpening(-150), -400);
  EXPECT_EQ(speedAfterOpening(170), 0);
}

TEST_F(MovableBlocks, ABlockCarriedIntoTheNextColumnIsPushedBack) {
  const auto isPushedBack = [this](int column, double carrierSpeed) {
    clearLevel();
    // The carrier is one row below the cell that the rider enters.
    put(4, column, {0, 20}).setVelocity({carrierSpeed, 0});
    auto& rider = put(3, column - 1);
    rider.setVelocity({300, 0});
    moveTo(rider, 3, column);
    runtime.physics().setRunning(true);
    tick();
    return rider.velocity().x < 0;
  };
  EXPECT_TRUE(isPushedBack(5, 300));
  EXPECT_FALSE(isPushedBack(5, 30));
  // Column 9 is the last one, and there the rider is not turned back.
  EXPECT_FALSE(isPushedBack(9, 300));
  // Set last, so that the flag touches none of the cases above.
  level.levels[0].isRunner = true;
  EXPECT_FALSE(isPushedBack(5, 300));
}

TEST_F(MovableBlocks, MonstersFollowABlockThatComesAndGoes) {
  auto& cheeseMonster = put(3, 2, {}, BlockName::cheeseMonster);
  auto& gooMonster = put(4, 7, {}, BlockName::gooMonster);
  auto& crate = put(3, 5);
  // Seen from column 2, a crate in column 4 is near, in column 3 close, and in column 5 gone.
  for (const int column : {4, 3, 4, 5}) moveTo(crate, 3, column);
  EXPECT_THAT(cheeseMonster.heard, ElementsAre("near", "close", "near", "gone"));

  cheeseMonster.heard.clear();
  gooMonster.heard.clear();
  moveTo(crate, 3, 6);
  // The crate at (3, 6) is diagonal to the goo monster at (4, 7) and counts as close.
  EXPECT_THAT(gooMonster.heard, ElementsAre("close"));
  moveTo(crate, 3, 3);
  moveTo(crate, 4, 3);
  // Diagonal is not close for the cheese monster: stepping down from (3, 3) to (4, 3) means gone.
  EXPECT_THAT(cheeseMonster.heard, ElementsAre("close", "gone"));

  // While the game waits for a reset nothing is told, so the list keeps its two entries.
  level.gameStatus = GameStatus::waitForReset;
  moveTo(crate, 3, 3);
  EXPECT_EQ(cheeseMonster.heard.size(), 2);
}

TEST_F(MovableBlocks, AResetBringsBackWhatWasCapturedButNoBubbleAndNothingRemoved) {
  level.levels.emplace_back();  // in the last level a reset gives no touch back
  auto& captured = put(3, 3);
  // Noted before the insertion below gives the block another parent; the reset is expected to
  // bring it back here.
  captured.originalParent = captured.parent();
  chapterGr.frontGridObjects.insert(captured);
  level.moveBlockToMatrixInactive(captured);
  captured.inactive = captured.burned = captured.inPortal = true;
  captured.setScale(0.1);
  captured.setBodyActive(false);
  captured.setGravityScale(-1);

  auto& bubble = *put({.bl = BlockName::bubble}, 3, 4).as<Collectible>();
  bubble.take();
  auto& removed = put(3, 5);
  level.moveBlockToMatrixInactive(removed);
  // Removed after it was stored as inactive, so the reset meets a block that has left the level
  // and must not return it.
  removed.remove();

  EXPECT_THAT(resetBlocks(level), ElementsAre(&captured));
  EXPECT_TRUE(bubble.inactive);
  EXPECT_EQ(captured.parent(), &level.levelGr());
  EXPECT_FALSE(captured.inactive || captured.burned || captured.inPortal);
  EXPECT_TRUE(captured.isBodyActive() && captured.touch.isListening() && captured.collision.isListening());
  EXPECT_EQ(captured.xScale, 1);
  EXPECT_EQ(captured.gravityScale(), 1);
}

TEST_F(MovableBlocks, TheFactorySkipsAColumnThatTheLevelLacks) {
  const ElementEntry ground{.bl = BlockName::earth};
  // One cell lies in column 10 of a level with nine columns, the other in level 2. Neither may add
  // a child.
  blocks.loadOrnamentsCustomPos({{{3, 10, 1}, ground}, {{3, 3, 2}, ground}});
  EXPECT_EQ(level.levelGr().numChildren(), 0);

  // Given a dummy group, the factory does build the block for column 10, but hangs it in that
  // group.
  level.levelGr().dummyGr = level.levelGr().add();
  EXPECT_EQ(blocks.createMyBlock(ground, {3, 10, 1})->parent(), level.levelGr().dummyGr.get());
}

}  // namespace
}  // namespace bw::test
