/*
 * Drives the real game through a playtest driver and takes figures from it while it runs. Most
 * measures hang a callback on the driver's ticks, which times the tick or draws after it, and then
 * let a replay solve a puzzle by touch. The callback needs the driver or its renderer, which exist
 * only once the driver has been built from the definition holding the callback, so pointers are
 * captured by reference and set right after construction, before anything ticks. The measures with
 * a real window run a FrameLoop against the clock instead of drawing by hand.
 */
#include "measures.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <unistd.h>

#include "app/app.h"
#include "content/design.h"
#include "content/level_tables.h"
#include "level/model/avatar.h"
#include "level/model/block.h"
#include "level/model/common_level.h"
#include "level/model/level_group.h"
#include "level/play/game_scene.h"
#include "platform/audio/audio_output.h"
#include "platform/device/program_folders.h"
#include "platform/display/gl/renderer.h"
#include "platform/input/input.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "platform/window/event_pump.h"
#include "platform/window/frame_loop.h"
#include "platform/window/window.h"
#include "playtest/driver.h"
#include "playtest/replay.h"

namespace bw::bench {
namespace {

using playtest::Driver;
using playtest::DriverDef;
using playtest::ReplayDef;
using playtest::ReplayResult;

// Shared by the drivers, the replays and the runtime below, so that repeated measures of a puzzle
// start alike.
constexpr std::uint64_t kSeed = 1;
// A puzzle past the first, so that no ship brings the character in.
constexpr PuzzleId kStillPuzzle{1, 2};
// Waited in the driver before a still screen is measured, and twice over after the splash.
constexpr Ms kSettle = 3s;
// The window is 1024 pixels across the content's 2048 units.
constexpr double kPixelsPerUnit = 0.5;
// Halfway between two ticks, as most frames of a 60 Hz display are.
constexpr double kBlend = 0.5;

// Holds the tick that began so long ago to the game's own rate, as play does, so that what the game does beside its
// ticks, such as reading sounds ahead, has the time that it has in play.
void keepPace(bool paced, std::chrono::nanoseconds sinceTickBegan) {
  // Sleeps for what is left of the tick. If the work took longer than a tick, the rest is
  // negative, sleep_for returns at once and the delay is not made up later.
  if (paced) std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::nanoseconds>(kTick) - sinceTickBegan);
}

DriverDef driverDef() {
  return {.seed = kSeed, .screen = {.width = kWidth, .height = kHeight}};
}

// A game that draws every tick, as a window would; `renderer` is set once the driver is made.
DriverDef drawnEachTick(Renderer*& renderer) {
  // The callback keeps a reference to the caller's pointer, which therefore has to outlive the
  // driver and be set before the first tick. Poses are remembered after drawing, because the next
  // frame blends from them to the poses of the next tick; remembered earlier, both ends of the
  // blend would be the same.
  DriverDef def = driverDef();
  def.ticked = [&renderer](std::chrono::nanoseconds) {
    renderer->draw(kBlend);
    renderer->finish();
    renderer->rememberPoses();
  };
  return def;
}

bool isInGame(Driver& driver) {
  return driver.runtime().scenes().currentName() == nameOfScene(SceneId::game);
}

// The piece of the puzzle that the child holds, if any.
const Block* heldPiece(Driver& driver) {
  // Relies on the game scene being there, so call it only after isInGame() has said so. Levels
  // count from 1, and the first block in focus is taken. The block stays the level's own.
  const CommonLevel& level = driver.game()->world().level();
  for (int number = 1; number <= level.numLevels(); ++number) {
    for (const Block* block : level.levelGr(number).getLevelObjects()) {
      if (block->isFocus()) return block;
    }
  }
  return nullptr;
}

// What a replay writes is kept for when it fails.
ReplayResult play(Driver& driver, const ReplayDef& def) {
  // The notes are collected in memory and reach standard error only on failure, which keeps them
  // from mixing with the figures.
  std::ostringstream notes;
  const ReplayResult result = playtest::replay(driver, def, notes);
  if (!result.succeeded()) std::cerr << notes.str() << result.summary() << "\n";
  return result;
}

struct Count {
  int movable = 0;
  int nodes = 0;

