#pragma once

#include <string>

namespace bw {

class Node;

// A finger, from its press to its release. The mouse is a finger too.
using TouchId = long;

enum class TouchPhase { began, moved, ended, cancelled };

// Positions are in content units.
struct TouchEvent {
  // The node whose listener is being called.
  Node* target = nullptr;
  TouchPhase phase = TouchPhase::began;
  double x = 0;
  double y = 0;
  TouchId id = 0;
  // Where the finger came down.
  double xStart = 0;
  double yStart = 0;

  bool isRelease() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

struct TapEvent {
  Node* target = nullptr;
  double x = 0;
  double y = 0;
};

// `back` is a device's own back key; `deleteBack` is Backspace.
enum class KeyName { back, deleteBack, deleteForward, enter, escape, left, right, home, end };
enum class KeyPhase { down, up };

struct KeyEvent {
  KeyName key = KeyName::back;
  KeyPhase phase = KeyPhase::down;
  // Set by a listener, so that the platform does not act on the key itself.
  bool handled = false;
};

// Typed text in UTF-8. While an input method is still composing it, each event replaces the one before.
struct TextInputEvent {
  std::string text;
  bool isComposing = false;
};

}  // namespace bw
