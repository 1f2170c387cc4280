/*
 * Manages the blocks of one level as a drawing group: their stacking, their start once the matrix
 * is filled, and their release. Stacking sorts the children by layer and brings each to the front
 * in turn. Starting runs over the same children in two passes, since fans depend on the bodies of
 * the others. A block that was moved to another group finds its way back through its
 * originalParent.
 */
#include "level/model/level_group.h"

#include <algorithm>

#include "foundation/common/lists.h"
#include "foundation/common/measures.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"

namespace bw {
namespace {

// Bottom first.
enum class Layer {
  ornaments1,
  ornaments2,
  ornaments3,
  ornaments4,
  portals,
  rainbows,
  movables,
  others,
  ornaments5,
  frontOrnaments,
  bubbles,
  gates,
  gooMonsters,
  key,
};

Layer ornamentLayer(int sortDepth) {
  switch (sortDepth) {
    case 1: return Layer::ornaments1;
    case 2: return Layer::ornaments2;
    case 3: return Layer::ornaments3;
    case 4: return Layer::ornaments4;
    case 5: return Layer::ornaments5;
    default: return Layer::frontOrnaments;
  }
}

Layer layerOf(const Ref<Node>& node) {
  const Block* block = asBlock(node.get());
  if (!block) return Layer::others;
  // Tested before the name, so an ornament that bears another kind's name still goes by its depth.
  if (block->myType == BlockType::ornamentPassThrough) return ornamentLayer(block->sortDepth);
  switch (block->myName) {
    case BlockName::bubble: return Layer::bubbles;
    case BlockName::key: return Layer::key;
    case BlockName::gate: return Layer::gates;
    case BlockName::gooMonster: return Layer::gooMonsters;
    case BlockName::rainbow: return Layer::rainbows;
    case BlockName::portal: return Layer::portals;
    default: return block->isMovable() ? Layer::movables : Layer::others;
  }
}

// Each node goes in front of the previous one, so the last layer ends on top. The stable sort
// keeps the order within a layer: key, movable A, movable B becomes A, B, key.
void restack(std::vector<Ref<Node>> nodes) {
  std::ranges::stable_sort(nodes, {}, layerOf);
  for (const Ref<Node>& node : nodes) node->toFront();
}

}  // namespace

BlockList LevelGroup::getLevelObjects(const std::vector<BlockName>& includeOrnaments) const {
  BlockList objects;
  for (int index = 0; index < numChildren(); ++index) {
    Block* block = asBlock(&child(index));
    if (!block) continue;
    const bool isScenery = block->myType == BlockType::ornamentPassThrough;
    if (!isScenery || existsInTable(includeOrnaments, block->myName)) objects.push_back(block);
  }
  return objects;
}

void LevelGroup::sortLevelGr() {
  std::vector<Ref<Node>> nodes = children();
  std::erase_if(nodes, [this](const Ref<Node>& node) {
    // Nodes dropped here are not brought forward and so end up beneath all sorted ones.
    return node.get() == backEffects.get() || node.get() == bordersGr.get() || existsInTable(excluded_, node);
  });
  restack(std::move(nodes));
  if (dummyGr) dummyGr->toFront();
}

void LevelGroup::sortDummyGr() {
  if (dummyGr) restack(dummyGr->children());
}

// Fans come last, because their columns of air end at whatever has a body by then.
void LevelGroup::initBlocksOfNewMatrix() {
  using enum BlockName;
  // Ornaments of these five names need starting as well; other ornaments are left out.
  const BlockList blocks = getLevelObjects({drop, fog, blackMonster, bigFoot, eye});
  for (Block* block : blocks) {
    if (!block->is(antigravity)) initBlockInMatrixGeneric(*block);
  }
  for (Block* block : reverseTable(blocks)) {
    if (block->is(antigravity)) initBlockInMatrixGeneric(*block);
  }
}

void LevelGroup::cleanUpEffects() {
  for (Group* effects : {backEffects.get(), frontEffects.get(), mediumEffects.get()}) {
    if (effects) effects->removeChildren();
  }
}

void LevelGroup::releaseContent() {
  // These two are removed separately, while backEffects, which sortLevelGr meets among the
  // children, goes with removeChildren.
  if (frontEffects) frontEffects->remove();
  if (mediumEffects) mediumEffects->remove();
  eyesTable.clear();
  for (const Ref<Node>& node : children()) {
    if (Block* block = asBlock(node.get())) block->destroy();
  }
  removeChildren();
  antigravityBlocks.clear();
  laserBlocks.clear();
}

void initBlockInMatrixGeneric(Block& block) {
  block.soundsTable.completeSoundTable();
  // Bodies are switched on before initBlockInMatrix, so the blocks started later already find them
  // active. A block with customBodyActive is left to control its own.
  if (block.movable && !block.isCharacter() && !block.customBodyActive) block.setBodyActive(true);
  block.initBlockInMatrix();
}

void insertBlockInOriginalParent(Block& block, bool skipSort) {
  Group* home = block.originalParent.get();
  // Cleared at once, so a second call finds no home and does nothing.
  block.originalParent.reset();
  if (!home) return;

  if (block.isCharacter()) {
    reorderGroup({.group = home, .objToInsert = &block, .objReference = block.level().getChapter().cameraCage.get()});
    return;
  }
  reorderGroup({.group = home, .objToInsert = &block});
  auto* levelGr = dynamic_cast<LevelGroup*>(home);
  // With skipSort the block stays where reorderGroup put it until the next sort, which lets a
  // caller return several blocks and sort once.
  if (levelGr && !skipSort) levelGr->sortLevelGr();
}

}  // namespace bw
