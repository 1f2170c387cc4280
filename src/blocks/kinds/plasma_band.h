#pragma once

#include <span>

#include "platform/display/group.h"
#include "platform/display/sprite.h"

namespace bw {

// Holds the pictures of the fields and of their capture bubbles.
SheetPtr plasmaSheet(Runtime& runtime);

// What a plasma field looks like, lying horizontally: a wave with drops drifting through it between two poles, or a
// flicker at each pole while it is off.
class PlasmaBand : public Group {
 public:
  enum class Change { atOnce, animated };

  explicit PlasmaBand(Attach at);

  // For when its level comes into play.
  void addDrops();
  void showOn(Change change);
  void showOff(Change change);
  // Each comes back when it next starts across.
  void fadeDrops();

  // One sequence of the main sprite, and where that sprite stands for it.
  struct Act {
    const char* sequence;
    Vec2 offset;
  };

 private:
  // Plays the acts one after another. The last is endless.
  void playChain(std::span<const Act> acts);

  SheetPtr sheet_;
  Sprite& main_;
  Sprite& mirrored_;  // the right pole's flicker
  std::span<const Act> chain_;
  std::vector<Sprite*> drops_;
};

}  // namespace bw
