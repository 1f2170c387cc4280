/*
 * Runs the level map: it reads the active player's progress, builds a scrolling row of chapter
 * pages in front of slower planets and stars, and turns taps into the start of a puzzle or a
 * refusal. Page turns arrive in onGoToPage, which reveals the new page and resets the one left
 * behind, while a per-frame listener moves the background and fades the pages. isEntered_ tells
 * that the scene has fully appeared, and isInteractive_ that the map takes input; they change at
 * different moments. Starting a puzzle first locks the map, then saves the choice, moves the
 * marker and waits for the page to settle before loading.
 */
#include "navigation/scenes/levels/levels_scene.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/clean_up.h"
#include "foundation/common/folders.h"
#include "foundation/common/review.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/scroll_arrow.h"
#include "foundation/common/scrollable_page.h"
#include "foundation/common/toast_message.h"
#include "foundation/common/tweens.h"
#include "foundation/language.h"
#include "foundation/profiles/user_profiles.h"
#include "level/play/chapter_index.h"
#include "navigation/controller/navigation.h"
#include "navigation/scenes/levels/map_layout.h"
#include "navigation/scenes/menu_backdrop.h"
#include "platform/display/sprite.h"
#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Color kLockedTint{202 / 255.0, 35 / 255.0, 226 / 255.0};
constexpr double kPlanetFactor = 0.9;
constexpr double kStarFactor = 0.18;
constexpr Ms kArrowGuard = 1100ms;
constexpr double kArrowInset = 110;
// The first stars span x from -960 to 2570, so their copies start at 2630, 60 beyond the last one,
// and end at 6160.
constexpr double kStarCopyShift = 3590;
constexpr int kReviewAfterChapter = 3;

// The same number in a few stars' places keeps the field from looking ruled.
std::vector<Vec2> starPlaces() {
  const std::vector<Vec2> first = {{-960, -610}, {-880, 140}, {-790, -250}, {-700, 560}, {-590, -680}, {-470, 300},
                                   {-380, -120}, {-260, 640}, {-150, -520}, {-40, 420},  {70, -700},   {180, 90},
                                   {300, -330},  {400, 610},  {520, -600},  {630, 250},  {740, -150},  {850, 680},
                                   {960, -470},  {1080, 380}, {1190, -690}, {1300, 20},  {1410, -330}, {1530, 560},
                                   {1640, -560}, {1760, 260}, {1870, -120}, {1990, 650}, {2100, -640}, {2220, 400},
                                   {2340, -280}, {2450, 120}, {2570, -530}};
  std::vector<Vec2> all = first;
  // Nearly the same again, farther on.
  for (size_t index = 0; index < first.size(); ++index) {
    // Even places go 40 down and odd ones 40 up, so the copy does not repeat the first field
    // exactly: (-960, -610) gives (2630, -570).
    all.push_back({first[index].x + kStarCopyShift, first[index].y + (index % 2 == 0 ? 40 : -40)});
  }
  return all;
}

struct BackgroundPlanet {
  std::string_view frame;
  Vec2 at;
};

// They cross the pages at 0.9 of the pages' speed, and so move 0.1 of a page back at each turn. Placed a turn apart,
// each rests in a free corner of the page, at the right of one and at the left of the next.
constexpr double kTurnShift = 0.9 * ScreenMetrics::fullW;
constexpr double kRightCorner = 1930;
constexpr double kHighY = 230;
constexpr double kLowY = 1320;
// One page turn carries the whole row left by kTurnShift. The cyan planet thus gives up its x to
// the purple one after it, which is on the other height. The last two share an x and differ only
// in height.
constexpr BackgroundPlanet kBackgroundPlanets[] = {{"planet_yellow", {kRightCorner - kTurnShift, kLowY}},
                                                   {"planet_cyan", {kRightCorner, kHighY}},
                                                   {"planet_purple", {kRightCorner + kTurnShift, kLowY}},
                                                   {"planet_yellow", {kRightCorner + 2 * kTurnShift, kHighY}},
                                                   {"planet_purple", {kRightCorner + 3 * kTurnShift, kLowY}},
                                                   {"planet_cyan", {kRightCorner + 4 * kTurnShift, kHighY}},
                                                   {"planet_yellow", {kRightCorner + 5 * kTurnShift, kLowY}},
                                                   {"planet_purple", {kRightCorner + 6 * kTurnShift, kHighY}},
                                                   {"planet_yellow", {kRightCorner + 6 * kTurnShift, kLowY}}};
