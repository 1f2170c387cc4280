#pragma once

#include "blocks/block_kind.h"
#include "blocks/kinds/portal_exit.h"
#include "level/model/block_roles.h"

namespace bw {

// One of a level's pair of portals. A block that enters its cell is sucked in and spat out by its sister, or by this
// one again if the sister's cell cannot be cleared. A pair carries one block at a time, and a lone portal none.
//
// The steps of a transfer hang on tweens in the block's own slots, so that the block's reset cancels them.
class Portal : public PortalBlock {
 public:
  Portal(Attach at, const BlockArgs& args);

  void objectTouched(Block& touched) override;

  void initBlockInMatrix() override { activatePortal(); }
  void goneOnCurrentMatrix() override { activatePortal(); }
  void enterFrameFunctions() override;
  void reset() override;
  void destroy() override { wall_.release(); }

 private:
  enum class State {
    off,
    on,
    busy,  // until a tween or its sister moves the transfer on
    clearingExit,
    // Two frames in which the frame pass moves the block into the exit's cell, without it being taken in again.
    waitingForCellUpdate,
    waitingForCellUpdate1,
  };

  void activatePortal();

  // As the entrance.
  void suck(Block& block);
  void onSwallowed(Block& block);
  void flash();

  // As the exit.
  void suckStarted();
  void trySpit();
  void keepClearingExit();
  void beginSpit();
  void spitObject(Block& block);
  void letGo(Block& block);
  void endTransfer();

  void becomeIdle();
  void recheckPortalCell(const Block* excluded);

  std::string dir_;
  State state_ = State::off;
  Ref<Portal> sister_;
  Ref<Block> object_;
  ExitWall wall_{*this};
  int clearingExitFrame_ = 0;
};

}  // namespace bw
