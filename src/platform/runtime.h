#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/listener.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/display/screen.h"

namespace bw {

class AudioOutput;
class Group;
class Input;
class Mixer;
class Network;
class Node;
class Physics;
class Pictures;
class Scenes;
class SpriteAnimator;
class Timers;
class Tweens;

struct RuntimeDef {
  std::uint64_t seed = 1;
  ScreenDef screen;
  DeviceInfo device;
  Folders folders;
  // Without one, no address is opened.
  Device::UrlOpener openUrl;
  // Without one, all is silent.
  std::shared_ptr<AudioOutput> audioOutput;
};

// The platform's services and the tick that drives them. It needs no window and no sound device: those only show
// what happens here, so the same seed and touches give the same game with or without them.
class Runtime {
 public:
  explicit Runtime(RuntimeDef def);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // Advances the game by kTick.
  void tick();
  // Removes and frees every node. Whoever owns services that nodes refer to calls this before those go.
  void clearStage();

  const Clock& clock() const { return clock_; }
  Ms now() const { return clock_.now(); }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Device& device() { return device_; }
  const Files& files() const { return files_; }
  const Screen& screen() const { return screen_; }
  // As when a phone hides its bars. The image set stays as it was.
  void resizeScreen(const ScreenDef& screen);
  // The locale that new texts are shaped in, such as "zh_TW": it picks the regional forms of Chinese characters. The
  // device's until the game tells which language it shows.
  const std::string& textLocale() const { return textLocale_; }
  void setTextLocale(std::string locale) { textLocale_ = std::move(locale); }

  Group& stage() { return *stage_; }
  Input& input() { return *input_; }
  Network& network() { return *network_; }
  Mixer& mixer() { return *mixer_; }
  Physics& physics() { return *physics_; }
  Pictures& pictures() { return *pictures_; }
  Scenes& scenes() { return *scenes_; }
  SpriteAnimator& sprites() { return *sprites_; }
  Timers& timers() { return *timers_; }
  Tweens& tweens() { return *tweens_; }

  // The per-frame listeners, last in every tick.
  Signal<> enterFrame;

 private:
  friend class Node;
  void freeAtEndOfTick(std::unique_ptr<Node> node);
  void freeRemovedNodes();

  Clock clock_;
  Random random_;
  Log log_;
  Device device_;
  Files files_;
  Screen screen_;
  std::string textLocale_;
  std::unique_ptr<Network> network_;
  std::unique_ptr<Timers> timers_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<SpriteAnimator> sprites_;
  std::unique_ptr<Group> stage_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Scenes> scenes_;
  std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace bw
