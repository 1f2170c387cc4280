// The part of Navigation that starts the app, ends it, and answers the device in between.

#include "foundation/common/clean_up.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/language.h"
#include "foundation/profiles/user_profiles.h"
#include "foundation/services.h"
#include "foundation/settings.h"
#include "navigation/controller/back_button.h"
#include "navigation/controller/menu_sounds.h"
#include "navigation/controller/navigation.h"
#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw {

void Navigation::start() {
  Runtime& runtime = services_.runtime;
  if (willHideNavigationBar) {
    // Connected before the bar is hidden, so that a resize caused by hiding it is noticed.
    runtime.device().resize.connect(*this, [this] { onResize(); });
    hideNavigationBar();
  }
  runtime.input().key.connect(*this, [this](KeyEvent& event) { onKeyEvent(event); });
  services_.language.loadLanguage();
  host_.initMoreApps();

  if (services_.settings.showSplash) {
    switchScene({SceneId::splash, SceneEffect::fade, 1ms});
  } else {
    splashVideoEnded();
  }
}

void Navigation::splashVideoEnded() {
  // A sound takes its reserved channel only when it is loaded after the reservation.
  services_.sounds.initSounds(kReservedChannels);
  // The button keeps a reference to these sounds, so they must exist before it does and outlive
  // it.
  sounds_ = std::make_unique<MenuSounds>(services_.sounds);
  backButton_ = services_.runtime.stage().add<BackButton>(*this, *sounds_);
  // Stored progress is checked against the chapters' totals.
  services_.profiles.loadProfiles(host_.indexChapters());
  switchScene({SceneId::home});
}

void Navigation::onResize() {
  // exchange returns the old flag, so the screen's dimensions are taken again at the first resize
  // only, while the button is placed anew at each one.
  if (!std::exchange(resizeSeen_, true)) services_.screen.setScreenDims(services_.runtime.screen());
  if (backButton_) backButton_->place();
}

void Navigation::onKeyEvent(KeyEvent& event) {
  const DeviceInfo& device = services_.runtime.device().info();
  const bool android = device.platform == OperatingSystem::android;
  const bool noStore = device.store == Store::none;
  // Marked as handled in whatever phase it arrives, so that the platform does not also act on it.
  // The action itself waits for the release, which makes one press count once.
  if (event.key == KeyName::back && (android || noStore)) event.handled = true;

  // On macOS, or where the device reports no store, deleteBack does the work of the back key.
  const bool meansBack = (event.key == KeyName::back && android) ||
                         (event.key == KeyName::deleteBack && (noStore || device.platform == OperatingSystem::macos));
  if (meansBack && event.phase == KeyPhase::up) backAction(true);
}

void Navigation::onSystemEvent(SystemEvent event) {
  const bool android = services_.runtime.device().info().platform == OperatingSystem::android;
  switch (event) {
    case SystemEvent::exit: exitCleanUp(); break;
    case SystemEvent::resume: hideNavigationBar(); break;
    case SystemEvent::suspend:
      if (android && isCurrent(SceneId::settings)) currentScene()->removeInputText();
      break;
  }
}

void Navigation::doExitApp() {
  exitCleanUp();
  services_.runtime.device().requestExit();
}

void Navigation::exitCleanUp() {
  // Both doExitApp and the system's exit event lead here. After the first pass the controller is
  // retired, so a second one does nothing.
  if (!isLive()) return;
  // This ends the controller's listeners too.
  retire();
  removeTouchBlocker();
  // Saving and onAppExit come before the sounds and the common parts are destroyed, so the scene
  // has its last word while those still exist.
  saveWhenInRunner();
  if (NavScene* scene = currentScene()) scene->onAppExit();
  services_.sounds.destroySounds();
  destroyCommon(services_.runtime);
  if (backButton_) backButton_->remove();
  host_.destroyMoreApps();
  services_.runtime.scenes().removeHidden();
}

}  // namespace bw
