/*
 * Draws one back button in five looks and decides what a press does. Outside the game a tap goes
 * straight to the navigation's backAction(). Inside it, leaving takes two presses: the first arms
 * the button while it pulses, and a second during the pulse leaves the level. Three flags carry
 * this: inTimer_ while armed, exitingGame_ once leaving has begun, and enabled_ for taking
 * touches.
 */
#include "navigation/controller/back_button.h"

#include "foundation/common/folders.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/services.h"
#include "navigation/controller/menu_sounds.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr TransIndex kScaleSlot{1};
constexpr TransIndex kAlphaSlot{2};

// A notch of 4 units or less is treated as none.
constexpr double kMinNotch = 4;
constexpr double kCornerSide = 230;
constexpr double kHitRadius = 200;
constexpr double kGapAfterCurtain = 10;
constexpr Ms kSettle = 100ms;

// A key that bounces must not count as both presses.
constexpr Ms kMinBetweenKeyPresses = 500ms;
// Eleven legs of 200 ms keep the button armed for about 2.2 seconds.
constexpr int kArmedLegs = 11;
constexpr Ms kPulseLeg = 200ms;
constexpr Ms kLeavingLeg = 120ms;

struct Placement {
  // Of the corner picture, on both axes; a look without that picture has none.
  std::optional<double> cornerAnchor;
  Vec2 symbol;
};

struct LookDef {
  BackLook look;
  const char* symbol;
  Size size;
  Placement plain;
  Placement notched;
};

// The corner picture and the symbol move together: 0.26 of 230 puts 60 units before the origin and
// 0.07 puts 16, so symbols at 65 and 100 both land near the picture's middle. The last look has no
// picture, hence its empty anchors.
constexpr std::array<LookDef, 5> kLooks{{
    {BackLook::arrow, "ui_arrow.png", {86, 83}, {0.26, {65, 65}}, {0.07, {100, 100}}},
    {BackLook::arrowForGame, "ui_arrow.png", {86, 83}, {0.26, {65, 65}}, {0.22, {65, 75}}},
    {BackLook::characterVersion, "ui_char.png", {101, 89}, {0.26, {65, 65}}, {0.07, {100, 100}}},
    {BackLook::homeWithBackgr, "ui_home.png", {81, 88}, {0.26, {65, 65}}, {0.07, {100, 100}}},
    {BackLook::homeNoBackgr, "ui_home.png", {81, 88}, {{}, {72, 72}}, {{}, {100, 100}}},
}};

}  // namespace

BackButton::BackButton(Attach at, Navigation& navigation, MenuSounds& sounds)
    : Group(at),
      navigation_(navigation),
      sounds_(sounds),
      pressScale_(navigation.getTouchScRatio()),
      normalY_(navigation.services().screen.topEdge) {
  createLooks();
  // A disc that is not drawn but takes touches, so the whole corner responds and not just the
  // picture.
  Circle& hitDisc = add<Circle>(0, 0, kHitRadius);
  hitDisc.alpha = 0;
  hitDisc.isHitTestable = true;
  setVisible(false, version_);

  touch.listen([this](const TouchEvent& event) { return onTouch(event); });
  tap.listen([this](const TapEvent&) {
    if (!enabled_) return false;
    navigation_.backAction(false);
    return true;
  });
}

bool BackButton::hasNotch() const {
  return navigation_.services().screen.notchW > kMinNotch;
}

void BackButton::createLooks() {
  for (const LookDef& def : kLooks) {
    const Placement& placement = hasNotch() ? def.notched : def.plain;
    Look& made = look(def.look);
    made.group = &add<Group>();
    if (placement.cornerAnchor) {
      made.animObj = &made.group->add<Image>(kNavImgDir + "ui_curved_back.png", kCornerSide, kCornerSide);
      made.animObj->setAnchor(*placement.cornerAnchor, *placement.cornerAnchor);
    }
    Image& symbol = made.group->add<Image>(kNavImgDir + def.symbol, def.size.width, def.size.height);
    symbol.setPosition(placement.symbol);
    // Press effects scale the corner picture and leave the symbol still; without a picture the
    // symbol itself is scaled.
    if (!made.animObj) made.animObj = &symbol;
  }
}

void BackButton::setVisible(bool visible, BackLook which) {
  isVisible = visible;
  // Goes back to the usual height first, so a shift made for one scene does not linger in the
  // next.
  y = normalY_;
  place();
  // Hiding returns before version_ is changed, so the last look is remembered.
  if (!visible) return;

  version_ = which;
  if (which == BackLook::homeNoBackgr) {
    // The more-apps page has a low title bar, and the symbol moves up into it.
    if (navigation_.isCurrent(SceneId::moreApps)) y = runtime().screen().visibleArea().yMin - (hasNotch() ? 42 : 18);
    if (navigation_.isCurrent(SceneId::parents)) y = navigation_.services().screen.topEdge;
  }
  for (const LookDef& def : kLooks) look(def.look).group->isVisible = def.look == which;
}

