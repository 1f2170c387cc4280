/*
 * Lets a finger drag a node in two ways: onTouchDrag pulls its body by a touch joint, while
 * onTouchDragSimple sets its position directly. Both take the input focus when a touch begins and
 * remember the finger's id, so that moves and releases of other fingers have no effect. A joint
 * drag goes from grab through pull to letGo, a simple one through follow, and forceStopTouch cuts
 * either short. The hooks touchBegan, touchMoved and touchEnd are called along the way.
 */
#include "foundation/common/dragging.h"

#include <algorithm>

#include "foundation/common/bodies.h"
#include "foundation/common/geometry.h"
#include "foundation/common/measures.h"
#include "foundation/common/tweens.h"
#include "platform/display/group.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Ms kGrabTurnTime = 250ms;

// Scale and rotation are left out, as they are for bodies. So is the stage.
Vec2 sumOfAncestors(const Node& node) {
  Vec2 sum;
  for (const Group* group = node.parent(); group && group->parent(); group = group->parent()) {
    sum = sum + group->position();
  }
  return sum;
}

// The upper limit is applied last and wins if the two cross: 5 with min 8 and max 6 gives 6.
double limited(double value, std::optional<double> min, std::optional<double> max) {
  if (min) value = std::max(value, *min);
  return max ? std::min(value, *max) : value;
}

void halt(Body& body) {
  body.setLinearVelocity({});
  body.setAngularVelocity(0);
}

}  // namespace

bool Draggable::onTouchDrag(const TouchEvent& event, const PhysicsDrag& drag) {
  if (!dragged_.isLive()) return false;
  if (event.phase == TouchPhase::began) return grab(event, drag);
  if (!isHeldBy(event)) return true;
  if (event.isRelease()) {
    letGo();
  } else {
    pull({event.x + drag.eventOffX, event.y}, drag.axis);
  }
  return true;
}

bool Draggable::grab(const TouchEvent& event, const PhysicsDrag& drag) {
  const Vec2 finger{event.x, event.y};
  // A touch that begins outside the node while it is held ends the running drag and does not start
  // a new one.
  if (isFocus_ && !pointInObjBounds(finger, dragged_)) {
    forceStopTouch();
    return false;
  }
  // Asked while the joint is still there: a refused second finger must not spoil the first one's drag.
  if (!touchBeganCondition()) return false;
  if (tempJoint_) tempJoint_->remove();

  touchBegan(finger);
  // The touchBegan hook may have removed the node, and everything below needs it.
  if (!dragged_.isLive()) return true;
  takeFocus(event.id);
  if (drag.keepTransitions) {
    // Only the tweens that would move the node against the joint have to stop here.
    for (const TransIndex slot : {dragSlots.move, dragSlots.moveX, dragSlots.moveY}) cancelTrans(dragged_, slot);
  } else {
    cancelAllTrans(dragged_);
  }
  if (Body* body = dragged_.body()) {
    body->setActive(true);
    halt(*body);
    attachJoint(*body, finger, drag);
    // Comes after the tweens were cancelled, or the turn it starts would be cancelled with them.
    turnUpright(*body);
  }
  return true;
}

void Draggable::attachJoint(Body& body, Vec2 finger, const PhysicsDrag& drag) {
  parentsOffset_ = sumOfAncestors(dragged_);
  const Vec2 anchor = finger - parentsOffset_;
  // Holds the coordinate that pull keeps fixed. With ancestors at (100, 50), touch offsets (0,
  // -10) and a grab at (300, 200), the line is (200, 140); a finger at (350, 260) on the x axis
  // then sets the target to (250, 140).
  dragLine_ = anchor + Vec2{touchOffsetX, touchOffsetY};
  tempJoint_ =
      dragged_.runtime().physics().addTouchJoint(body, {.anchor = anchor,
                                                        .maxForce = drag.maxForce ? drag.maxForce : touchJointMaxForce,
                                                        .dampingRatio = drag.dampingRatio,
                                                        .frequency = drag.frequency});
}

void Draggable::turnUpright(Body& body) {
  const BodyDescription* description = bodyDescription(dragged_);
  const bool isSquare = customGrabRotType == GrabRotation::square;
  // A body without a description stays free to rotate unless the grab rotation is square.
  const bool isFixed = isSquare || (description && description->fixRotTouched);
  body.setFixedRotation(isFixed);
  if (!isFixed) return;
  const double goal = closestRot(dragged_.rotation, isSquare ? 90 : 360);
  rotateObj({.obj = dragged_, .v1 = goal, .dur = kGrabTurnTime, .transIndex = dragSlots.rot});
}

void Draggable::pull(Vec2 finger, Axis axis) {
  const Vec2 target = finger - parentsOffset_;
  if (tempJoint_) tempJoint_->setTarget(axis == Axis::x ? Vec2{target.x, dragLine_.y} : Vec2{dragLine_.x, target.y});
  touchMoved(finger);
}

// The body keeps its velocity, so a quick release throws it.
void Draggable::letGo() {
  dropFocus();
  if (tempJoint_) tempJoint_->remove();
  // Undoes the rotation setting that turnUpright made for the time of the drag.
  if (const BodyDescription* description = bodyDescription(dragged_)) {
    dragged_.body()->setFixedRotation(description->fixRot);
  }
  touchEnd({});
}

bool Draggable::onTouchDragSimple(const TouchEvent& event, const PositionDrag& drag) {
  const Vec2 finger{event.x, event.y};
  if (event.phase == TouchPhase::began) {
    touchBegan(finger);
    takeFocus(event.id);
    cancelAllTrans(dragged_);
    // Keeps the node from jumping to the finger: a node at x 100 grabbed at 130 stores 30, and a
    // finger at 180 then puts it at 150.
    grabOffset_ = finger - dragged_.position();
    dragMove_ = {};
  } else if (isHeldBy(event) && event.isRelease()) {
    dropFocus();
    touchEnd({});
  } else if (isHeldBy(event)) {
    follow(finger, drag);
    touchMoved(finger);
  }
  return true;
}

void Draggable::follow(Vec2 finger, const PositionDrag& drag) {
  const Vec2 before = dragged_.position();
  if (drag.axis == Axis::x) {
    dragged_.x = limited(finger.x - grabOffset_.x, drag.xMin, drag.xMax);
  } else {
    dragged_.y = limited(finger.y - grabOffset_.y, drag.yMin, drag.yMax);
  }
  // Measured after the limits, so it is the distance really moved: from 100 towards 150 with
  // `xMax` 140 gives 40.
  dragMove_ = dragged_.position() - before;
}

void Draggable::forceStopTouch(bool callTouchEnd) {
  if (!dragged_.isLive() || !isFocus_) return;
  if (tempJoint_) {
    tempJoint_->remove();
    // Unlike letGo, a forced stop leaves no velocity behind, so the body is not thrown.
    if (Body* body = dragged_.body()) halt(*body);
  }
  // Dropped before the hook runs, so a forceStopTouch called from touchEnd returns at once instead
  // of recursing.
  dropFocus();
  if (callTouchEnd) touchEnd({.fromForceStop = true});
}

void Draggable::takeFocus(TouchId finger) {
  dragged_.runtime().input().setFocus(dragged_, finger);
  isFocus_ = true;
  holder_ = finger;
}

bool Draggable::isHeldBy(const TouchEvent& event) const {
  return isFocus_ && event.id == holder_;
}

void Draggable::dropFocus() {
  dragged_.runtime().input().releaseFocus(dragged_);
  isFocus_ = false;
}

}  // namespace bw
