/*
 * Runs a look as a chain of timed aims. look() hands a request to schedule(), whose timer calls
 * step(); step() finds the target, passes its bearing to the subclass's aim() and schedules itself
 * again as a recall. A second timer, end_, limits the whole look, and end() then falls back to
 * random looking unless the request freezes. A new request cancels both timers, while a recall
 * must leave end_ running.
 */
#include "foundation/common/gaze.h"

#include <cmath>
#include <utility>

#include "foundation/common/measures.h"
#include "foundation/common/tweens.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Ms kFollowPeriod = 60ms;
constexpr Ms kQuickPeriod = 100ms;
constexpr Ms kLastLookTime = 2000ms;
constexpr Ms kPauseAfterSingleAim = 2000ms;
constexpr Ms kTiltTime = 150ms;

const Node* nodeOf(const LookTarget& target) {
  const auto* node = std::get_if<Ref<Node>>(&target);
  return node ? node->get() : nullptr;
}

bool isOutOfPlay(const LookTarget& target) {
  const auto* lookable = dynamic_cast<const Lookable*>(nodeOf(target));
  return lookable && lookable->isOutOfPlay();
}

}  // namespace

Gaze::Gaze(Node& owner, double minDistForEdge, TiltingHead head)
    : owner_(owner), minDistForEdge_(minDistForEdge), head_(std::move(head)) {}

Gaze::~Gaze() {
  // The subclass is already destroyed here, so its override cannot run.
  Gaze::cancelLookTimers();
}

void Gaze::look(LookRequest request) {
  schedule({.request = std::move(request)});
}

void Gaze::cancelLookTimers() {
  nextAim_.cancel();
  end_.cancel();
}

void Gaze::schedule(Look look) {
  // The replacement drops the other options, such as `findTarget` and `freezeOnComplete`. Without
  // the `inactivityHandled` mark each recall would be replaced again, restarting the time limit,
  // and the look would never end.
  if (!look.inactivityHandled && isOutOfPlay(look.request.lookAt)) {
    look = {
        .request = {.lookAt = look.request.lookAt, .totalTime = kLastLookTime, .onComplete = look.request.onComplete},
        .inactivityHandled = true};
  }
  if (!look.isRecall) cancelLookTimers();
  nextAim_ = owner_.after(look.request.del, [this, look] { step(look); });
}

void Gaze::step(Look look) {
  if (!frame()) return;
  LookRequest& request = look.request;
  const LookTarget target = request.findTarget ? request.findTarget() : request.lookAt;
  aim(bearingOf(target));
  // A single aim completes at once; its `totalTime` is only the pause before random looking
  // resumes.
  if (request.singleCall) return end(request, request.totalTime.value_or(kPauseAfterSingleAim));

  // Armed by the first aim alone, so `totalTime` does not include the initial delay.
  if (!look.isRecall && request.totalTime) {
    end_ = owner_.after(*request.totalTime, [this, request] { end(request, 1ms); });
  }
  if (nodeOf(target)) {
    request.del = kFollowPeriod;
  } else {
    request.del = request.quickMove ? kQuickPeriod : Ms(owner_.runtime().random().between(500, 2500));
  }
  look.isRecall = true;
  schedule(std::move(look));
}

void Gaze::end(const LookRequest& request, Ms pause) {
  cancelLookTimers();
  // Comes before the callback, so that a look started by `onComplete` replaces the random one and
  // not the other way round.
  if (!request.freezeOnComplete) look({.del = pause});
  if (request.onComplete) request.onComplete();
}

Bearing Gaze::bearingOf(const LookTarget& target) {
  if (const Node* node = nodeOf(target)) return angleBetweenPoints(positionInFrame(*node), viewpoint());
  if (const auto* point = std::get_if<Vec2>(&target)) return angleBetweenPoints(*point, viewpoint());
  if (const auto* direction = std::get_if<LookDirection>(&target)) {
    return {direction->angle, direction->dist.value_or(minDistForEdge_)};
  }
  Random& random = owner_.runtime().random();
  const double angle = random.between(1, 359);
  // With an edge distance of 300, two looks in three land between 60 and 270.
  return {angle, random.oneIn(3) ? minDistForEdge_ : minDistForEdge_ * random.between(2, 9) / 10};
}

// Measured with the head upright, or its own tilt would move the target and it would never settle.
Vec2 Gaze::positionInFrame(const Node& target) const {
  const double tilt = head_.node ? std::exchange(head_.node->rotation, 0) : 0;
  const Vec2 position = XYLocalToGroup(target, *frame());
  if (head_.node) head_.node->rotation = tilt;
  return position;
}

Vec2 Gaze::lookPoint(Bearing target, Vec2 centre, double radius) const {
  // At half the edge distance and a radius of 9, the reach is 1 + 0.5 * 8 = 5.
  const double reach =
      target.dist >= minDistForEdge_ ? radius : twoDistMatch(target.dist, 0, minDistForEdge_, 1, radius);
  return pointInCircle(centre, reach, target.angle);
}

void Gaze::tiltHead(Vec2 offset, double radius) {
  if (!head_.node || transActive(head_.node, head_.rotTransIndex)) return;
  // With a radius and a `maxLookRot` of 10, an offset of (3, -5) gives 5 degrees, turned to -5
  // because the look goes up. At (3, 0) the last factor is 0.4, which leaves -2.
  double tilt = twoDistMatch(offset.x, -0.6 * radius, 0.6 * radius, -head_.maxLookRot, head_.maxLookRot);
  if (offset.y <= 0) tilt = -tilt;
  tilt *= twoDistMatch(std::abs(offset.y), 0, radius / 2, 0.4, 1);
  rotateObj({.obj = head_.node, .v1 = tilt, .dur = kTiltTime, .transIndex = head_.rotTransIndex});
}

}  // namespace bw
