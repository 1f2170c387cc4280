/*
 * Moves numeric properties of nodes from their present values to targets over time. to() only
 * stores a definition; tick() advances each tween that is running and not paused, and the start
 * values are read when its delay is over. A table of properties links the optional members of
 * `TweenDef` to reads and writes on a node, so the same loops serve them all. Handles and slots
 * point weakly at states that `Tweens` owns, and ended states are erased at the end of a tick.
 */
#include "platform/motion/tweens.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/display/group.h"

namespace bw {
namespace {

// One animatable value: the member of `TweenDef` that holds its target, and how to get and set it
// on a node. A new property needs an entry in `kProperties`, or its target is ignored.
struct Property {
  std::optional<double> TweenDef::*target;
  double (*read)(Node&);
  void (*write)(Node&, double);
};

template <double Node::*field>
constexpr Property nodeProperty(std::optional<double> TweenDef::*target) {
  return {target, [](Node& node) { return node.*field; }, [](Node& node, double value) { node.*field = value; }};
}

template <double Mask::*field>
constexpr Property maskProperty(std::optional<double> TweenDef::*target) {
  // On a node that is not a group this reads 0 and the write does nothing, so a mask target there
  // is harmless.
  return {target, [](Node& node) { return node.asGroup() ? node.asGroup()->mask.*field : 0; },
          [](Node& node, double value) {
            if (Group* group = node.asGroup()) group->mask.*field = value;
          }};
}

constexpr std::array kProperties = {
    nodeProperty<&Node::x>(&TweenDef::x),
    nodeProperty<&Node::y>(&TweenDef::y),
    nodeProperty<&Node::xScale>(&TweenDef::xScale),
    nodeProperty<&Node::yScale>(&TweenDef::yScale),
    nodeProperty<&Node::rotation>(&TweenDef::rotation),
    Property{&TweenDef::alpha, [](Node& node) { return std::clamp(node.alpha, 0.0, 1.0); },
             [](Node& node, double value) { node.alpha = std::clamp(value, 0.0, 1.0); }},
    Property{&TweenDef::width, [](Node& node) { return node.width(); },
             [](Node& node, double value) {
               // Passes the present height along, so that width and height can be animated
               // together, one write after the other.
               node.setSize({value, node.height()});
             }},
    Property{&TweenDef::height, [](Node& node) { return node.height(); },
             [](Node& node, double value) {
               node.setSize({node.width(), value});
             }},
    maskProperty<&Mask::x>(&TweenDef::maskX),
    maskProperty<&Mask::y>(&TweenDef::maskY),
    maskProperty<&Mask::xScale>(&TweenDef::maskScaleX),
    maskProperty<&Mask::yScale>(&TweenDef::maskScaleY),
    maskProperty<&Mask::rotation>(&TweenDef::maskRotation),
};

// Sums of ticks are inexact; without this a tween of 100 ms could take a fourth tick.
constexpr Ms kRounding{1e-4};

}  // namespace

// The life of one tween: waiting for its delay, begun, ended. `tracks` is filled by begin() and
// holds just the properties that have a target.
struct Tween::State {
  struct Track {
    const Property* property;
    double from;
    double to;
  };

  Ref<Node> node;
  Watch owner;
  TweenDef def;
  long startTick;
  Ms passed{};
  std::vector<Track> tracks;
  bool begun = false;
  bool paused = false;
  bool ended = false;

  bool isRunning() const { return !ended && node && owner.isLive(); }

  void begin() {
    begun = true;
    if (def.onStart) def.onStart();
    // onStart may have cancelled the tween or ended its node, which the reads below need.
    if (!isRunning()) return;
    for (const Property& property : kProperties) {
      const std::optional<double>& target = def.*property.target;
      if (!target) continue;
      const double from = property.read(*node);
      // With `delta`, a start of 10 and a value of 5 give a target of 15.
      tracks.push_back({&property, from, def.delta ? from + *target : *target});
    }
  }

