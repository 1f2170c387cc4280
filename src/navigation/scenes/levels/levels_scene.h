#pragma once

#include <optional>
#include <vector>

#include "foundation/types/difficulty.h"
#include "navigation/controller/nav_scene.h"
#include "navigation/scenes/levels/chapter_page.h"
#include "navigation/scenes/levels/map_planet.h"
#include "navigation/scenes/levels/map_rules.h"

namespace bw {

class ChapterIndex;
class ScrollArrow;
class ScrollablePage;
struct PageTurn;
class Sprite;
class ToastMessage;

// The level map: a page for each chapter of the player's difficulty, with its planet and its puzzles. A tap on an open
// puzzle, or on the planet of an open chapter, starts that puzzle through the loading scene.
class LevelsScene : public NavScene {
 public:
  LevelsScene(Attach at, Navigation& navigation, const ChapterIndex& chapterIndex, const SceneParams& params);

  void create() override;
  void willShow() override;
  void didShow() override;
  void willHide() override;
  void destroy() override;
  bool backFunction(bool fromDevice) override;

  // For a look from outside: the pages in chapter order, and the current one.
  const std::vector<ChapterPage*>& chapterPages() const { return pages_; }
  int currentChapter() const;
  bool isInteractive() const { return isInteractive_; }

 private:
  void readProgress();
  void createPage();
  void createArrows();
  void createToast();
  void createChapterPages();
  void createBackground();
  void setButtonLooks();
  void tintLockedLines();
  Sprite& markerIn(PuzzleButton& button);

  void enterMap();
  void enableMap();
  void disableMap(std::optional<int> chapter = {});
  void stopCurrentPlanet();
  void onGoToPage(const PageTurn& turn);
  void onMapFrame();
  void stepParallax();

  bool arrowGuardOn() const;
  bool onButtonTouch(PuzzleButton& button, const TouchEvent& event);
  bool onButtonTap(PuzzleButton& button);
  bool onPlanetTouch(ChapterPage& page, const TouchEvent& event);
  bool onPlanetTap(ChapterPage& page);
  void refuseLockedTap(Node& obj, double centre, double amplitude, TransIndex slot, bool chapterIsClosed);
  void startPuzzle(PuzzleButton& button, bool fromPlanet);
  void moveLastPlayedMarker(PuzzleButton& button);
  LastPlayedMark lastPlayedMark() const;

  const ChapterIndex& chapterIndex_;
  const SceneParams params_;
  const double planetParallax_;
  const double starParallax_;

  bool isInteractive_ = false;
  bool isEntered_ = false;
  bool crateCheckStopped_ = false;
  Difficulty diffMode_ = Difficulty::easy;
  MapProgress progress_;
  Ms lastArrowTapTime_ = -5000ms;

  MapSheets sheets_;
  ScrollablePage* page_ = nullptr;
  Group* chapters_ = nullptr;
  std::vector<ChapterPage*> pages_;
  ScrollArrow* arrowL_ = nullptr;
  ScrollArrow* arrowR_ = nullptr;
  ToastMessage* toast_ = nullptr;
  Group* stars_ = nullptr;
  Group* backgroundPlanets_ = nullptr;
  Sprite* lastPlayedMarker_ = nullptr;
  double prevX_ = 0;
  TimerSlot startPoll_;
};

}  // namespace bw
