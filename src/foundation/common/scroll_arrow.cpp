/*
 * Turns a tap into a page turn of one step, with a press animation before it and a short squeeze
 * after it. Touch events go to the shared feedback, and taps go to onTap, which moves the page and
 * then tells the owner. Both ask isUsable, so a disabled arrow or a failing tapCondition stops
 * either.
 */
#include "foundation/common/scroll_arrow.h"

#include "foundation/common/folders.h"
#include "foundation/common/scrollable_page.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Ms kFadeTime = 120ms;
constexpr Ms kTapGap = 100ms;
constexpr Ms kDipTime = 50ms;
constexpr double kDipScale = 0.82;

}  // namespace

ScrollArrow::ScrollArrow(Attach at, ScrollArrowDef def) : Group(at), def_(std::move(def)) {
  auto& touchArea = add<Rect>(0, 0, def_.touchSide, def_.touchSide);
  touchArea.isVisible = false;
  // An invisible node takes part in hit testing only through this flag, and this square makes the
  // touch target larger than the picture.
  touchArea.isHitTestable = true;
  add<Image>(kMiscImgDir + "scroll_arrow.png", 64, 112);
  setPosition({def_.x, def_.y});
  rotation = def_.rot;

  touch.listen([this](const TouchEvent& event) { return feedback_.onTouch(feedbackParams(), event); });
  tap.listen([this](const TapEvent&) { return onTap(); });
}

void ScrollArrow::enable(bool enabled) {
  enabled_ = enabled;
  if (enabled) return;
  // Without the focus the arrow may never see the finger lift, and would stay enlarged.
  feedback_.touchFeedbackRelease(feedbackParams());
  // The release above returns early when no press is active, so the focus is given up here in any
  // case.
  reset();
}

void ScrollArrow::reset() {
  runtime().input().releaseFocus(*this);
}

void ScrollArrow::dip() {
  const auto growBack = [this] { scaleObj({.obj = this, .sc = 1, .dur = kDipTime, .transIndex = scTransIndex}); };
  scaleObj({.obj = this, .sc = kDipScale, .dur = kDipTime, .transIndex = scTransIndex, .func = growBack});
}

void ScrollArrow::showHide(const ArrowShowing& showing) {
  enable(showing.enabled.value_or(showing.mode));
  const double goal = showing.mode ? 1 : showing.hideAlpha.value_or(def_.hideAlpha);
  gradualAlpha({.obj = this, .v1 = goal, .dur = kFadeTime, .transIndex = alphaTransIndex});
}

bool ScrollArrow::isUsable() const {
  return enabled_ && (!def_.tapCondition || def_.tapCondition());
}

FeedbackParams ScrollArrow::feedbackParams() {
  // Checked as the finger goes down. onTap asks again, since the answer may have changed by the
  // time the finger lifts.
  const auto condition = [this] { return isUsable(); };
  return {.obj = this,
          .scTransIndex = scTransIndex,
          .disableTouchesBelow = true,
          .beganCondition = condition,
          .addCustomPress = def_.onPress};
}

bool ScrollArrow::onTap() {
  if (!isUsable()) return false;
  reset();
  // The clock's rounding must not decide a gap of exactly three ticks.
  if (prevTouchTime_ && runtime().now() - *prevTouchTime_ < kTapGap + 0.5ms) return true;
  // Only a tap that counts restarts the gap. With taps at 0, 80 and 160 ms, the second is
  // swallowed and the third counts, being 160 ms after the first.
  prevTouchTime_ = runtime().now();

  dip();
  // No range check is needed here, because gotoPage clamps the number or, in a carousel, accepts
  // it beyond either end.
  if (def_.page) def_.page->gotoPage({.num = def_.page->getCurrIndex() + (def_.type == ArrowType::next ? 1 : -1)});
  if (tapAction) tapAction(*this);
  return true;
}

}  // namespace bw
