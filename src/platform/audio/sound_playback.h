#pragma once

#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_file.h"

namespace bw {

// The audible side of one play: keeps a voice supplied with a sound, pass after pass, without gaps.
class SoundPlayback {
 public:
  // `loops` is the number of repeats, endless when negative.
  SoundPlayback(AudioOutput& output, std::shared_ptr<SoundFile> sound, int loops, double gain);

  void setGain(double gain) { voice_->setGain(gain); }
  // Call it every tick.
  void supply();
  bool isOver() { return !morePasses_ && voice_->secondsQueued() <= 0; }

 private:
  void queueStream();
  void endPass();

  std::shared_ptr<SoundFile> sound_;
  std::unique_ptr<MediaDecoder> stream_;
  std::unique_ptr<OutputVoice> voice_;
  int loopsLeft_;
  bool morePasses_ = true;
};

}  // namespace bw
