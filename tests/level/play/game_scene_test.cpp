/*
 * Plays the whole app through a driver: it opens puzzles, drags or places the character, lets time
 * run, and compares the level, the counters on screen and the saved profile. The fixture fetches
 * the scene, level and character through the driver on each call, so a puzzle must be open before
 * they are used. Dragging stands for real play, while setting the position jumps straight to the
 * cell that a test is about.
 */
#include "level/play/game_scene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/points.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/play/chapter_index.h"
#include "level/play/reset_button.h"
#include "level/play/ufo.h"
#include "platform/display/text.h"
#include "playtest/driver.h"
#include "support/find_node.h"
#include "support/runtime_fixture.h"

namespace bw::test {
namespace {

using testing::IsEmpty;

class Game : public testing::Test {
 protected:
  // A failed ASSERT leaves only this helper; the test that called it runs on.
  void open(PuzzleId puzzle) { ASSERT_TRUE(driver.openPuzzle(Difficulty::easy, puzzle)); }

  // Opens a chapter's last puzzle and carries the character, level by level, to the start of the chamber.
  void enterChamber(int chapter) {
    open({chapter, index.getTotalPuzzles(Difficulty::easy, chapter)});
    ASSERT_TRUE(driver.waitUntil([&] { return level().gameStatus == GameStatus::play; }));
    while (!level().isLastLevelActive()) {
      const Cell start = level().nextLevel().charInitCell;
      const Cell before = character().cell;
      // If the next level starts at the same place as the character's cell, the character is put
      // one cell higher, so that its place does change.
      character().setPosition(level().cellToXY(start.samePlace(before) ? start.beside(Side::top) : start));
      driver.tick();
      // This also ends the loop if a level fails to become active, which would otherwise go on for
      // ever.
      ASSERT_EQ(level().activeLevelNum, start.levelNum);
    }
    level().play().updateCamera(CameraReason::start);
    driver.wait(1s);
  }

  // Each pull moves the finger in 15 steps of 20, so 300 to the right of where the character was
  // when touched. The condition is asked only between pulls, at most 40 of them, so a state that
  // comes and goes within one pull is missed.
  void rollRightUntil(const std::function<bool()>& done) {
    for (int pulls = 0; pulls < 40 && !done(); ++pulls) {
      const Vec2 from = character().localToContent();
      driver.down(1, from);
      for (int step = 1; step <= 15; ++step) driver.move(1, from + Vec2{20.0 * step, 0});
      driver.up(1);
    }
    ASSERT_TRUE(done());
  }

  // The active player as another run would find them.
  Profile saved() {
    // A second reader of the same files sees only what has been written, not what the app still
    // holds in memory. The result is a copy, because the reader ends with this call.
    UserProfiles reader(driver.runtime().files(), driver.app().services().settings, driver.runtime().log());
    reader.loadProfiles(index.totals());
    return *reader.profile();
  }

  GameScene& scene() { return *driver.game(); }
  CommonLevel& level() { return scene().world().level(); }
  Avatar& character() { return level().getCharGr(); }

