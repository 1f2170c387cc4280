#pragma once

#include <functional>

#include "foundation/common/touch_feedback.h"
#include "platform/display/group.h"
#include "platform/display/pictures.h"

namespace bw {

class Navigation;

struct SettingsButtonDef {
  SheetPtr sheet;
  // While this is false, touches pass through.
  std::function<bool()> isInteractive;
  Callback onPress;
  // The request for the settings scene follows by itself, once the button has settled.
  Callback onTap;
};

// The home scene's top right corner. It greets the active player by name, and then shrinks to a gear.
class SettingsButton : public Group {
 public:
  enum class State { name, animating, gear };

  SettingsButton(Attach at, Navigation& navigation, SettingsButtonDef def);

  // Slides in, starts to take touches, and collapses a while later.
  void enter(Ms delay);
  void cancelCollapse() { myTimer.cancel(); }
  State state() const { return state_; }

 private:
  struct Layout {
    Vec2 gearLong;
    Vec2 gearShort;
    double pillY;
    Vec2 pillCollapsed;
    double cornerAnchor;
    double hitRadius;
  };

  static Layout layoutFor(const Navigation& navigation);
  void createName();
  double minPillX() const { return 2 - pill_->width(); }
  bool isUsable() const { return def_.isInteractive() && state_ != State::animating; }
  void collapseToGear();
  bool onTouch(const TouchEvent& event);
  void onNameTouch(const TouchEvent& event);
  void afterNameReleased();
  bool onTap();

  Navigation& navigation_;
  const SettingsButtonDef def_;
  const Layout layout_;
  Node* hitCircle_ = nullptr;
  Node* pill_ = nullptr;
  Group* corner_ = nullptr;
  Node* gear_ = nullptr;
  Node* name_ = nullptr;
  double pillHomeX_ = 0;
  TouchFeedback feedback_;
  State state_ = State::name;
  bool tapped_ = false;
};

}  // namespace bw
