#pragma once

#include "blocks/block_kind.h"

namespace bw {

// The ground: a solid cell with a picture, an invisible one, or the hull of a spacecraft over several cells.
class Earth : public Block {
 public:
  Earth(Attach at, const BlockArgs& args);

 private:
  void addPicture(const BlockArgs& args);
};

}  // namespace bw
