/*
 * Waits on a white screen, then plays a video under a touch layer and tells the navigation when it
 * is over. Control runs from didShow() through a timer to startSplashVideo(), whose listeners wait
 * for a touch or for the video's end. Both of these go through fadeSkipLayer() and
 * endSplashVideo() and can overlap, so leaveSplash() lets the first call through and drops later
 * ones.
 */
#include "navigation/misc/splash_scene.h"

#include <utility>

#include "foundation/common/folders.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "foundation/services.h"
#include "navigation/controller/navigation.h"
#include "platform/display/shapes.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Ms kWaitBeforeVideo = 600ms;
constexpr Ms kSkipFade = 360ms;
constexpr Ms kEndFade = 100ms;
constexpr Ms kWaitAfterVideo = 120ms;

}  // namespace

void SplashScene::create() {
  addWhiteScreen(2);
}

void SplashScene::didShow() {
  NavScene::didShow();
  myTimer = after(kWaitBeforeVideo, [this] { startSplashVideo(); });
}

Node& SplashScene::addWhiteScreen(double margin) {
  const ScreenMetrics& screen = services().screen;
  return add<Rect>(screen.halfW, screen.halfH, screen.screenW + margin, screen.screenH + margin);
}

void SplashScene::startSplashVideo() {
  const ScreenMetrics& screen = services().screen;
  const bool small = runtime().device().info().platform == OperatingSystem::android;
  const Size size = small ? Size{640, 480} : Size{1920, 1080};
  video_ = add<VideoView>(Vec2{screen.halfW, screen.halfH}, size);
  // The height is fitted and the width follows: on a screen 960 high the 640x480 video is scaled
  // by 960 / 480 = 2 and becomes 1280 wide.
  video_->setScale(screen.screenH / size.height);
  video_->load(kMiscDir + (small ? "navSplash/splash_640x480.mp4" : "navSplash/splash.mp4"));
  video_->video.listen([this](VideoEvent event) { onVideoEvent(event); });
  video_->play();

  skipLayer_ = addWhiteScreen(0);
  skipLayer_->isHitTestable = true;
  skipLayer_->touch.listen([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began)
      fadeSkipLayer(kSkipFade, [this] { video_ ? endSplashVideo() : leaveSplash(); });
    return true;
  });
}

void SplashScene::onVideoEvent(VideoEvent event) {
  if (event == VideoEvent::ended) {
    fadeSkipLayer(kEndFade, {});
    endSplashVideo();
  } else if (event == VideoEvent::error) {
    video_->remove();
    addWhiteScreen(0);
  }
}

void SplashScene::fadeSkipLayer(Ms dur, Callback then) {
  // The listener goes before the fade begins, so a second touch during the fade cannot start it
  // again.
  skipLayer_->touch.remove();
  gradualAlpha({.obj = skipLayer_, .v1 = 0, .dur = dur, .transIndex = kAlphaTransIndex, .func = std::move(then)});
}

void SplashScene::endSplashVideo() {
  video_->remove();
  myTimer = after(kWaitAfterVideo, [this] { leaveSplash(); });
}

void SplashScene::leaveSplash() {
  if (!std::exchange(hasLeft_, true)) navigation().splashVideoEnded();
}

}  // namespace bw
