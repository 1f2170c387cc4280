#pragma once

#include <cstdint>
#include <initializer_list>

namespace bw::bake {

double clamp01(double value);
// 0 until `t` reaches `from`, 1 once it reaches `to`: one act of a longer animation.
double during(double t, double from, double to);

// Easings take 0 to 0 and 1 to 1, and hold beyond.
double steady(double t);
double easeIn(double t);
double easeOut(double t);
double easeInOut(double t);
double windUp(double t);     // Draws back before it goes.
double overshoot(double t);  // Goes too far and comes back.

// 0 at both ends and 1 in the middle.
double bump(double t);
// A sine with one period in each unit of `phase`.
double wave(double phase);

struct Keyframe {
  double t = 0;
  double value = 0;
  double (*ease)(double) = easeInOut;  // On the way to this keyframe.
};
// keyframes(t, {{0, 1}, {0.2, 0.8}, {0.5, 1.2, easeOut}, {1, 1}})
double keyframes(double t, std::initializer_list<Keyframe> keys);

// Smooth noise from -1 to 1, with about one turn in each unit of `x`. With a `period` it repeats, for loops and tiles.
double noise(double x, int seed, int period = 0);

// Random numbers that are the same for the same seed. Roll in separate statements or inside braces: the order in
// which a call's arguments are worked out differs between compilers.
class Dice {
 public:
  explicit Dice(int seed) : state_(static_cast<std::uint64_t>(seed)) {}

  double between(double least, double most);
  // From 0 to count - 1.
  int below(int count) { return static_cast<int>(between(0, count)); }

 private:
  std::uint64_t state_;
};

}  // namespace bw::bake