constexpr double kBackgroundPlanetScale = 0.55;

std::string subtitleId(Difficulty mode) {
  return mode == Difficulty::hard ? "levels:hard" : "levels:easy";
}

}  // namespace

// The factors are divided by the screen width so that a full turn moves the background equally far
// on every screen. If fullW were 2000 and screenW 2500, planetParallax_ would be 0.72, and a turn
// of 2500 would move the planets by 1800, which is 0.9 of 2000.
LevelsScene::LevelsScene(Attach at, Navigation& navigation, const ChapterIndex& chapterIndex, const SceneParams& params)
    : NavScene(at, navigation),
      chapterIndex_(chapterIndex),
      params_(params),
      planetParallax_(kPlanetFactor * ScreenMetrics::fullW / navigation.services().screen.screenW),
      starParallax_(kStarFactor * ScreenMetrics::fullW / navigation.services().screen.screenW) {}

// The order matters. Sheets and progress come first because the later steps read sheets_ and
// diffMode_, the arrows and chapters need page_, and looks and tints need the finished pages. The
// page stays hidden until enterMap shows it.
void LevelsScene::create() {
  navigation().backButtonSetVisible(false);
  sheets_ = MapSheets::loadSheets(runtime().pictures());
  readProgress();
  createBackground();
  createPage();
  createArrows();
  createToast();
  createChapterPages();
  page_->isVisible = false;
  setSceneHider({.obj = MenuBackdrop(services()).createBackdrop(*this), .customShowTrigger = true});
  setButtonLooks();
  tintLockedLines();
}

void LevelsScene::readProgress() {
  UserProfiles& profiles = services().profiles;
  diffMode_ = profiles.gameDifficulty();
  const Whose whose{.difficulty = diffMode_};
  progress_.allLevelsOpen = profiles.getAllLevelsUnlocked(whose);
  // Without an available profile, progress and lastPlayed keep their defaults. setButtonLooks
  // copes with a last played puzzle that matches no button.
  if (profiles.isAvailable(profiles.activeId().value_or(0))) {
    progress_.progress = profiles.puzzleProgress(whose);
    progress_.lastPlayed = profiles.puzzleLastPlayed(whose);
  }
}

void LevelsScene::createBackground() {
  const ScreenMetrics& screen = services().screen;
  const MenuBackdrop backdrop(services());
  backdrop.createBackdrop(*this);
  stars_ = &backdrop.createStarField(*this, starPlaces(), starParallax_);

  backgroundPlanets_ = &add();
  // Half the extra screen width, scaled by the parallax, is added to each planet's x. With a
  // screenW of 2500, a fullW of 2000 and a factor of 0.72 that is 500 * 0.5 * 0.72 = 180.
  const double shift = (screen.screenW - ScreenMetrics::fullW) * 0.5 * planetParallax_;
  for (const auto& [frame, at] : kBackgroundPlanets) {
    Sprite& planet = backdrop.createSprite(*backgroundPlanets_, frame);
    planet.setPosition({at.x + shift, at.y});
    planet.setScale(kBackgroundPlanetScale);
  }
  backdrop.createClouds(*this);
}

