#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/time.h"

namespace bw {

class Random;

// One sung vowel.
struct SongStep {
  std::string_view sequence;
  std::optional<int> note;  // a degree of the major scale, 0 to 7; without one the scene draws it
  Ms stay{};                // between the end of the sequence and the next step
};

using Song = std::vector<SongStep>;

// Most tunes rise when the head does, and fall otherwise.
Song longSong(Random& random, bool up);
Song shortSong(Random& random, bool up);

}  // namespace bw
