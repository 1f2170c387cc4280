/*
 * Drives a SceneHider over a view that holds a button and a full-size cover, and judges it by the
 * cover's alpha, the button's visibility and the touches that reach the button. Its fades advance
 * with wait() and tick().
 */
#include "navigation/controller/scene_hider.h"

#include <gmock/gmock.h>

#include <optional>

#include "platform/display/shapes.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

class SceneHiderTest : public test::RuntimeTest {
 protected:
  SceneHiderTest() {
    button.touch.listen([this](const TouchEvent& event) {
      // Counting only the began phase keeps one tap at one touch, whatever phases follow it.
      if (event.phase == TouchPhase::began) ++touchesBelow;
      return true;
    });
    cover.fill = {0, 0, 0};
  }

  Group& view = stage.add();
  Rect& button = view.add<Rect>(100, 100, 50, 50);
  Rect& cover = view.add<Rect>(1024, 768, 2048, 1536);
  // Stands after view and cover because members initialise in declaration order and the hider is
  // built from both.
  SceneHider hider{view, {.obj = cover}};
  int touchesBelow = 0;
};

TEST_F(SceneHiderTest, ShowingLetsTouchesThroughAndHidingCoversTheRestBeforeItLeadsOn) {
  tap({100, 100});
  EXPECT_EQ(touchesBelow, 0);
  hider.showAll();
  wait(200ms);
  EXPECT_EQ(cover.alpha, 0);
  tap({100, 100});
  EXPECT_EQ(touchesBelow, 1);

  // Only the tick after the one that hid the rest may lead on.
  std::optional<Ms> hiddenAt;
  int calls = 0;
  hider.hideAll([&] {
    ++calls;
    EXPECT_FALSE(button.isVisible);
    ASSERT_TRUE(hiddenAt);
    EXPECT_GE(runtime.now() - *hiddenAt, 5ms);
  });
  while (button.isVisible) tick();
  // Filled only after the loop, so a follow-up run in the very tick that hid the button finds it
  // empty and fails.
  hiddenAt = runtime.now();
  EXPECT_EQ(cover.alpha, 1);
  wait(100ms);
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneHiderTest, ANewFadeDropsTheFollowUpOfTheOneItReplaces) {
  int calls = 0;
  hider.hideAll([&] { ++calls; });
  wait(50ms);
  hider.showAll();
  wait(400ms);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(button.isVisible);
  EXPECT_EQ(cover.alpha, 0);
}

}  // namespace
}  // namespace bw