void LevelsScene::createPage() {
  const ScreenMetrics& screen = services().screen;
  // scrollStep has to equal the spacing that createChapterPages gives the pages, the screen width,
  // or the pages would stop off centre. soundID names one of the sounds loaded just below.
  page_ = &createScrollablePage(*this, services(),
                                {.totalPages = chapterIndex_.getTotalChapters(diffMode_),
                                 .scrollStep = screen.screenW,
                                 .firstPageX = screen.leftEdge,
                                 .touchAreaH = screen.screenH,
                                 .extraMovePage = 150,
                                 .scrollDur = 1500ms,
                                 .soundID = "arrowTap"});
  page_->soundsTable.loadSounds(
      {.dir = kSoundsCommonDir,
       .soundsInit = {{"tick", "level_tick.mp3"}, {"arrowTap", "next_prev.mp3"}, {"error", "error.mp3"}}});
  page_->customOnGoToPage = [this](const PageTurn& turn) { onGoToPage(turn); };
}

void LevelsScene::createArrows() {
  const ScreenMetrics& screen = services().screen;
  const bool hasNotch = screen.notchW > 0;
  // With a notch, the arrows keep 20 clear of the safe area on the left and of the notch's width
  // on the right. Without one, both sit 110 in from the screen edges.
  const double leftX = hasNotch ? runtime().screen().safeArea().xMin + 20 : screen.leftEdge + kArrowInset;
  const double rightX = hasNotch ? screen.rightEdge - screen.notchW - 20 : screen.rightEdge - kArrowInset;
  const auto make = [&](ArrowType type, double x, double rot) -> ScrollArrow& {
    ScrollArrow& arrow = createScrollArrow(
        *this,
        {.type = type, .x = x, .y = screen.halfH, .rot = rot, .page = page_, .hideAlpha = 0.2, .tapCondition = [this] {
           return isInteractive_;
         }});
    // The time of the tap feeds arrowGuardOn, which makes puzzles and planets ignore input for a
    // while.
    arrow.tapAction = [this](ScrollArrow&) { lastArrowTapTime_ = runtime().now(); };
    return arrow;
  };
  arrowR_ = &make(ArrowType::next, rightX, 180);
  arrowL_ = &make(ArrowType::prev, leftX, 0);
  page_->arrowL = arrowL_;
  page_->arrowR = arrowR_;
}

void LevelsScene::createToast() {
  Language& language = services().language;
  const TextEntry entry = language.getString("complete previous");
  toast_ = &createToastMessage(*this, services(),
                               {.text = entry.text,
                                .sizeOffset = entry.custom1.value_or(0),
                                .font = language.fontsStyle1().bold,
                                .x = ScreenMetrics::halfW,
                                .showY = services().screen.topEdge + 50});
}

void LevelsScene::createChapterPages() {
  const ScreenMetrics& screen = services().screen;
  Language& language = services().language;
  const double step = columnStep(screen);
  const std::string subtitle = language.getString(subtitleId(diffMode_)).text;

  chapters_ = &page_->add();
  page_->addContent(*chapters_);
  const int totalChapters = chapterIndex_.getTotalChapters(diffMode_);
  for (int chapter = 1; chapter <= totalChapters; ++chapter) {
    const int puzzles = chapterIndex_.getTotalPuzzles(diffMode_, chapter);
    // Pages lie side by side, each placed by its centre: on a screen 2500 wide, chapter 3 stands
    // at 2 * 2500 + 1250 = 6250. The listeners and pages_ refer to pages that belong to chapters_,
    // so they must not be used once the display tree is cleaned up.
    ChapterPage& page =
        chapters_->add<ChapterPage>(sheets_, language, chapter, puzzles, layOutChapter(puzzles, step), step, subtitle);
    page.setPosition({(chapter - 1) * screen.screenW + screen.screenW / 2, ScreenMetrics::halfH});
    page.planet->touch.listen([this, &page](const TouchEvent& event) { return onPlanetTouch(page, event); });
    page.planet->tap.listen([this, &page](const TapEvent&) { return onPlanetTap(page); });
    pages_.push_back(&page);
  }
}

