#pragma once

#include "platform/display/group.h"

namespace bw {

struct SceneHiderDef {
  // A full-screen picture, the last child of the scene.
  Node& obj;
  Ms fadeDur = 150ms;
  // The scene calls showAll itself, when it is ready to be seen.
  bool customShowTrigger = false;
};

// Covers a scene while it is built, and again when it is left.
class SceneHider {
 public:
  SceneHider(Group& view, const SceneHiderDef& def);

  // Fades the cover in, hides the rest of the view, and calls `done` once that has been drawn.
  void hideAll(Callback done = {});
  // Fades the cover out and lets touches through. It does not bring back what hideAll hid.
  void showAll();
  void toFront();

  Ms fadeDur;
  bool customShowTrigger;

 private:
  void fade(TweenDef def);

  Group& view_;
  Ref<Node> cover_;
};

}  // namespace bw
