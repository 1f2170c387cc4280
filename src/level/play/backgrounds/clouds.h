#pragma once

#include <array>

#include "level/play/backgrounds/sky_layer.h"

namespace bw {

// Three clouds that drift to the left and are used again when they have gone. They are drawn as one translucent
// picture, so that they do not darken where they overlap.
class Clouds : public SkyLayer {
 public:
  // The camera must be in place.
  Clouds(Attach at, const SkyContext& context);

  void updateEnterFrame(int frame) override;

 private:
  struct Cloud {
    Ref<Node> picture;
    std::string_view name;
    double speed = 0;  // to the left, in units a frame
    double placedY = 0;
    double cameraYWhenPlaced = 0;
    double lastCameraX = 0;
    bool fadingOut = false;
  };

  void place(Cloud& cloud, bool onScreen = false);
  bool isOutOfSight(const Node& picture) const;
  void drift(Cloud& cloud);

  std::string_view lowCloud_;
  std::string_view highCloud_;
  Ref<Group> canvas_;
  std::array<Cloud, 3> clouds_;
  std::size_t heightIndex_ = 0;
};

}  // namespace bw
