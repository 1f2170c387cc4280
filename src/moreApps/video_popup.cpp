/*
 * Shows a looping remote video in a window over a veil and takes itself down when closed. The
 * constructor registers the popup with its host, builds the parts at zero alpha and starts the
 * opening, whose last step reveals them together. Playback waits for the player's load callback
 * and for the page to be shown. Closing destroys the video first, then plays the animation
 * backwards and releases the nodes after it.
 */
#include "moreApps/video_popup.h"

#include <utility>

#include "foundation/common/clean_up.h"
#include "foundation/common/listeners.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/touch_feedback.h"
#include "navigation/misc/video_player.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace bw {
namespace {

constexpr const char* kFolder = "moreApps/interface/";
constexpr Size kWindowSize{1700, 1000};
constexpr double kCloseSide = 90;
constexpr double kCloseInset = 127;
constexpr double kCloseScale = 0.7;
constexpr double kClosePressScale = 1.1;
constexpr double kSpinnerSide = 70;
constexpr Color kSpinnerColor{0.29, 0.87, 0.768};
constexpr Ms kSpinnerTurn = 1500ms;
constexpr double kVeilAlpha = 0.83;
// The window opens from and closes to 95% of its full scale, 1.0925 against 1.15.
constexpr double kShrunk = 0.95 * VideoPopup::windowScale;
constexpr Ms kSpinnerAfterReady = 1000ms;
constexpr Ms kReleaseAfterVeil = 50ms;

// Scale and veil in slot 1 of their nodes, the window's alpha in slot 2.
constexpr TransIndex kSlot1{1};
// The window scales and fades at the same time, so the two transitions need separate slots.
constexpr TransIndex kSlot2{2};

}  // namespace

VideoPopup::VideoPopup(Attach at, const Services& services, VideoPopupHost& host, const std::string& link)
    : Group(at), services_(services), host_(host) {
  // Registered before anything is built, so the host can already reach the popup when the video is
  // created.
  host_.currentPopup() = *this;
  createCloseButton();
  createSpinner();
  createVideo(link);
  createVeilAndWindow();
  open();
}

void VideoPopup::createCloseButton() {
  constexpr double kHalfW = kWindowSize.width / 2;
  constexpr double kHalfH = kWindowSize.height / 2;
  closeButton_ = &add();
  // The window's inset corner, scaled with it: (850 - 127) * 1.15 puts the button about 831 units
  // right of the centre. Its tap disc, 117 * 0.7 or about 82 in radius, thus stays clear of the
  // video's edge at 736.
  closeButton_->setPosition({ScreenMetrics::halfW + (kHalfW - kCloseInset) * windowScale,
                             ScreenMetrics::halfH - (kHalfH - kCloseInset) * windowScale});
  Circle& area = closeButton_->add<Circle>(0, 0, 1.3 * kCloseSide);
  area.fill = {0, 0, 0};
  area.isVisible = false;
  area.isHitTestable = true;
  Image& cross = closeButton_->add<Image>(std::string(kFolder) + "close.png", kCloseSide, kCloseSide);
  cross.fill = {0, 0, 0};
  closeButton_->setScale(kCloseScale);
  closeButton_->alpha = 0;

  closeButton_->tap.listen([this](const TapEvent&) {
    close();
    return true;
  });
  // The button rests at 0.7, so the feedback must be told that scale to return to.
  addTouchFeedback({.obj = *closeButton_, .sc = kClosePressScale, .normalSc = kCloseScale});
}

void VideoPopup::createSpinner() {
  Shape& spinner = add<RoundedRect>(ScreenMetrics::halfW, ScreenMetrics::halfH, kSpinnerSide, kSpinnerSide, 10);
  spinner.fill = kSpinnerColor;
  spinner.alpha = 0;
  rotateInfinitely({.obj = spinner, .dur = kSpinnerTurn, .transIndex = kSlot1, .dir = TurnDir::incr});
  spinner_ = &spinner;
}

