#include "playtest/monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <ostream>
#include <random>
#include <set>
#include <thread>

#include "app/app.h"
#include "content/design.h"
#include "content/level_tables.h"
#include "level/model/avatar.h"
#include "level/model/common_level.h"
#include "level/play/game_scene.h"
#include "level/play/reset_button.h"
#include "moreApps/more_apps.h"
#include "navigation/controller/back_button.h"
#include "navigation/controller/navigation.h"
#include "navigation/scenes/home/settings_button.h"
#include "platform/display/sprite.h"
#include "platform/input/input.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"

namespace bw::playtest {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kMostFingers = 5;
// However slow the build, no tick takes this long unless it never ends.
constexpr std::chrono::seconds kStuckTick{60};
constexpr Ms kChangeLimit = 20s;  // for a change of scene, the loading of a chapter included
constexpr Ms kPressAnswer = 3s;   // for a back press to begin a change of scene
constexpr int kWayHomePresses = 12;
constexpr int kQuietTicks = 60;
constexpr int kShortestRound = 300;  // ticks
constexpr int kLongestRound = 3000;
// Once the home screen has entered, its buttons answer after 770 ms.
constexpr int kHomeEntryTicks = 30;

// Ends the process when a tick does not return.
class Watchdog {
 public:
  Watchdog() : thread_([this] { run(); }) {}
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    std::int64_t last = -1;
    WallClock::time_point since = WallClock::now();
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
      const std::int64_t now = beats_.load(std::memory_order_relaxed);
      if (now != last) {
        last = now;
        since = WallClock::now();
      } else if (WallClock::now() - since > kStuckTick) {
        std::fprintf(stderr, "monkey: tick %lld has not returned in %lld s\n", static_cast<long long>(now),
                     static_cast<long long>(kStuckTick.count()));
        std::_Exit(3);
      }
    }
  }

  std::atomic<std::int64_t> beats_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

// Something that the game must never do, whatever the child does.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Finger {
  Vec2 at;
  Vec2 velocity;
  int ticksLeft = 0;
};

class Monkey {
 public:
  Monkey(Driver& driver, const MonkeyDef& def, std::ostream& out)
      : driver_(driver), runtime_(driver.runtime()), def_(def), out_(out), random_(def.seed ^ 0x6d6f6e6b6579ULL) {
    runtime_.enterFrame.connect(listening_, [this] {
      watchdog_.beat();
      ++result_.ticks;
    });
  }

  MonkeyResult run();

 private:
  double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

  Navigation& navigation() { return driver_.app().navigation(); }
  Scenes& scenes() { return runtime_.scenes(); }
  std::string where();

  void step();
  void waitTicks(int ticks) {
    for (int each = 0; each < ticks; ++each) step();
  }
  // False when `limit` passes first.
  bool waitFor(const std::function<bool()>& condition, Ms limit);
  void settleScene();

  void openEveryChapter();
  void openPuzzle();
  void mash(int ticks);
  void mashFrame();
  Vec2 anywhere();
  void putDown(Vec2 at, Vec2 velocity, int ticks);
  void dragPiece();
  void tapAt(Vec2 at);
  void pressReset();
  void pressBack();
  // The one on the screen.
  void tapBackButton();
  // A visible, enabled back button, or null.
  const BackButton* backButton();
  // The buttons of the home screen that lead to settings and to the maker's other apps.
  void leaveHome();
  void holdAcrossChange();
  void liftAll();
  void goHome();

  Driver& driver_;
  Runtime& runtime_;
  const MonkeyDef& def_;
  std::ostream& out_;
  std::mt19937_64 random_;
  Watchdog watchdog_;
  Owner listening_;
  MonkeyResult result_;
  std::map<TouchId, Finger> fingers_;
  int fingerLimit_ = 1;
  std::set<int> chapters_;
  std::set<std::string> scenesSeen_;
  Ms changingSince_{};
  bool wasChanging_ = false;
};

std::string Monkey::where() {
  std::string place = scenes().currentName();
  if (GameScene* game = driver_.game()) {
    const CommonLevel& level = game->world().level();
    place += concat(" chapter ", level.activeChapterNum, " level ", level.activeLevelNum);
  }
  return concat(place, " at tick ", result_.ticks);
}

