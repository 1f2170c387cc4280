#pragma once

#include "level/play/backgrounds/sky_layer.h"

namespace bw {

// A twinkling field a little larger than the screen. A star that leaves it on one side comes in on the other.
class Stars : public SkyLayer {
 public:
  // The camera must be in place.
  Stars(Attach at, const SkyContext& context);

  void updateEnterFrame(int frame) override;

 private:
  // Anywhere in the field as it lies on the screen now.
  double randomX() const;
  double randomY() const;

  Size field_;
  Ref<Group> stars_;
};

}  // namespace bw