  // Moving pieces decide and nodes only break a tie: {3, 10} < {3, 12} < {4, 1}.
  bool operator<(const Count& other) const { return std::pair{movable, nodes} < std::pair{other.movable, other.nodes}; }
};

// Taps at each poll while the splash is current, then waits for the change of scene to finish too,
// since navigating during a change would start from an unsettled scene.
bool passSplash(Driver& driver) {
  Navigation& navigation = driver.app().navigation();
  return driver.waitUntil([&] {
    if (navigation.isCurrent(SceneId::splash)) driver.tap({});
    return !navigation.isCurrent(SceneId::splash) && !driver.runtime().scenes().isChanging();
  });
}

// Gives false as soon as one step does not arrive, so that showStill() never measures the wrong
// screen.
bool reach(Driver& driver, StillScreen screen) {
  Navigation& navigation = driver.app().navigation();
  const Scenes& scenes = driver.runtime().scenes();
  const auto settled = [&] { return driver.waitUntil([&] { return !scenes.isChanging(); }); };
  switch (screen) {
    case StillScreen::home: return passSplash(driver);
    case StillScreen::map:
      if (!passSplash(driver)) return false;
      navigation.onGoToCharacters();
      if (!settled()) return false;
      navigation.onChooseCharacter();
      // Waits first for the scene of that name and then for the change to end, as a scene can be
      // current while it is still coming in.
      return driver.until(nameOfScene(SceneId::levels)) && settled();
    case StillScreen::puzzle: return driver.openPuzzle(Difficulty::easy, kStillPuzzle);
  }
  // Reached only by a value outside the enumeration.
  return false;
}

}  // namespace

Heaviest findHeaviest(int chapter) {
  Heaviest heaviest{.chapter = chapter};
  // Below any real count, so the first puzzle is taken even if nothing in it moves.
  Count most{-1, -1};
  for (const Difficulty mode : {Difficulty::easy, Difficulty::hard}) {
    Driver* self = nullptr;
    bool wasInGame = false;
    DriverDef def = driverDef();
    def.ticked = [&](std::chrono::nanoseconds took) {
      const bool inGame = isInGame(*self);
      // The first tick that ends in the game scene is the one that built it, so its duration is
      // the building time. The larger of the two modes is kept.
      if (inGame && !wasInGame) heaviest.build = std::max(heaviest.build, Seconds(took));
      wasInGame = inGame;
    };
    Driver driver(def);
    self = &driver;
    if (!driver.openPuzzle(mode, {chapter, 1})) throw std::runtime_error(concat("chapter ", chapter, " does not open"));

    const Design design(designText(chapter, mode));
    // Puzzles are numbered without the runner levels. If level 2 is a runner, level 3 is puzzle 2;
    // replays are given the puzzle number, while the level's group is found by the level number.
    for (int level = 1, puzzle = 0; level <= design.numLevels(); ++level) {
      if (design.level(level).properties.isRunner) continue;
      ++puzzle;
      const LevelGroup& group = driver.game()->world().level().levelGr(level);
      Count count{.nodes = group.descendantCount()};
      for (const Block* block : group.getLevelObjects()) count.movable += block->movable.has_value();
      // Strictly less, so of two equal puzzles the earlier stays, and easy goes before hard.
      if (most < count) {
        most = count;
        heaviest.mode = mode;
        heaviest.puzzle = puzzle;
        heaviest.level = level;
      }
    }
  }
  heaviest.movable = most.movable;
  heaviest.nodes = most.nodes;
  return heaviest;
}