// One tick, with the checks that hold after every tick.
void Monkey::step() {
  const Ms before = runtime_.now();
  driver_.tick();
  if (driver_.hasEnded()) throw Fault("the game ended by itself in " + where());
  if (runtime_.now() <= before) throw Fault("the game clock stopped in " + where());
  scenesSeen_.insert(scenes().currentName());
  if (GameScene* game = driver_.game()) chapters_.insert(game->world().level().activeChapterNum);
  const bool changing = scenes().isChanging();
  if (changing && !wasChanging_) changingSince_ = runtime_.now();
  wasChanging_ = changing;
  if (changing && runtime_.now() - changingSince_ > kChangeLimit) {
    throw Fault("a change of scene does not end in " + where());
  }
}

bool Monkey::waitFor(const std::function<bool()>& condition, Ms limit) {
  const Ms deadline = runtime_.now() + limit;
  while (!condition()) {
    if (runtime_.clock().hasReached(deadline)) return false;
    step();
  }
  return true;
}

void Monkey::settleScene() {
  if (!waitFor([&] { return !scenes().isChanging(); }, kChangeLimit)) {
    throw Fault("a change of scene does not end in " + where());
  }
}

// Through the player's own data, as a child who had played them all would have it.
void Monkey::openEveryChapter() {
  UserProfiles& profiles = driver_.app().services().profiles;
  for (const Difficulty mode : {Difficulty::easy, Difficulty::hard}) profiles.forcePartialProgress(kNumChapters, mode);
  if (!profiles.saveProfiles()) throw Fault("the player could not be saved");
}

// The chapters in turn, each in a difficulty and at a puzzle of chance.
void Monkey::openPuzzle() {
  const int chapter = result_.puzzlesOpened % kNumChapters + 1;
  const Difficulty mode = chance(0.5) ? Difficulty::easy : Difficulty::hard;
  const Design design(designText(chapter, mode));
  int puzzles = 0;
  for (int level = 1; level <= design.numLevels(); ++level) puzzles += !design.level(level).properties.isRunner;
  const PuzzleId puzzle{chapter, between(1, std::max(puzzles, 1))};
  out_ << "round " << result_.rounds << ": chapter " << chapter << " puzzle " << puzzle.level << " " << toString(mode)
       << "\n";
  if (!driver_.openPuzzle(mode, puzzle)) {
    throw Fault(concat("chapter ", chapter, " puzzle ", puzzle.level, " does not open, in ", where()));
  }
  ++result_.puzzlesOpened;
}

Vec2 Monkey::anywhere() {
  const Bounds area = runtime_.screen().visibleArea();
  // The buttons sit in the corners, where children find them.
  if (chance(0.15)) {
    const double x = chance(0.5) ? area.xMin + between(0.0, 250.0) : area.xMax - between(0.0, 250.0);
    return {x, area.yMin + between(0.0, 250.0)};
  }
  return {between(area.xMin - 20, area.xMax + 20), between(area.yMin - 20, area.yMax + 20)};
}

void Monkey::putDown(Vec2 at, Vec2 velocity, int ticks) {
  TouchId finger = 1;
  while (fingers_.contains(finger)) ++finger;
  fingers_[finger] = {.at = at, .velocity = velocity, .ticksLeft = ticks};
  runtime_.input().postTouch(finger, TouchPhase::began, at);
}

// Takes a piece of the level that the child can move where it stands, and pulls it one way.
void Monkey::dragPiece() {
  GameScene* game = driver_.game();
  if (!game || std::ssize(fingers_) >= fingerLimit_) return;
  CommonLevel& level = game->world().level();
  std::vector<Block*> pieces;
  for (Block* block : level.levelMatrix.allBlocks()) {
    if (block->isMovable() && !block->isOutOfPlay() && block->cell.levelNum == level.activeLevelNum) {
      pieces.push_back(block);
    }
  }
  pieces.push_back(&level.getCharGr());
  Block* piece = pieces[between(0, static_cast<int>(pieces.size()) - 1)];
  const double speed = between(3.0, 35.0);
  const double angle = chance(0.7) ? (chance(0.5) ? 0.0 : 3.14159265) : between(0.0, 6.2831853);
  putDown(piece->localToContent() + Vec2{between(-40.0, 40.0), between(-30.0, 30.0)},
          Vec2{std::cos(angle) * speed, std::sin(angle) * speed}, between(5, 120));
  ++result_.drags;
}

void Monkey::tapAt(Vec2 at) {
  putDown(at, {}, 1);
  step();
  liftAll();
  step();
  ++result_.taps;
}

// Arms the button and touches it again, as a reset is asked for.
void Monkey::pressReset() {
  GameScene* game = driver_.game();
  if (!game) return;
  liftAll();
  const Vec2 at = game->resetButton().localToContent();
  tapAt(at);
  waitTicks(between(2, 20));
  if (driver_.game() == game) tapAt(at);
  ++result_.resets;
}

