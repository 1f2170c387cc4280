#pragma once

#include <optional>
#include <vector>

#include "level/model/block.h"

// What every movable block does, whatever its kind.

namespace bw {

class BlockSounds;

// Set-up. The factory runs it; the character, which the factory does not build, runs it on itself.
void initMovableBlock(Block& block);

// Touch, slide and contact. MovableBlock calls these from its hooks.

// False for a block in mid-fall.
bool mayBeGrabbed(Block& block);
void touchBeganGeneric(Block& block);
void touchEndGeneric(Block& block);
void onSlideGeneric(Block& block);
void stopAllSlideSounds(Block& block);
// For a contact that begins. `block` may be a neck segment, whose monster then gets the impact.
void onCollisionGeneric(Block& block, Node& other, BlockSounds& sounds);

// Moving and holes. The frame pass calls these.

void markStartMoving(Block& block);
void markStoppedMoving(Block& block);
void forceStopTouchOverHole(Block& block);
void checkToDecelerateOverHole(Block& block);
// Every frame: a box or the character that lies balanced on the lip of a hole slides on until it tips in.
void creepOverLip(Block& block);
bool eligibleForUnblock(const Block& block);
void tryToUnblock(Block& block);

struct OpenedHole {
  Cell holeCell;
  std::optional<double> x;        // by default the cell's centre
  std::optional<Side> checkSide;  // by default both left and right
  std::vector<const Block*> excludeBlocks;
};

// A cell has opened under a row: what stands over it is helped in, and what stands beside it is pushed clear.
void checkHoleToPushAwayBlocks(const CommonLevel& level, const OpenedHole& hole);

// Cell changes. The frame pass calls these too.

enum class RainbowCheck { cellChanged, enterCenterCell };

// Push-back, monster notices, fans and portals, after the block's own hook.
void cellChangedGeneric(Block& block);
void checkForRainbows(Block& block, RainbowCheck reason);

// The two halves of a puzzle's reset. The first restores the blocks' state and lists them; it moves none.
std::vector<Ref<Block>> resetBlocks(CommonLevel& level);
void afterResetBlocks(CommonLevel& level);

// Retires a block that has left its level. Only a reset of its puzzle brings it back.
void blockEscapedForever(Block& block);

}  // namespace bw
