#pragma once

#include <optional>
#include <vector>

#include "blocks/movable_block.h"
#include "characters/character_builder.h"
#include "characters/tube_ride.h"
#include "level/model/avatar.h"

namespace bw {

// The character in a level: the block that the child rolls about, with a Figure for its picture. Its hooks are
// defined by concern: character_rolling.cpp, character_travel.cpp and character_events.cpp.
class PlayerCharacter final : public MovableBlock<Avatar> {
 public:
  PlayerCharacter(Attach at, const BlockArgs& args, std::optional<CharacterId> id);

  Figure& figure() override { return figure_; }
  Node& innerBody() override;
  double scaleInUfo() const override;
  double yInUfo() const override;
  void reset() override;

  // Being dragged, rolling and falling.
  void touchBegan(Vec2 finger) override;
  void touchEnd(TouchEnd end) override;
  void enterFrameFunctions() override;
  void startMoving() override;
  void stoppedMoving() override;
  void isFallingFunc(bool falling) override;

  // From cell to cell and from level to level.
  void cellChanged(CellChange change) override;
  void updateCameraInRunnerPortal() override;

  // What happens to it and around it.
  void takeKey() override;
  void hitByOther(const Impact& impact) override;
  void doCollisionGeneric(const Impact& impact) override;
  void inPlasmaFunc() override;
  void reactToStartStopPlasma(const std::vector<Ref<PlasmaBlock>>& plasmaBlocks) override;
  void inPortalFunc() override;
  void outPortalFunc() override;
  void anObjWasTouched(Block& other) override;
  void anObjWasReleased(Block& other) override;
  void reactToLick(Side side, Block& cheeseMonster) override;
  void reactToGooMonsterAttack(Side side, Block& gooMonster) override;

 private:
  static constexpr double kDefLinDamp = 1;

  bool onTouch(const TouchEvent& event) override;
  void onCollision(const CollisionEvent& event) override;

  bool isCarried() const { return inPortal || inTube; }
  double dragCorrection(TouchPhase phase);
  double handRollToBody();
  void limitSpeed();
  void updateShape();
  void stopMovingRelative(bool keepRoundShape = false);
  void shoulderBlocksAbove();
  void reactToLongFall();
  void lookDown(Ms time);

  void enterLevel();
  void enterGate();
  void spinThroughGate();
  void followTubes();
  void exitTube(TubeType last);
  void checkChamber();

  bool mayTake(const Collectible& item) const;
  void hitFromAbove(const Impact& impact);
  void hitFromSide();
  void reactToPlasmaSwitch(bool isOn);

  Figure& figure_;
  TubeRide ride_{*this};

  // In a runner: the chapter's x from which the camera's travel is measured, and the travel last added to the finger.
  std::optional<double> chapterXOnTouchBegan_;
  double eventTouchOffX_ = 0;
  std::optional<Ms> stopMovingTime_;
  // Set while it falls.
  std::optional<double> fallingStartY_;
  Ms hitFromAboveTime_ = kLongAgo;
  Ms hitFromSideTime_ = kLongAgo;
  Ms lastReactToPlasmaTime_ = kLongAgo;
};

}  // namespace bw
