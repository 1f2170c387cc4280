#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/concat.h"
#include "support/world_fixture.h"

namespace bw::test {

struct MovableKind {
  char letter;  // in a design
  BlockName name;
};

inline constexpr MovableKind kCharacterKind{'P', BlockName::character};
inline constexpr MovableKind kCrateKind{'R', BlockName::crate};
inline constexpr MovableKind kMovableKinds[]{
    kCharacterKind, kCrateKind, {'C', BlockName::cake}, {'M', BlockName::cheeseMonster}, {'1', BlockName::elevMonster},
};

// Plays one puzzle, given by its lowest rows.
class MechanismTest : public WorldTest {
 protected:
  MechanismTest() {
    runtime.mixer().started.connect(listening_, [this](const std::string& path) { sounds_.push_back(path); });
  }

  // X stands for a piece of that kind, which is returned. The character starts at P, or on a shelf at the
  // top right.
  Block& playRows(std::vector<std::string> rows, MovableKind kind = kCharacterKind) {
    while (rows.size() < kMaxRows - 2) rows.insert(rows.begin(), ".........");
    rows.insert(rows.begin(), {".........", "........#"});
    std::string grid;
    for (const std::string& row : rows) grid += row + "\n";
    std::ranges::replace(grid, 'X', kind.letter);

    if (grid.find('P') == std::string::npos) grid[kMaxColumns - 1] = 'P';
    const std::size_t start = grid.find('P');
    grid[start] = '.';
    constexpr std::size_t kLine = kMaxColumns + 1;
    play(concat("puzzle start ", start / kLine + 1, ",", start % kLine + 1, "\n", grid, kLastLevel));
    sounds_.clear();
    return *find(kind.name);
  }

  void pullLever() {
    const Vec2 place = find(BlockName::lever)->position();
    touch(TouchPhase::began, place);
    touch(TouchPhase::ended, place);
  }

  // Pulls it towards that column until the condition holds, and keeps the finger down.
  template <class Condition>
  bool pullUntil(const Block& block, int column, Condition holds) {
    Vec2 finger = block.position();
    const double goal = level().cellToXY({block.cell.row, column}).x;
    touch(TouchPhase::began, finger);
    while (!holds() && finger.x < goal) {
      finger.x += 20;
      touch(TouchPhase::moved, finger);
    }
    return waitUntil(holds, 1s);
  }

  int timesPlayed(std::string_view file) const {
    return static_cast<int>(
        std::ranges::count_if(sounds_, [file](const std::string& path) { return path.ends_with(file); }));
  }

  static std::pair<int, int> placeOf(const Block& block) { return {block.cell.row, block.cell.column}; }

  // After a reset: whole, in view and in play, and a finger moves it.
  void expectRestoredAt(Block& block, int row, int column) {
    wait(3s);
    EXPECT_EQ(placeOf(block), std::pair(row, column));
    EXPECT_FALSE(block.isOutOfPlay() || block.burned || block.isMuted);
    EXPECT_EQ(block.parent(), block.isCharacter() ? static_cast<Group*>(&level().getChapter()) : &level().levelGr());
    EXPECT_TRUE(block.isVisible);
    EXPECT_EQ(block.alpha, 1);
    EXPECT_EQ(block.yScale, block.movable->normalScale);
    dragToColumn(block, column - 1);
    EXPECT_EQ(placeOf(block), std::pair(row, column - 1));
    EXPECT_EQ(errorResets, 0);
  }

 private:
  Owner listening_;
  std::vector<std::string> sounds_;
};

}  // namespace bw::test
