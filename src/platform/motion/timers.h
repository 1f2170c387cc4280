#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/owner.h"
#include "platform/core/time.h"

namespace bw {

using Callback = std::function<void()>;

// A handle to a timer. Dropping it leaves the timer running; using one that has ended is harmless.
class Timer {
 public:
  Timer() = default;

  // True until the last firing begins, a cancel, or the owner's end. A paused timer is pending.
  bool isPending() const;
  void cancel();
  void pause();
  void resume();

 private:
  friend class Timers;
  struct State;

  std::weak_ptr<State> state_;
};

// A place for one timer: putting a new one there cancels the one it holds.
class TimerSlot : public Timer {
 public:
  TimerSlot& operator=(const Timer& timer) {
    cancel();
    Timer::operator=(timer);
    return *this;
  }
};

// Delayed and repeated calls on the game clock. Nothing fires in the tick in which it was started.
class Timers {
 public:
  static constexpr int kForever = 0;

  explicit Timers(const Clock& clock) : clock_(clock) {}

  Timer after(const Owner& owner, Ms delay, Callback callback);
  // A period shorter than the tick keeps its rate by firing several times a tick.
  Timer every(const Owner& owner, Ms period, Callback callback, int times = kForever);

  void tick();
  int pendingCount() const;

 private:
  const Clock& clock_;
  std::vector<std::shared_ptr<Timer::State>> timers_;
};

}  // namespace bw
