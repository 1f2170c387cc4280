#pragma once

#include <optional>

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
  // Out of a tube that ends sideways the rider glides on to the middle of the cell it came into: let go at the
  // mouth it would lie half inside the tube's solid body, and the ground could be what pushes it clear.
  void leaveFor(double x) { leavingFor_ = x; }
  bool isLeaving() const { return leavingFor_.has_value(); }
  // One frame of the glide; true once the rider is there.
  bool stepOut();
  void stop() { leavingFor_.reset(); }

 private:
  void advanceInGate(GateBlock& gate);
  void advanceInBend(const Passage& tube, const CircleParams& arc);
  void centreOn(const Passage& passage, Axis across);

  Block& rider_;
  double speedRatio_ = 1;  // in a gate: its share of the full speed
  double angle_ = 0;       // in a bend
  bool goesDown_ = true;   // in a vertical tube
  std::optional<double> leavingFor_;
};

}  // namespace bw
