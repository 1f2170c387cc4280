#pragma once

#include <vector>

#include "blocks/block_kind.h"
#include "foundation/common/random_table.h"
#include "level/model/block_roles.h"
#include "monsters/goo_monster_figure.h"

namespace bw {

class GooMonsterTop;
class Joint;

// Stands in a pool of goo and throws back whatever bumps into it, until it is fed a cake. Then it sleeps as a
// floating platform.
class GooMonster : public GooMonsterBlock {
 public:
  enum class State { idle, smallMove, attack, eating, sleep };

  GooMonster(Attach at, const BlockArgs& args);

  State state() const { return state_; }
  const GooMonsterFigure& figure() const { return monster_; }
  bool isAsleep() const override { return state_ == State::sleep; }

  std::vector<Node*> getFrontObjects() override;
  void initBlockInMatrix() override;
  void reset() override;
  void destroy() override;

  void enterFrameFunctions() override;
  void objOneColumnClose(Block& obj) override;
  void anObjWasTouched(Block& other) override;
  void anObjWasReleased(Block& other) override;

 private:
  GooMoments moments();
  // It has no bodies and takes no notice of anything until its level first enters a matrix.
  bool isWatching() const { return body() && !isAsleep(); }
  void becomeIdle();
  void standUp();
  void lieDown();

  void onContact(const CollisionEvent& event);
  void faceTowards(const Node& target);
  void attackObject(Block& target);
  void eatCake(CakeBlock& cake);
  void onEatBegan();
  void onGulped();
  void fallAsleep();

  State state_ = State::idle;
  // These two lie in the chapter's front layer. The body is a pillar while it is awake and a float while it sleeps.
  Ref<GooPool> pool_;
  Ref<Node> collBody_;
  GooMonsterFigure& monster_;
  Ref<Joint> distanceJoint_;
  Ref<Joint> keelJoint_;
  Ref<GooMonsterTop> topBlock_;
  RandomTable<> randTableTongue_;
  RandomTable<> randTableMove_;
  // What a contact has put off until the physics step is over.
  TimerSlot deferred_;
};

}  // namespace bw
