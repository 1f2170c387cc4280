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

// The chapters with cave walls have the pictures that the wall asks for.
TEST(Scenery, ACaveWallNamesCodesOfItsChapter) {
  const Design design(kCave);
  for (const int chapterNum : {1, 4, 6, 7}) {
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

// Ground that a wall covers still takes its patches, in front of the wall.
TEST(Scenery, PatchesLieInFrontOfACaveWall) {
  const Design design(
      "puzzle start 1,1\n"
      ".........  .........\n"
      ".........  .........\n"
      ".........  .........\n"
      ".........  .........\n"
      "#########  :::::::::\n"
      "#########  :::::::::\n"
      "#########  :::::::::\n"
      "scatter p 3\n");
  const LevelScenery scenery(design, 1, 1);
  int patches = 0;
  for (int row = 1; row <= 7; ++row) {
    for (int column = 1; column <= 9; ++column) {
      const CellScenery cell = scenery.at(row, column);
      if (cell.inFront.empty()) continue;
      EXPECT_THAT(cell.inFront.front().name, testing::StartsWith("ch1_patch_"));
      EXPECT_EQ(cell.behind.size(), 1U) << row << "," << column;
      ++patches;
    }
  }
  EXPECT_EQ(patches, 3);
}

// A chapter whose sheet has no wall pictures refuses the letter.
TEST(Scenery, OnlyChaptersWithWallsTakeOne) {
  const Design design(kCave);
  for (const int chapterNum : {2, 3, 5}) {
    EXPECT_THROW(LevelScenery(design, chapterNum, 1), DesignError) << "chapter " << chapterNum;
  }
}

// The inside of the craft shows only within its hull: a patch of it in the open is refused, one that the hull holds
// is not, wherever the hull meets it.
TEST(Scenery, ASpacecraftWallNeedsItsHull) {
  struct Case {
    std::string_view rows;
    bool isHeld;
  };
  const Case cases[] = {
      {"........#  .;;;.....\n"
       "........#  .;;;.....\n",
       false},
      {"=...=...#  .;;;.....\n"
       "=...=...#  .;;;.....\n",
       true},
      {"...=....#  ;;;......\n"
       "........#  ;;;......\n",
       true},
      {"....=...#  ;;.......\n"
       "........#  ;;.......\n",
       false},
  };
  for (const Case& wanted : cases) {
    SCOPED_TRACE(wanted.rows);
    const Design design("puzzle start 5,1\n" + std::string(wanted.rows) +
                        "........#  .........\n"
                        "........#  .........\n"
                        "........#  .........\n"
                        "........G  .........\n"
                        "#########  .........\n");
    for (const int chapterNum : {4, 6}) {
      if (wanted.isHeld) {
        EXPECT_NO_THROW(LevelScenery(design, chapterNum, 1));
      } else {
        EXPECT_THROW(LevelScenery(design, chapterNum, 1), DesignError);
      }
    }
  }
}

// A bush keeps clear of the mouth of the tube that leaves the gate before it, though the patches leave the least
// crowded place there, unless the level has no other place.
TEST(Scenery, ABushStandsAtTheMouthOfAGateOnlyForWantOfRoom) {
  constexpr std::string_view kLevels =
      "puzzle start 6,1\n"
      ".........\n.........\n.........\n.........\n.........\n"
      "........G\n"
      "#########\n"
      "runner side right start 6,1\n"
      ".........  .........\n.........  .........\n.........  .........\n.........  .........\n"
      ".........  .........\n";
  for (const std::string_view floor : {".........", ".********"}) {
    SCOPED_TRACE(floor);
    const Design design(std::string(kLevels) + std::string(floor) + "  .........\n#########  ..ppppppp\nscatter t 1\n");
    const LevelScenery scenery(design, 4, 2);
    EXPECT_EQ(scenery.at(6, 1).inFront.empty(), floor.back() == '.');
  }
}

}  // namespace
}  // namespace bw
