#pragma once

#include <optional>

#include "level/play/chapter_world.h"
#include "navigation/controller/nav_scene.h"

namespace bw {

class Backgrounds;
class ChapterIndex;
class PointsDisplay;
class ResetButton;

// The scene in which a chapter is played, from the puzzle that the active player played last. It puts the sky behind
// the chapter and the buttons and counters in front, and runs the game's one loop.
class GameScene : public NavScene, private WorldListener {
 public:
  // The index and the kinds must last until create() has run.
  GameScene(Attach at, Navigation& navigation, const ChapterIndex& index, const BlockKinds& kinds);

  void create() override;
  void didShow() override;
  void willHide() override;
  void destroy() override;
  bool currLevelIsRunner() const override { return world_->level().currLevelIsRunner(); }

  ChapterWorld& world() { return *world_; }
  ResetButton& resetButton() const { return *resetButton_; }
  PointsDisplay& points() const { return *points_; }

 private:
  int startLevel() const;
  void createResetButton();
  void createCounters();
  void coverScreenMargins();
  void createHider();
  void onEnterFrame();
  void removeCurtain();
  void hideBackButton();

  void enterRunnerLevel() override;
  void enterPuzzleLevel() override;
  void animateResetBut() override;
  void updatePoints(Currency kind, int total) override;
  void enterEndLevel() override;
  void enterEndLevelCenter() override;
  void onBoarded() override { hideBackButton(); }
  void offerHardMode(std::function<void(bool accepted)> answer) override;
  void finishChapter() override;

  const ChapterIndex& index_;
  const BlockKinds& kinds_;
  std::optional<ChapterWorld> world_;
  Ref<Backgrounds> backgrounds_;
  Ref<ResetButton> resetButton_;
  Ref<PointsDisplay> points_;
  Ref<Node> curtain_;
};

}  // namespace bw
