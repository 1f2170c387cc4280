#pragma once

#include <array>

#include "blocks/block_kind.h"
#include "level/model/block_roles.h"

namespace bw {

class BlockSounds;

// A bridge of three stripes that can be crossed once. The stripes fade one after another behind the block that set
// them off, and the bridge stops carrying when the last begins to.
class Rainbow : public RainbowBlock {
 public:
  Rainbow(Attach at, const BlockArgs& args);

  void collapse(Block& block) override;
  void reset() override;

 private:
  void startCollapse(Block& block);
  void onLastStripeFaded();
  void stopCarrying();
  void relieveCharacter() const;

  BlockSounds& sounds_;
  std::array<Node*, 3> stripes_{};  // from the left
  bool collapsing_ = false;
  Ref<Block> collapsedBy_;
};

}  // namespace bw