// There is one marker for the whole scene. It is created in the first button that asks for it and
// afterwards moved from button to button. Adding it puts it over the button's other children, so
// the number and the ring are brought back in front each time.
Sprite& LevelsScene::markerIn(PuzzleButton& button) {
  if (!lastPlayedMarker_) {
    lastPlayedMarker_ = &newSheetSprite(button, "full_circle", sheets_.one);
  } else {
    button.insert(*lastPlayedMarker_);
  }
  button.numCircle->toFront();
  button.selectCircle->toFront();
  return *lastPlayedMarker_;
}

void LevelsScene::setButtonLooks() {
  bool markerPlaced = false;
  for (ChapterPage* page : pages_) {
    for (PuzzleButton* button : page->buttons) {
      button->touch.listen([this, button](const TouchEvent& event) { return onButtonTouch(*button, event); });
      button->tap.listen([this, button](const TapEvent&) { return onButtonTap(*button); });
      button->isUnlocked = isPuzzleOpen(progress_, button->chapter, button->num);
      if (button->isUnlocked) {
        button->numText->isVisible = true;
        button->setNumberColour(false);
        // The marker is only put in place here, transparent; revealPage fades it in when its page
        // comes up.
        if (progress_.lastPlayed == PuzzleId{button->chapter, button->num}) {
          markerIn(*button).alpha = 0;
          markerPlaced = true;
        }
      } else {
        button->numText->isVisible = false;
        button->circle->fill = kLockedTint;
      }
    }
  }
  // Without a match the marker is parked, hidden, in the very first button. It has to exist
  // whenever there are buttons, since lastPlayedMark and startPuzzle dereference it.
  if (!markerPlaced && !pages_.empty() && !pages_.front()->buttons.empty()) {
    markerIn(*pages_.front()->buttons.front()).alpha = 0;
  }
}

void LevelsScene::tintLockedLines() {
  for (ChapterPage* page : pages_) {
    const int total = page->totalPuzzles();
    const int lastOpen = lastOpenPuzzle(progress_, page->chapter, total);
    if (lastOpen >= total) continue;
    for (size_t index = 0; index < page->lines.size(); ++index) {
      const int lineIndex = static_cast<int>(index) + 1;
      if (lineIndex >= lastOpen && lineIndex <= total) page->lines[index]->fill = kLockedTint;
    }
  }
}

int LevelsScene::currentChapter() const {
  return page_ ? page_->getCurrIndex() : 1;
}

LastPlayedMark LevelsScene::lastPlayedMark() const {
  return {*lastPlayedMarker_, progress_.lastPlayed};
}

void LevelsScene::willShow() {
  NavScene::willShow();
  if (!isInteractive_) {
    navigation().backButtonAlpha(0);
    navigation().enableBackButton(false);
  }
  // Coming from the game, the map waits for didShow; from any other scene it is already entered
  // here, while the scene is still appearing.
  if (runtime().scenes().previousName() != nameOfScene(SceneId::game)) enterMap();
}

void LevelsScene::didShow() {
  const bool fromGame = runtime().scenes().previousName() == nameOfScene(SceneId::game);
  NavScene::didShow();
  // Set before enterMap, so after a game onGoToPage ignores a turn without direction even during
  // the entry. On the other path enterMap has already run with this flag false.
  isEntered_ = true;
  if (fromGame) enterMap();
}

void LevelsScene::willHide() {
  NavScene::willHide();
  isEntered_ = false;
  disableMap();
  stopCurrentPlanet();
}

void LevelsScene::destroy() {
  cleanUpDisplayObjects(this, true);
  // The pointers are dropped along with the objects they refer to, so that no later loop over the
  // pages can reach them.
  pages_.clear();
}

bool LevelsScene::backFunction(bool /*fromDevice*/) {
  // Both flags are needed: when the map is entered from willShow it is interactive at once, while
  // isEntered_ turns true only in didShow.
  return !isEntered_ || !isInteractive_;
}

