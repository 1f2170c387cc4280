#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/listener.h"
#include "platform/core/time.h"

namespace bw {

class AudioOutput;
class Files;
class Log;
class SoundFile;
class SoundLibrary;
class SoundPlayback;

// A loaded sound or stream. Dropping the last handle releases it; a play keeps its own.
using SoundHandle = std::shared_ptr<SoundFile>;

struct SoundEnd {
  int channel = 0;
  // False when the play was stopped or faded out.
  bool completed = false;
};

struct PlayDef {
  // 0 takes the first free channel that is not reserved.
  int channel = 0;
  // Repeats after the first pass; -1 repeats until stopped.
  int loops = 0;
  Ms fadeIn{};
  // Runs once, when the channel is free again, unless the owner has ended. A stop reports inside the call.
  std::function<void(const SoundEnd&)> onEnd;
};

// Plays sounds on channels numbered from 1. The channels run on the game clock and the output only follows them, so
// the game is the same with or without a sound device. A channel number out of range is ignored.
class Mixer {
 public:
  static constexpr int kChannelCount = 32;

  // Without an output all is silent.
  Mixer(const Clock& clock, const Files& files, Log& log, std::shared_ptr<AudioOutput> output);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // Paths lie among the resources. A missing file is reported and gives null; a corrupt one is reported when played.
  // Neither call reads the file.
  SoundHandle loadSound(const std::string& path);
  SoundHandle loadStream(const std::string& path);

  // Keeps channels 1 to `count` for the plays that name them, and answers how many it granted.
  int reserveChannels(int count);

  // Answers the channel, or 0 when nothing plays. A named channel that is busy refuses, unless it is fading out: that
  // play is then stopped. The play goes on when its owner ends.
  int play(const Owner& owner, const SoundHandle& sound, PlayDef def = {});
  void stop(int channel);
  void fadeOut(int channel, Ms time);
  bool isActive(int channel) const;

  // From 0 to 1. A channel's volume outlives its plays, and fading in or out leaves it alone.
  double volume(int channel) const;
  void setVolume(int channel, double volume);
  void fadeTo(int channel, double volume, Ms time);

  // Holds what is heard, while the game is suspended.
  void setPaused(bool paused);
  void tick();

  // For sound that is not on a channel, such as a video's. Null without a sound device.
  AudioOutput* output() const { return output_.get(); }
  // Gets the path of every play that starts.
  Signal<const std::string&> started;

 private:
  struct Channel;

  SoundHandle load(const std::string& path, bool stream);
  Channel* find(int channel);
  int firstFreeChannel() const;
  void advance(int channel);
  void end(int channel, bool completed);

  const Clock& clock_;
  const Files& files_;
  Log& log_;
  std::shared_ptr<AudioOutput> output_;
  std::unique_ptr<SoundLibrary> library_;
  std::vector<Channel> channels_;
  // Plays that are complete on the game clock. The device is a little behind, and cutting them would click.
  std::vector<std::unique_ptr<SoundPlayback>> ringingOut_;
  int reserved_ = 0;
  bool paused_ = false;
};

}  // namespace bw
