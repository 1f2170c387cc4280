/*
 * Lets a seeded monkey loose on the game through a driver, and checks that equal seeds give equal
 * output and results, and that a scene with its back button off ends in a named fault.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/app.h"
#include "navigation/controller/navigation.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace bw::playtest {
namespace {

using ::testing::HasSubstr;

// Without the line that times the run.
std::string withoutSpeed(const std::string& text) {
  // Cuts from the newline before the last match, so "a\nb 9 ticks a second\n" becomes "a".
  const std::size_t speed = text.rfind("ticks a second");
  return text.substr(0, text.rfind('\n', speed));
}

TEST(Monkey, OneSeedPlaysOneGame) {
  std::string runs[2];
  for (std::string& run : runs) {
    Driver driver({.seed = 5});
    std::ostringstream out;
    const MonkeyResult result = monkey(driver, {.ticks = 8000, .seed = 5}, out);
    EXPECT_TRUE(result.succeeded()) << result.summary() << "\n" << out.str();
    // Without these counts, two runs in which nothing happened would also compare equal.
    EXPECT_GT(result.puzzlesOpened, 0);
    EXPECT_GT(result.drags, 0);
    EXPECT_GT(result.heldAcrossChanges, 0);
    run = withoutSpeed(out.str()) + result.summary();
  }
  EXPECT_EQ(runs[0], runs[1]);
}

// A scene that the back button cannot leave is a fault, however the child got there.
TEST(Monkey, ReportsAPlaceWithNoWayBack) {
  Driver driver;
  Navigation& navigation = driver.app().navigation();
  // The condition also acts: it taps while the splash is current, and holds only once the change
  // to home is over.
  ASSERT_TRUE(driver.waitUntil([&] {
    if (navigation.isCurrent(SceneId::splash)) driver.tap({});
    return navigation.isCurrent(SceneId::home) && !driver.runtime().scenes().isChanging();
  }));
  navigation.onGoToSettings();
  ASSERT_TRUE(driver.until(nameOfScene(SceneId::settings)));
  navigation.enableBackButton(false);

  std::ostringstream out;
  const MonkeyResult result = monkey(driver, {.ticks = 1000}, out);
  EXPECT_FALSE(result.succeeded());
  EXPECT_THAT(result.fault, HasSubstr("does not lead home from navSettings"));
}

}  // namespace
}  // namespace bw::playtest
