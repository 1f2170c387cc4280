/*
 * Carries out the aims of Gaze by moving irises within their eye whites. Gaze calls aim() with a
 * bearing, and each iris turns it into a goal around its own neutral point, keeps the goal between
 * its lid limits and jumps or glides there. The first iris supplies the frame and the viewpoint,
 * so one bearing serves all of them.
 */
#include "foundation/common/eye_look.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/tweens.h"
#include "platform/display/group.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr TransIndex kIrisMove{1};
// Less than the 60 ms between aims at a node, so a glide can end before the next aim.
constexpr Ms kIrisMoveTime = 50ms;
// Shorter ways are jumped.
constexpr double kLongestJump = 15;

}  // namespace

EyeLook::EyeLook(Node& eyeGroup, const EyesDef& def) : Gaze(eyeGroup, def.minDistForEdge, def.headToRotate) {
  for (const IrisDef& entry : def.irises) {
    if (!entry.iris) continue;
    irises_.push_back({.node = entry.iris, .neutral = entry.iris->position()});
    irises_.back().update({.radius = entry.whiteRadius});
  }
}

// Gaze calls this for each new request but not for its own repeats, so a glide outlives a repeated
// aim.
void EyeLook::cancelLookTimers() {
  for (const Iris& iris : irises_) cancelTrans(iris.node, kIrisMove);
  Gaze::cancelLookTimers();
}

void EyeLook::updateIrisProperties(const IrisProperties& props, const Node* only) {
  for (Iris& iris : irises_) {
    if (iris.node && (!only || iris.node == only)) iris.update(props);
  }
}

// Null makes step() stop before it asks viewpoint(), which reads the first iris without a check.
const Node* EyeLook::frame() const {
  return irises_.empty() || !irises_.front().node ? nullptr : irises_.front().node->parent();
}

void EyeLook::aim(Bearing target) {
  for (Iris& iris : irises_) {
    if (!iris.node) continue;
    Vec2 goal = lookPoint(target, iris.neutral, iris.travel);
    goal.y = iris.limited(goal.y);
    iris.moveTo(goal);
    if (&iris == &irises_.front()) tiltHead(goal - iris.neutral, iris.travel);
  }
}

double EyeLook::Iris::limited(double y) const {
  if (maxY && y > *maxY) return *maxY;
  return minY && y < *minY ? *minY : y;
}

void EyeLook::Iris::update(const IrisProperties& props) {
  if (props.radius) {
    travel = *props.radius - node->width() / 2;
    if (travel <= 0) node->runtime().log().console("WARNING: iris.whiteRadius is too small");
    // A white radius of 20 and an iris 24 wide leave a travel of 8. A negative travel would send
    // the iris away from its target.
    travel = std::max(travel, 1.0);
  }
  neutral = {props.neutralX.value_or(neutral.x), props.neutralY.value_or(neutral.y)};
  if (props.minY || props.minYApplyNil) minY = props.minY;
  if (props.maxY || props.maxYApplyNil) maxY = props.maxY;

  // A glide goes on under new limits unless they exclude its end.
  if (lookTargetY && limited(*lookTargetY) != *lookTargetY) {
    cancelTrans(node, kIrisMove);
    lookTargetY.reset();
  }
  node->y = limited(node->y);
}

void EyeLook::Iris::moveTo(Vec2 goal) {
  // A goal that comes during a glide is dropped; a later aim brings a fresh one.
  if (transActive(node, kIrisMove)) return;
  lookTargetY.reset();
  if (std::abs(goal.x - node->x) <= kLongestJump && std::abs(goal.y - node->y) <= kLongestJump) {
    return node->setPosition(goal);
  }
  lookTargetY = goal.y;
  moveXY({.obj = node, .x = goal.x, .y = goal.y, .dur = kIrisMoveTime, .transIndex = kIrisMove});
}

}  // namespace bw
