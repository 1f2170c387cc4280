#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace bw {

// A seeded source of chance. It is written out here because the standard distributions differ between libraries,
// and one seed must give one game everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
  }
  // A whole number, both bounds included; `low` when the range is empty.
  int between(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
  }
  bool oneIn(int n) { return between(1, n) == 1; }
  // From 0 up to, not including, 1.
  double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

  // One element of a list that is not empty.
  template <class List>
  auto pick(const List& list) {
    return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
  }
  template <class List>
  void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[between(0, last)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace bw
