/*
 * Scatters stars over a field 500 units wider and higher than the screen and recycles those that
 * drift out. Star positions are relative to the layer, which moves with the camera, so its
 * position is added to test a star against the screen and subtracted to place one.
 */
#include "level/play/backgrounds/stars.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/scenery.h"
#include "foundation/common/screen_metrics.h"
#include "level/model/common_level.h"
#include "platform/core/random.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

constexpr double kFieldMargin = 500;

// Gives 12 stars at the full width, 16 at a difference of 650 and 20 from 1300 on; a narrower
// screen counts like a wider one.
int starCount(const ScreenMetrics& screen) {
  constexpr double kWidest = 1300;
  const double extraWidth = std::min(std::abs(screen.screenW - ScreenMetrics::fullW), kWidest);
  return static_cast<int>(std::ceil(12 + 8 * extraWidth / kWidest));
}

}  // namespace

Stars::Stars(Attach at, const SkyContext& context)
    : SkyLayer(at, context, 0.3), field_{screen_.screenW + kFieldMargin, screen_.screenH + kFieldMargin} {
  // The layer needs its position before randomX and randomY are used. The base version is called
  // by name because the override works on stars_, which is not set yet.
  SkyLayer::updateEnterFrame(0);
  const auto createStar = [&](Group& field) -> Drawable& {
    return addPicture(field, level_.random().pick(context.pictures.stars));
  };
  StarFieldDef def{.createStar = createStar, .simplePos = true};
  for (int count = starCount(screen_); count > 0; --count) def.list.push_back({randomX(), randomY()});
  stars_ = createMovingStars(*this, level_.services(), def);
}

void Stars::updateEnterFrame(int frame) {
  constexpr double kMargin = 40;
  SkyLayer::updateEnterFrame(frame);
  for (int index = 0; index < stars_->numChildren(); ++index) {
    Node& star = stars_->child(index);
    // On a field 1500 wide, a star that leaves at x -41 comes back between 1460 and 1559, well
    // beyond a screen 1000 wide.
    if (x + star.x < screen_.leftEdge - kMargin) star.setPosition({star.x + field_.width + between(1, 100), randomY()});
    if (isRising() && y + star.y > screen_.botEdge + kMargin) {
      star.setPosition({randomX(), star.y - field_.height + between(-50, 50)});
    } else if (!isRising() && y + star.y < screen_.topEdge - kMargin) {
      star.setPosition({randomX(), star.y + field_.height + between(1, 100)});
    }
  }
}

double Stars::randomX() const {
  return screen_.leftEdge + between(0, field_.width) - x;
}

double Stars::randomY() const {
  return screen_.topEdge + between(0, field_.height) - y;
}

}  // namespace bw
