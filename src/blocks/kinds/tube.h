#pragma once

#include "blocks/block_kind.h"
#include "level/model/block_roles.h"

namespace bw {

// One cell of the tube from a gate to the next level. It is solid for every body; its picture is drawn above the
// character, who rides through with its own body switched off.
class Tube : public Passage {
 public:
  Tube(Attach at, const BlockArgs& args);

  std::vector<Node*> getFrontObjects() override { return {picture_.get()}; }
  void initBlockInMatrix() override;
  void destroy() override;

 private:
  Ref<Node> picture_;
};

}  // namespace bw
