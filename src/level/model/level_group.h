#pragma once

#include <vector>

#include "level/model/block_roles.h"

namespace bw {

// Draws one level. It lies at the origin of the chapter's group, and its children are the level's blocks.
class LevelGroup : public Group {
 public:
  LevelGroup(Attach at, int number) : Group(at), levelNum(number) {}

  const int levelNum;

  // Of a loaded level, behind its blocks.
  Ref<Group> backEffects;
  Ref<Group> bordersGr;
  // Holds the blocks of the dummy columns, where there are any.
  Ref<Group> dummyGr;
  // Of a loaded puzzle. They lie in the chapter's layers of the same names.
  Ref<Group> mediumEffects;
  Ref<Group> frontEffects;

  // Kept by the factory, in the order of creation.
  std::vector<Ref<FanBlock>> antigravityBlocks;
  std::vector<Ref<PlasmaBlock>> laserBlocks;
  std::vector<Ref<EyeBlock>> eyesTable;

  // Kept by the lever: whether its next flip sounds as switching on.
  bool nextPlasmaSoundIsOn = true;
  bool nextAntigravitySoundIsOn = true;

  // The movable wall has reached the screen's edge in this level.
  bool wallFinalPos = false;

  // The blocks that belong in a matrix: neither scenery nor those of the dummy columns.
  BlockList getLevelObjects(const std::vector<BlockName>& includeOrnaments = {}) const;
  // Re-stacks the blocks by kind, keeping the order within each.
  void sortLevelGr();
  void sortDummyGr();
  // Keeps a child that is no part of the level, such as a UFO, out of the sorting and so below the blocks.
  void excludeFromLevelObjects(Node& child) { excluded_.emplace_back(child); }
  // Completes the sounds, wakes the bodies and runs initBlockInMatrix, when the level first enters a matrix.
  void initBlocksOfNewMatrix();
  // Empties the three effects groups.
  void cleanUpEffects();
  // Frees all that the level shows. The group stays.
  void releaseContent();

 private:
  std::vector<Ref<Node>> excluded_;
};

// Prepares one block for play; for those made after their level has entered a matrix.
void initBlockInMatrixGeneric(Block& block);

// Brings a block back from the group it was lent to, keeping its place on screen.
void insertBlockInOriginalParent(Block& block, bool skipSort = false);

}  // namespace bw
