#include "platform/physics/contact_dispatcher.h"

#include <box2d/box2d.h>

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
