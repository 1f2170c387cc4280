#pragma once

#include "level/model/block_roles.h"

namespace bw {

// Carries a block through a gate and the tubes behind it, one frame at a time. The block's body is off meanwhile.
class TubeRide {
 public:
  explicit TubeRide(Block& rider) : rider_(rider) {}

  // Both line the rider up with the passage. The faster it came, the faster it goes through the gate.
  void enterGate(const GateBlock& gate, Vec2 velocity, bool leadsDown);
  void enterTube(const Passage& tube);
  void advance(Passage& passage);
  // Out of the last passage, before its body comes back, the rider is moved on until that body is clear of the
  // passage's, whichever way it has turned.
  void leave(const Passage& last);

 private:
  void advanceInGate(GateBlock& gate);
  void advanceInBend(const Passage& tube, const CircleParams& arc);
  void centreOn(const Passage& passage, Axis across);

  Block& rider_;
  double speedRatio_ = 1;  // in a gate: its share of the full speed
  double angle_ = 0;       // in a bend
  bool goesDown_ = true;   // in a vertical tube
};

}  // namespace bw
