#pragma once

#include "platform/core/time.h"

namespace bw {

// Turns the real time between frames into ticks.
class TickPacer {
 public:
  // The ticks to run now. After a stall the game goes on from where it stood instead of racing to catch up.
  int advance(Ms elapsed) {
    owed_ += elapsed > kStall ? kTick : elapsed;
    const int ticks = static_cast<int>(owed_ / kTick);
    owed_ -= ticks * kTick;
    return ticks;
  }

  // How far the next tick has come, from 0 to 1.
  double blend() const { return owed_ / kTick; }

 private:
  static constexpr Ms kStall = 200ms;

  Ms owed_{0};
};

}  // namespace bw
