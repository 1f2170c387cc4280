#pragma once

#include <array>
#include <optional>

#include "foundation/services.h"
#include "foundation/types/bubble_kind.h"
#include "platform/display/group.h"

namespace bw {

class Text;

// An icon with a number to its left, which counts towards a new total. Its origin is the icon's right edge.
class CurrencyCounter : public Group {
 public:
  // `onSettled` runs whenever a count has reached its total.
  CurrencyCounter(Attach at, const Services& services, Currency kind, Callback onSettled);

  // A running count first jumps to its own total.
  void countTo(int total);
  // The total that it shows or counts towards.
  int curNum() const { return curNum_; }
  const Text& myText() const { return *myText_; }

 private:
  void showNumber(int number);
  void scheduleStep();
  void countStep();

  Callback onSettled_;
  Text* myText_;
  int curNum_;
  int shown_;
};

struct PointsDef {
  // Of the row's right end; near the top right corner unless given.
  std::optional<double> x, y;
  // Puts a balloon behind the counters.
  bool background = false;
  // Hides the counter of empty bubbles.
  bool noBubbles = false;
};

// The active player's stars, hearts and empty bubbles, in a row that grows to the left.
class PointsDisplay : public Group {
 public:
  static constexpr TransIndex alphaTransIndex{1};

  PointsDisplay(Attach at, const Services& services, const PointsDef& def);

  // False for a negative total, which changes nothing.
  bool updatePoints(Currency kind, int num);
  void show();
  void hide();

  const CurrencyCounter& counter(Currency kind) const { return *counters_[static_cast<int>(kind)]; }

 private:
  void layOutLeftOf(Currency changed, Ms time);
  double leftEdgeOf(Currency kind) const;

  Node* balloon_ = nullptr;
  // From right to left, in the order of Currency.
  std::array<CurrencyCounter*, kCurrencies.size()> counters_{};
  // Where each stands or is on its way to.
  std::array<double, kCurrencies.size()> targetX_{};
  Currency leftmostShown_;
};

inline PointsDisplay& createPoints(Group& parent, const Services& services, const PointsDef& def = {}) {
  return parent.add<PointsDisplay>(services, def);
}

}  // namespace bw
