/*
 * Builds a sky from sprites of one sheet: a stretched background, fields of stars and two drifting
 * clouds. The constructor fetches the sheet once, and createSprite hands it to each sprite made
 * here. The clouds need no further calls after createClouds, since the end of one crossing starts
 * the next with a new height, speed and starting point.
 */
#include "navigation/scenes/menu_backdrop.h"

#include "foundation/common/measures.h"
#include "foundation/common/scenery.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "platform/display/group.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kSpare = 5;
constexpr double kCloudScale = 2;
constexpr double kCloudOvershoot = 200;
constexpr double kGapAboveLowCloud = 100;

struct CloudLane {
  // The whole cloud stays between these.
  double top = 0;
  double bottom = 0;
  // Units per 100 ms.
  int minSpeed = 0;
  int maxSpeed = 0;
};

void crossScreen(Sprite& cloud, const CloudLane& lane, double screenW) {
  Random& random = cloud.runtime().random();
  const double halfWidth = ws(cloud) / 2;
  const double halfHeight = hs(cloud) / 2;
  // The start lies a random 1 to halfW units further left than half a cloud, so that the pause
  // before a cloud comes in varies.
  cloud.x = -halfWidth - random.between(1, static_cast<int>(ScreenMetrics::halfW));
  // The lane has to be taller than the cloud, or the range turns over. A cloud 200 high in a lane
  // from 0 to 700 gets a centre between 100 and 600.
  cloud.y = random.between(static_cast<int>(lane.top + halfHeight), static_cast<int>(lane.bottom - halfHeight));
  // The lane is captured by value, because the caller's lane is a temporary that is gone when the
  // move ends. The cloud is captured by reference and must outlive its move.
  moveXY({.obj = cloud,
          .x = screenW + halfWidth + kCloudOvershoot,
          .spd = random.between(lane.minSpeed, lane.maxSpeed),
          .transIndex = kMoveTransIndex,
          .func = [&cloud, lane, screenW] { crossScreen(cloud, lane, screenW); }});
}

}  // namespace

MenuBackdrop::MenuBackdrop(const Services& services)
    : services_(services), sheet_(services.runtime.pictures().sheet("zImages.common")) {}

Sprite& MenuBackdrop::createSprite(Group& parent, std::string_view frame) const {
  return parent.add<Sprite>(sheet_, frame);
}

Sprite& MenuBackdrop::createBackdrop(Group& parent) const {
  Sprite& sky = createSprite(parent, "main_background");
  coverScreen(sky, services_.screen);
  return sky;
}

Group& MenuBackdrop::createStarField(Group& parent, std::vector<Vec2> offsets, double parallax) const {
  const auto createStar = [this](Group& field) -> Drawable& { return createSprite(field, "star_type1"); };
  return createMovingStars(parent, services_,
                           {.list = std::move(offsets), .createStar = createStar, .moveSpeedX = parallax});
}

Group& MenuBackdrop::createClouds(Group& parent) const {
  const ScreenMetrics& screen = services_.screen;
  Group& clouds = parent.add();
  const auto addCloud = [&](std::string_view frame, const CloudLane& lane) {
    Sprite& cloud = createSprite(clouds, frame);
    cloud.setScale(kCloudScale);
    crossScreen(cloud, lane, screen.screenW);
  };
  addCloud("cloud2", {.top = 0, .bottom = screen.halfH, .minSpeed = 9, .maxSpeed = 11});
  addCloud("cloud1", {.top = screen.halfH + kGapAboveLowCloud, .bottom = screen.screenH, .minSpeed = 7, .maxSpeed = 8});
  return clouds;
}

void coverScreen(Sprite& picture, const ScreenMetrics& screen) {
  picture.setAnchor(0, 0);
  // With the anchor at the top left, a leftEdge of 0 and a screenW of 2000 give a picture from -5
  // to 2005.
  picture.setPosition({screen.leftEdge - kSpare, screen.topEdge - kSpare});
  picture.setSize({screen.screenW + 2 * kSpare, screen.screenH + 2 * kSpare});
}

}  // namespace bw
