/*
 * Runs the game inside the test program, posting input to its Runtime and moving its clock on tick
 * by tick. All waiting and input goes through tick, which is therefore the one place that handles
 * interruption, real-time pacing, timing and the game's own wish to exit. A window and renderer
 * are made only when a picture is first needed. Once end has sent the exit event, further ticks
 * leave the game alone.
 */
#include "playtest/driver.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

#include "app/app.h"
#include "level/play/game_scene.h"
#include "platform/audio/mixer.h"
#include "platform/device/program_folders.h"
#include "platform/display/gl/renderer.h"
#include "platform/display/group.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/scenes/scenes.h"
#include "platform/window/window.h"

namespace bw::playtest {
namespace {

// Apart from every finger that a script can name, so that a tap works while others are down.
constexpr TouchId kTappingFinger = -1;

const char* wordFor(GameStatus status) {
  switch (status) {
    case GameStatus::play: return "play";
    case GameStatus::waitForReset: return "waitForReset";
    case GameStatus::startUfoSequence: return "startUfoSequence";
    case GameStatus::endUfoSequence: return "endUfoSequence";
    case GameStatus::end: break;
  }
  // Reached for the end status and for any value outside the enum. The switch has no default, so a
  // compiler can warn when a new status is not handled.
  return "end";
}

bool isScenery(const Block& block) {
  return block.myType == BlockType::ornamentPassThrough || block.is(BlockName::earth) ||
         block.is(BlockName::ornamentSolid) || block.is(BlockName::emptyBody);
}

void describeLevel(const CommonLevel& level, nlohmann::ordered_json& state) {
  state["chapter"] = level.activeChapterNum;
  state["levelNum"] = level.activeLevelNum;
  state["gameStatus"] = wordFor(level.gameStatus);
  // A reference into state, whose members ordered_json keeps in a vector: adding another key to
  // state while blocks is in use could leave it dangling.
  auto& blocks = state["blocks"] = nlohmann::ordered_json::array();
  for (const Block* block : level.levelMatrix.allBlocks()) {
    if (isScenery(*block)) continue;
    const Vec2 place = block->localToContent();
    blocks.push_back({{"myName", toString(block->myName)},
                      {"row", block->cell.row},
                      {"column", block->cell.column},
                      {"x", std::lround(place.x)},
                      {"y", std::lround(place.y)}});
  }
}

}  // namespace

class Driver::ScratchFolder {
 public:
  // mkdtemp replaces the six X characters in path_ itself, so path_ then holds the real name.
  ScratchFolder() : path_(std::filesystem::temp_directory_path() / "bramblewick-playtest-XXXXXX") {
    if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make the folder " + path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // Taking the error code keeps remove_all from throwing a filesystem error out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The scratch folder is made even when a documents folder is given, because the temporary files go
// there. It is declared before documents_, whose initial value reads its path.
Driver::Driver(const DriverDef& def)
    : scratch_(std::make_unique<ScratchFolder>()),
      documents_(def.documents.empty() ? scratch_->path() + "/documents" : def.documents),
      ticked_(def.ticked),
      interrupted_(def.interrupted) {
  const auto noteUrl = [this](const std::string& address) {
    openedUrls_.push_back(address);
    return true;
  };
  runtime_ = std::make_unique<Runtime>(RuntimeDef{.seed = def.seed,
                                                  .screen = def.screen,
                                                  .device = def.device,
                                                  .folders = {.resource = assetsFolder(kAppFolderName),
                                                              .documents = documents_,
                                                              .temporary = scratch_->path() + "/temporary"},
                                                  .openUrl = noteUrl});
  runtime_->network().trustCertificate(def.certificate);
  // Connected before the App is made, so sounds started during its construction are noted too. The
  // handler holds this, one reason why a Driver must stay where it is.
  runtime_->mixer().started.connect(listening_, [this](const std::string& path) { sounds_.push_back(path); });
  app_ = std::make_unique<App>(*runtime_, AppDef{.serverAddress = def.server});
}

Driver::~Driver() {
  // Runs while all members still exist, so whatever answers the exit event can use the app, the
  // runtime and the window.
  end();
}

void Driver::tick() {
  // Comes before the test for an ended game, so an interruption throws even then.
  if (interrupted_ && *interrupted_) throw Interrupted();
  if (ended_) return;
  // A tick frees textures, and another driver may have drawn since.
  if (window_) window_->makeCurrent();
  // Game time would otherwise race ahead of a real reply and run into timeouts. The sleep lies
  // before the start of the measurement, so ticked_ is not told of it.
  if (runtime_->network().isBusy()) std::this_thread::sleep_for(kTick);
  const auto start = std::chrono::steady_clock::now();
  runtime_->tick();
  if (ticked_) ticked_(std::chrono::steady_clock::now() - start);
  // The exit request is met after the tick has finished, not in the middle of it.
  if (runtime_->device().requests().exit) end();
}

void Driver::wait(Ms time) {
  const Ms until = runtime_->now() + time;
  while (!ended_ && !runtime_->clock().hasReached(until)) tick();
}

bool Driver::waitUntil(const std::function<bool()>& condition, Ms limit) {
  const Ms deadline = runtime_->now() + limit;
  // The condition is tested before the first tick and before the deadline: one that already holds
  // costs no time, and one that comes true on the last tick still counts.
  while (!condition()) {
    if (ended_ || runtime_->clock().hasReached(deadline)) return false;
    tick();
  }
  return true;
}

bool Driver::until(std::string_view scene) {
  const Scenes& scenes = runtime_->scenes();
  return waitUntil([&] { return scenes.currentName() == scene && !scenes.isChanging(); });
}

GameScene* Driver::game() {
  return dynamic_cast<GameScene*>(runtime_->scenes().current());
}

bool Driver::openPuzzle(Difficulty mode, PuzzleId puzzle) {
  Navigation& navigation = app_->navigation();
  // This condition also acts: while the splash is current, each look at it taps, and the tap
  // itself runs two ticks.
  const bool settled = waitUntil([&] {
    if (navigation.isCurrent(SceneId::splash)) tap({});
    return !navigation.isCurrent(SceneId::splash) && !runtime_->scenes().isChanging();
  });
  if (!settled) return false;

  UserProfiles& profiles = app_->services().profiles;
  // Set before the progress, because setPuzzleProgress is not given a mode. For level 4 of chapter
  // 3, chapter 2 is then passed to forcePartialProgress, levels 1 to 3 of chapter 3 are set one by
  // one, and level 4 becomes the last played.
  profiles.setGameDifficulty(mode);
  if (puzzle.chapter > 1) profiles.forcePartialProgress(puzzle.chapter - 1, mode);
  for (int solved = 1; solved < puzzle.level; ++solved) profiles.setPuzzleProgress({puzzle.chapter, solved});
  profiles.setPuzzleLastPlayed(puzzle);
  navigation.onLoading(puzzle.chapter);
  return until(nameOfScene(SceneId::loading)) && until(nameOfScene(SceneId::game));
}

void Driver::tap(Vec2 at) {
  down(kTappingFinger, at);
  up(kTappingFinger);
}

void Driver::down(TouchId finger, Vec2 at) {
  touch(finger, TouchPhase::began, at);
}

void Driver::move(TouchId finger, Vec2 to) {
  // A finger that is not down cannot move, so a stray move neither reaches the game nor costs a
  // tick.
  if (isDown(finger)) touch(finger, TouchPhase::moved, to);
}

void Driver::up(TouchId finger) {
  if (!isDown(finger)) return;
  // The finger lifts where it was last seen. It is erased afterwards, since touch stores its place
  // again and would bring it back.
  touch(finger, TouchPhase::ended, fingers_[finger]);
  fingers_.erase(finger);
}

bool Driver::isDown(TouchId finger) const {
  return fingers_.contains(finger);
}

void Driver::wheel(Vec2 at, Vec2 notches) {
  runtime_->input().postWheel(at, notches);
  tick();
}

void Driver::touch(TouchId finger, TouchPhase phase, Vec2 at) {
  fingers_[finger] = at;
  runtime_->input().postTouch(finger, phase, at);
  tick();
}

void Driver::key(KeyName key) {
  // Press and release each get their own tick, so the game sees the key held before it is let go.
  for (const KeyPhase phase : {KeyPhase::down, KeyPhase::up}) {
    runtime_->input().postKey(key, phase);
    tick();
  }
}

void Driver::back() {
  key(runtime_->device().info().platform == OperatingSystem::android ? KeyName::back : KeyName::deleteBack);
}

void Driver::type(std::string text) {
  runtime_->input().postText({.text = std::move(text)});
  tick();
}

Bitmap Driver::shot() {
  return renderer().capture();
}

Renderer& Driver::renderer() {
  // The window comes first, as the renderer is built on it, and has the pixel size of the
  // runtime's screen.
  if (!renderer_) {
    const ScreenDef& screen = runtime_->screen().pixels();
    window_ = std::make_unique<Window>(WindowDef{.offscreen = PixelSize{screen.width, screen.height}});
    renderer_ = std::make_unique<Renderer>(*window_, *runtime_);
  }
  return *renderer_;
}

nlohmann::ordered_json Driver::state() {
  nlohmann::ordered_json state;
  state["scene"] = runtime_->scenes().currentName();
  state["nodes"] = runtime_->stage().descendantCount();
  // Handing over the list empties it, so each call reports the sounds since the one before.
  // Missing assets and errors come from the log, which this call does not clear.
  state["sounds"] = std::exchange(sounds_, {});
  state["missing"] = runtime_->log().missingAssets();
  state["errors"] = runtime_->log().errors();
  if (GameScene* scene = game()) describeLevel(scene->world().level(), state);
  return state;
}

void Driver::end() {
  // The flag is set before the event goes out, so a handler that leads back here returns at once
  // and the exit is sent a single time.
  if (std::exchange(ended_, true)) return;
  // As in tick, textures may be freed while the exit is handled, which needs this driver's window
  // to be the current one.
  if (window_) window_->makeCurrent();
  runtime_->device().system.emit(SystemEvent::exit);
}

}  // namespace bw::playtest
