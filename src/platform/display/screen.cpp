/*
 * Maps between screen pixels and content units around a shared centre, with pixelsPerUnit() as the
 * scale that the other calculations build on.
 */
#include "platform/display/screen.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int kMinLongSideForFullSet = 1027;
constexpr double kMinScaleForFullSet = 0.62;

}  // namespace

double Screen::pixelsPerUnit() const {
  return std::min(def_.width / kContentSize.width, def_.height / kContentSize.height);
}

Vec2 Screen::pixelToContent(Vec2 pixel) const {
  const double scale = pixelsPerUnit();
  return {kContentSize.width / 2 + (pixel.x - def_.width / 2.0) / scale,
          kContentSize.height / 2 + (pixel.y - def_.height / 2.0) / scale};
}

// On a 3072 by 1536 screen the scale is 1 and the corner's x is -512, so x runs from -512 to 2560.
Bounds Screen::visibleArea() const {
  const Vec2 corner = pixelToContent({0, 0});
  return {corner.x, corner.y, kContentSize.width - corner.x, kContentSize.height - corner.y};
}

Bounds Screen::safeArea() const {
  const Bounds all = visibleArea();
  const double scale = pixelsPerUnit();
  return {all.xMin + def_.unsafeLeft / scale, all.yMin + def_.unsafeTop / scale, all.xMax - def_.unsafeRight / scale,
          all.yMax - def_.unsafeBottom / scale};
}

// Both limits must be met: 1334 by 750 is long enough but has only 0.49 pixels per unit, so it
// takes the reduced set.
std::string_view Screen::imageSuffix() const {
  const bool full =
      std::max(def_.width, def_.height) >= kMinLongSideForFullSet && pixelsPerUnit() >= kMinScaleForFullSet;
  return full ? "" : kReducedSuffix;
}

}  // namespace bw
