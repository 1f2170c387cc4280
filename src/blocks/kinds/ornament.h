#pragma once

#include "blocks/block_kind.h"

namespace bw {

// A still picture of the scenery. It has no body and enters no matrix.
class Ornament : public Block {
 public:
  Ornament(Attach at, const BlockArgs& args);
};

// A picture of the chapter's sheet that is solid all over.
class SolidOrnament : public Block {
 public:
  SolidOrnament(Attach at, const BlockArgs& args);
};

// Builds the pass-through ornament that the entry's `sid` names: a set piece, or else a still picture.
BlockKind passThroughOrnamentKind();

}  // namespace bw
