/*
 * Builds a corner button that slides in with the player's name on a pill and then collapses into a
 * gear. state_ runs from name through animating to gear, and while it is animating both touches
 * and taps are refused. The collapse is set off by a timer started at the end of the slide, or by
 * a press on the name that ends without a tap. A tap in either usable state leads to the settings
 * scene, but only after a short settling movement has finished.
 */
#include "navigation/scenes/home/settings_button.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/folders.h"
#include "foundation/common/geometry.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/language.h"
#include "foundation/profiles/user_profiles.h"
#include "foundation/services.h"
#include "navigation/controller/navigation.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kMinNotch = 4;
constexpr int kLargeScreenPixels = 1400;
constexpr double kCornerSide = 230;
constexpr double kParkedX = 1000;
constexpr double kLargestName = 48;
constexpr double kSmallestName = 40;
constexpr Ms kEntryTime = 400ms;
constexpr Ms kNameShownFor = 1700ms;
constexpr Ms kCollapseTime = 700ms;
// A tap is reported just after the release that made it.
constexpr Ms kWaitForTap = 15ms;
constexpr Ms kSettleTime = 150ms;

}  // namespace

SettingsButton::Layout SettingsButton::layoutFor(const Navigation& navigation) {
  const ScreenMetrics& screen = navigation.services().screen;
  // A notch of exactly 4 counts as none. Without a notch gearLong and gearShort are equal, so the
  // gear keeps its place during the collapse; with one it glides from (-174, 66) to (-105, 105).
  if (screen.notchW > kMinNotch) return {{-174, 66}, {-105, 105}, 52, {-216, 97}, 0.07, 270};
  return {{-65, 65}, {-65, 65}, 46, {-174, 54}, 0.26, screen.pixelWidth < kLargeScreenPixels ? 240.0 : 215.0};
}

SettingsButton::SettingsButton(Attach at, Navigation& navigation, SettingsButtonDef def)
    : Group(at), navigation_(navigation), def_(std::move(def)), layout_(layoutFor(navigation)) {
  // The unseen hit circle waits 1000 units to the side while the name shows, and collapseToGear
  // brings it to x = 0 for the gear.
  hitCircle_ = &add<Circle>(kParkedX, 0, layout_.hitRadius);
  hitCircle_->alpha = 0;
  hitCircle_->isHitTestable = true;
  pill_ = &add<Sprite>(def_.sheet, "player_name_back");

  corner_ = &add();
  corner_->alpha = 0;
  Image& disc = corner_->add<Image>(kNavImgDir + "ui_curved_back.png", kCornerSide, kCornerSide);
  disc.setAnchor(layout_.cornerAnchor, layout_.cornerAnchor);
  disc.xScale = -1;

  gear_ = &add<Sprite>(def_.sheet, "ui_settings");
  gear_->setPosition(layout_.gearLong);
  createName();
  // The name is anchored at its right end, so x minus width is its left edge. minPillX keeps the
  // pill's right end at 2 or more: a pill 500 wide gets a home of at least -498.
  pillHomeX_ = std::max(name_->x - name_->width() - 95, minPillX());
  pill_->anchorX = 0;
  pill_->setPosition({pillHomeX_, layout_.pillY});

  navigation_.setBackIconX(*this, ButtonSide::next);
  y = navigation_.services().screen.topEdge - 40;
  alpha = 0;
}

void SettingsButton::createName() {
  const Services& services = navigation_.services();
  const std::string player = services.profiles.name();
  Text& text = add<Text>(TextDef{.text = player.empty() ? "Player" : player,
                                 .x = gear_->x - gear_->width() / 2 - 30,
                                 .y = gear_->y,
                                 .font = services.language.fontsStyle1().bold,
                                 .fontSize = kLargestName,
                                 .fill = {0, 0, 0}});
  text.anchorX = 1;
  // The width has to be measured at the largest size first, because the fitted size is worked out
  // from it. floor keeps that size whole.
  text.setFontSize(std::floor(twoDistMatch(text.width(), 600, 770, kSmallestName, kLargestName, true)));
  name_ = &text;
}

