#pragma once

#include <functional>
#include <optional>

#include "foundation/common/touch_feedback.h"
#include "platform/display/group.h"

namespace bw {

class ScrollablePage;

enum class ArrowType { prev, next };

struct ScrollArrowDef {
  ArrowType type = ArrowType::prev;
  double x = 0;
  double y = 0;
  // The picture points left, so a "next" arrow is turned by 180.
  double rot = 0;
  Ref<ScrollablePage> page;
  double hideAlpha = 0;
  // False refuses a press and a tap.
  std::function<bool()> tapCondition;
  // Of the invisible square that takes the touches.
  double touchSide = 280;
  Callback onPress;
};

struct ArrowShowing {
  // Shown or hidden.
  bool mode = true;
  // The same as `mode` unless given.
  std::optional<bool> enabled;
  std::optional<double> hideAlpha;
};

// A button that turns its page back or forward by one.
class ScrollArrow : public Group {
 public:
  static constexpr TransIndex alphaTransIndex{1};
  static constexpr TransIndex scTransIndex{2};
  // The owner's to use.
  static constexpr TransIndex moveTransIndex{3};

  ScrollArrow(Attach at, ScrollArrowDef def);

  ArrowType type() const { return def_.type; }
  bool enabled() const { return enabled_; }
  // Disabling lets go of a finger that holds the arrow.
  void enable(bool enabled);
  // Releases the touch focus.
  void reset();
  // The quick squeeze that answers a tap.
  void dip();
  void showHide(const ArrowShowing& showing);

  // Runs after each tap that has counted.
  std::function<void(ScrollArrow&)> tapAction;

 private:
  bool isUsable() const;
  FeedbackParams feedbackParams();
  bool onTap();

  ScrollArrowDef def_;
  TouchFeedback feedback_;
  bool enabled_ = true;
  std::optional<Ms> prevTouchTime_;
};

inline ScrollArrow& createScrollArrow(Group& parent, ScrollArrowDef def) {
  return parent.add<ScrollArrow>(std::move(def));
}

}  // namespace bw
