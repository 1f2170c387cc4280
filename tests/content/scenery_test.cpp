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
      for (const Element& element : cell.inFront) {
        if (!element.name.starts_with("ch1_patch_")) continue;
        EXPECT_EQ(cell.behind.size(), 1U) << row << "," << column;
        ++patches;
      }
    }
  }
  EXPECT_EQ(patches, 3);
}

// Land over open air is shaded along its underside, following the rounding of its tile's lower corners, and where a
// wall of the same land goes down from under it the shade rounds off the inner corner. Land on land is not shaded,
// nor hull plating or the swamp's stone, which draw their own. The foot of a level is open too.
TEST(Scenery, LandOverOpenAirIsShadedUnderneath) {
  const Design design(
      "puzzle start 6,1\n"
      ".........\n"
      ".###..&&.\n"
      ".#.......\n"
      "=....###.\n"
      ".....#.#.\n"
      ".........\n"
      "#########\n");
  struct Case {
    int chapterNum;
    int row;
    int column;
    std::string_view frame;  // empty for none
  };
  const Case cases[] = {
      {5, 2, 2, ""},
      {5, 2, 3, "ch5_block_underside_fs"},
      {5, 2, 4, "ch5_block_underside_sr"},
      {5, 3, 2, "ch5_block_underside_rr"},
      {5, 2, 7, "ch5_block_rock_underside_rs"},
      {5, 2, 8, "ch5_block_rock_underside_sr"},
      {3, 2, 7, ""},
      {3, 2, 3, "ch3_block_underside_fs"},
      {5, 4, 1, ""},
      {5, 7, 5, "ch5_block_underside_ss"},
      {1, 7, 1, "block_underside_rs"},
      // An arch: its ceiling rounds off both inner corners, and the legs end rounded below.
      {1, 4, 7, "block_underside_ff"},
      {1, 5, 6, "block_underside_rr"},
      {1, 4, 6, ""},
  };
  for (const Case& wanted : cases) {
    SCOPED_TRACE(testing::Message() << "chapter " << wanted.chapterNum << " at " << wanted.row << "," << wanted.column);
    std::vector<std::string> undersides;
    for (const Element& element : LevelScenery(design, wanted.chapterNum, 1).at(wanted.row, wanted.column).inFront) {
      if (element.name.find("underside") == std::string::npos) continue;
      undersides.push_back(element.name);
      ASSERT_TRUE(element.writtenOut);
      EXPECT_GE(element.writtenOut->sortDepth, 5) << "behind the tile that it shades";
    }
    if (wanted.frame.empty()) {
      EXPECT_THAT(undersides, testing::IsEmpty());
    } else {
      EXPECT_THAT(undersides, testing::ElementsAre(std::string(wanted.frame)));
    }
  }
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