  // Must stay above the two members below, which are initialised from it in the order of
  // declaration.
  playtest::Driver driver;
  UserProfiles& profiles = driver.app().services().profiles;
  const ChapterIndex index = ChapterIndex::read(driver.runtime().log());
};

TEST_F(Game, AChapterOpensWithTheDropOffAndRollsOnToItsFirstPuzzle) {
  open({1, 1});
  EXPECT_EQ(level().gameStatus, GameStatus::startUfoSequence);
  ASSERT_TRUE(driver.waitUntil([&] { return level().gameStatus == GameStatus::play; }, 6s));
  driver.wait(3s);
  EXPECT_EQ(character().cell, (Cell{6, 5, 1}));
  EXPECT_EQ(character().parent(), &level().getChapter());
  // In the runner the points show and the reset button is hidden; at level 3, the first puzzle, it
  // is the other way round.
  EXPECT_EQ(scene().resetButton().alpha, 0);
  EXPECT_TRUE(scene().points().isShown());

  rollRightUntil([&] { return level().activeLevelNum == 3; });
  driver.wait(3s);
  // The chapter moves against the start point: for a start point of (100, 50) it stands at (-100,
  // -53).
  EXPECT_EQ(level().getChapter().position(), (level().getLevel().startPoint + Vec2{0, 3}) * -1);
  EXPECT_DOUBLE_EQ(scene().resetButton().alpha, Navigation::iconAlphaForGame);
  EXPECT_FALSE(scene().points().isShown());
  EXPECT_THAT(driver.runtime().log().errors(), IsEmpty());
}

// The drop-off's beam flickers on and off, each alpha drawn for a tick, before it fades in and after it fades out.
TEST_F(Game, TheBeamFlickersAStepATick) {
  open({1, 1});
  std::map<const Ufo*, std::vector<double>> drawn;  // the beam's alpha, tick by tick
  for (int frame = 0; frame < 200; ++frame) {
    driver.tick();
    forEachNode<Ufo>(driver.runtime().stage(), [&](const Ufo& ufo) {
      for (int index = 0; index < ufo.numChildren(); ++index) {
        // The beam is told from the other pictures of the ufo by its additive blending.
        const auto* picture = dynamic_cast<const Drawable*>(&ufo.child(index));
        if (picture && picture->blendMode == BlendMode::add) drawn[&ufo].push_back(picture->alpha);
      }
    });
  }
  // Looks for the steps as an unbroken run in the alphas of one ufo. The values are compared
  // exactly, so an alpha that was drawn for two ticks would break the run.
  const auto flickers = [&](const std::vector<double>& steps) {
    return std::ranges::any_of(drawn, [&](const auto& beam) {
      const std::vector<double>& alphas = beam.second;
      return std::search(alphas.begin(), alphas.end(), steps.begin(), steps.end()) != alphas.end();
    });
  };
  EXPECT_TRUE(flickers({0.6, 0.5, 0.3, 0.8, 0}));
  EXPECT_TRUE(flickers({1, 0.3, 0.5, 0.6, 0}));
}

TEST_F(Game, ALaterPuzzleOpensAtOnceAndIsSaved) {
  open({1, 3});
  // There is no wait before this check: a later puzzle has no drop-off and is in play as soon as
  // it is open.
  EXPECT_EQ(level().gameStatus, GameStatus::play);
  EXPECT_EQ(level().activePuzzleNum, 3);
  EXPECT_EQ(character().cell, level().getLevel().charInitCell);
  EXPECT_EQ(saved(), *profiles.profile());
}

// In the runner after the fifth puzzle the character drops through a heart onto a big star, whose ten points the
// counter of stars counts up on screen two at a time, each number for a tick.
TEST_F(Game, ABigStarIsSeenCountingUp) {
  open({1, 5});
  // Read before the character moves, since the next level is another one as soon as the runner is
  // active.
  const Cell runnerStart = level().nextLevel().charInitCell;
  character().setPosition(level().cellToXY(runnerStart));
  driver.wait(1s);
  ASSERT_TRUE(level().currLevelIsRunner());
  ASSERT_TRUE(scene().points().isShown());
  const Text& stars = scene().points().counter(Currency::star).myText();
  // Starts with the number shown before the star is reached, and afterwards takes only changes.
  // Ten points at no more than two a step, such as 7, 9, 11, need at least five further entries.
  std::vector<int> drawn{std::stoi(stars.text())};
  character().setPosition(level().cellToXY({5, 8, runnerStart.levelNum}));

  for (int frame = 0; frame < 90; ++frame) {
    driver.tick();
    const int shown = std::stoi(stars.text());
    if (shown != drawn.back()) drawn.push_back(shown);
  }
  EXPECT_EQ(drawn.back(), profiles.bubblesWonNum(Currency::star));
  EXPECT_GE(drawn.back() - drawn.front(), 10);
  for (std::size_t step = 1; step < drawn.size(); ++step) EXPECT_LE(drawn[step] - drawn[step - 1], 2) << step;
}

TEST_F(Game, TheChamberSavesTheChapterBeforeTheUfoLeaves) {
  enterChamber(1);
  rollRightUntil([&] { return level().gameStatus == GameStatus::endUfoSequence; });
  // The end sequence has only just begun here, so progress and file must already be up to date,
  // before the scene goes on to navLevels.
  EXPECT_EQ(profiles.puzzleProgress(), (PuzzleProgress{2, 0}));
  EXPECT_EQ(saved(), *profiles.profile());
  EXPECT_TRUE(driver.until("navLevels"));
}

TEST_F(Game, TheLastChapterCreditsItsBigBubbleAndWaitsForAnAnswerAboutHardMode) {
  enterChamber(kNumChapters);
  // Stars and hearts are added up and compared with at least the big star's points, so that
  // another bubble won on the same tick does not fail the test.
  const auto wealth = [&] { return profiles.bubblesWonNum().star + profiles.bubblesWonNum().heart; };
  const int before = wealth();
  character().setPosition(level().cellToXY({5, 5}));
  driver.tick();
  ASSERT_EQ(level().gameStatus, GameStatus::endUfoSequence);
  EXPECT_GE(wealth(), before + getBubblePoints(BubbleKind::bigStar));

  driver.wait(20s);
  // Even 20 s later the game is still open, because it waits for the answer.
  ASSERT_NE(driver.game(), nullptr);
  // Reckoned from the middle of the screen, 241 to the left and 311 down.
  const Vec2 yes{ScreenMetrics::halfW - 241, ScreenMetrics::halfH + 311};
  driver.tap(yes);
  ASSERT_TRUE(driver.until("navLevels"));
  EXPECT_EQ(saved().gameDifficulty, Difficulty::hard);
}

}  // namespace
}  // namespace bw::test
