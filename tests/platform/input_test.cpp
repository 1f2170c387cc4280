/*
 * Sends fingers and wheel notches through the runtime's input and checks which nodes hear them and
 * in what order. Handlers append short strings to one shared log, and the tests compare it with
 * the exact sequence they expect. Posted input reaches the handlers when the runtime ticks, so the
 * order of posts, tree changes and ticks matters in every test. The wheel tests build on the touch
 * ones, because a notch reaches a node as the phases of a drag.
 */
#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "platform/scenes/scenes.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Touches : public test::RuntimeTest {
 protected:
  // The position is the centre, so the square covers 0 to 200 on both axes of its parent, and {1,
  // 1} is still inside.
  Rect& square(Group& parent) { return parent.add<Rect>(100, 100, 200, 200); }
  // Releases are left out, so a plain tap leaves one entry for each node that hears it.
  void record(Node& node, const std::string& name, bool swallows = false) {
    node.touch.listen([=, this](const TouchEvent& event) {
      if (!event.isRelease()) log.push_back(concat(name, "@", event.x));
      return swallows;
    });
  }
  void recordTaps(Node& node, const std::string& name) {
    // The comma operator logs first and then returns true, which takes the tap.
    node.tap.listen([=, this](const TapEvent&) { return log.push_back(name), true; });
  }

  std::vector<std::string> log;
};

// The group swallows the press, so back hears no touch, yet its tap listener runs: a tap looks for
// its taker separately from the touch.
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

// Each tap has its own x to tell it apart in the log. The flag makes up for a zero alpha on the
// node itself, but not for an invisible group above it, even when that group is flagged too.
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

// Turned by 90 degrees, the 100 by 20 box covers x from -10 to 10 and y from -50 to 50. {40, 0}
// would hit the box unturned and {5, 40} would miss it, so the result shows that clipping follows
// the rotation. The child is large enough to lie under both.
TEST_F(Touches, TurnedContainerClipsThem) {
  auto& box = stage.add<Container>(Size{100, 20});
  box.rotation = 90;
  record(box.add<Rect>(0, 0, 500, 500), "inside");
  tap({40, 0});
  tap({5, 40});
  EXPECT_THAT(log, ElementsAre("inside@5"));
}

// Focus lets the node hear moves far outside its square. The move to 500 is posted without a tick,
// so the one to 600 replaces it. The second finger's press takes the focus over, which is why
// finger 1 is not heard at 700.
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

// At x 150 the finger is still on the button, so it is the distance of 100 that rules out the tap,
// even though the finger returns. In the second half neither square taps: the button is covered
// and the dialog was not there at the press.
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

// The front handler returns false, so the touch would go on to the square below, had the handler
// not just removed it along with its own node.
TEST_F(Touches, HandlerMayRemoveItsOwnNodeAndTheOnesBelow) {
  Group& group = stage.add();
  record(square(group), "below");
  square(group).touch.listen([&](const TouchEvent&) { return group.remove(), false; });
  tap({50, 50});
  EXPECT_THAT(log, IsEmpty());
}

// A press belongs to what it came down on: a button that holds its finger, and what comes and goes over it before
// the finger moves a little and lifts.
TEST_F(Touches, APressEndsCalledOffWhenWhatItCameDownOnHasGoneOrIsCoveredOrTheSceneChanged) {
  const auto swallowing = [](Rect& rect) -> Node* {
    rect.touch.listen([](const TouchEvent&) { return true; });
    rect.tap.listen([](const TapEvent&) { return true; });
    return &rect;
  };
  // Has no touch listener, so a press goes through to the button beneath.
  const auto takingTaps = [](Rect& rect) -> Node* {
    rect.tap.listen([](const TapEvent&) { return true; });
    return &rect;
  };
  const auto none = [](Group&) -> Node* { return nullptr; };
  const auto removeIt = [](Node& over, Rect&) { over.remove(); };
  const std::vector<std::string> asToday{"button began", "button moved", "button ended", "tap"};
  const std::vector<std::string> calledOff{"button began", "button moved", "button cancelled"};
  // For each case, over runs before the press, during runs between the press and the move, and
  // heard is the complete log. Where over returns null, during is given the world group instead,
  // which is why some cases call asGroup on it.
  const struct {
    const char* what;
    std::function<Node*(Group& world)> over;  // what lies over the button at the press
    std::function<void(Node& over, Rect& button)> during;
    std::vector<std::string> heard;
  } cases[] = {
      {"nothing changes", none, [](Node&, Rect&) {}, asToday},
      {"a picture over it goes", [&](Group& world) -> Node* { return &square(world); }, removeIt, asToday},
      {"a button elsewhere comes", none,
       [&](Node& world, Rect&) { takingTaps(world.asGroup()->add<Rect>(900, 900, 9, 9)); }, asToday},
      {"it is covered", none, [&](Node& world, Rect&) { swallowing(square(*world.asGroup())); }, calledOff},
      {"a picture passes over it", none,
       [&](Node& world, Rect&) {
         // The picture has no listeners, so even three ticks on top of the button do not call the
         // press off.
         Rect& picture = square(*world.asGroup());
         tick(3);
         picture.remove();
       },
       asToday},
      {"a veil that lets touches through comes and goes", none,
       [&](Node& world, Rect&) {
         // Returning false lets touches through, but having a listener is enough for the veil to
         // count as a cover.
         Rect& veil = square(*world.asGroup());
         veil.touch.listen([](const TouchEvent&) { return false; });
         tick(3);
         veil.remove();
       },
       calledOff},
      {"it is hidden itself", none, [](Node&, Rect& button) { button.alpha = 0; }, calledOff},
      {"the popup it lay under is removed", [&](Group& world) { return swallowing(square(world)); }, removeIt, {}},
      {"the popup it lay under fades out",
       [&](Group& world) { return swallowing(square(world)); },
       [](Node& over, Rect&) { over.alpha = 0; },
       {}},
      {"the popup it lay under hides with its group",
       [&](Group& world) -> Node* {
         // The group is returned, not the square that takes the press, so the case hides an
         // ancestor of the pressed node.
         Group& popup = world.add();
         swallowing(square(popup));
         return &popup;
       },
       [](Node& over, Rect&) { over.isVisible = false; },
       {}},
      {"the popup it lay under slides away",
       [&](Group& world) { return swallowing(square(world)); },
       [](Node& over, Rect&) { over.x += 1000; },
       {"button moved", "button cancelled"}},
      {"a veil that lets touches through is removed", [&](Group& world) { return takingTaps(square(world)); }, removeIt,
       calledOff},
      {"the scene changes",
       none,
       [&](Node&, Rect&) {
         runtime.scenes().gotoScene(
             {.name = "next", .make = [](Group& layer) -> Scene& { return layer.add<Scene>(); }});
       },
       {"button began", "button cancelled"}},
  };
  for (const auto& [what, over, during, heard] : cases) {
    log.clear();
    Group& world = stage.add();
    Rect& button = square(world);
    // The captured locals last for one round of the loop; removing the world at its end takes the
    // listener away before they go.
    button.touch.listen([&, this](const TouchEvent& event) {
      const char* phases[] = {"began", "moved", "ended", "cancelled"};
      log.push_back(concat("button ", phases[static_cast<int>(event.phase)]));
      if (event.phase == TouchPhase::began) runtime.input().setFocus(button, event.id);
      return true;
    });
    recordTaps(button, "tap");
    Node* const above = over(world);
    touch(TouchPhase::began, {50, 50});
    during(above ? *above : world, button);
    // Gives the change a tick of its own before the finger moves. The move of 10 that follows is
    // short enough to leave a tap possible.
    tick();
    touch(TouchPhase::moved, {60, 50});
    touch(TouchPhase::ended, {60, 50});
    EXPECT_EQ(log, heard) << what;
    world.remove();
  }
}

