#pragma once

#include <optional>
#include <vector>

#include "level/model/block.h"

// What the level, the character and the other kinds may ask of a particular kind. A kind derives from its role
// instead of from Block, and the others reach it with `block.as<Role>()`.

namespace bw {

// A key or a bubble.
class Collectible : public Block {
 public:
  using Block::Block;

  // Only for one that is not inactive.
  virtual void take() = 0;
};

// The quarter circle through a bent tube. The centre is relative to the tube; degrees, 0 up and clockwise.
struct CircleParams {
  Vec2 center;
  double radius = kHalfCell;
  double startAngle = 0;
  double endAngle = 0;
};

// A tube or a gate: a cell through which the character is carried.
class Passage : public Block {
 public:
  using Block::Block;

  TubeType tubeType = TubeType::horizontal;
  std::optional<CircleParams> circleParams;
};

enum class RenderDepth { aboveCharacter, belowCharacter };

class GateBlock : public Passage {
 public:
  using Passage::Passage;

  bool charHasEntered = false;

  virtual void open() = 0;
  virtual void charEnters() = 0;
  virtual void setRenderDepth(RenderDepth depth) = 0;
};

class PortalBlock : public Block {
 public:
  using Block::Block;

  // A movable block has entered the portal's cell.
  virtual void objectTouched(Block& block) = 0;
};

class RainbowBlock : public Block {
 public:
  using Block::Block;

  // `block` has rolled off the rainbow or settled on it.
  virtual void collapse(Block& block) = 0;
};

// What a lever flips: a fan or a plasma field.
class Switchable : public Block {
 public:
  using Block::Block;

  bool startsOn = false;
  bool isOn = false;

  virtual void changeState() = 0;
};

class FanBlock : public Switchable {
 public:
  using Switchable::Switchable;

  std::vector<Cell> affectedCells;  // its column of air, upwards
  double curGravityRatio = 1;       // what it makes of the gravity in that column

  virtual bool isWorking() const = 0;
  virtual void buildAffectedCellsTable(bool recheckAirFlow) = 0;
  // Merges its stripes with those of its neighbours, once all of the level's fans exist.
  virtual void fixGraphic(const std::vector<Ref<FanBlock>>& fans) = 0;
};

class PlasmaBlock : public Switchable {
 public:
  using Switchable::Switchable;

  LaserDirection direction = LaserDirection::hor;
};

class CakeBlock : public Block {
 public:
  using Block::Block;

  // A picture of the cake in the cake's parent, at its place and angle. The cake removes it at a reset.
  virtual Node& createClone() = 0;
};

class EyeBlock : public Block {
 public:
  using Block::Block;

  // Without a time it keeps looking until the next call.
  virtual void lookAt(Block& target, std::optional<Ms> totalTime) = 0;
};

class CheeseBlock : public Block {
 public:
  using Block::Block;

  virtual bool isEatenOnTop() const = 0;
};

struct CenterOptions {
  std::optional<double> targetX;  // instead of its column's centre
  int offsetColumn = 0;
  double flex = 0;
  bool instant = false;
};

// A block that glides to the middle of its column where others are pushed, shaken or turned: over a gap, and when
// a drag is ended there. The cheese monster and the elevator monster do.
class CentringBlock : public Block {
 public:
  using Block::Block;

  virtual void centerToCell(CenterOptions options = {}) = 0;
};

class CheeseMonsterBlock : public CentringBlock {
 public:
  using CentringBlock::CentringBlock;

  // Written by impact classification.
  struct Contact {
    Ms time = kLongAgo;
    std::optional<BlockName> otherName;  // absent for what is no block
  };
  Contact lastCheeseMonsterCollision;

  virtual bool isEating() const = 0;
};

class ElevatorBlock : public CentringBlock {
 public:
  using CentringBlock::CentringBlock;

  // The monster, then its neck segments.
  virtual BlockList getAllParts() = 0;
};

// One cell of an elevator monster's neck. getBase() gives the monster.
class NeckSegmentBlock : public Block {
 public:
  using Block::Block;

  virtual bool canCollideWithLaser(const Block& field) const = 0;
  // False for what the neck passes through.
  virtual bool contactEnabled(const Node& /*other*/) const { return true; }
};

class GooMonsterBlock : public Block {
 public:
  using Block::Block;

  virtual bool isAsleep() const = 0;
};

}  // namespace bw
