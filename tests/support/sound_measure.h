#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/media_decoder.h"

namespace bw::test {

// A decoded sound file, mixed down to one channel, from -1 to 1.
struct Heard {
  int rate = 0;
  std::vector<double> samples;

  double seconds() const { return rate == 0 ? 0 : static_cast<double>(samples.size()) / rate; }
  double peak() const {
    double most = 0;
    for (const double sample : samples) most = std::max(most, std::abs(sample));
    return most;
  }
  // Root mean square between two moments.
  double level(double from, double to) const {
    const auto [first, last] = span(from, to);
    double sum = 0;
    for (size_t i = first; i < last; ++i) sum += samples[i] * samples[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0;
  }
  std::pair<size_t, size_t> span(double from, double to) const {
    const auto at = [&](double seconds) {
      return std::clamp<size_t>(static_cast<size_t>(std::max(0.0, seconds) * rate), 0, samples.size());
    };
    return {at(from), at(to)};
  }
};

// Empty when the file cannot be read.
inline Heard hear(const std::string& file) {
  Heard heard;
  const std::unique_ptr<MediaDecoder> decoder = MediaDecoder::open({.location = file});
  if (!decoder) return heard;
  DecodedMedia media;
  while (decoder->decode(media)) {
  }
  if (decoder->failed() || media.sound.channels == 0) return heard;
  heard.rate = media.sound.rate;
  const int channels = media.sound.channels;
  for (size_t i = 0; i + channels <= media.sound.samples.size(); i += channels) {
    double sum = 0;
    for (int c = 0; c < channels; ++c) sum += media.sound.samples[i + c];
    heard.samples.push_back(sum / channels / 32768.0);
  }
  return heard;
}

inline double centsBetween(double hertz, double reference) {
  return 1200 * std::log2(hertz / reference);
}

// The pitch of a window by its normalised autocorrelation: the shortest lag that repeats the window nearly as well
// as the best one, refined between samples. Nothing when the window does not repeat itself.
inline std::optional<double> pitchOf(const Heard& sound, double from, double seconds, double lowest = 70,
                                     double highest = 1200) {
  const auto [first, last] = sound.span(from, from + seconds);
  const auto shortest = static_cast<size_t>(sound.rate / highest);
  const auto longest = static_cast<size_t>(sound.rate / lowest);
  if (last <= first + 2 * longest) return std::nullopt;
  const size_t width = last - first - longest;
  std::vector<double> match(longest + 2, 0);
  for (size_t lag = shortest; lag <= longest + 1; ++lag) {
    double cross = 0, a = 0, b = 0;
    for (size_t i = first; i < first + width; ++i) {
      cross += sound.samples[i] * sound.samples[i + lag];
      a += sound.samples[i] * sound.samples[i];
      b += sound.samples[i + lag] * sound.samples[i + lag];
    }
    match[lag] = a > 0 && b > 0 ? cross / std::sqrt(a * b) : 0;
  }
  // The best lag may be a whole number of periods: a divisor that matches nearly as well is the period.
  size_t bestLag = shortest;
  for (size_t lag = shortest; lag <= longest; ++lag) {
    if (match[lag] > match[bestLag]) bestLag = lag;
  }
  const double best = match[bestLag];
  if (best < 0.6) return std::nullopt;
  for (size_t divisor = 4; divisor >= 2; --divisor) {
    const size_t guess = (bestLag + divisor / 2) / divisor;
    size_t peak = guess;
    for (size_t lag = guess > 2 ? guess - 2 : 1; lag <= guess + 2; ++lag) {
      if (lag >= shortest && lag <= longest && match[lag] > match[peak]) peak = lag;
    }
    if (peak >= shortest && match[peak] >= 0.95 * best) {
      bestLag = peak;
      break;
    }
  }
  const size_t lag = bestLag;
  const double bend = match[lag - 1] - 2 * match[lag] + match[lag + 1];
  const double offset = bend != 0 ? 0.5 * (match[lag - 1] - match[lag + 1]) / bend : 0;
  return sound.rate / (static_cast<double>(lag) + offset);
}

// Pitches of short windows one after another; unpitched windows are left out.
inline std::vector<double> pitchTrack(const Heard& sound, double from, double to, double window = 0.04,
                                      double hop = 0.01) {
  std::vector<double> track;
  for (double at = from; at + window <= to; at += hop) {
    if (const std::optional<double> pitch = pitchOf(sound, at, window)) track.push_back(*pitch);
  }
  return track;
}

// The power spectrum between two moments, averaged over overlapping windows of 4096 samples.
inline std::vector<double> powerSpectrum(const Heard& sound, double from, double to) {
  constexpr size_t kSize = 4096;
  std::vector<double> power(kSize / 2, 0);
  const auto [first, last] = sound.span(from, to);
  for (size_t start = first; start + kSize <= last; start += kSize / 4) {
    std::vector<std::complex<double>> bins(kSize);
    for (size_t i = 0; i < kSize; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kSize);
      bins[i] = sound.samples[start + i] * hann;
    }
    // In place, radix 2.
    for (size_t i = 1, j = 0; i < kSize; ++i) {
      size_t bit = kSize >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(bins[i], bins[j]);
    }
    for (size_t length = 2; length <= kSize; length <<= 1) {
      const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
      for (size_t i = 0; i < kSize; i += length) {
        std::complex<double> w = 1;
        for (size_t k = 0; k < length / 2; ++k, w *= turn) {
          const std::complex<double> even = bins[i + k];
          const std::complex<double> odd = bins[i + k + length / 2] * w;
          bins[i + k] = even + odd;
          bins[i + k + length / 2] = even - odd;
        }
      }
    }
    for (size_t k = 0; k < kSize / 2; ++k) power[k] += std::norm(bins[k]);
  }
  return power;
}

// The shape of the throat as the harmonics of a voice at `hertz` trace it: their strengths in decibels, read at
// `points` pitches evenly spaced from 250 Hz to 4 kHz, the strongest at 0. Below the fundamental, where the voice
// shows nothing of the throat, the points are NaN.
inline std::vector<double> envelopeOf(const Heard& sound, double from, double to, double hertz, int points = 16) {
  const std::vector<double> power = powerSpectrum(sound, from, to);
  const double binHertz = sound.rate / (2.0 * static_cast<double>(power.size()));
  std::vector<std::pair<double, double>> harmonics;  // log hertz, decibels
  for (int h = 1; h * hertz < 4500; ++h) {
    const auto low = static_cast<size_t>(h * hertz * 0.97 / binHertz);
    const auto high = std::min(power.size() - 1, static_cast<size_t>(h * hertz * 1.03 / binHertz) + 1);
    double most = 1e-12;
    for (size_t k = low; k <= high; ++k) most = std::max(most, power[k]);
    harmonics.emplace_back(std::log(h * hertz), 10 * std::log10(most));
  }
  std::vector<double> envelope;
  for (int i = 0; i < points; ++i) {
    const double at = std::log(250.0) + (std::log(4000.0) - std::log(250.0)) * i / (points - 1);
    double value = at < std::log(hertz) ? std::nan("") : harmonics.front().second;
    for (size_t h = 1; h < harmonics.size(); ++h) {
      if (at >= harmonics[h - 1].first) {
        const double share =
            std::clamp((at - harmonics[h - 1].first) / (harmonics[h].first - harmonics[h - 1].first), 0.0, 1.0);
        value = std::lerp(harmonics[h - 1].second, harmonics[h].second, share);
      }
    }
    envelope.push_back(value);
  }
  double top = -1e9;
  for (const double value : envelope) top = std::isnan(value) ? top : std::max(top, value);
  // Below that the valleys hold more noise than shape.
  for (double& value : envelope) value = std::isnan(value) ? value : std::max(value - top, -40.0);
  return envelope;
}

// The root mean square of the differences, over the points that both have.
inline double distance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  int count = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (std::isnan(a[i]) || std::isnan(b[i])) continue;
    sum += (a[i] - b[i]) * (a[i] - b[i]);
    ++count;
  }
  return count > 0 ? std::sqrt(sum / count) : 0;
}

}  // namespace bw::test
