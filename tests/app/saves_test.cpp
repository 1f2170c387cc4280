#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "foundation/settings.h"
#include "platform/core/concat.h"
#include "platform/device/program_folders.h"
#include "support/child_process.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
// The players that a documents folder holds, by slot.
using Players = std::map<int, Json>;

constexpr int kSlots = 6;
// On the first page of a 4:3 screen, "10" costs 30 stars.
constexpr int kOwlPrice = 30;
// Where the parent lock shows its six numbers on a 4:3 screen; which one it asks for depends on the seed.
constexpr std::array<const char*, 6> kLockNumbers{"687 843",  "1019 843",  "1351 843",
                                                  "687 1065", "1019 1065", "1351 1065"};

std::string quoted(const std::string& text) {
  return concat("'", text, "'");
}

std::string playtest() {
  return quoted(programFolder() + "/playtest");
}

std::string fileOf(const std::string& folder, int id) {
  return concat(folder, "/profile", id, ".json");
}

// Null for a file that is not whole JSON.
Players playersIn(const std::string& folder) {
  Players players;
  for (int id = 1; id <= kSlots; ++id) {
    std::ifstream file(fileOf(folder, id));
    if (file) players[id] = Json::parse(file, nullptr, false);
  }
  return players;
}

void writePlayers(const std::string& folder, const Players& players) {
  for (const auto& [id, player] : players) std::ofstream(fileOf(folder, id)) << player.dump(2);
}

bool owns(const Json& player, const std::string& character) {
  const Json& owned = player["charsUnlocked"];
  return std::ranges::find(owned, Json(character)) != owned.end();
}

