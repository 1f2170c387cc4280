/*
 * Reads a sound file once, for whoever asks first, and keeps its samples, or only its stated
 * length when it is a stream.
 */
#include "platform/audio/sound_file.h"

#include <utility>

namespace bw {

SoundFile::SoundFile(std::string path, std::string file, Kind kind)
    : path_(std::move(path)), file_(std::move(file)), kind_(kind) {}

void SoundFile::prepare() {
  // Other threads that ask during the read wait here, so the getters return finished values.
  std::call_once(prepared_, [this] { read(); });
}

double SoundFile::seconds() {
  prepare();
  return seconds_;
}

const Pcm& SoundFile::pcm() {
  prepare();
  return pcm_;
}

void SoundFile::read() {
  const auto decoder = MediaDecoder::open({.location = file_});
  if (!decoder || !decoder->hasSound()) return;
  if (isStream()) {
    seconds_ = decoder->seconds();
    return;
  }
  DecodedMedia decoded;
  while (decoder->decode(decoded)) {
  }
  pcm_ = std::move(decoded.sound);
  pcm_.samples.shrink_to_fit();
  seconds_ = pcm_.seconds();
}

}  // namespace bw
