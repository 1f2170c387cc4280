/*
 * Derives the edges, pixel sizes and notch margins from the screen as it is at the moment of the
 * call.
 */
#include "foundation/common/screen_metrics.h"

#include <algorithm>

namespace bw {

void ScreenMetrics::setScreenDims(const Screen& screen) {
  const Bounds visible = screen.visibleArea();
  leftEdge = visible.xMin;
  topEdge = visible.yMin;
  // Mirrors the left edge, which takes the visible area to be centred on the content: -100 on the
  // left gives fullW + 100.
  rightEdge = fullW - leftEdge;
  botEdge = fullH - topEdge;
  screenW = visible.width();
  screenH = visible.height();

  const ScreenDef& pixels = screen.pixels();
  pixelWidth = std::min(pixels.width, pixels.height);
  pixelHeight = std::max(pixels.width, pixels.height);
  dynamicContentRatio = pixelWidth / (appOrientation == Orientation::horizontal ? screenH : screenW);

  const Bounds safe = screen.safeArea();
  notchW = (screenW - safe.width()) / 2;
  notchH = (screenH - safe.height()) / 2;
}

}  // namespace bw
