#pragma once

#include <functional>

#include "foundation/services.h"
#include "foundation/sounds.h"
#include "platform/display/group.h"

namespace bw {

struct ResetButtonDef {
  double restingAlpha = 1;
  std::function<bool()> isTrapped;
  // The child has asked for a reset, and the button's feedback is over.
  Callback reset;
};

// The button in the top-right corner that puts a puzzle back to its start. So that a stray touch does not wipe the
// child's work, a tap only arms it for a moment, and a touch in that moment resets. When the character is trapped it
// pulses by itself and one touch is enough.
class ResetButton : public Group {
 public:
  ResetButton(Attach at, Services& services, ResetButtonDef def);

  // It shows and works in puzzles only.
  void setEnabled(bool enabled);
  // Invites a touch every few seconds, until the next reset, tap or level.
  void animateResetBut();
  // For a reset that the game makes by itself.
  void noteReset();

  bool isArmed() const { return inTimer_; }
  // Of the last reset, by touch or by the game; the button's making counts as one.
  Ms lastResetTime() const { return lastResetTime_; }

 private:
  void onPress();
  void onTap();
  void arm();
  void resetByTouch();
  void inviteAfter(Ms delay, bool restart);
  bool wasJustReset() const;
  void stopAnimations();
  void fadeTo(double target, Ms time, Callback then = {});
  void pulse(double scale, int legs, Ms leg, Callback then);

  ResetButtonDef def_;
  Group& corner_;
  SoundsTable soundsTable_;
  bool enabled_ = false;
  bool inTimer_ = false;
  Ms lastResetTime_;
};

}  // namespace bw
