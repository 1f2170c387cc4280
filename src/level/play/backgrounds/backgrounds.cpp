/*
 * Builds the scenery behind the levels and passes a running frame number to its layers. The sky
 * picture is added first and the layers follow from far to near, so the order of creation is also
 * the order in which they cover each other.
 */
#include "level/play/backgrounds/backgrounds.h"

#include "blocks/chapter_sheets.h"
#include "foundation/common/screen_metrics.h"
#include "level/model/common_level.h"
#include "level/play/backgrounds/clouds.h"
#include "level/play/backgrounds/far_objects.h"
#include "level/play/backgrounds/stars.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

// The pictures that a chapter's design places far behind its levels.
class Structures : public SkyLayer {
 public:
  Structures(Attach at, const SkyContext& context, const std::vector<BackItem>& items) : SkyLayer(at, context, 0.5) {
    for (const BackItem& item : items) {
      Sprite& picture = addPicture(*this, item.sid);
      picture.setPosition(atLevel(item.levelNum, {item.x, item.y}));
      picture.setScale(2);
    }
  }
};

}  // namespace

Backgrounds::Backgrounds(Attach at, const CommonLevel& level, const ChapterSheets& sheets,
                         const std::vector<BackItem>& structures)
    : Group(at) {
  const SkyPictures pictures = skyPicturesOf(level.activeChapterNum);
  const ScreenMetrics& screen = level.services().screen;
  Sprite& sky = sheets.createObjFromChapterSprite(*this, pictures.sky);
  sky.setPosition({ScreenMetrics::halfW, ScreenMetrics::halfH});
  // The two extra units let the picture reach slightly past the screen's edges.
  sky.setSize({screen.screenW + 2, screen.screenH + 2});

  const SkyContext context{level, sheets, pictures};
  // Constellations and stars depend on the chapter's sheet, and structures on the design; planets
  // and clouds are made for every chapter.
  if (sheets.chapterSprites.hasConstellations) layers_.emplace_back(add<Constellations>(context, level.activeLevelNum));
  if (sheets.chapterSprites.hasStars) layers_.emplace_back(add<Stars>(context));
  layers_.emplace_back(add<Planets>(context, level.activeLevelNum));
  layers_.emplace_back(add<Clouds>(context));
  if (!structures.empty()) layers_.emplace_back(add<Structures>(context, structures));
  // Puts the layers in place before the first frame is shown. They get frame 1 here, so the first
  // call from outside passes 2.
  updateEnterFrame();
}

void Backgrounds::updateEnterFrame() {
  ++frame_;
  for (const Ref<SkyLayer>& layer : layers_) layer->updateEnterFrame(frame_);
}

}  // namespace bw
