/*
 * Drives bodies, dragging and touch feedback through simulated touches and waits, then reads back
 * positions, rotations, speeds and the runtime's own counts. Box joins a rectangle to Draggable
 * and passes its touch events to onTouchDrag, whose hooks it records in a string. Since the hooks
 * are appended in order, one comparison shows which grabs began, ended or were stopped.
 */
#include "foundation/common/dragging.h"

#include <gmock/gmock.h>

#include "foundation/common/bodies.h"
#include "foundation/common/clean_up.h"
#include "foundation/common/touch_feedback.h"
#include "foundation/common/tweens.h"
#include "platform/display/shapes.h"
#include "platform/physics/physics.h"
#include "support/runtime_fixture.h"

namespace bw::test {
namespace {

using enum TouchPhase;

using Bodies = RuntimeTest;

TEST_F(Bodies, ARebuildKeepsWhatItIsNotGivenExceptBeingStatic) {
  auto& obj = stage.add<Rect>(0, 0, 100, 100);
  const Polygon corners{{10, -5}, {10, 5}, {-10, 0}};
  const BodyData data{.shapes = {{corners}, {corners, 0.2, kFilterWithNone}}, .density = 2};
  addPhBody({.obj = obj, .bodyData = data, .scale = 2, .isStatic = true, .density = 5, .friction = 0.7, .linDamp = 3});
  addPhBody({.obj = obj});
  // Set on the live body and not through addPhBody, so the checks below show that a rebuild reads
  // the current state as well as the earlier arguments.
  obj.body()->setLinearVelocity({40, 0});
  obj.body()->setActive(false);
  addPhBody({.obj = obj, .filter = kFilterCharacter});

  const BodyDef& def = obj.body()->definition();
  EXPECT_EQ(def.type, BodyType::dynamicBody);
  EXPECT_FALSE(def.active);
  EXPECT_EQ(def.linearDamping, 3);
  EXPECT_NEAR(obj.body()->linearVelocity().x, 40, 1e-3);
  ASSERT_EQ(def.shapes.size(), 2);
  // Scale 2 is kept from the first call, so the corner 10, -5 lies at 20, -10. The data's density
  // 2 wins over the call's 5, and friction 0.7 goes to the shape that names none.
  EXPECT_EQ(std::get<Polygon>(def.shapes[0].outline)[0], (Vec2{20, -10}));
  EXPECT_EQ(def.shapes[0].density, 2);
  EXPECT_EQ(def.shapes[0].friction, 0.7);
  EXPECT_EQ(def.shapes[0].filter, kFilterCharacter);
  EXPECT_EQ(def.shapes[1].friction, 0.2);
  EXPECT_EQ(def.shapes[1].filter, kFilterWithNone);

  // With the body gone there is nothing to take over, so the outline falls back to the 100 by 100
  // rectangle and the density to 0.9.
  obj.body()->remove();
  addPhBody({.obj = obj});
  const ShapeDef& fresh = obj.body()->definition().shapes.at(0);
  EXPECT_EQ(std::get<Polygon>(fresh.outline), boxPolygon(100, 100));
  EXPECT_EQ(fresh.density, 0.9);
}

// A weightless box that notes its hooks.
class Box : public Rect, public Draggable {
 public:
  // Rect is the first base and is built before Draggable, which is handed it as a Node. Rotation
  // starts free so that a test can see a grab fix it.
  explicit Box(Attach at) : Rect(at, 0, 0, 200, 200), Draggable(static_cast<Node&>(*this)) {
    addPhBody({.obj = this, .fixRot = false});
    body()->setGravityScale(0);
    touch.listen([this](const TouchEvent& event) { return onTouchDrag(event, {.dampingRatio = 1}); });
  }

  bool touchBeganCondition() override { return allowsGrab; }
  void touchBegan(Vec2 /*finger*/) override { hooks += "began "; }
  void touchEnd(TouchEnd end) override { hooks += end.fromForceStop ? "stopped " : "ended "; }

  bool allowsGrab = true;
  std::string hooks;
};

class Dragging : public RuntimeTest {
 protected:
  // Puts the box's origin at 500, 500 on the stage, so a finger at x 800 stands for 300 in the
  // level.
  Dragging() { level.setPosition({500, 500}); }

