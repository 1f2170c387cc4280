#pragma once

#include <array>
#include <optional>

#include "level/model/cell.h"
#include "platform/core/geometry.h"
#include "platform/core/time.h"

namespace bw {

// The moment of what has not happened yet: earlier than any interval of the game reaches back.
inline constexpr Ms kLongAgo{-10000};

// A movable block's thresholds for impacts and for its slide sound. Speeds are in units a second.
struct CollisionProps {
  Ms minIntervalForHitX = 600ms;
  Ms minIntervalForHitY = 200ms;
  double minVelocityHitX = 200;
  double maxVelForSmallHit = 1000;
  double minDistForSlide = 1;  // units a frame
};

// A block's last few positions, rounded to whole units, which tell when it starts and stops moving.
class PositionHistory {
 public:
  void record(Vec2 position);
  void clear() { count_ = 0; }
  // Whether the newest position is more than a tremble away from the one before.
  bool hasJustMoved() const;
  // Whether the history is full and all the same.
  bool isAtRest() const;

 private:
  std::array<Vec2, 6> newestFirst_{};
  int count_ = 0;
};

// The state of a block whose cell is tracked: one that the child drags, or one that the game moves.
struct Movable {
  // What the kind chooses.
  bool isAuto = false;  // moved by the game, never by touch
  CollisionProps collisionProps;
  double defGravityScale = 1;
  double normalScale = 1;
  double centerDistX = 70;  // within these of its cell's centre the block counts as centred
  double centerDistY = 70;
  double touchJointMaxForceCustom = 12;
  double maxXVelocityOverHole = 240;
  bool useNaturalBoundsForTouchBegan = false;
  bool affectIsMovingWhileFocused = false;  // it can come to rest while it is held

  // Kept by the frame pass.
  std::optional<Cell> prevCell;
  std::optional<Cell> prev2Cell;
  std::optional<Vec2> prevPosition;  // at the end of the frame before
  Vec2 lastMove;                     // over the frame before
  PositionHistory posTable;
  bool centered = false;

  // Kept by the block framework.
  Cell initCell;
  bool isMoving = false;
  std::optional<int> touchFrame;  // frameCount at the start of this touch, and of the one before
  std::optional<int> prevTouchFrame;
  std::optional<Ms> collisionSecX;  // the last classified hit on each axis
  std::optional<Ms> collisionSecY;
  Ms pushedTime = kLongAgo;

  // Kept by the portals.
  std::optional<Ms> outOfPortalTime;
  bool justGotOutOfPortal = false;
};

}  // namespace bw