void LevelsScene::enterMap() {
  // std::clamp below needs an upper bound of at least 1, so a map without pages has to stop here.
  if (pages_.empty()) return;
  // The old position is noted before the jump, so that stepParallax at the end can carry the
  // background over the whole distance at once.
  prevX_ = page_->x;
  if (SceneHider* hider = topHider()) hider->showAll();
  page_->isVisible = true;

  const int totalChapters = static_cast<int>(pages_.size());
  // A last played chapter outside the map falls back to the nearest one: with 6 chapters, 0
  // becomes 1 and 9 becomes 6.
  const int lastChapter = std::clamp(progress_.lastPlayed.chapter, 1, totalChapters);
  page_->gotoPage({.num = entryStartPage(lastChapter, totalChapters), .instant = true});
  // The map first jumps to a start page and then turns to the last played chapter. When that turn
  // is complete and the player has just finished a chapter, the progress is read anew, and a
  // review is asked for from chapter 4 on.
  page_->gotoPage({.num = lastChapter, .mute = true, .onComplete = [this] {
                     if (!params_.fromFinishChapter) return;
                     const PuzzleProgress progress = services().profiles.puzzleProgress({.difficulty = diffMode_});
                     if (progress.chapter > kReviewAfterChapter) askForReview(runtime());
                   }});
  enableMap();
  stepParallax();
}

void LevelsScene::enableMap() {
  isInteractive_ = true;
  page_->isVisible = true;
  navigation().backButtonAlpha(1, {.startAlpha = 0, .dur = 300ms});
  navigation().enableBackButton(true);
  navigation().backButtonSetVisible(true, BackLook::characterVersion);
  // disableMap takes this listener off again, so fading and parallax follow the page only while
  // the map is enabled.
  addRuntimeListener([this] { onMapFrame(); });
  page_->touch.add();
}

// Runs twice on the way into a puzzle, first from startPuzzle and then from willHide, so it must
// bear being repeated. Only startPuzzle passes a chapter, which turns the page to the chosen
// puzzle.
void LevelsScene::disableMap(std::optional<int> chapter) {
  isInteractive_ = false;
  navigation().backButtonAlpha(0);
  navigation().enableBackButton(false);
  removeRuntimeListener();
  if (chapter) page_->gotoPage({.num = *chapter, .mute = true});
  page_->forceStopTouch();
  page_->touch.suspend();
  for (ScrollArrow* arrow : {arrowL_, arrowR_}) {
    gradualAlpha({.obj = arrow, .v1 = 0, .dur = 120ms, .transIndex = ScrollArrow::alphaTransIndex});
    arrow->enable(false);
  }
}

void LevelsScene::stopCurrentPlanet() {
  // This also ends the crate check that onMapFrame makes in each frame.
  crateCheckStopped_ = true;
  const int current = currentChapter();
  if (current >= 1 && current <= static_cast<int>(pages_.size())) pages_[current - 1]->stopAnims();
}

void LevelsScene::onGoToPage(const PageTurn& turn) {
  // A turn whose target is within 10 units leaves the message up, so only a real move away hides
  // it.
  if (std::abs(page_->getTargetX() - page_->x) > 10) toast_->hide();
  // Once the scene is entered, a turn without direction must not play the page's entrance again.
  // Before that it is let through, so the first page can be revealed.
  if (turn.slideDir == 0 && isEntered_) return;
  const int total = static_cast<int>(pages_.size());
  const int current = page_->getCurrIndex();
  if (current < 1 || current > total) return;
  pages_[current - 1]->revealPage(lastPlayedMark());
  pages_[current - 1]->startAnims();
  // The page left behind lies against the direction of the slide: arriving at 3 with slideDir 1
  // resets page 2, and arriving at 2 with slideDir -1 resets page 3.
  const int left = current - turn.slideDir;
  if (turn.slideDir != 0 && left >= 1 && left <= total) {
    pages_[left - 1]->resetPage(lastPlayedMark());
    pages_[left - 1]->stopAnims();
  }
}