std::vector<std::string> namesOf(const Players& players) {
  std::vector<std::string> names;
  for (const auto& [id, player] : players) {
    if (player.value("isAvailable", false)) names.push_back(player["name"]);
  }
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> activeNames(const Players& players) {
  std::vector<std::string> names;
  for (const auto& [id, player] : players) {
    if (player.value("isActive", false)) names.push_back(player["name"]);
  }
  return names;
}

// Each run plays the same game from the same files, as one seed and one script give the same game. The kill comes
// at the entry of the nth rename, so that the nth save never happens: a sequence of saves cut at each of its
// writes in turn.
class KilledAtEveryRename : public ::testing::Test {
 protected:
  KilledAtEveryRename() {
    fs::create_directories(start_);
    EXPECT_EQ(play(start_, "").status, 0);
  }

  Players startingPlayers() { return playersIn(start_); }
  void setStartingPlayers(const Players& players) { writePlayers(start_, players); }

  std::string scratch(const std::string& name) const { return concat(folder_.path(), "/", name); }
  std::string script(const std::string& name, const std::string& text) const {
    std::ofstream(scratch(name)) << text;
    return scratch(name);
  }

  // Opens the player list in settings, picks the name that lies at that height, and goes home.
  std::string chooseInSettingsAndLeave(const std::string& name, int pillY) const {
    return script(name, concat("until navHome\nwait 1500\ntap 1980 66\nuntil navSettings\nwait 2500\n",
                               "tap 1400 560\nwait 500\ntap 900 ", pillY, "\nwait 1000\ntap 60 60\n",
                               "until navHome\nwait 500\n"));
  }

  // Plays on a fresh copy of the starting files: a script, or, when it begins with "--", other arguments.
  test::Outcome playFromStart(const std::string& folder, const std::string& what, const std::string& tracing = "") {
    fs::remove_all(folder);
    fs::copy(start_, folder);
    return play(folder, what, tracing);
  }

  // Deletes the active player from the settings, as a parent would. The seed decides which number the lock asks
  // for, and holding the wrong one deletes nobody: this is the script that leaves the players named `left`.
  std::string scriptThatDeletes(const std::vector<std::string>& left) {
    for (const char* number : kLockNumbers) {
      const std::string attempt = script("delete", concat(R"(until navHome
wait 1500
tap 1980 66
until navSettings
wait 2500
down 1 300 1450
move 1 300 1100
move 1 300 800
move 1 300 500
move 1 300 100
up 1
wait 2500
tap 1007 1292
wait 300
tap 600 1164
wait 500
down 1 )",
                                                          number, "\nwait 3000\nup 1\nwait 1000\n"));
      const std::string folder = scratch("attempt");
      EXPECT_EQ(playFromStart(folder, attempt).status, 0);
      if (namesOf(playersIn(folder)) == left) return attempt;
    }
    return "";
  }

  // The renames that an uncut run makes; and that every run cut at one of them leaves the players whole, as
  // `check` judges them after the game has started again on those files.
  void killAtEveryRename(const std::string& what, const std::function<void(const Players&, bool cut)>& check) {
    const std::string trace = scratch("renames");
    const std::string uncut = scratch("uncut");
    ASSERT_EQ(playFromStart(uncut, what, concat("strace -qq -o ", trace, " -e trace=rename ")).status, 0);
    std::ifstream log(trace);
    std::vector<std::string> renames;
    for (std::string line; std::getline(log, line);) renames.push_back(line);
    ASSERT_THAT(renames, ::testing::Contains(::testing::HasSubstr(".json\")")));
    check(restarted(uncut), false);

    for (size_t kill = 1; kill <= renames.size() && !HasFailure(); ++kill) {
      SCOPED_TRACE(concat("killed at rename ", kill, " of ", renames.size(), ": ", renames[kill - 1]));
      const std::string cut = scratch("cut");
      const test::Outcome outcome =
          playFromStart(cut, what, concat("strace -qq -o /dev/null -e inject=rename:signal=KILL:when=", kill, " "));
      // As the shell reports a program killed by SIGKILL.
      ASSERT_EQ(outcome.status, 128 + SIGKILL) << outcome.output;
      for (const auto& [id, player] : playersIn(cut)) EXPECT_TRUE(player.is_object()) << "slot " << id << " is torn";
      check(restarted(cut), true);
    }
  }

 private:
  // Without `what`, the game only starts.
  test::Outcome play(const std::string& folder, const std::string& what, const std::string& tracing = "") {
    const std::string input = what.empty() ? "printf 'until navHome\\n' | " : "";
    const std::string source = what.empty() ? "-" : what.starts_with("--") ? what : quoted(what);
    // A killed game cannot take its scratch folder away, so it makes it in this test's own.
    return test::runShell(concat(input, "TMPDIR=", quoted(folder_.path()), " ", tracing, playtest(), " --data ",
                                 quoted(folder), " ", source));
  }

  // What the game makes of the files when it starts again. It may mend them, but never sets a file aside.
  Players restarted(const std::string& folder) {
    EXPECT_EQ(play(folder, "").status, 0);
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_THAT(entry.path().filename().string(), ::testing::Not(::testing::HasSubstr(".damaged")));
    }
    return playersIn(folder);
  }

  test::TempFolder folder_;
  const std::string start_ = folder_.path() + "/start";
};

TEST_F(KilledAtEveryRename, APurchaseIsPaidForAndUnlockedTogetherOrNotAtAll) {
  Players players = startingPlayers();
  players[1]["bubblesWonNum"]["star"] = kOwlPrice;
  setStartingPlayers(players);
  const std::string buy = script("buy", R"(until navHome
wait 1500
tap 1024 836
until navCharacters
wait 1500
tap 1024 1088
wait 300
tap 1144 1358
wait 1000
)");
  int bought = 0;
  killAtEveryRename(buy, [&](const Players& after, bool cut) {
    const Json& player = after.at(1);
    const int stars = player["bubblesWonNum"]["star"];
    const bool paid = stars == 0;
    EXPECT_THAT(stars, ::testing::AnyOf(0, kOwlPrice));
    EXPECT_EQ(owns(player, "10"), paid) << "stars " << stars;
    EXPECT_TRUE(cut || paid);
    bought += paid;
  });
  EXPECT_GE(bought, 1);
}

