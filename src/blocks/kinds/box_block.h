#pragma once

#include "blocks/movable_block.h"
#include "foundation/common/bodies.h"
#include "foundation/common/tweens.h"

namespace bw {

// What the cake and the crate share: a square body that tumbles freely, and is held square while it is dragged.
template <class Role = Block>
class BoxBlock : public MovableBlock<Role> {
 public:
  BoxBlock(Attach at, const BlockArgs& args, const Polygon& outline) : MovableBlock<Role>(at, args) {
    this->customGrabRotType = GrabRotation::square;
    this->movable->useNaturalBoundsForTouchBegan = true;
    addPhBody({.obj = *this,
               .bodyShape = outline,
               .filter = kFilterWithAll,
               .density = 1,
               .friction = kDefaultFriction,
               .bounce = 0.3,
               .linDamp = 2,
               .angDamp = 2,
               .fixRot = false});
  }

  // A drag that is ended from outside leaves the rotation fixed, and the box could not tip into its hole.
  void touchEnd(TouchEnd end) override {
    MovableBlock<Role>::touchEnd(end);
    this->body()->setFixedRotation(false);
  }

  void enterFrameFunctions() override {
    MovableBlock<Role>::enterFrameFunctions();
    creepOverLip(*this);
  }

  void reset() override {
    cancelAllTrans(*this);
    this->rotation = 0;
    this->body()->setFixedRotation(false);
  }

 protected:
  bool onTouch(const TouchEvent& event) override {
    return this->onTouchDrag(event, {.axis = Axis::x, .keepTransitions = true, .dampingRatio = 1});
  }
};

}  // namespace bw
