/*
 * Starts tween helpers on one node, lets simulated time pass, and checks where the node stands and
 * which callbacks have run. The callbacks write to a call counter and a list of leg ends in the
 * fixture. Waits are matched to the durations, so changing one means reworking the other.
 */
#include "foundation/common/tweens.h"

#include <gmock/gmock.h>

#include "support/runtime_fixture.h"

namespace bw::test {
namespace {

using ::testing::ElementsAre;

class TweenHelpers : public RuntimeTest {
 protected:
  // Notes where each leg ends.
  std::function<LoopStep()> note(const double& value) {
    // The reference is captured, not the number, so each call reads the property as it is then;
    // the argument must outlive the loop.
    return [this, &value] {
      ends.push_back(value);
      return LoopStep::goOn;
    };
  }

  static constexpr TransIndex kSlot{20};
  Group& parent = stage.add();
  Group& obj = parent.add();
  std::vector<double> ends;
  int calls = 0;
  Callback count = [this] { ++calls; };
};

TEST_F(TweenHelpers, ASlotHoldsOneTweenAndIsFreeForItsSuccessor) {
  moveXY({.obj = obj, .x = 100, .dur = 200ms, .transIndex = kSlot, .func = count});
  wait(100ms);
  const auto next = [this] {
    EXPECT_FALSE(transActive(obj, kSlot));
    scaleObj({.obj = obj, .ySc = 3, .transIndex = kSlot});
  };
  moveXY({.obj = obj, .y = 30, .spd = 10, .transIndex = kSlot, .func = next});
  // With no target scale this call must leave the slot alone: the move to y = 30 still arrives and
  // runs next.
  scaleObj({.obj = obj, .transIndex = kSlot});
  wait(300ms);
  // Half of the 200 ms move to 100 had passed when its successor took the slot, so x stays at 50
  // and count never runs.
  EXPECT_NEAR(obj.x, 50, 1e-9);
  EXPECT_EQ(obj.y, 30);
  wait(300ms);
  EXPECT_EQ((Vec2{obj.xScale, obj.yScale}), (Vec2{1, 3}));
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenHelpers, StartRunsAtOnceOrAfterTheDelayAndOnlyOnce) {
  gradualAlpha({.obj = obj, .v1 = 0, .start = count});
  EXPECT_EQ(calls, 1);
  moveYLoop({.obj = obj, .v1 = 0, .v2 = 9, .dur = 100ms, .del = 200ms, .start = count, .loopFunc = note(obj.y)});
  tick(5);
  EXPECT_EQ(calls, 1);
  // Fifteen ticks in all cover the 200 ms delay and three 100 ms legs, but not a fourth.
  tick(10);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(ends, ElementsAre(9, 0, 9));
}

TEST_F(TweenHelpers, TimesCountsLegs) {
  struct Case {
    int times;
    StartValue first;
    std::vector<double> ends;
  };
  // From x = 0, -8 is farther than 4, so the first case goes there; a count of 0 still runs one
  // leg.
  for (const Case& c :
       {Case{0, StartValue::farther, {-8}}, Case{2, StartValue::v2, {4, -8}}, Case{3, StartValue::v1, {-8, 4, -8}}}) {
    obj.x = 0;
    ends.clear();
    calls = 0;
    moveXLoop({.obj = obj,
               .v1 = -8,
               .v2 = 4,
               .times = c.times,
               .startValue = c.first,
               .loopFunc = note(obj.x),
               .func = count});
    wait(2s);
    EXPECT_EQ(ends, c.ends);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(TweenHelpers, LoopsReturnHomeBeforeTheyReport) {
  moveXLoop({.obj = obj, .v1 = 0, .v2 = 20, .dur = 100ms, .times = 1, .restoreToX = 0, .func = count});
  scaleLoop({.obj = obj, .v1 = 1, .v2 = 2, .dur = 100ms, .times = 1, .restoreToScaleX = 1, .func = count});
  wait(200ms);
  EXPECT_NEAR(obj.x, 10, 1e-9);
  EXPECT_EQ(calls, 0);
  wait(100ms);
  // Only the x scale was given a home, so the y scale stays at 2.
  EXPECT_THAT((std::array{obj.x, obj.xScale, obj.yScale}), ElementsAre(0, 1, 2));
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenHelpers, ADampedSwingEndsWhenItsEndsCross) {
  rotateLoop({.obj = obj, .v1 = -10, .v2 = 10, .times = 1, .decr = 2, .loopFunc = note(obj.rotation), .func = count});
  wait(10s);
  // Both ends move in by 2 after each pair of legs, whatever times says. After 0, 0 they would
  // pass each other, which ends the loop.
  EXPECT_THAT(ends, ElementsAre(10, -10, 8, -8, 6, -6, 4, -4, 2, -2, 0, 0));
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenHelpers, EndlessLoopsEndByTheirCallbackTheirKeeperOrTheirNode) {
  int legs = 0;
  const auto poll = [&legs] { return ++legs == 3 ? LoopStep::exitLoop : LoopStep::goOn; };
  alphaLoop({.obj = obj, .v1 = 1, .v2 = 1, .dur = 50ms, .loopFunc = poll, .func = count});
  // With parentLvl the tween is not found in the node's own slot, and cancelling the parent's
  // tweens stops it. The 100 ms delay leaves time for three turns in 400 ms, and the angle adds up
  // to 1080 instead of wrapping.
  rotateInfinitely({.obj = obj, .dur = 100ms, .del = 100ms, .transIndex = kSlot, .parentLvl = 1, .dir = TurnDir::incr});
  wait(400ms);
  EXPECT_EQ(legs, 3);
  EXPECT_FALSE(transActive(obj, kSlot));
  cancelAllTrans(parent);
  wait(400ms);
  EXPECT_EQ(obj.rotation, 3 * 360);

  const auto vanish = [this] {
    obj.remove();
    return LoopStep::exitLoop;
  };
  scaleLoop({.obj = obj, .v1 = 1, .v2 = 2, .loopFunc = vanish, .func = count});
  wait(1s);
  // The count is still the one from the alpha loop: a loop whose node is removed in its own
  // callback does not report.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(runtime.tweens().runningCount(), 0);
}

}  // namespace
}  // namespace bw::test