void Monkey::pressBack() {
  const KeyName key =
      runtime_.device().info().platform == OperatingSystem::android ? KeyName::back : KeyName::deleteBack;
  for (const KeyPhase phase : {KeyPhase::down, KeyPhase::up}) {
    runtime_.input().postKey(key, phase);
    step();
  }
  ++result_.backPresses;
}

// The first node of a kind on the stage, depth first.
template <class Kind>
Kind* findOnStage(Node& node) {
  if (auto* found = dynamic_cast<Kind*>(&node)) return found;
  if (Group* group = node.asGroup()) {
    for (int index = 0; index < group->numChildren(); ++index) {
      if (Kind* found = findOnStage<Kind>(group->child(index))) return found;
    }
  }
  return nullptr;
}

const BackButton* Monkey::backButton() {
  const BackButton* button = findOnStage<BackButton>(runtime_.stage());
  return button && button->isVisible && button->alpha > 0 && button->isEnabled() ? button : nullptr;
}

void Monkey::tapBackButton() {
  const BackButton* button = backButton();
  if (!button) return;
  liftAll();
  tapAt(button->localToContent());
  ++result_.backPresses;
}

void Monkey::leaveHome() {
  if (!navigation().isCurrent(SceneId::home)) return;
  waitTicks(kHomeEntryTicks);
  if (chance(0.5)) {
    SettingsButton* button = findOnStage<SettingsButton>(runtime_.stage());
    // While it folds into its gear it takes nothing.
    if (!button || !waitFor([&] { return button->state() != SettingsButton::State::animating; }, kPressAnswer)) return;
    // The gear, the last of its pictures, shows in every state.
    const Node* gear = nullptr;
    for (const Ref<Node>& child : button->children()) {
      if (dynamic_cast<const Sprite*>(child.get())) gear = child.get();
    }
    if (gear) tapAt(gear->localToContent());
  } else if (waitFor(
                 [&] {
                   const MoreAppsIcon* icon = driver_.app().moreApps()->icon();
                   return icon && icon->y == icon->finalY;
                 },
                 kPressAnswer)) {
    tapAt(driver_.app().moreApps()->icon()->contentBounds().centre());
  }
  (void)waitFor([&] { return !navigation().isCurrent(SceneId::home); }, kPressAnswer);
  settleScene();
}

// Rests a finger on the back button while it leads to another screen, and lifts it there. The press belongs to the
// screen that went: on one that does not move on by itself, the lift must start no change of its own.
void Monkey::holdAcrossChange() {
  const BackButton* button = backButton();
  if (!button || navigation().isCurrent(SceneId::home)) return;
  liftAll();
  step();
  const Vec2 at = button->localToContent();
  if (driver_.game()) tapAt(at);  // the first press only arms it
  const std::string before = scenes().currentName();
  constexpr TouchId kHeld = kMostFingers + 1;
  runtime_.input().postTouch(kHeld, TouchPhase::began, at);
  step();
  if (!driver_.game()) pressBack();
  const bool changed = waitFor([&] { return scenes().currentName() != before; }, kPressAnswer);
  if (changed) settleScene();
  waitTicks(between(0, 60));
  const std::string arrived = scenes().currentName();
  runtime_.input().postTouch(kHeld, TouchPhase::ended, at);
  if (!changed) return;
  ++result_.heldAcrossChanges;
  const bool movesOnByItself = driver_.game() || navigation().isCurrent(SceneId::loading);
  for (int tick = 0; tick < kQuietTicks && !movesOnByItself; ++tick) {
    step();
    if (scenes().isChanging() || scenes().currentName() != arrived) {
      throw Fault(concat("a press held from ", before, " tapped on ", where()));
    }
  }
}

void Monkey::liftAll() {
  for (const auto& [finger, state] : fingers_) runtime_.input().postTouch(finger, TouchPhase::ended, state.at);
  fingers_.clear();
}

void Monkey::mashFrame() {
  for (auto each = fingers_.begin(); each != fingers_.end();) {
    Finger& finger = each->second;
    if (--finger.ticksLeft <= 0) {
      runtime_.input().postTouch(each->first, TouchPhase::ended, finger.at);
      each = fingers_.erase(each);
      continue;
    }
    finger.velocity = finger.velocity + Vec2{between(-2.0, 2.0), between(-2.0, 2.0)};
    finger.at = finger.at + finger.velocity;
    runtime_.input().postTouch(each->first, TouchPhase::moved, finger.at);
    ++each;
  }
  if (std::ssize(fingers_) < fingerLimit_ && chance(0.12)) {
    const bool isTap = chance(0.6);
    // A resting hand stays while what is under it comes and goes.
    const bool rests = !isTap && chance(0.15);
    putDown(anywhere(), isTap || rests ? Vec2{} : Vec2{between(-25.0, 25.0), between(-25.0, 25.0)},
            isTap   ? between(1, 3)
            : rests ? between(60, 300)
                    : between(4, 60));
    ++result_.taps;
  }
  if (chance(0.03)) dragPiece();
  step();
  if (chance(0.0015)) pressReset();
  if (chance(0.002)) pressBack();
  if (chance(0.002)) holdAcrossChange();
  // Now and then all hands come off, and a different number of them comes back.
  if (chance(0.004)) {
    liftAll();
    fingerLimit_ = between(1, kMostFingers);
  }
}

