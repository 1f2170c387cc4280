#pragma once

#include "level/model/block.h"

namespace bw {

class Sprite;

// The bubble that swells around a block caught by a plasma field and floats out of the level with it. It then stays
// there, unseen and holding the block, until the field removes it.
class CaptureBubble : public Group {
 public:
  // It waits unseen on the field, which outlives it.
  CaptureBubble(Attach at, Block& field);

  // `block` has been taken out of play.
  void swallow(Block& block);

 private:
  void drawIn(Block& block) const;
  void floatAway();

  Block& field_;
  Sprite& img_;
  Ref<Block> captive_;
};

}  // namespace bw
