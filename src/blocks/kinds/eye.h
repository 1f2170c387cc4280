#pragma once

#include "blocks/block_kind.h"
#include "foundation/common/eye_look.h"
#include "level/model/block_roles.h"

namespace bw {

// An eye in the ground. It blinks, glances about and follows whatever the child drags.
class Eye : public EyeBlock {
 public:
  Eye(Attach at, const BlockArgs& args);

  void initBlockInMatrix() override;
  void lookAt(Block& target, std::optional<Ms> totalTime) override;

 private:
  Node& addWhiteAndIris(const BlockArgs& args);
  Node& addLid(double direction);
  void open(Ms delay);
  void close(Ms delay);
  // `extent` is 1 for shut.
  void moveLids(double extent, Ms delay, Callback start, Callback done);
  void showLids(bool shown);

  EyeLook gaze_;
  Node& topLid_;
  Node& bottomLid_;
};

}  // namespace bw
