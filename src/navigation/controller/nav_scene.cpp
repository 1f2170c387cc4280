/*
 * Passes a scene's show and hide phases on to the controller and holds the scene's optional cover.
 */
#include "navigation/controller/nav_scene.h"

#include "navigation/controller/navigation.h"
#include "platform/runtime.h"

namespace bw {

NavScene::NavScene(Attach at, Navigation& navigation) : Scene(at), navigation_(navigation) {}

void NavScene::willShow() {
  navigation_.onWillEnterScene();
}

void NavScene::didShow() {
  navigation_.onEnterScene();
}

void NavScene::willHide() {
  navigation_.onExitScene();
}

void NavScene::setSceneHider(const SceneHiderDef& def) {
  // Without a live cover object nothing is created, and topHider() stays null for a scene that
  // never had one.
  if (!def.obj.isLive()) return runtime().log().debug("WARNING: N.setSceneHider was called with missing parametrs.");
  topHider_.emplace(*this, def);
}

Services& NavScene::services() const {
  return navigation_.services();
}

}  // namespace bw
