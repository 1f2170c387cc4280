#pragma once

#include <chrono>
#include <csignal>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/types/difficulty.h"
#include "foundation/types/puzzle_id.h"
#include "platform/display/bitmap.h"
#include "platform/input/events.h"
#include "platform/runtime.h"

namespace bw {
class App;
class GameScene;
class Renderer;
class Window;
}  // namespace bw

namespace bw::playtest {

struct DriverDef {
  std::uint64_t seed = 1;
  ScreenDef screen;
  DeviceInfo device;
  // Where the profiles lie. When empty, a fresh folder that goes with the driver.
  std::string documents;
  // Replaces the maker's address.
  std::optional<std::string> server;
  // A PEM file to trust.
  std::string certificate;
  // Told how long each tick took, in real time, right after it.
  std::function<void(std::chrono::nanoseconds)> ticked;
  // Set from a signal handler. Once it is, the next tick throws Interrupted, so that the run unwinds and takes its
  // fresh folder with it.
  const volatile std::sig_atomic_t* interrupted = nullptr;
};

// The run was stopped from outside, as by Ctrl-C.
struct Interrupted : std::exception {
  const char* what() const noexcept override { return "stopped by a signal"; }
};

// Runs the real game from its entry point, on the game clock and without a window: as fast as it can, but at real
// speed while a network request is under way. Places are in content units. Each touch, key and text is followed by
// the tick that delivers it.
class Driver {
 public:
  static constexpr Ms kPatience = 60s;

  explicit Driver(const DriverDef& def = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  // Sends the exit event, unless the game has ended already.
  ~Driver();

  Runtime& runtime() { return *runtime_; }
  App& app() { return *app_; }
  // Where the profiles lie.
  const std::string& documents() const { return documents_; }
  // Null unless the game scene is the current one.
  GameScene* game();

  // Does nothing once the game has ended.
  void tick();
  void wait(Ms time);
  // False when the game ends or `limit` of its time passes first.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Ms limit = kPatience);
  // Waits until that scene has entered.
  [[nodiscard]] bool until(std::string_view scene);

  // Passes the splash and the menus by: the active player is given the progress that opens this puzzle, and the
  // game scene is asked for as the level map would.
  [[nodiscard]] bool openPuzzle(Difficulty mode, PuzzleId puzzle);

  void tap(Vec2 at);
  void down(TouchId finger, Vec2 at);
  void move(TouchId finger, Vec2 to);
  void up(TouchId finger);
  bool isDown(TouchId finger) const;
  // The mouse wheel over a place, in notches: up and right are positive.
  void wheel(Vec2 at, Vec2 notches);
  // Presses and releases.
  void key(KeyName key);
  // Whichever key means "back" on this device.
  void back();
  void type(std::string text);

  // The screen as it is now. The first call starts OpenGL, and throws WindowError when there is none.
  Bitmap shot();
  Renderer& renderer();
  // What a script's `state` prints. It starts the list of sounds afresh.
  nlohmann::ordered_json state();
  // What the game has asked to open in a browser. Nothing is really opened.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  // Sends the exit event, once.
  void end();
  bool hasEnded() const { return ended_; }

 private:
  class ScratchFolder;

  void touch(TouchId finger, TouchPhase phase, Vec2 at);

  // In the order of their lives: the runtime's pictures hold textures of the window.
  std::unique_ptr<ScratchFolder> scratch_;
  std::string documents_;
  std::unique_ptr<Window> window_;
  std::vector<std::string> openedUrls_;
  std::vector<std::string> sounds_;
  std::map<TouchId, Vec2> fingers_;
  std::function<void(std::chrono::nanoseconds)> ticked_;
  const volatile std::sig_atomic_t* interrupted_;
  Owner listening_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Renderer> renderer_;
  bool ended_ = false;
};

}  // namespace bw::playtest
