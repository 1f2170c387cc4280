#include <gmock/gmock.h>

#include "app/app.h"
#include "foundation/profiles/user_profiles.h"
#include "navigation/controller/navigation.h"
#include "navigation/scenes/settings/player_dropdown.h"
#include "navigation/scenes/settings/settings_scene.h"
#include "platform/display/text.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"

namespace bw {
namespace {

using playtest::Driver;

constexpr Vec2 kArrow{1400, 560};

class SettingsTest : public ::testing::Test {
 protected:
  UserProfiles& profiles() { return driver.app().services().profiles; }

  SettingsScene& openSettings() {
    EXPECT_TRUE(driver.until("navHome"));
    driver.app().navigation().onGoToSettings();
    EXPECT_TRUE(driver.until("navSettings"));
    driver.wait(2500ms);
    return static_cast<SettingsScene&>(*driver.runtime().scenes().current());
  }

  Driver driver;
};

TEST_F(SettingsTest, Debug) {
  for (int id : {2, 3}) profiles().createNewProfile(id);
  SettingsScene& scene = openSettings();
  PlayerDropdown& dropdown = scene.dropdown();
  driver.tap(kArrow);
  EXPECT_TRUE(dropdown.expanded());
  driver.wait(4100ms);
  EXPECT_FALSE(dropdown.expanded());
}

}  // namespace
}  // namespace bw
