#pragma once

#include <functional>
#include <string>

#include "platform/views/video_view.h"

namespace bw {

struct PlaybackOptions {
  // When playback starts.
  Callback onPlay;
  // True a moment after playback started; false when the video did not become ready in time.
  std::function<void(bool played)> onPlayDelay;
  Callback onEndPlay;
  bool loopForever = false;
};

struct VideoPlayerDef {
  // A path among the assets, or with `isRemote` a web address.
  std::string file;
  double x = 0;
  double y = 0;
  double w = 200;
  double h = 200;
  bool isRemote = false;
  // From the start of playback to onPlayDelay.
  Ms simulatedLoadTime = 50ms;
  Callback onLoad;
  PlaybackOptions playback;
};

// A video that loads at once but waits off the screen until it plays, so that one that never loads is never seen.
class VideoPlayer : public VideoView {
 public:
  VideoPlayer(Attach at, VideoPlayerDef def);

  bool isLoaded() const { return isLoaded_; }
  void loadVideo();
  // Plays as soon as the video is ready. What is given here replaces the definition's for this playback.
  void startPlay(const PlaybackOptions& options = {});
  void cancelVideo(bool keepPlaying = false);
  void destroyVideo(bool keepPlaying = false);

 private:
  void poll(const PlaybackOptions& options);
  void beginPlayback(const PlaybackOptions& options);

  VideoPlayerDef def_;
  int pollCount_ = 0;
  bool isLoaded_ = false;
  bool loadRequested_ = false;
};

}  // namespace bw
