#pragma once

#include "level/model/chapter_group.h"
#include "level/model/common_level.h"

namespace bw {

// Where a block puts what it shows in front of the level. A puzzle has a group of its own, which a reset empties.
inline Group& frontEffectsOf(const Block& block) {
  const CommonLevel& level = block.level();
  const Ref<Group>& own = level.levelGr(block.levelNum()).frontEffects;
  return own ? *own : level.getChapter().allFrontEffects;
}

}  // namespace bw
