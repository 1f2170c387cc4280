/*
 * Checks that the reset button needs two touches, one to arm it and one to reset, and that a
 * trapped player, whom it invites by arming itself, needs only one. The tests tap the button on
 * the stage, let time run and count the calls of its reset callback.
 */
#include "level/play/reset_button.h"

#include "support/services_fixture.h"

namespace bw::test {
namespace {

class ResetButtonTest : public ServicesTest {
 protected:
  ResetButtonTest() {
    button.setEnabled(true);
    wait(1s);
  }
  // The button's callbacks refer to this fixture, so the stage is cleared while the fixture's
  // members still exist.
  ~ResetButtonTest() override { runtime.clearStage(); }

  void press() {
    tap({1990, 60});
    wait(500ms);
  }

  bool trapped = false;
  int resets = 0;
  ResetButton& button = stage.add<ResetButton>(
      services,
      ResetButtonDef{.restingAlpha = 0.6, .isTrapped = [this] { return trapped; }, .reset = [this] { ++resets; }});
};

TEST_F(ResetButtonTest, TakesASecondTouchWhileItIsArmed) {
  press();
  // Long enough for the arming to lapse, so the next press arms the button anew instead of
  // resetting.
  wait(2s);
  EXPECT_FALSE(button.isArmed());
  press();
  EXPECT_EQ(resets, 0);
  press();
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(button.isArmed()) << "the release of the touch that reset must not arm it again";
  EXPECT_DOUBLE_EQ(button.alpha, 0.6);
}

TEST_F(ResetButtonTest, ALevelChangeDisarmsIt) {
  press();
  // Enabling the button again, even though it was enabled already, takes back the first touch.
  button.setEnabled(true);
  press();
  EXPECT_EQ(resets, 0);

  button.setEnabled(false);
  press();
  press();
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(button.alpha, 0);
}

TEST_F(ResetButtonTest, InvitesATrappedPlayerAgainAndAgainAndNeedsOneTouch) {
  trapped = true;
  button.animateResetBut();
  int invitations = 0;
  const auto countFor = [&](Ms time) {
    for (const Ms end = runtime.now() + time; runtime.now() < end;) {
      const bool wasArmed = button.isArmed();
      tick();
      // Counts only the change from idle to armed, so an invitation that lasts many ticks counts
      // once.
      invitations += !wasArmed && button.isArmed();
    }
  };
  countFor(16s);
  EXPECT_EQ(invitations, 2);

  press();
  EXPECT_EQ(resets, 1);
  countFor(16s);
  EXPECT_EQ(invitations, 2);
}

}  // namespace
}  // namespace bw::test
