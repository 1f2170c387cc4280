/*
 * Plays a remote film in a modal that covers the screen. The video view starts with no size and is
 * fitted once the film reports that it is ready; any other video event dismisses the player. Taps
 * on the player toggle playback, while the close control has its own listener.
 */
#include "platform/views/full_screen_player.h"

#include <algorithm>

#include "platform/display/shapes.h"
#include "platform/runtime.h"
#include "platform/views/video_view.h"

namespace bw {
namespace {

constexpr double kControlRadius = 70;
constexpr double kControlInset = 110;

// A dark disc with two white bars on it, turned and spread as given.
Group& addControl(Group& parent, double degrees, double spread) {
  Group& control = parent.add<Group>();
  control.drawsOnTop = true;
  control.add<Circle>(0, 0, kControlRadius).fill = {0.1, 0.08, 0.2, 0.7};
  // The sides mirror each other: 0 degrees with spread 18 gives two upright bars, the pause sign,
  // and 45 degrees with spread 0 crosses them into an X.
  for (const double side : {-1, 1}) control.add<RoundedRect>(side * spread, 0, 14, 70, 7).rotation = side * degrees;
  return control;
}

}  // namespace

FullScreenPlayer::FullScreenPlayer(Attach at, const std::string& address, Callback onDismiss)
    : Modal(at, {0, 0, 0}, std::move(onDismiss)), video_(&add<VideoView>(Vec2{}, Size{})) {
  video_->video.listen([this](VideoEvent event) { event == VideoEvent::ready ? fitToScreen() : dismiss(); });
  video_->loadRemote(address);
  video_->play();
  addControls();
}

void FullScreenPlayer::addControls() {
  Group& paused = addControl(*this, 0, 18);
  paused.isVisible = false;
  tap.listen([this, &paused](const TapEvent&) {
    video_->isPlaying() ? video_->pause() : video_->play();
    paused.isVisible = !video_->isPlaying();
    return true;
  });

  const Bounds safe = runtime().screen().safeArea();
  Group& close = addControl(*this, 45, 0);
  // The safe area is in content coordinates, but the modal's origin is the screen's centre.
  close.setPosition(contentToLocal({safe.xMin + kControlInset, safe.yMin + kControlInset}));
  close.tap.listen([this](const TapEvent&) {
    dismiss();
    return true;
  });
}

void FullScreenPlayer::fitToScreen() {
  const Bounds screen = runtime().screen().visibleArea();
  const Size film = video_->filmSize();
  // The smaller ratio shows the whole film: 1280x720 on a 2560x1600 screen gives min(2, 2.22) = 2,
  // so 2560x1440 with bands above and below.
  const double scale = std::min(screen.width() / film.width, screen.height() / film.height);
  video_->setSize({film.width * scale, film.height * scale});
}

}  // namespace bw
