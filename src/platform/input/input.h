#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/listener.h"
#include "platform/core/ref.h"
#include "platform/core/time.h"
#include "platform/input/events.h"

namespace bw {

class Group;

// Takes all keys and typed text while it has the keyboard focus.
class KeyboardTarget {
 public:
  // False lets the key go on to the key listeners.
  virtual bool onKey(const KeyEvent& event) = 0;
  virtual void onText(const TextInputEvent& event) = 0;

 protected:
  ~KeyboardTarget() = default;
};

// Queues what the window or a script reports and delivers it at the start of the next tick.
//
// A touch goes to the node that has the finger's focus. Without one it goes to the nodes under the finger, front to
// back and each group after its children, until a listener returns true. A tap is a second, separate pass.
class Input {
 public:
  explicit Input(Group& stage) : stage_(stage) {}

  void postTouch(TouchId finger, TouchPhase phase, Vec2 position);
  // The mouse wheel at a point, in notches as the desktop counts them: up and right are positive, and a touchpad gives
  // parts of one. It drags the scrolling node there as a finger would, so the node's own rules apply, from its first
  // notch until it has rested. Nothing while a finger is down.
  void postWheel(Vec2 position, Vec2 notches);
  void postKey(KeyName key, KeyPhase phase);
  void postText(TextInputEvent event);
  // For when the window loses its fingers, as on being minimised.
  void cancelAllTouches();

  // Routes the finger to this node alone. It replaces the node's earlier finger, and the finger's earlier node.
  void setFocus(Node& node, TouchId finger);
  void releaseFocus(const Node& node);
  bool hasFocus(const Node& node) const;
  // Until this is called, fingers that come down while another is down are ignored.
  void enableMultitouch() { multitouch_ = true; }

  void setKeyboardFocus(Ref<KeyboardTarget> target) { keyboardFocus_ = std::move(target); }
  KeyboardTarget* keyboardFocus() const { return keyboardFocus_.get(); }
  Signal<KeyEvent&> key;

  // The nodes under a point, in the order in which a touch there visits them.
  std::vector<Ref<Node>> nodesAt(Vec2 point) const;

  void tick();

 private:
  struct Touch {
    TouchId finger;
    TouchPhase phase;
    Vec2 position;
  };
  struct Wheel {
    Vec2 position;
    Vec2 notches;
  };
  struct WheelDrag {
    Ref<Node> target;
    Axis axis = Axis::y;
    Vec2 start;
    Vec2 position;
    Ms resting{0};
  };
  struct Finger {
    Vec2 start;
    Vec2 position;
    std::vector<Ref<Node>> pressed;
    Ref<Node> focus;
    bool dragged = false;
  };

  void deliver(const Touch& touch);
  void deliver(KeyEvent event);
  void deliver(const TextInputEvent& event);
  void sendTouch(const Touch& touch, const Finger& finger);
  void sendTap(const Finger& finger);
  void deliver(const Wheel& wheel);
  Ref<Node> scrollerAt(Vec2 point, Axis preferred) const;
  void sendWheelDrag(TouchPhase phase);
  void endWheelDrag();

  Group& stage_;
  std::vector<std::variant<Touch, KeyEvent, TextInputEvent, Wheel>> queue_;
  std::map<TouchId, Finger> fingers_;
  std::optional<WheelDrag> wheelDrag_;
  Ref<KeyboardTarget> keyboardFocus_;
  bool multitouch_ = false;
};

}  // namespace bw
