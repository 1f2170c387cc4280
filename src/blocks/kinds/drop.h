#pragma once

#include "blocks/block_kind.h"

namespace bw {

class BlockSounds;
class Sprite;

// Goo that drips every few seconds from a ceiling or a hole.
class Drop : public Block {
 public:
  Drop(Attach at, const BlockArgs& args);

  void initBlockInMatrix() override;

 private:
  void hangFromHole();
  void drip();

  BlockSounds& sounds_;
  Sprite& picture_;
  bool takePosFromHole_;
};

}  // namespace bw
