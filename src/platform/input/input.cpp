#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/group.h"

namespace bw {
namespace {

// A small finger wobbles. Further than this from where it came down, in content units, it is dragging.
constexpr double kTapSlop = 40;

// The wheel's finger. No real finger has a negative number, and the window's mouse is -1.
constexpr TouchId kWheelFinger = -2;
// One notch moves as far as a quick swipe, which is enough to turn a page.
constexpr double kWheelNotch = 240;
// A wheel that has not turned for this long is let go. A scrolling page's glide then finds the finger resting.
constexpr Ms kWheelRest = 3 * kTick;

using Hits = std::vector<Ref<Node>>;

bool isWithin(const Node& node, const Node& group) {
  for (const Node* each = &node; each; each = each->parent()) {
    if (each == &group) return true;
  }
  return false;
}

// `point` is in the coordinates of the node's parent. A node that draws on top goes to `onTop` with its children.
void collectHits(Node& node, Vec2 point, Hits& usual, Hits& onTop) {
  // A flag lets a hidden node be hit itself, never what lies under it.
  if (!node.isShown() && (!node.isHitTestable || node.asGroup())) return;
  Hits& hits = node.drawsOnTop ? onTop : usual;
  const std::optional<Affine> toLocal = node.transform().inverse();
  if (!toLocal) return;
  const Vec2 local = toLocal->apply(point);
  if (!node.covers(local)) return;

  if (const Group* group = node.asGroup()) {
    const size_t before = hits.size();
    for (int i = group->numChildren() - 1; i >= 0; --i) collectHits(group->child(i), local, hits, onTop);
    if (hits.size() == before) return;
  }
  hits.emplace_back(node);
}

bool listens(const Node& node) {
  return node.touch.isListening() || node.tap.isListening();
}

// Whether a touch could still reach the node somewhere: neither it nor a group above it is hidden.
bool canBeHit(Node& node) {
  if (!node.isShown() && (!node.isHitTestable || node.asGroup())) return false;
  for (const Group* group = node.parent(); group; group = group->parent()) {
    if (!group->isShown()) return false;
  }
  return true;
}

bool hasGone(const Ref<Node>& node) {
  return !node || !canBeHit(*node);
}

}  // namespace

void Input::postTouch(TouchId finger, TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::moved) {
    for (auto queued = queue_.rbegin(); queued != queue_.rend(); ++queued) {
      Touch* earlier = std::get_if<Touch>(&*queued);
      if (!earlier || earlier->finger != finger) continue;
      if (earlier->phase != TouchPhase::moved) break;
      earlier->position = position;
      return;
    }
  }
  queue_.emplace_back(Touch{finger, phase, position});
}

void Input::postWheel(Vec2 position, Vec2 notches) {
  // Like a finger, it moves at most once a tick.
  if (!queue_.empty()) {
    if (Wheel* earlier = std::get_if<Wheel>(&queue_.back())) {
      earlier->notches = earlier->notches + notches;
      return;
    }
  }
  queue_.emplace_back(Wheel{position, notches});
}

void Input::postKey(KeyName name, KeyPhase phase) {
  queue_.emplace_back(KeyEvent{name, phase});
}

void Input::postText(TextInputEvent event) {
  queue_.emplace_back(std::move(event));
}

void Input::cancelAllTouches() {
  std::erase_if(queue_, [](const auto& event) { return std::holds_alternative<Touch>(event); });
  for (const auto& [id, finger] : fingers_) postTouch(id, TouchPhase::cancelled, finger.position);
  std::erase_if(queue_, [](const auto& event) { return std::holds_alternative<Wheel>(event); });
  if (wheelDrag_) wheelDrag_->isVoid = true;
}

void Input::voidPresses() {
  for (auto& [id, finger] : fingers_) {
    finger.isVoid = true;
    finger.mayTap = false;
  }
  if (wheelDrag_) wheelDrag_->isVoid = true;
}

void Input::setFocus(Node& node, TouchId finger) {
  releaseFocus(node);
  if (const auto found = fingers_.find(finger); found != fingers_.end() && !found->second.isVoid) {
    found->second.focus = node;
  }
}

void Input::releaseFocus(const Node& node) {
  for (auto& [id, finger] : fingers_) {
    if (finger.focus.get() == &node) finger.focus.reset();
  }
}

