#pragma once

#include <vector>

#include "level/model/block_roles.h"
#include "level/model/reaction.h"

namespace bw {

// The player's character, as the level and the other blocks know it.
class Avatar : public Block {
 public:
  using Block::Block;

  bool hasKey = false;
  Ref<Passage> inTube;  // the gate or tube that carries it
  bool onUfo = false;
  bool enteredChamber = false;
  Ms lastReactionToBubbleTime = kLongAgo;
  bool lastUnblockWasHorizontal = false;  // the shakes that free it take turns

  // Its reactions, looks and shape.
  virtual Expressive& figure() = 0;
  // The part of the picture that bobs inside the figure; it rests at y 0.
  virtual Node& innerBody() = 0;
  virtual double scaleInUfo() const = 0;
  virtual double yInUfo() const = 0;

  virtual void takeKey() = 0;
  // The fields already show their new state.
  virtual void reactToStartStopPlasma(const std::vector<Ref<PlasmaBlock>>& plasmaBlocks) = 0;
  virtual void updateCameraInRunnerPortal() = 0;
};

}  // namespace bw
