#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace bw::bake {

// A budget of threads that nested loops share: the frames of the last big sheet spread over the cores that the
// finished jobs have left idle.
class Workers {
 public:
  explicit Workers(int threads) : spare_(threads - 1) {}

  // Calls `body` with 0 to count - 1, in parallel, and rethrows the first exception.
  void forEach(std::size_t count, const std::function<void(std::size_t)>& body);

 private:
  bool takeSpare();

  std::atomic<int> spare_;
};

}  // namespace bw::bake
