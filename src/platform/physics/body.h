#pragma once

#include <optional>

#include "platform/physics/body_def.h"

class b2Body;

namespace bw {

class Node;
class Physics;

// The rigid body of a node, made by Physics::addBody. It stands at the node's local position and rotation: writing
// those moves it, and each step writes them back while it is active.
//
// Everything may be called from a contact handler. The change can be read back at once, and reaches the simulation
// right after the step.
class Body {
 public:
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body() = default;

  Node& node() const { return node_; }
  // What it was made from, with the switches as they are now.
  const BodyDef& definition() const { return def_; }
  // Takes its joints with it. The node stays.
  void remove();

  BodyType type() const { return def_.type; }
  bool isDynamic() const { return def_.type == BodyType::dynamicBody; }
  bool isActive() const { return def_.active; }
  bool isSensor() const { return def_.sensor; }
  bool isBullet() const { return def_.bullet; }
  bool isFixedRotation() const { return def_.fixedRotation; }
  bool isSleepingAllowed() const { return def_.sleepingAllowed; }
  double gravityScale() const { return def_.gravityScale; }
  double linearDamping() const { return def_.linearDamping; }
  double angularDamping() const { return def_.angularDamping; }

  void setActive(bool active);
  // Turning it on reports "began" for whatever already lies in the body.
  void setSensor(bool sensor);
  void setBullet(bool bullet);
  void setFixedRotation(bool fixed);
  void setSleepingAllowed(bool allowed);
  void setGravityScale(double scale);
  void setLinearDamping(double damping);

  // Units a second, and degrees a second clockwise. Those of a static body stay 0.
  Vec2 linearVelocity() const;
  double angularVelocity() const;
  void setLinearVelocity(Vec2 velocity);
  void setAngularVelocity(double degreesPerSecond);

  // Newtons, for the next step only. Without a point it acts on the centre of mass and causes no spin.
  void applyForce(Vec2 force, std::optional<Vec2> at = {});
  // Newton seconds.
  void applyLinearImpulse(Vec2 impulse, std::optional<Vec2> at = {});
  // Kilograms; 0 for a static body, and for one made in a contact handler until the step is over.
  double mass() const;

 private:
  friend class Physics;
  friend class Joint;
  friend class ContactDispatcher;

  struct Pose {
    double x = 0;
    double y = 0;
    double rotation = 0;

    bool operator==(const Pose&) const = default;
  };

  Body(Physics& physics, Node& node, BodyDef def);

  void build();
  void addShape(const ShapeDef& shape, int index);
  void ensureMass();
  Pose nodePose() const;
  Vec2 toLocal(Vec2 point) const;
  void moveToNode();
  void followNode();
  void writeBack();
  template <class Change>
  void change(Change change);

  Physics& physics_;
  Node& node_;
  b2Body* native_ = nullptr;  // Null until built.
  Pose agreed_;               // The node's fields when node and body last matched.
  bool removed_ = false;
  BodyDef def_;
  std::optional<Vec2> orderedVelocity_;  // Set during a step, not yet applied.
  std::optional<double> orderedSpin_;
};

}  // namespace bw
