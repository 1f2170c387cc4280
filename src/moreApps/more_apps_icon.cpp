// The corner icon of the home scene: a card with the promoted app's icon and a caption, above every scene.

#include <algorithm>

#include "foundation/common/clean_up.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/language.h"
#include "foundation/settings.h"
#include "moreApps/more_apps.h"
#include "navigation/controller/navigation.h"
#include "navigation/misc/parent_lock.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Size kCardSize{350, 378};
constexpr double kIconSide = 220;
// The card starts 50 left of the icon's origin, so that strip lies beyond the screen's left edge
// when there is no notch. The caption's width leaves out the same 50: (350 - 50) * 0.88 = 264.
constexpr double kCardLeft = -50;
constexpr double kCentreX = 145;
constexpr double kIconBottom = -15;
constexpr double kCaptionBottom = -245;
constexpr double kCaptionWidth = (kCardSize.width - 50) * 0.88;
constexpr double kCaptionFontSize = 40;
// The card's bottom lies this far below the caption's top, less the caption's height.
constexpr double kCardBottomOverCaption = 103;
constexpr double kHiddenMargin = 20;
constexpr double kNotchOffX = 15;
constexpr double kNotchOffY = -20;
constexpr double kUnsafeMargin = 4;
constexpr double kPressScale = 1.08;
constexpr double kDimmedAlpha = 0.4;
constexpr Ms kSlideTime = 250ms;
constexpr Ms kFadeTime = 130ms;
constexpr const char* kBuiltInCardPath = "moreApps/interface/corner_back.png";

}  // namespace

// Null unless a scene is current and its name is the one in the settings. Building, showing and
// tapping all depend on this.
NavScene* MoreApps::iconScene() const {
  NavScene* scene = navigation_.currentScene();
  if (!scene || services_.runtime.scenes().currentName() != services_.settings.moreAppsIconScenes) return nullptr;
  return scene;
}

// The old icon is replaced only once the new picture has loaded. If the scene refuses a new icon
// or the picture is blank, the old one is kept but slides out of sight.
void MoreApps::buildIcon(const ImageDelivery& delivery) {
  NavScene* scene = iconScene();
  Ref<MoreAppsIcon> built;
  if (scene && scene->getAllowCreateMoreAppsIcon()) {
    MoreAppsIcon& icon = services_.runtime.stage().add<MoreAppsIcon>();
    Image& picture = delivery.isLocal ? icon.add<Image>(delivery.path(), kIconSide, kIconSide)
                                      : icon.add<Image>(delivery.fileName, kIconSide, kIconSide, delivery.directory);
    if (picture.isBlank()) {
      icon.remove();
    } else {
      built = icon;
    }
  }
  if (built) {
    cleanUpDisplayObjects(icon_);
    icon_ = built;
    layOutIcon(*built, delivery);
    showMoreAppsIcon();
  } else if (icon_) {
    hideMoreAppsIcon();
  }
  // Reached on every path. The caption's words were copied into the delivery before, so the group
  // is no longer needed for them.
  services_.language.unloadStringsOfGroup(TextGroup::moreApps);
}