void BackButton::dressForGame() {
  setVisible(true, BackLook::arrowForGame);
  alpha = Navigation::iconAlphaForGame;
  // Set by exitLevelFromBack(); left on, it would make startBackConfirm() ignore presses in the
  // next level.
  exitingGame_ = false;
}

// The curtain and notch shifts are added to the x that setBackIconX() leaves, so that call comes
// first. A curtain 60 wide moves the button by 70.
void BackButton::place() {
  navigation_.setBackIconX(*this, ButtonSide::back);
  if (navigation_.isCurrent(SceneId::game) && navigation_.useCurtainInGame && navigation_.leftCurtainW > 0) {
    x += navigation_.leftCurtainW + kGapAfterCurtain;
  }
  if (navigation_.isCurrent(SceneId::moreApps) && hasNotch()) x += 50;
}

void BackButton::fadeTo(double target, BackButtonFade fade) {
  // While armed the button must stay fully visible, so fades are ignored. Callers therefore set
  // inTimer_ after fading in and clear it before fading out.
  if (inTimer_) return;
  alpha = fade.startAlpha.value_or(alpha);
  gradualAlpha({.obj = this, .v1 = target, .dur = fade.dur, .transIndex = kAlphaSlot});
}

void BackButton::reset(bool skipIconScale) {
  transitions.cancel(kAlphaSlot);
  alpha = 1;
  inTimer_ = false;
  if (!skipIconScale) scaleObj({.obj = this, .sc = 1, .dur = kSettle, .transIndex = kScaleSlot});
  for (const Look& each : looks_) scaleObj({.obj = each.animObj, .sc = 1, .dur = kSettle, .transIndex = kScaleSlot});
}

bool BackButton::onTouch(const TouchEvent& event) {
  if (!enabled_) return false;
  if (!navigation_.isCurrent(SceneId::game)) {
    feedback_.onTouch({.obj = this, .animObj = animObj(), .sc = pressScale_, .scTransIndex = kScaleSlot}, event);
    return true;
  }
  // In the game each path returns false, which leaves the touch unconsumed. The second press acts
  // as soon as the finger lands; the first gives just a short pulse here.
  if (event.phase != TouchPhase::began) return false;

  if (inTimer_) {
    exitLevelFromBack();
  } else {
    scaleLoop({.obj = animObj(),
               .v1 = 1,
               .v2 = 1.15,
               .dur = kPulseLeg,
               .transIndex = kScaleSlot,
               .times = 2,
               .startValue = StartValue::v2,
               .restoreToScaleX = 1,
               .restoreToScaleY = 1});
  }
  return false;
}

// A press on the screen can only arm the button here, as onTouch() handles the second one. The
// device's key does both: after a key press at 0 ms, one at 120 is ignored as a bounce and one at
// 900 leaves the level.
void BackButton::pressInGame(bool fromDevice) {
  if (!isVisible) return;
  if (!fromDevice) return startBackConfirm(false);

  const Ms now = runtime().now();
  if (!inTimer_) {
    deviceBackLastTouch_ = now;
    startBackConfirm(true);
  } else if (!deviceBackLastTouch_ || now - *deviceBackLastTouch_ > kMinBetweenKeyPresses) {
    exitLevelFromBack();
  }
}

void BackButton::startBackConfirm(bool fromDevice) {
  if (inTimer_ || exitingGame_) return;
  navigation_.currentScene()->onTapBackFirstTime(fromDevice);
  transitions.cancelAll();
  sounds_.playTick();
  // Must precede inTimer_, since fadeTo() does nothing while the button is armed.
  fadeTo(1, {});
  inTimer_ = true;
  scaleLoop({.obj = animObj(),
             .v1 = 1,
             .v2 = 1.07,
             .dur = kPulseLeg,
             .transIndex = kScaleSlot,
             .times = kArmedLegs,
             .startValue = StartValue::v1,
             .restoreToScaleX = 1,
             .restoreToScaleY = 1,
             .func = [this] {
               // No second press came: the button is disarmed first, or the fade back to its dim
               // state would be ignored.
               inTimer_ = false;
               fadeTo(Navigation::iconAlphaForGame, {});
             }});
}

void BackButton::exitLevelFromBack() {
  // reset() below clears inTimer_, so these two flags take over: enabled_ stops touches, and
  // exitingGame_ keeps a key press from arming the button again.
  enabled_ = false;
  exitingGame_ = true;
  sounds_.playBack();
  reset(true);

  const auto bounceTo = [this](double scale, Callback then) {
    scaleObj({.obj = animObj(),
              .sc = scale,
              .dur = kLeavingLeg,
              .ease = Ease::outQuad,
              .transIndex = kScaleSlot,
              .func = std::move(then)});
  };
  // The level is left after both legs, about 240 ms later. bounceTo is captured by copy because
  // the local is gone when the first leg ends.
  bounceTo(1.08, [this, bounceTo] { bounceTo(1, [this] { navigation_.onExitLevel(); }); });
  scaleObj({.obj = this, .sc = 1, .dur = 60ms, .transIndex = kScaleSlot});
}

}  // namespace bw
