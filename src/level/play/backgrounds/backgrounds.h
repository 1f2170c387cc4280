#pragma once

#include <vector>

#include "level/model/level_table.h"
#include "level/play/backgrounds/sky_layer.h"

namespace bw {

// All that lies behind the levels: a fixed sky, and in front of it constellations, stars, planets, clouds and
// structures, each following the camera a little more than the one before.
class Backgrounds : public Group {
 public:
  // The camera must stand at the start level, which is the active one.
  Backgrounds(Attach at, const CommonLevel& level, const ChapterSheets& sheets,
              const std::vector<BackItem>& structures);

  void updateEnterFrame();

 private:
  std::vector<Ref<SkyLayer>> layers_;
  int frame_ = 0;
};

}  // namespace bw
