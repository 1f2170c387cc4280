/*
 * Guards the reset behind two touches. A tap arms the button, a touch while it is armed resets,
 * and the end of the arming pulse disarms it; with a trapped character the first touch resets.
 * Delays share myTimer, and stopAnimations() clears them together with the running transitions
 * before a new state begins.
 */
#include "level/play/reset_button.h"

#include <utility>

#include "foundation/common/folders.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "platform/display/image.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kTouchPulseScale = 1.1;
constexpr Ms kArmFade = 100ms;
constexpr Ms kResetFeedback = 60ms;

}  // namespace

ResetButton::ResetButton(Attach at, Services& services, ResetButtonDef def)
    : Group(at),
      def_(std::move(def)),
      corner_(add()),
      soundsTable_(services.sounds, this),
      lastResetTime_(runtime().now()) {
  // Rounded screen corners come with a notch, so the button then reaches further in.
  const ScreenMetrics& screen = services.screen;
  const bool hasNotch = screen.notchW > 4;
  const double anchor = hasNotch ? 0.12 : 0.26;
  // With a notch the icon sits 92 + 12 = 104 units from the right edge, otherwise 60.
  const double inset = hasNotch ? 92 : 60;

  auto& back = corner_.add<Image>(kNavImgDir + "ui_curved_back.png", 230, 230);
  back.xScale = -1;
  back.setAnchor(anchor, anchor);
  add<Image>(kNavImgDir + "ui_reset.png", 110, 110).setPosition({-inset, inset});
  setPosition({screen.rightEdge - (hasNotch ? 12 : 0), screen.topEdge});
  alpha = def_.restingAlpha;

  soundsTable_.loadSounds(
      {.dir = kSoundsCommonDir, .soundsInit = {{"home_back", "home_back.mp3"}, {"tick3", "tick3.mp3"}}});
  touch.listen([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began && enabled_) onPress();
    return false;
  });
  tap.listen([this](const TapEvent&) {
    onTap();
    return true;
  });
}

void ResetButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  // This also drops a pending touch reset or invitation, since both wait on what stopAnimations()
  // cancels.
  stopAnimations();
  fadeTo(enabled ? def_.restingAlpha : 0, 160ms);
}

void ResetButton::onPress() {
  if (inTimer_ || def_.isTrapped()) {
    resetByTouch();
  } else {
    pulse(kTouchPulseScale, 2, 200ms, {});
  }
}

void ResetButton::onTap() {
  if (!enabled_) {
    alpha = 0;
  } else if (wasJustReset()) {
    // This tap is the release of the touch that reset.
  } else if (inTimer_) {
    // Reached when the button was armed after the touch began, as by an invitation; a touch that
    // begins on an armed button resets in onPress(). The tap then disarms.
    stopAnimations();
    fadeTo(def_.restingAlpha, kArmFade);
  } else {
    soundsTable_.playSound("tick3");
    arm();
  }
}

void ResetButton::arm() {
  stopAnimations();
  inTimer_ = true;
  fadeTo(1, kArmFade);
  // Eleven legs of 160 ms keep the button armed for about 1.8 seconds.
  pulse(1.08, 11, 160ms, [this] {
    inTimer_ = false;
    fadeTo(def_.restingAlpha, kArmFade);
  });
}

void ResetButton::noteReset() {
  lastResetTime_ = runtime().now();
  stopAnimations();
  fadeTo(enabled_ ? def_.restingAlpha : 0, kResetFeedback);
}

void ResetButton::resetByTouch() {
  // Read first, because noteReset() clears inTimer_.
  const bool wasArmed = inTimer_;
  noteReset();
  soundsTable_.playSound("home_back");
  if (wasArmed) {
    myTimer = after(kResetFeedback, def_.reset);
    return;
  }
  // Only a trapped character leads here without arming. The reset waits for the pulse, two legs of
  // 120 ms.
  fadeTo(1, kResetFeedback, [this] {
    gradualAlpha(
        {.obj = this, .v1 = def_.restingAlpha, .dur = kResetFeedback, .del = 40ms, .transIndex = kAlphaTransIndex});
  });
  pulse(kTouchPulseScale, 2, 120ms, def_.reset);
}

void ResetButton::animateResetBut() {
  inviteAfter(1500ms, true);
}

void ResetButton::inviteAfter(Ms delay, bool restart) {
  myTimer = after(delay, [this, restart] {
    // The first invitation may restart a running pulse; later ones leave an armed button alone.
    if (enabled_ && !wasJustReset() && (restart || !inTimer_)) arm();
    // Must follow arm(), which cancels myTimer; set before it, the next invitation would be lost.
    inviteAfter(Ms(runtime().random().between(8000, 11000)), false);
  });
}

bool ResetButton::wasJustReset() const {
  // The constructor sets lastResetTime_ too, so a tap in the first 800 ms does not arm.
  return runtime().now() - lastResetTime_ <= 800ms;
}

// The end of the arm pulse is what disarms the button, so stopping the pulse must disarm it too.
void ResetButton::stopAnimations() {
  transitions.cancelAll();
  myTimer.cancel();
  corner_.setScale(1);
  inTimer_ = false;
}

void ResetButton::fadeTo(double target, Ms time, Callback then) {
  gradualAlpha({.obj = this, .v1 = target, .dur = time, .transIndex = kAlphaTransIndex, .func = std::move(then)});
}

void ResetButton::pulse(double scale, int legs, Ms leg, Callback then) {
  scaleLoop({.obj = corner_,
             .v1 = 1,
             .v2 = scale,
             .dur = leg,
             .transIndex = kScTransIndex,
             .parentLvl = 1,
             .times = legs,
             .startValue = StartValue::v2,
             .restoreToScaleX = 1,
             .restoreToScaleY = 1,
             .func = std::move(then)});
}

}  // namespace bw
