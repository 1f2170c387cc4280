#pragma once

#include <box2d/b2_world_callbacks.h>

namespace bw {

// Hands the engine's contact callbacks to the listeners of both nodes. For the sources of this folder only.
class ContactDispatcher final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

 private:
  template <class Tell>
  static void tellBothSides(b2Contact& contact, Tell tell);
};

}  // namespace bw
