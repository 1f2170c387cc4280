#pragma once

#include "bake/core/media.h"
#include "bake/music/score.h"

namespace bw::bake {

// Gives each player of the score its notes, performs them and masters the result at `lufs`.
Sound arrangeAndPlay(const Score& score, double lufs);

}  // namespace bw::bake
