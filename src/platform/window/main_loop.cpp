#include "platform/window/main_loop.h"

#include <thread>
#include <utility>

#include "platform/display/gl/renderer.h"
#include "platform/runtime.h"
#include "platform/window/event_pump.h"
#include "platform/window/tick_pacer.h"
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
  Renderer renderer(window, runtime);
  EventPump events(window, runtime);
  TickPacer pacer;
  const Device::Requests& requests = runtime.device().requests();

  WallClock::time_point frameStart = WallClock::now();
  while (!requests.exit) {
    events.pump();
    if (events.isSuspended()) {
      EventPump::waitForEvent(kLongestSleep);
      continue;
    }
    const WallClock::time_point lastStart = std::exchange(frameStart, WallClock::now());
    for (int ticks = pacer.advance(frameStart - lastStart); ticks > 0 && !requests.exit; --ticks) {
      renderer.rememberPoses();
      runtime.tick();
    }
    if (requests.exit) break;

    renderer.draw(pacer.blend());
    window.present();
    std::this_thread::sleep_until(frameStart + window.refreshPeriod() - kWakeEarly);
  }
  runtime.device().system.emit(SystemEvent::exit);
}

}  // namespace bw