void MoreApps::layOutIcon(MoreAppsIcon& icon, const ImageDelivery& delivery) {
  // The picture has to be the only child at this point. The reference is taken now because the
  // caption and the card change the order of children below.
  Node& picture = icon.child(0);
  picture.setAnchor(0.5, 1);
  picture.setPosition({kCentreX, kIconBottom});

  Text& caption = icon.add<Text>(TextDef{.text = delivery.appIconText,
                                         .x = kCentreX,
                                         .y = kCaptionBottom,
                                         .fontSize = kCaptionFontSize + delivery.sizeOff,
                                         .width = kCaptionWidth,
                                         .align = TextAlign::center,
                                         .fill = {0, 0, 0}});
  caption.setAnchor(0.5, 1);

  Image& card = icon.add<Image>(kBuiltInCardPath, kCardSize.width, kCardSize.height);
  card.setAnchor(0, 1);
  // The card moves down for a short caption to keep 30 above the text. At a caption height of 48
  // its bottom is at 55, its top at 55 - 378 = -323 and the caption's top at -245 - 48 = -293.
  // From a height of 103 on the bottom stays at 0.
  card.setPosition({kCardLeft, std::max(0.0, kCardBottomOverCaption - caption.height())});
  card.toBack();
  picture.toFront();

  const ScreenMetrics& screen = services_.screen;
  const bool unsafe = screen.notchW > kUnsafeMargin;
  icon.x = screen.leftEdge + (unsafe ? kNotchOffX : 0);
  // Far enough down that the card's top is at least 20 below the screen's bottom edge.
  icon.hideY = screen.botEdge + kCardSize.height + kHiddenMargin;
  icon.finalY = screen.botEdge + (unsafe ? kNotchOffY : 0);
  icon.y = icon.hideY;
  icon.alpha = 0;

  icon.needsParentLock = delivery.directLink.has_value();
  icon.directLink = delivery.directLink;
  icon.tap.listen([this](const TapEvent&) {
    if (!acceptsIconTap()) return false;
    onIconTapped();
    return true;
  });
  // The press uses the same condition as the tap, so a card that would refuse the tap does not
  // react to the finger either.
  icon.press = {.obj = icon,
                .sc = kPressScale,
                .scTransIndex = MoreAppsIcon::scTransIndex,
                .disableTouchesBelow = true,
                .beganCondition = [this] { return acceptsIconTap(); }};
  icon.touch.listen([&icon](const TouchEvent& event) { return icon.feedback.onTouch(icon.press, event); });
}

// Refuses taps while the card slides in or out, while the parent lock is open and while the scene
// forbids the icon.
bool MoreApps::acceptsIconTap() const {
  const NavScene* scene = iconScene();
  return scene && icon_ && !icon_->transitions.isActive(MoreAppsIcon::mainTransIndex) && !parentLock_.isOpen() &&
         scene->getAllowMoreAppsIcon();
}

void MoreApps::onIconTapped() {
  // Only a direct link asks for the parent lock, and only if the settings demand it; the way to
  // the more-apps page is open at once.
  if (!icon_->needsParentLock || !services_.settings.parentsGate) {
    doAction();
    return alphaMoreAppsIcon(1);
  }
  NavScene* scene = iconScene();
  parentLock_.show({.groupToInsert = scene, .returnFunc = [this](bool passed) {
                      if (passed) doAction();
                      // Runs for either answer, so the card regains full opacity after a refusal
                      // too.
                      alphaMoreAppsIcon(1);
                    }});
  alphaMoreAppsIcon(kDimmedAlpha);
}

void MoreApps::doAction() {
  // The parent lock answers later, and the icon may have been removed by then.
  if (!icon_) return;
  stopIconTouch();
  if (icon_->directLink) {
    services_.runtime.device().openUrl(*icon_->directLink);
  } else {
    navigation_.loadMoreAppsScene();
  }
}

void MoreApps::stopIconTouch() {
  if (icon_) icon_->feedback.touchFeedbackRelease(icon_->press);
}

void MoreApps::showMoreAppsIcon() {
  const NavScene* scene = iconScene();
  // A card built while the scene forbids the icon stays below the edge until a later call is
  // allowed to show it.
  if (icon_ && scene && scene->getAllowMoreAppsIcon()) doShow();
}

void MoreApps::doShow() {
  alphaMoreAppsIcon(parentLock_.isOpen() ? kDimmedAlpha : 1);
  // The slide and the fade use different transition indexes, and acceptsIconTap looks only at the
  // slide, so a fade does not block taps.
  moveXY({.obj = icon_,
          .y = icon_->finalY,
          .dur = kSlideTime,
          .ease = Ease::outQuad,
          .transIndex = MoreAppsIcon::mainTransIndex});
}

// The card is moved, not removed, so showMoreAppsIcon can bring the same one back.
void MoreApps::hideMoreAppsIcon() {
  if (!icon_) return;
  stopIconTouch();
  moveXY({.obj = icon_,
          .y = icon_->hideY,
          .dur = kSlideTime,
          .ease = Ease::outQuad,
          .transIndex = MoreAppsIcon::mainTransIndex});
}

void MoreApps::alphaMoreAppsIcon(double alpha) {
  if (icon_) gradualAlpha({.obj = icon_, .v1 = alpha, .dur = kFadeTime, .transIndex = MoreAppsIcon::alphaTransIndex});
}

}  // namespace bw
