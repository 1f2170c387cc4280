#pragma once

#include <string_view>
#include <vector>

#include "platform/display/group.h"

namespace bw {

class ChapterSheets;
class CommonLevel;
class Sprite;
struct ScreenMetrics;

// The frames of a chapter's sheet that its sky is made of.
struct SkyPictures {
  std::string_view sky;
  std::string_view lowCloud = "cloud";
  std::string_view highCloud = "cloud2";
  std::vector<std::string_view> stars{"star_type1", "star_type_2"};
  std::vector<std::string_view> planets;
  std::vector<std::string_view> constellations{"const_1", "const_2", "const_3", "const_4"};
};

SkyPictures skyPicturesOf(int chapterNum);

// What every layer is built from.
struct SkyContext {
  const CommonLevel& level;
  const ChapterSheets& sheets;
  const SkyPictures& pictures;
};

// One depth of the sky behind the levels. It follows a share of the camera's movement, its factor.
class SkyLayer : public Group {
 public:
  SkyLayer(Attach at, const SkyContext& context, double factor);

  // `frame` counts the frames of play.
  virtual void updateEnterFrame(int frame);

 protected:
  // The UFO is carrying the character off, so the sky moves down the screen instead of up.
  bool isRising() const;
  // Where a point given from a level's start lies in this layer.
  Vec2 atLevel(int levelNum, Vec2 point) const;
  Sprite& addPicture(Group& parent, std::string_view name) const;
  // A whole number, both bounds included.
  double between(double low, double high) const;

  const CommonLevel& level_;
  const ScreenMetrics& screen_;
  const double factor_;

 private:
  const ChapterSheets& sheets_;
};

}  // namespace bw
