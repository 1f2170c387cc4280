#include "navigation/misc/parent_lock.h"

#include <gmock/gmock.h>

#include "app/app.h"
#include "foundation/language.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/runtime.h"
#include "playtest/driver.h"

namespace bw {
namespace {

using playtest::Driver;

// Where the panel shows its numbers, and which one its request asks for.
struct Card {
  std::map<int, Vec2> shown;
  int asked = 0;
};

void readCard(const Node& node, Language& language, Card& card) {
  if (const auto* image = dynamic_cast<const Image*>(&node)) {
    const std::string& file = image->picture().file;
    for (int number = 1; number <= 9; ++number) {
      const std::string name = "parentLock_" + std::to_string(number);
      if (file.ends_with(name + ".png") || file.ends_with(name + "-x05.png")) {
        card.shown[number] = image->localToContent();
      }
    }
  }
  if (const auto* text = dynamic_cast<const Text*>(&node)) {
    for (int number = 1; number <= 9; ++number) {
      if (text->text() == language.getString("press " + std::to_string(number)).text) card.asked = number;
    }
  }
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (int index = 0; index < group->numChildren(); ++index) readCard(group->child(index), language, card);
  }
}

class ParentLockTest : public ::testing::Test {
 protected:
  ParentLockTest() { EXPECT_TRUE(driver.until("navHome")); }

  // Opens a gate over the home scene and reads it.
  Card open() {
    EXPECT_TRUE(lock.show({.returnFunc = [this](bool passed) { results.push_back(passed); }}));
    driver.wait(200ms);
    Card card;
    readCard(driver.runtime().stage(), driver.app().services().language, card);
    return card;
  }

  Driver driver;
  ParentLock lock{driver.app().services()};
  std::vector<bool> results;
};

TEST_F(ParentLockTest, AsksForOneOfSixShownNumbersInWords) {
  for (int opening = 0; opening < 5; ++opening) {
    const Card card = open();
    EXPECT_EQ(card.shown.size(), 6u);
    ASSERT_TRUE(card.shown.contains(card.asked));
    lock.onExitTouched();
    driver.wait(300ms);
  }
  EXPECT_THAT(results, ::testing::Each(false));
  // The request never names the digit itself.
  for (int number = 1; number <= 9; ++number) {
    const std::string request = driver.app().services().language.getString("press " + std::to_string(number)).text;
    EXPECT_EQ(request.find(std::to_string(number)), std::string::npos) << request;
  }
}

TEST_F(ParentLockTest, PassesOnlyAfterTheAskedNumberIsHeldLongEnough) {
  const Card card = open();
  const Vec2 asked = card.shown.at(card.asked);
  driver.down(1, asked);
  driver.wait(2500ms);
  driver.up(1);
  driver.wait(500ms);
  EXPECT_TRUE(lock.isOpen());
  EXPECT_TRUE(results.empty());

  driver.down(1, asked);
  // Sliding away from the number keeps the hold.
  driver.move(1, asked + Vec2{400, 0});
  driver.wait(2750ms);
  EXPECT_TRUE(lock.isOpen());
  driver.wait(200ms);
  driver.up(1);
  EXPECT_FALSE(lock.isOpen());
  EXPECT_THAT(results, ::testing::ElementsAre(true));
}

TEST_F(ParentLockTest, AnotherNumberFailsAndTheAskedOneCannotMendIt) {
  const Card card = open();
  const auto wrong = std::ranges::find_if(card.shown, [&](const auto& entry) { return entry.first != card.asked; });
  driver.tap(wrong->second);
  driver.down(2, card.shown.at(card.asked));
  driver.wait(3000ms);
  driver.up(2);
  EXPECT_THAT(results, ::testing::ElementsAre(false));
}

TEST_F(ParentLockTest, ATouchCountsAsLeavingOnlyBeyondTheMarginAroundThePanel) {
  open();
  // The panel is 1245 wide about the centre; the margin is 80.
  const double edge = 1024 - 1245 / 2.0;
  driver.tap({edge - 80, 768});
  driver.wait(300ms);
  EXPECT_TRUE(lock.isOpen());
  driver.tap({edge - 81, 768});
  driver.wait(300ms);
  EXPECT_FALSE(lock.isOpen());
  EXPECT_THAT(results, ::testing::ElementsAre(false));
}

TEST_F(ParentLockTest, OneGateAtATimeAndOneAnswerEach) {
  open();
  bool secondCalled = false;
  EXPECT_FALSE(lock.show({.returnFunc = [&](bool) { secondCalled = true; }}));
  // The close button, twice.
  driver.tap({1024 + 480, 768 - 500});
  driver.tap({1024 + 480, 768 - 500});
  driver.wait(300ms);
  EXPECT_THAT(results, ::testing::ElementsAre(false));
  EXPECT_FALSE(secondCalled);

  // Still open while it answers.
  bool reopened = true;
  EXPECT_TRUE(lock.show({.returnFunc = [&](bool) { reopened = lock.show({}); }}));
  lock.onExitTouched();
  driver.wait(300ms);
  EXPECT_FALSE(reopened);
}

}  // namespace
}  // namespace bw
