#pragma once

#include <memory>

#include "blocks/movable_block.h"
#include "monsters/centring.h"
#include "monsters/elevator_face.h"
#include "monsters/elevator_neck.h"

namespace bw {

// The singing monster with the long neck. One finger drags its base sideways and lifts its head, with whatever stands
// on that. This block is the base: it draws the whole monster, and its neck's segments are blocks of their own.
class ElevatorMonster : public MovableBlock<ElevatorBlock> {
 public:
  ElevatorMonster(Attach at, const BlockArgs& args, std::shared_ptr<SongClock> songClock);

  // Of the head's top, from the base's centre.
  double headY() const { return head_.y; }
  const ElevatorFace& face() const { return face_; }

  BlockList getAllParts() override;
  Block& getTopPart() override;
  void centerToCell(CenterOptions options) override { centring_.toCell(options); }

  void initBlockInMatrix() override;
  void reset() override;
  void afterReset() override;
  void enterFrameFunctions() override;

  void touchBegan(Vec2 finger) override;
  void touchMoved(Vec2 finger) override;
  void touchEnd(TouchEnd end) override;

  bool getAllowedImpactSound(const Impact& impact) override;
  void anObjWasTouched(Block& other) override;
  bool allowInPortal(Cell portalCell) override;
  void inPortalFunc() override { collapse(); }
  void inPlasmaFunc() override;
  void reactToLick(Side side, Block& cheeseMonster) override;
  void reactToGooMonsterAttack(Side side, Block& gooMonster) override;

 private:
  ElevatorMonster(Attach at, const BlockArgs& args, std::shared_ptr<SongClock> songClock, const SheetPtr& sheet);

  bool onTouch(const TouchEvent& event) override;
  void onCollision(const CollisionEvent& event) override;
  void onTopSegmentCellChanged();
  void moveHead(double toY);
  void watchLift();
  void collapse();
  void removeHeadDummy();

  int originalRowtype_;  // the rows it spans at the start
  Group& head_;
  ElevatorFace& face_;
  Sprite& neckPicture_;
  Sprite& collar_;
  Ref<Group> headDummy_;  // the head follows it while the neck collapses
  ElevatorNeck neck_;
  Centring centring_{*this};

  Vec2 positionOnTouch_;
  double startJointOffX_ = 0;  // from the base to the finger, at the grab
  int rowOnTouchBegan_;
  Ms touchEndTime_ = kLongAgo;
};

}  // namespace bw
