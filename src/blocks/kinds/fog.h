#pragma once

#include <vector>

#include "blocks/block_kind.h"

namespace bw {

class FogDrop;
class Sprite;

// A rippling bank of fog, from which drops break loose and rise.
class Fog : public Block {
 public:
  Fog(Attach at, const BlockArgs& args);

  void initBlockInMatrix() override;

 private:
  Sprite& picture_;
  std::vector<FogDrop*> drops_;
};

}  // namespace bw
