#pragma once

#include "blocks/block_kind.h"
#include "level/model/block_roles.h"

namespace bw {

// A puzzle's key. It floats in its cell until the character takes it, then flies to the gate and opens it. Every step
// of the flight lies in one of its tween slots, so that a reset stops them all.
class Key : public Collectible {
 public:
  Key(Attach at, const BlockArgs& args);

  void take() override;
  void initBlockInMatrix() override;
  void reset() override;

 private:
  void startKeyIdle();
  void takeOff();
  void flyTo(Vec2 goal, const Ref<GateBlock>& gate);

  Ref<Node> glow_;
  Vec2 restingPlace_;
};

}  // namespace bw
