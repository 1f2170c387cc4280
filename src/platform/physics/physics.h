#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/contact_events.h"
#include "platform/physics/joints.h"

namespace bw {

class ContactDispatcher;

inline constexpr double kUnitsPerMetre = 380;

// The world of rigid bodies, stepped once a tick. Lengths and speeds are in content units, with y downwards; density,
// force and impulse are SI. Gravity is 9.8 m/s².
class Physics {
 public:
  Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;
  ~Physics();

  // Replaces the node's old body, whose joints go with it. The body is removed with its node.
  Body& addBody(Node& node, BodyDef def);

  Ref<TouchJoint> addTouchJoint(Body& body, const TouchJointDef& def);
  Ref<PistonJoint> addPistonJoint(Body& a, Body& b, const PistonJointDef& def);
  Ref<WeldJoint> addWeldJoint(Body& a, Body& b, const WeldJointDef& def);
  Ref<DistanceJoint> addDistanceJoint(Body& a, Body& b, const DistanceJointDef& def);

  // It runs from the start. While it does not, nothing moves or touches.
  void setRunning(bool running) { running_ = running; }
  bool isRunning() const { return running_; }
  void step();

  int bodyCount() const;
  int jointCount() const;

 private:
  friend class Body;
  friend class Joint;

  // The engine is locked during a step, so what contact handlers ask for waits, in order, until it is over.
  template <class Action>
  void outsideStep(Action action) {
    if (stepping_) {
      waiting_.emplace_back(std::move(action));
    } else {
      action();
    }
  }

  template <class Kind>
  Ref<Kind> addJoint(std::unique_ptr<Kind> joint);
  void removeJoint(Joint& joint);
  void removeBody(Body& body);
  void prepareStep();
  void finishStep();

  std::unique_ptr<ContactDispatcher> contacts_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_;  // What touch joints pull against.
  // In order of creation. Removed ones stay until the next step, for the sake of callers that still point at them.
  std::vector<std::unique_ptr<Body>> bodies_;
  std::vector<std::unique_ptr<Joint>> joints_;
  std::vector<std::function<void()>> waiting_;
  bool running_ = true;
  bool stepping_ = false;
  bool disturbed_ = false;  // Something has appeared or jumped, which sleeping bodies would not notice.
};

}  // namespace bw
