/*
 * Plays through the purchase of a character at the level of taps: stars are set in the profile,
 * the selection screen is opened, and the panel of one icon is opened, used or closed. Results are
 * read in two places, the icon found in the live scene tree and the profile behind it. Time moves
 * by explicit waits, so a check placed right after a tap sees a different moment from one placed
 * after a wait.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "foundation/profiles/user_profiles.h"
#include "navigation/scenes/characters/buy_panel.h"
#include "navigation/scenes/characters/character_icon.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"

namespace bw {
namespace {

using playtest::Driver;

// On the first page of a 4:3 screen: "10" costs 30 stars; "22" and "16" are owned from the start.
constexpr CharacterId kOwl{10};
constexpr Vec2 kOwlIcon{1024, 1088};
// The buy button is reached as an offset from the icon, here {1144, 1358}, so it moves along if
// the icon's place changes.
constexpr Vec2 kOwlBuy = kOwlIcon + Vec2{120, 270};
constexpr CharacterId kFox{22};
constexpr int kOwlPrice = 30;

// Walks the tree depth first. The two casts are independent, so an icon that is also a group is
// recorded and its children are searched too.
void findIcons(Node& node, std::vector<CharacterIcon*>& icons) {
  if (auto* icon = dynamic_cast<CharacterIcon*>(&node)) icons.push_back(icon);
  if (auto* group = dynamic_cast<Group*>(&node)) {
    for (int index = 0; index < group->numChildren(); ++index) findIcons(group->child(index), icons);
  }
}

class CharactersTest : public ::testing::Test {
 protected:
  UserProfiles& profiles() { return driver.app().services().profiles; }

  // A failed ASSERT here returns from this helper and not from the calling test. Hearts are set to
  // 0 so that stars are the one currency at hand.
  void openWithStars(int stars) {
    ASSERT_TRUE(driver.until("navHome"));
    profiles().setBubblesWonNum(Currency::star, stars);
    profiles().setBubblesWonNum(Currency::heart, 0);
    driver.app().navigation().onGoToCharacters();
    ASSERT_TRUE(driver.until("navCharacters"));
    driver.wait(1500ms);
  }

  // Searches the current scene anew at each call, so no pointer is kept across a scene change. The
  // id must have an icon in that scene, because the search result is dereferenced directly.
  CharacterIcon& icon(CharacterId id) {
    std::vector<CharacterIcon*> icons;
    findIcons(*driver.runtime().scenes().current(), icons);
    return **std::ranges::find_if(icons, [id](const CharacterIcon* each) { return each->myId() == id; });
  }
  bool owns(CharacterId id) { return std::ranges::count(profiles().charsUnlocked(), id) > 0; }

  Driver driver;
};

TEST_F(CharactersTest, TheExactPriceBuysAndTheBoughtCharacterThenLeadsOn) {
  openWithStars(kOwlPrice);
  driver.tap(kOwlIcon);
  driver.wait(300ms);
  ASSERT_EQ(icon(kOwl).wFrame().state(), BuyPanel::State::open);
  EXPECT_NE(icon(kOwl).dynamicChar(), nullptr);

  driver.tap(kOwlBuy);
  // No wait stands between the tap and these checks, so price, ownership and the saved file must
  // be settled when the tap returns.
  EXPECT_EQ(profiles().bubblesWonNum(Currency::star), 0);
  EXPECT_TRUE(owns(kOwl));
  // One save holds the price paid and the character.
  const nlohmann::json saved =
      nlohmann::json::parse(driver.runtime().files().read("profile1.json", Directory::documents).value_or(""));
  EXPECT_THAT(saved["charsUnlocked"], ::testing::Contains("10"));
  EXPECT_EQ(saved["bubblesWonNum"]["star"], 0);

  driver.wait(300ms);
  // The bought character stays alive on its icon.
  EXPECT_NE(icon(kOwl).dynamicChar(), nullptr);
  driver.tap(kOwlIcon);
  EXPECT_TRUE(driver.until("navLevels"));
  EXPECT_EQ(profiles().playChar(), kOwl);
}

TEST_F(CharactersTest, MoneySpentWhileThePanelWasOpenBuysNothing) {
  openWithStars(kOwlPrice);
  driver.tap(kOwlIcon);
  driver.wait(300ms);
  // The panel opened while 30 stars were there; now 29 remain. The balance therefore has to be
  // tested again at the buy tap, and a refusal must leave the 29 untouched.
  profiles().setBubblesWonNum(Currency::star, kOwlPrice - 1);
  driver.tap(kOwlBuy);
  driver.wait(300ms);
  EXPECT_EQ(profiles().bubblesWonNum(Currency::star), kOwlPrice - 1);
  EXPECT_FALSE(owns(kOwl));
  EXPECT_TRUE(icon(kOwl).wFrame().isClosed());
  EXPECT_EQ(icon(kOwl).dynamicChar(), nullptr);
}

// A finger rests on the open panel, over the owl's own icon, while a second one closes the panel with its cross. The
// press began on the panel, so lifting it must not open the panel again.
TEST_F(CharactersTest, AFingerOnThePanelThatAnotherClosesOpensNothingWhenItLifts) {
  const Vec2 kOwlCross = kOwlIcon + Vec2{-120, 266};
  // The hold times move the lift to different moments after the closing. One driver serves all
  // rounds, which is why each ends with backToHome: openWithStars starts by waiting for the home
  // scene.
  for (const Ms hold : {200ms, 700ms, 3000ms}) {
    openWithStars(kOwlPrice);
    driver.tap(kOwlIcon);
    driver.wait(1000ms);
    ASSERT_EQ(icon(kOwl).wFrame().state(), BuyPanel::State::open);
    driver.down(1, kOwlIcon + Vec2{0, -88});
    driver.wait(300ms);
    driver.tap(kOwlCross);
    driver.wait(hold);
    ASSERT_TRUE(icon(kOwl).wFrame().isClosed());
    driver.up(1);
    driver.wait(500ms);
    EXPECT_TRUE(icon(kOwl).wFrame().isClosed()) << hold.count() << " ms";
    driver.app().navigation().backToHome();
  }
}

TEST_F(CharactersTest, EveryFourthRefusalPointsAtWhatThePlayerOwns) {
  openWithStars(kOwlPrice - 1);
  // Samples the scale 70 times at 10 ms steps and keeps the peak, since a pulse that has already
  // shrunk back would escape a single look after 700 ms.
  const auto foxGrowsAfterATap = [&] {
    driver.tap(kOwlIcon);
    double largest = 0;
    for (int step = 0; step < 70; ++step) {
      driver.wait(10ms);
      largest = std::max(largest, icon(kFox).xScale);
    }
    return largest > 1.05;
  };
  // Eight refusals cover two rounds: 4 and 8 must point at the fox, while 5 (5 % 4 = 1) must not,
  // so the hint neither stays on nor comes just once.
  for (int refusal = 1; refusal <= 8; ++refusal) {
    EXPECT_EQ(foxGrowsAfterATap(), refusal % 4 == 0) << refusal;
    EXPECT_TRUE(icon(kOwl).wFrame().isClosed());
  }
  EXPECT_EQ(profiles().bubblesWonNum(Currency::star), kOwlPrice - 1);
  EXPECT_FALSE(owns(kOwl));
}

}  // namespace
}  // namespace bw
