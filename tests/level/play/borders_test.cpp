/*
 * Checks which sides of a level get a border and which of those let the character through, for
 * puzzles and runners that are entered and left in different directions. Each case builds a
 * chapter of bare levels, starts it once at level 2 and once at level 1, and reads the borders of
 * level 2 both times as a short string of letters.
 */
#include "foundation/common/bodies.h"
#include "support/world_fixture.h"

namespace bw::test {
namespace {

using enum Side;

LevelTable bare(bool isRunner, Side side) {
  return {{.side = side, .isRunner = isRunner}, Grid(kMaxRows, std::vector<GridCell>(kMaxColumns))};
}

class BorderTable : public WorldTest {
 protected:
  // A letter for each side that has a border; in lower case when it lets the character through.
  std::string bordersOf(int levelNum) {
    const Vec2 centre = level().getLevel(levelNum).bounds().centre();
    std::string sides;
    for (const Ref<Node>& border : level().levelGr(levelNum).bordersGr->children()) {
      const Vec2 away = border->position() - centre;
      // The x offset is tested before y, so a border straight above the centre, with an offset
      // such as (0, -300), gives 2 and so T or t.
      const int side = away.x < 0 ? 0 : away.x > 0 ? 1 : away.y < 0 ? 2 : 3;
      sides += (bodyDescription(*border)->mfilter == kFilterWithAllExceptGooMonster ? "LRTB" : "lrtb")[side];
    }
    return sides;
  }
};

TEST_F(BorderTable, FollowsHowALevelIsEnteredAndLeft) {
  constexpr bool kRunner = true;
  constexpr bool kPuzzle = false;
  struct Case {
    bool isRunner;
    Side side;
    std::optional<Side> nextSide;
    std::string asEntry;
    std::string asNext;
  };
  const std::vector<Case> cases{
      {kPuzzle, right, right, "LT", "lT"}, {kPuzzle, bottom, bottom, "LT", "Lt"}, {kPuzzle, bottom, left, "RT", "Rt"},
      {kPuzzle, left, left, "RT", "rT"},   {kRunner, right, right, "TB", "TB"},   {kRunner, right, bottom, "T", "T"},
      {kRunner, bottom, right, "TB", "B"}, {kRunner, bottom, bottom, "T", ""},    {kRunner, right, {}, "T", "t"},
      {kPuzzle, bottom, {}, "RT", "Rt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases.data());
    ChapterTable table{.levels = {bare(kRunner, right), bare(c.isRunner, c.side)}};
    // A case without a next side leaves level 2 as the last of the chapter.
    if (c.nextSide) table.levels.push_back(bare(kRunner, *c.nextSide));
    start(table, 1, 2);
    EXPECT_EQ(bordersOf(2), c.asEntry);
    start(table, 1, 1);
    EXPECT_EQ(bordersOf(2), c.asNext);
  }
}

}  // namespace
}  // namespace bw::test