void LevelsScene::onMapFrame() {
  constexpr int kCratePage = 5;
  // The size test keeps a map with fewer than 5 chapters from reading past the end of pages_.
  if (!crateCheckStopped_ && currentChapter() == kCratePage && static_cast<int>(pages_.size()) >= kCratePage) {
    pages_[kCratePage - 1]->planet->checkCratePos();
  }
  if (page_->x != prevX_) stepParallax();
  for (ChapterPage* page : pages_) {
    // The title group sits at its page's centre, so its distance from the middle of the screen
    // tells how far the page has been turned. The planet is left out and keeps its own alpha.
    const double distance = std::abs(page->titleGr->localToContent().x - ScreenMetrics::halfW);
    const double alpha = pageAlphaAt(distance);
    page->titleGr->alpha = alpha;
    page->linesGr->alpha = alpha;
    page->levelsGr->alpha = alpha;
  }
}

void LevelsScene::stepParallax() {
  // Only the change since the last step is applied, so prevX_ has to be renewed each time or the
  // same movement would be added again.
  const double dx = page_->x - prevX_;
  backgroundPlanets_->x += dx * planetParallax_;
  stars_->x += dx * starParallax_;
  prevX_ = page_->x;
}

bool LevelsScene::arrowGuardOn() const {
  // An arrow tapped at 5000 ms blocks puzzles and planets until 6100 ms, which covers most of the
  // 1500 ms page turn.
  return runtime().now() - lastArrowTapTime_ < kArrowGuard;
}

bool LevelsScene::onButtonTouch(PuzzleButton& button, const TouchEvent& event) {
  // The touch is reported as handled even when it is ignored, so a button that is still popping in
  // does not hand it on.
  if (!button.touchEnabled || arrowGuardOn()) return true;
  if (event.phase == TouchPhase::began) {
    // With the focus, the release comes back to this button even if the finger has moved off it,
    // and the ring is hidden again.
    runtime().input().setFocus(button, event.id);
    button.showSelectCircle();
  } else if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
    runtime().input().releaseFocus(button);
    button.hideSelectCircle();
  }
  return true;
}

bool LevelsScene::onButtonTap(PuzzleButton& button) {
  if (!button.touchEnabled || arrowGuardOn()) return true;
  if (button.isUnlocked) {
    startPuzzle(button, false);
  } else {
    // This picks the message. With progress in chapter 2, a locked puzzle of chapter 4 asks for
    // the previous chapter's completion and one of chapter 2 for the previous levels. Without
    // recorded progress the second message is used.
    const bool laterChapter = progress_.progress && button.chapter > progress_.progress->chapter;
    refuseLockedTap(button, button.initX, 7, PuzzleButton::moveTransIndex, laterChapter);
  }
  return true;
}

bool LevelsScene::onPlanetTouch(ChapterPage& page, const TouchEvent& /*event*/) {
  if (!isInteractive_ || arrowGuardOn() || page.chapter != currentChapter()) return false;
  // The planet only shows the press. It takes no focus and the result is false on every path, so
  // the touch is not claimed and can still serve to drag the page.
  page.planetFeedback.touchFeedbackPress({.obj = page.planet,
                                          .sc = 1.05,
                                          .dur = 160ms,
                                          .durEnd = 1000ms,
                                          .scTransIndex = MapPlanet::scTransIndex,
                                          .pressReleaseTogether = true,
                                          .skipSetFocus = true});
  return false;
}

bool LevelsScene::onPlanetTap(ChapterPage& page) {
  if (!isInteractive_ || arrowGuardOn() || page.chapter != currentChapter()) return false;
  // Tested before the buttons, so a closed chapter shakes its planet and explains itself instead
  // of starting a puzzle.
  if (isChapterClosed(progress_, page.chapter)) {
    refuseLockedTap(*page.planet, 0, 3, MapPlanet::moveTransIndex, true);
    return true;
  }
  if (page.buttons.empty()) return true;
  page_->soundsTable.playSound("tick");
  scaleObj({.obj = page.planet, .sc = 1, .dur = 200ms, .transIndex = MapPlanet::scTransIndex});
  // The planet stands for a puzzle chosen from the progress. Its number starts at 1, hence the - 1
  // for the vector.
  const int puzzle = substituteLevelToTap(progress_, page.chapter, page.totalPuzzles());
  startPuzzle(*page.buttons[puzzle - 1], true);
  return true;
}

