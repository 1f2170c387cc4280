/*
 * Stores pixels and marks the renderer's copy as stale whenever they are replaced.
 */
#include "platform/display/surface.h"

#include "platform/display/painter.h"

namespace bw {

void Surface::setPixels(Bitmap pixels) {
  pixels_ = std::move(pixels);
  upload.isCurrent = false;
}

void Surface::paint(Painter& painter) const {
  painter.surface(*this);
}

}  // namespace bw
