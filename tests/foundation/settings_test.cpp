/*
 * Checks which characters are unlocked and whether external links are allowed, before and after
 * defaults are loaded for a store, and how a page address is joined.
 */
#include "foundation/settings.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"

namespace bw {
namespace {

// Takes the place of the function that loadDefaults calls on the character order. Dropping 16 lets
// the test see that the returned order decides who is unlocked.
std::vector<CharacterId> withoutSixteen(std::vector<CharacterId> order, int /*minimum*/) {
  std::erase(order, CharacterId{16});
  return order;
}

TEST(Settings, DefaultsFollowTheStoreAndTheCharacterTable) {
  Settings settings;
  EXPECT_TRUE(settings.getCharIdIsUnlockedDefault(CharacterId{6}));
  EXPECT_FALSE(settings.getCharIdIsUnlockedDefault(CharacterId{2}));

  settings.loadDefaults(Store::samsung, withoutSixteen);
  EXPECT_FALSE(settings.externalLinksAllowed);
  EXPECT_FALSE(settings.getCharIdIsUnlockedDefault(CharacterId{16}));
  EXPECT_TRUE(settings.getCharIdIsUnlockedDefault(CharacterId{2}));

  settings.loadDefaults(Store::none, withoutSixteen);
  EXPECT_TRUE(settings.externalLinksAllowed);
}

TEST(Settings, ThereIsNoServerAddressWithoutAServer) {
  Settings settings;
  settings.serverAddress = "";
  EXPECT_EQ(settings.serverUrl("/page"), "");
  // The address ends in a slash and the path begins with one, yet the result has a single slash
  // between them.
  settings.serverAddress = "https://example.org/";
  EXPECT_EQ(settings.serverUrl("/page"), "https://example.org/page");
}

}  // namespace
}  // namespace bw
