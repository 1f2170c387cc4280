#pragma once

#include <functional>
#include <optional>

#include "foundation/common/tweens.h"

namespace bw {

// How a button answers a finger. The order is: what, scales, timing, switches, callbacks.
struct FeedbackParams {
  // The touched node; it takes the focus.
  Ref<Node> obj;
  // The node that scales, when that is another.
  std::optional<Ref<Node>> animObj;

  double sc = 1.2;
  double normalSc = 1;

  // 1000 ms, out-elastic, unless given; with pressReleaseTogether the way up is 160 ms, out-quad.
  std::optional<Ms> dur;
  // The release, when it differs from `dur`.
  std::optional<Ms> durEnd;
  std::optional<Ease> ease;
  TransIndex scTransIndex = kScTransIndex;

  bool instant = false;
  // The press scales up and straight back, and there is no release.
  bool pressReleaseTogether = false;
  bool skipSetFocus = false;
  // For addTouchFeedback: its handler takes every touch.
  bool disableTouchesBelow = false;
  // For addTouchFeedback: the handler is set but not registered.
  bool skipListener = false;

  // False refuses the press.
  std::function<bool()> beganCondition;
  Callback addCustomPress;
  Callback addCustomRelease;
};

// Remembers whether a button is pressed, for one that has a touch handler of its own.
class TouchFeedback {
 public:
  // With an event the node takes that finger's focus, so that it is released wherever the finger lifts.
  void touchFeedbackPress(const FeedbackParams& params, const TouchEvent* event = nullptr);
  // Does nothing without a press before it.
  void touchFeedbackRelease(const FeedbackParams& params);
  // Presses or releases as the phase says. The result is that of a touch handler.
  bool onTouch(const FeedbackParams& params, const TouchEvent& event);

  bool touchFeedbackOn() const { return touchFeedbackOn_; }

 private:
  bool touchFeedbackOn_ = false;
};

// Gives the node a touch handler that does nothing but the feedback.
void addTouchFeedback(const FeedbackParams& params);

}  // namespace bw
