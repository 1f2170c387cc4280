/*
 * Builds a field of twinkling stars and a backdrop that covers the visible area. Each star runs
 * its own endless chain of tweens, where the end of one starts the next: fade in, shine, fade out,
 * and in again. Random pauses and a random starting phase keep the stars out of step.
 */
#include "foundation/common/scenery.h"

#include <array>

#include "foundation/common/folders.h"
#include "foundation/common/geometry.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr std::array kStarTints{convertColorFrom255(239, 52, 105), convertColorFrom255(255, 130, 46),
                                convertColorFrom255(27, 181, 201), convertColorFrom255(107, 1, 205)};
constexpr TransIndex kTwinkle{1};
constexpr Ms kFadeTime = 300ms;
constexpr Ms kFlickerLeg = 20ms;

// Declared ahead because the chain is a circle: fadeOut leads to fadeIn, which leads back to
// fadeOut through shine.
void fadeIn(Node& star);

Ms randomPause(const Node& star) {
  return Ms(star.runtime().random().between(300, 700));
}

void fadeOut(Node& star, Ms pause) {
  const auto comeBack = [&star] { fadeIn(star); };
  gradualAlpha({.obj = star, .v1 = 0, .dur = kFadeTime, .del = pause, .transIndex = kTwinkle, .func = comeBack});
}

void shine(Node& star) {
  Random& random = star.runtime().random();
  // Three stars in four just stay lit for the pause. The fourth flickers instead, and then fades
  // without a further pause.
  if (!random.oneIn(4)) return fadeOut(star, randomPause(star));
  alphaLoop({.obj = star,
             .v1 = 0.5,
             .v2 = 1,
             .dur = kFlickerLeg,
             .transIndex = kTwinkle,
             .times = random.between(15, 40),
             .func = [&star] { fadeOut(star, 0ms); }});
}

void fadeIn(Node& star) {
  const Ms pause = randomPause(star);
  const auto goOn = [&star] { shine(star); };
  gradualAlpha({.obj = star, .v1 = 1, .dur = kFadeTime, .del = pause, .transIndex = kTwinkle, .func = goOn});
}

Vec2 originOfStars(const ScreenMetrics& screen, const StarFieldDef& def) {
  if (def.simplePos) return {};
  // Half the surplus of the visible area is scaled by the parallax factor: 200 extra units and a
  // factor of 0.5 move the stars by 50. A factor of 0 leaves them around the content's centre.
  return {ScreenMetrics::halfW + (screen.screenW - ScreenMetrics::fullW) / 2 * def.moveSpeedX,
          ScreenMetrics::halfH + (screen.screenH - ScreenMetrics::fullH) / 2 * def.moveSpeedY};
}

}  // namespace

Group& createMovingStars(Group& parent, const Services& services, const StarFieldDef& def) {
  Random& random = services.runtime.random();
  Group& field = parent.add();
  const Vec2 origin = originOfStars(services.screen, def);
  for (const Vec2 place : def.list) {
    Drawable& star = def.createStar(field);
    star.setPosition(origin + place);
    star.rotation = random.oneIn(2) ? 45 : 0;
    star.setScale(random.between(50, 80) / 100.0);
    // Half of the stars enter the chain dark and the others lit.
    if (random.oneIn(2)) {
      star.alpha = 0;
      fadeIn(star);
    } else {
      fadeOut(star, randomPause(star));
    }
    star.fill = random.pick(kStarTints);
  }
  return field;
}

Image& createBackground(Group& parent, const Services& services) {
  constexpr double kSpare = 2;
  const ScreenMetrics& screen = services.screen;
  auto& image =
      parent.add<Image>(kCImgDir + "background.jpg", screen.screenW + 2 * kSpare, screen.screenH + 2 * kSpare);
  image.setAnchor(0, 0);
  // With its anchor at the top left, the image starts 2 units outside the corner. Its size has 4
  // units extra, so it also reaches 2 units past the right and bottom edges.
  image.setPosition({screen.leftEdge - kSpare, screen.topEdge - kSpare});
  return image;
}

}  // namespace bw
