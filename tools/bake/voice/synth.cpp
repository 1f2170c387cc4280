#include "bake/voice/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bake/sound/mastering.h"

namespace bw::bake {
namespace {

using std::numbers::pi;

constexpr int kRate = 44100;
constexpr int kFormants = 5;
// Coefficients follow the vowel this often, in samples.
constexpr int kControlStep = 16;
// What the resonators ring on after a syllable, in seconds.
constexpr double kRingOut = 0.04;
// The source has no harmonics above this, so that none folds back below half the rate.
constexpr double kTopHertz = 9000;
constexpr double kTaperHertz = 1500;
constexpr int kMostHarmonics = 256;

struct Tract {
  std::array<double, kFormants> hertz;
  std::array<double, kFormants> bandwidth;
  double muffle = 0;  // How much the lips close the sound in, from 0 to 1.
};

// Formants of a grown-up throat.
Tract tractOf(VowelName vowel) {
  switch (vowel) {
    case 'a': return {{750, 1150, 2500, 3400, 4300}, {90, 110, 160, 250, 300}};
    case 'o': return {{480, 840, 2450, 3300, 4200}, {80, 90, 150, 250, 300}};
    case 'u': return {{320, 780, 2250, 3300, 4200}, {70, 90, 150, 250, 300}};
    case 'e': return {{530, 1780, 2480, 3400, 4300}, {70, 100, 160, 250, 300}};
    case 'i': return {{270, 2550, 3150, 3750, 4500}, {60, 100, 150, 250, 300}};
    case '@': return {{600, 1250, 2450, 3400, 4200}, {90, 110, 160, 250, 300}};
    case 'r': return {{480, 1250, 1650, 3300, 4200}, {90, 120, 130, 250, 300}};
    case 'm': return {{260, 1000, 2200, 3300, 4200}, {50, 250, 350, 400, 500}, 0.85};
    case 'n': return {{260, 1600, 2500, 3300, 4200}, {50, 250, 350, 400, 500}, 0.7};
    case 'd': return {{220, 1700, 2600, 3300, 4200}, {80, 120, 160, 250, 300}, 0.4};
    default: throw std::runtime_error(std::string("no vowel ") + vowel);
  }
}

Tract blend(const Tract& from, const Tract& to, double share) {
  Tract mixed;
  for (int i = 0; i < kFormants; ++i) {
    mixed.hertz[i] = from.hertz[i] * std::pow(to.hertz[i] / from.hertz[i], share);
    mixed.bandwidth[i] = std::lerp(from.bandwidth[i], to.bandwidth[i], share);
  }
  mixed.muffle = std::lerp(from.muffle, to.muffle, share);
  return mixed;
}

double smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

double curveAt(const std::vector<Point>& points, double at) {
  if (points.empty()) return 0;
  if (at <= points.front().at) return points.front().value;
  for (size_t i = 1; i < points.size(); ++i) {
    if (at < points[i].at) {
      const Point& a = points[i - 1];
      const Point& b = points[i];
      return std::lerp(a.value, b.value, smooth((at - a.at) / (b.at - a.at)));
    }
  }
  return points.back().value;
}

namespace {

Tract vowelAt(const std::vector<std::pair<double, VowelName>>& vowels, double at) {
  if (vowels.empty()) throw std::runtime_error("a syllable without a vowel");
  if (at <= vowels.front().first) return tractOf(vowels.front().second);
  for (size_t i = 1; i < vowels.size(); ++i) {
    if (at < vowels[i].first) {
      const auto& [fromAt, from] = vowels[i - 1];
      const auto& [toAt, to] = vowels[i];
      return blend(tractOf(from), tractOf(to), smooth((at - fromAt) / (toAt - fromAt)));
    }
  }
  return tractOf(vowels.back().second);
}

// Repeatable noise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // From -1 to 1.
  double white() { return static_cast<double>(next() >> 11) / static_cast<double>(1ULL << 52) - 1; }

 private:
  std::uint64_t state_;
};

// Noise that wanders, about `hertz` turns a second, from -1 to 1.
class Drift {
 public:
  Drift(Random& random, double hertz)
      : random_(random), step_(hertz / kRate), from_(random.white()), to_(random.white()) {}

  double operator()() {
    at_ += step_;
    if (at_ >= 1) {
      at_ -= 1;
      from_ = to_;
      to_ = random_.white();
    }
    return std::lerp(from_, to_, smooth(at_));
  }

 private:
  Random& random_;
  double step_;
  double at_ = 0;
  double from_, to_;
};

// A two-pole resonance with no gain at the bottom of the range.
struct Resonator {
  double a = 1, b = 0, c = 0;
  double y1 = 0, y2 = 0;

