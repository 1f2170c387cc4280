#pragma once

#include "blocks/block_kind.h"

namespace bw {

// Every kind of block that a level can ask for.
BlockKinds blockKinds();

}  // namespace bw
