/*
 * Builds the front page, plays its entry and routes its taps. create places everything, with the
 * logo and play button transparent and the parents button above the top edge; didShow attaches the
 * listeners and starts the entry tweens. Two flags steer the rest: shown_ spans didShow to
 * willHide, and interactive_ opens the controls once the parents button has slid in. Play,
 * settings and a passed parent lock clear interactive_, so that no second control acts on the way
 * out.
 */
#include "navigation/scenes/home/home_scene.h"

#include <algorithm>

#include "foundation/common/folders.h"
#include "foundation/common/listeners.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/language.h"
#include "foundation/services.h"
#include "foundation/settings.h"
#include "navigation/controller/more_apps_file.h"
#include "navigation/controller/navigation.h"
#include "navigation/misc/parent_lock.h"
#include "navigation/scenes/home/home_scenery.h"
#include "navigation/scenes/home/settings_button.h"
#include "navigation/scenes/menu_backdrop.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Ms kLogoDelay = 70ms;
constexpr Ms kPlayDelay = 270ms;
constexpr Ms kCornersDelay = 370ms;

constexpr double kLogoY = 340;
constexpr double kMaxLogoScale = 1.2;
constexpr double kPlayAboveBottom = 700;
constexpr double kPlaySmallScale = 0.8;
constexpr double kPlayPressScale = 1.18;
constexpr double kParentsPressScale = 1.15;
constexpr double kIconBehindLockAlpha = 0.4;

// Both kinds of English share one picture, and es_latin uses that of es. Any other code is
// appended as it is, so fr gives for_parents_fr. createParentsLabel falls back to text when the
// sheet has no such frame.
std::string parentsLabelFrame(const std::string& language) {
  if (language == "en_us" || language == "en_uk") return "for_parents_us";
  return "for_parents_" + (language == "es_latin" ? "es" : language);
}

}  // namespace

HomeScene::HomeScene(Attach at, Navigation& navigation, ParentLock& parentLock)
    : NavScene(at, navigation),
      parentLock_(parentLock),
      sheet_(runtime().pictures().sheet("navigation.myImages.navHome.home")),
      soundsTable_(services().sounds, this) {}

void HomeScene::create() {
  const MenuBackdrop backdrop(services());
  backdrop.createBackdrop(*this);
  createHomeSky(*this, backdrop);
  backdrop.createClouds(*this);
  planet_ = &add<HomePlanet>(services(), sheet_);
  createLogo();
  createPlayButton();
  createParentsButton();
  createSettingsButton();
  // A second backdrop, added after the visible parts so that it can cover them.
  setSceneHider({.obj = backdrop.createBackdrop(*this)});
  soundsTable_.loadSounds(
      {.dir = kSoundsCommonDir, .soundsInit = {{"home_back", "home_back.mp3"}, {"home_play", "home_play.mp3"}}});
}

void HomeScene::createLogo() {
  const ScreenMetrics& screen = services().screen;
  // The logo never shrinks, and stops growing at 1.2. At that scale a height of 400 gives y = 340
  // - 40 = 300, so its lower edge stays at 540.
  const double scale = std::clamp(screen.screenW / screen.fullW, 1.0, kMaxLogoScale);
  logo_ = &add<Sprite>(sheet_, "logo");
  logo_->setScale(scale);
  // It grows upwards, away from the play button.
  logo_->setPosition({screen.halfW, kLogoY - logo_->height() * (scale - 1) / 2});
  logo_->alpha = 0;
}

void HomeScene::createPlayButton() {
  playButton_ = &add<Sprite>(sheet_, "play_button");
  playButton_->setPosition({ScreenMetrics::halfW, services().screen.botEdge - kPlayAboveBottom});
  playButton_->alpha = 0;
}

void HomeScene::createParentsButton() {
  const ScreenMetrics& screen = services().screen;
  parentsButton_ = &add();
  Node& label = createParentsLabel();
  label.setAnchor(0, 0);
  Sprite& arrow = parentsButton_->add<Sprite>(sheet_, "parents_arrow");
  arrow.setAnchor(0, 0);
  arrow.setPosition({label.width() + 20, 12});

  const bool besideNotch = screen.notchW > 0 && screen.screenW - screen.fullW > 10;
  parentsButton_->x = besideNotch ? runtime().screen().safeArea().xMin + 10 : screen.leftEdge + 40;
  // Just above the screen, where enterParentsButton picks it up. The height is read only now that
  // the label and the arrow are in the group.
  parentsButton_->y = screen.topEdge - parentsButton_->height() - 10;
  parentsButton_->isVisible = services().settings.externalLinksAllowed;
}

Node& HomeScene::createParentsLabel() {
  Language& language = services().language;
  const std::string frame = parentsLabelFrame(language.getLanguage());
  if (sheet_->getFrameIndex(frame)) return parentsButton_->add<Sprite>(sheet_, frame);
  return parentsButton_->add<Text>(
      TextDef{.text = language.getString("parents").text, .font = language.fontsStyle1().bold, .fontSize = 51});
}

void HomeScene::createSettingsButton() {
  settingsButton_ =
      &add<SettingsButton>(navigation(), SettingsButtonDef{.sheet = sheet_,
                                                           .isInteractive = [this] { return interactive_; },
                                                           .onPress = [this] { planet_->lookAt(*settingsButton_); },
                                                           .onTap = [this] { interactive_ = false; }});
}

