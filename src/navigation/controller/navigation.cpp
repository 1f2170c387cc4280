/*
 * Takes requests for scenes down one path: switchScene records the target, disables the back
 * button, lays a touch blocker over the stage and asks the scene manager for the change, at once
 * or after a delay. The scene's phases come back as onWillEnterScene, which sets the button and
 * the music, onEnterScene, which lifts the blocker, and onExitScene, which raises the old scene's
 * cover. currentSceneIndex_ holds the scene last asked for, whereas isCurrent asks the scene
 * manager, so the two can differ during a change.
 */
#include "navigation/controller/navigation.h"

#include <algorithm>
#include <charconv>

#include "foundation/common/listeners.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/profiles/user_profiles.h"
#include "foundation/services.h"
#include "navigation/controller/back_button.h"
#include "navigation/controller/menu_sounds.h"
#include "platform/display/shapes.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kCurtainShareOfNotch = 0.85;
constexpr double kFirstImmersiveAndroid = 4.4;
constexpr int kLargeScreenPixels = 1400;
constexpr double kSettingsMusicVolume = 0.2;

// Never so wide that it covers any of the content area's width.
double curtainWidth(const ScreenMetrics& screen) {
  // A notch of 100 on a screen that is 60 wider than fullW gives min(85, 60) = 60. The outer max
  // turns a negative difference into 0.
  return std::max(0.0, std::min(screen.notchW * kCurtainShareOfNotch, screen.screenW - screen.fullW));
}

bool canHideNavigationBar(const DeviceInfo& device) {
  // Three characters are enough for the comparison: "4.4.2" is read as 4.4 and "10" as 10. Text
  // that does not start with a number leaves version at 0, which counts as too old.
  const std::string head = device.platformVersion.substr(0, 3);
  double version = 0;
  std::from_chars(head.data(), head.data() + head.size(), version);
  return device.platform == OperatingSystem::android && version >= kFirstImmersiveAndroid;
}

}  // namespace

Navigation::Navigation(Services& services, NavigationHost& host)
    : leftCurtainW(curtainWidth(services.screen)),
      useCurtainInGame(services.screen.notchW > 0),
      willHideNavigationBar(canHideNavigationBar(services.runtime.device().info())),
      services_(services),
      host_(host) {
  services_.runtime.device().system.connect(*this, [this](SystemEvent event) { onSystemEvent(event); });
}

Navigation::~Navigation() = default;

NavScene* Navigation::currentScene() const {
  // Every scene comes from makeScene.
  return static_cast<NavScene*>(services_.runtime.scenes().current());
}

bool Navigation::isCurrent(SceneId id) const {
  return services_.runtime.scenes().currentName() == nameOfScene(id);
}

void Navigation::onGoToParents() {
  switchScene({SceneId::parents, SceneEffect::crossFade, 300ms});
}

void Navigation::onGoToSettings() {
  switchScene({SceneId::settings, SceneEffect::crossFade, 300ms});
}

void Navigation::onGoToCharacters(SceneTiming timing) {
  switchScene({SceneId::characters, SceneEffect::crossFade, timing.dur.value_or(600ms), timing.del});
}

void Navigation::onChooseCharacter() {
  goToLevels(200ms, {});
}

void Navigation::loadMoreAppsScene() {
  // The song starts to fade now, ahead of the 250 ms delay before the change. There is no sounds_
  // until the splash is over.
  if (sounds_) sounds_->setMenuMusicVolume(0);
  switchScene({SceneId::moreApps, SceneEffect::crossFade, 300ms, 250ms});
}

void Navigation::onLoading(int chapterNum, std::optional<Ms> del) {
  // Stored before the switch, and even when the switch is ignored, so the game scene finds the
  // latest choice in activeChapterNum().
  activeChapterNum_ = chapterNum;
  switchScene({SceneId::loading, SceneEffect::crossFade, 250ms, del, {.nextScene = SceneId::game}});
}

void Navigation::onLoadGame(std::optional<Ms> del) {
  switchScene({SceneId::game, SceneEffect::fade, 250ms, del});
}

void Navigation::onFinishChapter() {
  goToLevels({}, {.fromFinishChapter = true});
}

void Navigation::onExitLevel() {
  goToLevels({}, {});
}

void Navigation::backToHome(SceneTiming timing) {
  switchScene({SceneId::home, SceneEffect::crossFade, timing.dur.value_or(300ms), timing.del});
}

void Navigation::goToLevels(std::optional<Ms> del, SceneParams params) {
  // The save comes before the switch because it asks currentScene(), which must still be the level
  // that is being left.
  saveWhenInRunner();
  switchScene({.target = SceneId::levels, .effect = SceneEffect::crossFade, .del = del, .eventParams = params});
}

void Navigation::saveWhenInRunner() {
  const NavScene* scene = currentScene();
  if (scene && scene->currLevelIsRunner()) services_.profiles.saveProfiles({.activeOnly = true, .skipCheck = true});
}

void Navigation::switchScene(const Request& request) {
  // This compares with the last request, not with the scene on show, so a repeated tap during a
  // change starts nothing, while a different target still goes through.
  if (request.target == currentSceneIndex_) return;
  currentSceneIndex_ = request.target;
  enableBackButton(false);

  removeTouchBlocker();
  const ScreenMetrics& screen = services_.screen;
  Rect& blocker = services_.runtime.stage().add<Rect>(screen.halfW, screen.halfH, screen.screenW, screen.screenH);
  // Invisible but hit-testable, the rectangle takes touches without being drawn.
  blocker.isVisible = false;
  blocker.isHitTestable = true;
  addDummyTouchTap(blocker);
  touchBlocker_ = blocker;

  // Both lambdas hold a copy of the request, since a delayed change runs after switchScene has
  // returned and the caller's temporary is gone.
  const auto make = [this, request](Group& parent) -> Scene& {
    return host_.makeScene(request.target, parent, request.eventParams);
  };
  const auto change = [this, request, make] {
    services_.runtime.scenes().gotoScene({std::string(nameOfScene(request.target)), make, request.effect, request.dur});
  };
  if (request.del) {
    blocker.myTimer = blocker.after(*request.del, change);
  } else {
    change();
  }
}

