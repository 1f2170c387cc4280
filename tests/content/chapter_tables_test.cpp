// The first three chapters are laid down level by level: what kind each level is, where it lies, where the character
// starts, where its key and gate are, and what it holds. These tests hold the compiled-in designs to those rows.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/design.h"
#include "content/level_tables.h"

namespace bw {
namespace {

// One level, written as
//   KIND SIDE WIDTH START [o OFFSET] [k KEY] [gs|gb GATE] [WHAT=COUNT ...] [*STARS/HEARTS/BIG]
// KIND is R (runner) or P and the puzzle number, SIDE is r or b, cells are row,column. What a level holds is counted by
// kind: monster (cheese monster), crate, cheese, and the cheese pieces by shape (single, left, mid, right), elev1 to
// elev5 (elevator monsters by height), goo, cake, rainbow and rainbow1/rainbow2 by type, black (black monster) and
// tubes (tube cells), holes in the rock and drops. What a row leaves out is none, except shapes, rainbow types and
// drops, which are checked only where the row names them, and tubes, black monsters and holes, which only some
// chapters count.
struct Row {
  // parse reads the first four words by their place and the rest in any order. "P1 r 9 5,1 o 1 k
  // 5,7 gs 5,9 monster=1" asks for puzzle 1, on the right, 9 wide, start in row 5 and column 1,
  // offset 1, key in row 5 and column 7, a side gate in row 5 and column 9, and one monster. A
  // kind must be spelt as kindsOf returns it, or its count is compared with nothing.
  const char* level;
  // Where a design keeps away from its row on purpose: WHAT=COUNT items that take the row's place, and why.
  const char* keptApart = nullptr;
  // Goes only into the trace that a failure prints; the comparison itself rests on keptApart.
  const char* reason = nullptr;
};

// The rows of one chapter in one mode. A flag that is set compares its kind for each level, so a
// row that leaves the kind out asks for none; a flag that is clear skips the kind even where a row
// names it. So "R r 9 6,4" forbids tubes in chapter 1, while "R r 9 6,3" in chapter 2 says nothing
// about them.
struct ModeTable {
  int chapterNum;
  Difficulty mode;
  bool countsTubes;
  bool countsBlackMonsters;
  bool countsHoles;
  // The place in the list is the level number less one, and the puzzle numbers must run up from 1
  // without a gap. A level put in or taken out shifts all rows after it.
  std::vector<Row> rows;
};

// Builds the tables on the first call and hands out the same ones after that. A row written as one
// string leaves keptApart and reason null. The last rows of chapter 3 give all three strings, so
// their drops=1 is replaced by drops=0 before the comparison.
const std::vector<ModeTable>& tables() {
  static const std::vector<ModeTable> all{
      {1,
       Difficulty::easy,
       true,
       false,
       false,
       {{"R r 9 6,4"},
        {"R r 7 6,1"},
        {"P1 r 9 5,1 o 1 k 5,7 gs 5,9 monster=1 cheese=2 left=1 right=1"},
        {"R r 9 3,9 tubes=11"},
        {"P2 r 13 3,1 k 6,4 gb 7,3 monster=1 cheese=1 single=1"},
        {"P3 b 9 2,3 k 5,2 gs 5,8 monster=1 cheese=3 single=1 left=1 right=1 tubes=2"},
        {"R r 9 3,9 tubes=11"},
        {"P4 r 13 5,1 k 5,6 gb 7,8 monster=1 cheese=6 single=4 left=1 right=1"},
        {"R b 11 3,8 tubes=2 *8/8/0"},
        {"P5 b 9 2,8 k 2,3 gs 5,9 monster=1 cheese=4 single=1 left=1 mid=1 right=1"},
        {"R r 13 5,3 tubes=2 *3/3/1"},
        {"P6 b 13 2,8 k 4,2 gb 7,8 monster=1 cheese=6 left=2 mid=2 right=2"},
        {"R b 9 4,9 tubes=5"},
        {"R r 10 4,2 tubes=1 *3/4/1"},
        {"P7 b 13 2,8 k 4,8 gb 7,8 monster=1 cheese=7 single=4 mid=3"},
        {"P8 b 13 2,8 k 2,2 gb 7,6 monster=1 crate=1 cheese=2 single=2"},
        {"R b 10 3,6 tubes=2 *8/8/1"},
        {"P9 b 13 2,6 k 2,4 gb 7,7 monster=1 crate=1 cheese=5 single=3 left=1 right=1"},
        {"P10 b 9 2,7 k 3,2 gs 6,9 monster=1 crate=1 cheese=3 single=3 tubes=1"},
        {"R r 9 5,7 tubes=15"},
        {"R b 10 1,7 *8/9/1"},
        {"P11 b 9 2,2 k 4,2 gs 4,9 monster=1 crate=1 cheese=3 single=2 mid=1"},
        {"R r 9 4,9 tubes=13"},
        {"P12 r 13 4,1 k 4,5 gb 5,8 monster=1 crate=2 cheese=2 single=2 tubes=2"},
        {"P13 b 9 2,8 k 5,4 gs 5,9 monster=1 crate=1 cheese=8 single=3 left=1 mid=3 right=1"},
        {"R r 9 3,5 tubes=6 *3/3/0"},
        {"P14 r 9 4,1 k 4,7 gs 6,9 monster=1 crate=1 cheese=4 single=1 left=1 mid=1 right=1"},
        {"R r 9 6,3 tubes=2 *2/3/0"},
        {"R r 13 6,1 *2/2/1"}}},
      {1,
       Difficulty::hard,
       true,
       false,
       false,
       {{"R r 9 6,4"},
        {"R r 6 6,1"},
        {"P1 r 9 4,1 o 2 k 5,7 gs 5,9 monster=1 cheese=2 left=1 right=1"},
        {"R r 9 5,1 tubes=10"},
        {"P2 r 13 4,1 k 4,6 gb 7,4 monster=1 cheese=2 single=2"},
        {"P3 b 13 2,4 k 6,8 gb 7,4 monster=1 cheese=4 single=2 left=1 right=1 tubes=1"},
        {"R b 10 1,4 tubes=3 *9/9/0"},
        {"P4 b 9 2,4 k 2,9 gs 6,9 monster=1 cheese=5 single=1 left=1 mid=2 right=1"},
        {"R r 9 6,1 tubes=13"},
        {"R r 10 2,1 tubes=4 *5/5/1"},
        {"P5 b 13 2,4 k 4,7 gb 7,8 monster=1 cheese=5 single=3 left=1 right=1"},
        {"P6 b 13 3,8 k 5,2 gb 6,8 monster=1 cheese=6 single=3 left=1 mid=1 right=1 tubes=2"},
        {"P7 b 9 4,8 k 4,2 gs 6,8 monster=1 cheese=6 single=2 left=1 mid=2 right=1 tubes=1"},
        {"R r 10 2,2 o 4 tubes=1 *8/9/1"},
        {"R b 9 1,3 *4/4/0"},
        {"P8 r 13 2,1 k 3,5 gb 7,2 monster=1 crate=1 cheese=7 single=1 left=2 mid=2 right=2"},
        {"P9 b 13 4,2 k 6,2 gb 7,6 monster=1 crate=1 cheese=6 single=3 left=1 mid=1 right=1 tubes=2"},
        {"R b 10 1,6 tubes=2 *6/7/1"},
        {"P10 b 13 2,6 k 4,9 gb 7,4 monster=1 crate=1 cheese=6 single=2 left=2 right=2"},
        {"P11 b 9 2,3 o 1 k 4,1 gs 4,9 monster=1 crate=2 cheese=5 single=1 left=1 mid=2 right=1 tubes=1"},
        {"R r 10 4,1 tubes=11 *4/4/0"},
        {"P12 b 13 2,5 k 4,8 gb 6,2 monster=1 crate=2 cheese=8 single=2 left=2 mid=2 right=2 tubes=1"},
        {"P13 b 9 2,2 k 2,9 gs 4,9 monster=1 crate=2 cheese=6 single=2 mid=3 right=1"},
        {"R r 10 4,1 tubes=7 *8/8/1"},
        {"P14 b 9 2,7 k 4,2 gs 5,9 monster=1 crate=2 cheese=9 single=3 left=1 mid=4 right=1"},
        {"R r 9 5,1 tubes=6"},
        {"R r 9 4,1 *4/4/0"},
        {"R r 13 6,1 *2/2/1"}}},
      {2,
       Difficulty::easy,
       false,
       false,
       false,
       {{"R r 9 6,3"},
        {"R r 7 6,1"},
        {"P1 r 9 5,1 o 1 k 5,7 gs 5,9 elev3=1"},
        {"R r 9 3,9"},
        {"P2 r 9 3,1 k 3,8 gs 6,8 elev3=1"},
        {"R r 9 5,7 *2/1/0"},
        {"P3 r 9 5,1 k 2,2 gs 2,9 elev1=1"},
        {"R r 9 4,2 elev1=1 *3/2/0"},
        {"P4 r 9 2,1 k 2,6 gs 5,9 elev1=1"},
        {"R r 9 4,4 elev1=1 *4/3/0"},
        {"P5 r 9 5,1 k 5,8 gs 2,9 elev3=1"},
        {"R r 9 5,2 elev1=1 *3/3/0"},
        {"P6 r 9 2,1 k 3,5 gs 2,9 elev1=1"},
        {"R r 9 2,2 elev1=3 *9/10/1"},
        {"P7 r 13 5,1 k 1,5 gb 6,7 elev1=2"},
        {"P8 b 13 2,7 k 1,2 gb 6,8 elev1=1 crate=1"},
        {"P9 b 13 5,8 k 4,2 gb 6,5 elev1=1 monster=1 cheese=5 single=5"},
        {"R b 9 4,5"},
        {"R r 9 4,1 elev1=3 *9/10/1"},
        {"P10 r 9 4,1 k 1,5 gs 4,9 elev1=1 monster=1 cheese=6 single=6"},
        {"R r 9 4,9"},
        {"P11 r 9 4,1 k 1,6 gs 3,9 elev1=1 crate=2"},
        {"R r 9 3,4 elev1=2 *7/7/1"},
        {"P12 r 9 3,1 k 2,4 gs 5,9 elev1=1 crate=2"},
        {"R r 9 5,6 elev1=2 *4/3/1"},
        {"P13 r 9 4,1 k 2,5 gs 4,9 elev1=1 monster=1 cheese=6 single=2 left=2 right=2"},
        {"R r 9 4,5 elev1=1 *5/7/1"},
        {"P14 r 9 4,1 k 2,8 gs 5,9 elev1=1 monster=1 crate=1 cheese=2 single=2"},
        {"R r 9 4,9"},
        {"P15 r 9 5,3 k 5,9 gs 2,9 elev1=1 monster=1 cheese=10 left=4 mid=2 right=4"},
        {"R r 9 6,4 *3/2/0"},
        {"R r 13 6,1 *2/2/1"}}},
      {2,
       Difficulty::hard,
       false,
       false,
       false,
       {{"R r 9 6,3"},
        {"R r 7 6,1"},
        {"P1 r 9 5,1 o 1 k 1,5 gs 6,9 elev4=1"},
        {"R r 9 6,1"},
        {"P2 r 9 3,1 k 1,5 gs 6,9 elev5=1"},
        {"R r 9 6,1 *2/1/0"},
        {"P3 r 9 3,2 k 3,5 gs 2,9 elev2=1"},
        {"R r 9 2,1 elev1=1 *9/7/0"},
        {"P4 r 9 2,1 k 4,1 gs 2,9 elev1=1"},
        {"R r 9 2,1 elev1=3 *12/11/1"},
        {"P5 r 9 2,1 k 4,5 gs 2,9 elev1=1"},
        {"R r 9 2,1"},
        {"P6 r 9 2,1 k 2,8 gs 6,9 elev1=2"},
        {"R r 9 6,1 elev1=2 *5/4/1"},
        {"P7 r 9 3,1 k 1,8 gs 3,9 elev1=1 elev4=1"},
        {"R r 9 3,1 elev1=1 *5/7/1"},
        {"P8 r 13 3,1 k 2,8 gb 7,2 elev1=1 monster=1 cheese=2 left=1 right=1"},
        {"P9 b 13 3,2 k 4,8 gb 7,7 elev1=1 crate=1"},
        {"P10 b 9 2,7 k 4,7 gs 6,9 elev1=1 monster=1 cheese=4 left=1 mid=2 right=1"},
        {"R r 9 6,1 elev1=2 *9/6/1"},
        {"P11 r 9 4,1 k 4,9 gs 2,9 elev1=1 monster=1 cheese=7 single=3 left=2 right=2"},
        {"R r 9 2,1 elev1=1 *6/8/1"},
        {"P12 r 9 2,1 k 4,2 gs 2,9 elev1=1 monster=1 cheese=8 left=2 mid=4 right=2"},
        {"R r 9 2,1 elev1=3 *8/8/1"},
        {"P13 r 13 2,1 k 4,9 gb 7,2 elev3=1 monster=1 crate=1 cheese=3 single=3"},
        {"R b 9 4,2"},
        {"P14 b 9 2,2 k 5,4 gs 6,8 elev3=2 monster=1 cheese=4 single=1 left=1 mid=1 right=1"},
        {"R r 9 7,1 *2/2/0"},
        {"P15 r 9 4,1 k 3,5 gs 5,9 elev1=2 monster=1 crate=1 cheese=5 single=5"},
        {"R r 9 5,1 *3/2/0"},
        {"R r 13 6,1 *2/2/1"}}},
      {3,
       Difficulty::easy,
       true,
       true,
       true,
       {{"R b 9 6,2 holes=0"},
        {"R r 7 6,1 holes=0"},
        {"P1 r 9 5,1 o 1 k 5,7 gs 5,9 goo=1 cake=1 holes=0"},
        {"R r 9 2,9 tubes=12 holes=1"},
        {"P2 r 9 2,1 k 5,1 gs 5,9 goo=1 cake=1 holes=5"},
        {"R r 9 5,4 black=1 tubes=3 holes=0 *3/2/0"},
        {"P3 r 9 5,1 k 5,6 gs 5,9 goo=2 cake=2 holes=4"},
        {"R r 9 7,6 tubes=7 holes=2"},
        {"P4 b 13 2,6 k 4,3 gb 6,8 goo=1 cake=1 tubes=1 holes=5"},
        {"P5 b 9 2,8 k 4,4 gs 5,9 goo=1 cake=1 holes=5"},
        {"R r 9 2,5 elev1=1 black=1 tubes=7 holes=2 *4/4/1"},
        {"P6 r 13 2,1 k 2,8 gb 7,5 rainbow=3 rainbow1=2 rainbow2=1 holes=4"},
        {"P7 b 13 2,5 k 4,1 gb 7,8 rainbow=5 rainbow1=2 rainbow2=3 tubes=1 holes=4"},
        {"R b 11 2,8 tubes=1 holes=5 *7/9/1"},
        {"P8 b 9 2,8 k 2,1 gs 4,9 elev1=1 rainbow=8 rainbow1=4 rainbow2=4 holes=3"},
        {"R r 9 4,4 elev1=1 tubes=3 holes=3 *7/7/1"},
        {"P9 b 9 2,7 k 4,5 gs 4,9 goo=2 cake=1 rainbow=4 rainbow1=2 rainbow2=2 holes=3"},
        {"R r 9 4,3 elev1=3 tubes=2 holes=2 *9/10/1"},
        {"P10 r 13 2,1 k 2,5 gb 7,6 monster=1 cheese=3 left=1 mid=1 right=1 goo=1 cake=1 rainbow=5 rainbow1=3 "
         "rainbow2=2 holes=4"},
        {"R b 9 5,9 tubes=8 holes=0"},
        {"P11 r 9 5,1 k 2,3 gs 2,9 crate=1 elev1=1 rainbow=5 rainbow1=2 rainbow2=3 holes=2"},
        {"R r 9 2,4 elev1=1 rainbow=1 rainbow2=1 tubes=3 holes=7 *7/6/1"},
        {"P12 b 9 2,6 k 2,4 gs 5,9 elev2=1 goo=1 cake=1 holes=5"},
        {"R r 9 5,4 black=1 tubes=3 holes=0 *3/3/0"},
        {"P13 r 9 5,1 k 2,6 gs 2,9 elev1=1 goo=1 cake=1 holes=7"},
        {"R r 9 7,4 tubes=9 holes=2"},
        {"P14 b 9 5,4 k 5,1 gs 5,9 monster=1 cheese=2 left=1 right=1 goo=1 cake=1 rainbow=2 rainbow1=1 rainbow2=1 "
         "holes=3"},
        {"R r 9 5,3 elev1=3 tubes=2 holes=1 *11/12/1"},
        {"P15 r 13 2,1 k 1,7 gb 7,2 elev1=1 goo=1 cake=1 rainbow=4 rainbow1=2 rainbow2=2 holes=3 drops=3"},
        {"P16 b 9 2,1 o 1 gb 6,8 goo=1 cake=1 monster=1 cheese=2 crate=1 rainbow=4 tubes=2 holes=4 drops=2"},
        {"R b 9 5,7 tubes=4 holes=0 drops=0"},
        {"R r 9 6,1 black=1 holes=0 drops=1 *4/5/0"},
        {"R r 13 6,1 holes=0 drops=1 *2/2/1", "drops=0",
         "a drop falls from a ceiling, and the open sky over the chamber has none"}}},
      {3,
       Difficulty::hard,
       true,
       true,
       true,
       {{"R r 9 6,6 holes=3 drops=2"},
        {"R r 8 6,1 holes=1 drops=1"},
        {"P1 r 9 3,1 o 3 gb 7,4 goo=1 cake=1 holes=6 drops=3"},
        {"R b 9 5,4 tubes=4 holes=0 drops=0"},
        {"P2 b 9 2,4 gb 6,2 goo=2 cake=1 tubes=1 holes=4 drops=2"},
        {"P3 b 9 2,2 gs 5,9 goo=1 cake=1 holes=2 drops=3"},
        {"R r 9 5,7 tubes=12 holes=1 drops=1 *3/3/0"},
        {"P4 b 9 2,2 gb 7,8 rainbow=5 holes=6 drops=3"},
        {"R b 9 2,8 rainbow=4 tubes=1 holes=4 drops=3 *4/6/1"},
        {"P5 b 9 1,8 gb 6,8 rainbow=7 tubes=1 holes=5 drops=2"},
        {"P6 b 9 2,8 gs 6,9 elev1=1 rainbow=12 holes=4 drops=3"},
        {"R r 9 2,5 elev1=1 black=1 tubes=8 holes=0 drops=0 *4/4/0"},
        {"P7 r 13 2,1 gb 7,9 goo=1 cake=1 rainbow=5 holes=5 drops=1"},
        {"P8 b 9 2,9 gs 6,9 goo=1 cake=2 rainbow=3 tubes=1 holes=6 drops=3"},
        {"R r 9 5,5 black=1 tubes=5 holes=0 drops=0 *3/2/0"},
        {"P9 r 9 5,1 gs 2,9 goo=2 cake=1 elev1=1 holes=6 drops=3"},
        {"R r 9 2,3 elev1=3 black=1 tubes=2 holes=2 drops=1 *9/10/1"},
        {"P10 r 9 2,1 gs 4,9 elev1=1 rainbow=8 holes=4 drops=3"},
        {"R r 9 4,4 elev1=1 tubes=3 holes=2 drops=1 *6/7/1"},
        {"P11 r 9 4,1 gs 4,9 monster=1 cheese=6 elev1=1 rainbow=5 holes=6 drops=2"},
        {"R r 9 4,9 tubes=9 holes=4 drops=0"},
        {"P12 r 9 4,1 gs 2,9 crate=1 elev1=1 rainbow=3 holes=3 drops=2"},
        {"R r 9 4,2 elev1=1 black=1 tubes=3 holes=5 drops=2 *9/10/1"},
        {"P13 r 9 2,1 gs 5,9 goo=1 cake=1 monster=1 cheese=5 crate=1 holes=3 drops=1"},
        {"R r 10 2,5 elev1=1 rainbow=1 tubes=7 holes=6 drops=3 *7/6/1"},
        {"P14 b 9 2,6 gs 5,9 goo=1 cake=1 crate=1 elev2=1 rainbow=3 holes=3 drops=2"},
        {"R r 10 5,4 elev1=1 tubes=3 holes=3 drops=1 *9/9/1"},
        {"P15 b 13 2,9 gb 6,3 goo=1 cake=1 monster=1 cheese=3 elev1=1 rainbow=2 tubes=1 holes=5 drops=3"},
        {"R b 9 4,3 black=1 tubes=3 holes=0 drops=0 *2/3/0"},
        {"R r 13 6,1 holes=0 drops=1 *2/2/1", "drops=0",
         "a drop falls from a ceiling, and the open sky over the chamber has none"}}},
  };
  return all;
}

// What a row asks of its level.
struct Expected {
  int puzzleNum = 0;  // 0 for a runner
  Side side = Side::right;
  int width = 0;
  Cell start;
  int offset = 0;
  // Empty when the row names no key, as in chapter 3's hard mode. The level must then still hold
  // exactly one key, in whatever cell.
  std::optional<Cell> key;
  // Spelt as the code in the grid, since it is also the name under which the gate's cells are
  // looked up.
  std::string gateCode;
  // Read without a check for each puzzle, so a puzzle's row has to name gs or gb. Runners leave it
  // empty.
  std::optional<Cell> gate;
  // Holds just the kinds that the row names. A kind named with 0 differs from one left out:
  // drops=0 asks for a level without drops, while a row that does not mention drops leaves them
  // unchecked.
  std::map<std::string, int> counts;
  int stars = 0, hearts = 0, bigBubbles = 0;
};

// Splits "5,7" into row 5 and column 7. std::stoi throws if either part does not begin with a
// number.
Cell cellOf(const std::string& text) {
  const auto comma = text.find(',');
  return {std::stoi(text.substr(0, comma)), std::stoi(text.substr(comma + 1))};
}

void addCounts(std::map<std::string, int>& counts, const std::string& items) {
  std::istringstream in(items);
  for (std::string item; in >> item;) {
    const auto equals = item.find('=');
    // Sets the count instead of adding to it, so a later item for the same kind wins. parse relies
    // on that for keptApart.
    counts[item.substr(0, equals)] = std::stoi(item.substr(equals + 1));
  }
}

// Turns a row's text into an Expected. What the text leaves out keeps its default: offset 0, no
// key, no gate and no bubbles.
Expected parse(const Row& row) {
  std::istringstream in(row.level);
  Expected expected;
  std::string word;
  in >> word;
  if (word[0] == 'P') expected.puzzleNum = std::stoi(word.substr(1));
  in >> word;
  expected.side = word == "b" ? Side::bottom : Side::right;
  in >> expected.width >> word;
  expected.start = cellOf(word);
  while (in >> word) {
    if (word == "o") {
      in >> expected.offset;
    } else if (word == "k") {
      in >> word;
      expected.key = cellOf(word);
    } else if (word == "gs" || word == "gb") {
      expected.gateCode = word == "gs" ? "gate_side" : "gate_bot";
      in >> word;
      expected.gate = cellOf(word);
    } else if (word[0] == '*') {
      // "*8/9/1" becomes "*8 9 1", and from the second character on the stream reads 8 stars, 9
      // hearts and 1 big bubble.
      std::replace(word.begin(), word.end(), '/', ' ');
      std::istringstream(word.substr(1)) >> expected.stars >> expected.hearts >> expected.bigBubbles;
    } else {
      addCounts(expected.counts, word);
    }
  }
  // Has to follow the loop, as these items overwrite counts just read from the row itself.
  if (row.keptApart) addCounts(expected.counts, row.keptApart);
  return expected;
}

// The kinds that a code counts for.
std::vector<std::string> kindsOf(const std::string& code) {
  // The conditions below run in order and the first that fits decides, so a code that begins with
  // hole counts as a hole even if it has _drop further on. Two kinds come back where a code counts
  // both in a total and by its sort.
  const auto startsWith = [&](std::string_view prefix) { return code.starts_with(prefix); };
  if (code == "cheesemonster") return {"monster"};
  if (code == "crate") return {"crate"};
  if (code == "goomonster") return {"goo"};
  if (code == "cake") return {"cake"};
  if (code == "blackMonster") return {"black"};
  if (code == "key" || code == "gate_side" || code == "gate_bot") return {code};
  // The prefix has 11 letters, so elevmonster3 leaves 3 and counts as elev3.
  if (startsWith("elevmonster")) return {"elev" + code.substr(11)};
  // The code rainbow2 raises both rainbow and rainbow2, which is why the two types in a row add up
  // to its total, as in rainbow=5 rainbow1=2 rainbow2=3.
  if (startsWith("rainbow")) return {"rainbow", code};
  if (startsWith("tube")) return {"tubes"};
  if (startsWith("hole")) return {"holes"};
  if (code.find("_drop") != std::string::npos) return {"drops"};
  for (const char* shape : {"single", "left", "mid", "right"}) {
    if (startsWith(std::string("cheese_") + shape)) return {"cheese", shape};
  }
  // A code without a kind is passed over, so a level may hold things that the rows do not count
  // without failing the test.
  return {};
}

struct Found {
  std::map<std::string, int> counts;
  std::map<std::string, std::vector<Cell>> cells;  // of keys and gates
  int width = 0;
};

// Walks the grid row by row and tallies each code under its kinds. Rows and columns count from 1,
// as in the tables, hence the minus one at each access. The width is that of the first row, so the
// grid must not be empty.
Found look(const CodeGrid& grid) {
  Found found;
  found.width = static_cast<int>(grid.front().size());
  for (int row = 1; row <= static_cast<int>(grid.size()); ++row) {
    for (int column = 1; column <= static_cast<int>(grid[row - 1].size()); ++column) {
      // One cell can hold several codes, and each is counted on its own.
      for (const std::string& code : grid[row - 1][column - 1]) {
        for (const std::string& kind : kindsOf(code)) {
          ++found.counts[kind];
          if (kind.starts_with("key") || kind.starts_with("gate")) found.cells[kind].push_back({row, column});
        }
      }
    }
  }
  return found;
}

// Asks whether a kind is named, not how many there are: drops=0 counts as named.
bool namesAny(const Expected& expected, std::initializer_list<const char*> kinds) {
  for (const char* kind : kinds) {
    if (expected.counts.contains(kind)) return true;
  }
  return false;
}

// Chooses what to compare for one level. The kinds listed first are compared whatever the row
// says, so a level whose row leaves out monsters must have none. The table's flags and the words
// of the row add the others.
std::vector<std::string> checkedKinds(const ModeTable& table, const Expected& expected) {
  std::vector<std::string> kinds{"monster", "crate", "cheese", "elev1", "elev2",  "elev3",
                                 "elev4",   "elev5", "goo",    "cake",  "rainbow"};
  // Naming one shape brings in all four, so "cheese=1 single=1" also demands that there is no
  // left, mid or right piece. A row with "cheese=6" alone checks just the total.
  if (namesAny(expected, {"single", "left", "mid", "right"}))
    kinds.insert(kinds.end(), {"single", "left", "mid", "right"});
  // Works like the shapes: "rainbow=1 rainbow2=1" also demands that there is no rainbow1.
  if (namesAny(expected, {"rainbow1", "rainbow2"})) kinds.insert(kinds.end(), {"rainbow1", "rainbow2"});
  if (table.countsTubes) kinds.push_back("tubes");
  if (table.countsBlackMonsters) kinds.push_back("black");
  if (table.countsHoles) kinds.push_back("holes");
  if (namesAny(expected, {"drops"})) kinds.push_back("drops");
  return kinds;
}

// Gives 0 for a kind that is not in the map, so a kind left out of a row and one not met in the
// grid compare as equal. The map is const, and operator[] would have to insert the missing kind.
int countOf(const std::map<std::string, int>& counts, const std::string& kind) {
  const auto it = counts.find(kind);
  return it == counts.end() ? 0 : it->second;
}

// A kind that was not met gives an empty list, which is what the checks for no key and no gate
// expect.
std::vector<Cell> cellsOf(const Found& found, const std::string& kind) {
  const auto it = found.cells.find(kind);
  return it == found.cells.end() ? std::vector<Cell>{} : it->second;
}

// Leaves out the level number, which the cells parsed from a row do not carry.
MATCHER_P(IsCell, cell, "") {
  return arg.row == cell.row && arg.column == cell.column;
}

// Uses the same text in two ways: the Design gives the grids in which the codes are counted, and
// buildTable gives the properties and the bubbles. Each row is parsed and held against both. Apart
// from the number of levels, a failed check lets the test go on, so one run can show several
// differences.
TEST(ChapterTables, EveryLevelOfTheFirstChaptersKeepsItsRow) {
  for (const ModeTable& table : tables()) {
    const std::string_view text = designText(table.chapterNum, table.mode);
    const Design design(text);
    const ChapterTable built = buildTable({.chapterNum = table.chapterNum, .difficultyMode = table.mode}, text);
    // Has to stop the test here, since the loop below takes levels by the number of the row and
    // would reach past the end if the design had fewer.
    ASSERT_EQ(built.levels.size(), table.rows.size()) << "chapter " << table.chapterNum << " " << toString(table.mode);
    int puzzleNum = 0;
    for (int levelNum = 1; levelNum <= static_cast<int>(table.rows.size()); ++levelNum) {
      const Row& row = table.rows[levelNum - 1];
      SCOPED_TRACE(testing::Message() << "chapter " << table.chapterNum << " " << toString(table.mode) << " level "
                                      << levelNum
                                      << (row.reason ? std::string(" (kept apart: ") + row.reason + ")" : ""));
      const Expected expected = parse(row);
      const LevelProperties& properties = built.levels[levelNum - 1].properties;
      const Found found = look(codeGrid(design, table.chapterNum, levelNum));

      const bool puzzle = expected.puzzleNum > 0;
      if (puzzle) {
        // Counts the puzzles while comparing, starting again at 1 for each table. It holds the
        // rows against one another, not against the design.
        EXPECT_EQ(++puzzleNum, expected.puzzleNum) << "the rows are out of order";
      }
      EXPECT_EQ(properties.isRunner, !puzzle);
      EXPECT_EQ(properties.side, expected.side);
      EXPECT_EQ(properties.offset, expected.offset);
      EXPECT_THAT(properties.charInitCell, IsCell(expected.start));
      EXPECT_EQ(found.width, expected.width);
      // A column count is expected only for runners whose width is not 9: a runner 7 wide gives 7,
      // one 9 wide gives none, and a puzzle gives none even at 13 wide. The width checked just
      // before comes from the grid and covers all of them.
      const bool givesColumns = !puzzle && expected.width != 9;
      EXPECT_EQ(properties.numColumns, givesColumns ? std::optional(expected.width) : std::nullopt);

      if (puzzle) {
        EXPECT_THAT(cellsOf(found, "key"), testing::SizeIs(1));
        if (expected.key) {
          EXPECT_THAT(cellsOf(found, "key"), testing::ElementsAre(IsCell(*expected.key)));
        }
        const std::string otherGate = expected.gateCode == "gate_side" ? "gate_bot" : "gate_side";
        // One matcher in the list means exactly one gate of this kind, in this cell; the next
        // check rules out the other kind.
        EXPECT_THAT(cellsOf(found, expected.gateCode), testing::ElementsAre(IsCell(*expected.gate)));
        EXPECT_THAT(cellsOf(found, otherGate), testing::IsEmpty());
      } else {
        EXPECT_THAT(cellsOf(found, "key"), testing::IsEmpty());
        EXPECT_THAT(cellsOf(found, "gate_side"), testing::IsEmpty());
        EXPECT_THAT(cellsOf(found, "gate_bot"), testing::IsEmpty());
      }
      for (const std::string& kind : checkedKinds(table, expected)) {
        EXPECT_EQ(countOf(found.counts, kind), countOf(expected.counts, kind)) << kind;
      }

      int entries = 0, stars = 0, hearts = 0, big = 0;
      for (const BubbleEntry& bubble : built.possibleSweets) {
        // possibleSweets is one list for the whole chapter, so the bubbles of other levels are
        // passed over.
        if (bubble.levelNum != levelNum) continue;
        ++entries;
        const BubbleKind kind = bubble.bubbleType.value_or(BubbleKind::e);
        stars += kind == BubbleKind::star;
        hearts += kind == BubbleKind::heart;
        // The big bubble is bigHeart in chapter 2 and bigStar in the others. One of the wrong sort
        // is not counted here but has already raised entries.
        big += kind == (table.chapterNum == 2 ? BubbleKind::bigHeart : BubbleKind::bigStar);
      }
      EXPECT_EQ(stars, expected.stars) << "stars";
      EXPECT_EQ(hearts, expected.hearts) << "hearts";
      EXPECT_EQ(big, expected.bigBubbles) << "big bubbles";
      // Catches a bubble that none of the three sums took. "*9/10/1" thus asks for exactly 20
      // entries, and a row without such an item asks for none.
      EXPECT_EQ(entries, stars + hearts + big) << "bubbles of another chapter's kind";
    }
  }
}

}  // namespace
}  // namespace bw
