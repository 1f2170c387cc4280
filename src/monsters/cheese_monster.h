#pragma once

#include <optional>

#include "blocks/movable_block.h"
#include "level/model/block_roles.h"
#include "monsters/centring.h"
#include "monsters/cheese_monster_idle.h"

namespace bw {

class Cheese;

// A creature that the child drags along its row. It eats the cheese that it is pushed against or pulled down onto.
class CheeseMonster : public MovableBlock<CheeseMonsterBlock> {
 public:
  CheeseMonster(Attach at, const BlockArgs& args);

  const cheese_monster::FaceSprite& face() const { return face_; }
  bool isEating() const override { return face_.isEating(); }
  void centerToCell(CenterOptions options) override { centring_.toCell(options); }
  bool allowInPortal(Cell portalCell) override;

  void initBlockInMatrix() override;
  void checkInitState() override;
  void reset() override;

  void touchBegan(Vec2 finger) override;
  void touchMoved(Vec2 finger) override { finger_ = finger; }
  void touchEnd(TouchEnd end) override;

  void enterFrameFunctions() override;
  void startMoving() override { unableToMoveTimes_ = 0; }
  void stoppedMoving() override;
  void isFallingFunc(bool falling) override;

  void cellChanged(CellChange /*change*/) override { idling_.updateNearObjects(); }
  void objOneColumnClose(Block& /*obj*/) override { idling_.updateNearObjects(); }
  void objAtLeast2ColsAway(Block& /*obj*/, bool /*veryFar*/) override { idling_.updateNearObjects(); }
  void anObjWasTouched(Block& other) override;
  void hitByOther(const Impact& impact) override;
  void reactToLick(Side /*side*/, Block& /*cheeseMonster*/) override { getAnnoyed(); }
  void reactToGooMonsterAttack(Side /*side*/, Block& /*gooMonster*/) override { getAnnoyed(); }

 private:
  // A contact of this tick, and the record that it may have overwritten.
  struct FreshContact {
    Ref<Node> other;
    Ms time = kLongAgo;
    Contact recordBefore;
  };

  bool onTouch(const TouchEvent& event) override;
  void onCollision(const CollisionEvent& event) override;
  bool isFresh(const Node& other) const { return freshContact_.other == &other && freshContact_.time == now(); }

  // How far the finger has moved from the point where it took hold; empty until it has moved.
  std::optional<Vec2> fingerLead() const;
  void nudgeIfStuck(double leadX);
  void biteTowards(Vec2 lead);
  Cheese* cheeseUnderfoot(Vec2 lead) const;
  Cheese* cheeseBeside(Side side) const;
  void bite(Cheese& cheese, Side bitten);
  void recoverFromFall();
  void getAnnoyed();

  cheese_monster::FaceSprite& face_;
  cheese_monster::Idling idling_{*this, face_};
  Centring centring_{*this};

  // Both in content units: the finger, and its offset from the monster when it took hold.
  std::optional<Vec2> finger_;
  Vec2 startJointOff_;
  int unableToMoveTimes_ = 0;
  std::optional<Cell> cheeseCell_;  // of the cheese bitten last
  std::optional<double> fallingStartY_;
  FreshContact freshContact_;
};

}  // namespace bw
