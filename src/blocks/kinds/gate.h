#pragma once

#include "blocks/block_kind.h"
#include "level/model/block_roles.h"
#include "platform/display/sprite.h"

namespace bw {

// The exit of a puzzle: an iris door before the mouth of a tube. It looks open until the character arrives, closes,
// and opens again for the key. Even then it is solid for the other blocks.
class Gate : public GateBlock {
 public:
  Gate(Attach at, const BlockArgs& args);

  void open() override;
  void charEnters() override;
  void setRenderDepth(RenderDepth depth) override;

  std::vector<Node*> getFrontObjects() override { return {pipe_.get(), door_.get()}; }
  void goneOnCurrentMatrix() override;
  void reset() override;
  void afterReset() override { setRenderDepth(RenderDepth::belowCharacter); }
  void destroy() override;

 private:
  enum class State { waiting, closed, open };

  void addPictures();
  void setGatePhysics(State state);
  void closeGate(std::string_view sequence);
  void onDoorEvent(const SpriteEvent& event);

  // Both live in other groups, on either side of the character.
  Ref<Sprite> pipe_;
  Ref<Sprite> door_;
  State state_ = State::waiting;
  RenderDepth renderDepth_ = RenderDepth::aboveCharacter;
};

}  // namespace bw