// A popup that comes up over a held button and goes again before the finger lifts, as the sound help over the Music
// option does when a second finger opens it and closes it, or the back key closes it.
TEST_F(Touches, APressCoveredByAPopupThatHasGoneAgainTapsNothing) {
  // At the lift nothing covers the button any more, so the press must have been called off while
  // the popup was up.
  Rect& button = square(stage);
  recordTaps(button, "button");
  touch(TouchPhase::began, {50, 50});
  Rect& popup = square(stage);
  popup.touch.listen([](const TouchEvent&) { return true; });
  popup.tap.listen([](const TapEvent&) { return true; });
  tick(5);
  popup.remove();
  tick(5);
  touch(TouchPhase::ended, {50, 50});
  EXPECT_THAT(log, IsEmpty());
}

// What a page that follows the finger carries still taps, and so does a press whose scene had ended its change.
TEST_F(Touches, AButtonOnAPageThatFollowsTheFingerTapsAfterAChangeHasEnded) {
  // The wait lets the scene change finish first, since a change under way calls a press off.
  runtime.scenes().gotoScene({.name = "menu", .make = [](Group& layer) -> Scene& { return layer.add<Scene>(); }});
  wait(600ms);
  Group& page = stage.add();
  page.add<Rect>(0, 0, 2000, 2000).isHitTestable = true;
  page.touch.listen([&](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) runtime.input().setFocus(page, event.id);
    // The page moves by 80 - 50 = 30, and the button with it, so the finger stays over the same
    // spot of the button.
    if (event.phase == TouchPhase::moved) page.x = event.x - event.xStart;
    return true;
  });
  recordTaps(square(page), "button");
  touch(TouchPhase::began, {50, 50});
  touch(TouchPhase::moved, {80, 50});
  touch(TouchPhase::ended, {80, 50});
  EXPECT_EQ(page.x, 30);
  EXPECT_THAT(log, ElementsAre("button"));
}

// A page that a finger scrolls, as the menus' pages are: it notes each phase with where the finger is along its axis.
class Wheel : public Touches {
 protected:
  // The enlarged square covers -100 to 300, so the default wheel position of {150, 150} hits it.
  Group& page(Group& parent, Axis axis, const std::string& name) {
    Group& group = parent.add();
    square(group).setSize({400, 400});
    group.scrollAxis = axis;
    group.touch.listen([=, this, &group](const TouchEvent& event) {
      const char* phases[] = {"began", "moved", "ended", "cancelled"};
      // The axis is read at each event, so a test may change scrollAxis after making the page.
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

// One notch drags by 240: 150 - 240 = -90, then half a notch back gives 30. The button on top
// hears nothing although it would swallow a touch. The drag ends on the third tick after the one
// that took the last notch.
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

// The banners lie inside the list, so a vertical notch passes them by for the list, while a
// sideways one goes to them. The map has no vertical scroller around it, so a vertical notch turns
// it along x, from 150 to 390.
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
  // A finger that comes down before the wheel has rested ends the wheel's drag first, so the page
  // never hears two drags at once.
  wheel({0, 1});
  touch(TouchPhase::began, {150, 150});
  EXPECT_THAT(log, ElementsAre("page began 150", "page moved 390", "page ended 390", "page began 150"));
}

}  // namespace
}  // namespace bw
