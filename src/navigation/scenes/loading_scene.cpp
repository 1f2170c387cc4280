/*
 * Shows a still picture on black and, on the platforms that use it, a film over that picture. The
 * film starts once the scene has been shown, and its delay callback moves on to the game; without
 * a film, didShow moves on with a delay of 2 ms. willHide takes down the listener, the film and
 * the still, in that order.
 */
#include "navigation/scenes/loading_scene.h"

#include "foundation/common/clean_up.h"
#include "foundation/common/folders.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/services.h"
#include "navigation/controller/navigation.h"
#include "navigation/misc/video_player.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Size kStillSize{510, 352};
// Brings the 510 by 352 still to about 580 by 400 units on screen.
constexpr double kStillScale = 25.0 / 22;
constexpr Size kVideoSize{640, 480};

bool usesLoadingVideo(const DeviceInfo& device) {
  return device.platform == OperatingSystem::ios || device.platform == OperatingSystem::android ||
         device.store == Store::none;
}

}  // namespace

void LoadingScene::create() {
  const ScreenMetrics& screen = services().screen;
  add<Rect>(screen.halfW, screen.halfH, screen.screenW, screen.screenH).fill = {0, 0, 0};
  still_ = &add<Image>(kNavImgDir + "navLoading/static.jpg", kStillSize.width, kStillSize.height);
  still_->setPosition({screen.halfW, screen.halfH});
  still_->setScale(kStillScale);

  // Without a film video_ stays null, which is what didShow and willHide test.
  if (!usesLoadingVideo(runtime().device().info())) return;
  video_ = add<VideoPlayer>(VideoPlayerDef{
      .file = kNavImgDir + "navLoading/loading.mp4",
      .x = screen.halfW,
      .y = screen.halfH,
      .w = kVideoSize.width,
      .h = kVideoSize.height,
      .playback = {.onPlay = [this] { hideStillUnderFilm(); }, .onPlayDelay = [this](bool) { goOnToGame({}); }}});
}

// A film is ready before its first picture has been decoded, and until then it draws nothing: the still, which looks
// like that picture, stays until the film covers it, so that the screen never goes black in between.
void LoadingScene::hideStillUnderFilm() {
  // A still or film that is gone also counts as showing, so that a waiting listener ends instead
  // of reading a null reference.
  const auto filmShows = [this] { return !still_ || !video_ || video_->filmSize() != Size{}; };
  if (filmShows()) {
    if (still_) still_->alpha = 0;
    return;
  }
  addRuntimeListener([this, filmShows] {
    if (!filmShows()) return;
    if (still_) still_->alpha = 0;
    removeRuntimeListener();
  });
}

void LoadingScene::didShow() {
  NavScene::didShow();
  video_ ? video_->startPlay() : goOnToGame(2ms);
}

void LoadingScene::willHide() {
  // The listener goes first, because it reads the film and the still that are taken away below.
  removeRuntimeListener();
  if (video_) video_->destroyVideo(true);
  if (still_) {
    still_->alpha = 0;
    still_->remove();
    still_ = nullptr;
  }
  NavScene::willHide();
}

void LoadingScene::destroy() {
  cleanUpDisplayObjects(this, true);
}

void LoadingScene::goOnToGame(std::optional<Ms> del) {
  // With another next scene, or none, this does nothing.
  if (nextScene_ == SceneId::game) navigation().onLoadGame(del);
}

}  // namespace bw
