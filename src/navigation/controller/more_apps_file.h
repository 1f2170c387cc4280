#pragma once

namespace bw {

// What a scene may ask of the more-apps corner icon, which lies above all scenes.
class MoreAppsFile {
 public:
  // Builds the icon and shows it once its picture is there.
  virtual void loadMoreAppsIcon() = 0;
  virtual void alphaMoreAppsIcon(double alpha) = 0;
  virtual void hideMoreAppsIcon() = 0;

 protected:
  ~MoreAppsFile() = default;
};

}  // namespace bw
