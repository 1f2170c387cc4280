#pragma once

#include "level/model/block_roles.h"

// The lift that fans give to the movable blocks in their columns of air.

namespace bw {

// Sets the block's gravity from this fan, or back to its own, and tells whether the fan lifts it.
bool checkAirFlowSingleFan(Block& block, FanBlock& fan);
// The same for the first fan of the block's level that lifts it. A block in a portal is left alone.
bool checkAirFlowAllFans(Block& block);

// A solid block above `start` has gone: a fan at or below that cell now blows further, unless another is in between.
void checkToUpdateFanAffectedCells(const CommonLevel& level, Cell start);

}  // namespace bw
