/*
 * Builds sound effects as arithmetic on vectors of doubles: noise, tone, grains, strike and pluck
 * make a wave, curves of time shape it, filtered and ring colour it, add and sum mix it, and
 * finish or finishLoop turns the result into a mastered Sound. Curves are sampled through
 * secondsAt, so their time counts from the start of the wave at hand, not from its place in a mix.
 * Filters and resonators start from zero state on each call, and finishLoop has to work around
 * that to get a seamless loop.
 */
#include "bake/effects/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/kit/motion.h"
#include "bake/sound/mastering.h"

namespace bw::bake::synth {
namespace {

using std::numbers::pi;

// Nothing is kept above this: the effects stay round.
constexpr double kTopHertz = 9000;
constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.03;

double secondsAt(size_t frame) {
  return static_cast<double>(frame) / kRate;
}

// Decay per sample that loses 60 dB in `seconds`.
double fallPerSample(double seconds) {
  // A fall of 60 dB is a factor of 1000, hence the exponent of -3 spread over the samples: one
  // second gives about 0.99984 per sample. The floor on the time avoids a division by zero.
  return std::pow(10.0, -3.0 / (std::max(seconds, 1e-4) * kRate));
}

Sound soundOf(const Wave& wave) {
  Sound sound{.rate = kRate};
  sound.samples.assign(wave.begin(), wave.end());
  return sound;
}

}  // namespace

size_t framesIn(double seconds) {
  // Negative times become 0 before the cast, which would otherwise turn them into a huge count.
  // 0.002 s is 88.2 samples and gives 88.
  return static_cast<size_t>(std::max(0L, std::lround(seconds * kRate)));
}

Curve steady(double value) {
  return [value](double) { return value; };
}

Curve glide(double from, double to, double seconds) {
  // The ratio is raised to a fractional power, so both ends must be non-zero and of one sign. From
  // 200 to 800 the halfway value is 400.
  return [=](double t) { return from * std::pow(to / from, std::clamp(t / seconds, 0.0, 1.0)); };
}

Curve ramp(double from, double to, double seconds) {
  return [=](double t) { return from + (to - from) * std::clamp(t / seconds, 0.0, 1.0); };
}

Curve sway(Curve centre, double depth, double hertz) {
  return [=](double t) { return centre(t) * (1 + depth * std::sin(2 * pi * hertz * t)); };
}

Curve strikeEnvelope(double attack, double ring) {
  return [=](double t) {
    if (t < 0) return 0.0;
    // Half a cosine has no slope at either end, so the attack starts and stops without a corner.
    // With an attack of 0 this line is not reached, so nothing is divided by zero.
    if (t < attack) return (1 - std::cos(pi * t / attack)) / 2;
    return std::pow(10.0, -3.0 * (t - attack) / ring);
  };
}

Curve swell(double attack, double hold, double release) {
  return [=](double t) {
    // The outer bounds are tested first, so an attack or release of 0 gets past its own division.
    if (t <= 0 || t >= attack + hold + release) return 0.0;
    if (t < attack) return (1 - std::cos(pi * t / attack)) / 2;
    if (t < attack + hold) return 1.0;
    return (1 + std::cos(pi * (t - attack - hold) / release)) / 2;
  };
}

Wave noise(double seconds, int seed) {
  Dice dice(seed);
  Wave wave(framesIn(seconds));
  for (double& sample : wave) sample = dice.between(-1, 1);
  return wave;
}

Wave repeated(const Wave& wave, int count) {
  Wave out;
  out.reserve(wave.size() * count);
  for (int i = 0; i < count; ++i) out.insert(out.end(), wave.begin(), wave.end());
  return out;
}

Wave tone(double seconds, const Curve& hertz, const std::vector<double>& partials) {
  Wave wave(framesIn(seconds));
  double phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const double pitch = hertz(secondsAt(i));
    double value = 0;
    for (size_t k = 0; k < partials.size(); ++k) {
      // Partials near half the sample rate would fold back as false pitches, so they are dropped:
      // at 5000 Hz the third, 15000, stays and the fourth, 20000, goes.
      if (pitch * (k + 1) < kRate * 0.45) value += partials[k] * std::sin(phase * (k + 1));
    }
    wave[i] = value;
    // The phase is accumulated, not computed from the time, so a moving pitch makes no jumps.
    // Wrapping at a full turn is inaudible because partials use whole multiples of it.
    phase = std::fmod(phase + 2 * pi * pitch / kRate, 2 * pi);
  }
  return wave;
}

Wave grains(double seconds, double perSecond, int seed) {
  Dice dice(seed);
  Wave wave(framesIn(seconds));
  const double chance = perSecond / kRate;
  for (double& sample : wave) {
    // Three numbers are drawn for each sample whether or not a grain falls there. With one seed, a
    // higher rate therefore keeps the grains of a lower one and adds more.
    const double roll = dice.between(0, 1);
    const double size = dice.between(0.2, 1);
    const double sign = dice.between(0, 1) < 0.5 ? -1 : 1;
    if (roll < chance) sample = size * sign;
  }
  return wave;
}

Wave crackle(double seconds, double perSecond, double hertz, int seed) {
  return normalized(filtered(grains(seconds, perSecond, seed), Pass::band, steady(hertz), 2.5));
}

Wave& shape(Wave& wave, const Curve& gain) {
  for (size_t i = 0; i < wave.size(); ++i) wave[i] *= gain(secondsAt(i));
  return wave;
}

Wave shaped(Wave wave, const Curve& gain) {
  // shape returns a reference, so without the move the wave would be copied on return.
  return std::move(shape(wave, gain));
}

