#pragma once

#include <memory>

#include "blocks/block_kind.h"
#include "level/model/block_roles.h"

namespace bw {

class BlockSounds;
class Sprite;

// When a small bubble last sounded, so that a cluster pops as one.
struct PopClocks {
  Ms full = kLongAgo;
  Ms empty = kLongAgo;
};

// A floating bubble with a star or a heart in it, or with nothing. It pays once and never comes back.
class Bubble : public Collectible {
 public:
  Bubble(Attach at, const BlockArgs& args, std::shared_ptr<PopClocks> popClocks);

  void take() override;
  // Until then it is still and has no body, so it cannot be taken.
  void goneOnCurrentMatrix() override;
  // A reset gives every block its default gravity, under which a bubble would drop out of its cell.
  void reset() override { setGravityScale(0); }

 private:
  void startFloating();
  // The points won; 0 when the player's list has no bubble in this cell.
  int credit();
  void pop(int newPoints);
  void playPopSound();
  void showPoints(int newPoints);
  void delightCharacter(int newPoints);
  void spinContent();

  BubbleKind bubbleType_;
  BlockSounds& sounds_;
  std::shared_ptr<PopClocks> popClocks_;
  Ref<Node> content_;
  Ref<Sprite> orb_;
};

}  // namespace bw
