#pragma once

#include <string>

#include "blocks/kinds/box_block.h"
#include "level/model/block_roles.h"

namespace bw {

// A plain box to drag about, and what sends a goo monster to sleep.
class Cake : public BoxBlock<CakeBlock> {
 public:
  Cake(Attach at, const BlockArgs& args);

  Node& createClone() override;
  void reset() override;

 private:
  Node& addPictureTo(Group& group) const;

  std::string picturePath_;
  Ref<Node> clone_;
};

}  // namespace bw