TickFigures measureTicks(const Heaviest& puzzle, bool paced) {
  TickFigures figures;
  Driver* self = nullptr;
  bool wasInGame = false;
  DriverDef def = driverDef();
  def.ticked = [&](std::chrono::nanoseconds took) {
    const bool inGame = isInGame(*self);
    // Asks for the tick before to have been in the game as well, which leaves out the tick that
    // built the scene; findHeaviest() reports that one.
    if (inGame && wasInGame) figures.ticks.add(took);
    wasInGame = inGame;
    // Sleeps after the sample is taken, so pacing never counts as tick time.
    keepPace(paced, took);
  };
  Driver driver(def);
  self = &driver;
  figures.solved =
      play(driver, {.chapter = puzzle.chapter, .mode = puzzle.mode, .seed = kSeed, .puzzle = puzzle.puzzle})
          .succeeded();
  return figures;
}

ReplayFigures measureReplay(int chapter, Difficulty mode) {
  Driver driver(driverDef());
  // Started after the driver is made, so setting up the game is not part of the time.
  const WallClock::time_point start = WallClock::now();
  const bool solved = play(driver, {.chapter = chapter, .mode = mode, .seed = kSeed}).succeeded();
  const Seconds took = WallClock::now() - start;
  // The game's own clock over real time: 600 s of play replayed in 5 s gives 120.
  return {.timesRealTime = Seconds(driver.runtime().now()) / took, .solved = solved};
}

FrameFigures measureFrames(int chapter, Difficulty mode, int puzzle, bool paced) {
  FrameFigures figures;
  Renderer* renderer = nullptr;
  Driver* self = nullptr;
  DriverDef def = driverDef();
  def.ticked = [&](std::chrono::nanoseconds took) {
    // The drawing is timed apart from the tick. finish() belongs to it, because draw calls may
    // return before the driver has carried them out.
    const WallClock::time_point start = WallClock::now();
    renderer->draw(kBlend);
    renderer->finish();
    // Other scenes are drawn too but not counted, so the way to the puzzle stays out of the
    // figures.
    if (isInGame(*self)) {
      figures.frames.add(WallClock::now() - start);
      figures.mostDrawCalls = std::max(figures.mostDrawCalls, renderer->drawCalls());
    }
    renderer->rememberPoses();
    // Both the tick and the drawing are taken off the sleep: after 4 ms and 9 ms, it lasts 13 ms
    // less than a tick.
    keepPace(paced, took + (WallClock::now() - start));
  };
  Driver driver(def);
  self = &driver;
  renderer = &driver.renderer();
  figures.solved = play(driver, {.chapter = chapter, .mode = mode, .seed = kSeed, .puzzle = puzzle}).succeeded();
  return figures;
}

std::string visitMenus(double secondsEach) {
  Renderer* renderer = nullptr;
  Driver driver(drawnEachTick(renderer));
  renderer = &driver.renderer();
  Navigation& navigation = driver.app().navigation();
  const Scenes& scenes = driver.runtime().scenes();
  // The driver waits in whole milliseconds: 1.5 s becomes 1500.
  const Ms stay{static_cast<long long>(secondsEach * 1000)};

  std::string seen;
  // Lets a change of scene end, stays for the time asked, and then notes the scene that stands
  // there. Running it between two navigations keeps one from starting during the other's change.
  const auto look = [&] {
    (void)driver.waitUntil([&] { return !scenes.isChanging(); });
    driver.wait(stay);
    seen += (seen.empty() ? "" : ", ") + scenes.currentName();
  };
  // Taken before any tap, from the scene in which the game starts.
  look();
  (void)driver.waitUntil([&] {
    if (navigation.isCurrent(SceneId::splash)) driver.tap({});
    return !navigation.isCurrent(SceneId::splash) && !scenes.isChanging();
  });
  look();
  navigation.onGoToCharacters();
  look();
  navigation.onChooseCharacter();
  look();
  navigation.backToHome();
  look();
  navigation.onGoToSettings();
  look();
  navigation.backToHome();
  look();
  navigation.onGoToParents();
  look();
  return seen;
}

