#pragma once

#include "blocks/block_kind.h"

namespace bw {

// An invisible block that holds the cell above a goo monster for as long as that is awake.
class GooMonsterTop : public Block {
 public:
  GooMonsterTop(Attach at, const BlockArgs& args);

  // Switching it off takes it out of play, until the next reset.
  void switchBody(bool solid);
  void reset() override { alpha = 0; }
};

}  // namespace bw
