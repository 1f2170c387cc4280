#include <gmock/gmock.h>

#include <sstream>

#include "content/design.h"
#include "content/level_tables.h"
#include "level/model/common_level.h"
#include "level/play/game_scene.h"
#include "level/play/reset_button.h"
#include "platform/runtime.h"
#include "playtest/driver.h"
#include "playtest/replay.h"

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

}  // namespace
}  // namespace bw::playtest
