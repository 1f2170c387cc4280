#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/design.h"
#include "content/level_tables.h"
#include "level/model/common_level.h"
#include "level/play/game_scene.h"
#include "level/play/reset_button.h"
#include "platform/device/program_folders.h"
#include "platform/runtime.h"
#include "playtest/driver.h"
#include "playtest/replay.h"
#include "support/child_process.h"
#include "support/runtime_fixture.h"

namespace bw::playtest {
namespace {

int puzzlesOf(int chapter, Difficulty mode) {
  const Design design(designText(chapter, mode));
  int puzzles = 0;
  for (int level = 1; level <= design.numLevels(); ++level) puzzles += !design.level(level).properties.isRunner;
  return puzzles;
}

// As the level map opens a puzzle that has been reached before, and with the same start that a reset gives.
TEST(Replay, EveryPuzzleIsSolvedFromItsOwnStart) {
  for (int chapter = 1; chapter <= kNumChapters; ++chapter) {
    for (const Difficulty mode : {Difficulty::easy, Difficulty::hard}) {
      for (int puzzle = 1; puzzle <= puzzlesOf(chapter, mode); ++puzzle) {
        SCOPED_TRACE(concat("chapter ", chapter, " ", toString(mode), " puzzle ", puzzle));
        Driver driver({.seed = static_cast<std::uint64_t>(puzzle)});
        std::ostringstream out;
        const ReplayResult result = replay(
            driver, {.chapter = chapter, .mode = mode, .seed = static_cast<std::uint64_t>(chapter), .puzzle = puzzle},
            out);
        EXPECT_TRUE(result.succeeded()) << result.summary() << "\n" << out.str();
        EXPECT_EQ(result.puzzles, 1);
      }
    }
  }
}

TEST(Replay, AResetThatTheGameMakesIsCountedAndFailsTheReplay) {
  Driver driver;
  std::ostringstream out;
  // Once, a few seconds into the first puzzle, as the frame pass asks for one when a block leaves its level.
  bool done = false;
  driver.runtime().stage().add().addRuntimeListener([&] {
    GameScene* game = driver.game();
    if (done || !game || game->world().level().activeLevelNum != 3) return;
    if (driver.runtime().now() - game->world().level().levelStartTime < 3s) return;
    done = true;
    game->resetButton().noteReset();
    game->world().resetActiveLevel(true);
  });
  const ReplayResult result = replay(driver, {.chapter = 2}, out);
  EXPECT_TRUE(done);
  EXPECT_TRUE(result.finished) << out.str();
  EXPECT_EQ(result.resets, 1) << out.str();
  EXPECT_FALSE(result.succeeded());
  EXPECT_THAT(out.str(), ::testing::HasSubstr("level 3: the level was reset\n"));
}

TEST(Replay, AChapterThatCannotBeSolvedIsNotReportedAsSolved) {
  Driver driver;
  std::ostringstream out;
  // A game that has ended opens nothing.
  driver.end();
  const ReplayResult result = replay(driver, {.chapter = 1}, out);
  EXPECT_FALSE(result.succeeded());
  EXPECT_EQ(result.solved, 0);
  EXPECT_THAT(result.summary(), ::testing::StartsWith("solved 0/14 resets 0 errors "));
}

// One bubble thirty thousand times over, as no game writes it, once gave the level as many bodies. The list is cut as
// it is read and written back so, and the chapter plays as any other.
TEST(Replay, AChapterPlaysWhoseBubbleListIsOneBubbleOverAndOver) {
  const test::TempFolder data;
  nlohmann::json chapter2 = nlohmann::json::array();
  for (int copy = 0; copy < 30'000; ++copy) chapter2.push_back({1, 4, 3, "star"});
  const nlohmann::json player{{"isAvailable", true}, {"isActive", true}, {"bubbles_e", {{}, chapter2}}};
  std::ofstream(data.path() + "/profile1.json") << player.dump();

  const test::Outcome played =
      test::runShell(concat("'", programFolder(), "/playtest' --data '", data.path(), "' --replay 2 easy"));
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_THAT(played.output, ::testing::HasSubstr("solved 15/15 resets 0 errors 0"));

  std::ifstream saved(data.path() + "/profile1.json");
  const nlohmann::json list = nlohmann::json::parse(saved, nullptr, false)["bubbles_e"][1];
  ASSERT_EQ(list.size(), 1U) << list.dump();
  EXPECT_EQ(list[0][0], 1);
  EXPECT_EQ(list[0][1], 4);
  EXPECT_EQ(list[0][2], 3);
}

}  // namespace
}  // namespace bw::playtest
