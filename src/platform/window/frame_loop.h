#pragma once

#include <chrono>

#include "platform/display/gl/renderer.h"
#include "platform/window/tick_pacer.h"

namespace bw {

class Runtime;
class Window;

// The work of one pass of the main loop: the ticks that real time asks for, then a frame, if one is worth drawing.
//
// A frame that would look as the last one did is not drawn. Between two ticks only the blend changes, so a frame
// there is drawn only while something that is drawn between ticks moves far enough for the blend to show.
class FrameLoop {
 public:
  using WallClock = std::chrono::steady_clock;

  FrameLoop(Window& window, Runtime& runtime);

  // `isLost` says that the window no longer shows the last frame. Returns whether a frame was presented.
  bool step(WallClock::time_point now, bool isLost);

  // For a caller that runs the ticks itself: call before each tick,
  void beforeTick() { renderer_.rememberPoses(); }
  // and this for each display frame, saying whether a tick has run since the last. Returns whether a frame was
  // presented.
  bool drawFrame(bool hasTicked, bool isLost, double blend);

 private:
  Window& window_;
  Runtime& runtime_;
  Renderer renderer_;
  TickPacer pacer_;
  WallClock::time_point lastStart_ = WallClock::now();
  // Whether the last frame held anything that is drawn between ticks. Only then are frames between ticks tried, and
  // each of them, as the last tick's move may start from rest.
  bool hasBlendedPieces_ = false;
};

}  // namespace bw
