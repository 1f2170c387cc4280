/*
 * Fades a full-screen cover over a scene and away again. Both directions go through fade(), which
 * uses one transition slot of the cover, so a new fade takes the place of the one before.
 */
#include "navigation/controller/scene_hider.h"

#include "platform/runtime.h"

namespace bw {
namespace {

constexpr TransIndex kFadeSlot{1};
constexpr Ms kDrawHiddenStateFor = 5ms;

}  // namespace

SceneHider::SceneHider(Group& view, const SceneHiderDef& def)
    : fadeDur(def.fadeDur), customShowTrigger(def.customShowTrigger), view_(view), cover_(def.obj) {
  def.obj.touch.listen([](const TouchEvent&) { return true; });
  def.obj.tap.listen([](const TapEvent&) { return true; });
}

void SceneHider::hideAll(Callback done) {
  fade({.alpha = 1, .time = fadeDur, .onComplete = [this, done = std::move(done)] {
          for (const Ref<Node>& child : view_.children()) {
            if (child != cover_) child->isVisible = false;
          }
          // This second tween changes nothing to see: its 5 ms delay leaves time for the hidden
          // state to be drawn before `done` runs.
          if (done) fade({.alpha = 1, .time = 1ms, .delay = kDrawHiddenStateFor, .onStart = done});
        }});
}

void SceneHider::showAll() {
  fade({.alpha = 0, .time = fadeDur, .onComplete = [this] { cover_->touch.remove(); }});
}

void SceneHider::toFront() {
  if (cover_) cover_->toFront();
}

void SceneHider::fade(TweenDef def) {
  // Once the cover is gone no tween starts, so a `done` given to hideAll is not called either.
  if (!cover_) return;
  if (cover_->parent() != &view_) view_.runtime().log().debug("WARNING: topHider is not inserted in screenGroup!");
  cover_->transitions.put(kFadeSlot, cover_->tweenTo(std::move(def)));
}

}  // namespace bw
