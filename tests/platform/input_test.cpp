#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Touches : public test::RuntimeTest {
 protected:
  Rect& square(Group& parent) { return parent.add<Rect>(100, 100, 200, 200); }
  void record(Node& node, const std::string& name, bool swallows = false) {
    node.touch.listen([=, this](const TouchEvent& event) {
      if (!event.isRelease()) log.push_back(concat(name, "@", event.x));
      return swallows;
    });
  }
  void recordTaps(Node& node, const std::string& name) {
    node.tap.listen([=, this](const TapEvent&) { return log.push_back(name), true; });
  }

  std::vector<std::string> log;
};

TEST_F(Touches, GoFrontToBackAndClimbUntilSwallowedWhileTheTapGoesOn) {
  Rect& back = square(stage);
  Group& group = stage.add();
  record(back, "back");
  recordTaps(back, "tap");
  record(group, "group", true);
  record(square(group), "lower");
  record(square(group), "upper");
  tap({50, 50});
  EXPECT_THAT(log, ElementsAre("upper@50", "lower@50", "group@50", "tap"));
}

TEST_F(Touches, HiddenNodesAreHitOnlyWhenFlaggedAndNeverUnderAHiddenGroup) {
  Group& group = stage.add();
  Rect& rect = square(group);
  record(rect, "rect");
  rect.alpha = 0;
  tap({1, 1});
  rect.isHitTestable = true;
  tap({2, 2});
  group.isVisible = false;
  tap({3, 3});
  group.isHitTestable = true;
  tap({4, 4});
  EXPECT_THAT(log, ElementsAre("rect@2"));
}

TEST_F(Touches, TurnedContainerClipsThem) {
  auto& box = stage.add<Container>(Size{100, 20});
  box.rotation = 90;
  record(box.add<Rect>(0, 0, 500, 500), "inside");
  tap({40, 0});
  tap({5, 40});
  EXPECT_THAT(log, ElementsAre("inside@5"));
}

TEST_F(Touches, FocusFollowsTheNodesLastFingerWithOneMoveATick) {
  Rect& rect = square(stage);
  rect.touch.listen([&](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) runtime.input().setFocus(rect, event.id);
    if (event.phase == TouchPhase::moved) log.push_back(concat(event.id, "@", event.x));
    return true;
  });
  touch(TouchPhase::began, {50, 50}, 1);
  runtime.input().postTouch(1, TouchPhase::moved, {500, 0});
  touch(TouchPhase::moved, {600, 0}, 1);
  touch(TouchPhase::began, {50, 50}, 2);
  touch(TouchPhase::moved, {700, 0}, 1);
  touch(TouchPhase::moved, {800, 0}, 2);
  runtime.input().releaseFocus(rect);
  touch(TouchPhase::moved, {900, 0}, 2);
  EXPECT_THAT(log, ElementsAre("1@600", "2@800"));
}

TEST_F(Touches, NoTapAfterADragOrUnderSomethingThatCameUpMeanwhile) {
  recordTaps(square(stage), "button");
  touch(TouchPhase::began, {50, 50});
  touch(TouchPhase::moved, {150, 50});
  touch(TouchPhase::ended, {50, 50});

  touch(TouchPhase::began, {50, 50});
  recordTaps(square(stage), "dialog");
  touch(TouchPhase::ended, {50, 50});
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, HandlerMayRemoveItsOwnNodeAndTheOnesBelow) {
  Group& group = stage.add();
  record(square(group), "below");
  square(group).touch.listen([&](const TouchEvent&) { return group.remove(), false; });
  tap({50, 50});
  EXPECT_THAT(log, IsEmpty());
}

// A page that a finger scrolls, as the menus' pages are: it notes each phase with where the finger is along its axis.
class Wheel : public Touches {
 protected:
  Group& page(Group& parent, Axis axis, const std::string& name) {
    Group& group = parent.add();
    square(group).setSize({400, 400});
    group.scrollAxis = axis;
    group.touch.listen([=, this, &group](const TouchEvent& event) {
      const char* phases[] = {"began", "moved", "ended", "cancelled"};
      log.push_back(concat(name, " ", phases[static_cast<int>(event.phase)], " ",
                           *group.scrollAxis == Axis::x ? event.x : event.y));
      return true;
    });
    return group;
  }
  void wheel(Vec2 notches, Vec2 at = {150, 150}) {
    runtime.input().postWheel(at, notches);
    tick();
  }
};

TEST_F(Wheel, DragsTheScrollingNodeUnderItAsAFingerUntilItRests) {
  Group& settings = page(stage, Axis::y, "page");
  record(square(settings), "button", true);
  wheel({0, -1});
  wheel({0, 0.5});
  tick(2);
  EXPECT_THAT(log, ElementsAre("page began 150", "page moved -90", "page moved 30"));
  tick();
  EXPECT_THAT(log, ElementsAre("page began 150", "page moved -90", "page moved 30", "page ended 30"));
}

TEST_F(Wheel, TurnsAPagerAndGoesToTheScrollerOfItsOwnDirection) {
  Group& outer = page(stage, Axis::y, "list");
  page(outer, Axis::x, "banners");
  wheel({0, -1});
  tick(3);
  wheel({1, 0});
  tick(3);
  page(stage, Axis::y, "map").scrollAxis = Axis::x;
  wheel({0, 1});
  EXPECT_THAT(log, ElementsAre("list began 150", "list moved -90", "list ended -90", "banners began 150",
                               "banners moved -90", "banners ended -90", "map began 150", "map moved 390"));
}

TEST_F(Wheel, NeverUnderAVeilNorWhileAFingerIsDown) {
  page(stage, Axis::y, "page");
  Rect& veil = square(stage);
  veil.touch.listen([](const TouchEvent&) { return true; });
  wheel({0, 1});
  tick(3);
  EXPECT_THAT(log, IsEmpty());
  veil.remove();
  touch(TouchPhase::began, {150, 150});
  wheel({0, 1});
  touch(TouchPhase::ended, {150, 150});
  EXPECT_THAT(log, ElementsAre("page began 150", "page ended 150"));

  log.clear();
  wheel({0, 1});
  touch(TouchPhase::began, {150, 150});
  EXPECT_THAT(log, ElementsAre("page began 150", "page moved 390", "page ended 390", "page began 150"));
}

}  // namespace
}  // namespace bw
