#pragma once

#include "level/model/avatar.h"

namespace bw {

class Blocks;

// Adds the active player's character to `parent`, standing in `initCell`, which names its level too. It is in no
// matrix yet. Removing it is its whole teardown.
Avatar& createCharacter(Group& parent, Blocks& blocks, CommonLevel& level, Cell initCell);

}  // namespace bw
