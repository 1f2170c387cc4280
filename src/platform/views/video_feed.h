#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/media_decoder.h"

namespace bw {

// Decodes a film on a thread of its own, a little ahead of what has been taken.
class VideoFeed {
 public:
  // What has come since the last take.
  struct Delivery {
    // The newest picture that is due.
    std::optional<VideoFrame> frame;
    Pcm sound;
    // Pictures that are not due yet are waiting, so time may go on.
    bool hasMore = false;
    // Everything has been taken, or nothing more can be read.
    bool finished = false;
    bool failed = false;
  };

  // Opens the source on its thread, unless it is handed over already open.
  explicit VideoFeed(MediaSource source, std::unique_ptr<MediaDecoder> opened = nullptr);
  ~VideoFeed();

  // Never waits.
  Delivery take(double seconds);

 private:
  void run(const MediaSource& source, std::unique_ptr<MediaDecoder> decoder);
  void store(DecodedMedia piece);

  const bool isFromFile_;
  std::mutex mutex_;
  std::condition_variable roomOrStop_;
  std::deque<VideoFrame> frames_;
  Pcm sound_;
  bool hasPicture_ = false;
  bool ended_ = false;
  bool failed_ = false;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

}  // namespace bw