void VideoPopup::createVideo(const std::string& link) {
  VideoPlayer& video = add<VideoPlayer>(VideoPlayerDef{.file = link,
                                                       .x = ScreenMetrics::halfW,
                                                       .y = ScreenMetrics::halfH,
                                                       .w = videoSize.width,
                                                       .h = videoSize.height,
                                                       .isRemote = true,
                                                       .onLoad = [this] { onVideoReady(); },
                                                       .playback = {.loopForever = true}});
  video.alpha = 0;
  video_ = video;
}

void VideoPopup::createVeilAndWindow() {
  const ScreenMetrics& screen = services_.screen;
  Rect& veil = add<Rect>(ScreenMetrics::halfW, ScreenMetrics::halfH, screen.screenW + 2, screen.screenH + 2);
  veil.fill = {1, 1, 1};
  veil.alpha = 0;
  veil.isHitTestable = true;
  addDummyTouchTap(veil);
  veil_ = &veil;

  Image& window = add<Image>(std::string(kFolder) + "rounded_window.png", kWindowSize.width, kWindowSize.height);
  window.setPosition({ScreenMetrics::halfW, ScreenMetrics::halfH});
  window.setScale(kShrunk);
  window.alpha = 0;
  window_ = &window;

  // Both were added last and go to the back here. The order of the two calls matters: the veil
  // ends up behind the window, and the window behind the button, spinner and video.
  window.toBack();
  veil.toBack();
}

void VideoPopup::open() {
  scaleObj({.obj = window_, .sc = windowScale, .dur = 200ms, .ease = Ease::outQuad, .transIndex = kSlot1});
  gradualAlpha({.obj = window_, .v1 = 1, .dur = 100ms, .transIndex = kSlot2});
  // The veil's fade takes 200 ms, as long as the window's growth, so the contents appear when the
  // window has its full size. The video may be gone by then if the page was hidden, hence the
  // check.
  gradualAlpha({.obj = veil_, .v1 = kVeilAlpha, .dur = 200ms, .transIndex = kSlot1, .func = [this] {
                  for (Node* part : {spinner_, window_, static_cast<Node*>(closeButton_)}) part->alpha = 1;
                  if (video_) video_->alpha = 1;
                }});
}

void VideoPopup::onVideoReady() {
  // Loading can finish after the page has begun to hide or the video has been destroyed; then
  // nothing is played.
  if (!host_.isPageShown() || !video_) return;
  video_->startPlay();
  // The spinner turns for one more second after playback is started. Its endless rotation has to
  // be cancelled, as hiding it would not end that.
  spinner_->myTimer = spinner_->after(kSpinnerAfterReady, [this] {
    cancelAllTrans(spinner_);
    spinner_->isVisible = false;
  });
}

void VideoPopup::close() {
  if (std::exchange(closing_, true)) return;
  // If the page has already cleared its reference, it has destroyed the video too, and this must
  // not do so again.
  if (host_.currentPopup().get() == this) {
    if (video_) video_->destroyVideo();
    host_.currentPopup() = {};
  }
  removeTouchTapListener(*closeButton_);
  closeButton_->isVisible = false;
  spinner_->isVisible = false;

  scaleObj({.obj = window_, .sc = kShrunk, .dur = 150ms, .ease = Ease::outQuad, .transIndex = kSlot1});
  // Waits 80 ms and fades for 70, so that it ends with the 150 ms shrinking.
  gradualAlpha({.obj = window_, .v1 = 0, .dur = 70ms, .del = 80ms, .transIndex = kSlot2});
  gradualAlpha({.obj = veil_, .v1 = 0, .dur = 160ms, .transIndex = kSlot1, .func = [this] {
                  // The nodes go 50 ms after the veil has faded, about 210 ms after the call, and
                  // not from inside a transition's own callback.
                  myTimer = after(kReleaseAfterVeil, [this] { cleanUpDisplayObjects(this); });
                }});
}

VideoPopup& openVideoPopup(const Services& services, const std::string& link, VideoPopupHost& host) {
  // The view's group owns the popup, and the constructor has made it the host's current one before
  // this returns.
  return host.popupView().add<VideoPopup>(services, host, link);
}

}  // namespace bw
