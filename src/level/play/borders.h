#pragma once

#include <optional>
#include <vector>

#include "level/model/cell.h"
#include "platform/display/node.h"

namespace bw {

class CommonLevel;

enum class WallState {
  halfInNextLevel,   // just behind the character, which has crossed into a level
  final,             // at the level's edge
  waitForScreenEnd,  // the same in a runner, until that edge leaves the screen
  screenEnd,         // at the trailing edge of the screen
  reset,             // out of the way
};

// The invisible bodies that keep everything inside its level. A level's entry side lets the character through and
// hardens behind it, and one movable wall, which only the character feels, keeps it from rolling back.
class Borders {
 public:
  explicit Borders(CommonLevel& level) : level_(level) {}

  // The entry level is the one in which the game scene starts.
  void createLevelBorders(int levelNum, bool isEntry);
  void createMovableWall();

  void adjustMovableWall(WallState state);
  // On every frame in which the character is tracked.
  void checkMovableWallState();
  // Hardens the active level's borders and then adjusts the wall.
  void solidifyBorders(WallState state);

 private:
  std::optional<double> getMovableWallX(WallState purpose) const;
  bool isCharacterWellInside() const;
  void closeBehindCharacter();
  void waitForScreenEnd();
  void followScreenEdge();

  CommonLevel& level_;
  std::vector<Ref<Node>> passable_;  // not hardened yet
  Ref<Node> wall_;
  std::optional<WallState> state_;
};

}  // namespace bw
