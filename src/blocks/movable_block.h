#pragma once

#include "blocks/blocks.h"
#include "blocks/movable_behaviour.h"
#include "platform/physics/contact_events.h"

namespace bw {

// The base of a block that the child drags: it wires the block's events to the generic behaviour. `Role` is Block or
// one of its roles. A kind that overrides one of these hooks calls this class's version where it wants that part.
template <class Role = Block>
class MovableBlock : public Role {
 public:
  MovableBlock(Attach at, const BlockArgs& args) : Role(at, args), blocks_(args.blocks) {
    this->isDynamic = true;
    this->movable.emplace();
    this->touch.setHandler([this](const TouchEvent& event) { return onTouch(event); });
    this->collision.setHandler([this](const CollisionEvent& event) { onCollision(event); });
  }

  bool touchBeganCondition() override { return mayBeGrabbed(*this); }
  void touchBegan(Vec2 /*finger*/) override { touchBeganGeneric(*this); }
  void touchEnd(TouchEnd /*end*/) override { touchEndGeneric(*this); }
  void enterFrameFunctions() override { onSlideGeneric(*this); }

 protected:
  Blocks& blocks() const { return blocks_; }

  // Returns what onTouchDrag does.
  virtual bool onTouch(const TouchEvent& event) = 0;
  virtual void onCollision(const CollisionEvent& event) {
    if (event.phase == ContactPhase::began) onCollisionGeneric(*this, event.other, blocks_.sounds());
  }

 private:
  Blocks& blocks_;
};

}  // namespace bw
