/*
 * Opens the parent lock directly over the home scene and checks when it lets a player through.
 * Every opening hands in a callback that appends the answer to a list, so the tests can tell a
 * pass, a failure and no answer yet apart, and notice a second answer. The numbers and the asked
 * one are read from the card on the stage, since they can differ between openings.
 */
#include "navigation/misc/parent_lock.h"

#include <gmock/gmock.h>

#include "app/app.h"
#include "foundation/language.h"
#include "platform/runtime.h"
#include "playtest/driver.h"
#include "support/lock_card.h"

namespace bw {
namespace {

using playtest::Driver;

using Card = test::LockCard;

class ParentLockTest : public ::testing::Test {
 protected:
  // ASSERT returns from its function and cannot be used in a constructor, hence the EXPECT.
  ParentLockTest() { EXPECT_TRUE(driver.until("navHome")); }

  // Opens a gate over the home scene and reads it.
  Card open() {
    EXPECT_TRUE(lock.show({.returnFunc = [this](bool passed) { results.push_back(passed); }}));
    driver.wait(200ms);
    return test::readLockCard(driver.runtime().stage(), driver.app().services().language);
  }

  // Must be declared before the lock, which is built from this driver's services and is destroyed
  // before it.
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
  // Too short to pass, and lifting forgets it: the second hold below is still not enough after
  // 2750 ms, although both together exceed 5 s. It passes by 2950 ms.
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
  // Held for 3000 ms, which would pass on a fresh gate, yet the list must keep its single false.
  driver.down(2, card.shown.at(card.asked));
  driver.wait(3000ms);
  driver.up(2);
  EXPECT_THAT(results, ::testing::ElementsAre(false));
}

TEST_F(ParentLockTest, ATouchCountsAsLeavingOnlyBeyondTheMarginAroundThePanel) {
  open();
  // The panel is 1245 wide about the centre; the margin is 80.
  const double edge = 1024 - 1245 / 2.0;
  // The panel's edge is at 1024 - 622.5 = 401.5. A tap at 321.5 is exactly on the margin and keeps
  // the gate open; 320.5 is one unit beyond and closes it.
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
  // Hits a gate that has already been told to close and must not add a second false.
  driver.tap({1024 + 480, 768 - 500});
  driver.wait(300ms);
  EXPECT_THAT(results, ::testing::ElementsAre(false));
  EXPECT_FALSE(secondCalled);

  // Still open while it answers.
  bool reopened = true;
  // Starts as true, so the check at the end fails both when the nested show succeeds and when the
  // callback never runs.
  EXPECT_TRUE(lock.show({.returnFunc = [&](bool) { reopened = lock.show({}); }}));
  lock.onExitTouched();
  driver.wait(300ms);
  EXPECT_FALSE(reopened);
}

}  // namespace
}  // namespace bw
