#include <gmock/gmock.h>

#include "app/app.h"
#include "navigation/controller/navigation.h"
#include "navigation/misc/video_player.h"
#include "platform/display/image.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"
#include "support/find_node.h"

namespace bw {
namespace {

using playtest::Driver;

// Desktop builds for a store go straight on behind the still; the others play the film and go on once it plays.
TEST(Loading, PlaysItsFilmWhereThePlatformHasOneAndAsksForTheGameEitherWay) {
  const struct {
    DeviceInfo device;
    bool film;
  } cases[] = {
      {{}, true},
      {{.platform = OperatingSystem::android, .store = Store::google}, true},
      {{.platform = OperatingSystem::ios, .store = Store::apple}, true},
      {{.platform = OperatingSystem::macos, .store = Store::apple}, false},
      {{.platform = OperatingSystem::win32, .store = Store::amazon}, false},
  };
  for (const auto& [device, film] : cases) {
    Driver driver({.device = device});
    ASSERT_TRUE(driver.until("navHome"));
    driver.app().navigation().onLoading(1);
    ASSERT_TRUE(driver.until("navLoading"));
    Scene& loading = *driver.runtime().scenes().current();
    EXPECT_EQ(findNode<VideoPlayer>(loading) != nullptr, film) << static_cast<int>(device.platform);
    ASSERT_NE(findNode<Image>(loading), nullptr);
    EXPECT_EQ(findNode<Image>(loading)->alpha, 1);
    // Past the 2 ms that a build without the film waits, and before the 50 ms that follow the start of a film.
    driver.wait(20ms);
    EXPECT_EQ(driver.runtime().scenes().isChanging(), !film) << static_cast<int>(device.platform);
    // The screen never goes black between the still and the film's first picture.
    if (const VideoPlayer* video = findNode<VideoPlayer>(loading)) {
      EXPECT_EQ(findNode<Image>(loading)->alpha, video->filmSize() == Size{} ? 1 : 0);
    }
    EXPECT_TRUE(driver.until("game"));
  }
}

}  // namespace
}  // namespace bw
