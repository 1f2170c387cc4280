/*
 * Checks which touches and keys the home scene accepts at which moment: during its entry, while
 * the player's name is unfolded, and while the parent lock lies over it. A driver brings the app
 * to home, waits up to a chosen point of the entry and then acts. The outcome is read from the
 * scene name, from the state of the settings button, or from a search of the scene tree for the
 * lock's picture.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "navigation/scenes/home/settings_button.h"
#include "platform/display/image.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"
#include "support/find_node.h"
#include "support/lock_card.h"

namespace bw {
namespace {

using playtest::Driver;

// On a 4:3 screen.
constexpr Vec2 kPlayButton{1024, 836};
constexpr Vec2 kParentsButton{150, 60};
constexpr Vec2 kPlayerName{1800, 50};
// The lock's second number lies over the play button, and its close button at the panel's corner.
constexpr Vec2 kLockOverPlay{1019, 843};
constexpr Vec2 kLockClose{1504, 268};
// The entry ends 770 ms after the scene has entered, and the name folds into the gear 1700 ms later.
constexpr Ms kInteractive = 1000ms;

std::string sceneOf(Driver& driver) {
  return driver.runtime().scenes().currentName();
}

// Knows the lock by the file name of its background picture, searching depth first and stopping at
// the first hit. Renaming that picture would make this return false even with the lock open.
bool lockShows(Node& node) {
  if (const auto* image = dynamic_cast<const Image*>(&node);
      image && image->picture().file.find("parentLock_back") != std::string::npos) {
    return true;
  }
  if (auto* group = dynamic_cast<Group*>(&node)) {
    for (int index = 0; index < group->numChildren(); ++index) {
      if (lockShows(group->child(index))) return true;
    }
  }
  return false;
}

TEST(Home, PlayLeadsOnOnlyOnceTheEntryHasEnded) {
  // The two taps lie on either side of the entry's end at 770 ms.
  const struct {
    Ms tapAt;
    bool leads;
  } cases[] = {{500ms, false}, {800ms, true}};
  for (const auto& [tapAt, leads] : cases) {
    Driver driver;
    ASSERT_TRUE(driver.until("navHome"));
    driver.wait(tapAt);
    driver.tap(kPlayButton);
    driver.wait(1500ms);
    EXPECT_EQ(sceneOf(driver), leads ? "navCharacters" : "navHome") << tapAt.count();
  }
}

TEST(Home, TheNameLeadsToSettingsAtATapAndFoldsAwayUnderAFingerThatSlidesOff) {
  {
    Driver driver;
    ASSERT_TRUE(driver.until("navHome"));
    // The tap must fall after the entry's end at 770 ms and before the name folds by itself at 770
    // + 1700 = 2470 ms; 1000 ms lies between.
    driver.wait(kInteractive);
    driver.tap(kPlayerName);
    EXPECT_EQ(findNode<SettingsButton>(*driver.runtime().scenes().current())->state(), SettingsButton::State::name);
    EXPECT_TRUE(driver.until("navSettings"));
  }
  {
    Driver driver;
    ASSERT_TRUE(driver.until("navHome"));
    driver.wait(kInteractive);
    driver.down(1, kPlayerName);
    // Ends at {1400, 650}, well off the name, before the finger lifts.
    driver.move(1, kPlayerName + Vec2{-400, 600});
    driver.up(1);
    driver.wait(100ms);
    const SettingsButton& button = *findNode<SettingsButton>(*driver.runtime().scenes().current());
    EXPECT_EQ(button.state(), SettingsButton::State::animating);
    driver.wait(1000ms);
    // About 2100 ms have passed since the scene entered, less than the 2470 ms of the timed fold,
    // so it was the finger sliding off that folded the name.
    EXPECT_EQ(button.state(), SettingsButton::State::gear);
    EXPECT_EQ(sceneOf(driver), "navHome");
  }
}

// A number that is not the asked one closes the gate at once. The finger that is still on it must not then press
// the play button beneath, however long it stays.
TEST(Home, AWrongNumberHeldOverThePlayButtonLeadsNowhere) {
  for (const Ms hold : {200ms, 700ms, 1500ms, 3000ms}) {
    Driver driver;
    ASSERT_TRUE(driver.until("navHome"));
    driver.wait(kInteractive);
    // Opens the gate again until the asked number lies somewhere other than over the play button,
    // because holding the asked number there would be a right answer. Twenty openings bound the
    // search.
    for (int opening = 0;; ++opening) {
      ASSERT_LT(opening, 20) << "the asked number is always the one over the play button";
      driver.tap(kParentsButton);
      driver.wait(300ms);
      const test::LockCard card = test::readLockCard(driver.runtime().stage(), driver.app().services().language);
      ASSERT_TRUE(card.shown.contains(card.asked));
      // Positions within 5 units count as the same place.
      if ((card.askedAt() - kLockOverPlay).length() > 5) break;
      driver.tap(kLockClose);
      driver.wait(500ms);
    }
    driver.down(1, kLockOverPlay);
    driver.wait(hold);
    driver.up(1);
    driver.wait(1500ms);
    // The scene name shows that play was not pressed, and the search below that the gate is gone
    // as well.
    EXPECT_EQ(sceneOf(driver), "navHome") << hold.count() << " ms";
    EXPECT_FALSE(lockShows(*driver.runtime().scenes().current()));
  }
}

TEST(Home, TheBackKeyIsSwallowedDuringTheEntryAndThenFirstClosesTheParentLock) {
  Driver driver({.device = {.platform = OperatingSystem::android, .store = Store::google}});
  ASSERT_TRUE(driver.until("navHome"));
  // Inside the 770 ms entry, where the key must neither end the app nor be kept for later.
  driver.wait(300ms);
  driver.back();
  EXPECT_FALSE(driver.hasEnded());

  driver.wait(kInteractive);
  driver.tap(kParentsButton);
  driver.wait(300ms);
  // Still valid after the key press below, since closing the lock does not change the scene.
  Node& home = *driver.runtime().scenes().current();
  ASSERT_TRUE(lockShows(home));
  driver.back();
  driver.wait(300ms);
  EXPECT_FALSE(lockShows(home));
  EXPECT_FALSE(driver.hasEnded());
  EXPECT_EQ(sceneOf(driver), "navHome");

  // The same key with no lock in the way now ends the app, so the lock had used up the press
  // before.
  driver.back();
  EXPECT_TRUE(driver.hasEnded());
}

}  // namespace
}  // namespace bw
