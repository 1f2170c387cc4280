/*
 * Keeps a Box2D world in step with display nodes: bodies follow their nodes, the world advances by
 * one fixed step, and dynamic bodies write back. Adding and removing pass through outsideStep,
 * which does the Box2D part at once or, during a step, leaves it for finishStep. Removal marks a
 * Body or Joint and destroys its native object; the wrapper itself is freed at the start of the
 * next step(), so queued actions can hold references to it.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "platform/display/node.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/units.h"

namespace bw {
namespace {

constexpr float kGravity = 9.8F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

Physics::Physics()
    : contacts_(std::make_unique<ContactDispatcher>()), world_(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
  // A default b2BodyDef describes a static body at the origin, so the ground never moves.
  const b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
}

Physics::~Physics() {
  for (const auto& body : bodies_) removeBody(*body);
}

Body& Physics::addBody(Node& node, BodyDef def) {
  if (node.body_) removeBody(*node.body_);
  Body& body = *bodies_.emplace_back(new Body(*this, node, std::move(def)));
  // The caller still gets a valid reference, but this body is never built or counted, and the next
  // step frees it.
  if (!node.isLive()) {
    body.removed_ = true;
    return body;
  }
  node.body_ = &body;
  // A contact handler may add a body and remove it within the same step; the check then skips the
  // build.
  outsideStep([&body] {
    if (!body.removed_) body.build();
  });
  return body;
}

void Physics::removeBody(Body& body) {
  if (std::exchange(body.removed_, true)) return;
  body.node_.body_ = nullptr;
  // Box2D destroys a body's joints along with it, which would leave their native_ pointers
  // dangling, so the joints go first. Queued actions keep that order.
  for (const auto& joint : joints_) {
    if (&joint->a_ == &body || &joint->b_ == &body) removeJoint(*joint);
  }
  outsideStep([this, &body] {
    if (body.native_) world_->DestroyBody(std::exchange(body.native_, nullptr));
  });
}

template <class Kind>
Ref<Kind> Physics::addJoint(std::unique_ptr<Kind> made) {
  Kind& kind = *made;
  Joint& joint = kind;
  if (joint.a_.removed_ || joint.b_.removed_) return {};
  // Stored before it is built, so that removing either body while the build waits marks this joint
  // too.
  joints_.push_back(std::move(made));
  outsideStep([this, &joint] {
    if (joint.removed_) return;
    joint.native_ = joint.build(*world_);
    disturbed_ = true;
  });
  return Ref<Kind>(&kind);
}

Ref<TouchJoint> Physics::addTouchJoint(Body& body, const TouchJointDef& def) {
  return addJoint(std::make_unique<TouchJoint>(body, def));
}

Ref<PistonJoint> Physics::addPistonJoint(Body& a, Body& b, const PistonJointDef& def) {
  return addJoint(std::make_unique<PistonJoint>(a, b, def));
}

Ref<WeldJoint> Physics::addWeldJoint(Body& a, Body& b, const WeldJointDef& def) {
  return addJoint(std::make_unique<WeldJoint>(a, b, def));
}

Ref<DistanceJoint> Physics::addDistanceJoint(Body& a, Body& b, const DistanceJointDef& def) {
  return addJoint(std::make_unique<DistanceJoint>(a, b, def));
}

void Physics::removeJoint(Joint& joint) {
  if (std::exchange(joint.removed_, true)) return;
  joint.retire();
  outsideStep([this, &joint] {
    if (joint.native_) world_->DestroyJoint(std::exchange(joint.native_, nullptr));
  });
}

void Physics::step() {
  // Joints go before the bodies they refer to. This happens even while physics is stopped, so
  // removed entries do not pile up.
  std::erase_if(joints_, [](const auto& joint) { return joint->removed_; });
  std::erase_if(bodies_, [](const auto& body) { return body->removed_; });
  if (!running_) return;

  prepareStep();
  // Listening only now keeps handlers from running in the middle of a removal.
  world_->SetContactListener(contacts_.get());
  stepping_ = true;
  world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
  stepping_ = false;
  world_->SetContactListener(nullptr);
  finishStep();
}

void Physics::prepareStep() {
  for (const auto& body : bodies_) body->followNode();
  if (std::exchange(disturbed_, false)) {
    for (const auto& body : bodies_) {
      if (body->isDynamic()) body->native_->SetAwake(true);
    }
  }
  for (const auto& joint : joints_) joint->stepped_ |= joint->a_.isActive() && joint->b_.isActive();
}

void Physics::finishStep() {
  for (const auto& body : bodies_) {
    if (body->isDynamic()) body->writeBack();
  }
  // stepping_ is false by now, so whatever these actions ask for runs at once instead of joining
  // the queue.
  for (const auto& action : std::exchange(waiting_, {})) action();
}

int Physics::bodyCount() const {
  return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(), [](auto& body) { return !body->removed_; }));
}

int Physics::jointCount() const {
  return static_cast<int>(std::count_if(joints_.begin(), joints_.end(), [](auto& joint) { return !joint->removed_; }));
}

}  // namespace bw
