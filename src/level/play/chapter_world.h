#pragma once

#include <optional>

#include "blocks/blocks.h"
#include "level/model/common_level.h"
#include "level/play/active_level.h"
#include "level/play/camera.h"
#include "level/play/chamber.h"
#include "level/play/chapter_music.h"

namespace bw {

// What a chapter tells the screen around it. Each does nothing unless it is overridden.
class WorldListener : public ChamberListener {
 public:
  virtual ~WorldListener() = default;

  virtual void enterRunnerLevel() {}
  virtual void enterPuzzleLevel() {}
  virtual void animateResetBut() {}
  virtual void updatePoints(Currency /*kind*/, int /*total*/) {}

  void enterEndLevel() override {}
  void enterEndLevelCenter() override {}
  void onBoarded() override {}
  void offerHardMode(std::function<void(bool accepted)> /*answer*/) override {}
  void finishChapter() override {}
};

struct WorldDef {
  int chapterNum = 1;
  int startLevel = 1;
  ChapterTable table;  // with grids from the level before the start level on
  double leftCurtainW = 0;
};

// One chapter in play for the active player: its levels and blocks, the character, the camera, the music and the two
// UFOs. It must outlive the group that it adds to `view`.
class ChapterWorld : private PlayHooks, private LevelListener {
 public:
  ChapterWorld(Group& view, Services& services, const BlockKinds& kinds, WorldListener& listener, WorldDef def);

  // Frames the start level and makes it the active one.
  void start();
  // The drop-off, for a start in level 1.
  void startUfo();
  // One frame of play. False when it was cut short by a block out of its level, which calls for a reset.
  bool stepFrame();
  // A reset that the player asks for is dropped while the character is in the gate.
  void resetActiveLevel(bool isError);

  CommonLevel& level() { return level_; }
  const CommonLevel& level() const { return level_; }
  Blocks& blocks() { return blocks_; }
  ChapterMusic& music() { return music_; }

 private:
  void createMainCharacter();
  void stopCharacterBeyondScreen();

  void updateCamera(CameraReason from, CellChange change) override;
  void onCharacterPlaced() override;
  void animateResetBut() override { listener_.animateResetBut(); }
  void onEnterChamber() override { chamber_->onEnter(); }
  void onEnterChamberCenter() override { chamber_->onEnterCenter(); }
  void playGateSound() override { music_.playGateSound(); }
  void stopGateSound() override { music_.stopGateSound(); }
  void playElevMonsterSound(MouthShape shape, std::optional<int> note) override {
    music_.playElevMonsterSound(shape, note);
  }
  void updatePoints(Currency kind, int total) override { listener_.updatePoints(kind, total); }

  void enterRunnerLevel() override { listener_.enterRunnerLevel(); }
  void enterPuzzleLevel() override { listener_.enterPuzzleLevel(); }
  void initFinalChamber() override { chamber_->initFinalChamber(); }

  WorldListener& listener_;
  int startLevel_;
  CommonLevel level_;
  Blocks blocks_;
  ChapterMusic music_;
  ActiveLevel activeLevel_;
  std::optional<Camera> camera_;  // made once there is a character
  Ref<Chamber> chamber_;
};

}  // namespace bw
