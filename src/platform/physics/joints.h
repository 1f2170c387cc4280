#pragma once

#include <optional>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace bw {

class Body;
class Physics;

// Anchors and targets are in the coordinates of the nodes' positions, taken as the nodes stand when the joint is made.
// Frequencies are in hertz; a damping ratio of 1 settles fastest without overshooting. Joined bodies do not collide.

struct TouchJointDef {
  Vec2 anchor;
  std::optional<double> maxForce;      // Newtons; 1000 times the body's mass unless given.
  std::optional<double> dampingRatio;  // 0.7 unless given.
  std::optional<double> frequency;     // 5 unless given.
};

struct PistonJointDef {
  // How far the second body may travel along the axis from where it stands now; `lower` is usually negative.
  struct Limits {
    double lower = 0;
    double upper = 0;
  };

  Vec2 anchor;
  Vec2 axis{0, 1};
  std::optional<Limits> limits;
};

struct WeldJointDef {
  Vec2 anchor;
  double dampingRatio = 0;
  double frequency = 0;  // Of the bending; 0 is rigid.
};

struct DistanceJointDef {
  Vec2 anchorA;
  Vec2 anchorB;
  std::optional<double> length;  // The distance between the anchors unless given.
  double dampingRatio = 0;
  double frequency = 0;  // 0 is a rigid rod.
};

// A tie between two bodies, made by Physics and held through a Ref, which reads empty once the joint or either body is
// removed. Like a body, it may be made, changed and removed in a contact handler.
class Joint : public Owner {
 public:
  virtual ~Joint() = default;

  void remove();
  // Newtons on the second body in the last step.
  Vec2 reactionForce() const;

 protected:
  Joint(Body& a, Body& b, Vec2 anchorA, Vec2 anchorB);

  // Runs outside a step, once both bodies are built.
  virtual b2Joint* build(b2World& world) = 0;
  template <class Def>
  Def nativeDef() const;
  template <class Native, class Change>
  void change(Change change);
  b2Body* ground() const;
  Body& bodyA() const { return a_; }
  Body& bodyB() const { return b_; }

  b2Joint* native_ = nullptr;  // Null until built, and once removed.
  Vec2 localAnchorA_;
  Vec2 localAnchorB_;
  double referenceDegrees_;

 private:
  friend class Physics;

  Body& a_;
  Body& b_;
  bool removed_ = false;
  bool stepped_ = false;  // The engine leaves the direction of its force unset until the first step.
};

// Pulls a point of a body towards a target, as a finger does.
class TouchJoint final : public Joint {
 public:
  TouchJoint(Body& body, const TouchJointDef& def);

  Vec2 target() const { return target_; }
  void setTarget(Vec2 target);

 private:
  b2Joint* build(b2World& world) override;

  TouchJointDef def_;
  Vec2 target_;
};

// Lets the second body slide along an axis of the first, without turning.
class PistonJoint final : public Joint {
 public:
  PistonJoint(Body& a, Body& b, const PistonJointDef& def);

  // Of the second body against the first, along the axis, in units a second.
  double jointSpeed() const;

 private:
  b2Joint* build(b2World& world) override;

  Vec2 localAxis_;
  std::optional<PistonJointDef::Limits> limits_;
};

// Makes two bodies move as one.
class WeldJoint final : public Joint {
 public:
  WeldJoint(Body& a, Body& b, const WeldJointDef& def);

 private:
  b2Joint* build(b2World& world) override;

  WeldJointDef def_;
};

// A rod or a spring between a point of each body.
class DistanceJoint final : public Joint {
 public:
  DistanceJoint(Body& a, Body& b, const DistanceJointDef& def);

  // The length at rest.
  double length() const { return length_; }
  void setLength(double length);

 private:
  b2Joint* build(b2World& world) override;

  DistanceJointDef def_;
  double length_;
};

}  // namespace bw
