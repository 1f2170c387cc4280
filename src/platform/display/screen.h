#pragma once

#include <string_view>

#include "platform/core/geometry.h"

namespace bw {

// The device's screen in landscape, in pixels.
struct ScreenDef {
  int width = 1024;
  int height = 768;
  // The margins that a notch or round corners make unsafe.
  int unsafeLeft = 0;
  int unsafeTop = 0;
  int unsafeRight = 0;
  int unsafeBottom = 0;
};

// How the content area lies on the screen: as large as fits and centred, with more visible beside or above it.
class Screen {
 public:
  static constexpr Size kContentSize{2048, 1536};
  static constexpr std::string_view kReducedSuffix = "-x05";

  explicit Screen(const ScreenDef& def) : def_(def) {}

  const ScreenDef& pixels() const { return def_; }
  double pixelsPerUnit() const;
  // In content units; it starts left of or above 0 unless the screen is 4:3.
  Bounds visibleArea() const;
  Bounds safeArea() const;
  Vec2 pixelToContent(Vec2 pixel) const;
  // Empty for the full image set.
  std::string_view imageSuffix() const;

 private:
  ScreenDef def_;
};

}  // namespace bw
