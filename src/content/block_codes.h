#pragma once

#include <string>

#include "content/design.h"
#include "content/tile_legend.h"

namespace bw {

// The element code for a cell's map letter; empty for air. Ground, cheese and tube pieces are chosen by their
// neighbours, across the edges of the level too, so that the land joins.
std::string blockCode(const Design& design, int chapterNum, Cell cell);

// Where the land ends around a ground cell.
OpenSides openSidesOfGround(const Design& design, Cell cell);

}  // namespace bw
