#pragma once

#include "foundation/common/touch_feedback.h"
#include "foundation/sounds.h"
#include "navigation/controller/nav_scene.h"
#include "platform/display/pictures.h"

namespace bw {

class HomePlanet;
class ParentLock;
class SettingsButton;

// The front page: the logo over a small planet, and the ways to the game, to the settings and to the parents' area.
class HomeScene : public NavScene {
 public:
  HomeScene(Attach at, Navigation& navigation, ParentLock& parentLock);

  void create() override;
  void didShow() override;
  void willHide() override;
  void didHide() override;

  bool backFunction(bool fromDevice) override;
  bool getAllowCreateMoreAppsIcon() const override { return interactive_; }
  bool getAllowMoreAppsIcon() const override { return interactive_; }

 private:
  void createLogo();
  void createPlayButton();
  void createParentsButton();
  Node& createParentsLabel();
  void createSettingsButton();

  void enterLogo();
  void enterPlayButton();
  void enterParentsButton();

  FeedbackParams pressOf(Node& control, double scale);
  void releaseParentsButton();
  void onPlayTapped();
  void onParentsTapped();
  void onLockClosed(bool passed);
  void alphaMoreAppsIcon(double iconAlpha);
  void hideMoreAppsIcon();

  ParentLock& parentLock_;
  SheetPtr sheet_;
  SoundsTable soundsTable_;
  HomePlanet* planet_ = nullptr;
  Node* logo_ = nullptr;
  Node* playButton_ = nullptr;
  Group* parentsButton_ = nullptr;
  SettingsButton* settingsButton_ = nullptr;
  TouchFeedback parentsFeedback_;
  bool shown_ = false;
  // From the end of the entry until the player leaves by a control.
  bool interactive_ = false;
};

}  // namespace bw
