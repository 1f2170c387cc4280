/*
 * Runs a loop on the calling thread and on whatever spare threads it can claim, all drawing their
 * indexes from one counter.
 */
#include "bake/core/workers.h"

#include <exception>
#include <thread>
#include <vector>

namespace bw::bake {

bool Workers::takeSpare() {
  // A loop that has waited takes its place back without asking, so `spare_` can drop below 0.
  int spare = spare_;
  return spare > 0 && spare_.compare_exchange_strong(spare, spare - 1);
}

void Workers::forEach(std::size_t count, const std::function<void(std::size_t)>& body) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::exception_ptr> failures(count);
  const auto step = [&] {
    const std::size_t index = next++;
    if (index >= count) return false;
    try {
      body(index);
    } catch (...) {
      failures[index] = std::current_exception();
    }
    return true;
  };

  std::vector<std::thread> threads;
  do {
    while (next + 1 < count && takeSpare()) {
      threads.emplace_back([&] {
        while (step()) continue;
        ++spare_;
      });
    }
  } while (step());

  ++spare_;  // This thread only waits now.
  for (std::thread& thread : threads) thread.join();
  --spare_;
  // The lowest failing index wins, whichever failed first in time; the other indexes have still
  // run.
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace bw::bake
