#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "bake/core/media.h"
#include "platform/audio/media_decoder.h"

namespace bw::test {

// A baked sound as the game decodes it, with its channels kept, in the baker's own form so that its measures apply.
// Empty when the file cannot be read.
inline bake::Sound decodeBaked(const std::string& path) {
  bake::Sound sound;
  const auto decoder = MediaDecoder::open({.location = std::string(BAKED_ASSETS) + "/" + path});
  if (!decoder) return sound;
  DecodedMedia media;
  while (decoder->decode(media)) {
  }
  sound.rate = media.sound.rate;
  sound.channels = std::max(media.sound.channels, 1);
  for (const std::int16_t sample : media.sound.samples) sound.samples.push_back(sample / 32768.0F);
  return sound;
}

}  // namespace bw::test
