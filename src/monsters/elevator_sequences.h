#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/model/play_hooks.h"

namespace bw {

class ImageSheet;

// One move of an elevator monster's face.
struct ElevatorSequence {
  std::string name;
  std::vector<int> frames;
  double offY = 0;  // the face's y while it plays
  // How it ends: on a sung vowel, on a smile, or with neither at rest.
  std::optional<MouthShape> vowel;
  bool endsSmiling = false;
  std::optional<Side> dir;  // the pictures look right, and are mirrored for the left
};

// The resting face comes first. Whatever can end a song has a twin that holds its vowel longer, named with "_long".
std::vector<ElevatorSequence> elevatorSequences(const ImageSheet& sheet);

}  // namespace bw
