#pragma once

#include <optional>

#include "level/model/block.h"

namespace bw {

enum class CameraReason { start, reset, enterFrame, enterGate, cellChanged };

// The mouth that the elevator monster shows while it sings.
enum class MouthShape { oh, ah, hey, eye, hi };

// What blocks and the character ask of the scene they play in. Each does nothing until the scene overrides it.
class PlayHooks {
 public:
  virtual ~PlayHooks() = default;

  // `change` counts only for the reason cellChanged.
  virtual void updateCamera(CameraReason /*from*/, CellChange /*change*/ = {}) {}
  // The character has been put into a cell instead of moving there.
  virtual void onCharacterPlaced() {}
  // The character has become trapped.
  virtual void animateResetBut() {}

  // The character has entered the last level's first column, and its middle.
  virtual void onEnterChamber() {}
  virtual void onEnterChamberCenter() {}

  // These are pitched to the song that is playing. Without a note (0 to 7) one is drawn.
  virtual void playGateSound() {}
  virtual void stopGateSound() {}
  virtual void playElevMonsterSound(MouthShape /*shape*/, std::optional<int> /*note*/) {}

  // Shows a new total on the currency counters.
  virtual void updatePoints(Currency /*kind*/, int /*total*/) {}
};

}  // namespace bw
