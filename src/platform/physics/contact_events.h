#pragma once

namespace bw {

class Node;

enum class ContactPhase { began, ended };

// Two shapes have begun or ceased to touch. It is sent from inside the step, to both nodes, so velocities are those
// from before the impact. A contact that ends because a body is removed or switched off is not reported.
struct CollisionEvent {
  ContactPhase phase;
  Node& other;
  int selfShape = 0;  // Places in BodyDef::shapes, from 0.
  int otherShape = 0;
};

// Two solid shapes are about to push each other.
struct PreCollisionEvent {
  Node& other;
  int selfShape = 0;
  int otherShape = 0;
  bool enabled = true;  // Clear it to let them pass through each other in this step.
};

// Two solid shapes have pushed each other.
struct PostCollisionEvent {
  Node& other;
  int selfShape = 0;
  int otherShape = 0;
  double impulse = 0;  // N·s
};

}  // namespace bw