TEST_F(KilledAtEveryRename, AChaptersEndIsSavedWholeOrNotAtAll) {
  int finishedAfterAKill = 0;
  int unfinishedAfterAKill = 0;
  killAtEveryRename("--replay 1 easy", [&](const Players& after, bool cut) {
    const Json& player = after.at(1);
    const bool finished = player["chaptersUnlockedTable"]["easy"] == 1;
    if (finished) {
      EXPECT_EQ(player["puzzleLastPlayed_e"], Json({{"chapter", 2}, {"level", 1}}));
      EXPECT_EQ(player["puzzleProgressTable_e"][0], 0);
    } else {
      EXPECT_EQ(player["chaptersUnlockedTable"]["easy"], 0);
    }
    EXPECT_TRUE(cut || finished);
    if (cut) (finished ? finishedAfterAKill : unfinishedAfterAKill) += 1;
  });
  // Else no kill fell on either side of the chapter's end.
  EXPECT_GT(finishedAfterAKill, 0);
  EXPECT_GT(unfinishedAfterAKill, 0);
}

// Every slot is written again when a player is deleted; no kill on the way loses a player or leaves one twice.
TEST_F(KilledAtEveryRename, DeletingAPlayerLosesNoOther) {
  Players players = startingPlayers();
  for (const auto& [id, name] : std::map<int, std::string>{{1, "Ann"}, {3, "Bob"}, {5, "Cid"}}) {
    players[id] = players[1];
    players[id]["name"] = name;
    players[id]["isActive"] = id == 3;
  }
  setStartingPlayers(players);
  const std::vector<std::string> everyone{"Ann", "Bob", "Cid"};
  const std::vector<std::string> withoutBob{"Ann", "Cid"};

  const std::string deleteBob = scriptThatDeletes(withoutBob);
  ASSERT_FALSE(deleteBob.empty()) << "no number of the lock deleted the player";

  killAtEveryRename(deleteBob, [&](const Players& after, bool cut) {
    const std::vector<std::string> names = namesOf(after);
    EXPECT_THAT(names, ::testing::AnyOf(everyone, withoutBob));
    EXPECT_TRUE(cut || names == withoutBob);
    EXPECT_EQ(std::ranges::count_if(after, [](const auto& slot) { return slot.second.value("isActive", false); }), 1);
  });
}

// Leaving settings saves every slot that changed: here the two whose players swap the active role, one of them also
// made rich by its name.
TEST_F(KilledAtEveryRename, LeavingSettingsLeavesOneActivePlayerAndAWholeCode) {
  const std::string richName = Settings().beRichCode;
  Players players = startingPlayers();
  players[1]["name"] = "Ann";
  players[3] = players[1];
  players[3]["name"] = richName;
  players[3]["isActive"] = false;
  setStartingPlayers(players);
  const std::string chooseAndLeave = chooseInSettingsAndLeave("settings", 710);
  killAtEveryRename(chooseAndLeave, [&](const Players& after, bool cut) {
    EXPECT_EQ(namesOf(after), (std::vector<std::string>{"Ann", richName}));
    const Json& rich = after.at(3);
    const bool saved = rich["isActive"] == true;
    EXPECT_NE(after.at(1)["isActive"], saved);
    EXPECT_EQ(rich["bubblesWonNum"]["star"], saved ? 1000 : 0);
    EXPECT_TRUE(cut || saved);
  });
}

// Choosing another player in settings and leaving, cut short, leaves the player of before active, or the one chosen
// with the stars of the name code: never a third player. Here Bob hands the active role up to the rich player, and
// down to it past Ann.
TEST_F(KilledAtEveryRename, ASwitchCutShortLeavesTheActivePlayerOfBeforeOrOfAfter) {
  const std::string richName = Settings().beRichCode;
  const Players fresh = startingPlayers();
  // The list shows the active player first, then the others in slot order: the rich player is always the third.
  const std::string chooseTheThirdAndLeave = chooseInSettingsAndLeave("switch", 860);
  for (const auto& [direction, names] : std::map<std::string, std::map<int, std::string>>{
           {"up", {{1, "Ann"}, {2, "Bob"}, {3, richName}}}, {"down", {{1, "Ann"}, {2, richName}, {3, "Bob"}}}}) {
    SCOPED_TRACE(direction);
    Players players = fresh;
    for (const auto& [id, name] : names) {
      players[id] = fresh.at(1);
      players[id]["name"] = name;
      players[id]["isActive"] = name == "Bob";
    }
    setStartingPlayers(players);

    killAtEveryRename(chooseTheThirdAndLeave, [&](const Players& after, bool cut) {
      const std::vector<std::string> active = activeNames(after);
      ASSERT_THAT(active, ::testing::AnyOf(std::vector<std::string>{"Bob"}, std::vector<std::string>{richName}));
      const bool switched = active.front() == richName;
      for (const auto& [id, player] : after) {
        if (player.value("name", "") == richName) {
          EXPECT_EQ(player["bubblesWonNum"]["star"], switched ? 1000 : 0);
        }
      }
      EXPECT_TRUE(cut || switched);
    });
  }
}

