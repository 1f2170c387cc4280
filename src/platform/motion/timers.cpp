/*
 * Runs callbacks when their time on the clock has come. `Timers` owns the states and a `Timer`
 * only points weakly at one, so a handle goes dead once tick() has erased its state. Handles
 * change nothing but flags and times; firing and erasing happen in tick() alone.
 */
#include "platform/motion/timers.h"

#include <algorithm>
#include <optional>

namespace bw {

struct Timer::State {
  const Clock& clock;
  Watch owner;
  Callback callback;
  Ms period;
  int timesLeft;
  Ms due;
  long startTick;
  std::optional<Ms> pausedAt;
  bool ended = false;

  bool isPending() const { return !ended && owner.isLive(); }
  bool isDue() const { return clock.hasReached(due) && isPending() && !pausedAt && clock.ticks() > startTick; }
};

bool Timer::isPending() const {
  const auto state = state_.lock();
  return state && state->isPending();
}

void Timer::cancel() {
  if (const auto state = state_.lock()) state->ended = true;
}

void Timer::pause() {
  const auto state = state_.lock();
  if (state && !state->pausedAt) state->pausedAt = state->clock.now();
}

void Timer::resume() {
  const auto state = state_.lock();
  if (!state || !state->pausedAt) return;
  // The due time moves by the length of the pause: due at 500 ms, paused at 200 and resumed at
  // 900, it becomes 1200.
  state->due += state->clock.now() - *state->pausedAt;
  state->pausedAt.reset();
}

Timer Timers::after(const Owner& owner, Ms delay, Callback callback) {
  return every(owner, delay, std::move(callback), 1);
}

Timer Timers::every(const Owner& owner, Ms period, Callback callback, int times) {
  // With a period of 0 the due time would never move on, and the loop in tick() would not end for
  // a timer without a count.
  period = std::max<Ms>(period, 1ms);
  timers_.push_back(std::make_shared<Timer::State>(Timer::State{.clock = clock_,
                                                                .owner = owner.watch(),
                                                                .callback = std::move(callback),
                                                                .period = period,
                                                                .timesLeft = times,
                                                                .due = clock_.now() + period,
                                                                .startTick = clock_.ticks()}));
  Timer handle;
  handle.state_ = timers_.back();
  return handle;
}

void Timers::tick() {
  // Plain pointers stay valid while callbacks add timers, because the vector may move its shared
  // pointers but not the states, and nothing is erased until the end.
  std::vector<Timer::State*> due;
  for (const auto& timer : timers_) {
    if (timer->isDue()) due.push_back(timer.get());
  }
  // Timers due at the same moment fire in the order in which they were started.
  std::ranges::stable_sort(due, {}, &Timer::State::due);

  for (Timer::State* timer : due) {
    // Asked again before each call, since a callback may have cancelled or paused this timer or
    // ended its owner.
    while (timer->isDue()) {
      // Counts from the old due time, not from now, so that lateness doesn't add up: due at 10 ms
      // with a period of 10, a tick at 25 fires for 10 and 20 and leaves 30.
      timer->due += timer->period;
      // A count that starts at 0 is never lowered, so it runs forever. The flag is set before the
      // call, so the last callback already sees its timer as ended.
      timer->ended = timer->timesLeft > 0 && --timer->timesLeft == 0;
      if (timer->callback) timer->callback();
    }
  }
  std::erase_if(timers_, [](const auto& timer) { return !timer->isPending(); });
}

int Timers::pendingCount() const {
  return static_cast<int>(std::ranges::count_if(timers_, [](const auto& timer) { return timer->isPending(); }));
}

}  // namespace bw
