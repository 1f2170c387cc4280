#include "platform/scenes/scenes.h"

#include <utility>

#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw {

void Scenes::gotoScene(SceneChange change) {
  if (changing_) {
    waiting_ = std::move(change);
    return;
  }
  changing_ = true;
  // A finger that is down now pressed on the screen that goes.
  layer_.runtime().input().voidPresses();
  previous_ = current_;
  previousName_ = currentName_;

  Scene& scene = change.make(layer_);
  scene.name_ = change.name;
  scene.alpha = 0;
  makeCurrent(scene);
  scene.create();
  if (previous_) {
    makeCurrent(*previous_);
    previous_->willHide();
    makeCurrent(scene);
  }
  scene.willShow();
  fade(change.effect, change.time);
}

void Scenes::makeCurrent(Scene& scene) {
  current_ = scene;
  currentName_ = scene.name_;
}

void Scenes::fade(SceneEffect effect, Ms time) {
  const bool inTurn = effect == SceneEffect::fade;
  const Ms leg = inTurn ? time / 2 : time;
  // In a cross-fade the old scene lingers, or the black behind both would show through halfway.
  if (previous_) previous_->tweenTo({.alpha = 0, .time = leg, .ease = inTurn ? Ease::linear : Ease::inQuart});
  if (current_)
    current_->tweenTo({.alpha = 1, .time = leg, .delay = time - leg, .onComplete = [this] { finishChange(); }});
}

void Scenes::finishChange() {
  if (previous_) {
    previous_->isVisible = false;
    previous_->didHide();
  }
  changing_ = false;
  // Nor does one that came down during the change belong to the scene that has come.
  layer_.runtime().input().voidPresses();
  std::optional<SceneChange> next = std::exchange(waiting_, std::nullopt);
  current_->didShow();
  if (next) gotoScene(std::move(*next));
}

void Scenes::removeHidden() {
  for (const Ref<Node>& scene : layer_.children()) {
    const bool onShow = scene.get() == current() || (changing_ && scene.get() == previous());
    if (scene && !onShow) scene->remove();
  }
}

}  // namespace bw
