#pragma once

#include <gmock/gmock.h>

#include "app/block_kinds.h"
#include "blocks/movable_block.h"
#include "foundation/common/bodies.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "level/model/play_hooks.h"
#include "platform/display/shapes.h"
#include "platform/physics/physics.h"
#include "support/services_fixture.h"

namespace bw::test {

// A movable box of 200 units that notes what the framework tells it.
template <class Role = Block>
class Probe : public MovableBlock<Role> {
 public:
  Probe(Attach at, const BlockArgs& args) : MovableBlock<Role>(at, args) {
    this->template add<Rect>(0, 0, 200, 200);
    addPhBody({.obj = *this, .density = 1});
  }

  std::vector<std::string> heard;
  std::vector<Impact> impacts;

  void doCollisionGeneric(const Impact& impact) override { impacts.push_back(impact); }
  void hitByOther(const Impact& /*impact*/) override { heard.emplace_back("hit"); }
  void anObjWasTouched(Block& /*other*/) override { heard.emplace_back("touched"); }
  void anObjWasReleased(Block& /*other*/) override { heard.emplace_back("released"); }
  void objOneColumnClose(Block& /*obj*/) override { heard.emplace_back("close"); }
  void objAtLeast2ColsAway(Block& /*obj*/, bool veryFar) override { heard.emplace_back(veryFar ? "gone" : "near"); }

 private:
  bool onTouch(const TouchEvent& event) override { return this->onTouchDrag(event); }
};

class CentringProbe : public Probe<CentringBlock> {
 public:
  using Probe::Probe;

  std::optional<CenterOptions> centred;

  void centerToCell(CenterOptions options) override { centred = options; }
};

// The block framework on one empty puzzle, with no frame pass and the physics stopped, so that a test sets every
// position and speed itself.
class FrameworkTest : public ServicesTest {
 protected:
  FrameworkTest() {
    runtime.physics().setRunning(false);
    level.levels = {
        {.side = Side::bottom, .numRows = kMaxRows, .numColumns = kMaxColumns, .isEmpty = false},
    };
    chapterGr.addLevel();
    level.activeLevelNum = level.levelMatrix.levelNum = 1;
    wait(1s);
  }
  // Blocks refer to the level and the factory, so they go first.
  ~FrameworkTest() override { runtime.clearStage(); }

  // `offset` is from the cell's centre.
  template <class T = Probe<>>
  T& put(int row, int column, Vec2 offset = {}, BlockName name = BlockName::crate) {
    T& block = blocks.createMyBlock<T>(name, {row, column, 1});
    block.setPosition(block.position() + offset);
    enterPlay(block);
    return block;
  }

  Block& put(const ElementEntry& entry, int row, int column) {
    Block& block = *blocks.createMyBlock(entry, {row, column, 1});
    enterPlay(block);
    return block;
  }
  Block& putGround(int row, int column) { return put({.bl = BlockName::earth}, row, column); }

  // As the frame pass does it.
  void moveTo(Block& block, int row, int column) {
    level.removeBlockFromMatrixCell(block);
    block.movable->prevCell = block.cell;
    block.cell = {row, column, 1};
    level.placeBlockByCell(block);
    level.addBlockToMatrixCell(block);
    cellChangedGeneric(block);
  }

  void clearLevel() {
    level.levelGr().removeChildren();
    level.levelMatrix = {};
    level.levelMatrix.levelNum = 1;
  }

  PlayHooks hooks;
  ChapterGroup& chapterGr = stage.add<ChapterGroup>();
  CommonLevel level{services, hooks, chapterGr, 1};
  Blocks blocks{level, blockKinds()};

 private:
  void enterPlay(Block& block) {
    level.addBlockToMatrixCell(block);
    initBlockInMatrixGeneric(block);
  }
};

}  // namespace bw::test