void HomeScene::didShow() {
  shown_ = true;
  NavScene::didShow();

  addTouchFeedback(pressOf(*playButton_, kPlayPressScale));
  // The listeners are live from the start of the entry, so each tap checks interactive_ itself. It
  // returns true in either case, to keep the tap from going further.
  playButton_->tap.listen([this](const TapEvent&) {
    if (interactive_) onPlayTapped();
    return true;
  });
  parentsButton_->touch.listen([this](const TouchEvent& event) {
    // The feedback object is a member so that releaseParentsButton can end the press from outside.
    return parentsFeedback_.onTouch(pressOf(*parentsButton_, kParentsPressScale), event);
  });
  parentsButton_->tap.listen([this](const TapEvent&) {
    if (interactive_) onParentsTapped();
    return true;
  });

  enterLogo();
  enterParentsButton();
  enterPlayButton();
  settingsButton_->enter(kCornersDelay);
}

void HomeScene::enterLogo() {
  const double restY = logo_->y;
  logo_->y -= 100;
  moveXY({.obj = logo_, .y = restY, .dur = 1400ms, .del = kLogoDelay, .ease = Ease::outElastic});
  gradualAlpha({.obj = logo_, .v1 = 1, .dur = 400ms, .del = kLogoDelay});
}

void HomeScene::enterPlayButton() {
  playButton_->setScale(kPlaySmallScale);
  scaleObj({.obj = playButton_,
            .sc = 1,
            .dur = 1700ms,
            .del = kPlayDelay,
            .ease = Ease::outElastic,
            .transIndex = kScTransIndex});
  gradualAlpha({.obj = playButton_, .v1 = 1, .dur = 200ms, .del = kPlayDelay});
  // Rocks without end until onPlayTapped puts another tween in the same slot.
  rotateLoop({.obj = playButton_, .v1 = -4, .v2 = 4, .dur = 1300ms, .transIndex = kRotTransIndex});
}

// The end of this slide is the end of the entry, whether the button shows or not.
void HomeScene::enterParentsButton() {
  const auto becomeInteractive = [this] {
    // The scene may be hidden before this tween ends, at 370 + 400 = 770 ms. Without the check it
    // would turn interactive while hidden.
    if (!shown_) return;
    interactive_ = true;
    if (MoreAppsFile* moreApps = navigation().moreAppsFile) moreApps->loadMoreAppsIcon();
  };
  moveXY({.obj = parentsButton_,
          .y = services().screen.topEdge + 30,
          .dur = 400ms,
          .del = kCornersDelay,
          .ease = Ease::outQuad,
          .func = becomeInteractive});
}

FeedbackParams HomeScene::pressOf(Node& control, double scale) {
  return {.obj = control,
          .sc = scale,
          .disableTouchesBelow = true,
          .beganCondition = [this] { return interactive_; },
          .addCustomPress = [this, &control] { planet_->lookAt(control); }};
}

void HomeScene::releaseParentsButton() {
  parentsFeedback_.touchFeedbackRelease({.obj = parentsButton_});
}

void HomeScene::onPlayTapped() {
  settingsButton_->cancelCollapse();
  soundsTable_.playSound("home_play");
  navigation().enableBackButton(false);
  hideMoreAppsIcon();
  releaseParentsButton();
  // Cleared at once, though the change of scene waits for the end of the rotation 250 ms later;
  // until then the other controls must not act.
  interactive_ = false;
  removeTouchTapListener(*playButton_);

  constexpr Ms kDuckTime = 250ms;
  scaleObj({.obj = playButton_,
            .sc = kPlaySmallScale,
            .dur = kDuckTime,
            .ease = Ease::outQuad,
            .transIndex = kScTransIndex});
  // Takes the slot of the endless rocking and so ends it. It also carries the callback, so
  // onGoToCharacters comes once the button is straight.
  rotateObj({.obj = playButton_,
             .v1 = 0,
             .dur = kDuckTime,
             .ease = Ease::outQuad,
             .transIndex = kRotTransIndex,
             .func = [this] { navigation().onGoToCharacters(); }});
}

void HomeScene::onParentsTapped() {
  soundsTable_.playSound("home_back");
  parentLock_.guard({.groupToInsert = *this, .returnFunc = [this](bool passed) { onLockClosed(passed); }});
  // Tested after guard, since the icon is to dim only if the lock is up at this point.
  // onLockClosed sets it back to 1 whether the lock was passed or not.
  if (parentLock_.isOpen()) alphaMoreAppsIcon(kIconBehindLockAlpha);
}

void HomeScene::onLockClosed(bool passed) {
  if (passed) {
    releaseParentsButton();
    interactive_ = false;
    navigation().onGoToParents();
  }
  alphaMoreAppsIcon(1);
}

bool HomeScene::backFunction(bool /*fromDevice*/) {
  // True means that the press is used up here: during the entry or the way out it does nothing,
  // and with the lock open it goes to the lock's exit. Only an idle page returns false and leaves
  // the press to the caller.
  if (!shown_ || !interactive_) return true;
  if (!parentLock_.isOpen()) return false;
  parentLock_.onExitTouched();
  return true;
}

void HomeScene::willHide() {
  // Cleared first, so that an entry tween ending later leaves interactive_ alone.
  shown_ = false;
  NavScene::willHide();
  for (Node* control : std::initializer_list<Node*>{playButton_, parentsButton_, settingsButton_}) {
    removeTouchTapListener(*control, true);
  }
  hideMoreAppsIcon();
  settingsButton_->cancelCollapse();
}

void HomeScene::didHide() {
  releaseParentsButton();
}

void HomeScene::alphaMoreAppsIcon(double iconAlpha) {
  // moreAppsFile may be null, and then there is no icon to change.
  if (MoreAppsFile* moreApps = navigation().moreAppsFile) moreApps->alphaMoreAppsIcon(iconAlpha);
}

void HomeScene::hideMoreAppsIcon() {
  if (MoreAppsFile* moreApps = navigation().moreAppsFile) moreApps->hideMoreAppsIcon();
}

}  // namespace bw