void Monkey::mash(int ticks) {
  fingerLimit_ = between(1, kMostFingers);
  const std::int64_t until = result_.ticks + ticks;
  while (result_.ticks < until) mashFrame();
}

// Lets go, and presses back until the home screen has settled: the key and the button on the screen in turn. In a
// level, a first press only arms the button, so a second follows; when that does not leave, a reset is tried too.
void Monkey::goHome() {
  liftAll();
  step();
  for (int press = 0; press < kWayHomePresses; ++press) {
    settleScene();
    // A request that a touch made may still be on its way.
    if (navigation().isCurrent(SceneId::home)) waitTicks(kQuietTicks);
    if (navigation().isCurrent(SceneId::home) && !scenes().isChanging()) return;
    const std::string before = scenes().currentName();
    const bool inGame = driver_.game() != nullptr;
    if (inGame && press >= kWayHomePresses / 2) pressReset();
    if (inGame) {
      pressBack();
      waitTicks(20);
      pressBack();
    } else if (press % 2 == 0) {
      pressBack();
    } else {
      // An open text field takes the key for itself.
      tapBackButton();
    }
    (void)waitFor([&] { return scenes().isChanging() || scenes().currentName() != before; }, kPressAnswer);
  }
  settleScene();
  if (!navigation().isCurrent(SceneId::home)) {
    throw Fault(concat("the back button does not lead home from ", where(), " in ", kWayHomePresses, " presses"));
  }
}

MonkeyResult Monkey::run() {
  const auto began = WallClock::now();
  try {
    if (!driver_.waitUntil([&] {
          if (navigation().isCurrent(SceneId::splash)) {
            scenesSeen_.insert(scenes().currentName());
            driver_.tap({});
          }
          return !navigation().isCurrent(SceneId::splash) && !scenes().isChanging();
        })) {
      throw Fault("the splash does not end");
    }
    openEveryChapter();
    while (result_.ticks < def_.ticks) {
      goHome();
      if (result_.rounds % 3 == 0) {
        out_ << "round " << result_.rounds << ": the menus\n";
        if (result_.rounds % 2 == 0) leaveHome();
      } else {
        openPuzzle();
      }
      mash(
          static_cast<int>(std::min<std::int64_t>(between(kShortestRound, kLongestRound), def_.ticks - result_.ticks)));
      ++result_.rounds;
    }
    goHome();
  } catch (const Fault& fault) {
    result_.fault = fault.what();
  }
  const double seconds = std::chrono::duration<double>(WallClock::now() - began).count();
  result_.chaptersSeen = static_cast<int>(chapters_.size());
  result_.scenesSeen = static_cast<int>(scenesSeen_.size());
  out_ << "scenes:";
  for (const std::string& scene : scenesSeen_) out_ << " " << scene;
  out_ << "\n";
  const std::vector<std::string>& errors = runtime_.log().errors();
  result_.errors = static_cast<int>(errors.size());
  for (const std::string& error : errors) out_ << error << "\n";
  if (!result_.fault.empty()) out_ << "fault: " << result_.fault << "\n";
  out_ << std::lround(static_cast<double>(result_.ticks) / std::max(seconds, 1e-3)) << " ticks a second\n";
  return result_;
}

}  // namespace

std::string MonkeyResult::summary() const {
  return concat("monkey: ", ticks, " ticks in ", rounds, " rounds, ", puzzlesOpened, " puzzles opened, chapters ",
                chaptersSeen, "/", kNumChapters, ", scenes ", scenesSeen, ", taps ", taps, " drags ", drags, " resets ",
                resets, " backs ", backPresses, " held across changes ", heldAcrossChanges, " errors ", errors,
                fault.empty() ? "" : ", FAULT");
}

MonkeyResult monkey(Driver& driver, const MonkeyDef& def, std::ostream& out) {
  return Monkey(driver, def, out).run();
}

}  // namespace bw::playtest