void Navigation::removeTouchBlocker() {
  if (touchBlocker_) touchBlocker_->remove();
}

void Navigation::onWillEnterScene() {
  if (isCurrent(SceneId::splash)) return;
  if (SceneHider* hider = currentScene()->topHider(); hider && !hider->customShowTrigger) hider->showAll();
  // The button and sounds_ are made together in splashVideoEnded, so this test also covers the use
  // of sounds_ in handleNavigationMusic.
  if (!backButton_) return;
  dressBackButton();
  handleNavigationMusic();
}

// If settings is requested while characters is still coming in, currentSceneIndex_ is already
// settings when characters enters. The names differ, so the blocker stays and the button remains
// disabled until settings has entered.
void Navigation::onEnterScene() {
  // A request that came during this change owns the blocker now, and has yet to be carried out.
  if (!isCurrent(*currentSceneIndex_)) return;
  removeTouchBlocker();
  if (isCurrent(SceneId::splash)) return;
  enableBackButton(true);
  services_.runtime.scenes().removeHidden();
}

void Navigation::onExitScene() {
  hideNavigationBar();
  // Relies on the scene manager still calling the leaving scene current in this phase.
  if (SceneHider* hider = currentScene()->topHider()) hider->hideAll();
}

// The level map has no branch here, so it gets the reset alone.
void Navigation::dressBackButton() {
  backButton_->reset();
  if (isCurrent(SceneId::game)) {
    backButton_->dressForGame();
  } else if (isCurrent(SceneId::home) || isCurrent(SceneId::loading)) {
    backButtonSetVisible(false);
  } else if (isCurrent(SceneId::characters) || isCurrent(SceneId::settings)) {
    backButtonSetVisible(true, BackLook::homeWithBackgr);
  } else if (isCurrent(SceneId::parents) || isCurrent(SceneId::moreApps)) {
    backButtonSetVisible(true, BackLook::homeNoBackgr);
  }
}

void Navigation::backButtonAlpha(double alpha, BackButtonFade fade) {
  if (backButton_) backButton_->fadeTo(alpha, fade);
}

void Navigation::backButtonSetVisible(bool visible, BackLook look) {
  if (backButton_) backButton_->setVisible(visible, look);
}

void Navigation::enableBackButton(bool enabled) {
  if (backButton_) backButton_->enable(enabled);
}

void Navigation::setBackIconX(Node& button, ButtonSide side, double xStartLocal) const {
  const Bounds visible = services_.runtime.screen().visibleArea();
  // With a visible area from -60 to 1500 and xStartLocal 90, the back side lands at 30 and the
  // other side at 1410.
  button.x = side == ButtonSide::back ? visible.xMin + xStartLocal : visible.xMax - xStartLocal;
}

double Navigation::getTouchScRatio() const {
  return services_.screen.pixelWidth < kLargeScreenPixels ? 1.23 : 1.13;
}

void Navigation::backAction(bool fromDevice) {
  // The splash has no back button yet, so its device key must be handled before the button is
  // checked.
  if (fromDevice && isCurrent(SceneId::splash)) return doExitApp();
  if (!backButton_ || !backButton_->isEnabled()) return;
  if (isCurrent(SceneId::game)) return backButton_->pressInGame(fromDevice);

  // The button is hidden on the home scene, yet the device key must still get through there to
  // leave the app. Elsewhere a hidden button keeps both kinds of back request from the scene.
  const bool reachesScene = backButton_->isVisible || (fromDevice && isCurrent(SceneId::home));
  if (reachesScene && !currentScene()->backFunction(fromDevice)) backToDefaultTarget();
  // The default target may have been doExitApp, which retires this controller and destroys the
  // sounds, so nothing may be played after it.
  if (isLive()) sounds_->playBack();
}

// Runs when the scene's backFunction returned false. The game does not get here, as backAction
// hands it to the button, and the loading scene has no target.
void Navigation::backToDefaultTarget() {
  if (isCurrent(SceneId::home)) {
    if (services_.runtime.device().info().platform == OperatingSystem::android) doExitApp();
  } else if (isCurrent(SceneId::parents)) {
    backToHome({.dur = 450ms, .del = 180ms});
  } else if (isCurrent(SceneId::levels)) {
    onGoToCharacters({.del = 200ms});
  } else if (!isCurrent(SceneId::loading)) {
    backToHome({.del = 250ms});
  }
}

void Navigation::handleNavigationMusic() {
  if (isCurrent(SceneId::game)) return sounds_->stopMenuMusic(services_.profiles.musicEnabled() ? 400ms : 1500ms);
  // A silent scene keeps the song running at volume 0 instead of stopping it. Going from parents
  // to home is then a fade from 0 to 1, not a restart.
  const bool silent = isCurrent(SceneId::parents) || isCurrent(SceneId::moreApps);
  sounds_->playMenuMusic(silent ? 0 : isCurrent(SceneId::settings) ? kSettingsMusicVolume : 1);
}

void Navigation::playMainSongInChamber() {
  if (sounds_) sounds_->playMenuMusic(1);
}

void Navigation::hideNavigationBar() {
  if (willHideNavigationBar) services_.runtime.device().enterImmersiveMode();
}

}  // namespace bw