  void tune(double hertz, double bandwidth) {
    const double radius = std::exp(-pi * bandwidth / kRate);
    c = -radius * radius;
    b = 2 * radius * std::cos(2 * pi * std::min(hertz, 0.45 * kRate) / kRate);
    a = 1 - b - c;
  }
  double operator()(double in) {
    const double out = a * in + b * y1 + c * y2;
    y2 = y1;
    y1 = out;
    return out;
  }
};

// A resonance whose peak passes at unity and whose skirts fall away on both sides: the ring of the head above the
// formants, and the band that the air hisses in.
struct Band {
  double gain = 0, b = 0, c = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  void tune(double hertz, double bandwidth) {
    const double radius = std::exp(-pi * bandwidth / kRate);
    c = -radius * radius;
    b = 2 * radius * std::cos(2 * pi * std::min(hertz, 0.45 * kRate) / kRate);
    gain = (1 - radius * radius) / 2;
  }
  double operator()(double in) {
    const double out = gain * (in - x2) + b * y1 + c * y2;
    x2 = x1;
    x1 = in;
    y2 = y1;
    y1 = out;
    return out;
  }
};

// The air through the vocal folds, from 0 (shut) to 1 (open), over one cycle.
double glottalFlow(double phase) {
  return 0.5 - 0.5 * std::cos(2 * pi * phase);
}

// What the lips pass on of one cycle of the folds, built from its harmonics, so that nothing aliases. Softer folds
// close more gently, and their harmonics fall away faster.
class GlottalSource {
 public:
  explicit GlottalSource(double openness) {
    const double tilt = 0.2 + openness;
    for (int k = 1; k <= kMostHarmonics; ++k) strength_[k - 1] = std::pow(k, -tilt);
  }

  double operator()(double phase, double hertz) const {
    const double angle = 2 * pi * phase;
    const double twiceCos = 2 * std::cos(angle);
    double previous = 0;
    double current = std::sin(angle);
    double sum = 0;
    double power = 0;
    for (int k = 1; k <= kMostHarmonics; ++k) {
      const double weight = std::clamp((kTopHertz - k * hertz) / kTaperHertz, 0.0, 1.0);
      if (weight <= 0) break;
      const double amplitude = strength_[k - 1] * weight;
      sum += amplitude * current;
      power += amplitude * amplitude;
      const double next = twiceCos * current - previous;
      previous = current;
      current = next;
    }
    return power > 0 ? 0.7 * sum / std::sqrt(power) : 0;
  }

 private:
  std::array<double, kMostHarmonics> strength_{};
};

double raisedCosine(double t) {
  return t >= 1 ? 1 : t <= 0 ? 0 : 0.5 * (1 - std::cos(pi * t));
}

// How high a syllable is at a moment, in semitones, with the wavering of the syllable and of the speaker.
class Melody {
 public:
  Melody(const Syllable& syllable, const Timbre& timbre, Random& random)
      : syllable_(syllable),
        timbre_(timbre),
        wander_(random, 3.0),
        flutter_(random, 40.0),
        ownPhase_(random.white() * pi) {}

  double operator()(double t, double at) {
    const double semitones = curveAt(syllable_.pitch, at);
    if (timbre_.robot) return std::round(semitones);
    const double growth = raisedCosine((t - syllable_.vibratoDelay) / 0.2);
    const double asked = syllable_.vibratoCents * timbre_.vibratoShare * growth *
                         std::sin(2 * pi * syllable_.vibratoHertz * timbre_.vibratoPace * t);
    const double own =
        timbre_.vibratoCents * raisedCosine((t - 0.1) / 0.25) * std::sin(2 * pi * timbre_.vibratoHertz * t + ownPhase_);
    return semitones + (asked + own) / 100 + syllable_.driftCents / 100 * wander_() +
           0.25 * syllable_.growl * flutter_();
  }

