#pragma once

#include "blocks/block_kind.h"

namespace bw {

class BlockSounds;
class Sprite;

// A huge head behind the scenery. It surges up when the character comes near, chomps and looks about, and ducks
// when it is tapped.
class BlackMonster : public Block {
 public:
  BlackMonster(Attach at, const BlockArgs& args);

  bool isUp() const { return isUp_; }

  void initBlockInMatrix() override;
  void goneOnPreviousMatrix() override;

 private:
  void rise();
  void sink();
  void moveHead(double toY);
  bool onTap();
  void chompAfter(Ms delay);
  void glanceAbout();

  BlockSounds& sounds_;
  Group& head_;  // its timer holds whatever will raise it next
  Sprite& top_;
  Sprite& iris_;
  Sprite& jaw_;
  bool isUp_ = false;
};

}  // namespace bw
