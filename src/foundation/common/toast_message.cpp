/*
 * Slides a balloon with text between a hidden and a shown height, scaling and fading it on the
 * way. A show leads to its own hide: the end of the slide in starts a delayed hide. Movement, fade
 * and scale each have their own transition index, so the three run side by side.
 */
#include "foundation/common/toast_message.h"

#include "foundation/common/balloon.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"

namespace bw {
namespace {

constexpr TransIndex kMove{1};
constexpr TransIndex kFade{2};
constexpr TransIndex kScale{3};

constexpr double kBaseFontSize = 47;
constexpr double kTextWidth = 970;
constexpr Ms kSlideTime = 400ms;
constexpr Ms kStayTime = 2000ms;
constexpr Ms kFadeOutTime = 150ms;

}  // namespace

ToastMessage::ToastMessage(Attach at, const ScreenMetrics& screen, const ToastDef& def)
    : Group(at),
      sizeOffset_(def.sizeOffset),
      showY_(def.showY.value_or(screen.topEdge + 7)),
      hideY_(def.hideY.value_or(screen.topEdge - kBalloonSize.height * def.yScale - 20)) {
  Image& balloon = addBalloon(*this);
  balloon.anchorY = 0;
  balloon.xScale = def.xScale;
  balloon.yScale = def.yScale;
  textObject_ = &add<Text>(TextDef{.text = def.text,
                                   .y = kBalloonSize.height * def.yScale / 2 - 3,
                                   .font = def.font,
                                   .fontSize = kBaseFontSize + sizeOffset_,
                                   .width = kTextWidth * def.xScale,
                                   .align = TextAlign::center,
                                   .fill = {0, 0, 0}});
  setPosition({def.x.value_or(ScreenMetrics::halfW), hideY_});
}

void ToastMessage::show() {
  shown_ = true;
  // Scale and alpha are restored here because hide leaves them at 0.8 and 0.
  scaleObj({.obj = this, .sc = 1, .dur = kSlideTime, .ease = Ease::outQuad, .transIndex = kScale});
  gradualAlpha({.obj = this, .v1 = 1, .dur = kSlideTime, .transIndex = kFade});
  // Runs when the slide in ends, so an undisturbed toast starts to leave 2400 ms after show().
  const auto leaveLater = [this] { hide(kStayTime); };
  moveXY({.obj = this, .y = showY_, .dur = kSlideTime, .ease = Ease::outQuad, .transIndex = kMove, .func = leaveLater});
}

void ToastMessage::show(std::string text, std::optional<double> sizeOffset) {
  textObject_->setText(std::move(text));
  // A given offset is not stored: 5 gives size 52 this time, and the next call without one uses
  // the creation's offset again.
  textObject_->setFontSize(kBaseFontSize + sizeOffset.value_or(sizeOffset_));
  show();
}

void ToastMessage::hide(Ms delay) {
  // A toast that has never been shown or is already leaving is left alone. During the delay shown_
  // is still true, so a hide() without delay gets through and can send it off early.
  if (!shown_) return;
  scaleObj({.obj = this, .sc = 0.8, .dur = kSlideTime, .del = delay, .transIndex = kScale});
  gradualAlpha({.obj = this, .v1 = 0, .dur = kFadeOutTime, .del = delay, .transIndex = kFade});
  // shown_ turns false when the movement starts, not when it is requested.
  moveXY({.obj = this,
          .y = hideY_,
          .dur = kSlideTime,
          .del = delay,
          .ease = Ease::outQuad,
          .transIndex = kMove,
          .start = [this] { shown_ = false; }});
}

}  // namespace bw
