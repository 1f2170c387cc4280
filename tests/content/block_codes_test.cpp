#include "content/block_codes.h"

#include <gmock/gmock.h>

#include "content/design.h"

namespace bw {
namespace {

// A runner with a level below it, which lies one cell to the right, and the chapter's last level beside that.
constexpr std::string_view kChain =
    "runner  side right  start 6,1\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    "#########\n"
    "runner  side bottom  offset 1  start 6,2\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    "#........\n"
    "#########\n"
    "runner  side right  start 6,1\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    "#########\n";

// Nothing is drawn beyond the levels, so land that ends at a level's edge ends as round as land that ends in it;
// only past the last level does it run on.
TEST(GroundEnds, AreRoundedAtTheEdgesOfTheLevelsButPastTheLast) {
  const Design design(kChain);
  const struct {
    Cell cell;
    TileShape shape;
  } cases[] = {
      {{7, 1, 1}, TileShape::ledgeLeft},   // with nothing before it or under it
      {{7, 9, 1}, TileShape::ledgeRight},  // over the void beside the level below
      {{6, 1, 2}, TileShape::pillarTop},   // in the open, left of a level below another
      {{7, 1, 2}, TileShape::bottomLeft},  // and over the void
      {{7, 5, 2}, TileShape::top},         // over the void
      {{7, 9, 2}, TileShape::top},         // running on into the next level
      {{7, 9, 3}, TileShape::top},         // and past the end of the last one
  };
  for (const auto& [cell, shape] : cases) {
    EXPECT_EQ(tileShapeFor(openSidesOfGround(design, cell)), shape)
        << "level " << cell.levelNum << ", " << cell.row << "," << cell.column;
  }
}

// Plating and land are drawn apart: land that meets a ship's hull ends there as it ends in the open, since the hull
// rounds off its own side.
TEST(GroundEnds, AreRoundedWhereTheyMeetAHull) {
  const Design design(
      "runner  side right  start 6,1\n"
      ".........\n"
      ".........\n"
      "...===...\n"
      "...#.##..\n"
      "...#.##..\n"
      ".........\n"
      "#########\n");
  const struct {
    Cell cell;
    TileShape shape;
  } cases[] = {
      {{4, 4, 1}, TileShape::pillarTop},   // under the hull, land below it
      {{5, 4, 1}, TileShape::hangingTip},  // its foot, over air
      {{4, 6, 1}, TileShape::topLeft},     // half under the hull, half in the open
      {{4, 7, 1}, TileShape::topRight},
  };
  for (const auto& [cell, shape] : cases) {
    EXPECT_EQ(tileShapeFor(openSidesOfGround(design, cell)), shape) << cell.row << "," << cell.column;
  }
}

}  // namespace
}  // namespace bw
