#include <gmock/gmock.h>

#include <unistd.h>
#include <algorithm>
#include <climits>
#include <fstream>

#include "app/app.h"
#include "level/model/common_level.h"
#include "navigation/controller/navigation.h"
#include "platform/display/gl/renderer.h"
#include "platform/display/gl/texture.h"
#include "platform/display/group.h"
#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"

namespace bw::playtest {
namespace {

constexpr int kChanges = 200;
// Resident memory swings by about 20 MiB between rounds, with what the allocator and the graphics driver keep; a leak
// of a scene's worth on every round would soon take far more.
constexpr long kMemoryAllowanceKiB = 16 * 1024;
// The home screen's idle animations start timers at random, so the fewest seen in a while varies by a few from one
// visit to the next; a leak grows with every round.
constexpr int kMotionAllowance = 3;
// The rounds at the end whose memory is weighed.
constexpr int kLastRounds = 6;

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// What the scenes that have gone leave behind.
struct Census {
  int liveNodes = 0;
  int stageNodes = 0;
  int bodies = 0;
  int joints = 0;
  int textures = 0;

  bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out) {
  *out << census.liveNodes << " nodes (" << census.stageNodes << " on the stage), " << census.bodies << " bodies, "
       << census.joints << " joints, " << census.textures << " textures";
}

// The home screen's idle animations start and end their own timers and tweens all the time, so these are the fewest
// seen over a few seconds.
struct Motion {
  int timers = 0;
  int tweens = 0;
  long residentKiB = 0;

  Motion most(const Motion& other) const {
    return {std::max(timers, other.timers), std::max(tweens, other.tweens), std::max(residentKiB, other.residentKiB)};
  }
};

class SceneChanges : public ::testing::Test {
 protected:
  Runtime& runtime() { return driver.runtime(); }
  Navigation& navigation() { return driver.app().navigation(); }

  // Asks for the change as the scene's own button would, and draws the new scene once it has entered.
  void change(const std::function<void()>& request, SceneId target) {
    request();
    ASSERT_TRUE(driver.until(nameOfScene(target))) << "on the way to " << nameOfScene(target);
    driver.renderer().draw();
    ++changes;
  }

  void toGame(int chapter, Difficulty mode) {
    ASSERT_TRUE(driver.openPuzzle(mode, {chapter, 1})) << "chapter " << chapter;
    changes += 2;  // by way of the loading scene
    driver.wait(2s);
    driver.renderer().draw();
  }

  // At home, once what the last change started has run out.
  Census census() {
    driver.wait(3s);
    driver.renderer().draw();
    return {.liveNodes = Node::liveCount(),
            .stageNodes = runtime().stage().descendantCount(),
            .bodies = runtime().physics().bodyCount(),
            .joints = runtime().physics().jointCount(),
            .textures = gl::Texture::liveCount()};
  }
  Motion motion() {
    Motion fewest{.timers = INT_MAX, .tweens = INT_MAX, .residentKiB = residentKiB()};
    const Ms until = runtime().now() + 4s;
    while (!runtime().clock().hasReached(until)) {
      driver.tick();
      fewest.timers = std::min(fewest.timers, runtime().timers().pendingCount());
      fewest.tweens = std::min(fewest.tweens, runtime().tweens().runningCount());
    }
    return fewest;
  }

  Driver driver;
  int changes = 0;
};

// Menus and puzzles of every chapter, eight changes a round and back home after each. The first pass over the
// chapters fills what is cached for good; after it, every return home finds the same nodes, bodies and textures, and
// hardly more timers, tweens and memory than that pass saw.
TEST_F(SceneChanges, LeaveNothingBehind) {
  ASSERT_TRUE(driver.waitUntil([&] {
    if (navigation().isCurrent(SceneId::splash)) driver.tap({});
    return navigation().isCurrent(SceneId::home) && !runtime().scenes().isChanging();
  }));
  Census settled;
  Motion most;
  long fewestKiB = LONG_MAX;  // of the last rounds
  for (int round = 0; changes < kChanges; ++round) {
    SCOPED_TRACE(concat("round ", round, " after ", changes, " changes"));
    const int chapter = round % kNumChapters + 1;
    const Difficulty mode = round % 2 == 0 ? Difficulty::easy : Difficulty::hard;
    change([&] { navigation().onGoToSettings(); }, SceneId::settings);
    change([&] { navigation().backToHome(); }, SceneId::home);
    change([&] { navigation().onGoToCharacters(); }, SceneId::characters);
    change([&] { navigation().onChooseCharacter(); }, SceneId::levels);
    toGame(chapter, mode);
    change([&] { navigation().onExitLevel(); }, SceneId::levels);
    change([&] { navigation().backToHome(); }, SceneId::home);
    if (HasFatalFailure()) return;

    const Census now = census();
    const Motion moving = motion();
    if (round < kNumChapters) {
      settled = now;
      most = most.most(moving);
      continue;
    }
    EXPECT_GT(now.textures, 0) << "the home screen was drawn";
    EXPECT_EQ(now, settled);
    EXPECT_LE(moving.timers, most.timers + kMotionAllowance);
    EXPECT_LE(moving.tweens, most.tweens + kMotionAllowance);
    if (changes >= kChanges - kLastRounds * 8) fewestKiB = std::min(fewestKiB, moving.residentKiB);
    if (HasFailure()) return;
  }
  // A busy machine may swell one round's memory for a moment; a leak raises every round's.
  EXPECT_LT(fewestKiB, most.residentKiB + kMemoryAllowanceKiB);
  EXPECT_THAT(runtime().log().errors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace bw::playtest
