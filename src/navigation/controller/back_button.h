#pragma once

#include <array>
#include <optional>

#include "foundation/common/touch_feedback.h"
#include "navigation/controller/navigation.h"

namespace bw {

// The one back button, above every scene in the top left corner. In a level it needs two presses, so that a stray
// finger does not end a puzzle: the first arms it for a moment, the second leaves.
class BackButton : public Group {
 public:
  BackButton(Attach at, Navigation& navigation, MenuSounds& sounds);

  void enable(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Hidden, it keeps its look.
  void setVisible(bool visible, BackLook look);
  void dressForGame();
  // Moves it to the screen's edge of this moment.
  void place();
  // Does nothing while the button is armed.
  void fadeTo(double target, BackButtonFade fade);
  void reset(bool skipIconScale = false);
  void pressInGame(bool fromDevice);

 private:
  struct Look {
    Group* group = nullptr;
    // The part that scales.
    Node* animObj = nullptr;
  };

  Look& look(BackLook which) { return looks_[static_cast<size_t>(which)]; }
  Node& animObj() { return *look(version_).animObj; }
  bool hasNotch() const;
  void createLooks();
  bool onTouch(const TouchEvent& event);
  void startBackConfirm(bool fromDevice);
  void exitLevelFromBack();

  Navigation& navigation_;
  MenuSounds& sounds_;
  const double pressScale_;
  const double normalY_;
  std::array<Look, 5> looks_;
  BackLook version_ = BackLook::arrow;
  TouchFeedback feedback_;
  std::optional<Ms> deviceBackLastTouch_;
  bool enabled_ = false;
  bool inTimer_ = false;
  bool exitingGame_ = false;
};

}  // namespace bw
