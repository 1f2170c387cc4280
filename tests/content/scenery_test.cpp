#include "content/scenery.h"

#include <gmock/gmock.h>

#include "content/element_codes.h"

namespace bw {
namespace {

// A room under the ground, with its way in from above and a gate in its floor.
constexpr std::string_view kCave =
    "puzzle start 1,1\n"
    ".........  .........\n"
    "####.####  ....:....\n"
    "#.......#  .:::::::.\n"
    "#...k...#  .:::::::.\n"
    "####G####  .........\n"
    "#########  .........\n"
    "#########  .........\n";

// Every chapter but the swamp has caves, and each must have the pictures that the wall asks for.
TEST(Scenery, ACaveWallNamesCodesOfItsChapter) {
  const Design design(kCave);
  for (const int chapterNum : {1, 2, 4, 5, 6, 7}) {
    SCOPED_TRACE(testing::Message() << "chapter " << chapterNum);
    const LevelScenery scenery(design, chapterNum, 1);
    const ElementCodes codes(chapterNum, false);
    int walls = 0;
    for (int row = 1; row <= 7; ++row) {
      for (int column = 1; column <= 9; ++column) {
        for (const Element& element : scenery.at(row, column).behind) {
          const ElementEntry* entry = codes.find(element.name);
          ASSERT_NE(entry, nullptr) << element.name << " at " << row << "," << column;
          EXPECT_TRUE(entry->overlap) << element.name;
          ++walls;
        }
      }
    }
    // The lettered cells, and the ground's rounded corners beside them.
    EXPECT_GE(walls, 15);
  }
}

// Every cell under the ceiling has a wall, and the drips still find room in front of it.
TEST(Scenery, DripsHangInFrontOfACaveWall) {
  const Design design(std::string(kCave) + "scatter d 3\n");
  const LevelScenery scenery(design, 5, 1);
  int drips = 0;
  for (int row = 1; row <= 7; ++row) {
    for (int column = 1; column <= 9; ++column) {
      const CellScenery cell = scenery.at(row, column);
      if (cell.inFront.empty()) continue;
      EXPECT_THAT(cell.inFront.front().name, testing::StartsWith("ch5_drop_"));
      EXPECT_EQ(cell.behind.size(), 1U) << row << "," << column;
      ++drips;
    }
  }
  EXPECT_EQ(drips, 3);
}

}  // namespace
}  // namespace bw
