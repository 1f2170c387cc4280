/*
 * Measures and reshapes sounds in place, on samples that hold the channels interleaved. Cuts and
 * shifts fall on whole frames, as otherwise the channels would swap, and each channel runs through
 * filters of its own because a filter remembers what went through it. master() takes the level
 * from loudness(), closes the gap with amplify() and only then bends the peaks. startLoopAtRest()
 * reads across the seam, so a loop should have been through closeLoop() before it.
 */
#include "bake/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace bw::bake {
namespace {

using std::numbers::pi;

// The ceiling leaves room for the overshoot of MP3 below -1 dBFS.
constexpr double kKnee = 0.55;
constexpr double kCeiling = 0.78;

size_t framesOf(const Sound& sound) {
  return sound.samples.size() / sound.channels;
}

size_t samplesIn(const Sound& sound, double seconds) {
  // Rounds to whole frames before multiplying by the channels, so that the result is the start of
  // a frame.
  return std::lround(seconds * sound.rate) * sound.channels;
}

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double operator()(double in) {
    const double out = b0 * in + z1;
    // z1 takes in the old z2, so it has to be updated first.
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

// A second-order section from its gains at the top, the corner and the bottom of the range.
Biquad section(double rate, double hertz, double quality, double high, double band, double low) {
  // The bilinear transform, with the tangent putting the corner exactly at `hertz`, which must lie
  // below half the rate. Gains of 1, 0, 0 make a high-pass and 0, 0, 1 a low-pass.
  const double k = std::tan(pi * hertz / rate);
  const double a0 = 1 + k / quality + k * k;
  return {(high + band * k / quality + low * k * k) / a0, 2 * (low * k * k - high) / a0,
          (high - band * k / quality + low * k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / quality + k * k) / a0};
}

// The running sum of the K-weighted power, frame by frame.
std::vector<double> summedPower(const Sound& sound) {
  constexpr double kShelfGain = 1.585;
  // One entry more than there are frames: the first stays 0, so the power of frames a up to b is
  // power[b] - power[a].
  std::vector<double> power(framesOf(sound) + 1);
  for (int channel = 0; channel < sound.channels; ++channel) {
    Biquad shelf = section(sound.rate, 1682, 0.707, kShelfGain, std::sqrt(kShelfGain), 1);
    Biquad lowCut = section(sound.rate, 38.1, 0.5, 1, 0, 0);
    for (size_t frame = 0; frame < framesOf(sound); ++frame) {
      const double weighted = lowCut(shelf(sound.samples[frame * sound.channels + channel]));
      power[frame + 1] += weighted * weighted;
    }
  }
  std::partial_sum(power.begin(), power.end(), power.begin());
  return power;
}

double meanAbove(const std::vector<double>& values, double gate) {
  double sum = 0;
  int count = 0;
  for (const double value : values) {
    if (value > gate) sum += value, ++count;
  }
  // Falling back to the gate keeps the logarithm in loudness() finite: silence or an empty sound
  // measures about -70 LUFS.
  return count > 0 ? sum / count : gate;
}

}  // namespace

double loudness(const Sound& sound) {
  constexpr double kAbsoluteGate = 1.17e-7;  // -70 LUFS
  const std::vector<double> power = summedPower(sound);
  // Blocks of 400 ms start 100 ms apart. The lower bound of 1 keeps the division valid for an
  // empty sound, which yields no block.
  const size_t block = std::clamp<size_t>(framesOf(sound), 1, sound.rate * 4 / 10);
  std::vector<double> blocks;
  for (size_t start = 0; start + block < power.size(); start += sound.rate / 10) {
    blocks.push_back((power[start + block] - power[start]) / static_cast<double>(block));
  }
  // A tenth of the power is 10 dB below the mean of the blocks that passed the first gate.
  const double relativeGate = meanAbove(blocks, kAbsoluteGate) / 10;
  return -0.691 + 10 * std::log10(meanAbove(blocks, std::max(relativeGate, kAbsoluteGate)));
}

void amplify(Sound& sound, double decibels) {
  const auto gain = static_cast<float>(std::pow(10, decibels / 20));
  for (float& sample : sound.samples) sample *= gain;
}

void mixInto(Sound& mix, const Sound& part, double seconds) {
  const size_t start = samplesIn(mix, seconds);
  mix.samples.resize(std::max(mix.samples.size(), start + part.samples.size()));
  for (size_t i = 0; i < part.samples.size(); ++i) mix.samples[start + i] += part.samples[i];
}

void soften(Sound& sound, double hertz) {
  for (int channel = 0; channel < sound.channels; ++channel) {
    Biquad highCut = section(sound.rate, hertz, 0.6, 0, 0, 1);
    for (size_t i = channel; i < sound.samples.size(); i += sound.channels)
      sound.samples[i] = highCut(sound.samples[i]);
  }
}

void fadeEnds(Sound& sound, double secondsIn, double secondsOut) {
  const auto gainAt = [&](size_t frames, double seconds) {
    const double share = static_cast<double>(frames) / sound.rate / seconds;
    // A raised cosine: 0 at the outermost frame, 0.5 halfway, 1 from `seconds` on. With no fade
    // time the share is not used.
    return seconds > 0 && share < 1 ? (1 - std::cos(pi * share)) / 2 : 1;
  };
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    const size_t frame = i / sound.channels;
    sound.samples[i] *= gainAt(frame, secondsIn) * gainAt(framesOf(sound) - 1 - frame, secondsOut);
  }
}

