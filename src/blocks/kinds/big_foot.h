#pragma once

#include "blocks/block_kind.h"

namespace bw {

class BlockSounds;
class Image;

// The legs of a giant. They stand muttering until the character comes near, then stride off to the right for good.
class BigFoot : public Block {
 public:
  BigFoot(Attach at, const BlockArgs& args);

  void initBlockInMatrix() override;

 private:
  Image& addLeg();
  void placeLegs(int row);
  void waitForCharacter();
  void walk();
  void stepSound();
  void speakAfter(Ms delay);

  BlockSounds& sounds_;
  Group& legs_;
  Image& backLeg_;
  Image& frontLeg_;
  int framesWalked_ = 0;
  double stepVolume_ = 1;  // of the voice too
};

}  // namespace bw