 private:
  const Syllable& syllable_;
  const Timbre& timbre_;
  Drift wander_;
  Drift flutter_;
  double ownPhase_;
};

void voiceSyllable(const Syllable& syllable, const Timbre& timbre, Random& random, std::vector<float>& out) {
  const auto first = static_cast<size_t>(std::lround(syllable.start * kRate));
  const auto count = static_cast<size_t>(std::lround((syllable.length + kRingOut) * kRate));
  if (out.size() < first + count) out.resize(first + count);

  std::array<Resonator, kFormants> cascade;
  std::array<Band, 2> head;
  head[0].tune(timbre.sheenHertz, 0.2 * timbre.sheenHertz);
  head[1].tune(timbre.sheenHertz * 1.33, 0.25 * timbre.sheenHertz);
  Band hiss;
  hiss.tune(timbre.airHertz, 0.7 * timbre.airHertz);
  Melody melody(syllable, timbre, random);
  double muffled = 0;
  double muffle = 0;
  double phase = random.white() * 0.5 + 0.5;
  const double openness = timbre.robot ? 0.15 : std::clamp(timbre.openness + 0.3 * syllable.breath, 0.25, 0.85);
  const GlottalSource source(openness);
  bool oddCycle = false;
  // Each cycle of the folds is a little longer or shorter, and stronger or weaker, than the one before.
  double cycleLength = 1;
  double cycleStrength = 1;
  constexpr double kClosure = 0.03;
  constexpr double kOpening = 0.05;
  // The air above the formants, against the voice through them.
  constexpr double kHiss = 6;
  const double voiceStart = syllable.aspirate;

  for (size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kRate;
    const double at = std::min(t / syllable.length, 1.0);

    if (n % kControlStep == 0) {
      Tract tract = vowelAt(syllable.vowels, at);
      if (syllable.plosive && t < kClosure + kOpening) {
        tract = blend(tractOf('d'), tract, smooth((t - kClosure) / kOpening));
      }
      for (int i = 0; i < kFormants; ++i) {
        const double scale = timbre.throat[i];
        cascade[i].tune(tract.hertz[i] * scale, tract.bandwidth[i] * timbre.damping * std::sqrt(scale));
      }
      muffle = tract.muffle;
    }

    const double hertz = timbre.hertz * std::exp2(melody(t, at) / 12) / cycleLength;
    phase += hertz / kRate;
    if (phase >= 1) {
      phase -= 1;
      oddCycle = !oddCycle;
      cycleLength = 1 + timbre.jitter * random.white();
      cycleStrength = 1 + 2 * timbre.jitter * random.white();
    }
    double voiced = source(phase, hertz) * cycleStrength;
    const double flow = glottalFlow(phase);
    if (oddCycle) voiced *= 1 - 0.6 * syllable.growl;

    // Loudness over the syllable.
    const double rise = raisedCosine((t - voiceStart) / std::max(syllable.attack, 0.002));
    const double fall = raisedCosine((syllable.length - t) / std::max(syllable.release, 0.002));
    double voicing = rise * fall;
    // Behind the closed tongue only a murmur sounds, which swells as it opens.
    if (syllable.plosive) voicing *= 0.12 + 0.88 * raisedCosine((t - kClosure) / 0.012);
    voicing *= 1 - syllable.tremble * 0.5 * (1 + std::sin(2 * pi * syllable.trembleHertz * t));

    const double air = std::min(timbre.breath + syllable.breath, 1.0);
    const double pulsedAir = air * (0.35 + 0.65 * flow) * voicing;
    double aspiration = 0;
    if (syllable.aspirate > 0) {
      const double h = raisedCosine(t / (0.4 * syllable.aspirate)) * (1 - raisedCosine((t - voiceStart) / 0.05));
      aspiration = 0.45 * h * fall;
    }
    // The tongue lets go with a little puff.
    constexpr double kBurst = 0.012;
    if (syllable.plosive && t >= kClosure && t < kClosure + kBurst)
      aspiration += 0.2 * std::sin(pi * (t - kClosure) / kBurst);

    const double breathNoise = (pulsedAir + aspiration) * random.white();
    const double excitation = voiced * voicing + breathNoise;
    double sample = excitation;
    for (Resonator& resonator : cascade) sample = resonator(sample);
    double above = timbre.sheen * (head[0](excitation) + 0.6 * head[1](excitation));
    // Only the speaker's own air hisses up there; a breathy syllable breathes through its formants.
    if (timbre.airHertz > 0) {
      const double ownAir = timbre.breath * (0.35 + 0.65 * flow) * voicing + aspiration;
      above += kHiss * hiss(ownAir * random.white());
    }
    // Closed lips let only the low hum through.
    sample += above * (1 - muffle);
    muffled += 0.06 * (sample - muffled);
    sample = std::lerp(sample, 1.8 * muffled, muffle);
    out[first + n] += static_cast<float>(sample * syllable.level);
  }
}

// The voice of a machine: a ring of metal round it and a carrier that it rides on.
void roboticise(std::vector<float>& samples) {
  constexpr double kCarrierHertz = 150;
  constexpr double kRing = 0.5;
  const auto delay = static_cast<size_t>(0.0023 * kRate);
  for (size_t n = 0; n < samples.size(); ++n) {
    const double carrier = std::sin(2 * pi * kCarrierHertz * n / kRate);
    samples[n] = static_cast<float>(samples[n] * (1 - kRing + kRing * carrier));
  }
  for (size_t n = delay; n < samples.size(); ++n) samples[n] += 0.45F * samples[n - delay];
}

}  // namespace

Sound speak(const Phrase& phrase, const Timbre& timbre, std::uint64_t seed) {
  Random random(seed);
  Sound sound{.rate = kRate, .channels = 1};
  for (const Syllable& syllable : phrase.syllables) voiceSyllable(syllable, timbre, random, sound.samples);
  if (timbre.robot) roboticise(sound.samples);
  soften(sound, 7500);
  fadeEnds(sound, 0.004, 0.02);
  return sound;
}

}  // namespace bw::bake
