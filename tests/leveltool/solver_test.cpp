/*
 * Checks the solver and the reviewer of level designs on small boards written as text. The solver
 * cases compare the length of the shortest way for a careful and a bold player. The review cases
 * start from one chapter without faults, change a stretch of its text and look for the fault that
 * this must bring. That chapter is also the expected output of annotate, so its text has to stay
 * exactly as annotate writes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "leveltool/review.h"
#include "leveltool/route.h"
#include "leveltool/search.h"

namespace bw::leveltool {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A way of no steps would give the same number, so no board here may be solved at its start.
constexpr int kNoWay = 0;

// The rows are separated by blanks, and the character starts in the top left cell.
int fewestMoves(std::string rows, Caution caution) {
  std::replace(rows.begin(), rows.end(), ' ', '\n');
  const Board board(Design("puzzle start 1,1\n" + rows), 1);
  const std::optional<std::vector<Step>> way = shortestWay(board, startState(board), caution);
  return way ? static_cast<int>(way->size()) : kNoWay;
}

TEST(Solver, FollowsTheRulesOfPlay) {
  // Holds the fewest steps for each kind of player. In the case where a crate fills a gap, the
  // first step drags the crate from column 2 over the gap in column 3, where it drops in, and the
  // second takes the character across it, over the key, to the gate: 2 for both players. Where
  // only bold has a number, the way depends on speed or luck.
  struct Case {
    const char* rule;
    const char* rows;
    int careful;
    int bold;
  };
  for (const Case& each : std::vector<Case>{
           {"a gate needs its key", "..G#k #####", kNoWay, kNoWay},
           {"a gap ends a drag", ".k.G ##.# ####", kNoWay, kNoWay},
           {"a crate fills a gap", ".R.kG ##.## #####", 2, 2},
           {"only the monster eats cheese", ".Rc.kG ###.## ######", kNoWay, kNoWay},
           {"the monster eats sideways", ".Mc.kG ###.## ######", 2, 2},
           {"the monster eats down when pulled", ".MkG #c## ####", 2, 2},
           {"goo bars the way", "..kG #O## ####", kNoWay, kNoWay},
           {"a cake puts goo to sleep", ".C.kG ##O## #####", 2, 2},
           {"the rim of the pool stops a cake in the monster's own row", "...... ##OCkG ######", kNoWay, kNoWay},
           {"a rainbow carries once", "...k #~## #.## #.#G ####", kNoWay, kNoWay},
           {"only a quick hand gets across a rainbow", "..kG #~## ####", kNoWay, 1},
           {"a faded rainbow is a way down", ".k.# ##~# #..G ####", 2, 2},
           {"a gate is too slow to open for a rainbow", ".k.G #~~# #..# ####", kNoWay, 1},
           {"an elevator lifts its load", ".#.kG ...## ##1## #####", 3, 3},
           {"a raised head is a bridge", "..kG #.## #1## ####", 2, 2},
           {"a neck is at most five rows", "..kG #.## #.## #.## #.## #.## #1##", kNoWay, kNoWay},
           {"a key over a gap is out of reach", ".k# #.# #G# ###", kNoWay, 1},
           {"a narrow perch is luck", ".... #... #k.. ##.G ####", kNoWay, 3},
           {"a fan lifts to a ledge", "...kG ...## ##F##", 2, 2},
           {"a lever starts an idle fan", "...kG ...#L ##f##", 3, 3},
           {"a quick drag crosses a fan", "....L ..k.G ##F##", 2, 1},
           {"air stops at the first block", "...kG ..### ..c## ##F##", kNoWay, kNoWay},
           {"a crate that the air drives into the character tips off it", ".### .### .RkG .### FL##", kNoWay, 3},
           {"a load that the air presses on a dragged piece follows it", ".#.. .R.. ..kG #F##", 4, 1},
           {"a block beside the load holds it back", ".#.. .R#. ..kG #F##", 2, 1},
           {"a portal lets out of its sister", ".@#### ###@kG ######", 2, 2},
           {"a portal takes a falling piece", "...## ##@## ##### @kG## #####", 2, 2},
           {"the air carries a piece into a portal", "...@#... ....#@kG ###F####", 2, 2},
           {"a way out shut on both sides sends the piece back", ".R@### ##.#@# ##kG## ######", kNoWay, 3},
           {"a piece in the way out is nudged aside", ".R@#@.kG #####.## ########", 4, 3},
           {"a working field holds the character back", "..IkG ####L", 2, 2},
           {"a working field takes a crate", ".R.kG ##H## #####", kNoWay, kNoWay},
           {"an idle field lets a crate through", ".R.kG ##h## #####", 2, 2},
           {"a lever switches a field with the fans", "..HkG ...#L ##f##", 3, 3},
       }) {
    SCOPED_TRACE(each.rule);
    EXPECT_EQ(fewestMoves(each.rows, Caution::careful), each.careful);
    EXPECT_EQ(fewestMoves(each.rows, Caution::bold), each.bold);
  }
}

TEST(Solver, MovesReadBackAsWritten) {
  const std::vector<Move> moves =
      parseMoves("crate 5,3 to 7; monster 2,4 eats down; elevator 6,5 height 4; lever 4,2 flips");
  ASSERT_EQ(moves.size(), 4);
  // A flip has no target, so its last value is 0, whereas a lift keeps its height there.
  EXPECT_EQ(moves[3], (Move{PieceKind::lever, 4, 2, Action::flip, 0}));
  EXPECT_EQ(moves[2], (Move{PieceKind::elevator, 6, 5, Action::lift, 4}));
  // Writing a move and parsing it again must give an equal move, so the two forms have to change
  // together.
  for (const Move& move : moves) EXPECT_EQ(parseMoves(toString(move)).at(0), move);
  EXPECT_THROW(parseMoves("crate 5,3 over 7"), DesignError);
}

// Rows separated by blanks, under as many empty ones as make seven.
std::string level(const std::string& header, std::string rows, const std::string& moves) {
  // The empty row is as wide as the first row. A single row has no blank, find then returns npos,
  // and the minimum takes the length of the whole string. So "#########" gets six rows of nine
  // dots above it and becomes row 7, which is why the runners start in row 6.
  const std::string sky = std::string(std::min(rows.find(' '), rows.size()), '.') + ' ';
  while (std::count(rows.begin(), rows.end(), ' ') < 6) rows.insert(0, sky);
  std::replace(rows.begin(), rows.end(), ' ', '\n');
  return header + '\n' + rows + "\nmoves " + moves + "\n\n";
}

// Two runners, a puzzle and two more runners. The tests below search for stretches of this text,
// so a change here has to be carried over to them.
std::string soundChapter() {
  return level("runner start 6,4", "#########", "character 6,4 to 10") +
         level("runner start 6,1", "#######", "character 6,1 to 8") +
         level("puzzle offset 1 start 5,1", "..Mcc.k.G ######.## #########", "monster 5,3 to 7; character 5,1 to 9") +
         level("runner start 5,3", ">>..#.... ###1#*+*+ #########",
               "character 5,3 to 4; elevator 6,4 height 2; character 4,4 to 6; character 6,6 to 10") +
         level("runner start 6,1", "*+*+$........ #############", "character 6,1 to 5");
}

// The chapter with one stretch of its text changed.
std::string spoilt(std::string_view sound, std::string_view faulty) {
  std::string text = soundChapter();
  // Changes only the first place where the stretch occurs. If it does not occur, find returns npos
  // and replace throws std::out_of_range. The rows are already separated by newlines here, so a
  // stretch that spans rows must contain them.
  return text.replace(text.find(sound), sound.size(), faulty);
}

TEST(Review, FindsWhatWouldStopAChild) {
  for (const LevelReview& sound : review(Design(soundChapter()))) EXPECT_THAT(sound.faults, testing::IsEmpty());

  struct Case {
    const char* sound;
    const char* faulty;
    int levelNum;
    const char* fault;
  };
  // Each change breaks one rule in the level named. For example, the fourth level's three rows are
  // rows 5 to 7, so the bubble put at the eighth place of ">>..#..*." is the one reported as 5,8.
  // A crate in place of the monster leaves nobody to eat the cheese, hence no solution.
  for (const Case& each : std::vector<Case>{
           {"..Mcc.k.G", "..Rcc.k.G", 3, "no solution"},
           {"..Mcc.k.G\n######.##\n#########", "..Mcc.k.G\n######.##\n######.##", 3, "can leave the level"},
           {"######.##\n#########", "#.####.##\n#########", 3, "rolls in and falls"},
           {"..Mcc.k.G", "..Mcc*k.G", 3, "only in runners"},
           {">>..#....", ">>..#...>", 4, "not on the way"},
           {"###1#*+*+", "##.##*+*+", 4, "trapped"},
           {">>..#....", ">>..#..*.", 4, "5,8 cannot be reached"},
           {"#*+*+", "#***+", 4, "alternate"},
           {"*+*+$........", "*+*+$........  .t....B...t..", 5, "two ornaments"},
       }) {
    const std::vector<LevelReview> reviews = review(Design(spoilt(each.sound, each.faulty)));
    EXPECT_THAT(reviews.at(each.levelNum - 1).faults, Contains(HasSubstr(each.fault)));
  }
}

TEST(Review, LetsOnePairOfLikeBubblesPassInAChapter) {
  const std::string onePair = spoilt("#*+*+", "#**+*");
  for (const LevelReview& level : review(Design(onePair))) EXPECT_THAT(level.faults, testing::IsEmpty());

  std::string twoPairs = onePair;
  // The first pair of like bubbles is in level 4 and this makes a second in level 5. The fault is
  // then looked for in level 4, at index 3.
  twoPairs.replace(twoPairs.find("*+*+$"), 5, "*++*$");
  EXPECT_THAT(review(Design(twoPairs)).at(3).faults, Contains(HasSubstr("alternate")));
}

TEST(Review, TellsIdlePiecesAndMereWalks) {
  // Without monster and cheese, and with the gap in the floor closed, the character simply walks
  // to the gate.
  const LevelReview walk = review(Design(spoilt("..Mcc.k.G\n######.##", "......k.G\n#########"))).at(2);
  EXPECT_TRUE(walk.walkable);
  // Adds a crate at 3,5 on a block at 4,5, high above the way to the gate, so one piece is idle.
  const LevelReview idle = review(Design(spoilt(".........\n.........\n..Mcc", "....R....\n....#....\n..Mcc"))).at(2);
  EXPECT_FALSE(idle.walkable);
  EXPECT_EQ(idle.idle, 1);
}

TEST(Review, StaleMovesAreRefusedAndRewritten) {
  // The gap in the floor is in column 7, so a monster that stops in column 6 leaves it open and
  // the stored moves no longer solve the puzzle.
  const std::string stale = spoilt("moves monster 5,3 to 7", "moves monster 5,3 to 6");
  EXPECT_THROW(storedRoute(Design(stale)), DesignError);
  // The moves are worked out afresh, and all other text comes back unchanged.
  EXPECT_EQ(annotate(stale), soundChapter());
}

}  // namespace
}  // namespace bw::leveltool
