/*
 * Points two irises and the head that holds them at fixed places or a moving node, and checks
 * their positions after set times. A test takes the shared target out of play by setting the flag
 * that isOutOfPlay returns. One look replaces another, so the order of calls and waits matters.
 */
#include "foundation/common/eye_look.h"

#include <set>

#include "platform/display/shapes.h"
#include "support/runtime_fixture.h"

namespace bw::test {
namespace {

struct Target : Group, Lookable {
  using Group::Group;
  bool isOutOfPlay() const override { return inactive; }
  bool inactive = false;
};

// Two irises that can travel 41 units, in a head.
class Eyes : public RuntimeTest {
 protected:
  Group& head = stage.add();
  Circle& first = head.add<Circle>(0, 0, 10);
  Circle& second = head.add<Circle>(120, 0, 10);
  // Declared after the nodes it refers to, as members are built in this order. Each iris has 51
  // less its own radius of 10 to move in.
  EyeLook eyes{head, {.irises = {{first, 51}, {second, 51}}, .headToRotate = {.node = head}}};
  Target& target = stage.add<Target>();
  int completions = 0;
  Callback count = [this] { ++completions; };
};

TEST_F(Eyes, LookInParallelAndFartherForAFartherTarget) {
  eyes.look({.lookAt = Vec2{150, 0}});
  wait(200ms);
  EXPECT_NEAR(first.x, 21, 1e-9);
  EXPECT_NEAR(second.x, 141, 1e-9);

  eyes.look({.lookAt = Vec2{225, 0}});
  tick();
  EXPECT_NEAR(first.x, 31, 1e-9) << "a short way is jumped";
  eyes.look({.lookAt = Vec2{-900, 0}});
  tick();
  EXPECT_NEAR(first.x, 31, 1e-9) << "a long one is not";
  wait(100ms);
  EXPECT_NEAR(first.x, -41, 1e-9);
}

TEST_F(Eyes, FollowANodeAndTiltTheHeadWithoutChasingTheirOwnTilt) {
  eyes.look({.lookAt = Ref<Node>(target)});
  for (const double y : {400, -400}) {
    target.setPosition({400, y});
    wait(1s);
    EXPECT_NEAR(head.rotation, y > 0 ? 10 : -10, 1e-9);
    EXPECT_NEAR(first.y / first.x, y / 400, 1e-9);
  }
}

TEST_F(Eyes, ALidLimitsTheIrisEvenInMidMove) {
  eyes.look({.lookAt = Vec2{0, -500}});
  tick(2);
  eyes.updateIrisProperties({.minY = 6}, &first);
  for (int i = 0; i < 100; ++i) {
    tick();
    // The look pulls toward -41, as the other iris shows, but the limit given to the first one
    // alone holds it at 6.
    ASSERT_EQ(first.y, 6);
  }
  EXPECT_EQ(second.y, -41);
  eyes.updateIrisProperties({.minYApplyNil = true});
  wait(2600ms);
  EXPECT_EQ(first.y, -41);
}

TEST_F(Eyes, ATimedLookReportsOnceAndGivesWayToGlances) {
  eyes.look({.totalTime = 100ms, .onComplete = count});
  tick();
  eyes.look({.lookAt = Vec2{0, 500}, .totalTime = 500ms, .onComplete = count});
  wait(400ms);
  // The first look's 100ms have passed by now, so it was replaced without reporting.
  EXPECT_EQ(completions, 0);
  std::set<double> places;
  for (int i = 0; i < 10; ++i) {
    wait(2600ms);
    places.insert(first.x);
    EXPECT_LE(first.position().length(), 41 + 1e-9);
  }
  EXPECT_EQ(completions, 1);
  EXPECT_GT(places.size(), 5);

  eyes.cancelLookTimers();
  EXPECT_EQ(runtime.timers().pendingCount(), 0);
}

TEST_F(Eyes, ATargetThatLeavesPlayIsWatchedForTwoMoreSeconds) {
  eyes.look({.lookAt = Ref<Node>(target), .totalTime = 9s, .onComplete = count});
  wait(1s);
  target.inactive = true;
  wait(1900ms);
  EXPECT_EQ(completions, 0);
  // The waits of 1900ms and 300ms end on either side of the two seconds. The look's own 9s must
  // not report a second time.
  wait(300ms);
  EXPECT_EQ(completions, 1);
  wait(9s);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace bw::test
