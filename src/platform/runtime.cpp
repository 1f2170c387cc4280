#include "platform/runtime.h"

#include <malloc.h>

#include <utility>

#include "platform/audio/mixer.h"
#include "platform/display/group.h"
#include "platform/display/pictures.h"
#include "platform/display/sprite.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/physics/physics.h"
#include "platform/scenes/scenes.h"

namespace bw {
namespace {

// Blocks of 4 MiB and more, such as film frames and decoded pictures, go back to the system as soon as they are freed.
// Left to itself, the allocator raises its threshold for mapping blocks of their own after the first such free, and
// keeps the later ones in its heap, where a film that plays while the screen is slow to draw leaves tens of MiB behind.
// Smaller blocks, which a frame may take and give back, stay in the heap.
void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 4 << 20;
  (void)mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

Runtime::Runtime(RuntimeDef def)
    : random_(def.seed),
      device_(std::move(def.device), std::move(def.openUrl)),
      files_(std::move(def.folders)),
      screen_(def.screen),
      textLocale_(device_.info().locale.identifier),
      network_(std::make_unique<Network>(files_)),
      timers_(std::make_unique<Timers>(clock_)),
      tweens_(std::make_unique<Tweens>(clock_)),
      physics_(std::make_unique<Physics>()),
      mixer_(std::make_unique<Mixer>(clock_, files_, log_, std::move(def.audioOutput))),
      pictures_(std::make_unique<Pictures>(files_, log_, screen_.imageSuffix())),
      sprites_(std::make_unique<SpriteAnimator>()),
      stage_(std::make_unique<Group>(Attach(*this, nullptr))),
      input_(std::make_unique<Input>(*stage_)),
      scenes_(std::make_unique<Scenes>(*stage_)) {
  returnLargeBlocksAtOnce();
  device_.system.connect(*stage_, [this](SystemEvent event) { mixer_->setPaused(event == SystemEvent::suspend); });
}

Runtime::~Runtime() {
  clearStage();
}

void Runtime::tick() {
  clock_.advance();
  input_->tick();
  timers_->tick();
  tweens_->tick();
  physics_->step();
  sprites_->tick();
  mixer_->tick();
  network_->tick();
  sprites_->reportStarts();
  enterFrame.emit();
  freeRemovedNodes();
}

void Runtime::clearStage() {
  stage_->removeChildren();
  freeRemovedNodes();
}

void Runtime::resizeScreen(const ScreenDef& screen) {
  screen_ = Screen(screen);
  device_.resize.emit();
}

void Runtime::freeAtEndOfTick(std::unique_ptr<Node> node) {
  removed_.push_back(std::move(node));
}

void Runtime::freeRemovedNodes() {
  // In the order of removal, which is children first. A destructor may remove further nodes.
  while (!removed_.empty()) {
    for (auto& node : std::exchange(removed_, {})) node.reset();
  }
}

}  // namespace bw
