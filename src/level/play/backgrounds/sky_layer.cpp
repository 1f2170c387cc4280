/*
 * Holds what the layers of the sky share: the frames for each chapter, the scaled movement after
 * the camera, and helpers for placing pictures. A layer moves by its factor times the camera's
 * offset from the screen's corner, and atLevel scales a level's start by the same factor, so the
 * two cancel out when that start reaches the corner.
 */
#include "level/play/backgrounds/sky_layer.h"

#include <cmath>

#include "blocks/chapter_sheets.h"
#include "foundation/common/screen_metrics.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "platform/core/random.h"

namespace bw {

// A chapter names only the frames that differ; fields left out keep the defaults of SkyPictures.
// Chapters without a case share the last entry.
SkyPictures skyPicturesOf(int chapterNum) {
  switch (chapterNum) {
    case 2: return {.sky = "sky_planet_2", .planets = {"planet_purple", "planet_yellow"}};
    case 3: return {.sky = "sky_planet_3", .lowCloud = "cloud1", .planets = {"planet_green"}};
    case 5: return {.sky = "sky_planet_5", .planets = {"planet_pink"}};
    case 6: return {.sky = "sky_planet_6", .lowCloud = "cloud1", .planets = {"planet_big", "planet_pink"}};
    case 7:
      return {.sky = "sky_planet_7",
              .lowCloud = "ch7_cloud1",
              .highCloud = "ch7_cloud2",
              .planets = {"ch7_planet_cyan", "ch7_planet_pink", "planet_yellow"},
              .constellations = {"ch7_const_1", "ch7_const_2", "ch7_const_3", "ch7_const_4"}};
    default: return {.sky = "sky_planet_1", .planets = {"planet_cyan", "planet_yellow"}};
  }
}

SkyLayer::SkyLayer(Attach at, const SkyContext& context, double factor)
    : Group(at),
      level_(context.level),
      screen_(context.level.services().screen),
      factor_(factor),
      sheets_(context.sheets) {}

// The camera and the layers all start with their origin in the screen's top-left corner.
void SkyLayer::updateEnterFrame(int /*frame*/) {
  const Vec2 corner{screen_.leftEdge, screen_.topEdge};
  setPosition(corner + (level_.getChapter().position() - corner) * factor_);
}

bool SkyLayer::isRising() const {
  return level_.gameStatus == GameStatus::endUfoSequence;
}

Vec2 SkyLayer::atLevel(int levelNum, Vec2 point) const {
  // With a factor of 0.3 and a start at x 2000, point 100 lies at 700 in the layer. With the
  // corner at 0 and the camera at -2000, the layer is at -600, which shows it at 100.
  return level_.getLevel(levelNum).startPoint * factor_ + point;
}

Sprite& SkyLayer::addPicture(Group& parent, std::string_view name) const {
  return sheets_.createObjFromChapterSprite(parent, name);
}

double SkyLayer::between(double low, double high) const {
  // Rounds inwards, so that the number stays within the bounds: 0 to 2.7 gives 0, 1 or 2.
  return level_.random().between(static_cast<int>(std::ceil(low)), static_cast<int>(std::floor(high)));
}

}  // namespace bw
