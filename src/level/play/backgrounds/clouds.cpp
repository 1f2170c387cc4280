/*
 * Moves three clouds in screen coordinates. The layer itself stays put, and each cloud adds the
 * camera's movement, scaled by the factor, to its own position. On every frame a cloud is either
 * placed afresh, when it has left the screen, or drifted on. All three share one canvas and take
 * their heights in turn from one list. During the climb they enter above the screen and leave
 * below it.
 */
#include "level/play/backgrounds/clouds.h"

#include "foundation/common/measures.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

// High and low in turn, leaving the middle of the screen to the puzzle.
constexpr std::array<double, 8> kHeights{50, 1200, 150, 1100, 220, 1000, 400, 1300};
constexpr double kLowFrom = 1000;
constexpr double kMargin = 20;

}  // namespace

Clouds::Clouds(Attach at, const SkyContext& context)
    : SkyLayer(at, context, 0.35), lowCloud_(context.pictures.lowCloud), highCloud_(context.pictures.highCloud) {
  auto& snapshot = add<Snapshot>(Size{screen_.screenW, screen_.screenH});
  snapshot.setPosition({ScreenMetrics::halfW, ScreenMetrics::halfH});
  snapshot.alpha = 0.5;
  canvas_ = snapshot.add();
  // Undoes the snapshot's offset, so that a cloud's coordinates on the canvas are the layer's own.
  canvas_->setPosition(snapshot.position() * -1);
  for (Cloud& cloud : clouds_) place(cloud, true);
}

void Clouds::place(Cloud& cloud, bool onScreen) {
  const double height = kHeights[heightIndex_];
  heightIndex_ = (heightIndex_ + 1) % kHeights.size();
  // The frame follows from the height: 50 takes the high cloud and 1200 the low one, so a cloud
  // may change its picture from one round to the next.
  const std::string_view name = height >= kLowFrom ? lowCloud_ : highCloud_;
  if (cloud.name != name) {
    if (cloud.picture) cloud.picture->remove();
    cloud.picture = addPicture(*canvas_, name);
    cloud.picture->setScale(1.43);
    cloud.picture->anchorX = 0;
    cloud.name = name;
  }

  Node& picture = *cloud.picture;
  // A fade may still be waiting or running when the cloud leaves the screen. Left alone, its
  // callback would place the cloud a second time.
  picture.transitions.cancelAll();
  picture.alpha = 1;
  if (isRising()) {
    picture.x = between(screen_.leftEdge, screen_.leftEdge + screen_.screenW * between(20, 80) / 100);
    picture.y = screen_.topEdge - between(300, 800);
  } else {
    picture.x = onScreen ? between(screen_.leftEdge, screen_.rightEdge) - 0.3 * ws(picture)
                         : screen_.rightEdge + between(20, 300);
    picture.y = height + between(-60, 60);
  }
  cloud.speed = between(3, 14) / 2;
  cloud.placedY = picture.y;
  cloud.cameraYWhenPlaced = level_.getChapter().y;
  cloud.lastCameraX = level_.getChapter().x;
  cloud.fadingOut = false;
}

void Clouds::updateEnterFrame(int /*frame*/) {
  for (Cloud& cloud : clouds_) {
    if (isOutOfSight(*cloud.picture)) {
      place(cloud);
    } else {
      drift(cloud);
    }
  }
}

bool Clouds::isOutOfSight(const Node& picture) const {
  if (picture.x + ws(picture) < screen_.leftEdge - kMargin) return true;
  return isRising() ? picture.y - hs(picture) / 2 > screen_.botEdge + kMargin
                    : picture.y + hs(picture) / 2 < screen_.topEdge - kMargin;
}

// A cloud that the camera's descent has lifted into the middle of the screen makes way for a new one.
void Clouds::drift(Cloud& cloud) {
  constexpr double kRiseBeforeFading = 250;
  const Vec2 camera = level_.getChapter().position();
  Node& picture = *cloud.picture;
  // x adds up from frame to frame, because the cloud has a speed of its own; y is worked out anew
  // from where it was placed.
  picture.x += (camera.x - cloud.lastCameraX) * factor_ - cloud.speed;
  picture.y = cloud.placedY + (camera.y - cloud.cameraYWhenPlaced) * factor_;
  cloud.lastCameraX = camera.x;

  // With a factor of 0.35, the camera has to descend by more than about 714 units since the
  // placing (250 / 0.35). The flag keeps later frames from starting the fade again.
  if (isRising() || cloud.fadingOut || cloud.placedY - picture.y <= kRiseBeforeFading) return;
  cloud.fadingOut = true;
  gradualAlpha({.obj = picture,
                .v1 = 0,
                .dur = 800ms,
                .del = Ms(between(1, 1500)),
                .transIndex = kAlphaTransIndex,
                .func = [this, &cloud] { place(cloud); }});
}

}  // namespace bw
