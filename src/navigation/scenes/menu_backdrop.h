#pragma once

#include <string_view>
#include <vector>

#include "foundation/services.h"
#include "platform/display/pictures.h"

namespace bw {

class Group;
class Sprite;

// The night sky that the home scene, character selection and the level map share.
class MenuBackdrop {
 public:
  explicit MenuBackdrop(const Services& services);

  Sprite& createSprite(Group& parent, std::string_view frame) const;
  // The sky's colours, over the whole visible area.
  Sprite& createBackdrop(Group& parent) const;
  // Twinkling stars at these offsets from the content centre, for a field that moves at `parallax` times its pages.
  Group& createStarField(Group& parent, std::vector<Vec2> offsets, double parallax) const;
  // A small cloud above and a big one below, which cross the screen over and over.
  Group& createClouds(Group& parent) const;

 private:
  const Services& services_;
  SheetPtr sheet_;
};

// Stretches a picture over the visible area, with a little to spare.
void coverScreen(Sprite& picture, const ScreenMetrics& screen);

}  // namespace bw
