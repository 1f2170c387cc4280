/*
 * Declares the settings scene, which keeps pointers to the controls it builds in create and uses
 * them in every later step. SettingsPage is a friend because dragging reads the scroll limits and
 * writes the drag steps kept here. The popups are held through Ref and tested before use, unlike
 * the page and its controls, which are plain pointers.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/sounds.h"
#include "foundation/types/difficulty.h"
#include "navigation/controller/nav_scene.h"

namespace bw {

class ChapterIndex;
class ConfirmPopup;
class ParentLock;
class PlayerDropdown;
class SettingsPage;
class SoundProblemsPopup;
class Text;

// The settings of the active player on one page that scrolls: the difficulty, the music, the players themselves
// (add, choose, rename, delete) and a help text on sound problems. Adding and deleting save every player at once;
// the rest is saved when the scene is left.
class SettingsScene : public NavScene {
 public:
  SettingsScene(Attach at, Navigation& navigation, const ChapterIndex& chapters, ParentLock& parentLock);

  void create() override;
  void willShow() override;
  void didShow() override;
  void willHide() override;

  bool backFunction(bool fromDevice) override;
  void removeInputText() override;
  void onAppExit() override;

  // Valid only after create, as is bin(); before that the pointer is null.
  PlayerDropdown& dropdown() const { return *dropdown_; }
  bool isTicked(const std::string& optionId) const;
  bool confirmPopupShows() const;
  // True from opening until the popup reports that it has closed, so also while it is closing.
  bool helpPopupShows() const { return static_cast<bool>(soundPopup_); }
  Node& bin() const { return *bin_; }

 private:
  friend class SettingsPage;

  // Pointers to the nodes of one option. Its tick's visibility is the state that isTicked reports,
  // and no separate flag is kept.
  struct TickOption {
    std::string id;
    Group* group = nullptr;
    Node* circle = nullptr;
    Node* tick = nullptr;
    // True for easy and hard, which exclude each other, and false for music.
    bool isDifficulty = false;
  };

  void buildSettingsPage();
  void buildSettingsTop();
  void buildOptionsBand();
  void buildDeleteBand();
  Node& addBand(double top, double height, Color tint, double bandAlpha);
  void createPlayersRow(double rowY);
  void createTickOption(const std::string& id, double atY, double areaWidth);
  void createPuzzleCount(Difficulty mode, const TickOption& option);
  void createHelpLink();
  Text& addLabel(const std::string& textId, Vec2 at, double fontSize, double anchorX);
  void createTapArea(Node& area, std::function<void()> action);

  void onTickTapped(TickOption& option);
  void refreshSettingsControls();
  bool canAddPlayer() const;
  void addPlayer();
  bool canDeletePlayer() const;
  void askDeletePlayer();
  void onDeleteConfirmed();
  void deletePlayer(bool passed);
  std::string composePopupTitle(const std::string& textId);
  void openSoundProblemsPopup();

  double lowestPageY() const;
  bool pageScrolls() const;
  void gotoTop();
  void trackPageDrag();

  const ChapterIndex& chapters_;
  ParentLock& parentLock_;
  SoundsTable soundsTable_;
  const bool largeScreen_;
  const bool hasHelpLink_;
  // The page's y when it is scrolled to its top; taken from the screen at the start of create.
  double topEdge_ = 0;
  bool isInteractive_ = false;

  SettingsPage* page_ = nullptr;
  // Zero until buildOptionsBand sets it, so the scroll limits mean nothing before that.
  double pageHeight_ = 0;
  PlayerDropdown* dropdown_ = nullptr;
  std::vector<TickOption> options_;
  Group* addButton_ = nullptr;
  Node* addLabel_ = nullptr;
  Group* bin_ = nullptr;
  Node* binLabel_ = nullptr;
  Ref<ConfirmPopup> confirmPopup_;
  Ref<SoundProblemsPopup> soundPopup_;

  // Empty until the first attempt to add a player.
  std::optional<Ms> lastAddTime_;
  Ms deletePopupCloseTime_ = -50000ms;
  // Holds the latest step from the page's touches, while frameDragStep_ holds the one that the
  // runtime listener last took over.
  double lastDragStep_ = 0;
  double frameDragStep_ = 0;
};

}  // namespace bw
