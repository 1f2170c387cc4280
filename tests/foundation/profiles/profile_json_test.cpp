/*
 * Checks the step between a player's JSON text and the player read from it, without a profile
 * store. Texts are built from a new player's file, decoded under the sample chapter totals, and
 * judged by the state reported and by the player that comes out, often encoded again for
 * comparison. A table covers single repairs one by one. Seeded random edits cover combinations
 * through one property: what was read and written once must read back intact and equal.
 */
#include "foundation/profiles/profile_json.h"

#include <random>

#include "foundation/profiles/profile_fixture.h"
#include "platform/core/concat.h"

namespace bw::test {
namespace {

using Json = nlohmann::json;
using State = DecodedProfile::State;

class ProfileJson : public ::testing::Test {
 protected:
  DecodedProfile decode(const std::string& text) const { return decodeProfile(text, 2, rules); }
  Json newPlayer() const { return Json::parse(encodeProfile(rules.newPlayer(2))); }

  // A new player's file with the given members in place of its own.
  Json newPlayerWith(const std::string& members) const {
    Json file = newPlayer();
    // update() replaces top-level members whole and does not merge inside them, so a case that
    // gives "chaptersUnlockedTable" names both modes unless the missing one is part of the case.
    file.update(Json::parse("{" + members + "}"));
    return file;
  }

  // Whatever is read from `text` must be written as a file that needs no further repair.
  void expectSettles(const std::string& text) const {
    const DecodedProfile first = decode(text);
    // A text too damaged to hold a player takes the same path: the file encoded for the empty slot
    // must read back intact too.
    const DecodedProfile second = decode(encodeProfile(first.player));
    ASSERT_EQ(second.state, State::intact) << text;
    ASSERT_EQ(second.player, first.player) << text;
  }

