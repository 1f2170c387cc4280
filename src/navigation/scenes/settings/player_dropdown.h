#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/sounds.h"
#include "platform/display/group.h"

namespace bw {

class Image;
class Navigation;
class Text;
class TextField;
enum class InputPhase;

struct PlayerDropdownDef {
  // After a touch has made another player the active one.
  std::function<void()> customAfterSelect;
  // The y of the scrolling page that holds the drop-down.
  std::function<double()> getPageY;
  // The content y at or above which the rename field may not stand.
  double inputTopLimit = 0;
};

// One pill of the column: a player's slot.
class NamePill : public Group {
 public:
  static constexpr TransIndex alphaSlot{1};
  static constexpr TransIndex scaleSlot{2};
  static constexpr TransIndex moveSlot{3};

  NamePill(Attach at, int id);

  const int id;
  bool isAvailable = false;
  bool isActive = false;
  double myY = 0;
  Image* image = nullptr;
  Text* label = nullptr;
};

// The players of the device as a column of name pills, the active one on top. The arrow unfolds the others, a touch
// on one of them makes it the active player, and a touch on the active pill renames it in a text field laid over the
// pill. Only the profiles in memory change.
class PlayerDropdown : public Group {
 public:
  static constexpr double kPillStep = 150;

  PlayerDropdown(Attach at, Navigation& navigation, PlayerDropdownDef def);

  // Reads the profiles again and lays the pills out afresh.
  void adjust() { layoutPills(false); }
  void collapse() { collapseList(); }
  // Commits a running rename.
  void removeInputText() { commitRename(); }
  // Keeps the rename field over the active pill; called every frame.
  void adjustInputY() { positionField(); }
  int getAvailableNum() const;

  bool expanded() const { return expanded_; }
  // The clock time of the last collapse; none while unfolded and before the first.
  std::optional<Ms> collapseTime() const { return collapseTime_; }
  const std::vector<NamePill*>& pills() const { return pills_; }
  NamePill* activePill() const { return activePill_; }
  Node& arrow() const { return *arrow_; }
  TextField* inputText() const;

 protected:
  void onRemove() override;

 private:
  NamePill& createPill(int id);
  void layoutPills(bool repairEmptyNames);
  void fitLabel(const std::string& text, Text& label) const;
  void toggleList();
  void expandList();
  void collapseList();
  void onPillTouched(NamePill& pill);

  std::optional<double> fieldY() const;
  void startRename();
  void onNameFieldInput(InputPhase phase);
  void onNameEdited();
  void positionField();
  void commitRename();

  Navigation& navigation_;
  PlayerDropdownDef def_;
  SoundsTable soundsTable_;
  const double nativeFieldOffset_;
  Group* items_ = nullptr;
  Node* arrow_ = nullptr;
  std::vector<NamePill*> pills_;
  NamePill* activePill_ = nullptr;
  bool expanded_ = false;
  std::optional<Ms> collapseTime_;
  std::string lastValidText_;
  Ref<TextField> inputText_;
};

}  // namespace bw
