#pragma once

#include <memory>

namespace bw {

struct Pcm;

// One sound being heard: it plays what is queued, in order, and waits in silence when that runs out. Destroying it
// cuts it off. It must not outlive its output.
class OutputVoice {
 public:
  virtual ~OutputVoice() = default;

  virtual void queue(const Pcm& pcm) = 0;
  // How much of what was queued is still to be heard.
  virtual double secondsQueued() = 0;
  virtual void setGain(double gain) = 0;
  virtual void setPaused(bool paused) = 0;
};

// Where sound goes. The game never depends on anything that it answers.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual std::unique_ptr<OutputVoice> newVoice() = 0;
  // Holds every voice where it is, while the game is suspended.
  virtual void setPaused(bool paused) = 0;
};

// The default sound device, or null when there is none.
std::unique_ptr<AudioOutput> openSoundDevice();

}  // namespace bw
