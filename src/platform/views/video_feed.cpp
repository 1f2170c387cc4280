#include "platform/views/video_feed.h"

#include <utility>

namespace bw {
namespace {

// A full-size picture takes 8 MiB, so the limit is on memory; small films get the longer lead that a network needs.
constexpr size_t kMaxWaitingBytes = 24 << 20;
constexpr size_t kMinWaitingFrames = 3;
// A file decodes far faster than it plays, so the next picture is all it needs to have ready.
constexpr size_t kMostWaitingFromFile = 1;

}  // namespace

VideoFeed::VideoFeed(MediaSource source, std::unique_ptr<MediaDecoder> opened) : isFromFile_(!source.remote) {
  source.cancel = &stop_;
  thread_ = std::thread(&VideoFeed::run, this, std::move(source), std::move(opened));
}

VideoFeed::~VideoFeed() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  roomOrStop_.notify_one();
  thread_.join();
}

VideoFeed::Delivery VideoFeed::take(double seconds) {
  const std::lock_guard lock(mutex_);
  Delivery delivery{.sound = std::exchange(sound_, {}), .failed = failed_};
  while (!frames_.empty() && frames_.front().seconds <= seconds) {
    delivery.frame = std::move(frames_.front());
    frames_.pop_front();
  }
  delivery.hasMore = !frames_.empty();
  delivery.finished = ended_ && frames_.empty();
  roomOrStop_.notify_one();
  return delivery;
}

void VideoFeed::run(const MediaSource& source, std::unique_ptr<MediaDecoder> decoder) {
  if (!decoder) decoder = MediaDecoder::open(source);
  const bool playable = decoder && decoder->hasPictures();
  for (bool more = playable; more && !stop_;) {
    DecodedMedia piece;
    more = decoder->decode(piece);
    store(std::move(piece));
  }
  const std::lock_guard lock(mutex_);
  ended_ = true;
  failed_ = !playable || decoder->failed();
}

void VideoFeed::store(DecodedMedia piece) {
  std::unique_lock lock(mutex_);
  if (!piece.sound.samples.empty()) {
    sound_.rate = piece.sound.rate;
    sound_.channels = piece.sound.channels;
    sound_.samples.insert(sound_.samples.end(), piece.sound.samples.begin(), piece.sound.samples.end());
  }
  for (VideoFrame& frame : piece.frames) {
    // The first picture is due at once, whatever its stamp says.
    if (!std::exchange(hasPicture_, true)) frame.seconds = 0;
    frames_.push_back(std::move(frame));
  }
  roomOrStop_.wait(lock, [this] {
    if (stop_ || frames_.empty()) return true;
    if (isFromFile_) return frames_.size() < kMostWaitingFromFile;
    return frames_.size() < kMinWaitingFrames || frames_.size() * frames_.back().rgba.size() < kMaxWaitingBytes;
  });
}

}  // namespace bw
