#pragma once

#include <optional>

#include "navigation/controller/scene_hider.h"
#include "navigation/controller/scene_id.h"
#include "platform/scenes/scenes.h"

namespace bw {

class Navigation;
struct Services;

// A scene of this game. It builds itself in create(); one that overrides another phase calls the base class's
// version, which reports the phase to the controller.
class NavScene : public Scene {
 public:
  NavScene(Attach at, Navigation& navigation);

  void willShow() override;
  void didShow() override;
  void willHide() override;

  // True when the scene has dealt with a back request itself.
  virtual bool backFunction(bool /*fromDevice*/) { return false; }
  // Drops an open text field.
  virtual void removeInputText() {}
  // The first of the two back presses that leave a level.
  virtual void onTapBackFirstTime(bool /*fromDevice*/) {}
  // Bubbles taken in a runner level are not on disk yet, so leaving one saves the player.
  virtual bool currLevelIsRunner() const { return false; }
  // Whether the more-apps corner icon may be built, and whether it may show and react.
  virtual bool getAllowCreateMoreAppsIcon() const { return false; }
  virtual bool getAllowMoreAppsIcon() const { return false; }
  // The app is ending while this scene shows: the last chance to save.
  virtual void onAppExit() {}

  // Null for a scene without one.
  SceneHider* topHider() { return topHider_ ? &*topHider_ : nullptr; }

 protected:
  void setSceneHider(const SceneHiderDef& def);
  Navigation& navigation() const { return navigation_; }
  Services& services() const;

 private:
  Navigation& navigation_;
  std::optional<SceneHider> topHider_;
};

}  // namespace bw
