#include "platform/physics/contact_dispatcher.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numeric>

#include "platform/display/node.h"
#include "platform/physics/physics.h"

namespace bw {
namespace {

struct Side {
  Body& body;
  int shape;
};

Side sideOf(b2Fixture& fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the engine keeps our pointer as an integer.
  return {*reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer),
          static_cast<int>(fixture.GetUserData().pointer)};
}

// Without the skin that the engine puts around a polygon.
b2AABB coreBounds(const b2Fixture& fixture) {
  const b2Shape& shape = *fixture.GetShape();
  b2AABB bounds;
  shape.ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
  const float skin = shape.GetType() == b2Shape::e_polygon ? shape.m_radius : 0;
  bounds.lowerBound += {skin, skin};
  bounds.upperBound -= {skin, skin};
  return bounds;
}

// A body that slides along a row of static tiles meets the next one skin to skin, corner first, and the engine takes
// that for a wall although the body passes clear above it, or below it along a ceiling.
bool snagsOnSeam(b2Contact& contact) {
  constexpr float kLeastSlide = 0.05F;  // metres a second
  constexpr float kMostRiseOrFall = 0.5F;
  constexpr float kLeastTilt = 0.1F;
  const bool isTileFirst = contact.GetFixtureA()->GetBody()->GetType() == b2_staticBody;
  const b2Fixture& tile = *(isTileFirst ? contact.GetFixtureA() : contact.GetFixtureB());
  const b2Fixture& slider = *(isTileFirst ? contact.GetFixtureB() : contact.GetFixtureA());
  const b2Vec2 velocity = slider.GetBody()->GetLinearVelocity();
  if (tile.GetBody()->GetType() != b2_staticBody) return false;
  if (std::abs(velocity.x) < kLeastSlide || std::abs(velocity.y) > kMostRiseOrFall) return false;

  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  const float push = isTileFirst ? manifold.normal.x : -manifold.normal.x;
  if (std::abs(push) < kLeastTilt || push * velocity.x > 0) return false;

  const b2AABB ofTile = coreBounds(tile);
  const b2AABB ofSlider = coreBounds(slider);
  return ofSlider.upperBound.y <= ofTile.lowerBound.y || ofSlider.lowerBound.y >= ofTile.upperBound.y;
}

}  // namespace

// A body that a handler has removed stays in the engine until the step is over, but meets nothing more. The contact in
// hand still reaches its second side.
template <class Tell>
void ContactDispatcher::tellBothSides(b2Contact& contact, Tell tell) {
  const Side a = sideOf(*contact.GetFixtureA());
  const Side b = sideOf(*contact.GetFixtureB());
  if (a.body.removed_ || b.body.removed_) return;
  tell(a.body.node(), b.body.node(), a.shape, b.shape);
  if (b.body.node().isLive()) tell(b.body.node(), a.body.node(), b.shape, a.shape);
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
  tellBothSides(*contact, [](Node& self, Node& other, int selfShape, int otherShape) {
    self.collision.dispatch(CollisionEvent{ContactPhase::began, other, selfShape, otherShape});
  });
}

void ContactDispatcher::EndContact(b2Contact* contact) {
  tellBothSides(*contact, [](Node& self, Node& other, int selfShape, int otherShape) {
    self.collision.dispatch(CollisionEvent{ContactPhase::ended, other, selfShape, otherShape});
  });
}

void ContactDispatcher::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
  if (snagsOnSeam(*contact)) contact->SetEnabled(false);
  tellBothSides(*contact, [contact](Node& self, Node& other, int selfShape, int otherShape) {
    PreCollisionEvent event{other, selfShape, otherShape};
    self.preCollision.dispatch(event);
    if (!event.enabled) contact->SetEnabled(false);
  });
}

void ContactDispatcher::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  const double total = std::accumulate(impulse->normalImpulses, impulse->normalImpulses + impulse->count, 0.0);
  tellBothSides(*contact, [total](Node& self, Node& other, int selfShape, int otherShape) {
    self.postCollision.dispatch(PostCollisionEvent{other, selfShape, otherShape, total});
  });
}

}  // namespace bw
