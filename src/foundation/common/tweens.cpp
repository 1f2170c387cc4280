/*
 * Turns TweenParams into tweens and files each one in a numbered slot of the node or of an
 * ancestor. One-shot helpers go through launchSingle, which fills in time, delay, ease and
 * callback; loops go through a Loop object, in which the end of one leg starts the next. Both
 * paths meet in launch, so slots, delays and `start` behave alike. The slot table is the shared
 * state through which cancelTrans and transActive later find a running tween.
 */
#include "foundation/common/tweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "foundation/common/geometry.h"
#include "platform/display/group.h"

namespace bw {
namespace {

constexpr Ms kDefaultTime = 500ms;
constexpr Ms kDefaultScaleTime = 300ms;
constexpr Ms kDefaultLegTime = 300ms;
constexpr Ms kRestoreScaleTime = 150ms;
constexpr double kRestoreSpeed = 10;

// Starts `def` on the node and in the slot of `params`.
void launch(const TweenParams& params, TweenDef def, Callback start = {}) {
  const bool isDelayed = def.delay > 0ms;
  // With a delay the tween itself calls `start` when the wait is over. Without one it is called
  // below, after the tween has been put in its slot, so a `start` that cancels the slot reaches
  // this tween.
  if (isDelayed) def.onStart = start;
  const Tween tween = params.obj->tweenTo(std::move(def));
  Node* keeper = objToStoreTrans(params.obj, params.parentLvl);
  // When the tree has fewer ancestors than parentLvl asks for, the tween still runs but is kept in
  // no slot.
  if (keeper && params.transIndex) keeper->transitions.put(*params.transIndex, tween);
  if (!isDelayed && start) start();
}

// Moves `func` and `start` out of `params`; launch afterwards reads only the node, the level and
// the slot from it.
void launchSingle(TweenParams& params, TweenDef targets, Ms defaultTime) {
  if (!params.obj) return;
  targets.time = params.dur.value_or(defaultTime);
  targets.delay = params.del;
  targets.ease = params.ease;
  targets.onComplete = std::move(params.func);
  launch(params, std::move(targets), std::move(params.start));
}

// A missing alpha counts as 0, so gradualAlpha without `v1` fades the node out.
double clampedAlpha(std::optional<double> alpha) {
  return inRange(alpha.value_or(0), 0, 1);
}

enum class Looped { alpha, x, y, rotation, scale };

// A chain of tweens in one slot. Only the running leg keeps it alive, so cancelling that ends the loop.
class Loop : public std::enable_shared_from_this<Loop> {
 public:
  Loop(Looped property, TweenParams params)
      : property_(property),
        params_(std::move(params)),
        v1_(params_.v1.value_or(0)),
        v2_(params_.v2.value_or(0)),
        inwards_(v1_ < v2_ ? 1 : -1) {}

  static void run(Looped property, TweenParams params) {
    if (params.obj) std::make_shared<Loop>(property, std::move(params))->startLeg();
  }

 private:
  void startLeg() {
    const double end = nextEnd();
    TweenDef leg = targetsAt(end);
    leg.time = legTime(end);
    // The delay and `start` are used up here, so the second and later legs begin at once and
    // without a callback.
    leg.delay = std::exchange(params_.del, 0ms);
    // The callback holds the shared pointer that keeps the loop alive between legs.
    // shared_from_this needs an object made by make_shared, so loops are created through run.
    leg.onComplete = [self = shared_from_this()] { self->endLeg(); };
    launch(params_, std::move(leg), std::exchange(params_.start, nullptr));
  }

  void endLeg() {
    ++legsDone_;
    const bool exits = params_.loopFunc && params_.loopFunc() == LoopStep::exitLoop;
    // Tested after loopFunc, since that call may remove the node. The loop then ends without
    // calling `func`.
    if (!params_.obj) return;
    if (isDamped() && legsDone_ % 2 == 0) {
      // With ends -10 and 10 and a `decr` of 4 they become -6 and 6 after two legs, -2 and 2 after
      // four, and 2 and -2 after six, where isSpent sees that they have crossed.
      v1_ += inwards_ * params_.decr;
      v2_ -= inwards_ * params_.decr;
    }
    if (exits || isSpent()) {
      finish();
    } else {
      startLeg();
    }
  }

  void finish() {
    const Node& obj = *params_.obj;
    if (property_ == Looped::x && params_.restoreToX) {
      // The time follows from the distance left: 50 units at the default speed of 10 take 500 ms.
      // The return uses the loop's slot, so it can be cancelled too, and `func` waits for it.
      const Ms time = setDuration({obj.x, 0}, {*params_.restoreToX, 0}, params_.spd.value_or(kRestoreSpeed));
      launch(params_, {.x = params_.restoreToX, .time = time, .onComplete = params_.func});
    } else if (property_ == Looped::scale && (params_.restoreToScaleX || params_.restoreToScaleY)) {
      // A scale without a restore value is held at its present size.
      launch(params_, {.xScale = params_.restoreToScaleX.value_or(obj.xScale),
                       .yScale = params_.restoreToScaleY.value_or(obj.yScale),
                       .time = kRestoreScaleTime,
                       .onComplete = params_.func});
    } else if (params_.func) {
      params_.func();
    }
  }

  bool isDamped() const { return property_ == Looped::rotation && params_.decr > 0; }

  bool isSpent() const {
    // A damped rotation ends by crossing alone; `times` is not looked at.
    if (isDamped()) return (v2_ - v1_) * inwards_ < 0;
    return params_.times && legsDone_ >= *params_.times;
  }

