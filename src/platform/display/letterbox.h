#pragma once

#include "platform/core/geometry.h"

namespace bw {

class Screen;

// From content units to the pixels of a window of any size. The screen's visible area is made as large as fits and is
// centred, which leaves bars where the window has another shape.
Affine contentToWindow(const Screen& screen, Size window);

}  // namespace bw
