#include "platform/physics/joints.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/display/node.h"
#include "platform/physics/units.h"

namespace bw {
namespace {

constexpr double kTouchFrequencyHz = 5;
constexpr double kTouchDampingRatio = 0.7;
constexpr double kTouchNewtonsPerKg = 1000;

// The engine lets a distance joint give only between its two limits.
void setRestLength(b2DistanceJoint& joint, double units, bool springy) {
  joint.SetMinLength(0);
  joint.SetMaxLength(b2_maxFloat);
  const float length = joint.SetLength(toMetres(units));
  if (springy) return;
  joint.SetMinLength(length);
  joint.SetMaxLength(length);
}

}  // namespace

Joint::Joint(Body& a, Body& b, Vec2 anchorA, Vec2 anchorB)
    : localAnchorA_(a.toLocal(anchorA)),
      localAnchorB_(b.toLocal(anchorB)),
      referenceDegrees_(b.node().rotation - a.node().rotation),
      a_(a),
      b_(b) {}

void Joint::remove() {
  a_.physics_.removeJoint(*this);
}

Vec2 Joint::reactionForce() const {
  if (!native_ || !stepped_) return {};
  const b2Vec2 force = native_->GetReactionForce(1 / kStepSeconds);
  return {force.x, force.y};
}

template <class Def>
Def Joint::nativeDef() const {
  Def def;
  def.bodyA = a_.native_;
  def.bodyB = b_.native_;
  if constexpr (requires { def.localAnchorA; }) {
    def.localAnchorA = toMetres(localAnchorA_);
    def.localAnchorB = toMetres(localAnchorB_);
  }
  if constexpr (requires { def.referenceAngle; }) def.referenceAngle = toRadians(referenceDegrees_);
  return def;
}

template <class Native, class Change>
void Joint::change(Change change) {
  a_.physics_.outsideStep([this, change] {
    if (native_) change(*static_cast<Native*>(native_));
  });
}

b2Body* Joint::ground() const {
  return a_.physics_.ground_;
}

TouchJoint::TouchJoint(Body& body, const TouchJointDef& def)
    : Joint(body, body, def.anchor, def.anchor), def_(def), target_(def.anchor) {}

void TouchJoint::setTarget(Vec2 target) {
  target_ = target;
  change<b2MouseJoint>([target](b2MouseJoint& joint) { joint.SetTarget(toMetres(target)); });
}

b2Joint* TouchJoint::build(b2World& world) {
  auto def = nativeDef<b2MouseJointDef>();
  def.bodyA = ground();
  // The engine takes hold of the body wherever the first target lies.
  def.target = def.bodyB->GetWorldPoint(toMetres(localAnchorB_));
  def.maxForce = static_cast<float>(def_.maxForce.value_or(kTouchNewtonsPerKg * def.bodyB->GetMass()));
  b2LinearStiffness(def.stiffness, def.damping, static_cast<float>(def_.frequency.value_or(kTouchFrequencyHz)),
                    static_cast<float>(def_.dampingRatio.value_or(kTouchDampingRatio)), def.bodyA, def.bodyB);
  auto* joint = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
  joint->SetTarget(toMetres(target_));
  return joint;
}

PistonJoint::PistonJoint(Body& a, Body& b, const PistonJointDef& def)
    : Joint(a, b, def.anchor, def.anchor), localAxis_(turnedBy(def.axis, -a.node().rotation)), limits_(def.limits) {}

double PistonJoint::jointSpeed() const {
  const Vec2 axis = turnedBy(localAxis_, bodyA().node().rotation);
  const Vec2 relative = bodyB().linearVelocity() - bodyA().linearVelocity();
  return (relative.x * axis.x + relative.y * axis.y) / axis.length();
}

b2Joint* PistonJoint::build(b2World& world) {
  auto def = nativeDef<b2PrismaticJointDef>();
  def.localAxisA = unscaled(localAxis_);
  if (limits_) {
    def.enableLimit = true;
    def.lowerTranslation = toMetres(std::min(limits_->lower, limits_->upper));
    def.upperTranslation = toMetres(std::max(limits_->lower, limits_->upper));
  }
  return world.CreateJoint(&def);
}

WeldJoint::WeldJoint(Body& a, Body& b, const WeldJointDef& def) : Joint(a, b, def.anchor, def.anchor), def_(def) {}

b2Joint* WeldJoint::build(b2World& world) {
  auto def = nativeDef<b2WeldJointDef>();
  b2AngularStiffness(def.stiffness, def.damping, static_cast<float>(def_.frequency),
                     static_cast<float>(def_.dampingRatio), def.bodyA, def.bodyB);
  return world.CreateJoint(&def);
}

DistanceJoint::DistanceJoint(Body& a, Body& b, const DistanceJointDef& def)
    : Joint(a, b, def.anchorA, def.anchorB),
      def_(def),
      length_(def.length.value_or((def.anchorB - def.anchorA).length())) {}

void DistanceJoint::setLength(double length) {
  length_ = length;
  change<b2DistanceJoint>([this](b2DistanceJoint& joint) {
    setRestLength(joint, length_, def_.frequency > 0);
    joint.GetBodyA()->SetAwake(true);
    joint.GetBodyB()->SetAwake(true);
  });
}

b2Joint* DistanceJoint::build(b2World& world) {
  auto def = nativeDef<b2DistanceJointDef>();
  b2LinearStiffness(def.stiffness, def.damping, static_cast<float>(def_.frequency),
                    static_cast<float>(def_.dampingRatio), def.bodyA, def.bodyB);
  auto* joint = static_cast<b2DistanceJoint*>(world.CreateJoint(&def));
  setRestLength(*joint, length_, def_.frequency > 0);
  return joint;
}

}  // namespace bw
