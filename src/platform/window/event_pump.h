#pragma once

#include <optional>
#include <utility>

#include "platform/core/geometry.h"
#include "platform/core/time.h"
#include "platform/input/events.h"

union SDL_Event;

namespace bw {

class Runtime;
class Window;

// Hands the desktop's events to a runtime: fingers, the mouse, keys, typed text, minimising, and the requests to end,
// which are closing the window, SIGINT and SIGTERM.
class EventPump {
 public:
  EventPump(Window& window, Runtime& runtime) : window_(window), runtime_(runtime) {}

  void pump();
  // Sleeps until there is an event, or for this long.
  static void waitForEvent(Ms longest);

  // While the window is minimised.
  bool isSuspended() const { return suspended_; }
  // Whether the desktop has lost what the window showed, or resized it, since the last call.
  bool takeExposed() { return std::exchange(isExposed_, false); }

 private:
  void handle(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void handleWheel(const SDL_Event& event);
  void handleFinger(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void handleWindow(const SDL_Event& event);
  void setSuspended(bool suspended);
  void followKeyboardFocus();
  // `place` runs from 0 to 1 across the window.
  void postTouch(TouchId finger, TouchPhase phase, Vec2 place);
  // From the window's points.
  std::optional<Vec2> toContent(Vec2 point) const;

  Window& window_;
  Runtime& runtime_;
  bool suspended_ = false;
  // The key that last switched to or from the full screen, until it is released.
  int fullScreenKey_ = 0;
  bool isExposed_ = true;
};

}  // namespace bw