SplashFigures playSplash() {
  Renderer* renderer = nullptr;
  Driver driver(drawnEachTick(renderer));
  renderer = &driver.renderer();
  Navigation& navigation = driver.app().navigation();
  // Played to its end, untouched.
  if (!driver.waitUntil([&] { return !navigation.isCurrent(SceneId::splash); })) {
    throw std::runtime_error("the splash does not end");
  }
  // Read as soon as the splash is no longer current. The mark never falls, so read later it would
  // also take in what the home screen needs.
  SplashFigures figures{.peakMiB = peakResidentMiB()};
  driver.wait(kSettle * 2);
  // The memory held now and not the peak, which would still carry the splash.
  figures.homeMiB = residentMiB();
  return figures;
}

StillFigures showStill(StillScreen screen, double seconds) {
  // The pictures' textures belong to the window, which must outlast the game.
  Window window({.title = "Bramblewick"});
  Driver driver(driverDef());
  // The way to the screen runs through the driver alone; real frames start only with the FrameLoop
  // below.
  if (!reach(driver, screen)) throw std::runtime_error("the screen to measure was not reached");
  driver.wait(kSettle);

  FrameLoop frames(window, driver.runtime());
  // Steps the loop until the time is up and counts the frames it drew, which can be fewer than the
  // steps.
  const auto runFor = [&](Seconds time) {
    int drawn = 0;
    const WallClock::time_point end = WallClock::now() + std::chrono::duration_cast<WallClock::duration>(time);
    for (WallClock::time_point start = WallClock::now(); start < end; start = WallClock::now()) {
      drawn += frames.step(start, false);
      // Wakes a millisecond ahead of the next refresh: at 60 Hz, about 15.7 ms after the step
      // began.
      std::this_thread::sleep_until(start + window.refreshPeriod() - 1ms);
    }
    return drawn;
  };
  // A second that is not counted, so that the first frames' extra work stays out of the share.
  runFor(Seconds(1));
  const double before = processorSeconds(static_cast<int>(::getpid()));
  const int drawn = runFor(Seconds(seconds));
  // 2 s of processor time over 8 s is a share of 0.25, and 240 frames over 8 s are 30 a second.
  return {.coreShare = (processorSeconds(static_cast<int>(::getpid())) - before) / seconds,
          .framesPerSecond = drawn / seconds,
          .threads = threadCount(static_cast<int>(::getpid()))};
}

