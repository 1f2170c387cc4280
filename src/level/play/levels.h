#pragma once

#include <vector>

#include "level/model/level_table.h"

namespace bw {

class Blocks;
class CommonLevel;

// Turns a chapter's designs into the level model's records, laid out in one plane. Grids are kept from the level
// before `startLevel` on; that one is there only to be seen at the edge of the screen.
void initLevels(CommonLevel& level, std::vector<LevelTable> tables, int startLevel);

// Builds a group for every level, and the blocks, bubbles and placed ornaments of the loaded ones.
void createLevels(CommonLevel& level, Blocks& blocks, const std::vector<PlacedOrnament>& ornaments, int startLevel);

}  // namespace bw
