/*
 * Checks what holds across scenes: the order of scene changes, the hardware keys, the menu music,
 * the on-screen back button, saving at exit and the side curtains. The tests call the navigation
 * directly or send taps and keys, let time pass, and then read the scene name, the stage or the
 * mixer. Most of the checks are about timing, so the waits are part of what is tested and cannot
 * be shortened freely.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "platform/audio/mixer.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"

namespace bw {
namespace {

using playtest::Driver;

constexpr Vec2 kBackButton{60, 60};

std::string sceneOf(Driver& driver) {
  return driver.runtime().scenes().currentName();
}

// Returns -1 when the channel is not active, which keeps stopped music apart from music that runs
// on at volume 0.
double menuVolume(Driver& driver) {
  const Mixer& mixer = driver.runtime().mixer();
  return mixer.isActive(kHomeMusicReserveChannel) ? mixer.volume(kHomeMusicReserveChannel) : -1;
}

TEST(Splash, EndsByItselfOrSoonerAtATouchButNotAtOneBeforeTheVideo) {
  // The touch at 200 ms changes nothing and home comes at 4500 ms. The touch at 1500 ms brings it
  // at 2500 ms, one second after the touch.
  const struct {
    Ms touchAt;
    Ms homeAt;
  } cases[] = {{200ms, 4500ms}, {1500ms, 2500ms}};
  for (const auto& [touchAt, homeAt] : cases) {
    Driver driver;
    driver.wait(touchAt);
    driver.tap({500, 500});
    ASSERT_TRUE(driver.until("navHome"));
    EXPECT_NEAR(driver.runtime().now().count(), homeAt.count(), 150);
  }
}

TEST(SceneChange, OneForTheSceneThatShowsIsIgnoredAndALaterOneReplacesAPendingOne) {
  Driver driver;
  Navigation& navigation = driver.app().navigation();
  ASSERT_TRUE(driver.until("navHome"));
  driver.wait(1s);
  // The child count of the stage serves as a probe for the blocker, which adds one child while a
  // change is pending.
  const int onStage = driver.runtime().stage().numChildren();

  navigation.backToHome();
  EXPECT_EQ(driver.runtime().stage().numChildren(), onStage);

  navigation.onGoToCharacters({.del = 1s});
  // The blocker is up at once, and the change waits.
  EXPECT_EQ(driver.runtime().stage().numChildren(), onStage + 1);
  driver.wait(500ms);
  EXPECT_EQ(sceneOf(driver), "navHome");

  // Comes 500 ms into the 1 s delay of the pending change. The 2 s wait below runs past the moment
  // when the character scene would have been due, so a change that was merely postponed would
  // show.
  navigation.onGoToSettings();
  ASSERT_TRUE(driver.until("navSettings"));
  driver.wait(2s);
  EXPECT_EQ(sceneOf(driver), "navSettings");
  EXPECT_EQ(driver.runtime().stage().numChildren(), onStage);
}

TEST(DeviceKeys, BackEndsTheAppOnTheSplashAndOnlyAndroidsHome) {
  // The key alone does not decide: deleteBack ends the default and the macos device on the splash,
  // but not the android or the win32 one, and on home the default device ignores it.
  const struct {
    DeviceInfo device;
    KeyName key;
    bool atHome;
    bool ends;
  } cases[] = {
      {{}, KeyName::deleteBack, false, true},
      {{}, KeyName::deleteBack, true, false},
      {{.platform = OperatingSystem::android, .store = Store::google}, KeyName::back, true, true},
      {{.platform = OperatingSystem::android, .store = Store::google}, KeyName::deleteBack, false, false},
      {{.platform = OperatingSystem::macos, .store = Store::apple}, KeyName::deleteBack, false, true},
      {{.platform = OperatingSystem::win32, .store = Store::amazon}, KeyName::deleteBack, false, false},
  };
  for (const auto& [device, key, atHome, ends] : cases) {
    Driver driver({.device = device});
    ASSERT_TRUE(driver.until(atHome ? "navHome" : "misc.navSplash.navSplash"));
    // Two seconds are short enough to remain on the splash, which runs for about 4.5 s, and long
    // enough for home to finish its entry.
    driver.wait(2s);
    driver.key(key);
    EXPECT_EQ(driver.hasEnded(), ends) << static_cast<int>(device.platform) << " " << atHome;
  }
}

TEST(MenuMusic, FollowsTheScenesAndStopsForTheGame) {
  Driver driver;
  Navigation& navigation = driver.app().navigation();
  ASSERT_TRUE(driver.until("navHome"));
  EXPECT_EQ(menuVolume(driver), 1);

  navigation.onGoToSettings();
  driver.wait(1s);
  EXPECT_NEAR(menuVolume(driver), 0.2, 1e-6);
  driver.tap(kBackButton);
  ASSERT_TRUE(driver.until("navHome"));
  navigation.onGoToParents();
  driver.wait(1s);
  // Volume 0 and not -1: on the parents' page the music is silent but its channel stays active.
  // The level below really stops it.
  EXPECT_EQ(menuVolume(driver), 0);

  ASSERT_TRUE(driver.openPuzzle(Difficulty::easy, {1, 2}));
  driver.wait(1s);
  EXPECT_EQ(menuVolume(driver), -1);
}

// The second tap comes after 2600 ms, too late to leave, and arms the button afresh. The third
// press follows 2 s later and still counts, so the armed time lies roughly between 2 and 2.6 s.
// That press is never lifted, which shows that leaving happens on the way down.
TEST(BackButton, LeavesALevelOnlyAtASecondPressWhileArmed) {
  Driver driver;
  ASSERT_TRUE(driver.openPuzzle(Difficulty::easy, {1, 2}));
  driver.tap(kBackButton);
  driver.wait(2600ms);
  driver.tap(kBackButton);
  driver.wait(2s);
  EXPECT_EQ(sceneOf(driver), "game");
  driver.down(1, kBackButton);
  driver.wait(1s);
  EXPECT_EQ(sceneOf(driver), "navLevels");
}

// The second press leaves the level as it begins. Lifted once the map shows, it must not count there as well, where
// the same button would lead on to character selection.
TEST(BackButton, ASecondPressHeldUntilTheMapShowsStaysOnTheMap) {
  // In the test above the map is current within 1 s of the press, so the 1500 and 3000 ms holds
  // are lifted on the map itself.
  for (const Ms hold : {400ms, 800ms, 1500ms, 3000ms}) {
    Driver driver;
    ASSERT_TRUE(driver.openPuzzle(Difficulty::easy, {1, 2}));
    driver.tap(kBackButton);
    driver.wait(300ms);
    driver.down(1, kBackButton);
    driver.wait(hold);
    driver.up(1);
    driver.wait(1500ms);
    EXPECT_EQ(sceneOf(driver), "navLevels") << hold.count() << " ms";
  }
}

TEST(BackButton, AKeyThatBouncesCountsOnce) {
  Driver driver;
  ASSERT_TRUE(driver.openPuzzle(Difficulty::easy, {1, 2}));
  driver.back();
  // Follows the first press with no wait between and must be dropped. The press one second later
  // is then the second one that counts, and it leaves.
  driver.back();
  driver.wait(1s);
  EXPECT_EQ(sceneOf(driver), "game");
  driver.back();
  driver.wait(1s);
  EXPECT_EQ(sceneOf(driver), "navLevels");
}

TEST(Exit, SavesWhatWasWonInARunnerLevel) {
  Driver driver;
  ASSERT_TRUE(driver.openPuzzle(Difficulty::easy, {1, 1}));
  // An unusual amount, so that finding its digits in the file is proof enough. The test never asks
  // for a save; ending the app has to write it.
  driver.app().services().profiles.setBubblesWonNum(Currency::star, 4321);
  driver.end();
  EXPECT_THAT(driver.runtime().files().read("profile1.json", Directory::documents),
              ::testing::Optional(::testing::HasSubstr("4321")));
}

TEST(Notch, TheCurtainNeverCoversTheContentArea) {
  // The last two screens have the same insets but get 85 and 40, so the curtain depends on the
  // screen's width as well as on the notch.
  const struct {
    ScreenDef screen;
    double width;
  } cases[] = {{{1664, 768}, 0}, {{1664, 768, 50, 0, 50}, 85}, {{1044, 768, 50, 0, 50}, 40}};
  for (const auto& [screen, width] : cases) {
    // The temporary driver lives until the full expression ends, so the width is read before the
    // app is torn down.
    EXPECT_NEAR(Driver({.screen = screen}).app().navigation().leftCurtainW, width, 1e-6) << screen.width;
  }
}

}  // namespace
}  // namespace bw
