#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foundation/types/bubble_kind.h"

namespace bw {

// One collectible bubble of a chapter, as in BubbleEntry{2, 3, 4, BubbleKind::star}. The default value is the
// blank entry that takes the place of an invalid one; no bubble is built for it.
struct BubbleEntry {
  // An entry holds its level, row, column and kind, and a fifth value at most; the game writes no more.
  static constexpr std::size_t kMaxValues = 5;
  // Longer than this, a value after the kind was not written by any game, and is kept as null.
  static constexpr std::size_t kMaxForeignBytes = 256;

  int levelNum = 0;  // Counts every level of the chapter, runners included.
  int row = 0;
  int column = 0;
  std::optional<BubbleKind> bubbleType;  // Absent when a profile file names no kind, or one that we do not know.
  // What a profile file holds after the values above, each as JSON text, kept so that saving loses nothing.
  std::vector<std::string> foreignValues;

  bool isBlank() const { return levelNum == 0; }
  bool operator==(const BubbleEntry&) const = default;
};

using BubbleList = std::vector<BubbleEntry>;

// Whether the entry is still to be collected. Anything but a plain empty bubble counts, a blank entry too.
inline bool getBubbleIsCurrency(const BubbleEntry& entry) {
  return entry.bubbleType != BubbleKind::e || !entry.foreignValues.empty();
}

}  // namespace bw
