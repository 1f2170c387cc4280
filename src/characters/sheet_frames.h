#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/display/sprite.h"

namespace bw {

// The frame indices of these pictures. One that the sheet lacks is reported and left out.
inline std::vector<int> framesNamed(const ImageSheet& sheet, const std::vector<std::string>& names, Log& log) {
  std::vector<int> indices;
  for (const std::string& name : names) {
    if (const std::optional<int> index = sheet.getFrameIndex(name)) {
      indices.push_back(*index);
    } else {
      log.missingAsset(concat(sheet.name(), ".png: ", name));
    }
  }
  return indices;
}

// `timing` is a SequenceSetup or a PartAnimation. `defaultLoops` counts where it names none, 0 being no end.
template <class Timing>
Sequence timedSequence(std::string_view name, const std::vector<int>& frames, const Timing& timing, int defaultLoops) {
  return {.name = std::string(name),
          .frames = frames,
          .time = timing.time,
          .loopCount = timing.loopCount.value_or(defaultLoops),
          .loopDirection = timing.bounce ? LoopDirection::bounce : LoopDirection::forward};
}

}  // namespace bw