void SettingsButton::enter(Ms delay) {
  const auto wake = [this] {
    touch.listen([this](const TouchEvent& event) { return onTouch(event); });
    tap.listen([this](const TapEvent&) { return onTap(); });
    // The countdown starts only once the slide is done, so with no delay the collapse begins about
    // 400 + 1700 = 2100 ms after enter.
    myTimer = after(kNameShownFor, [this] { collapseToGear(); });
  };
  const double top = navigation_.services().screen.topEdge;
  gradualAlpha({.obj = *this, .v1 = 1, .dur = kEntryTime, .del = delay});
  moveXY({.obj = *this, .y = top, .dur = kEntryTime, .del = delay, .ease = Ease::outQuad, .func = wake});
}

// The pill ends with its round end just where the corner's disc takes over.
void SettingsButton::collapseToGear() {
  state_ = State::animating;
  gradualAlpha({.obj = name_, .v1 = 0, .dur = 150ms});
  const auto glide = [](Node* part, Vec2 to) {
    moveXY({.obj = part,
            .x = to.x,
            .y = to.y,
            .dur = kCollapseTime,
            .ease = Ease::outQuad,
            .transIndex = kMoveTransIndex});
  };
  glide(gear_, layout_.gearShort);
  glide(pill_, layout_.pillCollapsed);
  hitCircle_->x = 0;

  const auto becomeGear = [this] {
    pill_->isVisible = false;
    state_ = State::gear;
  };
  // becomeGear is captured by value because the fade ends long after this function has returned.
  // The button is usable again after about 700 + 100 = 800 ms.
  const auto showCorner = [=, this] { gradualAlpha({.obj = corner_, .v1 = 1, .dur = 100ms, .func = becomeGear}); };
  scaleObj({.obj = pill_, .sc = 1.4, .dur = kCollapseTime, .ease = Ease::outQuad, .func = showCorner});
}

bool SettingsButton::onTouch(const TouchEvent& event) {
  if (!isUsable()) return false;
  if (state_ == State::name) {
    onNameTouch(event);
  } else {
    feedback_.onTouch({.obj = *this, .animObj = corner_, .sc = navigation_.getTouchScRatio()}, event);
  }
  if (event.phase == TouchPhase::began) def_.onPress();
  return true;
}

void SettingsButton::onNameTouch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    // Left running, the timer would collapse the pill under the finger.
    cancelCollapse();
    runtime().input().setFocus(*this, event.id);
    // The pull is 40 to the left, or less where the pill's right end would pass 2: a home of -400
    // and a width of 430 give max(-440, -428) = -428.
    const double pulledX = std::max(pillHomeX_ - 40, minPillX());
    moveXY({.obj = pill_, .x = pulledX, .dur = 900ms, .ease = Ease::outElastic, .transIndex = kMoveTransIndex});
  } else if (event.isRelease()) {
    runtime().input().releaseFocus(*this);
    // Deciding at once would find tapped_ still false and collapse the pill even after a real tap.
    myTimer = after(kWaitForTap, [this] { afterNameReleased(); });
  }
}

void SettingsButton::afterNameReleased() {
  if (!tapped_) return collapseToGear();
  moveXY({.obj = pill_,
          .x = pillHomeX_,
          .dur = kSettleTime,
          .ease = Ease::outQuad,
          .transIndex = kMoveTransIndex,
          .func = [this] { navigation_.onGoToSettings(); }});
}

bool SettingsButton::onTap() {
  if (!isUsable()) return false;
  def_.onTap();
  tapped_ = true;
  // In the name state the tap is only noted here, and afterNameReleased opens the settings.
  if (state_ == State::gear) {
    const auto leave = [this] { navigation_.onGoToSettings(); };
    scaleObj({.obj = corner_, .sc = 1, .dur = kSettleTime, .transIndex = kScTransIndex, .func = leave});
  }
  return true;
}

}  // namespace bw
