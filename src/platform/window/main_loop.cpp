#include "platform/window/main_loop.h"

#include <thread>
#include <utility>

#include "platform/runtime.h"
#include "platform/window/event_pump.h"
#include "platform/window/frame_loop.h"
#include "platform/window/window.h"

namespace bw {
namespace {

using WallClock = std::chrono::steady_clock;

// Signals do not wake the wait for events.
constexpr Ms kLongestSleep = 250ms;
// Where presenting waits for the display, it and not the sleep should set the pace.
constexpr Ms kWakeEarly = 1ms;

}  // namespace

void runMainLoop(Window& window, Runtime& runtime) {
  FrameLoop frames(window, runtime);
  EventPump events(window, runtime);
  const Device::Requests& requests = runtime.device().requests();

  bool wasSuspended = false;
  while (!requests.exit) {
    events.pump();
    if (events.isSuspended()) {
      wasSuspended = true;
      EventPump::waitForEvent(kLongestSleep);
      continue;
    }
    const WallClock::time_point frameStart = WallClock::now();
    const bool isLost = events.takeExposed() || std::exchange(wasSuspended, false);
    const bool isPresented = frames.step(frameStart, isLost);
    // Without a frame to wait for, the loop keeps the display's own pace, and so do the ticks it runs.
    std::this_thread::sleep_until(frameStart + window.refreshPeriod() - (isPresented ? kWakeEarly : Ms{0}));
  }
  runtime.device().system.emit(SystemEvent::exit);
}

}  // namespace bw
