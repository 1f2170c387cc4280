#pragma once

#include <functional>
#include <vector>

#include "foundation/services.h"
#include "platform/core/geometry.h"

namespace bw {

class Drawable;
class Group;
class Image;

struct StarFieldDef {
  // From the centre of the content area.
  std::vector<Vec2> list;
  // Adds one star to the given group.
  std::function<Drawable&(Group& field)> createStar;
  // The field's parallax factors. They shift the stars on a screen larger than the content area.
  double moveSpeedX = 1;
  double moveSpeedY = 1;
  // The list holds the stars' positions as they are.
  bool simplePos = false;
};

// A field of tinted stars that twinkle for as long as they exist.
Group& createMovingStars(Group& parent, const Services& services, const StarFieldDef& def);

// The menus' backdrop, over the whole visible area.
Image& createBackground(Group& parent, const Services& services);

}  // namespace bw
