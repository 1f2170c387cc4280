#pragma once

#include "foundation/common/folders.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

namespace bw {

inline constexpr Size kBalloonSize{1110, 190};

// The blank balloon behind a toast's text and behind the currency counters.
inline Image& addBalloon(Group& parent) {
  return parent.add<Image>(kNavImgDir + "balloon_blank.png", kBalloonSize.width, kBalloonSize.height);
}

}  // namespace bw