Wave filtered(const Wave& wave, Pass pass, const Curve& hertz, double resonance) {
  // A state-variable filter in trapezoidal form, steady however fast its corner moves.
  const double k = 1 / resonance;
  double low = 0, band = 0;
  Wave out(wave.size());
  for (size_t i = 0; i < wave.size(); ++i) {
    // The tangent below grows without bound towards half the sample rate, so the corner stops at
    // 0.45 of it.
    const double corner = std::clamp(hertz(secondsAt(i)), 10.0, kRate * 0.45);
    const double g = std::tan(pi * corner / kRate);
    const double a1 = 1 / (1 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = wave[i] - low;
    const double v1 = a1 * band + a2 * v3;
    const double v2 = low + a2 * band + a3 * v3;
    // The two states step by the trapezoidal rule: twice the midpoint value less the old state.
    band = 2 * v1 - band;
    low = 2 * v2 - low;
    switch (pass) {
      case Pass::low: out[i] = v2; break;
      case Pass::band: out[i] = k * v1; break;
      case Pass::high: out[i] = wave[i] - k * v1 - v2; break;
    }
  }
  return out;
}

Wave normalized(Wave wave, double peak) {
  double loudest = 0;
  for (const double sample : wave) loudest = std::max(loudest, std::abs(sample));
  if (loudest > 0) {
    for (double& sample : wave) sample *= peak / loudest;
  }
  return wave;
}

Wave ring(const Wave& push, const std::vector<Mode>& modes) {
  Wave out(push.size());
  for (const Mode& mode : modes) {
    if (mode.hertz <= 0 || mode.hertz > kRate * 0.45) continue;
    const double w = 2 * pi * mode.hertz / kRate;
    const double r = fallPerSample(mode.ring);
    const double a1 = 2 * r * std::cos(w);
    const double a2 = -r * r;
    // An impulse into this recursion rings as a decaying sine of height 1 / sin(w). The factor
    // cancels that, so low and high modes of equal gain come out equally strong.
    const double gain = mode.gain * std::sin(w);
    double y1 = 0, y2 = 0;
    for (size_t i = 0; i < push.size(); ++i) {
      const double y = gain * push[i] + a1 * y1 + a2 * y2;
      y2 = y1;
      y1 = y;
      out[i] += y;
    }
  }
  return out;
}

std::vector<Mode> modesOf(double hertz, const std::vector<double>& ratios, double ring, double dullness) {
  std::vector<Mode> modes;
  for (const double ratio : ratios) {
    // A ratio of 4 with a ring of 2 s and a dullness of 0.5 rings for 1 s at a gain of 0.5.
    modes.push_back({.hertz = hertz * ratio, .ring = ring / std::pow(ratio, dullness), .gain = 1 / std::sqrt(ratio)});
  }
  return modes;
}

Wave strike(double contact, double seconds) {
  Wave wave(std::max(framesIn(seconds), framesIn(contact) + 1));
  const size_t width = std::max<size_t>(framesIn(contact), 2);
  for (size_t i = 0; i < width; ++i) wave[i] = (1 - std::cos(2 * pi * i / width)) / 2;
  return wave;
}

Wave pluck(double hertz, double seconds, double brightness, int seed) {
  const size_t period = std::max<size_t>(2, framesIn(1 / hertz));
  // The period goes to seconds and back to the same count, so the line has one cell for each index
  // of i % period.
  Wave line = filtered(noise(secondsAt(period), seed), Pass::low, steady(hertz * (2 + 10 * brightness)));
  Wave wave(framesIn(seconds));
  const double keep = 0.5 + 0.49 * brightness;
  double last = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    double& cell = line[i % period];
    wave[i] = cell;
    // Each pass averages a cell with its neighbour, which wears off the high partials first.
    // Brightness 0 is an even average, 1 keeps 0.99 of the cell.
    const double next = keep * cell + (1 - keep) * last;
    last = cell;
    cell = next * 0.998;
  }
  return wave;
}

void add(Wave& into, const Wave& part, double at, double gain) {
  const size_t start = framesIn(at);
  // A gap before the part is filled with zeros.
  if (into.size() < start + part.size()) into.resize(start + part.size());
  for (size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

Wave sum(std::initializer_list<std::pair<const Wave&, double>> parts) {
  Wave out;
  for (const auto& [part, gain] : parts) add(out, part, 0, gain);
  return out;
}

Sound finish(Wave wave, double lufs) {
  Sound sound = soundOf(wave);
  soften(sound, kTopHertz);
  fadeEnds(sound, kFadeIn, kFadeOut);
  master(sound, lufs);
  return sound;
}

Sound finishLoop(double seconds, double lufs, const std::function<Wave(double total)>& render) {
  Sound sound = soundOf(render(3 * seconds));
  // Softened before the cut, so that the filter's start falls in the part thrown away. The ends
  // are not faded, as that would leave a dip at the seam.
  soften(sound, kTopHertz);
  const size_t length = framesIn(seconds);
  // Rounding can leave the render short: a period of 100.6 samples counts as 101, three make 303,
  // but the render has 302.
  if (sound.samples.size() < 3 * length) sound.samples.resize(3 * length);
  sound.samples.erase(sound.samples.begin(), sound.samples.begin() + static_cast<std::ptrdiff_t>(2 * length));
  sound.samples.resize(length);
  sound.loops = true;
  master(sound, lufs);
  startLoopAtRest(sound);
  return sound;
}

}  // namespace bw::bake::synth
