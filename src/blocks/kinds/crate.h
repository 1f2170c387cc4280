#pragma once

#include <optional>

#include "blocks/kinds/box_block.h"
#include "blocks/kinds/robot_head.h"

namespace bw {

// A box to drag about that is a small robot: it looks at what happens near it, and a hard landing spins its head.
class Crate : public BoxBlock<> {
 public:
  Crate(Attach at, const BlockArgs& args);

  const RobotHead& head() const { return *head_; }

  void touchBegan(Vec2 finger) override;
  void touchMoved(Vec2 finger) override;
  void touchEnd(TouchEnd end) override;
  void anObjWasTouched(Block& other) override;
  void hitByOther(const Impact& impact) override;
  void doCollisionGeneric(const Impact& impact) override;
  void isFallingFunc(bool falling) override;
  void reactToLick(Side side, Block& cheeseMonster) override;
  void reset() override;

 private:
  struct Fall {
    double startY = 0;
    bool willMakeSound = false;
  };

  bool isUpright() const;
  bool isUpsideDown() const;
  bool canTurnHead() const { return isUpright() || isUpsideDown(); }
  // From a side of the screen to the robot's own.
  Side mirrored(Side side) const { return isUpsideDown() ? opposite(side) : side; }
  Side sideOf(const Node& other) const { return other.x > x ? Side::right : Side::left; }
  Side randomSide() const;

  // False when it lies on its side.
  bool lookAtSide(Side side);
  void spinHead(Side side);

  Ref<RobotHead> head_;
  Side lastDir_ = Side::right;
  double startJointOffX_ = 0;  // from the crate to the finger at the grab
  std::optional<Fall> fall_;
  Ms lastFallSoundTime_ = kLongAgo;
};

}  // namespace bw
