#pragma once

#include <optional>
#include <vector>

#include "level/model/block.h"
#include "platform/physics/body_def.h"

// What stands in a cell, and whether that is passable or solid. The answers come from the matrices, not from pixels.

namespace bw {

// The blocks of one cell in the order they entered it.
struct CellStack {
  BlockList blocks;
  // The cell lies outside every usable level. It is solid for every test and never passable.
  bool isBorder = false;

  bool has(BlockName name) const { return first(name) != nullptr; }
  Block* first(BlockName name) const;
  template <class Role>
  Role* first() const {
    for (Block* block : blocks) {
      if (Role* role = block->as<Role>()) return role;
    }
    return nullptr;
  }
};

// Blocks for a test or a query to pass over.
struct Exclusions {
  std::vector<const Block*> blocks;
  std::vector<BlockName> names;

  bool covers(const Block& block) const;
};

struct CellTest {
  // On whose behalf: a gate lets only the character with the key through. By default the character, or the block
  // whose neighbour is tested.
  const Block* asker = nullptr;
  // Where the cell lies, seen from the asker. The tests of a neighbour fill it in.
  std::optional<Side> side;
  // Also counts a cell as passable when the block in it lies too far from the asker to hold it.
  bool doExtraTestForHole = false;
  // A gate stops the character's unblocking shake, key or not.
  bool forUnblock = false;
  Exclusions exclude;
};

// One step outside a level's left, right or bottom edge this looks into the next level: anywhere from a runner, and
// from a puzzle only in line with its gate.
CellStack getBlockTypeAt(const CommonLevel& level, Cell cell);
CellStack getNeighbour(const Block& block, Side side);

// No body there would stop the asker.
bool canGoThrough(const CommonLevel& level, Cell cell, const CellTest& test = {});
bool canGoThrough(const Block& block, Side side, CellTest test = {});

// Something there stands still and is solid for the moment.
bool isStillSolidNow(const CommonLevel& level, Cell cell, const CellTest& test = {});
bool isStillSolidNow(const Block& block, Side side, CellTest test = {});

// Something there will always be solid. It needs a side: a fan is a lasting wall but no lasting floor.
bool isStillSolidPermanent(const CommonLevel& level, Cell cell, const CellTest& test);
bool isStillSolidPermanent(const Block& block, Side side, CellTest test = {});

// Whether the block has a body, of that type if one is given, that is there for the asker.
bool blockHasActiveBody(const Block& block, const Block* asker = nullptr, std::optional<BodyType> type = {});

}  // namespace bw
