#pragma once

#include "level/model/cell.h"
#include "monsters/goo_monster_eyes.h"
#include "platform/display/sprite.h"

namespace bw {

class GooPool;

enum class GooAnimation { idle, smallMove, attack, eat, sleep, stopAttackAndEat };

// The moments of the animations on which the goo monster's behaviour hangs.
struct GooMoments {
  Callback hopEnded;
  Callback attackEnded;
  Callback eatBegan;
  Callback gulped;
  Callback eatEnded;
};

// The creature in the goo, as it is drawn and animated. It decides nothing.
class GooMonsterFigure : public Group {
 public:
  GooMonsterFigure(Attach at, GooPool& pool, GooMoments moments);

  // The side of its last target. It turns that way when its next sequence begins.
  Side objectDir = Side::left;

  GooMonsterEyes& eyes() const { return eyes_; }
  const Sprite& bodySprite() const { return body_; }
  bool isReturningFromSmallMove() const { return returningFromSmallMove_; }

  void bodyAnim(GooAnimation animation);
  // Takes the picture of a cake in among its parts, and draws it near its mouth.
  void holdCake(Node& clone);
  // Drops all that is under way.
  void reset();

 private:
  void idle();
  void hop();
  void windBackAttack();
  void showWindBack(int frame);

  void onBodySprite(const SpriteEvent& event);
  void layOut();
  void onEatFrame(const SpriteEvent& event);
  void carryCake(int frame);
  // 1 when it faces left, as it is drawn.
  double mirror() const { return objectDir == Side::right ? -1 : 1; }

  Ref<GooPool> pool_;
  GooMoments moments_;
  Sprite& mouth_;
  Sprite& body_;
  GooMonsterEyes& eyes_;
  Sprite& tentacles_;
  Ref<Node> myCake_;
  bool returningFromSmallMove_ = false;
};

}  // namespace bw
