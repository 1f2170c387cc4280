#include "platform/audio/sound_playback.h"

#include <utility>

namespace bw {
namespace {

// Enough to play on through the opening of a scene, when no tick comes.
constexpr double kSecondsAhead = 2;
constexpr double kStreamPieceSeconds = 0.1;
// Bounds the work of one tick; a new stream takes a few to get ahead.
constexpr int kMostPiecesAtOnce = 5;

}  // namespace

SoundPlayback::SoundPlayback(AudioOutput& output, std::shared_ptr<SoundFile> sound, int loops, double gain)
    : sound_(std::move(sound)), voice_(output.newVoice()), loopsLeft_(loops) {
  if (sound_->isStream()) {
    stream_ = MediaDecoder::open({.location = sound_->file()});
    morePasses_ = stream_ != nullptr;
  }
  setGain(gain);
  supply();
}

void SoundPlayback::supply() {
  for (int piece = 0; piece < kMostPiecesAtOnce && morePasses_ && voice_->secondsQueued() < kSecondsAhead; ++piece) {
    if (stream_) {
      queueStream();
    } else {
      voice_->queue(sound_->pcm());
      endPass();
    }
  }
}

void SoundPlayback::queueStream() {
  DecodedMedia decoded;
  bool more = true;
  while (more && decoded.sound.seconds() < kStreamPieceSeconds) more = stream_->decode(decoded);
  voice_->queue(decoded.sound);
  if (!more) endPass();
}

void SoundPlayback::endPass() {
  morePasses_ = loopsLeft_ != 0 && (!stream_ || stream_->rewind());
  if (loopsLeft_ > 0) --loopsLeft_;
}

}  // namespace bw