bool Input::hasFocus(const Node& node) const {
  return std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second.focus.get() == &node; });
}

std::vector<Ref<Node>> Input::nodesAt(Vec2 point) const {
  Hits hits;
  Hits usual;
  collectHits(stage_, point, usual, hits);
  if (usual.empty()) usual.emplace_back(stage_);
  hits.insert(hits.end(), usual.begin(), usual.end());
  return hits;
}

void Input::tick() {
  if (wheelDrag_ && wheelDrag_->isVoid) endWheelDrag(TouchPhase::cancelled);
  if (wheelDrag_) wheelDrag_->resting += kTick;
  std::vector<TouchId> down;
  for (const auto& [id, finger] : fingers_) down.push_back(id);
  for (const TouchId id : down) {
    if (const auto found = fingers_.find(id); found != fingers_.end()) settle(id, found->second);
  }
  for (const auto& event : std::exchange(queue_, {})) {
    std::visit([this](const auto& each) { deliver(each); }, event);
  }
  if (wheelDrag_ && wheelDrag_->resting >= kWheelRest) endWheelDrag();
}

void Input::deliver(const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    // A finger takes over from the wheel.
    if (wheelDrag_) endWheelDrag();
    // A release that never arrived must not leave its node held.
    if (fingers_.contains(touch.finger)) deliver(Touch{touch.finger, TouchPhase::cancelled, touch.position});
    if (!multitouch_ && !fingers_.empty()) return;
    fingers_[touch.finger] = {.start = touch.position, .pressed = nodesAt(touch.position)};
  }
  const auto found = fingers_.find(touch.finger);
  if (found == fingers_.end()) return;

  Finger& finger = found->second;
  if (touch.phase != TouchPhase::began) settle(touch.finger, finger);
  finger.position = touch.position;
  finger.dragged |= (touch.position - finger.start).length() > kTapSlop;
  const bool lifts = touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled;
  const bool mayStillTap = touch.phase == TouchPhase::ended && !finger.dragged && finger.mayTap;
  if (mayStillTap && !liftsWhereItPressed(finger)) finger.mayTap = false;

  if (touch.phase == TouchPhase::began) {
    std::vector<bool> listened;
    for (const Ref<Node>& node : finger.pressed) listened.push_back(node && listens(*node));
    takePress(finger, listened, sendTouch(touch, finger));
  } else if (!finger.isVoid) {
    // A press that may no longer tap ends as one that was called off; a drag ends as a drag.
    const bool calledOff = touch.phase == TouchPhase::ended && !finger.dragged && !finger.mayTap;
    sendTouch({touch.finger, calledOff ? TouchPhase::cancelled : touch.phase, touch.position}, finger);
  }

  if (lifts) {
    const Finger lifted = std::move(finger);
    fingers_.erase(found);
    if (touch.phase == TouchPhase::ended && !lifted.dragged && lifted.mayTap) sendTap(lifted);
  }
}

void Input::takePress(Finger& finger, const std::vector<bool>& listened, Node* taker) {
  finger.taken = taker != nullptr;
  finger.taker = taker;
  for (size_t index = 0; index < finger.pressed.size(); ++index) {
    const Ref<Node>& node = finger.pressed[index];
    if (listened[index]) finger.above.push_back(node);
    if (node.get() == taker) break;
  }
}

void Input::settle(TouchId id, Finger& finger) {
  if (!finger.isVoid) {
    if (std::ranges::any_of(finger.above, hasGone) || isCovered(finger)) finger.mayTap = false;
    // A holder keeps its finger however it looks; without one, the press has lost what took it.
    if (finger.taken && !finger.focus && hasGone(finger.taker)) finger.isVoid = true;
  }
  if (!finger.isVoid || !finger.focus) return;
  const Ref<Node> holder = std::exchange(finger.focus, {});
  holder->touch.dispatch(
      {holder.get(), TouchPhase::cancelled, finger.position.x, finger.position.y, id, finger.start.x, finger.start.y});
}

bool Input::isCovered(const Finger& finger) const {
  if (!finger.mayTap || finger.dragged) return false;
  bool covered = false;
  for (const Ref<Node>& node : nodesAt(finger.position)) {
    if (!node || !listens(*node)) continue;
    const bool wasPressed = std::ranges::find(finger.pressed, node) != finger.pressed.end();
    // Without a taker, the first listener of the press stands for it: a tap would go there first.
    if (finger.taken ? node == finger.taker : wasPressed) return covered;
    covered |= !wasPressed;
  }
  // What took the press is not under the finger now, so nothing lies in front of it.
  return false;
}