  Group& level = stage.add();
  Box& box = level.add<Box>();
};

TEST_F(Dragging, PullsAlongOneLineAndThrowsOnRelease) {
  box.touchOffsetY = -10;
  touch(began, {500, 500});
  touch(moved, {800, 900});
  wait(2s);
  EXPECT_NEAR(box.x, 300, 1);
  EXPECT_NEAR(box.y, -10, 1);
  EXPECT_TRUE(box.body()->isFixedRotation());

  // No wait follows, so the finger lifts while the box is still on its way to x 700, and the box
  // keeps its speed.
  touch(moved, {1200, 900});
  touch(ended, {1200, 900});
  EXPECT_GT(box.body()->linearVelocity().x, 100);
  EXPECT_FALSE(box.body()->isFixedRotation());
  EXPECT_EQ(runtime.physics().jointCount(), 0);
  EXPECT_EQ(box.hooks, "began ended ");
}

TEST_F(Dragging, AGrabTurnsTheBodyUpright) {
  struct Case {
    GrabRotation type;
    double from, to;
  };
  // With none, the body goes to the nearest full turn: 185 is 175 from 360 but 185 from 0. With
  // square, quarter turns count too, so 100 goes back to 90.
  for (const Case& c :
       {Case{GrabRotation::none, 100, 0}, Case{GrabRotation::none, 185, 360}, Case{GrabRotation::square, 100, 90}}) {
    box.customGrabRotType = c.type;
    box.rotation = c.from;
    touch(began, {500, 500});
    wait(300ms);
    EXPECT_NEAR(box.rotation, c.to, 1e-3);
    touch(ended, {500, 500});
  }
}

TEST_F(Dragging, ASecondFingerTakesOver) {
  touch(began, {500, 500}, 1);
  touch(began, {520, 500}, 2);
  touch(moved, {100, 500}, 1);
  touch(moved, {720, 500}, 2);
  wait(2s);
  // The second finger came down at 520 and went to 720, so the box moves 200, and the first
  // finger's pull to the left has no effect. One joint means that the takeover replaced the first.
  EXPECT_NEAR(box.x, 200, 1);
  EXPECT_EQ(runtime.physics().jointCount(), 1);
  EXPECT_EQ(box.hooks, "began began ");

  // The first finger, back over the box, neither steers it nor lets it go.
  touch(moved, {700, 500}, 1);
  touch(ended, {700, 500}, 1);
  touch(moved, {820, 500}, 2);
  wait(2s);
  EXPECT_NEAR(box.x, 300, 1);
  EXPECT_TRUE(box.isFocus());
  EXPECT_EQ(box.hooks, "began began ");
}

TEST_F(Dragging, ARefusedSecondFingerLeavesTheFirstOneDragging) {
  touch(began, {500, 500}, 1);
  box.allowsGrab = false;
  touch(began, {520, 500}, 2);
  touch(moved, {100, 500}, 1);
  wait(2s);
  EXPECT_NEAR(box.x, -400, 1);
}

TEST_F(Dragging, AForcedStopHaltsTheBodyAndReportsOnlyWhenAsked) {
  box.forceStopTouch(true);
  touch(began, {500, 500});
  EXPECT_FALSE(box.onTouchDrag({.phase = began, .x = 0, .y = 0, .id = 2}));
  EXPECT_FALSE(box.isFocus());
  touch(ended, {500, 500});

  touch(began, {500, 500});
  touch(moved, {900, 500});
  box.forceStopTouch(true);
  EXPECT_EQ(box.body()->linearVelocity(), Vec2{});
  EXPECT_FALSE(runtime.input().hasFocus(box));
  EXPECT_EQ(box.hooks, "began began stopped ");
}

TEST_F(Dragging, ACleanUpInMidDragLeavesNothingRunning) {
  int frames = 0;
  touch(began, {500, 500});
  box.addRuntimeListener([&frames] { ++frames; });
  box.myTimer = box.after(1s, [] { ADD_FAILURE() << "a timer outlived its node"; });
  rotateInfinitely({.obj = box, .dur = 1s, .transIndex = kRotTransIndex});
  cleanUpDisplayObjects(level);
  // Longer than the 1s timer, so one that survived would fire here. After the clean-up the checks
  // ask the runtime and leave box alone.
  wait(2s);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(runtime.physics().jointCount(), 0);
  EXPECT_EQ(runtime.physics().bodyCount(), 0);
  EXPECT_EQ(runtime.timers().pendingCount(), 0);
  EXPECT_EQ(runtime.tweens().runningCount(), 0);
}

using Feedback = RuntimeTest;

TEST_F(Feedback, AButtonIsReleasedWhereverTheFingerLiftsButOnlyAfterAPress) {
  auto& button = stage.add<Rect>(100, 100, 50, 50);
  bool allowed = false;
  int releases = 0;
  addTouchFeedback({.obj = button, .beganCondition = [&] { return allowed; }, .addCustomRelease = [&] { ++releases; }});
  tap({100, 100});
  EXPECT_EQ(releases, 0);

  allowed = true;
  touch(began, {100, 100});
  wait(1s);
  EXPECT_EQ(button.xScale, 1.2);
  touch(ended, {900, 900});
  wait(1s);
  EXPECT_EQ(button.xScale, 1);
  EXPECT_EQ(releases, 1);
}

TEST_F(Feedback, PressAndReleaseTogetherNeedsNoRelease) {
  Group& planet = stage.add();
  TouchFeedback feedback;
  feedback.touchFeedbackPress({.obj = planet, .sc = 1.05, .pressReleaseTogether = true});
  wait(160ms);
  EXPECT_EQ(planet.xScale, 1.05);
  wait(1s);
  EXPECT_EQ(planet.xScale, 1);
}

}  // namespace
}  // namespace bw::test
