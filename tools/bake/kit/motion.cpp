/*
 * Turns a time or a position into eased, keyframed or random values. The easings clamp their
 * input, the outward ones are inward ones run backwards, and keyframes and noise blend between
 * neighbours with them. Noise rolls a new Dice for each knot, so it keeps nothing between calls.
 */
#include "bake/kit/motion.h"

#include <algorithm>

#include "bake/kit/point.h"

namespace bw::bake {

double clamp01(double value) {
  return std::clamp(value, 0.0, 1.0);
}

double during(double t, double from, double to) {
  // Comes first so that equal ends make a plain step and never divide by zero.
  if (t >= to) return 1;
  return t <= from ? 0 : (t - from) / (to - from);
}

double steady(double t) {
  return clamp01(t);
}

double easeIn(double t) {
  return clamp01(t) * clamp01(t);
}

double easeOut(double t) {
  return 1 - easeIn(1 - t);
}

double easeInOut(double t) {
  return (1 - std::cos(kPi * clamp01(t))) / 2;
}

double windUp(double t) {
  constexpr double kPull = 1.8;
  // Below zero until t is about 0.64: at 0.5 it is 0.25 * (1.4 - 1.8) = -0.1.
  return easeIn(t) * ((kPull + 1) * clamp01(t) - kPull);
}

double overshoot(double t) {
  return 1 - windUp(1 - t);
}

double bump(double t) {
  return t <= 0 || t >= 1 ? 0 : std::sin(kPi * t);
}

double wave(double phase) {
  return std::sin(kTau * phase);
}

double keyframes(double t, std::initializer_list<Keyframe> keys) {
  const Keyframe* last = keys.begin();
  for (const Keyframe& key : keys) {
    // Needs at least one key, in rising order of time. Before the first key both ends are that
    // key, so its value holds.
    if (t < key.t) return mix(last->value, key.value, key.ease(during(t, last->t, key.t)));
    last = &key;
  }
  return last->value;
}

double noise(double x, int seed, int period) {
  const auto knot = [&](int index) {
    // The second remainder brings negative indices into range: -1 with a period of 4 gives 3.
    if (period > 0) index = (index % period + period) % period;
    return Dice(static_cast<int>(static_cast<unsigned>(seed) * 7919U + static_cast<unsigned>(index))).between(-1, 1);
  };
  const int cell = static_cast<int>(std::floor(x));
  return mix(knot(cell), knot(cell + 1), easeInOut(x - cell));
}

double Dice::between(double least, double most) {
  // A counter, scrambled so that neighbouring seeds give unrelated numbers.
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * 0xd1342543de82ef95;
  return mix(least, most, std::ldexp(static_cast<double>(bits >> 11), -53));
}

}  // namespace bw::bake
