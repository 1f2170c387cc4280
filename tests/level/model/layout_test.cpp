/*
 * Builds level records from small tables and checks where they land and what faults they report.
 * Two helpers make an empty runner or a puzzle with a gate, and layOut takes a list of them
 * through both passes: first the properties of each level, then the validation, which can look at
 * neighbours. The faults of the latest call stay in the fixture, so a test reads them after layOut
 * returns.
 */
#include <gmock/gmock.h>

#include "level/model/level_record.h"

namespace bw {
namespace {

using enum Side;
using testing::IsEmpty;
using testing::SizeIs;

LevelTable runner(Side side, int width = 9, int offset = 0) {
  return {{.side = side, .isRunner = true, .numColumns = width, .offset = offset},
          Grid(kMaxRows, std::vector<GridCell>(width))};
}

// The gate goes into the ninth column, so the width must be at least 9. Grid indices count from 0
// and cells from 1: grid[3][8] is row 4, column 9.
LevelTable puzzle(Side side, int width = 9, int offset = 0) {
  LevelTable table{{.side = side, .offset = offset}, Grid(kMaxRows, std::vector<GridCell>(width))};
  table.grid[3][8] = {{.bl = BlockName::gate}};
  return table;
}

class Layout : public testing::Test {
 protected:
  std::vector<LevelRecord> layOut(const std::vector<LevelTable>& tables) {
    faults.clear();
    const FaultReport report = [this](const std::string& fault) { faults.push_back(fault); };
    std::vector<LevelRecord> levels;
    for (const LevelTable& table : tables) {
      // The number is taken before the record is added, so the first level gets 0 + 1 = 1.
      levels.push_back(setLevelProperties(table, {.levelNum = static_cast<int>(levels.size()) + 1}, report));
    }
    // Runs only when all records exist, because the pinned edge and the dummy columns of a level
    // depend on the level after it.
    for (int levelNum = 1; levelNum <= std::ssize(levels); ++levelNum)
      validateLevelDataOnCreation(levels, levelNum, report);
    return levels;
  }

  std::vector<std::string> faults;
};

TEST_F(Layout, AttachesEachLevelToItsSideOfTheOneBefore) {
  const auto levels =
      layOut({runner(right, 7), puzzle(right, 13, 1), runner(bottom, 9, -2), runner(left, 5, 1), runner(top, 9, 3)});
  // Left, top, right and bottom edges in cells. The offset shifts a level along the edge it is
  // attached to: the third hangs below the second, which starts at column 7 and ends at row 8, so
  // it begins at 7 - 2 = 5 and 8. The second is designed 13 wide but takes up only 9 columns.
  const std::vector<Bounds> inCells{{0, 0, 7, 7}, {7, 1, 16, 8}, {5, 8, 14, 15}, {0, 9, 5, 16}, {3, 2, 12, 9}};
  for (std::size_t index = 0; index < levels.size(); ++index) {
    EXPECT_EQ(levels[index].bounds(), Affine::of({}, 0, kCellSize, kCellSize).apply(inCells[index])) << index;
  }
  EXPECT_EQ(levels[1].exitCell, (Cell{4, 9, 2}));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(Layout, PinsTheEdgeAwayFromTheWayOnAndKeepsDummyColumnsOnlyWhereTheyShow) {
  struct Case {
    LevelTable level;
    LevelTable next;
    Side pinX;
    int dummyColumns;
    std::size_t faults;
  };
  // Dummy columns are those beyond the ninth: 13 - 9 = 4 and 10 - 9 = 1, while a width of 15 still
  // gives 4. They are dropped where the way on leads through their side, as in the second row.
  const std::vector<Case> cases{
      {puzzle(right, 13), runner(bottom), left, 4, 0},
      {puzzle(right, 13), runner(right), left, 0, 1},
      {puzzle(right, 10), runner(bottom), left, 1, 1},
      {runner(right, 10), runner(bottom), left, 1, 0},
      {runner(bottom, 15), runner(bottom), left, 4, 2},
      {puzzle(bottom, 13), runner(left), right, 0, 1},
      {puzzle(left), runner(bottom), right, 0, 0},
      {runner(left), runner(bottom), left, 0, 0},
      {runner(left), runner(left), right, 0, 0},
      // A runner straight above a puzzle takes that puzzle's edge, here the right one.
      {runner(bottom), puzzle(bottom), right, 0, 0},
      {runner(bottom), puzzle(bottom, 9, 1), left, 0, 0},
  };
  for (const Case& c : cases) {
    // Gives the index of the failing case. This works because c is a reference into the vector and
    // not a copy.
    SCOPED_TRACE(&c - cases.data());
    // The level under test is the second of four, so it has a real neighbour on both ends and its
    // place in the chain is the same in each case.
    const LevelRecord level = layOut({runner(right), c.level, c.next, runner(left)})[1];
    EXPECT_EQ(level.pinX, c.pinX);
    EXPECT_EQ(level.dummyColumns, c.dummyColumns);
    EXPECT_EQ(level.numColumns, 9);
    EXPECT_THAT(faults, SizeIs(c.faults));
  }
}

TEST_F(Layout, ReportsFaultyDesignsAndGoesOn) {
  LevelTable gateless = puzzle(right);
  gateless.grid[3][8].clear();
  LevelTable ragged = runner(right, 13);
  // One row is a cell shorter than the others, and the level then keeps none of its 13 - 9 = 4
  // extra columns.
  ragged.grid[2].pop_back();
  LevelTable tall = runner(bottom);
  tall.properties.numRows = 8;

  const auto levels = layOut({gateless, ragged, tall});
  EXPECT_FALSE(levels[0].exitCell);
  EXPECT_EQ(levels[1].dummyColumns, 0);
  EXPECT_EQ(levels[2].numRows, kMaxRows);
  EXPECT_THAT(faults, SizeIs(3));
}

TEST_F(Layout, PutsABlockerAboveEachGooMonsterThatHasACellAbove) {
  LevelTable table = puzzle(right);
  // The three monsters cover the three situations: in the top row with no cell above, below a cell
  // that holds a block, and below a cell that holds air.
  table.grid[0][0] = table.grid[2][4] = table.grid[5][6] = {{.bl = BlockName::gooMonster}};
  table.grid[1][4] = {{.bl = BlockName::cake}};
  table.grid[4][6] = {{.bl = BlockName::air}};

  const Grid grid = layOut({table})[0].grid;
  // The blocker is added after the cake, which keeps its place as the first entry. In the other
  // cell it replaces the air, so that cell still has one entry.
  ASSERT_THAT(grid[1][4], SizeIs(2));
  EXPECT_EQ(grid[1][4][1].bl, BlockName::gooMonsterTop);
  ASSERT_THAT(grid[4][6], SizeIs(1));
  EXPECT_EQ(grid[4][6][0].bl, BlockName::gooMonsterTop);
  EXPECT_THAT(faults, SizeIs(1));
}

}  // namespace
}  // namespace bw
