#pragma once

#include <map>
#include <string>
#include <string_view>

#include "blocks/chapter_sheets.h"
#include "foundation/common/random_table.h"
#include "level/model/block.h"

namespace bw {

// Sounds that take turns.
enum class SoundSet {
  bubbles,
  bubblesEmpty,
  rainbow,
  characterImpactLow,
  characterImpactMedium,
  gooDrop,
  blackMonster,
  bigfootLaugh,
  bigfootStep,
};

struct BlockSoundOptions {
  bool stopCurrent = false;
  double volume = 1;
};

// The sounds that several kinds share.
class BlockSounds {
 public:
  BlockSounds(CommonLevel& level, const ChapterSprites& chapter);

  void playBlocksSound(std::string_view id, BlockSoundOptions options = {});
  // The next of the set; nothing in a chapter without that set.
  void playBlocksSound(SoundSet set, BlockSoundOptions options = {});
  // Whether it started a sound.
  bool playImpactSound(const Impact& impact);

 private:
  CommonLevel& level_;
  SoundsTable soundsTable_;
  std::map<SoundSet, RandomTable<std::string>> sets_;
};

}  // namespace bw
