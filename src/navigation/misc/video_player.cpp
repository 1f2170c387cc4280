/*
 * Loads a video out of sight and moves it into place once it can play. startPlay() does not wait
 * for the ready event itself: it polls isLoaded_, which the listener from loadVideo() sets, and
 * then hands over to beginPlayback(). Polling and the later onPlayDelay report share myTimer, so
 * cancelVideo() stops whichever is pending.
 */
#include "navigation/misc/video_player.h"

namespace bw {
namespace {

constexpr double kOffScreenY = -10000;
constexpr Ms kPollPeriod = 5ms;
constexpr int kMaxPolls = 80;
constexpr Ms kFadeIn = 200ms;
constexpr TransIndex kAlphaSlot{1};

}  // namespace

VideoPlayer::VideoPlayer(Attach at, VideoPlayerDef def)
    : VideoView(at, {def.x, kOffScreenY}, {def.w, def.h}), def_(std::move(def)) {
  loadVideo();
}

void VideoPlayer::loadVideo() {
  loadRequested_ = true;
  def_.isRemote ? loadRemote(def_.file) : load(def_.file);
  video.listen([this](VideoEvent event) {
    if (event != VideoEvent::ready) return;
    video.remove();
    isLoaded_ = true;
    if (def_.onLoad) def_.onLoad();
  });
}

void VideoPlayer::startPlay(const PlaybackOptions& options) {
  if (!loadRequested_) loadVideo();
  const PlaybackOptions& usual = def_.playback;
  // Callbacks fall back one by one to the definition's, but the loop flags are or-ed: passing
  // false cannot stop a definition that loops.
  const PlaybackOptions merged{.onPlay = options.onPlay ? options.onPlay : usual.onPlay,
                               .onPlayDelay = options.onPlayDelay ? options.onPlayDelay : usual.onPlayDelay,
                               .onEndPlay = options.onEndPlay ? options.onEndPlay : usual.onEndPlay,
                               .loopForever = options.loopForever || usual.loopForever};
  pollCount_ = 0;
  if (alpha < 1) transitions.put(kAlphaSlot, tweenTo({.alpha = 1, .time = kFadeIn}));
  myTimer = every(kPollPeriod, [this, merged] { poll(merged); });
}

void VideoPlayer::poll(const PlaybackOptions& options) {
  if (isLoaded_) return beginPlayback(options);
  // The 80th poll gives up, about 80 * 5 = 400 ms after startPlay().
  if (++pollCount_ < kMaxPolls) return;
  cancelVideo();
  if (options.onPlayDelay) options.onPlayDelay(false);
}

void VideoPlayer::beginPlayback(const PlaybackOptions& options) {
  y = def_.y;
  play();
  if (options.onPlay) options.onPlay();
  myTimer = after(def_.simulatedLoadTime, [options] {
    if (options.onPlayDelay) options.onPlayDelay(true);
  });
  if (!options.onEndPlay && !options.loopForever) return;

  video.listen([this, options](VideoEvent event) {
    if (event != VideoEvent::ended) return;
    video.remove();
    // A looping video never reports onEndPlay; each round calls onPlay and onPlayDelay again.
    if (!options.loopForever) return options.onEndPlay();
    seekToStart();
    startPlay(options);
  });
}

void VideoPlayer::cancelVideo(bool keepPlaying) {
  // An unfinished load loses its ready listener below, so it counts as not requested and the next
  // startPlay() loads again.
  loadRequested_ = isLoaded_;
  video.remove();
  myTimer.cancel();
  if (!keepPlaying && isLoaded_) pause();
}

void VideoPlayer::destroyVideo(bool keepPlaying) {
  cancelVideo(keepPlaying);
  remove();
}

}  // namespace bw
