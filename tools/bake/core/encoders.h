#pragma once

#include <string>

#include "bake/core/media.h"

namespace bw::bake {

class Workers;

// 16-bit PCM.
void writeWav(const Sound& sound, const std::string& file);
// The header records the encoder's delay and padding, so that decoding gives back exactly as many samples and a loop
// closes.
void writeMp3(const Sound& sound, const std::string& file);
// H.264 and AAC, over black, playable while it downloads.
void writeMp4(const Video& video, const std::string& file, Workers& workers);

}  // namespace bw::bake
