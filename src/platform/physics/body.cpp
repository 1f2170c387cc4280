#include "platform/physics/body.h"

#include <box2d/box2d.h>

#include <utility>

#include "platform/display/node.h"
#include "platform/physics/convex_pieces.h"
#include "platform/physics/units.h"

namespace bw {

Body::Body(Physics& physics, Node& node, BodyDef def) : physics_(physics), node_(node), def_(std::move(def)) {}

void Body::remove() {
  physics_.removeBody(*this);
}

template <class Change>
void Body::change(Change change) {
  physics_.outsideStep([this, change] {
    if (!removed_) change(*native_);
  });
}

void Body::build() {
  agreed_ = nodePose();
  b2BodyDef def;
  def.type = isDynamic() ? b2_dynamicBody : b2_staticBody;
  def.position = toMetres(Vec2{agreed_.x, agreed_.y});
  def.angle = toRadians(agreed_.rotation);
  def.linearDamping = static_cast<float>(def_.linearDamping);
  def.angularDamping = static_cast<float>(def_.angularDamping);
  def.gravityScale = static_cast<float>(def_.gravityScale);
  def.fixedRotation = def_.fixedRotation;
  def.enabled = def_.active;
  def.bullet = def_.bullet;
  def.allowSleep = def_.sleepingAllowed;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  native_ = physics_.world_->CreateBody(&def);

  int index = 0;
  for (const ShapeDef& shape : def_.shapes) addShape(shape, index++);
  ensureMass();
  physics_.disturbed_ = true;
}

void Body::addShape(const ShapeDef& shape, int index) {
  b2FixtureDef def;
  def.density = static_cast<float>(shape.density);
  def.friction = static_cast<float>(shape.friction);
  def.restitution = static_cast<float>(shape.bounce);
  def.filter.categoryBits = shape.filter.categoryBits;
  def.filter.maskBits = shape.filter.maskBits;
  def.isSensor = def_.sensor;
  def.userData.pointer = static_cast<std::uintptr_t>(index);

  if (const auto* disc = std::get_if<Disc>(&shape.outline)) {
    b2CircleShape circle;
    circle.m_radius = toMetres(disc->radius);
    def.shape = &circle;
    native_->CreateFixture(&def);
    return;
  }
  for (const Polygon& piece : convexPieces(std::get<Polygon>(shape.outline), b2_maxPolygonVertices)) {
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : piece) corners.push_back(toMetres(corner));
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    def.shape = &polygon;
    native_->CreateFixture(&def);
  }
}

// The engine takes a mass of 0 for an immovable one.
void Body::ensureMass() {
  if (!isDynamic() || native_->GetMass() > 0) return;
  const b2MassData oneKilogram{.mass = 1, .center = {0, 0}, .I = 0};
  native_->SetMassData(&oneKilogram);
}

Body::Pose Body::nodePose() const {
  return {node_.x, node_.y, node_.rotation};
}

Vec2 Body::toLocal(Vec2 point) const {
  return turnedBy(point - node_.position(), -node_.rotation);
}

void Body::moveToNode() {
  agreed_ = nodePose();
  native_->SetTransform(toMetres(Vec2{agreed_.x, agreed_.y}), toRadians(agreed_.rotation));
  physics_.disturbed_ |= def_.active;
}

void Body::followNode() {
  if (nodePose() != agreed_) moveToNode();
}

// A field that a contact handler wrote wins over the step, and the body follows it before the next. One that the step
// left alone keeps its double precision.
void Body::writeBack() {
  if (removed_ || !native_ || !def_.active) return;
  const b2Vec2 position = native_->GetPosition();
  const float angle = native_->GetAngle();
  if (node_.x == agreed_.x && position.x != toMetres(agreed_.x)) node_.x = agreed_.x = toUnits(position.x);
  if (node_.y == agreed_.y && position.y != toMetres(agreed_.y)) node_.y = agreed_.y = toUnits(position.y);
  if (node_.rotation == agreed_.rotation && angle != toRadians(agreed_.rotation)) {
    node_.rotation = agreed_.rotation = toDegrees(angle);
  }
}

void Body::setActive(bool active) {
  if (std::exchange(def_.active, active) == active) return;
  change([this, active](b2Body& body) {
    // Switched off during a step, the body has gone on without its node.
    moveToNode();
    body.SetEnabled(active);
  });
}

void Body::setSensor(bool sensor) {
  if (std::exchange(def_.sensor, sensor) == sensor) return;
  change([this, sensor](b2Body& body) {
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->SetSensor(sensor);
    if (sensor && body.IsEnabled()) {
      // Its contacts are dropped, so that they begin again.
      body.SetEnabled(false);
      body.SetEnabled(true);
    }
    physics_.disturbed_ = true;
  });
}

void Body::setBullet(bool bullet) {
  def_.bullet = bullet;
  change([bullet](b2Body& body) { body.SetBullet(bullet); });
}

void Body::setFixedRotation(bool fixed) {
  def_.fixedRotation = fixed;
  change([this, fixed](b2Body& body) {
    body.SetFixedRotation(fixed);
    body.SetAwake(true);
    ensureMass();
  });
}

void Body::setSleepingAllowed(bool allowed) {
  def_.sleepingAllowed = allowed;
  change([allowed](b2Body& body) { body.SetSleepingAllowed(allowed); });
}

void Body::setGravityScale(double scale) {
  def_.gravityScale = scale;
  change([scale](b2Body& body) {
    body.SetGravityScale(static_cast<float>(scale));
    body.SetAwake(true);
  });
}

void Body::setLinearDamping(double damping) {
  def_.linearDamping = damping;
  change([damping](b2Body& body) { body.SetLinearDamping(static_cast<float>(damping)); });
}

Vec2 Body::linearVelocity() const {
  return orderedVelocity_.value_or(native_ ? toUnits(native_->GetLinearVelocity()) : Vec2{});
}

double Body::angularVelocity() const {
  return orderedSpin_.value_or(native_ ? toDegrees(native_->GetAngularVelocity()) : 0);
}

void Body::setLinearVelocity(Vec2 velocity) {
  if (!isDynamic()) return;
  orderedVelocity_ = velocity;
  change([this, velocity](b2Body& body) {
    body.SetLinearVelocity(toMetres(velocity));
    orderedVelocity_.reset();
  });
}

void Body::setAngularVelocity(double degreesPerSecond) {
  if (!isDynamic()) return;
  orderedSpin_ = degreesPerSecond;
  change([this, degreesPerSecond](b2Body& body) {
    body.SetAngularVelocity(toRadians(degreesPerSecond));
    orderedSpin_.reset();
  });
}

void Body::applyForce(Vec2 force, std::optional<Vec2> at) {
  if (at) at = toLocal(*at);
  change([force, at](b2Body& body) {
    body.ApplyForce(unscaled(force), at ? body.GetWorldPoint(toMetres(*at)) : body.GetWorldCenter(), true);
  });
}

void Body::applyLinearImpulse(Vec2 impulse, std::optional<Vec2> at) {
  if (at) at = toLocal(*at);
  change([impulse, at](b2Body& body) {
    body.ApplyLinearImpulse(unscaled(impulse), at ? body.GetWorldPoint(toMetres(*at)) : body.GetWorldCenter(), true);
  });
}

double Body::mass() const {
  return native_ ? native_->GetMass() : 0;
}

}  // namespace bw