void closeLoop(Sound& sound, double seconds) {
  const size_t length = samplesIn(sound, seconds);
  // A tail longer than the loop goes round more than once. The samples read lie past `length` and
  // those written before it, so none is added twice.
  for (size_t i = length; i < sound.samples.size(); ++i) sound.samples[i % length] += sound.samples[i];
  sound.samples.resize(length);
}

void startLoopAtRest(Sound& loop) {
  const size_t frames = framesOf(loop);
  if (frames < 2) return;
  const auto channels = static_cast<size_t>(loop.channels);
  const auto at = [&](size_t frame) {
    double sum = 0;
    for (size_t channel = 0; channel < channels; ++channel) sum += loop.samples[(frame % frames) * channels + channel];
    return sum / static_cast<double>(channels);
  };
  // The power over 10 ms either side of each frame, round the seam as anywhere else.
  const size_t half = std::max<size_t>(1, static_cast<size_t>(loop.rate) / 100);
  std::vector<double> power(frames + 1);
  for (size_t frame = 0; frame < frames; ++frame) power[frame + 1] = power[frame] + at(frame) * at(frame);
  const auto around = [&](size_t frame) {
    const auto sumTo = [&](std::ptrdiff_t end) {
      const auto n = static_cast<std::ptrdiff_t>(frames);
      // Division rounded down, so that the sums run on before frame 0: with 100 frames, end -3
      // gives turns -1 and index 97, which is minus the power of the last three.
      const std::ptrdiff_t turns = end >= 0 ? end / n : (end - n + 1) / n;
      return static_cast<double>(turns) * power[frames] + power[static_cast<size_t>(end - turns * n)];
    };
    const auto centre = static_cast<std::ptrdiff_t>(frame);
    const auto reach = static_cast<std::ptrdiff_t>(half);
    return sumTo(centre + reach) - sumTo(centre - reach);
  };
  // If nothing crosses zero this stays 0 and the loop is left as it is.
  size_t best = 0;
  double quietest = HUGE_VAL;
  for (size_t frame = 0; frame < frames; ++frame) {
    const double before = at(frame + frames - 1);
    const double now = at(frame);
    const bool crosses = (before < 0) != (now < 0) || now == 0;
    // Of the two samples about the crossing, the one nearer zero starts it.
    if (!crosses || std::abs(now) > std::abs(before)) continue;
    if (const double quiet = around(frame); quiet < quietest) quietest = quiet, best = frame;
  }
  std::rotate(loop.samples.begin(), loop.samples.begin() + static_cast<std::ptrdiff_t>(best * channels),
              loop.samples.end());
}

void master(Sound& sound, double lufs) {
  amplify(sound, lufs - loudness(sound));
  constexpr double kRoom = kCeiling - kKnee;
  for (float& sample : sound.samples) {
    const double over = std::abs(sample) - kKnee;
    // The curve leaves the knee with a slope of 1, so there is no kink, and nears the ceiling
    // without passing it: 0.9 becomes 0.55 + 0.23 * tanh(0.35 / 0.23), about 0.76.
    if (over > 0) sample = std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
  }
}

}  // namespace bw::bake
