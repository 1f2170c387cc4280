#pragma once

#include <optional>

#include "platform/display/node.h"

namespace bw {

class TouchJoint;

// `square` turns a grabbed node to the nearest quarter turn.
enum class GrabRotation { none, square };

struct TouchEnd {
  bool fromForceStop = false;
};

// A drag that pulls the node's body after the finger.
struct PhysicsDrag {
  Axis axis = Axis::x;
  // Only the three move slots are cancelled at the grab, instead of all.
  bool keepTransitions = false;
  std::optional<double> maxForce, dampingRatio, frequency;
  // Added to the finger's x while it moves, to make up for the camera's travel.
  double eventOffX = 0;
};

// A drag that puts the node under the finger. Of crossed limits the upper one wins.
struct PositionDrag {
  Axis axis = Axis::x;
  std::optional<double> xMin, xMax, yMin, yMax;
};

// The base of a node that a finger can drag. Its touch handler returns the result of one of the two drags, and it
// overrides the hooks it needs:
//
//   touch.listen([this](const TouchEvent& event) { return onTouchDrag(event, {.dampingRatio = 1}); });
class Draggable {
 public:
  // The slots that a physics drag uses, for an owner that numbers them in its own way.
  struct Slots {
    TransIndex move{1};
    TransIndex moveX{2};
    TransIndex moveY{3};
    TransIndex rot{7};
  };

  explicit Draggable(Node& node) : dragged_(node) {}
  virtual ~Draggable() = default;

  // False when the grab is refused, so that the touch goes on to the nodes below.
  bool onTouchDrag(const TouchEvent& event, const PhysicsDrag& drag = {});
  // Always takes the touch.
  bool onTouchDragSimple(const TouchEvent& event, const PositionDrag& drag = {});
  // Ends a running drag from outside and stops the body. Its fixed rotation stays as it is.
  void forceStopTouch(bool callTouchEnd = false);

  bool isFocus() const { return isFocus_; }
  // Null unless a physics drag is running.
  TouchJoint* tempJoint() const { return tempJoint_.get(); }
  // The last step of a position drag.
  double dragMoveX() const { return dragMove_.x; }
  double dragMoveY() const { return dragMove_.y; }

  // Asked before a physics drag only.
  virtual bool touchBeganCondition() { return true; }
  // Runs before the node counts as held, and again when a second finger takes over. Points are in content units.
  virtual void touchBegan(Vec2 /*finger*/) {}
  virtual void touchMoved(Vec2 /*finger*/) {}
  virtual void touchEnd(TouchEnd /*end*/) {}

  // Used when the drag gives no `maxForce`.
  std::optional<double> touchJointMaxForce;
  // Shifts the line that a physics drag keeps to. touchBegan may set it.
  double touchOffsetX = 0;
  double touchOffsetY = 0;
  GrabRotation customGrabRotType = GrabRotation::none;
  Slots dragSlots;

 private:
  bool grab(const TouchEvent& event, const PhysicsDrag& drag);
  void attachJoint(Body& body, Vec2 finger, const PhysicsDrag& drag);
  void turnUpright(Body& body);
  void pull(Vec2 finger, Axis axis);
  void letGo();
  void follow(Vec2 finger, const PositionDrag& drag);
  void takeFocus(TouchId finger);
  bool isHeldBy(const TouchEvent& event) const;
  void dropFocus();

  Node& dragged_;
  bool isFocus_ = false;
  // Once a second finger has taken over, the first one is only a touch like any other.
  TouchId holder_ = 0;
  Ref<TouchJoint> tempJoint_;
  // The sum of the ancestors' positions at the grab.
  Vec2 parentsOffset_;
  // The joint's target keeps the coordinate of this point that lies across the axis.
  Vec2 dragLine_;
  // From the node to the finger.
  Vec2 grabOffset_;
  Vec2 dragMove_;
};

}  // namespace bw
