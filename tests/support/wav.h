/*
 * Builds whole mono 16-bit PCM sound files in memory, a 44-byte header and then the samples.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/time.h"

namespace bw::test {

// The content of a sound file.
inline std::string monoWav(const std::vector<std::int16_t>& samples, int rate) {
  // Lowest byte first: 8000 in two bytes becomes 0x40, 0x1F.
  const auto word = [](std::size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
  };
  std::string data;
  for (const std::int16_t sample : samples) data += word(sample, 2);
  // The first size counts everything after itself: 44 header bytes less the leading 8, plus the
  // data.
  return "RIFF" + word(36 + data.size(), 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(rate, 4) +
         word(2UL * rate, 4) + word(2, 2) + word(16, 2) + "data" + word(data.size(), 4) + data;
}

inline std::string silentWav(Ms length) {
  constexpr int kSamplesPerMs = 8;
  return monoWav(std::vector<std::int16_t>(static_cast<std::size_t>(length.count()) * kSamplesPerMs),
                 kSamplesPerMs * 1000);
}

}  // namespace bw::test
