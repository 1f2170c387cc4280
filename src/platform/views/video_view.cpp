/*
 * Plays a film by asking a feed, on each update, for the picture and sound that are due at the
 * film's own clock, then moving that clock on. open() sets up the feed and leaves the state at
 * opening or unplayable; update() takes it to ready, and finish() shuts everything down and
 * reports the end or an error.
 */
#include "platform/views/video_view.h"

#include <cmath>

#include "platform/audio/audio_output.h"
#include "platform/audio/mixer.h"
#include "platform/net/network.h"
#include "platform/runtime.h"
#include "platform/views/video_feed.h"

namespace bw {

using Seconds = std::chrono::duration<double>;

VideoView::VideoView(Attach at, Vec2 centre, Size size) : Surface(at, size) {
  setPosition(centre);
  drawsOnTop = true;
  keepsPixels = false;
  runtime().enterFrame.connect(*this, [this] { update(); });
}

VideoView::~VideoView() = default;

void VideoView::load(std::string_view path) {
  // A film of the game's own is shown where it was put, so it need be no sharper than that.
  const Bounds shown = contentBounds();
  const double pixelsPerUnit = runtime().screen().pixelsPerUnit();
  source_ = {.location = runtime().files().path(path, Directory::resource),
             .withPictures = true,
             .shownWidth = static_cast<int>(std::lround(shown.width() * pixelsPerUnit)),
             .shownHeight = static_cast<int>(std::lround(shown.height() * pixelsPerUnit))};
  announced_ = false;
  open();
  // The error event itself waits for the next update(), so a listener added just after load()
  // still hears it.
  if (state_ == State::unplayable) runtime().log().missingAsset(path);
}

void VideoView::loadRemote(const std::string& address) {
  source_ = {
      .location = address, .remote = true, .withPictures = true, .caFile = runtime().network().extraCertificate()};
  announced_ = false;
  open();
}

void VideoView::play() {
  playing_ = true;
  if (voice_) voice_->setPaused(false);
}

void VideoView::pause() {
  playing_ = false;
  if (voice_) voice_->setPaused(true);
}

void VideoView::seekToStart() {
  if (state_ != State::empty) open();
}

void VideoView::onRemove() {
  close();
}

void VideoView::open() {
  close();
  time_ = 0ms;
  filmSize_ = {};
  // Stands until the source has proved usable; both early returns below leave it so.
  state_ = State::unplayable;
  if (source_.remote) {
    if (!isWebAddress(source_.location)) return;
    feed_ = std::make_unique<VideoFeed>(source_);
    networkUse_ = runtime().network().markBusy();
  } else {
    std::unique_ptr<MediaDecoder> decoder = MediaDecoder::open(source_);
    if (!decoder || !decoder->hasPictures()) return;
    length_ = Seconds(decoder->seconds());
    feed_ = std::make_unique<VideoFeed>(source_, std::move(decoder));
  }
  state_ = State::opening;
}

void VideoView::close() {
  feed_.reset();
  voice_.reset();
  networkUse_.reset();
}

void VideoView::update() {
  if (state_ == State::unplayable) return finish(VideoEvent::error);
  if (!feed_) return;

  VideoFeed::Delivery delivery = feed_->take(Seconds(time_).count());
  // A film from the web moves its clock only while this holds, which is how it waits for a late
  // picture.
  const bool hasPicture = delivery.frame || delivery.hasMore;
  if (delivery.frame) present(std::move(*delivery.frame));
  sound(std::move(delivery.sound));

  if (source_.remote && delivery.finished && !hasPicture) {
    if (delivery.failed || state_ == State::opening) return finish(VideoEvent::error);
    if (playing_) finish(VideoEvent::ended);
  } else if (state_ == State::opening) {
    if (source_.remote && filmSize_ == Size{}) return;
    state_ = State::ready;
    // A restart through seekToStart() passes here again, but only load() and loadRemote() clear
    // the flag, so ready is heard once for each load.
    if (!std::exchange(announced_, true)) video.dispatch(VideoEvent::ready);
  } else if (playing_ && (!source_.remote || hasPicture)) {
    time_ += kTick;
    if (!source_.remote && time_ >= length_) finish(VideoEvent::ended);
  }
}

void VideoView::present(VideoFrame frame) {
  filmSize_ = {static_cast<double>(frame.width), static_cast<double>(frame.height)};
  setPixels({frame.width, frame.height, std::move(frame.rgba)});
}

void VideoView::sound(Pcm pcm) {
  AudioOutput* output = runtime().mixer().output();
  if (!output || pcm.samples.empty()) return;
  if (!voice_) {
    voice_ = output->newVoice();
    // play() may have come before there was a voice to unpause, so a new one takes over the
    // present state.
    voice_->setPaused(!playing_);
  }
  voice_->queue(pcm);
}

void VideoView::finish(VideoEvent event) {
  // Closing comes before the event, so that a listener may call load() or seekToStart() without
  // its new feed being closed here.
  close();
  state_ = State::over;
  playing_ = false;
  video.dispatch(event);
}

}  // namespace bw
