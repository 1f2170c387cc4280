#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/profiles/chapter_totals.h"
#include "navigation/controller/nav_scene.h"
#include "platform/device/device.h"

namespace bw {

class BackButton;
class MenuSounds;
class MoreAppsFile;

enum class BackLook { arrow, arrowForGame, characterVersion, homeWithBackgr, homeNoBackgr };

// The top corner in which an overlay button sits: `back` is the left one.
enum class ButtonSide { back, next };

struct BackButtonFade {
  std::optional<double> startAlpha;
  Ms dur = 100ms;
};

struct SceneTiming {
  std::optional<Ms> dur;
  std::optional<Ms> del;
};

// What the controller needs of the rooms above it.
class NavigationHost {
 public:
  virtual NavScene& makeScene(SceneId id, Group& parent, const SceneParams& params) = 0;
  // Builds the chapter index of both difficulties.
  virtual ChapterTotals indexChapters() = 0;
  // The more-apps data lives from after the language has been loaded until the exit.
  virtual void initMoreApps() = 0;
  virtual void destroyMoreApps() = 0;

 protected:
  ~NavigationHost() = default;
};

// The scene controller. Every change of screen passes through it, behind a blocker that swallows touches until the
// new scene has entered. It also owns the overlay back button, the menu music, the device keys, start-up and exit.
class Navigation : public Owner {
 public:
  // The resting opacity of the back and reset buttons in a level.
  static constexpr double iconAlphaForGame = 0.6;

  Navigation(Services& services, NavigationHost& host);
  ~Navigation();

  Services& services() const { return services_; }
  // The scene that the scene manager calls current; null before the first.
  NavScene* currentScene() const;
  bool isCurrent(SceneId id) const;

  // Start-up and exit.

  void start();
  void splashVideoEnded();
  void doExitApp();

  // Scene requests. One for the scene that shows or is being entered is ignored.

  void onGoToParents();
  void onGoToSettings();
  void onGoToCharacters(SceneTiming timing = {});
  void onChooseCharacter();
  void loadMoreAppsScene();
  // Opens the loading scene on the way to that chapter of the game.
  void onLoading(int chapterNum, std::optional<Ms> del = {});
  void onLoadGame(std::optional<Ms> del = {});
  void onFinishChapter();
  void onExitLevel();
  void backToHome(SceneTiming timing = {});
  // The chapter that the game scene is to open.
  int activeChapterNum() const { return activeChapterNum_; }

  // The phases that NavScene reports.

  void onWillEnterScene();
  void onEnterScene();
  void onExitScene();

  // The back button. Before the end of the splash there is none, and these do nothing.

  void backButtonAlpha(double alpha = 1, BackButtonFade fade = {});
  void backButtonSetVisible(bool visible, BackLook look = BackLook::arrow);
  void enableBackButton(bool enabled);
  // Puts an overlay button at its edge of the screen.
  void setBackIconX(Node& button, ButtonSide side, double xStartLocal = 0) const;
  // How much an overlay button grows while it is pressed.
  double getTouchScRatio() const;
  // A tap on the button, or the device's back key.
  void backAction(bool fromDevice);

  void playMainSongInChamber();
  bool getAllowMoreAppsIcon() const { return true; }
  void hideNavigationBar();

  // The width of the black strip that hides a notch during the game.
  const double leftCurtainW;
  const bool useCurtainInGame;
  const bool willHideNavigationBar;
  // Null outside the life of the more-apps data.
  MoreAppsFile* moreAppsFile = nullptr;

 private:
  struct Request {
    SceneId target;
    SceneEffect effect = SceneEffect::fade;
    Ms dur = 430ms;
    std::optional<Ms> del;
    SceneParams eventParams;
  };

  void switchScene(const Request& request);
  void goToLevels(std::optional<Ms> del, SceneParams params);
  void saveWhenInRunner();
  void removeTouchBlocker();
  void dressBackButton();
  void backToDefaultTarget();
  void handleNavigationMusic();
  void onKeyEvent(KeyEvent& event);
  void onSystemEvent(SystemEvent event);
  void onResize();
  void exitCleanUp();

  Services& services_;
  NavigationHost& host_;
  std::optional<SceneId> currentSceneIndex_;
  int activeChapterNum_ = 1;
  Ref<Node> touchBlocker_;
  Ref<BackButton> backButton_;
  std::unique_ptr<MenuSounds> sounds_;
  bool resizeSeen_ = false;
};

}  // namespace bw
