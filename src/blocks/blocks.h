#pragma once

#include <map>
#include <utility>
#include <vector>

#include "blocks/block_kind.h"
#include "blocks/block_sounds.h"
#include "blocks/chapter_sheets.h"
#include "level/model/level_table.h"

namespace bw {

// The block factory of one game scene, with the sheets and sounds that its blocks share. What all movable blocks do
// is in movable_behaviour.h.
class Blocks {
 public:
  Blocks(CommonLevel& level, const BlockKinds& kinds);

  const ChapterSheets& sheets() const { return sheets_; }
  BlockSounds& sounds() { return sounds_; }

  // Builds a block in the group of the cell's level and places it. It is in no matrix yet. Null for air and for an
  // entry of no known kind.
  Block* createMyBlock(const ElementEntry& entry, Cell cell);
  // The same for a block that another makes during play: T(Attach, const BlockArgs&, extra...).
  template <class T, class... Extra>
  T& createMyBlock(BlockName bl, Cell cell, Extra&&... extra) {
    const ElementEntry entry{.bl = bl};
    T& block = groupFor(cell).add<T>(BlockArgs{{level_, bl, cell}, entry, *this}, std::forward<Extra>(extra)...);
    settle(block);
    return block;
  }

  // Creates the blocks of a loaded level's grid.
  void buildLevel(int levelNum);
  // Both leave out what lies in a level that is not loaded.
  void loadBubbles();
  void loadOrnamentsCustomPos(const std::vector<PlacedOrnament>& ornaments);

 private:
  // The level's group, or its dummy group for a dummy column.
  Group& groupFor(Cell cell) const;
  // Sets a new block up as movable, places it, moves its front objects and lists it with its level.
  void settle(Block& block);

  CommonLevel& level_;
  ChapterSheets sheets_;
  BlockSounds sounds_;
  std::map<BlockName, BlockMaker> makers_;
};

}  // namespace bw
