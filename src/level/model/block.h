#pragma once

#include <optional>
#include <vector>

#include "foundation/common/dragging.h"
#include "foundation/common/gaze.h"
#include "foundation/sounds.h"
#include "level/model/block_name.h"
#include "level/model/cell.h"
#include "level/model/element_entry.h"
#include "level/model/movable.h"
#include "platform/display/group.h"

namespace bw {

class Block;
class CommonLevel;

// How the cell tests regard a block, whatever its name.
enum class BlockType {
  plain,
  stillBlock,          // a permanent solid
  stillBlockFlexible,  // a solid that can vanish
  gothrough,           // passable, body or not
  ornamentPassThrough,
  avatar,
};

// What a block is and where it starts.
struct BlockSite {
  CommonLevel& level;
  BlockName name;
  Cell cell;
};

enum class Intensity { low, medium, high };

// A contact of a movable block, classified.
struct Impact {
  Block& self;  // the block that hit
  Node& other;
  std::optional<Intensity> intensity;  // absent when the contact counts as no hit
  Axis axis = Axis::x;
  double velocity = 0;  // of `self` along the axis
  SurfaceType surfaceType = SurfaceType::plain;
  bool soundPlayed = false;
};

// Filled in for the character only. After a level change the cell before is taken in the new level's numbering.
struct CellChange {
  bool changedLevel = false;
  bool changedRow = false;
  bool changedCol = false;
};

// Anything that occupies a cell. Its position is in the chapter's plane. A kind sets the fields in its constructor,
// gives `touch` and `collision` their handlers (the level registers them when it comes into play) and overrides the
// hooks it needs. What only some blocks can do is a role: see block_roles.h.
class Block : public Group, public Draggable, public Lookable {
 public:
  Block(Attach at, const BlockSite& site);

  BlockName myName;
  BlockType myType = BlockType::plain;
  Cell cell;
  Vec2 offsetInCell;
  std::optional<double> coreSize;  // side of the solid square that tests measure instead of the drawing
  int sortDepth = 6;               // of a pass-through ornament
  std::optional<Movable> movable;
  SoundsTable soundsTable;

  bool isDynamic = false;  // the frame pass visits it and a reset includes it
  bool runEnterFrameOnAnyMatrix = false;
  bool customBodyActive = false;  // it switches its own body on and off
  bool playSoundsWhenInactive = false;
  bool noSoundOnHit = false;
  bool ignoreCollisionGeneric = false;
  SurfaceType surfaceType = SurfaceType::plain;
  bool defVisible = true;  // what a reset restores
  double defAlpha = 1;
  int resetFrameCount = 300;  // frameCount runs from 1 to this, over and over

  int frameCount = 0;
  bool isInVisibleArea = false;
  bool inactive = false;  // taken, eaten, collapsed or captured
  bool inPortal = false;
  bool burned = false;  // caught by a plasma field
  bool isMuted = false;
  bool escapedForever = false;
  Ref<Group> originalParent;  // set while the block is on loan to another group

  CommonLevel& level() const { return level_; }
  int levelNum() const { return cell.levelNum; }
  Ms now() const;
  bool is(BlockName name) const { return myName == name; }
  bool isCharacter() const { return is(BlockName::character); }
  bool isMovable() const { return movable && !movable->isAuto; }
  bool isMovableAuto() const { return movable && movable->isAuto; }
  bool isMoving() const { return movable && movable->isMoving; }
  bool isOutOfPlay() const final { return inactive || inPortal; }

  // These are safe on a block without a body.
  bool isBodyActive() const;
  void setBodyActive(bool active);
  double gravityScale() const;
  void setGravityScale(double scale);
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  void stopBody();

  // Null when the block does not have that role.
  template <class Role>
  Role* as() {
    return dynamic_cast<Role*>(this);
  }
  template <class Role>
  const Role* as() const {
    return dynamic_cast<const Role*>(this);
  }

  // A neck segment stands for its monster, and that monster reaches up with its top segment.
  virtual Block& getBase() { return *this; }
  virtual Block& getTopPart() { return *this; }

  // The block's life. The factory moves the front objects above the character, and they go with the block.
  virtual std::vector<Node*> getFrontObjects() { return {}; }
  virtual void initBlockInMatrix() {}
  virtual void goneOnCurrentMatrix() {}
  virtual void goneOnPreviousMatrix() {}
  virtual void reset() {}
  virtual void afterReset() {}
  virtual void destroy() {}

  // From the frame pass.
  virtual void enterFrameFunctions() {}
  virtual void cellChanged(CellChange /*change*/) {}
  virtual void startMoving() {}
  virtual void stoppedMoving() {}
  virtual void isFallingFunc(bool /*falling*/) {}

  // From impact classification.
  virtual bool getAllowedImpactSound(const Impact& /*impact*/) { return true; }
  virtual void doCollisionGeneric(const Impact& /*impact*/) {}
  virtual void hitByOther(const Impact& /*impact*/) {}

  // Notices of what other blocks do.
  virtual void anObjWasTouched(Block& /*other*/) {}
  virtual void anObjWasReleased(Block& /*other*/) {}
  virtual void objOneColumnClose(Block& /*obj*/) {}
  virtual void objAtLeast2ColsAway(Block& /*obj*/, bool /*veryFar*/) {}
  virtual void checkInitState() {}

  // From portals, plasma fields and monsters. `side` is where the monster stands, seen from this block.
  virtual bool allowInPortal(Cell /*portalCell*/) { return true; }
  virtual void inPortalFunc() {}
  virtual void outPortalFunc() {}
  virtual void inPlasmaFunc() {}
  virtual void reactToLick(Side /*side*/, Block& /*cheeseMonster*/) {}
  virtual void reactToGooMonsterAttack(Side /*side*/, Block& /*gooMonster*/) {}

 private:
  CommonLevel& level_;
};

// Null for a node that is no block, such as a border met in a contact.
inline Block* asBlock(Node* node) {
  return dynamic_cast<Block*>(node);
}

// The result of a query. The pointers hold for the rest of the tick; keep a Ref to hold one longer.
using BlockList = std::vector<Block*>;

}  // namespace bw
