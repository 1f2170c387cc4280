/*
 * Keeps a block's last six rounded positions, newest first, and judges from them whether it moves
 * or rests.
 */
#include "level/model/movable.h"

#include <algorithm>
#include <cmath>

namespace bw {

void PositionHistory::record(Vec2 position) {
  std::shift_right(newestFirst_.begin(), newestFirst_.end(), 1);
  newestFirst_.front() = {std::round(position.x), std::round(position.y)};
  count_ = std::min<int>(count_ + 1, std::ssize(newestFirst_));
}

bool PositionHistory::hasJustMoved() const {
  constexpr double kTremble = 2;
  const Vec2 step = newestFirst_[0] - newestFirst_[1];
  // clear() resets only the count, so positions from before it may remain; a step counts only once
  // two new ones are recorded.
  return count_ > 1 && (std::abs(step.x) > kTremble || std::abs(step.y) > kTremble);
}

bool PositionHistory::isAtRest() const {
  return count_ == std::ssize(newestFirst_) && std::ranges::count(newestFirst_, newestFirst_.front()) == count_;
}

}  // namespace bw
