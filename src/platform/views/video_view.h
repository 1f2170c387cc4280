#pragma once

#include <memory>
#include <string>

#include "platform/audio/media_decoder.h"
#include "platform/display/surface.h"

namespace bw {

class OutputVoice;
class VideoFeed;

enum class VideoEvent { ready, ended, error };

// Plays a film with its sound, above the display list. Touches go through it.
//
// A film from the assets is ready in the next tick and ends on the game clock, however fast it decodes. One from the
// web is ready when its first picture has come, and waits whenever the next one is late.
class VideoView : public Surface {
 public:
  VideoView(Attach at, Vec2 centre, Size size);
  ~VideoView() override;

  Listener<void(VideoEvent)> video;

  void load(std::string_view path);
  // Only an http or https address.
  void loadRemote(const std::string& address);
  // May be called before the film is ready.
  void play();
  void pause();
  void seekToStart();

  bool isPlaying() const { return playing_; }
  Ms currentTime() const { return time_; }
  // In pixels; known once the first picture has come.
  Size filmSize() const { return filmSize_; }
  bool covers(Vec2 /*local*/) const override { return false; }

 private:
  enum class State { empty, opening, unplayable, ready, over };

  void onRemove() override;
  void open();
  void close();
  void update();
  void present(VideoFrame frame);
  void sound(Pcm pcm);
  void finish(VideoEvent event);

  MediaSource source_;
  std::unique_ptr<VideoFeed> feed_;
  std::unique_ptr<OutputVoice> voice_;
  // Lets a harness that runs faster than real time know that it must slow down.
  std::shared_ptr<void> networkUse_;
  State state_ = State::empty;
  Size filmSize_;
  Ms length_{};
  Ms time_{};
  bool playing_ = false;
  bool announced_ = false;
};

}  // namespace bw
