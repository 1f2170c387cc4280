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
//
// A press belongs to the screen where it began. It ends as a cancelled touch and taps nothing once a listener it came
// down on, from the front down to the one that took it, has been removed or can no longer be hit; once, at any tick
// while the finger is down, a listener that was not under it at the press lies under it in front of what took it, even
// if that listener goes again before the lift; or when the finger lifts away from what took it, or where something
// that takes taps has come up. When what took it has gone and no node holds the finger, or the scene changes, the
// press is void: whatever held it hears "cancelled", and its later moves and its lift reach nothing.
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
  // For a change of scene: every finger that is down now belongs to no screen that will be there.
  void voidPresses();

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
    // Called off, as a finger is when it is lost or the screen changes: it ends at the next tick.
    bool isVoid = false;
  };
  struct Finger {
    Vec2 start;
    Vec2 position;
    // All that lay under it at the press, front to back.
    std::vector<Ref<Node>> pressed;
    // Those of them that listened, from the front down to the one that took the press: all must stay for a tap.
    std::vector<Ref<Node>> above;
    // The node whose listener took the press, if one did.
    Ref<Node> taker;
    bool taken = false;
    Ref<Node> focus;
    bool dragged = false;
    bool mayTap = true;
    // Nothing of it reaches any node any more, only its lift ends it.
    bool isVoid = false;
  };

  void deliver(const Touch& touch);
  void deliver(KeyEvent event);
  void deliver(const TextInputEvent& event);
  // Returns the node that took the touch, or null.
  Node* sendTouch(const Touch& touch, const Finger& finger);
  void sendTap(const Finger& finger);
  void takePress(Finger& finger, const std::vector<bool>& listened, Node* taker);
  // Sees whether what the press came down on is still there, and ends a void press for its holder.
  void settle(TouchId id, Finger& finger);
  // Whether a listener that was not there at the press lies under the finger, in front of what took it.
  bool isCovered(const Finger& finger) const;
  // Whether what took the press is still under the finger, and nothing that takes taps has come up over it.
  bool liftsWhereItPressed(const Finger& finger) const;
  void deliver(const Wheel& wheel);
  Ref<Node> scrollerAt(Vec2 point, Axis preferred) const;
  void sendWheelDrag(TouchPhase phase);
  void endWheelDrag(TouchPhase phase = TouchPhase::ended);

  Group& stage_;
  std::vector<std::variant<Touch, KeyEvent, TextInputEvent, Wheel>> queue_;
  std::map<TouchId, Finger> fingers_;
  std::optional<WheelDrag> wheelDrag_;
  Ref<KeyboardTarget> keyboardFocus_;
  bool multitouch_ = false;
};

}  // namespace bw
