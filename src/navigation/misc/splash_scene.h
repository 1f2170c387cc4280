#pragma once

#include "navigation/controller/nav_scene.h"
#include "platform/views/video_view.h"

namespace bw {

// The first scene: a white screen and the maker's video, which a touch skips.
class SplashScene : public NavScene {
 public:
  using NavScene::NavScene;

  void create() override;
  void didShow() override;

 private:
  Node& addWhiteScreen(double margin);
  void startSplashVideo();
  void onVideoEvent(VideoEvent event);
  void fadeSkipLayer(Ms dur, Callback then);
  void endSplashVideo();
  void leaveSplash();

  Ref<VideoView> video_;
  Ref<Node> skipLayer_;
  bool hasLeft_ = false;
};

}  // namespace bw
