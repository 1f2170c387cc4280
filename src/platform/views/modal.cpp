/*
 * Covers the visible screen with a backdrop, claims touches, taps and the keyboard focus, and
 * closes through dismiss(), which subclasses and the closing keys share.
 */
#include "platform/views/modal.h"

#include "platform/display/shapes.h"
#include "platform/runtime.h"

namespace bw {

Modal::Modal(Attach at, Color backdrop, Callback onDismiss) : Group(at), onDismiss_(std::move(onDismiss)) {
  const Bounds screen = runtime().screen().visibleArea();
  drawsOnTop = true;
  setPosition(parent()->contentToLocal(screen.centre()));
  add<Rect>(0, 0, screen.width(), screen.height()).fill = backdrop;
  touch.listen([](const TouchEvent&) { return true; });
  tap.listen([](const TapEvent&) { return true; });
  runtime().input().setKeyboardFocus({*this, *this});
}

void Modal::dismiss() {
  // A second call finds the node no longer live, so the callback runs at most once. It runs after
  // the removal and may therefore open another view.
  if (!isLive()) return;
  remove();
  if (onDismiss_) onDismiss_();
}

bool Modal::onKey(const KeyEvent& event) {
  const bool closes = event.key == KeyName::enter || event.key == KeyName::escape || event.key == KeyName::back ||
                      event.key == KeyName::deleteBack;
  // On the release, which would otherwise reach the scene below and count as "back" there.
  if (closes && event.phase == KeyPhase::up) dismiss();
  return true;
}

}  // namespace bw
