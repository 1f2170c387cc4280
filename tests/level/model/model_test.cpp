/*
 * Tests the queries on blocks and cells against a small chapter of three levels that is put
 * together by hand, without a running game. The fixture lays the levels out with the same two
 * passes as a real level list and sets which level each matrix holds. Tests then drop blocks in
 * with solid or movable, which give them a body and enter them in the matrix, and ask the query
 * functions about those cells. Stub blocks take over where a test needs to set a state directly.
 */
#include <gmock/gmock.h>

#include "foundation/common/bodies.h"
#include "level/model/block_queries.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "level/model/fans.h"
#include "level/model/play_hooks.h"
#include "support/services_fixture.h"

namespace bw::test {
namespace {

using enum BlockName;
using testing::ElementsAre;
using testing::IsEmpty;

// Works exactly when isOn is set and only counts its rebuilds, so the affected cells that a test
// writes by hand stay as they are.
struct StubFan : FanBlock {
  using FanBlock::FanBlock;
  int rebuilds = 0;

  bool isWorking() const override { return isOn; }
  void buildAffectedCellsTable(bool /*recheckAirFlow*/) override { ++rebuilds; }
  void fixGraphic(const std::vector<Ref<FanBlock>>& /*fans*/) override {}
  void changeState() override {}
};

// Lets a test decide whether the top is eaten, without an eater.
struct StubCheese : CheeseBlock {
  using CheeseBlock::CheeseBlock;
  bool bitten = false;

  bool isEatenOnTop() const override { return bitten; }
};

// Puzzle 1 with its gate in (4, 9), runner 2 at its right and one row down, and the last level below that.
class Model : public ServicesTest {
 protected:
  Model() {
    // All three levels share this grid, so the runners have a gate in it too; only their
    // properties differ.
    LevelTable table{{}, Grid(kMaxRows, std::vector<GridCell>(kMaxColumns))};
    table.grid[3][8] = {{.bl = gate}};
    const FaultReport fail = [](const std::string& fault) { ADD_FAILURE() << fault; };
    for (const LevelProperties& properties :
         {LevelProperties{}, {.side = Side::right, .isRunner = true, .offset = 1}, {.isRunner = true}}) {
      table.properties = properties;
      // The record and its group in the chapter are added together, so that a level number finds
      // both.
      level.levels.push_back(setLevelProperties(table, {.levelNum = level.numLevels() + 1}, fail));
      chapterGr.addLevel();
    }
    for (const int levelNum : {1, 2, 3}) validateLevelDataOnCreation(level.levels, levelNum, fail);
    // Only the active and the next matrix get a level. The previous one is left without, which the
    // test of the gate relies on.
    level.activeLevelNum = level.levelMatrix.levelNum = 1;
    level.nextLevelMatrix.levelNum = 2;
  }
  // The blocks on the stage were built with a reference to level. The body of a destructor runs
  // before the members are destroyed, so the blocks go while level and hooks still exist.
  ~Model() override { runtime.clearStage(); }

  template <class T = Block>
  T& solid(BlockName name, Cell cell, BlockType type = BlockType::plain) {
    // A cell written without a level number is given a real one first, because the number picks
    // the group that will own the block.
    cell.levelNum = level.levelNumOrActive(cell.levelNum);
    T& block = level.levelGr(cell.levelNum).add<T>(BlockSite{level, name, cell});
    block.myType = type;
    block.coreSize = 200;
    level.placeBlockByCell(block);
    addPhBody({.obj = block, .bodyShape = boxPolygon(200, 200), .isStatic = true});
    level.addBlockToMatrixCell(block);
    return block;
  }

  // Starts as a solid block and then gets a second body that is not static. The offset is applied
  // after the block was entered in the matrix, so the block can lie away from the middle of the
  // cell that lists it.
  Block& movable(BlockName name, Cell cell, Vec2 offset = {}) {
    Block& block = solid(name, cell);
    block.movable = Movable{.isAuto = name == elevMonsterSimple};
    block.setPosition(block.position() + offset);
    addPhBody({.obj = block});
    return block;
  }

  void clear() { level.levelGr().removeChildren(); }

