/*
 * Enlarges a node while it is pressed and springs it back on release, taking and giving up the
 * touch focus along the way. A flag pairs the two halves, so a release has an effect only after an
 * accepted press. In the pressReleaseTogether mode the press plays both halves itself and the flag
 * stays unset.
 */
#include "foundation/common/touch_feedback.h"

#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Ms kSpringTime = 1000ms;
constexpr Ms kQuickPressTime = 160ms;

Ref<Node> animated(const FeedbackParams& params) {
  // The touched node is used only when no animObj was given. One that was given but no longer
  // exists yields an empty reference, which the callers check for.
  return params.animObj.value_or(params.obj);
}

TweenParams springTo(double scale, const FeedbackParams& params) {
  return {.obj = animated(params),
          .sc = scale,
          .dur = params.dur.value_or(kSpringTime),
          .ease = params.ease.value_or(Ease::outElastic),
          .transIndex = params.scTransIndex};
}

void scaleUp(const FeedbackParams& params) {
  TweenParams press = springTo(params.sc, params);
  if (params.pressReleaseTogether) {
    // springTo has already filled in the slow spring's defaults, so the caller's own values are
    // looked up again before the quick ones apply.
    press.dur = params.dur.value_or(kQuickPressTime);
    press.ease = params.ease.value_or(Ease::outQuad);
    press.func = [back = springTo(params.normalSc, params)] { scaleObj(back); };
  }
  scaleObj(std::move(press));
}

void scaleBack(const FeedbackParams& params) {
  TweenParams release = springTo(params.normalSc, params);
  // Applies to the release alone. Without it the release takes as long as the press, `dur` or one
  // second.
  if (params.durEnd) release.dur = params.durEnd;
  scaleObj(std::move(release));
}

}  // namespace

void TouchFeedback::touchFeedbackPress(const FeedbackParams& params, const TouchEvent* event) {
  if ((params.beganCondition && !params.beganCondition()) || !params.obj) return;
  if (!params.pressReleaseTogether) touchFeedbackOn_ = true;
  if (!animated(params)) return;

  // Focus needs the id of a touch, so a press made from code without an event takes none.
  if (event && !params.skipSetFocus) params.obj->runtime().input().setFocus(*params.obj, event->id);
  if (params.instant) {
    animated(params)->setScale(params.sc);
  } else {
    scaleUp(params);
  }
  if (params.addCustomPress) params.addCustomPress();
}

void TouchFeedback::touchFeedbackRelease(const FeedbackParams& params) {
  if (!params.obj || !touchFeedbackOn_ || params.pressReleaseTogether) return;
  // Cleared before the callback below, so that a second release does nothing.
  touchFeedbackOn_ = false;
  if (!animated(params)) return;

  params.obj->runtime().input().releaseFocus(*params.obj);
  if (params.instant) {
    animated(params)->setScale(params.normalSc);
  } else {
    scaleBack(params);
  }
  if (params.addCustomRelease) params.addCustomRelease();
}

bool TouchFeedback::onTouch(const FeedbackParams& params, const TouchEvent& event) {
  if (event.phase == TouchPhase::began) touchFeedbackPress(params, &event);
  if (event.isRelease()) touchFeedbackRelease(params);
  // The answer is the same for each phase, even when beganCondition has refused the press.
  return params.disableTouchesBelow;
}

void addTouchFeedback(const FeedbackParams& params) {
  if (!params.obj) return;
  // The handler owns a copy of the parameters and its own press state, so the caller's parameters
  // need not outlive this call.
  params.obj->touch.setHandler([params, feedback = TouchFeedback()](const TouchEvent& event) mutable {
    return feedback.onTouch(params, event);
  });
  // With skipListener the handler is set but not added here.
  if (!params.skipListener) params.obj->touch.add();
}

}  // namespace bw
