#pragma once

#include <chrono>

namespace bw {

using Ms = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

// The game advances in fixed ticks. A force acts for one tick, and an untimed sprite shows one picture a tick.
constexpr int kTicksPerSecond = 30;
constexpr Ms kTick{1000.0 / kTicksPerSecond};

// Game time: the number of ticks since the start.
class Clock {
 public:
  long ticks() const { return ticks_; }
  Ms now() const { return Ms{static_cast<double>(ticks_) * 1000 / kTicksPerSecond}; }
  // Tolerant of rounding, so that 100 ms are always three ticks.
  bool hasReached(Ms moment) const { return now() + Ms{1e-4} >= moment; }
  void advance() { ++ticks_; }

 private:
  long ticks_ = 0;
};

}  // namespace bw
