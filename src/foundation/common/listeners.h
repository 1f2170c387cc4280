#pragma once

#include "platform/display/node.h"

// One kind of event is registered on the node itself: `node.tap.listen(...)`, `.suspend()`, `.add()`, `.remove()`.

namespace bw {

// The node swallows every touch and tap over it.
inline void addDummyTouchTap(Node& obj) {
  obj.touch.listen([](const TouchEvent&) { return true; });
  obj.tap.listen([](const TapEvent&) { return true; });
}

// Kept handlers work again once they are registered.
inline void removeTouchTapListener(Node& obj, bool keepHandlers = false) {
  if (keepHandlers) {
    obj.touch.suspend();
    obj.tap.suspend();
  } else {
    obj.touch.remove();
    obj.tap.remove();
  }
}

}  // namespace bw