  Settings settings;
  // Built from `settings`, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  ProfileRules rules{settings, sampleTotals()};
};

TEST_F(ProfileJson, ANewPlayerIsWrittenInTheAgreedForm) {
  EXPECT_EQ(newPlayer(), Json::parse(R"({
    "isAvailable": true, "isActive": false, "name": "Player 2", "gameDifficulty": "easy", "musicEnabled": true,
    "charsUnlocked": ["22", "16", "6"], "chaptersUnlockedTable": {"easy": 0, "hard": 0},
    "puzzleProgressTable_e": [0,0,0,0,0,0,0], "puzzleLastPlayed_e": {"chapter": 1, "level": 1},
    "puzzleProgressTable_h": [0,0,0,0,0,0,0], "puzzleLastPlayed_h": {"chapter": 1, "level": 1},
    "bubbles_e": [[],[],[],[],[],[],[]], "bubbles_h": [[],[],[],[],[],[],[]],
    "bubblesWonNum": {"star": 0, "heart": 0, "e": 0}})"));
  EXPECT_EQ(decode(R"({"isAvailable": true})").player, rules.newPlayer(2));
}

TEST_F(ProfileJson, BadValuesAreRepaired) {
  struct Case {
    std::string found;
    std::string repaired;  // What still differs from a new player.
  };
  // A name holds 32 bytes and is cut between whole characters: after these 31 one "b" still fits,
  // while "é" takes two bytes in UTF-8, would end at 33, and is dropped whole.
  const std::string name31(31, 'a');
  // Chapter 1 is finished and two puzzles of chapter 2 are solved, so 2/3 is the furthest open
  // puzzle and a last played 5/6 is brought back to it. The level 4294967298 is 2^32 + 2, which
  // would pass for 2 if it were cut to 32 bits.
  const std::string oneChapterDone =
      R"("chaptersUnlockedTable": {"easy": 1, "hard": 0}, "puzzleProgressTable_e": [0,2,0,0,0,0,0],)";
  // A chapter of the sample places 20 bubbles when easy; a list is cut to that, and keeps one bubble a cell.
  const auto entries = [](int count, const auto& entry) {
    std::string list;
    for (int index = 0; index < count; ++index) list += (index ? "," : "") + entry(index);
    return "[" + list + "]";
  };
  // Gives a different cell for each index, nine to a level: index 8 is [1,1,9], 9 is [2,1,1] and
  // 24 is [3,1,7]. No entry is then lost as a repeat, and only the limit of 20 cuts the list.
  const auto inRow = [](int index) { return concat("[", 1 + index / 9, ",1,", 1 + index % 9, "]"); };
  const auto same = [](int) { return std::string(R"([1,2,3,"star"])"); };
  const auto blank = [](int) { return std::string("[0,1,1]"); };
  // An easy chapter has 6 puzzles, so its progress runs from 0 to 5: 5 stays and 6 becomes 0.
  // Seven finished chapters of seven are written as -1, while the -1 in the file of three chapters
  // becomes 3, which leaves the added chapters to be played. A bubble entry with a bad place turns
  // into a blank and keeps its position, but a second entry for the same level, row and column is
  // removed. Blanks are not repeats of each other.
  const std::vector<Case> cases{
      {R"("isActive": 1, "name": 7, "gameDifficulty": "medium", "musicEnabled": "no")", ""},
      {R"("name": "")", ""},
      {R"("name": ")" + name31 + R"(bcdefgh")", R"("name": ")" + name31 + R"(b")"},
      {R"("name": ")" + name31 + R"(é")", R"("name": ")" + name31 + R"(")"},
      {R"("playChar": "25")", ""},
      {R"("playChar": 3)", ""},
      {R"("charsUnlocked": ["22", "3"])", ""},
      {R"("charsUnlocked": ["5", "5", "9", 2, "1", "99", "03"])", R"("charsUnlocked": ["5", "9", "1"])"},
      {R"("puzzleProgressTable_e": [1,1,1,1,1,1,1,1])", ""},
      {R"("puzzleProgressTable_e": [5,6,-1,1.5,"2",1e300,2.0], "puzzleProgressTable_h": [7,8,0,0,0,0,0])",
       R"("puzzleProgressTable_e": [5,0,0,0,0,0,2], "puzzleProgressTable_h": [7,0,0,0,0,0,0])"},
      {R"("chaptersUnlockedTable": {"easy": 7, "hard": 2.5})", R"("chaptersUnlockedTable": {"easy": -1, "hard": 0})"},
      // Saved when the game had three chapters.
      {R"("puzzleProgressTable_e": [0,0,4], "chaptersUnlockedTable": {"easy": 2, "hard": -1})",
       R"("puzzleProgressTable_e": [0,0,4,0,0,0,0], "chaptersUnlockedTable": {"easy": 2, "hard": 3})"},
      {R"("puzzleProgressTable_e": [0], "puzzleProgressTable_h": [0,0], "chaptersUnlockedTable": {"easy": -1})",
       R"("chaptersUnlockedTable": {"easy": 2, "hard": 0})"},
      {oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 9, "level": 2})",
       oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 1, "level": 1})"},
      {oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 2, "level": 2.5})",
       oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 2, "level": 1})"},
      {oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 1.5, "level": 2})",
       oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 1, "level": 1})"},
      {oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 2, "level": "2"})",
       oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 1, "level": 1})"},
      {oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 2, "level": 4294967298})",
       oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 2, "level": 1})"},
      {oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 5, "level": 6})",
       oneChapterDone + R"("puzzleLastPlayed_e": {"chapter": 2, "level": 3})"},
      {R"("bubbles_e": [[[10,7,9,"star"], [11,1,1,"star"], [0,1,1], [1,8,1], [1,1,0], [1,1.5,1], [1,1], 4], 5])",
       R"("bubbles_e": [[[10,7,9,"star"],[],[],[],[],[],[],[]],[],[],[],[],[],[]])"},
      {R"("bubbles_e": [[[1,2,3,"star"], [1,2,3,"e"], [2,2,3,"heart"], [1,2,3], [2,2,3,"e",5]]])",
       R"("bubbles_e": [[[1,2,3,"star"],[2,2,3,"heart"]],[],[],[],[],[],[]])"},
      // An entry holds five values at most, an unknown kind among them; a value after the kind is short.
      {R"("bubbles_e": [[[1,2,3,"star",5,6], [1,2,4,"ruby",5,6], [1,2,5,"heart",")" + std::string(300, 'x') + R"("]]])",
       R"("bubbles_e": [[[1,2,3,"star",5],[1,2,4,"ruby",5],[1,2,5,"heart",null]],[],[],[],[],[],[]])"},
      {R"("bubbles_e": [)" + entries(30'000, same) + "]", R"("bubbles_e": [[[1,2,3,"star"]],[],[],[],[],[],[]])"},
      {R"("bubbles_e": [)" + entries(25, inRow) + "]",
       R"("bubbles_e": [)" + entries(20, inRow) + ",[],[],[],[],[],[]]"},
      {R"("bubbles_h": [[],)" + entries(40, blank) + "]",
       R"("bubbles_h": [[],)" + entries(30, [](int) { return std::string("[]"); }) + ",[],[],[],[],[]]"},
      {R"("bubblesWonNum": {"star": -5, "heart": 12, "e": 1e30})",
       R"("bubblesWonNum": {"star": 0, "heart": 12, "e": 2147483647})"},
      {R"("bubblesWonNum": {"star": 0, "heart": 0, "e": 0, "diamond": 3})", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.found);
    const DecodedProfile decoded = decode(newPlayerWith(each.found).dump());
    EXPECT_EQ(decoded.state, State::repaired);
    EXPECT_EQ(Json::parse(encodeProfile(decoded.player)), newPlayerWith(each.repaired));
  }
}

