#pragma once

#include "navigation/controller/nav_scene.h"

namespace bw {

class VideoPlayer;

// Between the level map and the game: a still, then a video that covers the building of the game scene.
class LoadingScene : public NavScene {
 public:
  LoadingScene(Attach at, Navigation& navigation, const SceneParams& params)
      : NavScene(at, navigation), nextScene_(params.nextScene) {}

  void create() override;
  void didShow() override;
  void willHide() override;
  void destroy() override;

 private:
  void goOnToGame(std::optional<Ms> del);
  void hideStillUnderFilm();

  std::optional<SceneId> nextScene_;
  Node* still_ = nullptr;
  Ref<VideoPlayer> video_;
};

}  // namespace bw
