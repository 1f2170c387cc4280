/*
 * Checks the configured server address, either with one asynchronous test at a time or with a
 * probe that blocks.
 */
#include "foundation/common/connectivity.h"

#include <utility>

#include "foundation/settings.h"

namespace bw {

void Connectivity::testIsReachable(Owner& owner, std::function<void(bool)> func) {
  stopTestIsReachable();
  if (!func) return;
  if (settings_.serverAddress.empty()) return func(false);
  running_ = network_.testReachable(owner, settings_.serverAddress, std::move(func));
}

void Connectivity::stopTestIsReachable() {
  // Clears the stored id in the same step, so stopping twice cancels the request only once.
  network_.cancel(std::exchange(running_, Network::RequestId::none));
}

bool Connectivity::testConnection(Ms timeout) {
  return !settings_.serverAddress.empty() &&
         network_.probeAndWait(settings_.serverAddress, std::chrono::round<std::chrono::milliseconds>(timeout));
}

}  // namespace bw