// A deletion cut short is whole, with the player that the uncut deletion makes active, or undone, with the deleted
// player still the active one: never a third player made active by the kill. Deleting Bob hands the active role up
// to Ann, deleting Cid down to Bob, past Ann.
TEST_F(KilledAtEveryRename, ADeletionCutShortLeavesTheActivePlayerOfBeforeOrOfAfter) {
  const std::map<int, std::string> names{{1, "Ann"}, {3, "Bob"}, {5, "Cid"}};
  const Players fresh = startingPlayers();
  for (const int deleted : {3, 5}) {
    SCOPED_TRACE(concat("deleting ", names.at(deleted)));
    Players players = fresh;
    std::vector<std::string> left;
    for (const auto& [id, name] : names) {
      players[id] = fresh.at(1);
      players[id]["name"] = name;
      players[id]["isActive"] = id == deleted;
      if (id != deleted) left.push_back(name);
    }
    setStartingPlayers(players);
    const std::string deleteOne = scriptThatDeletes(left);
    ASSERT_FALSE(deleteOne.empty()) << "no number of the lock deleted the player";

    std::vector<std::string> activeAfter;
    killAtEveryRename(deleteOne, [&](const Players& after, bool cut) {
      if (!cut) activeAfter = activeNames(after);
      const bool gone = namesOf(after) == left;
      EXPECT_EQ(activeNames(after), gone ? activeAfter : std::vector<std::string>{names.at(deleted)});
    });
  }
}

// A player whose file could not be read once (a disk error, a passing lack of rights) is still there when the game
// starts again: only a file that was read, and is no profile, is moved aside.
TEST(UnreadablePlayers, AreNotMovedAsideAsDamaged) {
  const test::TempFolder folder;
  const std::string documents = folder.path() + "/documents";
  const std::string start = "printf 'until navHome\\nwait 300\\n' | ";
  ASSERT_EQ(test::runShell(concat(start, playtest(), " --data ", quoted(documents), " -")).status, 0);
  Players players = playersIn(documents);
  players[2] = players[1];
  players[2]["name"] = "Zed";
  players[2]["isActive"] = false;
  writePlayers(documents, players);

  const test::Outcome failedRead = test::runShell(
      concat(start, "strace -qq -o /dev/null -P ", quoted(fileOf(documents, 2)),
             " -e trace=read -e inject=read:error=EIO:when=1 ", playtest(), " --data ", quoted(documents), " -"));
  ASSERT_EQ(failedRead.status, 0) << failedRead.output;
  ASSERT_EQ(test::runShell(concat(start, playtest(), " --data ", quoted(documents), " -")).status, 0);

  EXPECT_FALSE(fs::exists(fileOf(documents, 2) + ".damaged"));
  EXPECT_EQ(namesOf(playersIn(documents)), (std::vector<std::string>{"Player 1", "Zed"}));
}