TEST_F(ProfileJson, GoodValuesAreKept) {
  // These values sit at the edge of what is accepted: level 12 exists only when hard, 5/4 is open
  // only because easy is finished, and an unknown kind, a value after the kind and a blank entry
  // must all survive.
  const Json file = newPlayerWith(R"(
    "isActive": true, "name": "Zoë", "gameDifficulty": "hard", "musicEnabled": false, "playChar": "3",
    "chaptersUnlockedTable": {"easy": -1, "hard": 6}, "puzzleLastPlayed_e": {"chapter": 5, "level": 4},
    "bubbles_h": [[],[[12,2,3], [1,2,3,"ruby"], [1,2,4,"e",{"a": [5]}], []],[],[],[],[],[]])");
  const DecodedProfile decoded = decode(file.dump());
  EXPECT_EQ(decoded.state, State::intact);
  EXPECT_EQ(Json::parse(encodeProfile(decoded.player)), file);
}

TEST_F(ProfileJson, DeepNestingIsHarmlessWhereverItIs) {
  constexpr int kDepth = 100'000;
  const std::string nest = std::string(kDepth, '[') + std::string(kDepth, ']');
  EXPECT_EQ(decode(nest).state, State::damaged);
  for (const std::string member : {R"("name": @)", R"("charsUnlocked": [@, @, @])", R"("bubbles_e": [[[1,1,1,@]]])"}) {
    // The nested part is spliced in as text, because dump() calls itself for each level and
    // 100,000 of them could exhaust the stack. The closing brace becomes a comma so that one more
    // member can follow.
    std::string text = newPlayer().dump();
    text.back() = ',';
    for (const char letter : member) text += letter == '@' ? nest : std::string(1, letter);
    text += "}";
    EXPECT_EQ(decode(text).state, State::repaired) << member;
    expectSettles(text);
  }
}

// The values after a bubble's kind are kept for a later game, but a bubble that carries a great many of them was not
// written by any game; kept and written back whole, they made each save many times the file read, and slow.
TEST_F(ProfileJson, ABubbleWithAGreatManyValuesAfterItsKindIsNotWrittenBackWithThemAll) {
  std::string extras;
  for (int value = 0; value < 200'000; ++value) extras += ",0";
  const std::string text = newPlayerWith(R"("bubbles_e": [[[1,2,3,"star"]],[],[],[],[],[],[]])").dump();
  // The two brackets in the search tell the bubble from the "star" counter of bubblesWonNum. Six
  // characters on is just behind the closing quote, so the zeros become further values of that
  // same entry.
  const std::string found = std::string(text).replace(text.find(R"("star"]])") + 6, 0, extras);
  const DecodedProfile decoded = decode(found);
  ASSERT_TRUE(decoded.player);
  EXPECT_LT(encodeProfile(decoded.player).size(), found.size());
}

TEST_F(ProfileJson, MangledFilesAlwaysSettle) {
  const Json sound =
      newPlayerWith(R"("playChar": "3", "bubbles_e": [[[1,2,3,"star"], [4,5,6,"e"]],[],[],[],[],[],[]])");
  const Json oddities = Json::parse(R"([null, true, -1, 0, 3, 7, 2.5, 1e308, -1e308, 2147483648, 18446744073709551615,
                                        "", "e", "22", "hard", [], {}, [[]], [1, 2, 3], {"chapter": 7, "level": 6}])");
  const Json leaves = sound.flatten();
  // The fixed seed makes each run take the same edits, so a failure can be repeated.
  std::mt19937 random(20);
  const auto any = [&](const Json& all) { return std::next(all.begin(), static_cast<long>(random() % all.size())); };

  for (int round = 0; round < 1000; ++round) {
    Json file = sound;
    for (int edit = 0; edit < 6; ++edit) {
      Json::json_pointer place(any(leaves).key());
      // One time in three the edit hits the container and not the leaf, such as all of
      // /puzzleLastPlayed_e in place of its level. A top-level member has the root as its parent
      // and is left as it is.
      if (random() % 3 == 0 && !place.parent_pointer().empty()) place.pop_back();
      // An earlier edit may have removed this place, for instance by putting a number where a list
      // was, and indexing into a number would throw.
      if (file.contains(place)) file[place] = *any(oddities);
    }
    std::string text = file.dump();
    // A failed ASSERT leaves only the helper, so without this wrapper the loop would run on after
    // a failure.
    ASSERT_NO_FATAL_FAILURE(expectSettles(text));
    const std::size_t position = random() % text.size();
    text[position] = static_cast<char>(random());
    ASSERT_NO_FATAL_FAILURE(expectSettles(text));
  }
}

}  // namespace
}  // namespace bw::test
