#pragma once

#include <functional>

#include "platform/core/time.h"
#include "platform/net/network.h"

namespace bw {

class Settings;

// Tells whether the maker's server can be reached. Nobody else is ever dialled, and without a server's address the
// answer is no, at once.
class Connectivity {
 public:
  Connectivity(Network& network, const Settings& settings) : network_(network), settings_(settings) {}

  // Answers once, unless the owner ends, the test is stopped or a newer one replaces it.
  void testIsReachable(Owner& owner, std::function<void(bool reachable)> func);
  void stopTestIsReachable();
  // Blocks the game for up to `timeout`.
  bool testConnection(Ms timeout = 2s);

 private:
  Network& network_;
  const Settings& settings_;
  Network::RequestId running_ = Network::RequestId::none;
};

}  // namespace bw
