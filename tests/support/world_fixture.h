#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "app/block_kinds.h"
#include "characters/character_config.h"
#include "content/level_tables.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/chapter_group.h"
#include "level/play/chapter_index.h"
#include "level/play/chapter_world.h"
#include "support/services_fixture.h"

namespace bw::test {

// A chapter in play, from a design text and with the real pictures, but with no scene around it. The last level of a
// chapter is the UFO's and has no hole logic, so a design under test should end with kLastLevel.
class WorldTest : public ::testing::Test, protected WorldListener {
 protected:
  static constexpr std::string_view kLastLevel = R"(
runner  side right  start 6,1
.........
.........
.........
.........
.........
.........
#########
)";

  WorldTest() {
    runtime.input().enableMultitouch();
    services.settings.loadDefaults(Store::none, [this](const std::vector<CharacterId>& order, int minimum) {
      return validateCharacters(order, minimum, runtime.log());
    });
    services.sounds.initSounds(kReservedChannels);
    services.profiles.loadProfiles(ChapterIndex::read(runtime.log()).totals());
  }
  ~WorldTest() override { runtime.clearStage(); }

  // Starts without the drop-off and lets everything settle for a second.
  void play(std::string_view design, int chapterNum = 1, int startLevel = 1) {
    start(buildTable({.chapterNum = chapterNum, .firstGridLevel = startLevel - 1}, design), chapterNum, startLevel);
    wait(1s);
  }
  void start(ChapterTable table, int chapterNum = 1, int startLevel = 1) {
    if (view_) view_->remove();
    tick();
    view_ = runtime.stage().add();
    WorldListener& listener = *this;
    world = std::make_unique<ChapterWorld>(*view_, services, blockKinds(), listener,
                                           WorldDef{chapterNum, startLevel, std::move(table)});
    world->start();
    view_->addRuntimeListener([this] {
      if (world->stepFrame()) return;
      ++errorResets;
      world->resetActiveLevel(true);
    });
  }

  CommonLevel& level() { return world->level(); }
  Avatar& character() { return level().getCharGr(); }
  // The first of that name in the active level, or null.
  Block* find(BlockName name) {
    const BlockList blocks = getAllBlocksWithTargetName(level(), name);
    return blocks.empty() ? nullptr : blocks.front();
  }

  void tick(int count = 1) { runTicks(runtime, count); }
  void wait(Ms time) { runFor(runtime, time); }
  template <class Condition>
  bool waitUntil(Condition holds, Ms limit = 10s) {
    for (const Ms end = runtime.now() + limit; !holds() && runtime.now() < end;) tick();
    return holds();
  }
  void reset() {
    world->resetActiveLevel(false);
    tick(2);
  }

  // The point is in the chapter's plane.
  void touch(TouchPhase phase, Vec2 at) {
    runtime.input().postTouch(1, phase, at + level().getChapter().position());
    tick();
  }
  // Grabs a block in its middle, pulls it at `speed` units a frame, holds it a moment and lets go.
  void drag(const Block& block, Vec2 by, double speed = 20) {
    const Vec2 from = block.position();
    const int steps = std::max(1, static_cast<int>(by.length() / speed));
    touch(TouchPhase::began, from);
    for (int step = 1; step <= steps; ++step) touch(TouchPhase::moved, from + by * (static_cast<double>(step) / steps));
    wait(400ms);
    touch(TouchPhase::ended, from + by);
  }
  void dragToColumn(const Block& block, int column) {
    drag(block, {level().cellToXY({block.cell.row, column, block.levelNum()}).x - block.x, 0});
  }

  TempFolder folder;
  Runtime runtime{{.folders = {BAKED_ASSETS, folder.folders().documents, folder.folders().temporary}}};
  Foundation foundation{runtime, offlineSettings()};
  Services& services = foundation.services();
  std::unique_ptr<ChapterWorld> world;
  int errorResets = 0;  // asked for by the frame pass

 private:
  Ref<Group> view_;
};

}  // namespace bw::test