bool Input::liftsWhereItPressed(const Finger& finger) const {
  const std::vector<Ref<Node>> under = nodesAt(finger.position);
  if (finger.taken && std::ranges::find(under, finger.taker) == under.end()) return false;
  for (const Ref<Node>& node : under) {
    if (node && node->tap.isListening()) return std::ranges::find(finger.pressed, node) != finger.pressed.end();
  }
  return true;
}

Node* Input::sendTouch(const Touch& touch, const Finger& finger) {
  const auto receivers = finger.focus                       ? std::vector{finger.focus}
                         : touch.phase == TouchPhase::began ? finger.pressed
                                                            : nodesAt(touch.position);
  for (const Ref<Node>& node : receivers) {
    if (node && node->touch.dispatch({node.get(), touch.phase, touch.position.x, touch.position.y, touch.finger,
                                      finger.start.x, finger.start.y})) {
      return node.get();
    }
  }
  return nullptr;
}

void Input::sendTap(const Finger& finger) {
  for (const Ref<Node>& node : nodesAt(finger.position)) {
    if (!node || !node->tap.isListening()) continue;
    // Something came up over the pressed nodes in the meantime: the tap is neither its nor theirs.
    if (std::ranges::find(finger.pressed, node) == finger.pressed.end()) return;
    if (node->tap.dispatch({node.get(), finger.position.x, finger.position.y})) return;
  }
}

void Input::deliver(const Wheel& wheel) {
  if (!fingers_.empty()) return;
  if (wheelDrag_ && !wheelDrag_->target) wheelDrag_.reset();
  if (!wheelDrag_) {
    const Axis preferred = std::abs(wheel.notches.x) > std::abs(wheel.notches.y) ? Axis::x : Axis::y;
    Ref<Node> target = scrollerAt(wheel.position, preferred);
    if (!target) return;
    const Axis axis = *target->scrollAxis;
    wheelDrag_ =
        WheelDrag{.target = std::move(target), .axis = axis, .start = wheel.position, .position = wheel.position};
    sendWheelDrag(TouchPhase::began);
  }
  // The finger goes where the content should: down for a wheel turned up, and to the left for one turned down or right.
  WheelDrag& drag = *wheelDrag_;
  if (drag.axis == Axis::y) {
    drag.position.y += wheel.notches.y * kWheelNotch;
  } else {
    drag.position.x += (wheel.notches.y - wheel.notches.x) * kWheelNotch;
  }
  drag.resting = Ms{0};
  sendWheelDrag(TouchPhase::moved);
}

// The first that scrolls the preferred way, else the first, of the scrolling nodes under the point that a touch could
// reach: above each, whatever takes touches is a part of it, as a button on a page is, and not a veil over it.
Ref<Node> Input::scrollerAt(Vec2 point, Axis preferred) const {
  std::vector<const Node*> above;
  Ref<Node> first;
  for (const Ref<Node>& node : nodesAt(point)) {
    if (!node || !node->touch.isListening()) continue;
    const bool reachable = std::ranges::all_of(above, [&](const Node* each) { return isWithin(*each, *node); });
    above.push_back(node.get());
    if (!reachable || !node->scrollAxis) continue;
    if (*node->scrollAxis == preferred) return node;
    if (!first) first = node;
  }
  return first;
}

void Input::sendWheelDrag(TouchPhase phase) {
  const WheelDrag& drag = *wheelDrag_;
  if (Node* node = drag.target.get()) {
    node->touch.dispatch({node, phase, drag.position.x, drag.position.y, kWheelFinger, drag.start.x, drag.start.y});
  }
}

void Input::endWheelDrag(TouchPhase phase) {
  sendWheelDrag(phase);
  wheelDrag_.reset();
}

void Input::deliver(KeyEvent event) {
  if (keyboardFocus_ && keyboardFocus_->onKey(event)) return;
  key.emit(event);
}

void Input::deliver(const TextInputEvent& event) {
  if (keyboardFocus_) keyboardFocus_->onText(event);
}

}  // namespace bw
