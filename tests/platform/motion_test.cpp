/*
 * Checks timers, tweens and easing curves against the runtime's own clock, which moves only as the
 * tests tick it. The expected values rest on a tick of a thirtieth of a second, so 100ms is three
 * ticks and 200ms is six. Timers and tweens belong to a node and end with it.
 */
#include <gmock/gmock.h>

#include "support/runtime_fixture.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using Motion = test::RuntimeTest;

// Both timers fall due in tick 3, where the 70ms one goes first although it was started second.
// The nested one has no delay but still waits for tick 4.
TEST_F(Motion, TimersFireInOrderOfTheirTimeAndNeverInTheTickThatStartedThem) {
  std::vector<std::string> fired;
  stage.after(100ms, [&] { fired.push_back(concat("late@", runtime.clock().ticks())); });
  stage.after(70ms, [&] {
    fired.push_back(concat("early@", runtime.clock().ticks()));
    stage.after(0ms, [&] { fired.push_back(concat("nested@", runtime.clock().ticks())); });
  });
  tick(5);
  EXPECT_THAT(fired, ElementsAre("early@3", "late@3", "nested@4"));
}

// A tick is longer than 10ms, so the timer fires several times in one tick to reach 100 in a
// second.
TEST_F(Motion, FastTimerKeepsItsRateAndStopsWhenItCancelsItself) {
  int count = 0;
  stage.myTimer = stage.every(10ms, [&] {
    if (++count == 105) stage.myTimer.cancel();
  });
  wait(1s);
  EXPECT_EQ(count, 100);
  wait(1s);
  EXPECT_EQ(count, 105);
}

// Two ticks before the pause and three after make 5/6 of 200ms, hence x at 50 of 60. The sixth
// tick ends both.
TEST_F(Motion, PausedTimerAndTweenEndLaterByThePause) {
  Group& node = stage.add();
  Timer timer = node.after(200ms, [] {});
  Tween tween = node.tweenTo({.x = 60, .time = 200ms});
  tick(2);
  timer.pause();
  tween.pause();
  wait(1s);
  timer.resume();
  tween.resume();
  tick(3);
  EXPECT_TRUE(timer.isPending());
  EXPECT_NEAR(node.x, 50, 1e-6);
  tick();
  EXPECT_FALSE(timer.isPending());
  EXPECT_FALSE(tween.isRunning());
}

// The delay is over at tick 3, after x was set to 100. At tick 6 the tween is halfway from 100 to
// 200; a start read at once would give 100.
TEST_F(Motion, TweenReadsItsStartWhenTheDelayEnds) {
  Group& node = stage.add();
  node.tweenTo({.x = 200, .time = 200ms, .delay = 100ms});
  tick(2);
  node.x = 100;
  tick(4);
  EXPECT_NEAR(node.x, 150, 1e-6);
}

// The handle is declared first so that the callback can reach it; onStart runs in a tick, after
// the assignment.
TEST_F(Motion, StartCallbackFiresForATweenShorterThanATickAndMayCancelIt) {
  Group& node = stage.add();
  Tween tween;
  tween = node.tweenTo({.x = 9, .time = 1ms, .onStart = [&] { tween.cancel(); }, .onComplete = [] { ADD_FAILURE(); }});
  tick(2);
  EXPECT_EQ(node.x, 0);
}

// The start is 10 + 60 = 70, applied at once, and halfway home is 40.
TEST_F(Motion, FromWithDeltaComesHomeAndPassesItsMilestoneOnce) {
  Group& node = stage.add();
  node.x = 10;
  std::vector<double> seen;
  runtime.tweens().from(node,
                        {.x = 60, .delta = true, .time = 200ms, .onFrac = {0.5, [&] { seen.push_back(node.x); }}});
  EXPECT_EQ(node.x, 70);
  wait(300ms);
  EXPECT_THAT(seen, ElementsAre(::testing::DoubleNear(40, 1e-6)));
  EXPECT_EQ(node.x, 10);
}

// The second tween is due in the same tick and must not complete either. Removing twice does no
// harm, and the removed nodes can still be called while the callback runs, but nothing started on
// them lives.
TEST_F(Motion, WhatANodeOwnsEndsWithItEvenFromInsideItsOwnCallback) {
  Group& parent = stage.add();
  Group& child = parent.add();
  const Ref<Group> ref = child;
  child.tweenTo({.x = 1, .time = 1ms, .onComplete = [&] {
                   parent.remove();
                   parent.remove();
                   EXPECT_FALSE(ref);
                   child.after(1ms, [] { ADD_FAILURE(); });
                   EXPECT_FALSE(parent.add().isLive());
                 }});
  child.tweenTo({.y = 1, .time = 1ms, .onComplete = [] { ADD_FAILURE(); }});
  child.addRuntimeListener([] { ADD_FAILURE(); });
  tick(3);
  EXPECT_EQ(runtime.timers().pendingCount() + runtime.tweens().runningCount(), 0);
}

TEST(Easing, CurvesPassThroughKnownPoints) {
  const struct {
    Ease ease;
    double t, expected;
  } cases[] = {{Ease::inQuad, 0.5, 0.25},       {Ease::outCubic, 0.5, 0.875},      {Ease::inOutSine, 0.25, 0.14645},
               {Ease::outExpo, 0.1, 0.5},       {Ease::outElastic, 0.15, 1.35355}, {Ease::inBack, 0.5, -0.0877},
               {Ease::outBounce, 0.5, 0.76563}, {Ease::inOutBack, 0.25, -0.09968}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(eased(ease, t), expected, 1e-4) << static_cast<int>(ease);
}

}  // namespace
}  // namespace bw
