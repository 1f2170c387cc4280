#include "platform/window/frame_loop.h"

#include <utility>

#include "platform/runtime.h"
#include "platform/window/window.h"

namespace bw {
namespace {

// A frame between two ticks is drawn only when it moves something this far from the last picture. What moves more
// slowly looks as smooth at the rate of ticks, and drawing it more often would only cost the processor.
constexpr double kSmoothMovePixels = 2;

}  // namespace

FrameLoop::FrameLoop(Window& window, Runtime& runtime)
    : window_(window), runtime_(runtime), renderer_(window, runtime) {}

bool FrameLoop::step(WallClock::time_point now, bool isLost) {
  const Device::Requests& requests = runtime_.device().requests();
  const int ticks = pacer_.advance(now - std::exchange(lastStart_, now));
  for (int left = ticks; left > 0 && !requests.exit; --left) {
    beforeTick();
    runtime_.tick();
  }
  if (requests.exit) return false;
  return drawFrame(ticks > 0, isLost, pacer_.blend());
}

bool FrameLoop::drawFrame(bool hasTicked, bool isLost, double blend) {
  if (isLost) renderer_.forget();
  if (!hasTicked && !hasBlendedPieces_ && !isLost) return false;
  const bool isBetweenTicks = !hasTicked && !isLost;
  const Renderer::Painted painted = renderer_.paint(blend, isBetweenTicks ? kSmoothMovePixels : 0);
  hasBlendedPieces_ = painted.hasPiecesDrawnBetweenTicks;
  if (!painted.drawn) return false;
  renderer_.show();
  window_.present();
  return true;
}

}  // namespace bw
