#pragma once

#include <functional>
#include <optional>

#include "platform/display/node.h"

namespace bw {

// The usual slots. An owner that numbers its slots differently names its own.
inline constexpr TransIndex kMoveTransIndex{1};
inline constexpr TransIndex kMoveXTransIndex{2};
inline constexpr TransIndex kMoveYTransIndex{3};
inline constexpr TransIndex kScTransIndex{4};
inline constexpr TransIndex kScXTransIndex{5};
inline constexpr TransIndex kScYTransIndex{6};
inline constexpr TransIndex kRotTransIndex{7};
inline constexpr TransIndex kAlphaTransIndex{8};
inline constexpr TransIndex kCust1TransIndex{9};
inline constexpr TransIndex kCust2TransIndex{10};
inline constexpr TransIndex kCust3TransIndex{11};
inline constexpr TransIndex kCust4TransIndex{12};

// Where the first leg of a loop goes. Of two ends equally far, v2 counts as the farther.
enum class StartValue { farther, v1, v2 };
// `incr` is clockwise.
enum class TurnDir { decr, incr };
enum class LoopStep { goOn, exitLoop };

// What every helper below takes. The order is: what, where to, when, which slot, how it loops, callbacks.
struct TweenParams {
  // A reference, a pointer or a Ref. With a removed node nothing happens.
  Ref<Node> obj;

  // The target alpha or rotation; for a loop, its two ends.
  std::optional<double> v1, v2;
  // An absent coordinate or scale is left alone. `sc` stands for both scales.
  std::optional<double> x, y, sc, xSc, ySc;

  // Of one leg for a loop, and of one turn for rotateInfinitely.
  std::optional<Ms> dur;
  // Units per 100 ms, for a move without `dur`.
  std::optional<double> spd;
  // Before the tween, or a loop's first leg.
  Ms del{};
  // Of a single tween. Every leg of a loop is linear.
  Ease ease = Ease::linear;

  // The tween replaces the one in this slot. Without a slot no cancel reaches it.
  std::optional<TransIndex> transIndex;
  // The slot is that of this ancestor, 1 being the parent.
  int parentLvl = 0;

  // The number of legs, each from one end to the other; endless when absent.
  std::optional<int> times;
  StartValue startValue = StartValue::farther;
  // rotateLoop: after every second leg each end moves this far inwards, until they cross.
  double decr = 0;
  TurnDir dir = TurnDir::decr;
  // Where moveXLoop and scaleLoop return to after their last leg.
  std::optional<double> restoreToX, restoreToScaleX, restoreToScaleY;

  // Runs before the helper returns, or when the delay is over.
  Callback start;
  // Runs after every leg.
  std::function<LoopStep()> loopFunc;
  // Runs at the end, when the slot is free again; never for a tween that was replaced or cancelled.
  Callback func;
};

// Without `dur` these take 500 ms, and scaleObj 300 ms.
void gradualAlpha(TweenParams params);
void moveXY(TweenParams params);
void scaleObj(TweenParams params);
void rotateObj(TweenParams params);

// Back and forth between v1 and v2, 300 ms a leg unless told otherwise.
void alphaLoop(TweenParams params);
void moveXLoop(TweenParams params);
void moveYLoop(TweenParams params);
void rotateLoop(TweenParams params);
void scaleLoop(TweenParams params);
// Turns until it is cancelled, and calls neither `start` nor `func`.
void rotateInfinitely(TweenParams params);

// Each of these takes a removed or absent node too.
void cancelTrans(const Ref<Node>& obj, TransIndex slot);
void cancelAllTrans(const Ref<Node>& obj);
bool transActive(const Ref<Node>& obj, TransIndex slot);
// The node itself or that ancestor; null when there is none.
Node* objToStoreTrans(const Ref<Node>& obj, int parentLvl);

// The time that the straight way takes at `speed` units per 100 ms.
Ms setDuration(Vec2 from, Vec2 to, double speed);

}  // namespace bw
