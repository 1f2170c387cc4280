#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/motion/easing.h"
#include "platform/motion/timers.h"

namespace bw {

class Node;

// The properties to animate with their targets, and how.
struct TweenDef {
  struct Milestone {
    double fraction = 0;
    Callback listener;
  };

  std::optional<double> x, y, width, height, xScale, yScale, alpha, rotation;
  // These act on groups only.
  std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
  // The values above are changes instead of targets.
  bool delta = false;
  Ms time = 500ms;
  Ms delay{};
  Ease ease = Ease::linear;
  double timeScale = 1;
  // Runs when the delay is over, before the start values are read. It may cancel the tween.
  Callback onStart;
  Callback onComplete;
  // Runs once, when that share of the time has passed.
  Milestone onFrac;
};

// A handle to a tween. Dropping it leaves the tween running; using one that has ended is harmless.
class Tween {
 public:
  Tween() = default;

  // True until its completion begins, a cancel, or the end of its node or owner.
  bool isRunning() const;
  // Stops it where it is. It calls nothing afterwards.
  void cancel();
  void pause();
  void resume();

 private:
  friend class Tweens;
  struct State;

  std::weak_ptr<State> state_;
};

// The number of a tween slot. It means something only to the node whose slot it is: `constexpr TransIndex kLid{3}`.
enum class TransIndex : int {};

// A node's numbered places for tweens, one tween in each.
class TweenSlots {
 public:
  // Cancels the tween that the slot holds.
  void put(TransIndex slot, const Tween& tween);
  Tween get(TransIndex slot) const;
  bool isActive(TransIndex slot) const { return get(slot).isRunning(); }
  void cancel(TransIndex slot) { get(slot).cancel(); }
  void cancelAll();

 private:
  std::vector<std::pair<TransIndex, Tween>> slots_;
};

// Animates nodes on the game clock. A tween first moves in the tick after the one in which it was started.
class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}

  // The tween ends with its node and, when one is given, with `owner`.
  Tween to(Node& node, TweenDef def, const Owner* owner = nullptr);
  // The node takes the given values at once and goes back to where it was.
  Tween from(Node& node, TweenDef def);
  void cancelAll();
  void pauseAll();
  void resumeAll();

  void tick();
  int runningCount() const;

 private:
  const Clock& clock_;
  std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace bw