DragFigures replayInWindow(const Heaviest& puzzle) {
  Window window({.title = "Bramblewick"});
  std::unique_ptr<FrameLoop> frames;
  Driver* self = nullptr;
  std::vector<WallClock::time_point> shown;
  // Frames shown while a piece is held, in runs of one drag each.
  std::vector<std::vector<WallClock::time_point>> drags;
  Seconds dragging{};
  bool wasHeld = false;
  const Block* lastHeld = nullptr;
  Vec2 lastPlace;
  std::optional<Vec2> lastShownPlace;
  DragFigures figures;
  double before = 0;
  WallClock::time_point begun;
  DriverDef def = driverDef();
  // Each tick is followed by the two frames of a 60 Hz display, in real time, as the main loop would draw them.
  def.ticked = [&](std::chrono::nanoseconds took) {
    if (!isInGame(*self)) return;
    // Made on the first tick in the game, together with the starting points for time and
    // processor, so that the way to the puzzle does not count.
    if (!frames) {
      frames = std::make_unique<FrameLoop>(window, self->runtime());
      before = processorSeconds(static_cast<int>(::getpid()));
      begun = WallClock::now();
    }
    // The moment at which the tick began. Both frames and the end of the tick are timed from it,
    // so the time the tick took does not push them back.
    const WallClock::time_point tick = WallClock::now() - took;
    // Where the held piece is on the screen now and was at the tick before, the two poses that frames blend.
    const Block* held = heldPiece(*self);
    const std::optional<Vec2> place = held ? std::optional(held->localToContent()) : std::nullopt;
    const bool isHeld = held != nullptr;
    // A piece newly held, or another one than before, starts a new drag. Forgetting the last shown
    // place keeps the jump between two pieces from counting as a step.
    if (isHeld && !(wasHeld && held == lastHeld)) drags.emplace_back(), lastShownPlace.reset();
    // In the first tick of a drag there is no earlier place to blend from, so both ends are the
    // same and the piece stands still.
    const Vec2 placeBefore = isHeld && wasHeld && held == lastHeld ? lastPlace : place.value_or(Vec2{});
    for (const double blend : {0.0, 0.5}) {
      std::this_thread::sleep_until(tick + std::chrono::duration_cast<WallClock::duration>(kTick * blend));
      // A frame that was not shown leaves no time and no place, so the next gap and step reach
      // back to the last one shown.
      if (!frames->drawFrame(blend == 0, false, blend)) continue;
      shown.push_back(WallClock::now());
      if (!isHeld) continue;
      drags.back().push_back(shown.back());
      // The place the frame shows: from 100 to 120 units, a blend of 0.5 gives 110. If 100 was
      // shown before, that is a step of 10 units, or 5 pixels.
      const Vec2 seen = placeBefore + (*place - placeBefore) * blend;
      // A frame in which the piece stood still shows no step of it.
      const double step = lastShownPlace ? kPixelsPerUnit * (seen - *lastShownPlace).length() : 0;
      if (step > 0) figures.dragStepsPx.add(step);
      lastShownPlace = seen;
    }
    // Counts in game time, one tick for each tick with a piece held; this is the divisor for the
    // frames of drags.
    if (isHeld) dragging += kTick;
    wasHeld = isHeld;
    lastHeld = held;
    lastPlace = place.value_or(Vec2{});
    // Waits out the rest of the tick, so that the next one starts at the game's own rate.
    std::this_thread::sleep_until(tick + std::chrono::duration_cast<WallClock::duration>(kTick));
    frames->beforeTick();
  };
  Driver driver(def);
  self = &driver;
  const bool solved =
      play(driver, {.chapter = puzzle.chapter, .mode = puzzle.mode, .seed = kSeed, .puzzle = puzzle.puzzle})
          .succeeded();
  const double seconds = Seconds(WallClock::now() - begun).count();
  figures.framesPerSecond = static_cast<double>(shown.size()) / seconds;
  figures.coreShare = (processorSeconds(static_cast<int>(::getpid())) - before) / seconds;
  figures.solved = solved;
  std::size_t heldFrames = 0;
  for (const std::vector<WallClock::time_point>& drag : drags) {
    heldFrames += drag.size();
    // Gaps are taken within one drag, so the pause between letting go and the next hold is not a
    // wait. A drag of one frame adds none.
    for (std::size_t index = 1; index < drag.size(); ++index) figures.dragGapsMs.add(drag[index] - drag[index - 1]);
  }
  // Zero when no piece was held, instead of a division by zero.
  figures.dragFramesPerSecond = dragging.count() > 0 ? static_cast<double>(heldFrames) / dragging.count() : 0;
  for (std::size_t index = 1; index < shown.size(); ++index) figures.gapsMs.add(shown[index] - shown[index - 1]);
  return figures;
}

void drawFirstFrame() {
  Window window({.title = "Bramblewick"});
  Runtime runtime({.seed = kSeed,
                   .screen = {.width = window.pixels().width, .height = window.pixels().height},
                   .device = {.locale = Locale::fromEnvironment()},
                   .folders = Folders::ofUser(kAppFolderName, assetsFolder(kAppFolderName)),
                   .audioOutput = openSoundDevice()});
  const App app(runtime);
  // Draws into the real window, in contrast to the measures that use the driver's own renderer.
  Renderer renderer(window, runtime);
  EventPump events(window, runtime);
  events.pump();
  renderer.draw();
  window.present();
  // Waits for the drawing to be carried out, so the time that the child reads next includes the
  // frame itself.
  renderer.finish();
}

}  // namespace bw::bench