void LevelsScene::refuseLockedTap(Node& obj, double centre, double amplitude, TransIndex slot, bool chapterIsClosed) {
  if (!isInteractive_) return;
  page_->soundsTable.playSound("error");
  Ref<Node> shaken = obj;
  // The shake runs around the given resting place and not the present x, so repeated taps cannot
  // make the object drift. A button resting at 300 with amplitude 7 swings between 293 and 307 and
  // then returns to 300.
  moveXLoop({.obj = shaken,
             .v1 = centre - amplitude,
             .v2 = centre + amplitude,
             .dur = 30ms,
             .transIndex = slot,
             .times = 8,
             .startValue = StartValue::v1,
             .func = [shaken, centre, slot] { moveXY({.obj = shaken, .x = centre, .spd = 10, .transIndex = slot}); }});
  const TextEntry entry =
      services().language.getString(chapterIsClosed ? "complete previous" : "complete previous levels");
  toast_->show(entry.text, entry.custom1.value_or(0));
}

void LevelsScene::startPuzzle(PuzzleButton& button, bool fromPlanet) {
  if (!isInteractive_) return;
  toast_->hide();
  page_->soundsTable.playSound("tick");
  // Locking the map early makes a second tap fail the test at the top, so a puzzle cannot be
  // started twice.
  disableMap(button.chapter);
  services().profiles.setPuzzleLastPlayed({button.chapter, button.num}, {.difficulty = diffMode_});
  stopCurrentPlanet();
  // A tap on the planet gave the button no touch of its own, so its ring is shown now to point out
  // the puzzle. A tapped button lets its ring go.
  fromPlanet ? button.showSelectCircle() : button.hideSelectCircle();
  // A marker already visible in this button stays as it is; one that is elsewhere or still
  // transparent is brought in.
  if (lastPlayedMarker_->parent() != &button || lastPlayedMarker_->alpha == 0) moveLastPlayedMarker(button);

  const int chapter = button.chapter;
  startPoll_ = after(150ms, [this, chapter] {
    // The counter is shared, because it must outlive this callback and keep its value from one
    // check to the next.
    auto tests = std::make_shared<int>(0);
    startPoll_ = every(50ms, [this, chapter, tests] {
      constexpr int kLastTest = 11;
      ++*tests;
      // Loading waits until the page is within 2 units of its target, but no longer than the 11th
      // check, about 150 + 11 * 50 = 700 ms after the tap.
      if (std::abs(page_->x - page_->getTargetX()) > 2 && *tests < kLastTest) return;
      startPoll_.cancel();
      navigation().onLoading(chapter);
    });
  });
}

void LevelsScene::moveLastPlayedMarker(PuzzleButton& button) {
  Sprite& marker = *lastPlayedMarker_;
  // The old button has to be found before markerIn changes the marker's parent. Its number turns
  // white again, as it no longer stands on the marker.
  if (auto* old = dynamic_cast<PuzzleButton*>(marker.parent())) old->setNumberColour(false);
  const double fullScale = 1;
  markerIn(button);
  marker.alpha = 0;
  // From a resting scale of 1 the marker starts at 0.5 and grows back to full size while it fades
  // in.
  marker.setScale(marker.xScale / 2);
  button.setNumberColour(true);
  gradualAlpha({.obj = marker, .v1 = 1, .dur = 150ms, .transIndex = kAlphaTransIndex});
  scaleObj({.obj = marker, .sc = fullScale, .dur = 150ms, .ease = Ease::outQuad, .transIndex = kScTransIndex});
}

}  // namespace bw