std::vector<std::string> linesOf(const std::string& file) {
  std::ifstream text(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::string contentOf(const std::string& file) {
  std::ifstream text(file);
  return {std::istreambuf_iterator<char>(text), {}};
}

// As when every player's file belongs to another user: the game plays on without them, says once for each which
// file it cannot read and why, and leaves every file as it was, to be played again once it can be read.
TEST(UnreadablePlayers, AreLeftAsTheyAreAndToldOnceEach) {
  const test::TempFolder folder;
  const std::string documents = folder.path() + "/documents";
  const std::string start = "printf 'until navHome\\nwait 300\\n' | ";
  ASSERT_EQ(test::runShell(concat(start, playtest(), " --data ", quoted(documents), " -")).status, 0);
  Players players = playersIn(documents);
  players[1]["name"] = "Ann";
  players[2] = players[1];
  players[2].update({{"name", "Zed"}, {"isActive", false}});
  writePlayers(documents, players);
  std::string traced;
  std::map<int, std::string> before;
  for (int id = 1; id <= kSlots; ++id) {
    traced += concat(" -P ", quoted(fileOf(documents, id)));
    before[id] = contentOf(fileOf(documents, id));
  }

  const std::string told = folder.path() + "/told";
  const test::Outcome unreadable =
      test::runShell(concat(start, "strace -qq -o /dev/null", traced, " -e trace=read -e inject=read:error=EIO ",
                            playtest(), " --data ", quoted(documents), " - 2>", quoted(told)));
  ASSERT_EQ(unreadable.status, 0) << unreadable.output;
  const std::vector<std::string> lines = linesOf(told);
  ASSERT_EQ(lines.size(), kSlots);
  for (int id = 1; id <= kSlots; ++id) {
    EXPECT_THAT(lines[id - 1], ::testing::EndsWith(concat(fileOf(documents, id), ": Input/output error")));
    EXPECT_EQ(contentOf(fileOf(documents, id)), before[id]) << "slot " << id;
    EXPECT_FALSE(fs::exists(fileOf(documents, id) + ".damaged")) << "slot " << id;
  }

  ASSERT_EQ(test::runShell(concat(start, playtest(), " --data ", quoted(documents), " -")).status, 0);
  EXPECT_EQ(namesOf(playersIn(documents)), (std::vector<std::string>{"Ann", "Zed"}));
}

// Another program that holds the documents folder for longer than a save will wait fails the save, as any failing
// save: one line, and play goes on.
TEST(FailingSaves, DoNotWaitForAProgramThatHoldsTheFolder) {
  const test::TempFolder folder;
  const std::string documents = folder.path() + "/documents";
  const std::string start = "printf 'until navHome\\nwait 300\\n' | ";
  ASSERT_EQ(test::runShell(concat(start, playtest(), " --data ", quoted(documents), " -")).status, 0);
  Players players = playersIn(documents);
  players[1]["gameDifficulty"] = "medium";
  writePlayers(documents, players);
  const std::string before = contentOf(fileOf(documents, 1));

  const std::string told = folder.path() + "/told";
  // The shell takes the lock, and keeps it while the game runs. A game that waits for it takes its exit for an end of
  // play that it gets to only after the wait, so only a kill stops it.
  const test::Outcome held =
      test::runShell(concat("exec 9<", quoted(documents), "; flock 9; ", start, "timeout -s KILL 30 ", playtest(),
                            " --data ", quoted(documents), " - 9<&- 2>", quoted(told)));
  EXPECT_EQ(held.status, 0) << held.output;
  EXPECT_THAT(
      linesOf(told),
      ::testing::ElementsAre(::testing::EndsWith(concat(fileOf(documents, 1), ": Resource temporarily unavailable"))));
  EXPECT_EQ(contentOf(fileOf(documents, 1)), before);
}

// A documents folder that is a file fails every save. The game says so once for each file, and plays on.
TEST(FailingSaves, AreToldOnceAFileAndPlayGoesOn) {
  const test::TempFolder folder;
  const std::string notAFolder = folder.path() + "/documents";
  std::ofstream(notAFolder) << "";
  const test::Outcome outcome = test::runShell(
      concat(playtest(), " --replay 1 easy --data ", quoted(notAFolder), " 2>", quoted(folder.path() + "/told")));
  EXPECT_THAT(outcome.output, ::testing::HasSubstr("solved 14/14"));

  std::ifstream told(folder.path() + "/told");
  std::vector<std::string> lines;
  for (std::string line; std::getline(told, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), kSlots);
  for (int id = 1; id <= kSlots; ++id) {
    EXPECT_THAT(lines[id - 1], ::testing::EndsWith(concat(fileOf(notAFolder, id), ": Not a directory")));
  }
}

}  // namespace
}  // namespace bw
