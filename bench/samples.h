#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace bw::bench {

using Seconds = std::chrono::duration<double>;
using WallClock = std::chrono::steady_clock;

// Times in milliseconds, or other figures, gathered one by one.
class Samples {
 public:
  void add(std::chrono::nanoseconds time) { ms_.push_back(std::chrono::duration<double, std::milli>(time).count()); }
  void add(double value) { ms_.push_back(value); }

  int count() const { return static_cast<int>(ms_.size()); }
  // The time that this share of the samples does not exceed, by the nearest rank; 0 without samples.
  double percentile(double share) const {
    if (ms_.empty()) return 0;
    std::vector<double> sorted = ms_;
    std::ranges::sort(sorted);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
  }
  double largest() const { return ms_.empty() ? 0 : *std::ranges::max_element(ms_); }

 private:
  std::vector<double> ms_;
};

// The most resident memory this process has had, in MiB.
double peakResidentMiB();
// The resident memory of this process now, in MiB.
double residentMiB();
// Of another process, in MiB; 0 once it is gone.
double peakResidentMiB(int pid);
int threadCount(int pid);

// Seconds of processor time that a process has used so far, or a negative number once it is gone.
double processorSeconds(int pid);

}  // namespace bw::bench
