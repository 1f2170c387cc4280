/*
 * Takes the smaller of the two window-to-visible ratios, so nothing visible is cut off, then moves
 * the area's centre onto the window's.
 */
#include "platform/display/letterbox.h"

#include <algorithm>

#include "platform/display/screen.h"

namespace bw {

Affine contentToWindow(const Screen& screen, Size window) {
  const Bounds visible = screen.visibleArea();
  const double scale = std::min(window.width / visible.width(), window.height / visible.height());
  return Affine::of(Vec2{window.width / 2, window.height / 2} - visible.centre() * scale, 0, scale, scale);
}

}  // namespace bw