  PlayHooks hooks;
  ChapterGroup& chapterGr = stage.add<ChapterGroup>();
  // Must stay the last member: it is built from hooks and chapterGr, and members are built in the
  // order of their declaration.
  CommonLevel level{services, hooks, chapterGr, 1};
};

TEST_F(Model, ConvertsBetweenPointsAndCells) {
  // Cells are 220 units wide. Column 9 has its middle at 8 * 220 + 110 = 1870 and row 7 at 6 * 220
  // + 110 = 1430; level 2 itself starts at 1980, and one row down at 220.
  EXPECT_EQ(level.cellToXY({7, 9, 2}), (Vec2{1980 + 1870, 220 + 1430}));
  EXPECT_EQ(level.XYToCell({0, 0}), (Cell{1, 1, 1}));
  EXPECT_EQ(level.XYToCell({1980, 440}), (Cell{2, 9, 1})) << "a shared edge belongs to the earlier level";
  EXPECT_EQ(level.XYToCell({1981, 440}), (Cell{1, 1, 2}));
  // Right of level 1, but one unit above the top of level 2, so the point lies in no level.
  EXPECT_EQ(level.XYToCell({1981, 219}), std::nullopt);
}

TEST_F(Model, APuzzleSeesIntoTheNextLevelOnlyThroughItsGate) {
  // Level 2 lies one row lower, so its row 3 is level with row 4 of level 1, where the gate is.
  // Column 10 of level 1 is then column 1 of level 2.
  solid(tube, {3, 1, 2});
  EXPECT_TRUE(getBlockTypeAt(level, {4, 10}).has(tube));
  for (const Cell outside : {Cell{3, 10}, Cell{4, 11}, Cell{0, 5}, Cell{4, 0}, Cell{8, 9}}) {
    EXPECT_TRUE(getBlockTypeAt(level, outside).isBorder) << outside.row << "," << outside.column;
    EXPECT_FALSE(canGoThrough(level, outside));
  }

  EXPECT_FALSE(canGoThrough(level, {8, 2, 2})) << "no matrix holds level 3 yet";
  // Row 8 of level 2 lies in level 3. Any matrix that holds level 3 will do, even the one for the
  // previous level.
  level.prevLevelMatrix.levelNum = 3;
  EXPECT_TRUE(canGoThrough(level, {8, 2, 2})) << "a runner sees all along its edge";
  EXPECT_FALSE(canGoThrough(level, {8, 2, 3}));
}

TEST_F(Model, TellsWhatIsSolidNowFromWhatIsSolidForGood) {
  const Block& asker = movable(crate, {1, 1});
  struct Case {
    Block& block;
    Side side;
    bool now;
    bool forGood;
  };
  // Antigravity appears twice because its answer depends on the side: solid for good from the
  // left, but only for now from the bottom. The two movable blocks show that moving alone does not
  // decide it, since the monster is solid now and the cake is not.
  const std::vector<Case> cases{
      {solid(earth, {2, 1}, BlockType::stillBlock), Side::bottom, true, true},
      {solid(rainbow, {2, 2}, BlockType::stillBlockFlexible), Side::bottom, true, false},
      {solid(antigravity, {2, 3}), Side::bottom, true, false},
      {solid(antigravity, {2, 4}), Side::left, true, true},
      {solid(gooMonsterTop, {2, 5}), Side::left, true, false},
      {solid(gate, {2, 6}), Side::left, true, true},
      {solid(bubble, {2, 7}, BlockType::gothrough), Side::left, false, false},
      {movable(elevMonster, {2, 8}), Side::left, true, false},
      {movable(cake, {2, 9}), Side::left, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.block.myName));
    EXPECT_EQ(isStillSolidNow(level, c.block.cell, {.asker = &asker, .side = c.side}), c.now);
    EXPECT_EQ(isStillSolidPermanent(level, c.block.cell, {.asker = &asker, .side = c.side}), c.forGood);
  }
  EXPECT_FALSE(isStillSolidNow(level, {2, 6})) << "a gate is no wall to the character";
  EXPECT_TRUE(canGoThrough(level, {2, 9}, {.exclude = {.names = {cake}}}));
}

// Two cores of 200 units in neighbouring cells lie 20 apart.
TEST_F(Model, AnOccupiedCellIsAHoleWhenItsBlockLiesTooFarAway) {
  // Builds the scene anew for each call, with a crate in (4, 5) as the asker. The plain question
  // must find the cell blocked each time; only the extra test looks at the real distance.
  const auto isHole = [this](Side side, const std::function<void()>& fill) {
    clear();
    const Block& asker = movable(crate, {4, 5});
    fill();
    EXPECT_FALSE(canGoThrough(asker, side));
    return canGoThrough(asker, side, {.doExtraTestForHole = true});
  };
  // Downwards a gap of 20 + 30 = 50 counts as a hole, while 20 + 20 = 40 does not.
  EXPECT_TRUE(isHole(Side::bottom, [&] { movable(cake, {5, 5}, {0, 30}); }));
  EXPECT_FALSE(isHole(Side::bottom, [&] { movable(cake, {5, 5}, {0, 20}); }));
  // Upwards the limit is smaller: the usual gap of 20 is already a hole, and moving the cake 10
  // down closes it to 10.
  EXPECT_TRUE(isHole(Side::top, [&] { movable(cake, {3, 5}); }));
  EXPECT_FALSE(isHole(Side::top, [&] { movable(cake, {3, 5}, {0, 10}); }));
  EXPECT_FALSE(isHole(Side::bottom, [&] { solid<StubCheese>(cheese, {5, 5}, BlockType::stillBlockFlexible); }));
  EXPECT_TRUE(isHole(Side::bottom, [&] {
    solid<StubCheese>(cheese, {5, 5}, BlockType::stillBlockFlexible).bitten = true;
  }));
  EXPECT_FALSE(isHole(Side::bottom, [&] {
    // Alone this monster would leave a gap of 80. The second one stands in the same cell without
    // an offset.
    movable(elevMonster, {5, 5}, {0, 60});
    movable(elevMonsterSimple, {5, 5});
  })) << "the neck fills the gap";
  EXPECT_FALSE(isHole(Side::bottom, [&] {
    movable(cake, {5, 5}, {0, 100});
    movable(cake, {4, 5}, {0, 100});
  })) << "another block of the asker's cell rests on it";
}

TEST_F(Model, FindsBlocksByRangeAndByTheirReach) {
  // Its core reaches from 30 to 230, so it sticks out 10 units into column 2, which starts at 220.
  // The flex values 9 and 10 below lie on either side of that.
  Block& low = movable(crate, {5, 1}, {20, 0});
  Block& high = movable(cake, {1, 2});
  movable(cake, {3, 2}).inPortal = true;

  // The rows may be given from high to low. The cake in the portal is left out, though row 3 is in
  // the range.
  EXPECT_THAT(getMovableBlocks(level, {.cells = {1, {5, 1}}}), ElementsAre(&high, &low));
  // Row 0 does not exist, and a range that touches it finds nothing unless correctCells brings it
  // back into the level.
  EXPECT_THAT(getMovableBlocks(level, {.cells = {1, {0, 1}}}), IsEmpty());
  EXPECT_THAT(getMovableBlocks(level, {.cells = {1, {0, 1}}, .correctCells = true}), ElementsAre(&high));
  EXPECT_TRUE(isBlockAtRegion(level, crate, {1, {5}, {-1, 3}}));
  EXPECT_FALSE(isBlockAtRegion(level, cake, {1, {2, 7}}));

  const Cell beside{5, 2};
  EXPECT_THAT(movableBlocksWithPixelsInsideCell(level, beside), ElementsAre(&low));
  EXPECT_FALSE(noPixelsInsideCell(level, beside, 9));
  EXPECT_TRUE(noPixelsInsideCell(level, beside, 10));
  EXPECT_FALSE(blockEmbeddedInCell(low, {.flex = 9}));
  // The crate was shifted sideways only, so it fits its cell on the y axis.
  EXPECT_TRUE(blockEmbeddedInCell(low, {.embedDir = Axis::y}));
  EXPECT_FALSE(movableStaticTouchingCell(level, beside));
  addPhBody({.obj = low, .isStatic = true});
  EXPECT_TRUE(movableStaticTouchingCell(level, beside));
}

TEST_F(Model, StacksALevelByKindAlsoWhenABlockComesBack) {
  // Added in the reverse of the expected order, so a list that merely kept the order of insertion
  // would fail.
  for (const BlockName name : {key, gate, bubble, earth, portal}) solid(name, {1, 1});
  solid(fog, {1, 1}, BlockType::ornamentPassThrough).sortDepth = 1;
  solid(eye, {1, 1}, BlockType::ornamentPassThrough).sortDepth = 5;
  Block& lent = movable(crate, {1, 1});
  // Has to be noted before the crate moves to the front group, as it is the only way back to the
  // level.
  lent.originalParent = lent.parent();
  chapterGr.frontGridObjects.insert(lent);

  insertBlockInOriginalParent(lent);
  std::vector<BlockName> order;
  for (const Block* block : level.levelGr().getLevelObjects({fog, eye})) order.push_back(block->myName);
  EXPECT_THAT(order, ElementsAre(fog, portal, crate, earth, eye, bubble, gate, key));
}

TEST_F(Model, AFanLiftsWhatIsInItsColumnWhileItWorks) {
  solid<StubFan>(antigravity, {6, 1});
  auto& fan = solid<StubFan>(antigravity, {6, 2});
  fan.isOn = true;
  fan.affectedCells = {{5, 2}, {4, 2}};
  fan.curGravityRatio = -0.7;
  Block& block = movable(crate, {4, 2});
  block.movable->defGravityScale = 2;

  EXPECT_TRUE(checkAirFlowAllFans(block));
  // The fan's ratio multiplies the block's own scale: -0.7 * 2 = -1.4. With the fan off, the block
  // gets its own 2 back.
  EXPECT_DOUBLE_EQ(block.gravityScale(), -1.4);
  fan.isOn = false;
  EXPECT_FALSE(checkAirFlowAllFans(block));
  EXPECT_EQ(block.gravityScale(), 2);

  checkToUpdateFanAffectedCells(level, {3, 2});
  // Both calls name the same cell; between them earth closes the column between that cell and the
  // fan. Together they may cost one rebuild.
  solid(earth, {5, 2}, BlockType::stillBlock);
  checkToUpdateFanAffectedCells(level, {3, 2});
  EXPECT_EQ(fan.rebuilds, 1);
}

}  // namespace
}  // namespace bw::test