  void advance() {
    // The time scale acts on the delay too: at 2, both the delay and the movement take half as
    // long.
    passed += kTick * def.timeScale;
    const Ms active = passed - def.delay;
    if (active + kRounding < 0ms) return;
    if (!begun) begin();
    if (!isRunning()) return;

    // A tween with a time of 0 is at its last step at once, so the division below never sees a
    // zero time.
    const bool isLast = active + kRounding >= def.time;
    const double share = isLast ? 1 : active / def.time;
    const double way = eased(def.ease, share);
    for (const Track& track : tracks) {
      // The last step writes the target itself, free of rounding and whatever the curve.
      track.property->write(*node, isLast ? track.to : track.from + (track.to - track.from) * way);
    }
    // The listener is taken out before it is called, so it runs once even if it throws. On the
    // last step it runs ahead of onComplete, and by cancelling the tween it can prevent that call.
    if (def.onFrac.listener && share + 1e-9 >= def.onFrac.fraction) std::exchange(def.onFrac.listener, nullptr)();
    if (isLast && isRunning()) {
      // Set before the call, so onComplete already sees the tween as no longer running.
      ended = true;
      if (def.onComplete) def.onComplete();
    }
  }
};

bool Tween::isRunning() const {
  const auto state = state_.lock();
  return state && state->isRunning();
}

void Tween::cancel() {
  if (const auto state = state_.lock()) state->ended = true;
}

void Tween::pause() {
  if (const auto state = state_.lock()) state->paused = true;
}

void Tween::resume() {
  if (const auto state = state_.lock()) state->paused = false;
}

void TweenSlots::put(TransIndex slot, const Tween& tween) {
  for (auto& [index, held] : slots_) {
    if (index != slot) continue;
    held.cancel();
    held = tween;
    return;
  }
  slots_.emplace_back(slot, tween);
}

// The copy points at the same state, so cancelling it cancels the tween in the slot. An unused
// number gives an empty handle, on which every call does nothing.
Tween TweenSlots::get(TransIndex slot) const {
  for (const auto& [index, held] : slots_) {
    if (index == slot) return held;
  }
  return {};
}

void TweenSlots::cancelAll() {
  for (auto& [index, held] : slots_) held.cancel();
  slots_.clear();
}

Tween Tweens::to(Node& node, TweenDef def, const Owner* owner) {
  // Without an owner the node is watched in its place. The start tick keeps tick() from moving the
  // tween in the tick that is under way.
  tweens_.push_back(std::make_shared<Tween::State>(Tween::State{
      .node = node, .owner = (owner ? *owner : node).watch(), .def = std::move(def), .startTick = clock_.ticks()}));
  Tween handle;
  handle.state_ = tweens_.back();
  return handle;
}

// Swaps ends: each value given is applied now and the old one becomes the target. With `delta`, x
// at 100 and a value of -30, the node jumps to 70 and returns to 100.
Tween Tweens::from(Node& node, TweenDef def) {
  for (const Property& property : kProperties) {
    std::optional<double>& target = def.*property.target;
    if (!target) continue;
    const double home = property.read(node);
    property.write(node, def.delta ? home + *target : *target);
    target = home;
  }
  // The targets are now absolute positions; left on, the flag would add them to the start values.
  def.delta = false;
  return to(node, std::move(def));
}

void Tweens::cancelAll() {
  // Only marks them, so that a callback can call this while tick() is walking the list.
  for (const auto& tween : tweens_) tween->ended = true;
}

void Tweens::pauseAll() {
  for (const auto& tween : tweens_) tween->paused = true;
}

void Tweens::resumeAll() {
  // This also resumes tweens that were paused one by one through their handles.
  for (const auto& tween : tweens_) tween->paused = false;
}

void Tweens::tick() {
  // By index: callbacks start new tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // Refers to the state, not to its place in the vector, which may move when a callback adds a
    // tween.
    Tween::State& tween = *tweens_[i];
    if (tween.isRunning() && !tween.paused && clock_.ticks() > tween.startTick) tween.advance();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->isRunning(); });
}

int Tweens::runningCount() const {
  // Paused tweens count as running.
  return static_cast<int>(std::ranges::count_if(tweens_, [](const auto& tween) { return tween->isRunning(); }));
}

}  // namespace bw