  double nextEnd() {
    // startValue is reset on reading, so it decides the first leg only. From then on the node
    // stands at or near one end, and the farther end is the other one.
    switch (std::exchange(params_.startValue, StartValue::farther)) {
      case StartValue::v1: return v1_;
      case StartValue::v2: return v2_;
      case StartValue::farther: break;
    }
    // With ends 0 and 100 and the node at 30, the distances are 30 and 70, so the first leg goes
    // to 100 and the next one to 0.
    return std::abs(v1_ - current()) > std::abs(v2_ - current()) ? v1_ : v2_;
  }

  Ms legTime(double end) const {
    if (params_.dur) return *params_.dur;
    const bool moves = property_ == Looped::x || property_ == Looped::y;
    // Measured from where the node is now, so a first leg that starts between the ends takes less
    // time at the same speed.
    return moves && params_.spd ? setDuration({current(), 0}, {end, 0}, *params_.spd) : kDefaultLegTime;
  }

  double current() const {
    const Node& obj = *params_.obj;
    switch (property_) {
      case Looped::alpha: return obj.alpha;
      case Looped::x: return obj.x;
      case Looped::y: return obj.y;
      case Looped::rotation: return obj.rotation;
      case Looped::scale: break;
    }
    // The x scale stands for both, although a leg sets both. Uneven scales are therefore judged by
    // x.
    return obj.xScale;
  }

  TweenDef targetsAt(double end) const {
    switch (property_) {
      case Looped::alpha: return {.alpha = end};
      case Looped::x: return {.x = end};
      case Looped::y: return {.y = end};
      case Looped::rotation: return {.rotation = end};
      case Looped::scale: break;
    }
    return {.xScale = end, .yScale = end};
  }

  Looped property_;
  // Must stay declared before v1_, v2_ and inwards_, whose initialisers read it or one another in
  // order of declaration.
  TweenParams params_;
  double v1_;
  double v2_;
  // The sign of the way from v1 to v2 at the start.
  int inwards_;
  long legsDone_ = 0;
};

}  // namespace

void gradualAlpha(TweenParams params) {
  launchSingle(params, {.alpha = clampedAlpha(params.v1)}, kDefaultTime);
}

void moveXY(TweenParams params) {
  // launchSingle tests the node as well, but the position is read before that.
  if (!params.obj) return;
  const Vec2 from = params.obj->position();
  // An absent coordinate counts as no distance here, while the tween gets the empty optional and
  // leaves that axis alone.
  const Vec2 to{params.x.value_or(from.x), params.y.value_or(from.y)};
  launchSingle(params, {.x = params.x, .y = params.y}, params.spd ? setDuration(from, to, *params.spd) : kDefaultTime);
}

void scaleObj(TweenParams params) {
  // `sc` overrides both single scales. With no scale at all nothing is started, and neither
  // `start` nor `func` runs.
  if (params.sc) params.xSc = params.ySc = params.sc;
  if (params.xSc || params.ySc) launchSingle(params, {.xScale = params.xSc, .yScale = params.ySc}, kDefaultScaleTime);
}

void rotateObj(TweenParams params) {
  launchSingle(params, {.rotation = params.v1}, kDefaultTime);
}

void alphaLoop(TweenParams params) {
  params.v1 = clampedAlpha(params.v1);
  params.v2 = clampedAlpha(params.v2);
  Loop::run(Looped::alpha, std::move(params));
}

void moveXLoop(TweenParams params) {
  Loop::run(Looped::x, std::move(params));
}

void moveYLoop(TweenParams params) {
  Loop::run(Looped::y, std::move(params));
}

void rotateLoop(TweenParams params) {
  Loop::run(Looped::rotation, std::move(params));
}

void scaleLoop(TweenParams params) {
  Loop::run(Looped::scale, std::move(params));
}

void rotateInfinitely(TweenParams params) {
  if (!params.obj) return;
  // The target is relative to the present rotation, so the angle keeps growing or shrinking by 360
  // with each turn.
  TweenDef turn{.rotation = params.obj->rotation + (params.dir == TurnDir::incr ? 360 : -360),
                .time = params.dur.value_or(kDefaultTime),
                .delay = std::exchange(params.del, 0ms)};
  // The copy is captured after the delay was taken out, so only the first turn waits. A node
  // removed in the meantime ends the chain at the test above.
  turn.onComplete = [params] { rotateInfinitely(params); };
  launch(params, std::move(turn));
}

void cancelTrans(const Ref<Node>& obj, TransIndex slot) {
  if (obj) obj->transitions.cancel(slot);
}

void cancelAllTrans(const Ref<Node>& obj) {
  if (obj) obj->transitions.cancelAll();
}

bool transActive(const Ref<Node>& obj, TransIndex slot) {
  return obj && obj->transitions.isActive(slot);
}

Node* objToStoreTrans(const Ref<Node>& obj, int parentLvl) {
  Node* keeper = obj.get();
  for (int level = 0; keeper && level < parentLvl; ++level) keeper = keeper->parent();
  return keeper;
}

Ms setDuration(Vec2 from, Vec2 to, double speed) {
  // From (0, 0) to (30, 40) is 50 units, which at speed 10 takes 500 ms. A speed of zero or less
  // gives no time instead of a division by zero.
  return speed > 0 ? Ms(findDistanceXY(from, to) * 100 / speed) : 0ms;
}

}  // namespace bw
