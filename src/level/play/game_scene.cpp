/*
 * Plays one chapter on screen. create() picks the starting level, builds the world from the
 * chapter's tables and lays the reset button, counters, margin covers, backgrounds and hider
 * around it. From then on a runtime listener calls onEnterFrame(), which steps the world and
 * resets the level when a step returns false. The world reports back through the WorldListener
 * overrides, which swap the button and the points between runner and puzzle levels and close the
 * chapter. These methods use world_, points_ and resetButton_ unchecked, so create() has to come
 * first.
 */
#include "level/play/game_scene.h"

#include <utility>

#include "content/level_tables.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "foundation/points.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/avatar.h"
#include "level/play/backgrounds/backgrounds.h"
#include "level/play/chapter_index.h"
#include "level/play/difficulty_dialog.h"
#include "level/play/reset_button.h"
#include "navigation/controller/navigation.h"
#include "platform/display/shapes.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"

namespace bw {
namespace {

Rect& addBlackRect(Group& parent, const Bounds& bounds) {
  auto& rect = parent.add<Rect>(bounds.centre().x, bounds.centre().y, bounds.width(), bounds.height());
  rect.fill = {0, 0, 0};
  return rect;
}

}  // namespace

GameScene::GameScene(Attach at, Navigation& navigation, const ChapterIndex& index, const BlockKinds& kinds)
    : NavScene(at, navigation), index_(index), kinds_(kinds) {}

void GameScene::create() {
  runtime().physics().setRunning(true);
  const int chapterNum = navigation().activeChapterNum();
  const int start = startLevel();
  // The grids begin one level before the start, because that level can be seen at the screen's
  // edge: a start of 4 gives 3.
  ChapterTable table = buildTable({.chapterNum = chapterNum,
                                   .difficultyMode = services().profiles.gameDifficulty(),
                                   .firstGridLevel = start - 1,
                                   .lowResolution = !runtime().screen().imageSuffix().empty()});
  // Taken out before the table itself is moved into WorldDef below; after that the table would be
  // a moved-from object.
  const std::vector<BackItem> structures = std::move(table.backLevel1);
  WorldListener& listener = *this;
  world_.emplace(*this, services(), kinds_, listener,
                 WorldDef{chapterNum, start, std::move(table), navigation().leftCurtainW});

  createResetButton();
  createCounters();
  // Has to follow createCounters(), because a bar at the bottom also shifts points_.
  coverScreenMargins();
  // Starts only after the button and counters exist, since the listener methods that the world may
  // call use both without a check.
  world_->start();
  backgrounds_ = add<Backgrounds>(world_->level(), world_->blocks().sheets(), structures);
  backgrounds_->toBack();
  // Made after the scene's other layers, so that it starts out in front of them.
  createHider();

  if (start == 1) world_->startUfo();
  // Added last, so that the first frame finds the world, backgrounds and button in place.
  addRuntimeListener([this] { onEnterFrame(); });
}

// The first puzzle is reached by way of the chapter's opening.
int GameScene::startLevel() const {
  const UserProfiles& profiles = services().profiles;
  const PuzzleId puzzle = profiles.puzzleLastPlayed();
  // With chapter 3 active, a last puzzle at level 5 of chapter 3 is looked up in the index for the
  // current difficulty; one from chapter 2 starts at level 1.
  if (puzzle.level == 1 || puzzle.chapter != navigation().activeChapterNum()) return 1;
  return index_.levelFromPuzzleNum(profiles.gameDifficulty(), puzzle);
}

void GameScene::createResetButton() {
  // Both lambdas reach through world_ when they are called. The false marks a reset that the
  // player asked for, where onEnterFrame() passes true after a failed step.
  resetButton_ = add<ResetButton>(services(),
                                  ResetButtonDef{
                                      .restingAlpha = Navigation::iconAlphaForGame,
                                      .isTrapped = [this] { return world_->level().getCharGr().figure().getTrapped(); },
                                      .reset = [this] { world_->resetActiveLevel(false); },
                                  });
}

void GameScene::createCounters() {
  const ScreenMetrics& screen = services().screen;
  // The notch pushes the counter further in by 0.8 of its width: a notch of 50 puts it 60 + 40 =
  // 100 units from the right edge.
  points_ = createPoints(*this, services(),
                         {.x = screen.rightEdge - 60 - 0.8 * screen.notchW,
                          .y = screen.botEdge - 85,
                          .background = true,
                          .noBubbles = !services().settings.displayEmptyBubblesInMenu});
  points_->setScale(0.8);
}

// The levels are drawn for neither the strip beside a notch nor the extra height of a screen taller than 4:3.
void GameScene::coverScreenMargins() {
  const ScreenMetrics& screen = services().screen;
  if (navigation().useCurtainInGame && navigation().leftCurtainW > 0) {
    // The curtain hangs on the stage and not on this scene, so the scene has to remove it itself,
    // in willHide() and destroy().
    curtain_ = addBlackRect(runtime().stage(), {screen.leftEdge, screen.topEdge,
                                                screen.leftEdge + navigation().leftCurtainW, screen.botEdge});
    curtain_->alpha = 0;
    gradualAlpha({.obj = curtain_, .v1 = 1, .dur = 250ms});
  }
  const double extraHeight = screen.screenH - ScreenMetrics::fullH;
  // An excess below one unit gets no bar. With 80 extra units the bar is 82 high, because it
  // reaches 2 past the bottom edge, and the points move up by the same 82.
  if (extraHeight >= 1) {
    const Rect& bar =
        addBlackRect(*this, {screen.leftEdge, screen.botEdge - extraHeight, screen.rightEdge, screen.botEdge + 2});
    points_->y -= bar.height();
  }
}

void GameScene::createHider() {
  constexpr double kSpare = 5;
  const ScreenMetrics& screen = services().screen;
  setSceneHider({.obj = addBlackRect(*this, {screen.leftEdge - kSpare, screen.topEdge - kSpare,
                                             screen.rightEdge + kSpare, screen.botEdge + kSpare})});
}

// The music waits for the drop-off to end.
void GameScene::didShow() {
  constexpr Ms kDropOffTime = 6500ms;
  NavScene::didShow();
  world_->music().playChapterSongs(world_->level().activeLevelNum == 1 ? std::optional(kDropOffTime) : std::nullopt);
}

void GameScene::willHide() {
  // Without this, a delayed chapter song could still begin after the player has left.
  world_->music().cancelDelayedStart();
  removeRuntimeListener();
  NavScene::willHide();
  removeCurtain();
}

void GameScene::destroy() {
  removeCurtain();
}

void GameScene::removeCurtain() {
  // A missing curtain is normal here, as one is made only when navigation wants it and its width
  // is above zero.
  if (curtain_) curtain_->remove();
}

void GameScene::onEnterFrame() {
  if (world_->stepFrame()) {
    backgrounds_->updateEnterFrame();
  } else {
    // Comes before the reset: it cancels a touch reset that is still pending on the button, and
    // starts the 800 ms in which a tap is ignored.
    resetButton_->noteReset();
    world_->resetActiveLevel(true);
  }
}

void GameScene::enterRunnerLevel() {
  resetButton_->setEnabled(false);
  points_->show();
}

void GameScene::enterPuzzleLevel() {
  resetButton_->setEnabled(true);
  points_->hide();
}

void GameScene::animateResetBut() {
  resetButton_->animateResetBut();
}

void GameScene::updatePoints(Currency kind, int total) {
  points_->updatePoints(kind, total);
}

void GameScene::enterEndLevel() {
  world_->music().fadeOut();
  navigation().playMainSongInChamber();
}

void GameScene::enterEndLevelCenter() {
  points_->hide();
}

void GameScene::offerHardMode(std::function<void(bool accepted)> answer) {
  add<DifficultyDialog>(services(), std::move(answer));
  // The dialog was just added on top, so the hider is raised again to cover it too when the scene
  // fades.
  topHider()->toFront();
}

void GameScene::finishChapter() {
  topHider()->fadeDur = 1200ms;
  // The loop goes on stepping the world while the hider closes. The callback then ends the game
  // and removes the listener before navigation is told, so no frame runs on a finished chapter.
  topHider()->hideAll([this] {
    world_->level().gameStatus = GameStatus::end;
    removeRuntimeListener();
    navigation().onFinishChapter();
  });
  // Done at once and not in the callback, so that the player cannot go back during the fade.
  hideBackButton();
}

void GameScene::hideBackButton() {
  navigation().backButtonAlpha(0);
  navigation().enableBackButton(false);
}

}  // namespace bw
