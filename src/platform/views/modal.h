#pragma once

#include "platform/display/group.h"
#include "platform/input/input.h"

namespace bw {

// A view that covers the screen and takes every touch and key until it is dismissed. Its origin is the screen's centre.
class Modal : public Group, private KeyboardTarget {
 public:
  Modal(Attach at, Color backdrop, Callback onDismiss);

  void dismiss();

 private:
  bool onKey(const KeyEvent& event) override;
  void onText(const TextInputEvent& /*event*/) override {}

  Callback onDismiss_;
};

}  // namespace bw
